// Attribute words read from element references (`!e.NAME`) are resolved once
// and kept while the dictionary and the databases stay as they were: the same
// sessions through krvhost with the kept words and without them
// (ZEKATTSHORTCUTS=OFF) print the same, with and without traces, and save the
// same elements.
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
    };
    return files;
}

const std::string kModel =
    "NEW SITE /WS\nNEW ZONE /WZ\nNEW EQUI /WE1\nDESC 'one'\nFUNC 'Pump'\nNEW BOX /WB1\nXLEN 100\n"
    "/WZ\nNEW EQUI /WE2\nDESC 'two'\n/WZ\nNEW EQUI /WE3\n";

const std::string kShortcutSession = kModel +
                             "$M passes.mac\n$M unknown.mac\n$M boxonly.mac\n"
                             "$R 12\n$M walk.mac\n$R 0\n$M walk.mac\nUNDO\n$M walk.mac\nSAVEWORK\n";

const std::string kShortcutReadBack = "/WE1\nQ DESC\nQ FUNC\n/WE3R\nQ DESC\n/WB1\nQ XLEN\n";

struct ShortcutSessions {
    HostRun work;
    HostRun read_back;
};

ShortcutSessions run_shortcut_sessions(bool shortcuts, const std::string& session, const std::string& trace) {
    SampleProject project(SampleModel::empty);
    EXPECT_TRUE(project.built()) << project.build_errors();
    if (!shortcuts) project.add_environment("ZEKATTSHORTCUTS", "OFF");
    if (!trace.empty()) project.add_environment("MUVO_TRACE", trace);
    const std::string folder = project.run_in_folder("words");
    for (const auto& [name, text] : shortcut_macros()) std::ofstream(std::filesystem::path(folder) / name) << text;
    ShortcutSessions sessions;
    sessions.work = run_on_design(project, session);
    if (trace.empty()) sessions.read_back = run_on_design(project, kShortcutReadBack);
    return sessions;
}

TEST(AttributeShortcuts, WalksPrintAndSaveTheSameWithAndWithout) {
    const ShortcutSessions kept = run_shortcut_sessions(true, kShortcutSession, "");
    const ShortcutSessions resolved = run_shortcut_sessions(false, kShortcutSession, "");
    EXPECT_EQ(kept.work.status, 0) << kept.work.err;
    EXPECT_EQ(kept.work.out, resolved.work.out);
    EXPECT_EQ(kept.work.err, resolved.work.err);
    EXPECT_EQ(kept.read_back.out, resolved.read_back.out);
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
}

// With the dictionary's trace flag on the short ways stand aside: the long
// way runs in both sessions, the tracer's switches on as well.
TEST(AttributeShortcuts, TracedSessionsAreTheSameWithAndWithout) {
    const std::string session = kModel + "TRACE ON\n$M passes.mac\nTRACE OFF\n";
    const ShortcutSessions kept = run_shortcut_sessions(true, session, "10 1");
    const ShortcutSessions resolved = run_shortcut_sessions(false, session, "10 1");
    EXPECT_EQ(kept.work.status, 0) << kept.work.err;
    EXPECT_EQ(kept.work.out, resolved.work.out);
    EXPECT_EQ(kept.work.err, resolved.work.err);
    EXPECT_TRUE(has(kept.work.out, "pass 5\n/WE1 changed Valve\n")) << kept.work.out;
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
