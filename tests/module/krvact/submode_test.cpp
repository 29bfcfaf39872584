// The router and isometric sub-modes' command modules: their tables as the
// build compiled them, their dispatchers' lines, entering and leaving them,
// and the module commands that enter them, with the router library's loader
// failing.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "command_trace.h"
#include "drawings/isometric/isometric_submode.h"
#include "module/krvact/command_dispatch.h"
#include "module/krvact/commands/module_commands.h"
#include "module/krvact/submode_dispatch.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_records.h"
#include "piping/router/router/router_commands.h"

namespace krv::testing {
namespace {

// Serves both sub-modes' dispatchers. They take references, so the by-value parameters give them
// variables to bind to and the tests can pass plain numbers.
std::string dispatched(void (*dispatcher)(int32_t&, int32_t&), int32_t graph, int32_t step) {
    ::testing::internal::CaptureStdout();
    dispatcher(graph, step);
    std::fflush(stdout);
    return ::testing::internal::GetCapturedStdout();
}

// Cuts the padding at the first blank. A name that fills its six characters, such as ROXCNS, has
// none: find returns npos and substr keeps the whole name.
std::string name_of(const CommandTables& tables, int32_t graph) {
    std::string name(command_graph_name(tables, graph));
    return name.substr(0, name.find(' '));
}

TEST(SubModeTables, NumberTheirGraphsInTheirOwnOrderAndTakeTheModulesRoutines) {
    const CommandTables& router = router_command_tables();
    const CommandTables& iso = isometric_command_tables();
    EXPECT_EQ(router.graph_count, 525);
    EXPECT_EQ(iso.graph_count, 429);
    const std::map<int32_t, std::string> router_names = {
        {1, "ROUT"}, {12, "QRBANN"}, {13, "INTMAN"}, {14, "ZEK"}, {16, "ZEKDEF"}, {512, "ROXCNS"}, {522, "CXCNVS"}};
    for (const auto& [graph, name] : router_names) EXPECT_EQ(name_of(router, graph), name) << graph;
    EXPECT_EQ(name_of(iso, 1), "INTMAN");
    EXPECT_EQ(name_of(iso, 2), "ZEK");
    EXPECT_EQ(name_of(iso, 426), "ISOEXI");

    // A graph of both bears the module's class and, with an action, its routine.
    const CommandTables& main = main_command_tables();
    // Graphs are matched by name because their numbers differ between the tables: ZEK is 14 in the
    // router's and 2 in the isometric one.
    std::map<std::string, int32_t> in_main;
    for (int32_t g = 1; g <= main.graph_count; ++g) in_main[name_of(main, g)] = g;
    int32_t shared = 0;
    for (const CommandTables* sub : {&router, &iso}) {
        for (int32_t g = 1; g <= sub->graph_count; ++g) {
            const auto it = in_main.find(name_of(*sub, g));
            if (it == in_main.end()) continue;
            ++shared;
            const auto at = static_cast<std::size_t>(g);
            const auto there = static_cast<std::size_t>(it->second);
            EXPECT_EQ(sub->classes[at], main.classes[there]) << it->first;
            // A sub-mode may leave a shared graph without action, so only entries that are set are
            // compared with the module's.
            if (sub->actions[at] != nullptr) {
                EXPECT_EQ(sub->actions[at], main.actions[there]) << it->first;
            }
        }
    }
    // The exact count keeps the loop from passing without comparing anything. It also says that 15
    // of the router's 525 graphs and 52 of the isometric 429 have no namesake in the main module.
    EXPECT_EQ(shared, 510 + 377);
    // The macro scope's steps reach the engine in the sub-modes too.
    EXPECT_EQ(router.actions[14], main.actions[2]);
    EXPECT_EQ(iso.actions[4], main.actions[4]);
    // Taken over without action: parsed, then reported.
    EXPECT_EQ(router.actions[102], nullptr);  // DATAC
    EXPECT_NE(main.actions[502], nullptr);
}

// 526 and 430 are the first numbers past the two tables. QROUT shows a blank before the line break
// because its name is padded to six characters; ISSGRF fills the field and shows none.
TEST(SubModeDispatch, WritesItsOwnNameInTheErrorLines) {
    EXPECT_EQ(dispatched(ROUACT, 526, 1), "ERROR! Action routine ROUACT called with illegal graph number 526\n");
    EXPECT_EQ(dispatched(ROUACT, 0, 1), "ERROR! Action routine ROUACT called with illegal graph number 0\n");
    EXPECT_EQ(dispatched(ISSACT, 430, 1), "ERROR! Action routine ISSACT called with illegal graph number 430\n");
    EXPECT_EQ(dispatched(ROUACT, 3, 1),
              "ERROR! Action routine ROUACT\ncalled with graph QROUT \nbut no actions were expected for this graph\n");
    EXPECT_EQ(dispatched(ISSACT, 356, 1),
              "ERROR! Action routine ISSACT\ncalled with graph ISSGRF\nbut no actions were expected for this graph\n");
}

TEST(SubModeDispatch, TheRoutersStampIsItsOwn) {
    std::array<int32_t, 39> words{};
    int32_t count = 0;
    EXPECT_EQ(ROUSTP(words, count), 39);
    std::string text;
    for (int32_t w : words) text += static_cast<char>(w);
    EXPECT_EQ(text, "(WINDOWS-NT 5.1)  (18 Nov 2004 : 13:57)");
    EXPECT_EQ(count, 39);
}

class SubModeEntry : public CommandLineTest {
protected:
    void SetUp() override {
        CommandLineTest::SetUp();
        // The interpreter's syntax and action pair is shared by all tests, so each one starts from
        // the main module's and TearDown puts it back, whichever sub-mode was entered last.
        CISMOD(KRVSYN, KRVACT);
    }
    void TearDown() override {
        // Drops the failing loader that one of the tests sets, which would otherwise stay in force
        // for the tests after it.
        set_router_library_loader({});
        CISMOD(KRVSYN, KRVACT);
        CommandLineTest::TearDown();
    }
    // The address of the installed syntax routine tells which language is in force.
    static CiSyntaxEntry syntax() { return ci_interpreter().syntax_entry; }
};

// Each sub-mode is left before the next is entered, and both exits must lead back to the main
// module's language without a message.
TEST_F(SubModeEntry, RouterAndIsodraftEnterAndExitLeaves) {
    int32_t step = 1;
    ROUTR(step);
    EXPECT_EQ(syntax(), &ROUSYN);
    ROUT(step);
    EXPECT_EQ(syntax(), &KRVSYN);
    ISSMO(step);
    EXPECT_EQ(syntax(), &ISSSYN);
    ISOEXI(step);
    EXPECT_EQ(syntax(), &KRVSYN);
    EXPECT_EQ(reported_lines(), "");
    // Only the last nine characters are compared, so the directory of the library is left open.
    EXPECT_EQ(router_library_last_file().substr(router_library_last_file().size() - 9), "router.so");
}

// The loader reports its failure as a text. Step 1 answers with message 711 and keeps the
// language; the loader's own text is shown by step 4.
TEST_F(SubModeEntry, AFailingLoaderOrAWrongVersionLeavesTheModulesLanguage) {
    set_router_library_loader([](const std::string&) { return std::string("no such library"); });
    int32_t step = 1;
    ROUTR(step);
    EXPECT_EQ(syntax(), &KRVSYN);
    EXPECT_NE(reported_lines().find("(61,711)"), std::string::npos);
    step = 4;
    ROUTR(step);
    EXPECT_NE(reported_lines().find("no such library"), std::string::npos);

    // The version check is separate from loading: the caller's 5 is refused because 6 is expected,
    // and the language again stays.
    int32_t version = 5;
    ROUMAI(version);
    EXPECT_EQ(syntax(), &KRVSYN);
    const std::string lines = reported_lines();
    EXPECT_NE(lines.find("(61,712)"), std::string::npos) << lines;
    EXPECT_NE(lines.find("version 6, not 5"), std::string::npos) << lines;
}

TEST_F(SubModeEntry, StepThreeInstallsTheDummies) {
    int32_t step = 3;
    ROUTR(step);
    EXPECT_EQ(syntax(), &SPSYN2);
    ::testing::internal::CaptureStdout();
    // Calls the routine through the installed entry, which shows that the dummy can really be run
    // from there.
    syntax()();
    std::fflush(stdout);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Dummy sp/SPSYN2 called\n");
}

}  // namespace
}  // namespace krv::testing
