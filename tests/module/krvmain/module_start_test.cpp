// The module's first start and its start after a switch, each run in a child
// process as a host runs it: the file layer configured, then the start
// routine, with the environment the start reads.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "database/project/sysdblib/session_values.h"
#include "module/krvmain/module_registration.h"
#include "module/scmechanism/plug_table.h"
#include "module/version_plugs.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "system/files/configuration.h"
#include "ui/forms/input_modes.h"

namespace krv::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kWorkDirectoryLength = 60;

class ModuleStart : public ::testing::Test {
protected:
    void SetUp() override {
        fs::copy(KRV_SAMPLE_EXE_DIR, exe_dir());
        // Longer than the 32 characters the work directory was once read into.
        std::string name = (dir.path() / "w").string();
        if (name.size() < kWorkDirectoryLength) name += std::string(kWorkDirectoryLength - name.size(), 'w');
        work_ = name;
        fs::create_directories(work_);
    }

    fs::path exe_dir() const { return dir.path() / "exe"; }
    const fs::path& work_dir() const { return work_; }
    std::string log() const { return read_whole_file(dir.file("muvo.log")); }

    void write_motd(std::string_view text) const { write_whole_file(exe_dir() / "motd", text); }

    // Runs body in a child with the start's environment; standard output and
    // error go to one file, which out then holds.
    int run(const std::function<int()>& body, const std::function<void()>& environment = {}) {
        const std::string path = dir.file("out.txt");
        const int status = run_in_child([&] {
            if (std::freopen(path.c_str(), "w", stdout) == nullptr) return 90;
            if (std::freopen(path.c_str(), "a", stderr) == nullptr) return 91;
            ::setenv("MUVOEXE", exe_dir().c_str(), 1);
            ::setenv("MUVOWK", work_.c_str(), 1);
            ::setenv("MUVOLOG", dir.file("muvo.log").c_str(), 1);
            ::setenv("COMPUTERNAME", "TESTNODE", 1);
            if (environment) environment();
            MNINIT();
            const int answer = body();
            std::fflush(stdout);
            return answer;
        });
        out = read_whole_file(path);
        return status;
    }

    // The names of the files in the work directory that begin with prefix.
    std::vector<std::string> work_files(std::string_view prefix) const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(work_)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(prefix)) names.push_back(name);
        }
        return names;
    }

    TempDir dir;
    std::string out;

private:
    fs::path work_;
};

int first_start(int32_t graphics = 0, int32_t batch = 0) {
    StatusPair status{-1, -1};
    KRVINI(graphics, batch, 0, "", 0, status);
    FAIL_CHILD_IF(!status.ok(), 10);
    return 0;
}

TEST_F(ModuleStart, FirstStartKeepsItsWorkFilesInALongWorkDirectory) {
    ASSERT_GE(work_dir().string().size(), kWorkDirectoryLength);
    const int status = run([&] {
        FAIL_CHILD_IF(first_start() != 0, 10);
        // The files stay open for the process and go with its fatal exit.
        FAIL_CHILD_IF(work_files("dbwork").size() != 1, 11);
        FAIL_CHILD_IF(work_files("dtwork").size() != 1, 12);
        return 0;
    });
    EXPECT_EQ(status, 0) << out;
}

TEST_F(ModuleStart, FirstStartLogsItsEntryAndPrintsTheMessageOfTheDay) {
    write_motd("Welcome to the plant\n\n  indented line\nlast\n");
    ASSERT_EQ(run([] { return first_start(); }), 0) << out;
    EXPECT_NE(out.find("Welcome to the plant\n \n  indented line\nlast\n"), std::string::npos) << out;
    EXPECT_NE(log().find("Entering MUVO on TESTNODE, running "), std::string::npos) << log();
}

TEST_F(ModuleStart, MissingMessageOfTheDayPrintsNothing) {
    ASSERT_EQ(run([] { return first_start(); }), 0) << out;
    // The start-up's banner and blank lines, nothing else.
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_TRUE(line.empty() || line.starts_with("SOLTIRA MUVO KORVAL")) << out;
    }
    EXPECT_NE(log().find("Entering MUVO on TESTNODE"), std::string::npos) << log();
}

// The mode and device words, the BATCH flag and the version plugs after a
// first start, for each mode a host can ask for. A terminal start never
// reports the interaction manager's failures.
TEST_F(ModuleStart, FirstStartSetsTheModeWordsAndTheVersionPlugs) {
    struct Case {
        int32_t graphics;
        int32_t batch;
        int32_t mode;
        int32_t device;
    };
    for (const Case& c : {Case{0, 0, 0, kTerminalDeviceType}, Case{0, -1, 0, kTerminalDeviceType},
                          Case{-1, 0, 1, kGraphicsDeviceType}}) {
        SCOPED_TRACE(c.graphics);
        const int status = run([&] {
            FAIL_CHILD_IF(first_start(c.graphics, c.batch) != 0, 10);
            FAIL_CHILD_IF((QRYMOD() & 1) != c.mode, 11);
            FAIL_CHILD_IF(QRYDEV() != c.device, 12);
            FAIL_CHILD_IF(UQBATC() != (c.batch != 0), 13);
            for (int32_t plug : {kFormsVersionPlug, kPlotVersionPlug, kToolkitVersionPlug}) {
                bool found = false;
                PlugValue value{};
                GTPLUG(plug, found, value);
                FAIL_CHILD_IF(!found, 14);
                std::array<char, 8> text{};
                int32_t version_status = -1;
                plug_routine<void(std::span<char>, int32_t&)>(value)(text, version_status);
                FAIL_CHILD_IF(version_status != 0, 15);
                FAIL_CHILD_IF(plug == kFormsVersionPlug && std::string_view(text.data(), text.size()) != "116B1.0 ", 16);
            }
            return 0;
        });
        EXPECT_EQ(status, 0) << out;
    }
}

TEST_F(ModuleStart, MissingWorkDirectoryVariableEndsTheStart) {
    const int status = run([] { return first_start() + 50; }, [] { ::unsetenv("MUVOWK"); });
    EXPECT_NE(status, 0);
    EXPECT_NE(status, 50);
    EXPECT_NE(out.find("MUVOWK environment variable not set"), std::string::npos) << out;
}

TEST_F(ModuleStart, UnopenableJunkFileEndsTheStartNamingTheFile) {
    const std::string missing = (dir.path() / "no such folder").string();
    const int status = run([] { return first_start() + 50; }, [&] { ::setenv("MUVOWK", missing.c_str(), 1); });
    EXPECT_NE(status, 0);
    EXPECT_NE(status, 50);
    EXPECT_NE(out.find("Unable to open junkfile - "), std::string::npos) << out;
    EXPECT_NE(out.find(" for file " + missing + "/dbwork"), std::string::npos) << out;
}

// A start through the switch entry with no communications file (a start
// with nothing to reopen) registers the module and goes on without one,
// without greeting the user again.
TEST_F(ModuleStart, StartAfterASwitchWithoutACommunicationsFileStartsFresh) {
    write_motd("Welcome to the plant\n");
    const int status = run([] {
        StatusPair result{};
        KRVINS(0, kModuleCode, kModuleName, static_cast<int32_t>(kModuleName.size()), result);
        return result.ok() ? 50 : 51;
    });
    EXPECT_EQ(status, 50) << out;
    EXPECT_EQ(out.find("communication file"), std::string::npos) << out;
    EXPECT_EQ(out.find("Welcome to the plant"), std::string::npos) << out;
    EXPECT_EQ(log().find("Entering MUVO"), std::string::npos) << log();
}

}  // namespace
}  // namespace krv::testing
