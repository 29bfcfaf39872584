// Kept lines read again are taken without reading them through the line
// source, their history entries waiting and their records' restore owed:
// the sample's macros, the benchmarks' loops and loops whose lines change
// meaning between passes, run through krvhost that way, read through the
// line source (ZEKKEPTLINES=OFF) and parsed afresh (ZEKKEEPPARSES=OFF), and
// their lines run one by one rather than from what the last pass kept
// (ZEKKEPTRUNS=OFF), with every check of a kept run's line made afresh
// (ZEKSTEADYRUNS=OFF) or with each step of a run found afresh rather than
// as an earlier pass found it (ZEKPLANNEDSTEPS=OFF), or with one kept parse
// a line (ZEKTWOPARSES=OFF), with the access path written at every line of
// a kept run (ZEKOWEDPATHS=OFF) or every check of a compiled remainder by a
// constant made (ZEKCONSTANTREMAINDERS=OFF), print
// the same pass for pass, with `$R 6` and with trace flags on, and save the
// same elements; the command history after a long macro holds the same
// lines each way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "host_run.h"

namespace krv::testing {
namespace {

using LineMacroFiles = std::vector<std::pair<std::string, std::string>>;

// The loops of the benchmarks, at a few thousand passes, and loops whose
// lines change meaning at a late pass.
const LineMacroFiles& kept_line_macros() {
    static const LineMacroFiles files = {
        {"bench.mac",
         "!sum = 0\n!a = ARRAY()\nDO !i FROM 1 TO 3000\n!sum = !sum + !i * 0.5\n!name = 'B' & !i\n"
         "!k = !i - INT(!i / 1000) * 1000 + 1\n!a[!k] = !name\nENDDO\n$P sum $!sum $!a[1000] $!a[500]\n"},
        {"anchor.mac",
         "!sum = 0\n!parts = ARRAY()\n!a = ARRAY()\nDO !i FROM 1 TO 3000\n"
         "!sum = !sum + !i * 0.5 - (!i - INT(!i / 7) * 7)\nIF (!i - INT(!i / 1000) * 1000 EQ 0) THEN\n"
         "!parts.APPEND('E' & !i & ' ')\nENDIF\n!a[!i - INT(!i / 1024) * 1024 + 1] = !sum\nENDDO\n"
         "!n = !parts.SIZE()\n$P anchor $!sum $!n $!a[1000]\nQ VAR !parts\n"},
        {"branches.mac",
         "!out = ''\n!n = 0\nDO !i FROM 1 TO 60\n!n = !n + 1\nSKIP IF (!n - INT(!n / 5) * 5 EQ 0)\n"
         "IF (!i LT 10) THEN\n!out = !out & 'a'\nELSEIF (!i LE 20 AND NOT (!i EQ 15)) THEN\n!out = !out & 'b'\n"
         "ELSEIF (!i GT 50 OR !i EQ 33) THEN\n!out = !out & 'c'\nELSE\n!out = !out & '.'\nENDIF\n"
         "BREAK IF (!n GE 57)\nENDDO\n$P $!out\n"},
        // A block's end and its ELSE each reached from two lines, the block
        // run or passed over, and the line after them failing at pass 44.
        {"twoways.mac",
         "!s = 0\n!x = 1\nDO !i FROM 1 TO 60\nIF (!i - INT(!i / 3) * 3 EQ 0) THEN\n!s = !s + 10\nELSE\n"
         "!s = !s + 1\nENDIF\n!s = !s + !x\nIF (!i - INT(!i / 20) * 20 EQ 0) THEN\n$P at $!i $!s\nENDIF\n"
         "IF (!i EQ 43) THEN\n!x.DELETE()\n!x = 'late'\nENDIF\nENDDO\n$P never\n"},
        // A variable made a text at pass 3, an element removed at pass 4, a
        // box whose name is taken at pass 2, a test that fails at pass 5.
        {"text.mac",
         "!x = 1\nDO !i FROM 1 TO 6\n!y = !x * 2\n$P y $!y at $!i\nIF (!x GT 0) THEN\n$P positive\nENDIF\n"
         "IF (!i EQ 2) THEN\n!x.DELETE()\n!x = 'three'\nENDIF\nENDDO\n"},
        {"element.mac",
         "!a = ARRAY()\n!a[1] = 5\n!a[2] = 6\nDO !i FROM 1 TO 6\n!b = !a[2] + !i\n$P b $!b\nIF (!i EQ 3) THEN\n"
         "!a[2].DELETE()\nENDIF\nENDDO\n"},
        {"boxes.mac", "NEW BOX /KL2\nDO !i FROM 1 TO 4\nNEW BOX /KL$!i\nXLEN (10 * !i)\n!!KLBOXES = !i\nENDDO\n"},
        {"test.mac",
         "!t = 1\nDO !i FROM 1 TO 8\nIF (!t EQ 1) THEN\n$P one at $!i\nENDIF\nIF (!i EQ 4) THEN\n!t.DELETE()\n"
         "!t = 'x'\nENDIF\nENDDO\n"},
        // The history asked in a loop whose lines are kept.
        {"asked.mac", "DO !i FROM 1 TO 4\n!v = !i * 3\n!w = !v + 1\nQ HISTORY 1\nQ HISTORY 3\nENDDO\n"},
        // Loops in loops, with comments, labels, branches passed over whole
        // and exits at late passes.
        {"nested.mac",
         "!out = ''\nDO !i FROM 1 TO 6\n-- the outer pass\n!n = !i * 10\nDO !j FROM 1 TO 4\nIF (!j EQ 2) THEN\n"
         "!out = !out & 'b'\nELSE\nIF (!i GT 3) THEN\n!out = !out & 'x'\nENDIF\n!out = !out & 'j'\nENDIF\n"
         "SKIP IF (!j EQ 3 AND !i EQ 5)\nBREAK IF (!j EQ 4 AND !i GE 6)\n!out = !out & !j\nENDDO\nLABEL /NEXT\n"
         "$P pass $!i $!n $!out\nENDDO\n$P done $!out\n"},
        // Method calls on values, kept and dropped, in branches and nested:
        // SQRT fails from pass 5 (handled), and at pass 6 the text becomes a
        // number and the direction a text, so that OFFSET's line fails at
        // pass 7 and ends the macro.
        {"calls.mac",
         "!p = E 0 N 0 U 0\n!q = E 3 N 4 U 0\n!dir = E\n!x = 4\n!t = 'abc'\n!u = ''\nDO !i FROM 1 TO 8\n"
         "!d = !p.DISTANCE(!q)\n!q = !q.OFFSET(!dir, 1)\n!x = 4 - !i\n!r = !x.SQRT()\nHANDLE (2, 434)\n"
         "$P root failed at $!i\nENDHANDLE\n!s = !d.STRING()\n!t.UPCASE()\nIF (!i GT 4) THEN\n"
         "!u = !t.SUBSTRING(1, 2)\nELSEIF (!i GT 2) THEN\n!u = !t.AFTER('a')\nENDIF\n!m = !x.MAX(!d.SQRT())\n"
         "$P pass $!i $!d $!s $!r $!u $!m $!q\nIF (!i EQ 6) THEN\n!t.DELETE()\n!t = 6\n!dir.DELETE()\n"
         "!dir = 'east'\nENDIF\nENDDO\n"},
        // A FILE's records written from calls inside its call's argument and
        // read back; a file closed at pass 5, so that pass 6's write ends the
        // macro; an argument made a number at pass 5, each pass after it
        // failing and going on; a global FILE and a global text.
        {"files.mac",
         "!fmt = OBJECT FORMAT()\n!fmt.DP = 2\n!f = OBJECT FILE('kept_written.txt')\n!f.OPEN('OVERWRITE')\n"
         "!w = 'w'\nDO !i FROM 1 TO 8\n!v = !i * 0.5\n!f.WRITERECORD(!v.STRING(!fmt))\n!f.WRITERECORD(!w)\n"
         "!f.WRITERECORD(!w.UPCASE())\nENDDO\n!f.CLOSE()\n!g = OBJECT FILE('kept_written.txt')\n!g.OPEN('READ')\n"
         "DO !i FROM 1 TO 24\n!l = !g.READRECORD()\n$P read $!i $!l\nENDDO\n!g.CLOSE()\n"},
        {"closed.mac",
         "!f = OBJECT FILE('kept_closed.txt')\n!f.OPEN('OVERWRITE')\nDO !i FROM 1 TO 8\n!v = !i * 0.5\n"
         "!f.WRITERECORD(!v.STRING())\n$P closed $!i\nIF (!i EQ 5) THEN\n!f.CLOSE()\nENDIF\nENDDO\n"},
        {"wrongarg.mac",
         "ONERROR CONTINUE\n!!KLOG = OBJECT FILE('kept_wrong.txt')\n!!KLOG.OPEN('OVERWRITE')\n!!KW = 'w'\n"
         "DO !i FROM 1 TO 8\n!!KLOG.WRITERECORD(!!KW)\n!!KLOG.WRITERECORD(!!KW.UPCASE())\n$P wrote $!i\n"
         "IF (!i EQ 4) THEN\n!!KW.DELETE()\n!!KW = 4\nENDIF\nENDDO\n!!KLOG.CLOSE()\n"},
        {"readback.mac",
         "!g = OBJECT FILE('kept_closed.txt')\n!a = !g.READFILE()\nQ VAR !a\n!h = OBJECT FILE('kept_wrong.txt')\n"
         "!b = !h.READFILE()\nQ VAR !b\n"},
        // A REPORT over six boxes read an entry a pass, through its end at
        // pass 7 and again after INITIALISE, its ARRAYs asked and gathered;
        // then two entries a pass with a count made unset at pass 5, so that
        // each pass after it fails and goes on; and an ARRAY's EVALUATE,
        // which runs its records.
        {"krboxes.mac", "DO !i FROM 1 TO 6\nNEW BOX /KRB$!i\nXLEN (100 * !i)\nENDDO\n"},
        {"reports.mac",
         "!k = OBJECT COLLECTION()\n!k.SCOPE(OBJECT DBREF('/KRZ'))\n!k.ADDTYPE('BOX')\n"
         "!cols[1] = OBJECT COLUMN(OBJECT EXPRESSION('ATTRIB NAME'), FALSE, TRUE, 'N')\n"
         "!cols[2] = OBJECT COLUMN(OBJECT EXPRESSION('XLEN'), FALSE, TRUE, 'X')\n!t = OBJECT TABLE(!k, !cols)\n"
         "!t.EVALUATE()\n!f = OBJECT COLUMNFORMAT()\n!!KREP = OBJECT REPORT(!t)\n!!KREP.ADDCOLUMN('N', !f, 'Name')\n"
         "!!KREP.ADDCOLUMN('X', !f, 'Length')\n!d = OBJECT ARRAY()\n!e = OBJECT ARRAY()\n!all = ARRAY()\n"
         "DO !i FROM 1 TO 9\n!more = !!KREP.NEXTENTRIES(1, !d, !e)\n!at = !!KREP.NEXTENTRIESINDEX()\n"
         "!n = !d.SIZE()\n!all.APPENDARRAY(!d)\n$P entries $!i $!more $!at $!n\nIF (!i EQ 7) THEN\n"
         "!!KREP.INITIALISE()\nENDIF\nENDDO\n!last = !all.REMOVELAST()\nQ VAR !all\nQ VAR !e\nQ VAR !last\n"},
        {"reportcount.mac",
         "ONERROR CONTINUE\n!!KD = OBJECT ARRAY()\n!!KREP.INITIALISE()\n!c = 1\nDO !i FROM 1 TO 8\n"
         "!!KREP.NEXTENTRIES(!c, !!KD)\n!w = !!KD.SIZE()\n$P page $!i $!w\nIF (!i EQ 5) THEN\n!c.DELETE()\n"
         "!c = REAL()\nENDIF\nENDDO\nQ VAR !!KD\n"},
        {"evaluate.mac",
         "!a = ARRAY()\n!a[1] = 2\n!a[2] = 5\n!b = OBJECT BLOCK('!a[!EVALINDEX] * 2')\nDO !i FROM 1 TO 6\n"
         "!a[2] = !i\n!r = !a.EVALUATE(!b)\n!s = !r[2]\n$P evaluated $!i $!s\nENDDO\n"},
        // Compiled lines alone until pass 8, whose branch makes the copied
        // value a text: the copy fails at passes 9 to 12, the macro going on.
        {"retyped.mac",
         "ONERROR CONTINUE\n!x = 1\n!v = 5\n!y = 0\nDO !i FROM 1 TO 12\n!y = !x * 2\n!x = !v\nIF (!i EQ 8) THEN\n"
         "!v.DELETE()\n!v = 'eight'\nENDIF\nENDDO\n$P retyped $!x $!y $!i $!v\n"},
        // An error at pass 5 and at each pass after, the macro going on.
        {"errors.mac",
         "ONERROR CONTINUE\n!v = 1\nDO !i FROM 1 TO 8\n!w = !v * 2\n$P w $!w at $!i\nIF (!i EQ 4) THEN\n"
         "!v.DELETE()\n!v = 'four'\nENDIF\nENDDO\n$P after the loop\n"},
    };
    return files;
}

// A macro of many lines run, its last lines distinct.
std::string long_kept_macro() {
    std::string text = "DO !i FROM 1 TO 250\n!a = !i * 2\n!b = !a + 1\n!c = 'L' & !b\nENDDO\n";
    for (int k = 1; k <= 30; ++k) text += "!last" + std::to_string(k) + " = " + std::to_string(k) + "\n";
    return text;
}

const std::string kKeptSampleMacros = "NEW SITE /KLS\nNEW ZONE /KLZ\nNEW EQUI /KLE\n$M loop.mac\n$M reportboxes.mac\n$M valuesdemo.zekmac\n$M geometry.mac\n"
                                  "$M profiles.mac\n$M systemobjects.mac\n"
                                  "$M scale.mac 120 25 /KLSCALE\n$M scale_walk.mac /KLSCALE\n"
                                  "Q VAR !!SCALEGATHERED\nQ VAR !!SCALEWALKED\n";

const std::string kKeptLoops = "$M bench.mac\n$M anchor.mac\n$M branches.mac\n$M text.mac\n$M element.mac\n"
                           "/KLE\n$M boxes.mac\nQ VAR !!KLBOXES\n$M test.mac\n$M asked.mac\n";

const std::string kKeptLinesReadBack = "/LOOP1\nQ XLEN\n/LOOP3\nQ XLEN\n/KL1\nQ XLEN\n/KL2\nQ XLEN\n/KL4\nQ XLEN\n";

// How a kept line read again is taken: as it is now, with one kept parse a
// line rather than one for each of two lines it is reached from, with each step of a
// run of kept lines found and checked afresh rather than as an earlier pass
// found it, with each line of a run of kept lines checked in full, taken step by step
// rather than run from what the last pass kept, without the loop's lines
// taken as the filter takes them (each filtered in full), read through the
// line source with its records restored at once, or not kept at all; or
// with the method-call lines run by their records rather than compiled; or
// with the access path written at every line of a kept run, or with every
// check of a compiled remainder by a constant made.
enum class LineWay {
    taken, one_parse, unplanned, unsteady, stepped, filtered, read, parsed, calls_by_records, paths_written,
    remainders_checked
};

struct LineSessions {
    HostRun work;
    HostRun read_back;
};

LineSessions run_line_sessions(LineWay way, const std::string& session, const std::string& trace) {
    SampleProject project(SampleModel::empty);
    EXPECT_TRUE(project.built()) << project.build_errors();
    if (way == LineWay::one_parse) project.add_environment("ZEKTWOPARSES", "OFF");
    if (way == LineWay::unplanned) project.add_environment("ZEKPLANNEDSTEPS", "OFF");
    if (way == LineWay::unsteady) project.add_environment("ZEKSTEADYRUNS", "OFF");
    if (way == LineWay::stepped) project.add_environment("ZEKKEPTRUNS", "OFF");
    if (way == LineWay::filtered) project.add_environment("ZEKKEPTPASSES", "OFF");
    if (way == LineWay::read) project.add_environment("ZEKKEPTLINES", "OFF");
    if (way == LineWay::parsed) project.add_environment("ZEKKEEPPARSES", "OFF");
    if (way == LineWay::calls_by_records) project.add_environment("ZEKCOMPILEDCALLS", "OFF");
    if (way == LineWay::paths_written) project.add_environment("ZEKOWEDPATHS", "OFF");
    if (way == LineWay::remainders_checked) project.add_environment("ZEKCONSTANTREMAINDERS", "OFF");
    if (!trace.empty()) project.add_environment("MUVO_TRACE", trace);
    const std::filesystem::path folder = project.run_in_folder("kept");
    for (const std::string_view macro : {KRV_SAMPLE_MACRO, KRV_REPORT_MACRO, KRV_VALUES_MACRO, KRV_GEOMETRY_MACRO,
                                         KRV_PROFILES_MACRO, KRV_SYSTEM_OBJECTS_MACRO, KRV_SCALE_MACRO,
                                         KRV_SCALE_WALK_MACRO}) {
        const std::filesystem::path file(macro);
        std::filesystem::copy_file(file, folder / file.filename());
    }
    for (const auto& [name, text] : kept_line_macros()) std::ofstream(folder / name) << text;
    std::ofstream(folder / "long.mac") << long_kept_macro();
    LineSessions sessions;
    sessions.work = run_on_design(project, session);
    sessions.work.out = without_clock_readings(sessions.work.out);
    sessions.work.err = without_clock_readings(sessions.work.err);
    if (trace.empty()) sessions.read_back = run_on_design(project, kKeptLinesReadBack);
    return sessions;
}

void expect_same_lines(const LineSessions& taken, const LineSessions& other) {
    EXPECT_EQ(taken.work.out, other.work.out);
    EXPECT_EQ(taken.work.err, other.work.err);
    EXPECT_EQ(taken.read_back.out, other.read_back.out);
}

TEST(KeptLines, TheSampleMacrosAndTheLoopsAreTheSameTakenReadAndParsed) {
    const std::string session = kKeptSampleMacros + kKeptLoops + "$R 6\n$M anchor.mac\n$M text.mac\n$M branches.mac\n$R 0\n" +
                                "$M loop.mac\nSAVEWORK\n";
    const LineSessions taken = run_line_sessions(LineWay::taken, session, "");
    EXPECT_EQ(taken.work.status, 0) << taken.work.err;
    expect_same_lines(taken, run_line_sessions(LineWay::one_parse, session, ""));
    expect_same_lines(taken, run_line_sessions(LineWay::unplanned, session, ""));
    expect_same_lines(taken, run_line_sessions(LineWay::stepped, session, ""));
    expect_same_lines(taken, run_line_sessions(LineWay::read, session, ""));
    expect_same_lines(taken, run_line_sessions(LineWay::parsed, session, ""));
    expect_same_lines(taken, run_line_sessions(LineWay::paths_written, session, ""));
    expect_same_lines(taken, run_line_sessions(LineWay::remainders_checked, session, ""));
    // The runs did what they were meant to: the loops' results, the failures
    // at the pass they belong to, the history asked in the loop.
    const std::string& out = taken.work.out;
    EXPECT_TRUE(has(out, "sum 0.225075EX+07 B2999 B2499\n")) << out;
    EXPECT_TRUE(has(out, "'E3000 '")) << out;
    // Twice in each run of text.mac, and the traced run shows the line too.
    EXPECT_EQ(count_of(out, "positive\n"), 6U) << out;
    EXPECT_TRUE(has(out, "y 2 at 2\npositive\n")) << out;
    EXPECT_TRUE(has(out, "one at 4\n")) << out;
    EXPECT_FALSE(has(out, "one at 5\n")) << out;
    EXPECT_EQ(count_of(out, "\n!w = !v + 1\n"), 4U) << out;
    // The anchor loop traced line by line under $R 6.
    EXPECT_GE(count_of(out, "!a[!i - INT(!i / 1024) * 1024 + 1] = !sum"), 3000U);
    // The scale model's site, its 5 zones, 120 equipment and their boxes.
    EXPECT_TRUE(has(out, "* Q VAR !!SCALEGATHERED\n<REAL> 246\n* Q VAR !!SCALEWALKED\n<REAL> 246\n")) << out;
    // The boxes' loop stops where /KL2 stood already; the sample's boxes stand.
    EXPECT_TRUE(has(taken.read_back.out, "/KL1\n* Q XLEN\nXLEN 10mm\n")) << taken.read_back.out;
    EXPECT_TRUE(has(taken.read_back.out, "(2,109)   /KL4 cannot be found")) << taken.read_back.out;
    EXPECT_TRUE(has(taken.read_back.out, "XLEN 300mm\n")) << taken.read_back.out;
}

// Loops in loops, exits and errors at late passes, and lines that change
// meaning at a late pass: the same each way, the filter's own reading of
// each line included.
TEST(KeptLines, LoopsAreTheSameRunSteppedFilteredReadAndParsed) {
    const std::string session = "$M nested.mac\n$M errors.mac\n$M anchor.mac\n$M branches.mac\n$M twoways.mac\n$M text.mac\n"
                                "$M test.mac\n$M element.mac\n$M retyped.mac\nNEW SITE /KLS\nNEW ZONE /KLZ\nNEW EQUI /KLE\n$M boxes.mac\n"
                                "Q VAR !!KLBOXES\n$R 6\n$M nested.mac\n$R 0\n$M calls.mac\n";
    const LineSessions taken = run_line_sessions(LineWay::taken, session, "");
    EXPECT_EQ(taken.work.status, 0) << taken.work.err;
    expect_same_lines(taken, run_line_sessions(LineWay::one_parse, session, ""));
    expect_same_lines(taken, run_line_sessions(LineWay::unplanned, session, ""));
    expect_same_lines(taken, run_line_sessions(LineWay::unsteady, session, ""));
    expect_same_lines(taken, run_line_sessions(LineWay::stepped, session, ""));
    expect_same_lines(taken, run_line_sessions(LineWay::filtered, session, ""));
    expect_same_lines(taken, run_line_sessions(LineWay::read, session, ""));
    expect_same_lines(taken, run_line_sessions(LineWay::parsed, session, ""));
    expect_same_lines(taken, run_line_sessions(LineWay::calls_by_records, session, ""));
    expect_same_lines(taken, run_line_sessions(LineWay::paths_written, session, ""));
    expect_same_lines(taken, run_line_sessions(LineWay::remainders_checked, session, ""));
    const std::string& out = taken.work.out;
    EXPECT_TRUE(has(out, "at 40 ")) << out;
    EXPECT_FALSE(has(out, "never")) << out;
    EXPECT_TRUE(has(out, "pass 1 10 j1b2j3j4\n")) << out;
    // Pass 5 passes over the end of its third inner pass; pass 6 leaves at its fourth.
    EXPECT_TRUE(has(out, "pass 5 50 j1b2j3j4j1b2j3j4j1b2j3j4xj1b2xj3xj4xj1b2xjxj4\n")) << out;
    EXPECT_TRUE(has(out, "done j1b2j3j4j1b2j3j4j1b2j3j4xj1b2xj3xj4xj1b2xjxj4xj1b2xj3xj\n")) << out;
    // The error from pass 5 on, each pass going on past it.
    EXPECT_EQ(count_of(out, "w 2 at "), 8U) << out;
    const std::string said = out + taken.work.err;
    EXPECT_EQ(count_of(said, "(2,779)   No method fits the call <STRING>.*(<REAL>)\n In line 4 of Macro errors.mac"), 4U)
        << said;
    EXPECT_TRUE(has(out, "after the loop\n")) << out;
    // The copy refused at each pass after the value became a text.
    EXPECT_TRUE(has(out, "retyped 5 10 12 eight\n")) << out;
    EXPECT_EQ(count_of(said, "REAL=STRING\n In line 7 of Macro retyped.mac"), 4U) << said;
    EXPECT_TRUE(has(out, "<REAL> 1\n")) << out;
    // The calls: SQRT handled at passes 5 and 6, the macro ended at pass 7.
    EXPECT_TRUE(has(out, "pass 4 7.2111 7.2111 0 bc 2.68535 E 7 N 4 U 0 WRT /*\nroot failed at 5\n")) << out;
    EXPECT_EQ(count_of(out, "root failed at "), 2U) << out;
    EXPECT_FALSE(has(out, "pass 7 ")) << out;
    EXPECT_TRUE(has(said, "(2,779)   No method fits the call <POSITION>.OFFSET(<STRING>,<REAL>)\n In line 9 of Macro "
                          "calls.mac")) << said;
}

// Calls on FILEs and globals, and calls inside calls' arguments: the same
// output and the same files each way, with the file layers' traces on as
// without them.
// The session taken, read through the line source, parsed afresh, with
// the method-call lines run by their records and with the access path
// written at every line of a kept run: the same each way.
LineSessions calls_each_way(const std::string& session, const std::string& trace) {
    LineSessions taken = run_line_sessions(LineWay::taken, session, trace);
    EXPECT_EQ(taken.work.status, 0) << taken.work.err;
    expect_same_lines(taken, run_line_sessions(LineWay::read, session, trace));
    expect_same_lines(taken, run_line_sessions(LineWay::parsed, session, trace));
    expect_same_lines(taken, run_line_sessions(LineWay::calls_by_records, session, trace));
    expect_same_lines(taken, run_line_sessions(LineWay::paths_written, session, trace));
    return taken;
}

TEST(KeptLines, FileAndGlobalCallsAreTheSameTakenReadAndByRecords) {
    const std::string session = "$M files.mac\n$M closed.mac\n$M wrongarg.mac\n$M readback.mac\n";
    for (const std::string trace : {"", "3 1 5 1"}) {
        SCOPED_TRACE(trace);
        const LineSessions taken = calls_each_way(session, trace);
        if (!trace.empty()) continue;
        const std::string& out = taken.work.out;
        EXPECT_TRUE(has(out, "read 1 0.50\nread 2 w\nread 3 W\n")) << out;
        EXPECT_TRUE(has(out, "read 24 W\n")) << out;
        // The closed file's five records; the wrong argument's four passes
        // refused, each going on.
        EXPECT_TRUE(has(out, "closed 5\n")) << out;
        EXPECT_FALSE(has(out, "closed 6\n")) << out;
        EXPECT_EQ(count_of(out, "wrote 8\n"), 1U) << out;
        EXPECT_TRUE(has(out, "[5]  <STRING> '2.5'\n")) << out;
        EXPECT_FALSE(has(out, "[6]  <STRING> '3'\n")) << out;
        EXPECT_EQ(count_of(out, "<STRING> 'W'"), 4U) << out;
        EXPECT_EQ(count_of(out, "(2,779)   No method fits the call <REAL>.UPCASE()"), 4U) << out;
    }
}

// Calls on REPORTs and ARRAYs: the same output and the same saved boxes
// each way, with the file layers' traces on as without them.
TEST(KeptLines, ReportAndArrayCallsAreTheSameTakenReadAndByRecords) {
    const std::string session = "NEW SITE /KRS\nNEW ZONE /KRZ\nNEW EQUI /KRE\n$M krboxes.mac\n$M reports.mac\n$M reportcount.mac\n"
                                "$M evaluate.mac\nSAVEWORK\n";
    for (const std::string trace : {"", "3 1 5 1"}) {
        SCOPED_TRACE(trace);
        const LineSessions taken = calls_each_way(session, trace);
        if (!trace.empty()) continue;
        const std::string& out = taken.work.out;
        EXPECT_TRUE(has(out, "entries 1 TRUE 2 1\n")) << out;
        EXPECT_TRUE(has(out, "entries 6 TRUE 7 1\nentries 7 FALSE 7 0\nentries 8 TRUE 2 1\n")) << out;
        EXPECT_TRUE(has(out, "entries 9 TRUE 3 1\n")) << out;
        EXPECT_TRUE(has(out, "page 5 1\n")) << out;
        EXPECT_EQ(count_of(out, "page 8 "), 1U) << out;
        EXPECT_TRUE(has(out, "evaluated 6 12\n")) << out;
    }
}

// With the engine's and the dictionary's trace flags every line runs the
// full path, and the traces are alike.
TEST(KeptLines, TracedSessionsAreTheSameTakenReadAndParsed) {
    const std::string session = "TRACE ON\n$M anchor.mac\n$M text.mac\n$M asked.mac\nTRACE OFF\n$M branches.mac\n";
    const LineSessions taken = run_line_sessions(LineWay::taken, session, "10 1 28 3");
    EXPECT_EQ(taken.work.status, 0) << taken.work.err;
    expect_same_lines(taken, run_line_sessions(LineWay::stepped, session, "10 1 28 3"));
    expect_same_lines(taken, run_line_sessions(LineWay::read, session, "10 1 28 3"));
    expect_same_lines(taken, run_line_sessions(LineWay::parsed, session, "10 1 28 3"));
}

// The history holds the lines handed on, the macro's last ones latest, as it
// did before kept lines were taken without their entries.
TEST(KeptLines, TheHistoryAfterALongMacroHoldsTheSameLines) {
    const std::string session = "$M long.mac\nQ HISTORY 20\nQ HISTORY 2\nQ HISTORY\n$M asked.mac\nQ HISTORY 2\n";
    const LineSessions taken = run_line_sessions(LineWay::taken, session, "");
    EXPECT_EQ(taken.work.status, 0) << taken.work.err;
    expect_same_lines(taken, run_line_sessions(LineWay::one_parse, session, ""));
    expect_same_lines(taken, run_line_sessions(LineWay::unplanned, session, ""));
    expect_same_lines(taken, run_line_sessions(LineWay::stepped, session, ""));
    expect_same_lines(taken, run_line_sessions(LineWay::read, session, ""));
    expect_same_lines(taken, run_line_sessions(LineWay::parsed, session, ""));
    const std::string& out = taken.work.out;
    // Each query is the latest line when it runs; before it stand the
    // queries typed earlier, then the macro's last lines.
    EXPECT_TRUE(has(out, "* Q HISTORY 20\n!last11 = 11\n")) << out;
    EXPECT_TRUE(has(out, "* Q HISTORY 2\n!last30 = 30\n")) << out;
    EXPECT_TRUE(has(out, "* Q HISTORY\nQ HISTORY\n")) << out;
    EXPECT_TRUE(has(out, "* Q HISTORY 2\nQ HISTORY 3\n")) << out;
}

}  // namespace
}  // namespace krv::testing
