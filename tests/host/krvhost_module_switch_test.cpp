// The module switch through krvhost on a fresh sample project: a macro that
// runs MODULE KORVAL goes on at its next line in a new process, with its
// globals, locals and loop, the session kept and the communications file
// gone; a damaged file starts the module afresh.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "host_run.h"

namespace krv::testing {
namespace {

using namespace std::chrono_literals;

class ModuleSwitchOnTheSample : public ::testing::Test {
protected:
    void SetUp() override {
        folder = project.run_in_folder("switch");
        std::filesystem::copy_file(KRV_SWITCH_MACRO, std::filesystem::path(folder) / "switchdemo.zekmac");
        password_file = project.file_with("password", SampleProject::password() + "\n");
    }
    std::vector<std::string> design() const {
        return {"--project", "ABC", "--user", "SYSTEM", "--password-file", password_file, "--mdb", "/DESIGN"};
    }
    // Files left in the work folder whose name starts with "comms".
    std::vector<std::string> comms_files() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(project.dir().file("work"))) {
            if (entry.path().filename().string().starts_with("comms")) found.push_back(entry.path().string());
        }
        return found;
    }

    SampleProject project;
    std::string folder;
    std::string password_file;
};

TEST_F(ModuleSwitchOnTheSample, TheMacroAndTheSessionGoOnInTheNextProcess) {
    PipedHost host(project, design());
    ASSERT_TRUE(host.started());
    // The lines after the macro are read by the next process from the same
    // input: it is in the same session on the same MDB, and saves there.
    host.type("$M switchdemo.zekmac\n!s = CURRENTSESSION\nQ VAR !s.MDB().NAME\nQ VAR !s.USER().NAME\n"
              "/E1\nDESC 'after the switch'\nFINISH\n");
    host.close_input();
    // The first process ends at the switch while the next one goes on
    // writing to the same output: the answers are read up to its FINISH
    // before the first one's end is waited for, not only what had come by
    // then.
    EXPECT_TRUE(host.wait_for("* FINISH\n")) << host.out();
    const std::optional<int> status = host.end(60s);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, 0) << host.err();
    const std::string& out = host.out();
    const std::size_t second = out.find("Pass 2\n");
    ASSERT_NE(second, std::string::npos) << out;
    // !!keep, the local !l, !!a.SIZE() and the loop counter.
    EXPECT_TRUE(has(out.substr(second), "Switched\n<REAL> 42\n<REAL> 7\n<REAL> 2\n<REAL> 2\nPass 3\nDone\n")) << out;
    EXPECT_EQ(count_of(out, "Pass 1\n"), 1u) << out;
    EXPECT_EQ(count_of(out, "Pass 3\n"), 1u) << out;
    // The next process started afresh (its banner) in the same session.
    EXPECT_EQ(count_of(out, "SOLTIRA MUVO KORVAL"), 2u) << out;
    EXPECT_TRUE(has(out, "* Q VAR !s.MDB().NAME\n<STRING> '/DESIGN'\n")) << out;
    EXPECT_TRUE(has(out, "* Q VAR !s.USER().NAME\n<STRING> 'SYSTEM'\n")) << out;
    EXPECT_TRUE(comms_files().empty());

    // What the next module saved is in the model, and the slot was given back.
    const HostRun after = run_on_design(project, "/E1\nQ DESC\n!c = CURRENTSESSION\nQ VAR !c.MODIFIED()\n");
    EXPECT_EQ(after.status, 0) << after.err;
    EXPECT_TRUE(has(after.out, "after the switch")) << after.out;
}

// krvhost started as by a switch, on what no switch left: a file that is not
// there starts the module afresh after the reader's messages; a module code
// of another program is refused before the module starts.
TEST_F(ModuleSwitchOnTheSample, AStartWithoutItsFileOrForAnotherModule) {
    const std::string missing = project.dir().file("work/comms-none");
    const HostRun fresh = project.run({"--switch", missing}, "Q VAR !!keep\n");
    EXPECT_EQ(fresh.status, 0) << fresh.err;
    EXPECT_TRUE(has(fresh.out, "Can't read communication file")) << fresh.out;
    EXPECT_TRUE(has(fresh.out, "Unable to open communications file to read")) << fresh.out;
    EXPECT_TRUE(has(fresh.out, "* Q VAR !!keep\nUndefined")) << fresh.out;

    const HostRun other = project.run({"--switch", missing, "--module", "35"}, "");
    EXPECT_EQ(other.status, 2);
    EXPECT_TRUE(has(other.err, "runs the module KORVAL (code 78) alone")) << other.err;
}

// A switch that cannot be made leaves the module running in this process.
TEST_F(ModuleSwitchOnTheSample, ASwitchThatCannotBeMadeLeavesTheModuleRunning) {
    // No MDB: no database another module could open.
    const HostRun bare = project.run({"--project", "ABC", "--user", "SYSTEM", "--password-file", password_file},
                                     "MODULE KORVAL\nQ VAR 'still here'\n");
    EXPECT_EQ(bare.status, 0) << bare.err;
    EXPECT_TRUE(has(bare.out, "(42,77)")) << bare.out;
    EXPECT_TRUE(has(bare.out, "<STRING> 'still here'")) << bare.out;
    const HostRun other = run_on_design(project, "MODULE NOSUCH\nQ VAR 'still here'\n");
    EXPECT_EQ(other.status, 0) << other.err;
    EXPECT_TRUE(has(other.out, "(43,3)    No such module")) << other.out;
    EXPECT_TRUE(has(other.out, "<STRING> 'still here'")) << other.out;
    EXPECT_EQ(count_of(other.out, "SOLTIRA MUVO KORVAL"), 1u) << other.out;
    EXPECT_TRUE(comms_files().empty());
}

// A user whose access level is below the module's cannot switch to it and
// goes on in the module; at the module's level the switch is made.
TEST(ModuleSwitchDefinitions, AUserBelowTheModulesLevelIsRefused) {
    for (const char* user_level : {"4", "5"}) {
        SampleProject project(SampleProject::password(), {{"RUNF /KORVAL*  SMNO 78", "RUNF /KORVAL*  SMNO 78  ACCLEV 5"},
                                                          {"USER /SYSTEM  SECU 2", std::string("USER /SYSTEM  SECU 2  ACCLEV ") + user_level}});
        ASSERT_TRUE(project.built()) << project.build_errors();
        const HostRun run = run_on_design(project, "MODULE KORVAL\nQ VAR 'went on'\n");
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(has(run.out, "<STRING> 'went on'")) << run.out;
        if (std::string_view(user_level) == "4") {
            EXPECT_TRUE(has(run.out, "(43,8)    Your access level is below the module's")) << run.out;
            EXPECT_EQ(count_of(run.out, "SOLTIRA MUVO KORVAL"), 1u) << run.out;
        } else {
            EXPECT_FALSE(has(run.out, "(43,8)")) << run.out;
            EXPECT_EQ(count_of(run.out, "SOLTIRA MUVO KORVAL"), 2u) << "switched: " << run.out;
        }
    }
}

// A module defined in the system database whose program this host does not
// start: the two lines, and the module goes on.
TEST(ModuleSwitchDefinitions, AModuleWithoutItsProgramIsNotStarted) {
    SampleProject project(SampleProject::password(),
                          {{"        RUNF /TALVERIN  SMNO 35", "        RUNF /OBRISK*  SMNO 70\n        RUNF /TALVERIN  SMNO 35"}});
    ASSERT_TRUE(project.built()) << project.build_errors();
    const HostRun run = run_on_design(project, "MODULE OBRISK\nQ VAR 'still here'\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(has(run.out, "(43:24) Module executable Obrisk\n        does not exist. Check OSTREL entry\n"))
        << run.out;
    EXPECT_TRUE(has(run.out, "<STRING> 'still here'")) << run.out;
}

// The module's start macro (a start file of kind 20 under the module) runs in
// the next process once it has taken over the session.
TEST(ModuleSwitchDefinitions, TheNextModuleRunsItsStartMacro) {
    SampleProject project(SampleProject::password(),
                          {{"            MODACC  TYNU 9  MACCV 1",
                            "            MODACC  TYNU 9  MACCV 1\n            RFILE  FILNM \"startmod.mac\"  FILKND 20"}});
    ASSERT_TRUE(project.built()) << project.build_errors();
    const std::string folder = project.run_in_folder("start");
    write_whole_file(std::filesystem::path(folder) / "startmod.mac", "Q VAR 'start macro'\n");
    const HostRun run = run_on_design(project, "MODULE KORVAL\nQ VAR 'after'\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(count_of(run.out, "SOLTIRA MUVO KORVAL"), 2u) << run.out;
    // Once: the first start runs no start macro.
    EXPECT_EQ(count_of(run.out, "<STRING> 'start macro'"), 1u) << run.out;
    EXPECT_LT(run.out.find("* MODULE KORVAL"), run.out.find("<STRING> 'start macro'")) << run.out;
    EXPECT_LT(run.out.find("<STRING> 'start macro'"), run.out.find("<STRING> 'after'")) << run.out;
}

}  // namespace
}  // namespace krv::testing
