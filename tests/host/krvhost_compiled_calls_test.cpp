// APPEND lines a macro reads again run compiled once a pass has shown them
// right: the same sessions through krvhost with the compiled lines, with
// their copies made as temporaries moved into the array (ZEKDIRECTAPPENDS=OFF),
// with the kept parses alone (ZEKCOMPILEDLINES=OFF) and with neither
// (ZEKKEEPPARSES=OFF) print the same, pass for pass, with `$R 6` and with the
// engine's trace on, and save the same elements, which a second session reads
// back; the variables' dump after APPENDs into arrays with holes, inside
// nested loops, is the same with the copies made in place or moved there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host_run.h"

namespace krv::testing {
namespace {

using MacroFiles = std::vector<std::pair<std::string, std::string>>;

const MacroFiles& call_macros() {
    static const MacroFiles files = {
        // A form's walk: three attributes read, a text built and appended;
        // one element written from the array afterwards.
        {"walk.mac",
         "!out = ARRAY()\nDO !e VALUES !!L\n!t = !e.NAME & ' ' & !e.DESC & ' ' & !e.FUNC\n!out.APPEND(!t)\nENDDO\n"
         "!n = !out.SIZE()\n$P walked $!n\nQ VAR !out\n!f = !!L[2]\n!f.DESC = !out[7]\n"},
        // The array made a text at pass 3 (while the line is proved) and at
        // pass 6 (while it runs compiled).
        {"text3.mac",
         "!a = ARRAY()\nDO !e VALUES !!L\n!t = !e.NAME\n!a.APPEND(!t)\n$P pass $!t\nIF (!t EQ '/CE3') THEN\n"
         "!a.DELETE()\n!a = 'now a text'\nENDIF\nENDDO\n"},
        {"text6.mac",
         "!a = ARRAY()\nDO !e VALUES !!L\n!t = !e.NAME\n!a.APPEND(!t)\n$P pass $!t\nIF (!t EQ '/CE6') THEN\n"
         "!a.DELETE()\n!a = 'now a text'\nENDIF\nENDDO\n"},
        // An array never made, an argument left without a value at pass 5.
        {"nothing.mac", "!t = 'x'\nDO !e VALUES !!L\n$P before $!t\n!nothing.APPEND(!t)\nENDDO\n"},
        {"unset.mac",
         "!a = ARRAY()\n!u = 'u'\nDO !e VALUES !!L\n!a.APPEND(!u)\n!n = !a.SIZE()\n$P size $!n\n"
         "IF (!n EQ 5) THEN\n!u.DELETE()\n!u = STRING()\nENDIF\nENDDO\nQ VAR !a\n"},
        {"gone.mac",
         "!a = ARRAY()\n!u = 'u'\nDO !e VALUES !!L\n!a.APPEND(!u)\n!n = !a.SIZE()\n$P size $!n\n"
         "IF (!n EQ 5) THEN\n!u.DELETE()\nENDIF\nENDDO\n"},
        // The walked list changed inside the loop: an element ahead removed,
        // one added past the end; then a list that grows as it is walked.
        {"changed.mac",
         "!l = ARRAY()\n!l[1] = 'a'\n!l[2] = 'b'\n!l[3] = 'c'\n!l[4] = 'd'\n!l[5] = 'e'\n!l[6] = 'f'\n"
         "!out = ARRAY()\n!n = 0\nDO !x VALUES !l\n!n = !n + 1\n!y = !x & !n\n!out.APPEND(!y)\n"
         "IF (!n EQ 4) THEN\n!l[5].DELETE()\n!l[8] = 'h'\nENDIF\nENDDO\nQ VAR !out\n"},
        {"grows.mac",
         "!l = ARRAY()\n!l[1] = 'a'\n!n = 0\nDO !x VALUES !l\n!n = !n + 1\n!y = 'b' & !n\n!l.APPEND(!y)\n"
         "BREAK IF (!n GE 9)\nENDDO\nQ VAR !l\n"},
        // A pass skipped before the APPEND and the loop left after it.
        // APPENDs into an array with holes, from nested loops left and
        // skipped, with the array's last element and one between deleted
        // while the line runs compiled; then a value that changes kind
        // between passes. The variables' dump shows each element's token, owner,
        // hold count and assignability.
        {"elements.mac",
         "!a = ARRAY()\n!a[3] = 'c'\n!a[10] = 'j'\n!v = 'x'\n!r = 1.5\n!b = FALSE\nDO !i FROM 1 TO 6\n"
         "!v = 'v' & !i\n!a.APPEND(!v)\n!a.APPEND(!r)\nIF (!i EQ 3) THEN\n!a[22].DELETE()\n!a[12].DELETE()\nENDIF\n"
         "DO !j FROM 1 TO 3\n!b = (!j EQ 2)\n!a.APPEND(!b)\nSKIP IF (!j EQ 1)\nBREAK IF (!i EQ 5)\nENDDO\nENDDO\n"
         "Q VAR !a\n!m = ARRAY()\n!m[1] = 1\n!m[2] = 2\n!m[3] = 3\n!m[4] = 4\n!m[5] = 'five'\n!m[6] = 'six'\n"
         "!m[7] = 'seven'\n!m[8] = TRUE\n!m[9] = 9\n!k = ARRAY()\nDO !x VALUES !m\n!y = !x\n!k.APPEND(!y)\n"
         "!y.DELETE()\nENDDO\nQ VAR !k\nDUMP VARIABLES\n"},
        // More elements than the global token table keeps in chains, so that
        // freed arrays leave it by runs: a global array of them kept, a
        // global one made anew while it holds plain values, a local one
        // deleted, a nested array and an array with holes, then a macro's
        // local array of mixed values freed at its end with the line trace
        // on, and the dump after.
        {"big.mac",
         "!big = ARRAY()\n!x = 'x'\nDO !i FROM 1 TO 33000\n!big.APPEND(!x)\nENDDO\n!!BIG = !big\n!g = ARRAY()\n"
         "DO !i FROM 1 TO 40\n!y = 'g' & !i\n!g.APPEND(!y)\n!g.APPEND(!i)\nENDDO\n!g[7].DELETE()\n!!GONE = !g\n"
         "!g.DELETE()\n!!GONE = ARRAY()\n!!GONE[3] = 'again'\n!n = !!BIG.SIZE()\n$P big $!n\n"},
        {"freed.mac",
         "!a = ARRAY()\n!inner = ARRAY()\n!inner[1] = 'in'\n!inner[2] = 2\nDO !i FROM 1 TO 30\n!v = 'v' & !i\n"
         "!a.APPEND(!v)\n!b = (!i GT 15)\n!a.APPEND(!b)\nENDDO\n!a[100] = !inner\n!a[9].DELETE()\n!a[101] = 1.5\n"
         "!e = !!BIG[5]\n!a[102] = !e\n!u = STRING()\n!a[103] = !u\n!s = !a.SIZE()\n$P freed $!s\n"},
        {"after.mac",
         "!c = ARRAY()\n!c[1] = 'after'\n!c.APPEND(!c[1])\nQ VAR !c\nQ VAR !!GONE\nDUMP VARIABLES\n"},
        {"breaks.mac",
         "!out = ARRAY()\n!n = 0\nDO !e VALUES !!L\n!n = !n + 1\nSKIP IF (!n EQ 5)\n!t = !e.NAME\n!out.APPEND(!t)\n"
         "BREAK IF (!n EQ 7)\nENDDO\nQ VAR !out\n"},
    };
    return files;
}

std::string call_model() {
    std::string lines = "NEW SITE /CS\nNEW ZONE /CZ\n";
    std::string list = "!!L = ARRAY()\n";
    for (int e = 1; e <= 8; ++e) {
        const std::string n = std::to_string(e);
        lines += "NEW EQUI /CE" + n + "\nDESC 'Equipment " + n + "'\nFUNC 'Pump'\n/CZ\n";
        list += "!!L[" + n + "] = /CE" + n + "\n";
    }
    return lines + list;
}

const std::string kCallMacros =
    "$M walk.mac\n$M text3.mac\n$M text6.mac\n$M nothing.mac\n$M unset.mac\n$M gone.mac\n$M changed.mac\n"
    "$M grows.mac\n$M breaks.mac\n";

const std::string kCallReadBack = "/CE2\nQ DESC\n/CE7\nQ DESC\n";

enum class Compiling { compiled, moved_copies, parses_only, none, token_runs_off, lines_read };

struct CallSessions {
    HostRun work;
    HostRun read_back;
    std::string dump;  // the file "vars" a DUMP VARIABLES wrote, if any
};

CallSessions run_call_sessions(Compiling compiling, const std::string& session, const std::string& trace) {
    SampleProject project(SampleModel::empty);
    EXPECT_TRUE(project.built()) << project.build_errors();
    if (compiling == Compiling::moved_copies) project.add_environment("ZEKDIRECTAPPENDS", "OFF");
    if (compiling == Compiling::parses_only) project.add_environment("ZEKCOMPILEDLINES", "OFF");
    if (compiling == Compiling::none) project.add_environment("ZEKKEEPPARSES", "OFF");
    if (compiling == Compiling::token_runs_off) project.add_environment("ZEKTOKENRUNS", "OFF");
    if (compiling == Compiling::lines_read) project.add_environment("ZEKKEPTLINES", "OFF");
    if (!trace.empty()) project.add_environment("MUVO_TRACE", trace);
    const std::string folder = project.run_in_folder("calls");
    for (const auto& [name, text] : call_macros()) std::ofstream(std::filesystem::path(folder) / name) << text;
    CallSessions sessions;
    sessions.work = run_on_design(project, session);
    // A traced session shows the clock's readings; they are no part of what
    // the ways compared must share.
    sessions.work.out = without_clock_readings(sessions.work.out);
    sessions.work.err = without_clock_readings(sessions.work.err);
    if (trace.empty()) sessions.read_back = run_on_design(project, kCallReadBack);
    std::ifstream dump(std::filesystem::path(folder) / "vars");
    sessions.dump.assign(std::istreambuf_iterator<char>(dump), std::istreambuf_iterator<char>());
    return sessions;
}

void expect_same_calls(const CallSessions& compiled, const CallSessions& other) {
    EXPECT_EQ(compiled.work.out, other.work.out);
    EXPECT_EQ(compiled.work.err, other.work.err);
    EXPECT_EQ(compiled.read_back.out, other.read_back.out);
}

TEST(CompiledCalls, SessionsPrintAndSaveTheSameThreeWays) {
    const std::string session = call_model() + kCallMacros + "$R 6\n$M walk.mac\n$M text6.mac\n$M unset.mac\n$R 0\n" +
                                "$M walk.mac\nSAVEWORK\n";
    const CallSessions compiled = run_call_sessions(Compiling::compiled, session, "");
    EXPECT_EQ(compiled.work.status, 0) << compiled.work.err;
    expect_same_calls(compiled, run_call_sessions(Compiling::moved_copies, session, ""));
    expect_same_calls(compiled, run_call_sessions(Compiling::parses_only, session, ""));
    expect_same_calls(compiled, run_call_sessions(Compiling::none, session, ""));
    expect_same_calls(compiled, run_call_sessions(Compiling::lines_read, session, ""));
    // The runs did what they were meant to: the walk's texts, the failures
    // at the pass they belong to, the lists changed while walked.
    const std::string& out = compiled.work.out;
    EXPECT_EQ(count_of(out, "walked 8\n"), 3U) << out;
    // The traced walk shows its APPEND line at every pass.
    EXPECT_GE(count_of(out, "\n!out.APPEND(!t)\n"), 8U) << out;
    EXPECT_TRUE(has(out, "'/CE8 Equipment 8 Pump'")) << out;
    EXPECT_TRUE(has(out, "pass /CE3\n(2,779)   No method fits the call <STRING>.APPEND(<STRING>)")) << out;
    EXPECT_TRUE(has(out, "pass /CE6\n(2,779)   No method fits the call <STRING>.APPEND(<STRING>)")) << out;
    EXPECT_FALSE(has(out, "pass /CE7")) << out;
    EXPECT_TRUE(has(out, "before x\n(2,751)   Variable !NOTHING is not defined")) << out;
    EXPECT_TRUE(has(out, "size 5\n(2,751)   Variable !U is not defined")) << out;
    EXPECT_TRUE(has(out, "'b9'")) << out;
    EXPECT_TRUE(has(out, "'h6'")) << out;
    EXPECT_FALSE(has(out, "'e5'")) << out;
    EXPECT_TRUE(has(compiled.read_back.out, "Equipment 7 Pump")) << compiled.read_back.out;
}

// With trace flags on (the engine's and the dictionary's) every line runs
// the full path in each session.
TEST(CompiledCalls, TracedSessionsAreTheSameThreeWays) {
    const std::string session = call_model() + "TRACE ON\n$M walk.mac\n$M text6.mac\n$M breaks.mac\nTRACE OFF\n";
    const CallSessions compiled = run_call_sessions(Compiling::compiled, session, "10 1 28 3");
    EXPECT_EQ(compiled.work.status, 0) << compiled.work.err;
    EXPECT_TRUE(has(compiled.work.out, "'/CE8 Equipment 8 Pump'")) << compiled.work.out;
    expect_same_calls(compiled, run_call_sessions(Compiling::moved_copies, session, "10 1 28 3"));
    expect_same_calls(compiled, run_call_sessions(Compiling::parses_only, session, "10 1 28 3"));
    expect_same_calls(compiled, run_call_sessions(Compiling::none, session, "10 1 28 3"));
    expect_same_calls(compiled, run_call_sessions(Compiling::lines_read, session, "10 1 28 3"));
}

// The copies made in place leave every variable as the moved copies do:
// the same output and the same dump, with the engine's trace as without it.
TEST(CompiledCalls, AppendedCopiesLeaveTheSameVariables) {
    const std::string session = call_model() + "$M elements.mac\n";
    for (const std::string trace : {"", "10 1 28 3"}) {
        SCOPED_TRACE(trace);
        const CallSessions in_place = run_call_sessions(Compiling::compiled, session, trace);
        EXPECT_EQ(in_place.work.status, 0) << in_place.work.err;
        const CallSessions moved = run_call_sessions(Compiling::moved_copies, session, trace);
        expect_same_calls(in_place, moved);
        EXPECT_EQ(in_place.dump, moved.dump);
        expect_same_calls(in_place, run_call_sessions(Compiling::none, session, trace));
        EXPECT_TRUE(has(in_place.dump, "entries in global token/ptr table")) << in_place.dump;
        const std::string& out = in_place.work.out;
        EXPECT_TRUE(has(out, "'v6'")) << out;
        EXPECT_TRUE(has(out, "'five'")) << out;
        EXPECT_FALSE(has(out, "(2,")) << out;
    }
}

// Freed arrays' elements leave a large global token table by runs in token
// order: the output, the line trace, the dump (every variable and the token
// table in its walk order) and the saved work are those of removes one by
// one.
TEST(CompiledCalls, FreedElementsLeaveTheTokenTableAsOneByOne) {
    const std::string session = call_model() + "$M big.mac\n$R 6\n$M freed.mac\n$R 0\n$M freed.mac\n$M after.mac\n" +
                                "/CE2\nDESC 'kept'\nSAVEWORK\n";
    const CallSessions by_runs = run_call_sessions(Compiling::compiled, session, "");
    EXPECT_EQ(by_runs.work.status, 0) << by_runs.work.err;
    const CallSessions one_by_one = run_call_sessions(Compiling::token_runs_off, session, "");
    expect_same_calls(by_runs, one_by_one);
    EXPECT_EQ(by_runs.dump, one_by_one.dump);
    const std::string& out = by_runs.work.out;
    EXPECT_TRUE(has(out, "big 33000\n")) << out.substr(0, 4000);
    EXPECT_EQ(count_of(out, "freed 63\n"), 2U) << out.substr(0, 4000);
    EXPECT_TRUE(has(out, "'again'")) << out.substr(0, 4000);
    EXPECT_TRUE(has(by_runs.dump, "entries in global token/ptr table")) << by_runs.dump.substr(0, 2000);
    EXPECT_TRUE(has(by_runs.read_back.out, "kept")) << by_runs.read_back.out;
}

TEST(CompiledCalls, TheSampleLibraryMacrosPrintTheSameWithCopiesMoved) {
    const HostRun in_place = run_sample_library_macros("");
    const HostRun moved = run_sample_library_macros("ZEKDIRECTAPPENDS");
    EXPECT_EQ(in_place.status, 0) << in_place.err;
    EXPECT_EQ(in_place.out, moved.out);
    EXPECT_EQ(in_place.err, moved.err);
}

}  // namespace
}  // namespace krv::testing
