// Lines a macro reads again take the parse they had the last time: the same
// sessions run through krvhost with the kept parses and without them
// (ZEKKEEPPARSES=OFF) on two fresh sample projects print the same, pass for
// pass, and save the same elements, which a second session reads back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host_run.h"

namespace krv::testing {
namespace {

using MacroFiles = std::vector<std::pair<std::string, std::string>>;

// The macros beside the sample's loop: lines whose meaning changes between
// passes, and lines that fail only on a later pass.
const MacroFiles& macros() {
    static const MacroFiles files = {
        {"sums.mac",
         "!sum = 0\n!a = ARRAY()\nDO !i FROM 1 TO 2000\n!sum = !sum + !i * 0.5\n!name = 'B' & !i\n"
         "!k = !i - INT(!i / 100) * 100 + 1\n!a[!k] = !name\nENDDO\n!!KSUM = !sum\n!!KA = !a\n"},
        // Another line each pass once substituted, the same line of the macro.
        {"names.mac", "DO !i FROM 1 TO 6\n!j = INT((!i - 1) / 3) + 1\n!!KV$!j = !i * 2\nENDDO\n"},
        // !x becomes a text at pass 4, when the line using it has been kept.
        {"meaning.mac",
         "!x = 1\nDO !i FROM 1 TO 6\nIF (!i EQ 4) THEN\n!x.DELETE()\n!x = 'three'\nENDIF\n!y = !x + 1\n"
         "$P pass $!i gives $!y\nENDDO\n"},
        // The box of pass 2 exists already.
        {"boxes.mac", "NEW BOX /KB2\nDO !i FROM 1 TO 4\nNEW BOX /KB$!i\nXLEN (10 * !i)\n!!KBOXES = !i\nENDDO\n"},
        // Fail only on a late pass, their lines kept by then: a variable made
        // a text, an array element gone; an element deleted.
        {"text.mac", "!v = 2\nDO !i FROM 1 TO 6\n!w = !v * 2\n$P w $!w\nIF (!i EQ 4) THEN\n!v.DELETE()\n!v = 'abc'\nENDIF\nENDDO\n"},
        {"element.mac", "!a = ARRAY()\n!a[1] = 5\nDO !i FROM 1 TO 6\n!b = !a[1] + 1\n$P b $!b\nIF (!i EQ 4) THEN\n!a = ARRAY()\nENDIF\nENDDO\n"},
        {"deleted.mac",
         "NEW BOX /KD\nDO !i FROM 1 TO 3\n/KD\nQ XLEN\n!d = !!CE.XLEN\n$P d $!d\nDELETE BOX\nENDDO\n"},
        // Undone after the loop.
        {"undo.mac", "DO !i FROM 1 TO 3\nNEW BOX /KU$!i\n!n = !i * 2\nXLEN (!n)\n!!KU = !n\nENDDO\n"},
        // An array element made at pass 2, a variable deleted at pass 2.
        {"made.mac",
         "!a = ARRAY()\nDO !i FROM 1 TO 4\n!d = DEFINED(!a[2])\n$P d $!d at $!i\nIF (!i EQ 2) THEN\n"
         "!a[2] = 'made'\nENDIF\nENDDO\n"},
        {"gone.mac", "!g = 5\nDO !i FROM 1 TO 4\n!h = !g + !i\n$P h $!h\nIF (!i EQ 2) THEN\n!g.DELETE()\nENDIF\nENDDO\n"},
        // Read twice: the second run takes the parses the first one kept.
        {"again.mac", "DO !i FROM 1 TO 3\n!t = 'T' & !i\n$P $!t\nENDDO\n"},
        // Assignments of the compiled shape whose meaning changes once they
        // run compiled: a type change, a deleted variable, an element made
        // late and one removed, arithmetic that fails on a late pass.
        {"ctext.mac",
         "!x = 1\nDO !i FROM 1 TO 10\n!y = !x * 2 + !i\n$P y $!y at $!i\nIF (!i EQ 7) THEN\n!x.DELETE()\n!x = 'now'\n"
         "ENDIF\nENDDO\n"},
        {"cgone.mac", "!gc = 5\nDO !i FROM 1 TO 10\n!h = !gc - !i / 4\n$P h $!h\nIF (!i EQ 7) THEN\n!gc.DELETE()\nENDIF\nENDDO\n"},
        {"celement.mac",
         "!a = ARRAY()\n!a[1] = 'p'\n!a[2] = 'q'\n!t = 'x'\nDO !i FROM 1 TO 6\n!k = INT(!i / 2) + 1\n"
         "!a[!k] = !t & !i\n$P a $!a[1] $!a[2]\nIF (!i EQ 3) THEN\n!a[2].DELETE()\nENDIF\nENDDO\n$P $!a\n"},
        {"czero.mac", "DO !i FROM 1 TO 10\n!q = 6 / (!i - 8)\n$P q $!q\nENDDO\n"},
        {"cwhole.mac", "!big = 300000000\nDO !i FROM 1 TO 10\n!n = INT(!big * !i) + 1\n$P n $!n\nENDDO\n"},
        {"clong.mac", "!s = ''\nDO !i FROM 1 TO 40\n!s = !s & 'abcdefgh'\n!m = !s + 'z'\nENDDO\n$P $!s\n"},
        // Reals written by & as they come: fractions, large values, the
        // index of an element a fraction.
        {"cformat.mac",
         "!r = ARRAY()\n!w = 0\nDO !i FROM 1 TO 8\n!w = !w * 10 + !i / 3\n!t = 'v' & !w & ' ' & (!w * 1000000)\n"
         "$P $!t\n!r[!i] = !t\n!r[!i / 2] = !t\nENDDO\n$P $!r[8]\n"},
        {"cmixed.mac", "!Mix = 2\nDO !i FROM 1 TO 4\n!mix = !MIX * !i + 0.25\n$P m $!mix\nENDDO\n"},
    };
    return files;
}

const std::string kSession =
    "NEW SITE /KS\nNEW ZONE /KZ\nNEW EQUI /KE\n"
    "$M loop.mac\n$M sums.mac\nQ VAR !!KSUM\nQ VAR !!KA[100]\n"
    "$M names.mac\nQ VAR !!KV1\nQ VAR !!KV2\n$M meaning.mac\n$M boxes.mac\nQ VAR !!KBOXES\n"
    "$M text.mac\n$M element.mac\n/KE\n$M deleted.mac\n"
    "$M again.mac\n$M again.mac\n"
    "/KE\n$M undo.mac\nUNDO\nQ VAR !!KU\n"
    "$M made.mac\n$M gone.mac\n$R 12\n$M made.mac\n$M gone.mac\n$R 0\n"
    "$R 12\n$M again.mac\n$R 0\n$M again.mac\n"
    "$M ctext.mac\n$M cgone.mac\n$M celement.mac\n$M czero.mac\n$M cwhole.mac\n$M clong.mac\n"
    "$M cformat.mac\n$M cmixed.mac\n$R 2\n$M ctext.mac\n$M cformat.mac\n$R 0\n"
    "SAVEWORK\n";

// What the saved work holds, element by element.
const std::string kReadBack =
    "/LOOP1\nQ XLEN\n/LOOP2\nQ XLEN\n/LOOP3\nQ XLEN\n/KB1\nQ XLEN\n/KB2\nQ XLEN\n/KB3\nQ XLEN\n/KB4\nQ XLEN\n"
    "/KU1\nQ XLEN\n/KU3\nQ XLEN\n/KD\n/KE\nQ XLEN\n";

struct Sessions {
    HostRun work;
    HostRun read_back;
};

// How a line read again is run: parsed again, from its kept parse through
// the records' actions, or compiled where it has the shape.
enum class Keeping { none, parses, compiled };

Sessions run_sessions(Keeping keeping) {
    SampleProject project(SampleModel::empty);
    EXPECT_TRUE(project.built()) << project.build_errors();
    if (keeping == Keeping::none) project.add_environment("ZEKKEEPPARSES", "OFF");
    if (keeping == Keeping::parses) project.add_environment("ZEKCOMPILEDLINES", "OFF");
    const std::string folder = project.run_in_folder("kept");
    std::filesystem::copy_file(KRV_SAMPLE_MACRO, std::filesystem::path(folder) / "loop.mac");
    for (const auto& [name, text] : macros()) std::ofstream(std::filesystem::path(folder) / name) << text;
    Sessions sessions;
    sessions.work = run_on_design(project, kSession);
    sessions.read_back = run_on_design(project, kReadBack);
    return sessions;
}

TEST(KeptParses, SessionsPrintAndSaveTheSameWithAndWithout) {
    const Sessions kept = run_sessions(Keeping::compiled);
    const Sessions parsed = run_sessions(Keeping::none);
    const Sessions uncompiled = run_sessions(Keeping::parses);
    EXPECT_EQ(kept.work.status, 0) << kept.work.err;
    EXPECT_EQ(kept.work.out, parsed.work.out);
    EXPECT_EQ(kept.work.err, parsed.work.err);
    EXPECT_EQ(kept.read_back.out, parsed.read_back.out);
    EXPECT_EQ(uncompiled.work.out, parsed.work.out);
    EXPECT_EQ(uncompiled.read_back.out, parsed.read_back.out);
    // The runs did what they were meant to: the loop's sum, the failures at
    // the pass they belong to, the boxes left by the undo.
    EXPECT_TRUE(has(kept.work.out, "<REAL> 0.100050EX+07")) << kept.work.out;
    EXPECT_TRUE(has(kept.work.out, "* Q VAR !!KV1\n<REAL> 6\n* Q VAR !!KV2\n<REAL> 12\n")) << kept.work.out;
    EXPECT_TRUE(has(kept.work.out, "pass 3 gives 2\n")) << kept.work.out;
    EXPECT_FALSE(has(kept.work.out, "pass 4 gives")) << kept.work.out;
    EXPECT_EQ(count_of(kept.work.out, "w 4\n"), 4U) << kept.work.out;
    EXPECT_EQ(count_of(kept.work.out, "b 6\n"), 4U) << kept.work.out;
    EXPECT_GE(count_of(kept.work.out, "T3\n"), 4U) << kept.work.out;
    EXPECT_TRUE(has(kept.work.out, "d FALSE at 2\nd TRUE at 3\n")) << kept.work.out;
    EXPECT_TRUE(has(kept.work.out, "h 7\n(2,751)   Variable !G is not defined\n In line 3 of Macro gone.mac\n"))
        << kept.work.out;
    EXPECT_EQ(count_of(kept.work.out, "Variable !G is not defined"), 2U) << kept.work.out;
    // The compiled lines fail at the pass their full path fails at.
    EXPECT_TRUE(has(kept.work.out, "y 9 at 7\n(2,779)")) << kept.work.out;
    EXPECT_TRUE(has(kept.work.out, "h 3.25\n(2,751)   Variable !GC is not defined")) << kept.work.out;
    EXPECT_TRUE(has(kept.work.out, "q -6\n(2,430)   Division by zero")) << kept.work.out;
    EXPECT_TRUE(has(kept.work.out, "(2,437)")) << kept.work.out;
    EXPECT_TRUE(has(kept.work.out, "(2,442)")) << kept.work.out;
}

TEST(KeptParses, TheSampleLibraryMacrosPrintTheSameWithAndWithout) {
    const HostRun kept = run_sample_library_macros("");
    const HostRun parsed = run_sample_library_macros("ZEKKEEPPARSES");
    EXPECT_EQ(kept.status, 0) << kept.err;
    EXPECT_EQ(kept.out, parsed.out);
    EXPECT_EQ(kept.err, parsed.err);
    EXPECT_TRUE(has(kept.out, "<REAL> 500000\n")) << kept.out;
}

}  // namespace
}  // namespace krv::testing
