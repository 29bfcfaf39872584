// Method definitions found in object files: the DEFINE METHOD line matched
// against a method's argument types, continued lines, and the line an
// overload records, tried first and corrected after an edit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_trace.h"
#include "language/macro/sources/file_manager.h"
#include "language/macro/variable/zek_method.h"
#include "language/macro/varstore/local_variable_store.h"
#include "support/temp_dir.h"

namespace krv::testing {
namespace {

// Checks how a method's overload is matched to its definition, first on lines held in an input
// buffer and then on object files written to disk. An overload is a list of type numbers, whose
// first entry is the object itself and has no counterpart in the brackets of the definition.
// Lookups take the method by reference and write the line they found into it, so one call's result
// is the next call's starting point. The last test opens a file at its first definition, with no
// overload to match.
constexpr int32_t kObject = 6;
constexpr int32_t kReal = 1;
constexpr int32_t kString = 2;

class MethodLookup : public CommandLineTest {
protected:
    // A line of 0 means that none is recorded, so the lookup has to search from the top.
    static ZEKMethod overload(ArgumentTypes types, int32_t line = 0) {
        ZEKMethod method;
        method.argument_types = std::move(types);
        method.body_line = line;
        return method;
    }
    // Writes the same path each time, so a second call replaces the file and acts as the edit.
    std::string write(const std::vector<std::string>& lines) const {
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        const std::string file = path("type.zekobj");
        write_whole_file(file, text);
        return file;
    }
    // The number of the line the iterator stands on after openMethod; 0 when
    // the method is not found.
    int32_t found_at(const std::string& file, ZEKMethod& method) {
        SourceIterator iterator;
        // The method is changed as well as read: its recorded line is set to where the definition
        // was found.
        if (!zek_file_manager().openMethod(file, "SCALE", method, iterator, false, store_)) return 0;
        return iterator.currentLine();
    }

    ZEKLocalVariableStore store_;
};

TEST_F(MethodLookup, ADefinitionLineMatchesTheArgumentTypesOfTheOverload) {
    struct Case {
        std::vector<std::string> lines;
        ArgumentTypes types;
        bool matches;
    };
    // Types must agree in number and order: {kObject, kReal} fits one REAL argument, and neither
    // one more nor one less. Case and extra blanks do not matter, but the name needs a "." or "!"
    // before it. A "$" at the end carries the list on to the next line; with no line after it, or
    // with no closing bracket, there is no match even if the types read so far agree.
    const std::vector<Case> cases = {
        {{"define method .scale(!f is real)"}, {kObject, kReal}, true},
        {{"  DEFINE   METHOD !SCALE( !f IS REAL )"}, {kObject, kReal}, true},
        {{"DEFINE METHOD .SCALE()"}, {kObject}, true},
        {{"define method .scale(!f is real)"}, {kObject, kReal, kString}, false},
        {{"DEFINE METHOD .SCALE(!a IS REAL, !b IS STRING)"}, {kObject, kReal}, false},
        {{"DEFINE METHOD .SCALE(!a IS STRING)"}, {kObject, kReal}, false},
        {{"DEFINE METHOD .SCALE(!a IS REAL, $", "  !b IS STRING)"}, {kObject, kReal, kString}, true},
        {{"DEFINE METHOD .SCALE(!a IS REAL"}, {kObject, kReal}, false},
        {{"DEFINE METHOD .SCALE(!a IS REAL, $"}, {kObject, kReal, kString}, false},
        {{"DEFINE METHOD .OTHER(!a IS REAL)"}, {kObject, kReal}, false},
        {{"DEFINE METHODS .SCALE(!a IS REAL)"}, {kObject, kReal}, false},
        {{"DEFINE METHOD SCALE(!a IS REAL)"}, {kObject, kReal}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.front());
        SourceIterator lines;
        zek_file_manager().newInputBuffer("LINES", lines);
        for (const std::string& line : c.lines) lines.appendLine(CommandText(std::string_view(line)));
        CommandText line;
        int32_t number = 0;
        // The first line is taken off before the match, so the iterator stands where a continued
        // line would be read.
        ASSERT_TRUE(lines.nextLine(line, number));
        EXPECT_EQ(matchesMethodDefinition(lines, line, "SCALE", overload(c.types), store_), c.matches);
        lines.release();
    }
}

TEST_F(MethodLookup, TheRecordedLineIsTriedFirstAndCorrectedAfterAnEdit) {
    // The same definition twice: only a lookup that trusts the recorded line
    // stops at the second.
    const std::string file = write({"-- type", "DEFINE METHOD .SCALE(!f IS REAL)", "ENDMETHOD",
                                    "DEFINE METHOD .SCALE(!a IS STRING)", "ENDMETHOD",
                                    "DEFINE METHOD .SCALE(!g IS REAL)", "ENDMETHOD"});
    ZEKMethod real = overload({kObject, kReal});
    EXPECT_EQ(found_at(file, real), 2);
    EXPECT_EQ(real.body_line, 2);
    ZEKMethod recorded = overload({kObject, kReal}, 6);
    EXPECT_EQ(found_at(file, recorded), 6);
    EXPECT_EQ(recorded.body_line, 6);
    ZEKMethod text = overload({kObject, kString});
    EXPECT_EQ(found_at(file, text), 4);

    // The file edited: line 6 holds something else now.
    write({"DEFINE METHOD .SCALE(!g IS REAL)", "ENDMETHOD"});
    EXPECT_EQ(found_at(file, recorded), 1);
    EXPECT_EQ(recorded.body_line, 1);
    ZEKMethod none = overload({kObject, kReal, kReal});
    EXPECT_EQ(found_at(file, none), 0);
    // A failed lookup records nothing.
    EXPECT_EQ(none.body_line, 0);
}

TEST_F(MethodLookup, OpeningAtTheFirstDefinitionReadsItNext) {
    const std::string file = write({"DEFINE OBJECT T", "ENDOBJECT", "  define method .a()", "ENDMETHOD"});
    SourceIterator iterator;
    ASSERT_TRUE(zek_file_manager().openAtDefineMethod(file, iterator, false));
    CommandText line;
    int32_t number = 0;
    ASSERT_TRUE(iterator.nextLine(line, number));
    EXPECT_EQ(number, 3);
    EXPECT_EQ(line.bytes(), "  define method .a()");
    iterator.release();
    const std::string other = write({"DEFINE OBJECT T", "ENDOBJECT"});
    // A file without a definition and a file that does not exist both give false.
    EXPECT_FALSE(zek_file_manager().openAtDefineMethod(other, iterator, false));
    iterator.release();
    EXPECT_FALSE(zek_file_manager().openAtDefineMethod(path("missing.zekobj"), iterator, false));
}

}  // namespace
}  // namespace krv::testing
