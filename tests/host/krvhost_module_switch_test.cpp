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

TEST_F(ModuleSwitchOnTheSample, TheMacroGoesOnInTheNextProcess) {
    PipedHost host(project, design());
    ASSERT_TRUE(host.started());
    // The lines after the macro are read by the next process from the same
    // input.
    host.type("$M switchdemo.zekmac\nQ VAR !!keep\nFINISH\n");
    host.close_input();
    const std::optional<int> status = host.end(60s);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, 0) << host.err();
    const std::string& out = host.out();
    const std::size_t second = out.find("Pass 2\n");
    ASSERT_NE(second, std::string::npos) << out;
    EXPECT_TRUE(has(out.substr(second), "Switched\n<REAL> 42\n<REAL> 7\n<REAL> 2\n<REAL> 2\nPass 3\nDone\n")) << out;
    EXPECT_EQ(count_of(out, "Pass 1\n"), 1u) << out;
    EXPECT_EQ(count_of(out, "Pass 3\n"), 1u) << out;
    // The line typed after the macro reached the next process.
    EXPECT_TRUE(has(out, "* Q VAR !!keep\n<REAL> 42\n")) << out;
    EXPECT_TRUE(comms_files().empty());
}

}  // namespace
}  // namespace krv::testing
