// Attribute words read from element references (`!e.NAME`) are resolved once
// and kept while the dictionary and the databases stay as they were, and a
// kept assignment line reads them without a handle: the same sessions through
// krvhost with the kept words and without them (ZEKATTSHORTCUTS=OFF), and
// with the lines' compiled work and without it (ZEKCOMPILEDLINES=OFF), and
// with the getter's kept answers for texts and without them
// (ZEKKEPTTEXTREADS=OFF), and with the index table's look-ups going straight
// to the leaf the last one reached and without (ZEKKEPTLOOKUPS=OFF), print
// the same, with and without traces, and save the same elements.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host_run.h"
#include "tests/support/texts.h"

namespace krv::testing {
namespace {

using MacroFiles = std::vector<std::pair<std::string, std::string>>;

// A walk over elements of several types: words every one has, one a box
// alone has, one only equipment has, words in small letters, a word no
// attribute has, each read guarded so that the walk goes on.
const MacroFiles& shortcut_macros() {
    static const MacroFiles files = {
        {"walk.mac",
         "DO !e VALUES !!L\n"
         "!t = !e.NAME & ' ' & !e.DESC & ' ' & !e.FUNC\nHANDLE ANY\n!t = 'unread'\nENDHANDLE\n$P $!t\n"
         "!x = !e.XLEN\nHANDLE ANY\n!x = -1\nENDHANDLE\n$P x $!x\n"
         "!u = !e.descr & !e.name\nHANDLE ANY\n!u = 'gone'\nENDHANDLE\n$P u $!u\n"
         "!w = !e.NOSUCHWORD\nHANDLE ANY\n!w = 'no word'\nENDHANDLE\n$P w $!w\n"
         "ENDDO\n"},
        // Between passes an attribute changes, an element goes, one is
        // renamed, and one is written through its handle.
        {"passes.mac",
         "!!L = ARRAY()\n!!L[1] = /WE1\n!!L[2] = /WE2\n!!L[3] = /WB1\n!!L[4] = /WZ\n!!L[5] = /WE3\n"
         "DO !p FROM 1 TO 5\n$P pass $!p\n$M walk.mac\n"
         "IF (!p EQ 1) THEN\n/WE1\nDESC 'changed'\nENDIF\n"
         "IF (!p EQ 2) THEN\n/WE2\nDELETE EQUI\nENDIF\n"
         "IF (!p EQ 3) THEN\n/WE3\nNAME /WE3R\nENDIF\n"
         "IF (!p EQ 4) THEN\n!f = !!L[1]\n!f.FUNC = 'Valve'\nENDIF\n"
         "ENDDO\n"},
        // Unguarded, each stops its macro with its message.
        {"unknown.mac", "DO !e VALUES !!L\n!w = !e.NOSUCHWORD\n$P read $!w\nENDDO\n"},
        {"boxonly.mac", "DO !e VALUES !!L\n!x = !e.XLEN\n$P xlen $!x\nENDDO\n"},
        // A longer walk, so that its reading lines run compiled for most
        // passes, texts and a whole number: a box's read fails at pass 3 and
        // again at pass 9; between
        // passes an attribute changes, an element goes and one is renamed;
        // !g, read beside the loop's element, is made a text at pass 10. The
        // current element is shown after every pass.
        {"cwalk.mac",
         "!g = /CE1\n!n = 0\nDO !e VALUES !!C\n!n = !n + 1\n"
         "!t = !e.NAME & ' ' & !e.DESC & ' ' & !e.FUNC\nHANDLE ANY\n!t = 'unreadable'\nENDHANDLE\n"
         "!u = !g.NAME & '-' & !e.function\nHANDLE ANY\n!u = 'no g'\nENDHANDLE\n"
         "!k = !e.OBST * 2 + !n\nHANDLE ANY\n!k = -1\nENDHANDLE\n"
         "!c = !!CE.NAME\n$P $!n $!t | $!u at $!c\n$P k $!k\n"
         "IF (!n EQ 5) THEN\n/CE5\nDESC 'changed'\nOBST 0\nENDIF\n"
         "IF (!n EQ 6) THEN\n/CE6\nDELETE EQUI\nENDIF\n"
         "IF (!n EQ 7) THEN\n/CE7\nNAME /CE7R\nENDIF\n"
         "IF (!n EQ 10) THEN\n!g.DELETE()\n!g = 'now a text'\nENDIF\n"
         "ENDDO\n"},
        // Unguarded: a box's read stops the walk at pass 7; a variable made
        // a text stops the loop at the pass after.
        {"cstop.mac", "DO !e VALUES !!S\n!t = !e.NAME & '.' & !e.FUNC\n$P $!t\nENDDO\n"},
        // Names held, absent and held again, read by one kept line.
        {"uwalk.mac",
         "DO !e VALUES !!U\n!t = !e.NAME & '|' & !e.DESC\nHANDLE ANY\n!t = 'nameless'\nENDHANDLE\n$P $!t\n"
         "ENDDO\n"},
        // One reference read by a kept line while it changes between
        // passes: made another element's by a name, then by another
        // reference's value, and that element deleted.
        {"rmembers.mac",
         "!r = /RE1\nDO !i FROM 1 TO 8\n!t = !r.NAME & ' ' & !r.DESC\nHANDLE ANY\n!t = 'unread'\nENDHANDLE\n"
         "$P r $!i $!t\nIF (!i EQ 2) THEN\n!r = /RE2\nENDIF\n"
         "IF (!i EQ 4) THEN\n!s = /RE3\n!r = !s\nENDIF\n"
         "IF (!i EQ 6) THEN\n/RE3\nDELETE EQUI\nENDIF\nENDDO\n"},
        {"ctext.mac",
         "!f = /CE2\nDO !i FROM 1 TO 9\n!t = !f.DESC & ' ' & !i\n$P $!t\nIF (!i EQ 6) THEN\n!f.DELETE()\n"
         "!f = 'text'\nENDIF\nENDDO\n"},
    };
    return files;
}

// Besides the first walk's elements, nine equipment and two boxes of a tenth
// in a zone of their own, and the lists the longer walks take.
std::string walk_model() {
    std::string model =
        "NEW SITE /WS\nNEW ZONE /WZ\nNEW EQUI /WE1\nDESC 'one'\nFUNC 'Pump'\nNEW BOX /WB1\nXLEN 100\n"
        "/WZ\nNEW EQUI /WE2\nDESC 'two'\n/WZ\nNEW EQUI /WE3\n/WS\nNEW ZONE /CZ\n";
    for (int e = 1; e <= 9; ++e) {
        const std::string n = std::to_string(e);
        model += "/CZ\nNEW EQUI /CE" + n + "\nDESC 'c" + n + "'\nFUNC 'F" + n + "'\nOBST " + std::to_string(e % 2 + 1) + "\n";
    }
    model += "/CZ\nNEW EQUI /CEB\nNEW BOX /CB1\nXLEN 10\n/CEB\nNEW BOX /CB2\nXLEN 20\n";
    const char* walked[] = {"CE1", "CE2", "CB1", "CE3", "CE4", "CE5", "CE6", "CE7", "CB2", "CE8", "CE9", "CE1"};
    model += "!!C = ARRAY()\n";
    for (std::size_t i = 0; i < std::size(walked); ++i) {
        model += "!!C[" + std::to_string(i + 1) + "] = /" + walked[i] + "\n";
    }
    // Two equipment without names between named ones.
    model += "/CZ\nNEW EQUI\nDESC 'unnamed a'\n!!U = ARRAY()\n!!U[2] = !!CE\n/CZ\nNEW EQUI\n!!U[4] = !!CE\n"
             "!!U[1] = /CE1\n!!U[3] = /CE2\n!!U[5] = /CE3\n!!U[6] = !!U[2]\n";
    const char* stopped[] = {"CE1", "CE2", "CE3", "CE4", "CE5", "CE8", "CB2", "CE9"};
    model += "!!S = ARRAY()\n";
    for (std::size_t i = 0; i < std::size(stopped); ++i) {
        model += "!!S[" + std::to_string(i + 1) + "] = /" + stopped[i] + "\n";
    }
    model += "/CZ\nNEW EQUI /RE1\nDESC 'r1'\n/CZ\nNEW EQUI /RE2\nDESC 'r2'\n/CZ\nNEW EQUI /RE3\nDESC 'r3'\n";
    return model;
}

const std::string kModel = walk_model();

const std::string kShortcutSession = kModel +
                             "$M passes.mac\n$M unknown.mac\n$M boxonly.mac\n"
                             "$R 12\n$M walk.mac\n$R 0\n$M walk.mac\nUNDO\n$M walk.mac\n"
                             "/CEB\n$M cwalk.mac\n$M cstop.mac\n$M ctext.mac\n$R 6\n$M cstop.mac\n$R 0\n"
                             "UNDO\n$M cstop.mac\n$M uwalk.mac\n/CE2\nNAME /CE2N\n$M uwalk.mac\n/CEB\n$M rmembers.mac\n"
                             "SAVEWORK\n";

const std::string kShortcutReadBack =
    "/WE1\nQ DESC\nQ FUNC\n/WE3R\nQ DESC\n/WB1\nQ XLEN\n/CE5\nQ DESC\n/CE7R\nQ FUNC\n/CE6\nQ DESC\n";

struct ShortcutSessions {
    HostRun work;
    HostRun read_back;
};

// The attribute reads the short ways with the kept lines' compiled work, the
// long way, the short ways without the compiled work, with it but without
// the getter's kept answers for texts, or with every look-up of the index
// table walking down from its root.
enum class Reads { short_ways, long_way, uncompiled, texts_unkept, lookups_walked };

ShortcutSessions run_shortcut_sessions(Reads reads, const std::string& session, const std::string& trace) {
    SampleProject project(SampleModel::empty);
    EXPECT_TRUE(project.built()) << project.build_errors();
    if (reads == Reads::long_way) project.add_environment("ZEKATTSHORTCUTS", "OFF");
    if (reads == Reads::uncompiled) project.add_environment("ZEKCOMPILEDLINES", "OFF");
    if (reads == Reads::texts_unkept) project.add_environment("ZEKKEPTTEXTREADS", "OFF");
    if (reads == Reads::lookups_walked) project.add_environment("ZEKKEPTLOOKUPS", "OFF");
    if (!trace.empty()) project.add_environment("MUVO_TRACE", trace);
    const std::string folder = project.run_in_folder("words");
    for (const auto& [name, text] : shortcut_macros()) std::ofstream(std::filesystem::path(folder) / name) << text;
    ShortcutSessions sessions;
    sessions.work = run_on_design(project, session);
    // A traced session shows the clock's readings; they are no part of what
    // the ways compared must share.
    sessions.work.out = without_clock_readings(sessions.work.out);
    sessions.work.err = without_clock_readings(sessions.work.err);
    if (trace.empty()) sessions.read_back = run_on_design(project, kShortcutReadBack);
    return sessions;
}

TEST(AttributeShortcuts, WalksPrintAndSaveTheSameWithAndWithout) {
    const ShortcutSessions kept = run_shortcut_sessions(Reads::short_ways, kShortcutSession, "");
    const ShortcutSessions resolved = run_shortcut_sessions(Reads::long_way, kShortcutSession, "");
    const ShortcutSessions uncompiled = run_shortcut_sessions(Reads::uncompiled, kShortcutSession, "");
    const ShortcutSessions unkept = run_shortcut_sessions(Reads::texts_unkept, kShortcutSession, "");
    const ShortcutSessions walked = run_shortcut_sessions(Reads::lookups_walked, kShortcutSession, "");
    EXPECT_EQ(kept.work.status, 0) << kept.work.err;
    EXPECT_EQ(kept.work.out, resolved.work.out);
    EXPECT_EQ(kept.work.err, resolved.work.err);
    EXPECT_EQ(kept.read_back.out, resolved.read_back.out);
    EXPECT_EQ(walked.work.out, kept.work.out);
    EXPECT_EQ(walked.work.err, kept.work.err);
    EXPECT_EQ(walked.read_back.out, kept.read_back.out);
    EXPECT_EQ(uncompiled.work.out, resolved.work.out);
    EXPECT_EQ(uncompiled.work.err, resolved.work.err);
    EXPECT_EQ(uncompiled.read_back.out, resolved.read_back.out);
    EXPECT_EQ(unkept.work.out, resolved.work.out);
    EXPECT_EQ(unkept.work.err, resolved.work.err);
    EXPECT_EQ(unkept.read_back.out, resolved.read_back.out);
    const std::string& out = kept.work.out;
    // The walks saw each change at the pass after it was made.
    EXPECT_TRUE(has(out, "pass 1\n/WE1 one Pump\nx -1\nu one/WE1\nw no word\n/WE2 two \n")) << out;
    EXPECT_TRUE(has(out, "pass 2\n/WE1 changed Pump\n")) << out;
    EXPECT_TRUE(has(out, "pass 5\n/WE1 changed Valve\n")) << out;
    EXPECT_TRUE(has(out, "unread\nx 100\nu /WB1\n")) << out;
    EXPECT_TRUE(has(out, "u /WE3R\n")) << out;
    EXPECT_EQ(count_of(out, "/WE2 two \n"), 2U) << out;
    EXPECT_EQ(count_of(out, "u gone\n"), 6U) << out;
    EXPECT_TRUE(has(out, "(2,805)   NOSUCHWORD is not an attribute of the dictionary")) << out;
    EXPECT_TRUE(has(out, "(2,201)   Attribute XLEN of EQUI /WE1 cannot be read")) << out;
    EXPECT_FALSE(has(out, "read ")) << out;
    // The longer walk saw each change at the pass after it, and the current
    // element stayed where the session put it.
    EXPECT_TRUE(has(out, "1 /CE1 c1 F1 | /CE1-F1 at /CEB\nk 5\n2 /CE2 c2 F2 | /CE1-F2 at /CEB\nk 4\n"
                         "3 unreadable | no g at /CEB\n"))
        << out;
    EXPECT_TRUE(has(out, "5 /CE4 c4 F4 | /CE1-F4 at /CEB\nk 7\n/CE5\n6 /CE5 changed F5 | /CE1-F5 at /CE5\nk 6\n"
                         "/CE6\n/CZ\n7 unreadable | no g at /CZ\nk -1\n/CE7\n8 /CE7R c7 F7 | /CE1-F7 at /CE7R\nk 12\n"
                         "9 unreadable | no g at /CE7R\n"))
        << out;
    EXPECT_TRUE(has(out, "10 /CE8 c8 F8 | /CE1-F8 at /CE7R\nk 12\n11 /CE9 c9 F9 | no g at /CE7R\nk 15\n"
                         "12 /CE1 c1 F1 | no g at /CE7R\nk 16\n"))
        << out;
    EXPECT_EQ(count_of(out, "(2,201)   Attribute FUNC of BOX /CB2 cannot be read\n In line 2 of Macro cstop.mac"), 3U)
        << out;
    EXPECT_FALSE(has(out, "/CE9.F9")) << out;
    EXPECT_TRUE(has(out, "c2 6\n(")) << out;
    EXPECT_FALSE(has(out, "c2 7")) << out;
    // The nameless elements' reads, between named ones and after a rename.
    EXPECT_EQ(count_of(out, "/CE1|c1\n"), 2U) << out;
    EXPECT_TRUE(has(out, "/CE2N|c2\n")) << out;
    // The reference's own changes were seen at the pass after each.
    EXPECT_TRUE(has(out, "r 2 /RE1 r1\nr 3 /RE2 r2\nr 4 /RE2 r2\nr 5 /RE3 r3\nr 6 /RE3 r3\n/RE3\n/CZ\n"
                         "r 7 unread\nr 8 unread\n"))
        << out;
}

// With the dictionary's trace flag on the short ways stand aside: the long
// way runs in both sessions, the tracer's switches on as well.
TEST(AttributeShortcuts, TracedSessionsAreTheSameWithAndWithout) {
    const std::string session = kModel + "TRACE ON\n$M passes.mac\n$M cwalk.mac\n$M rmembers.mac\nTRACE OFF\n";
    const ShortcutSessions kept = run_shortcut_sessions(Reads::short_ways, session, "10 1");
    const ShortcutSessions resolved = run_shortcut_sessions(Reads::long_way, session, "10 1");
    const ShortcutSessions uncompiled = run_shortcut_sessions(Reads::uncompiled, session, "10 1");
    const ShortcutSessions unkept = run_shortcut_sessions(Reads::texts_unkept, session, "10 1");
    const ShortcutSessions walked = run_shortcut_sessions(Reads::lookups_walked, session, "10 1");
    EXPECT_EQ(kept.work.status, 0) << kept.work.err;
    EXPECT_EQ(walked.work.out, kept.work.out);
    EXPECT_EQ(walked.work.err, kept.work.err);
    EXPECT_EQ(kept.work.out, resolved.work.out);
    EXPECT_EQ(kept.work.err, resolved.work.err);
    EXPECT_EQ(uncompiled.work.out, resolved.work.out);
    EXPECT_EQ(uncompiled.work.err, resolved.work.err);
    EXPECT_EQ(unkept.work.out, resolved.work.out);
    EXPECT_EQ(unkept.work.err, resolved.work.err);
    EXPECT_TRUE(has(kept.work.out, "8 /CE7R c7 F7 | /CE1-F7 at /CE7R\n")) << kept.work.out;
    // The dictionary's trace writes its lines (each opening with a point)
    // between the macro's own.
    std::string untraced;
    for (const std::string& line : lines_of(kept.work.out)) {
        if (!line.starts_with('.')) untraced += line + "\n";
    }
    EXPECT_TRUE(has(untraced, "pass 5\n/WE1 changed Valve\n")) << untraced;
}

TEST(AttributeShortcuts, TheSampleLibraryMacrosPrintTheSameWithAndWithout) {
    const HostRun kept = run_sample_library_macros("");
    const HostRun resolved = run_sample_library_macros("ZEKATTSHORTCUTS");
    EXPECT_EQ(kept.status, 0) << kept.err;
    EXPECT_EQ(kept.out, resolved.out);
    EXPECT_EQ(kept.err, resolved.err);
}

}  // namespace
}  // namespace krv::testing
