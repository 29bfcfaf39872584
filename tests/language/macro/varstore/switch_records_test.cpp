// The items of the binary stream and the stores' module-switch save and
// restore: what crosses keeps its token and value, the module it arrives in
// keeps its own variables under higher tokens, and a block that does not
// hang together changes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/engine_test.h"
#include "language/macro/variable/saved_record.h"
#include "language/macro/varstore/binary_stream.h"
#include "support/temp_dir.h"
#include "system/files/file_tokens.h"

namespace krv {
namespace {

// Checks a module switch end to end: values go to a file through a ZEKBinaryStream, the file is
// closed, and a second stream reads them back. The write and read helpers open and close the file
// and lend the stream to a lambda, which has to read items in the order they were written. The
// tests share the engine's global store, so named globals stay there until TearDown destroys them.
// Where a test crosses both stores, the block of globals goes first, because a local reference
// needs its target in place when it is restored.
class SwitchRecords : public testing::EngineTest {
protected:
    // Each named global that a test here creates has to be in this list, or it stays for the next
    // test. A name that is absent is passed over. The name leaves the store before the variable is
    // destroyed, so a lookup by name cannot reach a destroyed variable.
    void TearDown() override {
        for (const std::string_view name : {"KEEP", "A", "REF", "PTR", "LIVE"}) {
            if (ZEKVariable* variable = store().variableOfName(name, true)) {
                store().removeName(variable->token());
                ZEKVariableStore::destroyVariable(variable);
            }
        }
        EngineTest::TearDown();
    }
    // An empty name gives an unnamed global, which is what the tests put into arrays or use as the
    // target of a reference.
    static ZEKVariable* global(std::string_view name, std::string_view type) {
        return store().CreateVariable(name, type, true);
    }
    // The stream over a new file, closed when items returns.
    void write(const std::string& file, const std::function<void(ZEKBinaryStream&)>& items) {
        // The refusal test writes the same file name once per case, so the old file has to go
        // before the open that asks for a new one.
        FHDELT(file);
        int32_t token = 0;
        // A failed ASSERT leaves just this helper: items is not run, and the calling test goes on
        // to its next statement.
        ASSERT_TRUE(FHFIND(file, "NEW, WRITE", "SB", token));
        ZEKBinaryStream out(token);
        items(out);
        FHLOSE(token, "KEEP");
    }
    void read(const std::string& file, const std::function<void(ZEKBinaryStream&)>& items) {
        int32_t token = 0;
        ASSERT_TRUE(FHFIND(file, "OLD, READ", "SB", token));
        ZEKBinaryStream in(token);
        items(in);
        FHLOSE(token, "KEEP");
    }

    testing::TempDir dir_;
};

TEST_F(SwitchRecords, ItemsKeepTheirSizesAndTheDebugSwitchLogsEachOne) {
    const std::string file = dir_.file("items.bin");
    // The debug log is looked for in the temporary folder below, so the working folder has to be
    // that folder before the first item is written.
    const testing::WorkingFolder here(dir_.path());
    zek_run_state().debug = true;
    write(file, [](ZEKBinaryStream& out) {
        out.writeDouble(0.1);
        out.writeString("");
        out.writeString("abc");
        out.writeBool(true);
        out.writeChar('A');
        out.writeInt(-1);
        out.writeInt(32'768);
    });
    // A string is a length word and then its bytes, so "abc" takes 4 + 3 = 7 and the empty string
    // 4. The two bare integers at the end make the whole file 31 bytes.
    EXPECT_EQ(testing::read_whole_file(file).size(), 4u + 4u + 7u + 4u + 4u + 4u + 4u) << "a number is one word";
    read(file, [](ZEKBinaryStream& in) {
        double number = 0;
        std::string empty = "x";
        std::string text;
        bool flag = false;
        int32_t character = 0;
        EXPECT_TRUE(in.readDouble(number));
        // 0.1 has no exact binary form, and its float and double roundings differ, so a comparison
        // with the plain double 0.1 would fail here.
        EXPECT_EQ(number, static_cast<double>(0.1F)) << "numbers cross in single precision";
        EXPECT_TRUE(in.readString(empty));
        EXPECT_EQ(empty, "");
        EXPECT_TRUE(in.readString(text));
        EXPECT_EQ(text, "abc");
        EXPECT_TRUE(in.readBool(flag));
        EXPECT_TRUE(flag);
        // A character is written as a whole word holding its code, so it can be read back as an
        // integer.
        EXPECT_TRUE(in.readInt(character));
        EXPECT_EQ(character, 'A');
        // The last two integers, -1 and 32768, now stand where a string's length is expected. A
        // refused length is still consumed: the second call meets 32768, not -1 again. The text is
        // left empty, not holding the earlier "abc".
        EXPECT_FALSE(in.readString(text)) << "a negative length";
        EXPECT_FALSE(in.readString(text)) << "a length past the longest STRING";
        EXPECT_EQ(text, "");
    });
    // The switch is engine-wide state, so it goes off before the quiet save below, whose check is
    // that the log does not grow.
    zek_run_state().debug = false;
    const std::string log = testing::read_whole_file(dir_.path() / "ZEKLOGFILE.LOG");
    for (const char* line : {"WRITE J double: 0.1", "WRITE M string: (length 0)   <>\n",
                             "WRITE M string: (length 3)   <abc>\n", "WRITE K bool: 1\n", "WRITE A char: A\n",
                             "result = 1, READ M string: (length 3)  <abc>\n", "result = 1, READ K bool: 1\n",
                             "result = 0, READ M string: (length -1)  <>\n"}) {
        EXPECT_NE(log.find(line), std::string::npos) << line;
    }

    // Off, a save writes nothing there.
    const std::size_t before = log.size();
    write(dir_.file("quiet.bin"), [](ZEKBinaryStream& out) { EXPECT_TRUE(zek_store_save(out, store())); });
    EXPECT_EQ(testing::read_whole_file(dir_.path() / "ZEKLOGFILE.LOG").size(), before);
}

TEST_F(SwitchRecords, AnUntypedRecordEndsWithItsTypeName) {
    const std::string file = dir_.file("untyped.bin");
    ZEKVariable* untyped = temporary("UNTYPED");
    write(file, [&](ZEKBinaryStream& out) { EXPECT_TRUE(untyped->saveOn(out)); });
    const std::string bytes = testing::read_whole_file(file);
    // Four words come first, then the length word of the type name and its seven letters: 16 + 4 +
    // 7 = 27. Nothing follows the name, as an untyped variable has no value to write.
    EXPECT_EQ(bytes.size(), 4u * 4u + 4u + 7u);
    EXPECT_TRUE(bytes.ends_with("UNTYPED"));
}

TEST_F(SwitchRecords, GlobalsAndLocalsCrossWithTheirTokens) {
    ZEKVariableStore& s = store();
    // The type may already be defined in this process, and then it is used as it is.
    if (!ZEKVariableStore::definitionOfName("POINTER")) {
        ASSERT_EQ(s.beginDefinition("POINTER", kZekLibraryKind), 0);
        s.defineMember("AT", "REAL");
        s.endDefinition();
    }
    ZEKVariable* keep = global("KEEP", "REAL");
    keep->setReal(42);
    const int32_t keep_token = keep->token();
    ZEKVariable* array = global("A", "ARRAY");
    // The indices lie far apart, so the check after the restore shows that an element keeps its
    // index and is not packed next to its neighbour.
    for (const auto& [index, value] : {std::pair{1, "x"}, std::pair{1025, "y"}}) {
        ZEKVariable* element = global("", "STRING");
        element->setValue(value);
        array->replace(index, element);
    }
    ZEKVariable* gone = global("", "REAL");
    global("REF", "REFERENCE")->setReference(*gone);
    // The target is destroyed while REF still refers to it, so REF is saved without a living
    // target and has to arrive with the error text.
    ZEKVariableStore::destroyVariable(gone);
    ZEKVariable* pointer = global("PTR", "POINTER");
    pointer->findMember("AT")->setReal(3);

    auto scope = std::make_unique<ZEKLocalVariableStore>();
    ZEKVariable* local = scope->CreateVariable("L", "REAL", false);
    local->setReal(7);
    const int32_t local_token = local->token();
    // This local reference points at a global, so it can be restored only after KEEP is back under
    // its old token.
    ASSERT_NE(scope->createReference("R", *keep), nullptr);

    const std::string file = dir_.file("switch.bin");
    write(file, [&](ZEKBinaryStream& out) {
        // The qualified call runs ZEKVariableStore's own saveOn even if the object's class
        // overrides it, so just the globals are written here. The local store is saved separately
        // after it.
        EXPECT_TRUE(s.ZEKVariableStore::saveOn(out));
        EXPECT_TRUE(zek_store_save(out, *scope));
    });
    const int32_t saved_counter = zek_engine_data().token_counter;

    // The next module: its own globals, none of those saved.
    scope.reset();
    // With the saved globals gone, whatever is found under these names later can only come from
    // the stream. The earlier pointers, keep among them, dangle from here on, which is why the
    // tokens were copied out as numbers.
    for (const std::string_view name : {"KEEP", "A", "REF", "PTR"}) {
        ZEKVariable* variable = s.variableOfName(name, true);
        s.removeName(variable->token());
        ZEKVariableStore::destroyVariable(variable);
    }
    ZEKVariable* live = global("LIVE", "REAL");
    live->setReal(1);
    scope = std::make_unique<ZEKLocalVariableStore>();
    read(file, [&](ZEKBinaryStream& in) {
        EXPECT_EQ(s.ZEKVariableStore::restoreFrom(in), zek_record::done);
        EXPECT_EQ(zek_store_restore(in, *scope), zek_record::done);
    });

    ZEKVariable* restored = s.variableOfName("KEEP", true);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->token(), keep_token);
    EXPECT_EQ(restored->realValue(), 42.0);
    ZEKVariable* restored_array = s.variableOfName("A", true);
    ASSERT_NE(restored_array, nullptr);
    EXPECT_EQ(restored_array->numberOfElements(), 2);
    EXPECT_EQ(restored_array->element(1025)->stringValue(), "y");
    EXPECT_EQ(restored_array->element(1)->owner(), restored_array);
    EXPECT_EQ(s.variableOfName("REF", true)->stringValue(), "ERROR: This variable did not survive Module Switch");
    EXPECT_FALSE(s.variableOfName("PTR", true)->findMember("AT")->isSet()) << "members of a POINTER arrive unset";
    // The pointer to LIVE is still good after the restore: the variable keeps its address and
    // value, and only its token may change.
    EXPECT_GT(live->token(), saved_counter) << "a live global makes way for every restored token";
    EXPECT_EQ(live->realValue(), 1.0);
    EXPECT_GE(zek_engine_data().token_counter, saved_counter);
    EXPECT_EQ(scope->variableOfName("L", false)->token(), local_token);
    EXPECT_EQ(scope->variableOfName("L", false)->realValue(), 7.0);
    // Compares addresses, so the reference has to lead to the restored global itself and not to an
    // equal copy.
    EXPECT_EQ(scope->variableOfName("R", false)->resolve(), restored);
    scope.reset();
}

// A local block that names what is not there, or takes a token a live
// global has, is refused and the store keeps its variables.
TEST_F(SwitchRecords, ALocalBlockThatDoesNotHangTogetherChangesNothing) {
    ZEKVariable* live = global("LIVE", "REAL");
    // Writes the start of one variable's record by hand: token, two flags, a zero word and the
    // type name. What a type adds after that, such as the target token of a REFERENCE, is left to
    // the case.
    const auto record = [](ZEKBinaryStream& out, int32_t token, std::string_view type) {
        out.writeInt(token), out.writeBool(true), out.writeBool(true), out.writeInt(0), out.writeString(type);
    };
    struct Case {
        const char* what;
        std::function<void(ZEKBinaryStream&)> items;
        int32_t status;
    };
    const std::vector<Case> cases = {
        {"the token of a live global",
         [&](ZEKBinaryStream& out) { out.writeInt(1), record(out, live->token(), "UNTYPED"), out.writeInt(0); },
         zek_record::invalid},
        {"a reference to nothing there",
         [&](ZEKBinaryStream& out) { out.writeInt(1), record(out, 1, "REFERENCE"), out.writeInt(999'999), out.writeInt(0); },
         zek_record::invalid},
        {"a type no library defines",
         [&](ZEKBinaryStream& out) { out.writeInt(1), record(out, 1, "NO_SUCH_TYPE_HERE"); }, zek_record::unknown_type},
        {"a record cut short", [&](ZEKBinaryStream& out) { out.writeInt(1), out.writeInt(1); }, zek_record::unreadable},
    };
    // One store serves all cases, so anything a refused block left behind would still be there for
    // the next case.
    ZEKLocalVariableStore scope;
    ZEKVariable* mine = scope.CreateVariable("MINE", "REAL", false);
    mine->setReal(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = dir_.file("local.bin");
        write(file, c.items);
        std::string unknown;
        read(file, [&](ZEKBinaryStream& in) { EXPECT_EQ(zek_store_restore(in, scope, &unknown), c.status); });
        if (c.status == zek_record::unknown_type) {
            EXPECT_EQ(unknown, "NO_SUCH_TYPE_HERE");
        }
        // The same address means that the variable was never taken out and rebuilt during the
        // refused restore.
        EXPECT_EQ(scope.variableOfName("MINE", false), mine);
        EXPECT_EQ(mine->realValue(), 5.0);
    }
}

}  // namespace
}  // namespace krv
