// The module's first start and its start after a switch, each run in a child
// process as a host runs it: the file layer configured, then the start
// routine, with the environment the start reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "database/project/muvo_mrb/first_entry.h"
#include "database/project/sysdblib/session_values.h"
#include "language/macro/command_engine.h"
#include "language/macro/engine_switch.h"
#include "drawings/isometric/options/standalone_entries.h"
#include "module/krvact/command_dispatch.h"
#include "module/logical_words.h"
#include "module/module_register.h"
#include "module/module_switch.h"
#include "module/program_arguments.h"
#include "runtime/console/console.h"
#include "runtime/trace/trace_flags.h"
#include "module/krvmain/comms_records.h"
#include "module/krvmain/module_registration.h"
#include "module/sp/input_records.h"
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

// A communications file written by a module that is being left, and read by
// the start after a switch: the session state the records carry comes back,
// and the file is gone once read.
TEST_F(ModuleStart, StartAfterASwitchReadsBackWhatTheSwitchWrote) {
    const std::string kept = (work_dir() / "comms-written").string();
    ASSERT_EQ(run([&] {
        FAIL_CHILD_IF(first_start() != 0, 10);
        MTRSFL(7, 3);
        ZEKDO1("!!keep = 42", 11);
        ZEKDO1("$S PP=PIPE $1", 14);
        WRCOMF(kModuleCode);
        FAIL_CHILD_IF(written_comms_file().empty(), 11);
        FAIL_CHILD_IF(fs::status(written_comms_file()).permissions() != (fs::perms::owner_read | fs::perms::owner_write), 12);
        fs::copy_file(written_comms_file(), kept);
        return 0;
    }), 0) << out;
    const int status = run([&] {
        switch_start().comms_file = kept;
        StatusPair result{};
        KRVINS(0, kModuleCode, kModuleName, static_cast<int32_t>(kModuleName.size()), result);
        FAIL_CHILD_IF(!comms_file_read(), 20);
        FAIL_CHILD_IF(fs::exists(kept), 21);
        FAIL_CHILD_IF(trace_flag(7) != 3, 22);
        ZEKDO1("Q VAR !!keep", 12);
        ZEKDO1("$QS PP", 6);
        return 0;
    });
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("<REAL> 42"), std::string::npos) << out;
    EXPECT_NE(out.find("PP =PIPE"), std::string::npos) << out;
}

// The input stack of command files as a switch hands it on: its levels with
// their files' names, kinds and arguments come back, and every level's file
// token is the switch's marker, the process before's tokens meaning nothing
// here. With no level active the tokens are left as they are.
TEST_F(ModuleStart, TheInputLevelsComeBackWithTheirFileTokensMarked) {
    ASSERT_EQ(run([&] {
        FAIL_CHILD_IF(first_start() != 0, 10);
        CiInputStack& stack = ci_input_stack();
        stack.depth = 1;
        CiInputLevel& level = stack.levels[1];
        level.file_name = "levels.mac";
        level.file_token = 5;
        level.file_kind = 2;
        level.argument_count = 1;
        level.argument_start[0] = 0;
        level.argument_end = 3;
        level.line_counter = 4;
        std::copy_n(std::string_view("ABC").begin(), 3, stack.argument_text.begin());
        CommsRecords records;
        CommsRefusal refusal;
        FAIL_CHILD_IF(!gather_comms_records(kModuleCode, records, refusal), 11);
        stack = CiInputStack{};
        stack.argument_text.assign(500, 0);
        FAIL_CHILD_IF(!restore_comms_records(records, refusal), 12);
        FAIL_CHILD_IF(stack.depth != 1 || stack.levels[1].file_name != "levels.mac", 13);
        FAIL_CHILD_IF(stack.levels[1].file_kind != 2 || stack.levels[1].line_counter != 4, 14);
        FAIL_CHILD_IF(stack.argument_text[1] != 'B' || stack.levels[1].argument_end != 3, 15);
        for (int32_t k = 1; k <= kMaxInputLevels; ++k) FAIL_CHILD_IF(stack.levels[k].file_token != 777, 16);

        stack = CiInputStack{};
        stack.argument_text.assign(500, 0);
        FAIL_CHILD_IF(!gather_comms_records(kModuleCode, records, refusal), 17);
        stack.levels[2].file_token = 9;
        FAIL_CHILD_IF(!restore_comms_records(records, refusal), 18);
        FAIL_CHILD_IF(stack.depth != 0 || stack.levels[2].file_token != 9 || stack.levels[1].file_token != 0, 19);
        return 0;
    }), 0) << out;
}

// A damaged, cut or foreign communications file is refused with the reader's
// messages and deleted, and the module starts afresh.
TEST_F(ModuleStart, StartAfterASwitchRefusesADamagedFile) {
    const std::string whole = dir.file("whole-copy");
    ASSERT_EQ(run([&] {
        FAIL_CHILD_IF(first_start() != 0, 10);
        ZEKDO1("!!keep = 42", 11);
        WRCOMF(kModuleCode);
        fs::copy_file(written_comms_file(), whole);
        return 0;
    }), 0) << out;
    const std::string bytes = read_whole_file(whole);
    ASSERT_GT(bytes.size(), 64u);
    // The version word of record 5 changed to another engine's.
    std::string other_version = bytes;
    const int32_t version = kZekSaveVersion;
    const std::size_t at = other_version.find(std::string_view(reinterpret_cast<const char*>(&version), 4));
    ASSERT_NE(at, std::string::npos);
    const int32_t next = kZekSaveVersion + 1;
    other_version.replace(at, 4, reinterpret_cast<const char*>(&next), 4);
    struct Case {
        std::string name;
        std::string bytes;
        std::string shown;
        bool fresh;  // no global read: a section cut inside the scopes keeps the globals before them
    };
    const std::vector<Case> cases{
        {"empty", "", "Can't read communication file", true},
        {"head", bytes.substr(0, 10), "Can't read communication file", true},
        {"half", bytes.substr(0, bytes.size() / 2), "Can't read communication file", true},
        {"short", bytes.substr(0, bytes.size() - 4), "Error reading communications file in RDZEK", false},
        {"version", other_version, "Incorrect ZEK version number 949149\nError reading communications file in RDZEK",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = (work_dir() / ("comms-" + c.name)).string();
        write_whole_file(file, c.bytes);
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        const int status = run([&] {
            switch_start().comms_file = file;
            StatusPair result{};
            KRVINS(0, kModuleCode, kModuleName, static_cast<int32_t>(kModuleName.size()), result);
            FAIL_CHILD_IF(comms_file_read(), 20);
            FAIL_CHILD_IF(fs::exists(file), 21);
            ZEKDO1("Q VAR !!keep", 12);
            return 0;
        });
        EXPECT_EQ(status, 0) << out;
        EXPECT_NE(out.find(c.shown), std::string::npos) << out;
        EXPECT_EQ(out.find("Undefined") != std::string::npos, c.fresh) << out;
    }
    // A file others may read is not one a switch made; nor is one outside
    // the work folder, which is not deleted either.
    const std::string outside = dir.file("comms-outside");
    fs::copy_file(whole, outside);
    fs::permissions(outside, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(run([&] {
        switch_start().comms_file = outside;
        StatusPair result{};
        KRVINS(0, kModuleCode, kModuleName, static_cast<int32_t>(kModuleName.size()), result);
        FAIL_CHILD_IF(comms_file_read(), 20);
        return 0;
    }), 0) << out;
    EXPECT_NE(out.find("Unable to open communications file to read"), std::string::npos) << out;
    EXPECT_TRUE(fs::exists(outside));
    const std::string open_file = (work_dir() / "comms-open").string();
    fs::copy_file(whole, open_file);
    fs::permissions(open_file, fs::perms::others_read, fs::perm_options::add);
    EXPECT_EQ(run([&] {
        switch_start().comms_file = open_file;
        StatusPair result{};
        KRVINS(0, kModuleCode, kModuleName, static_cast<int32_t>(kModuleName.size()), result);
        FAIL_CHILD_IF(comms_file_read(), 20);
        return 0;
    }), 0) << out;
    EXPECT_NE(out.find("Unable to open communications file to read"), std::string::npos) << out;
}

// A module started as a program of its own, with the program's arguments:
// the options chosen, the entry macro run before the module's own start.
void own_start() { CONOUT("own start"); }

int program_start(const std::vector<std::string>& arguments) {
    const auto count = static_cast<int32_t>(arguments.size() + 1);
    set_program_argument("prog", 0, count);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        set_program_argument(arguments[i], static_cast<int32_t>(i + 1), count);
    }
    PRGSTA(kModuleName, static_cast<int32_t>(kModuleName.size()), kModuleCode, kRoutineTrue, KRVSYN, KRVACT,
           own_start);
    return 0;
}

TEST_F(ModuleStart, ProgramStartRunsTheEntryMacroWithItsArgumentsAppended) {
    write_motd("Welcome to the plant\n");
    const fs::path wizard = dir.path() / "ui" / "WZD" / "ADMIN";
    fs::create_directories(wizard);
    write_whole_file(wizard / "LOGINX", "$P Entered with $1 and $2\n");
    const int status = run(
        [] {
            FAIL_CHILD_IF(program_start({"TTY", "FIRST", "X", " hello", " there"}) != 0, 10);
            FAIL_CHILD_IF((QRYMOD() & 1) != 0, 11);
            FAIL_CHILD_IF(QRYDEV() != kTerminalDeviceType, 12);
            FAIL_CHILD_IF(!UQFENT(), 13);
            bool found = false;
            PlugValue value{};
            GTPLUG(kFormsVersionPlug, found, value);
            FAIL_CHILD_IF(!found, 14);
            return 0;
        },
        [&] { ::setenv("MUVOUI", (dir.path() / "ui").c_str(), 1); });
    EXPECT_EQ(status, 0) << out;
    const std::size_t entered = out.find("Entered with hello and there\n");
    EXPECT_NE(entered, std::string::npos) << out;
    EXPECT_LT(entered, out.find("own start")) << out;
    EXPECT_NE(out.find("Welcome to the plant"), std::string::npos) << out;
    EXPECT_NE(log().find("Entering MUVO on TESTNODE, running "), std::string::npos) << log();
}

// The interaction manager starts in the mode the options chose; a batch
// start is a terminal one whatever follows it.
TEST_F(ModuleStart, ProgramStartStartsTheManagerInTheModeOfTheOptions) {
    struct Case {
        std::vector<std::string> arguments;
        int32_t mode;
        int32_t device;
        bool batch;
    };
    for (const Case& c : {Case{{"FIRST", "X"}, 1, kGraphicsDeviceType, false},
                          Case{{"NOG"}, 0, kTerminalDeviceType, false},
                          Case{{"BATCH", "GRA"}, 0, kTerminalDeviceType, true}}) {
        SCOPED_TRACE(c.arguments.front());
        const int status = run([&] {
            FAIL_CHILD_IF(program_start(c.arguments) != 0, 10);
            FAIL_CHILD_IF((QRYMOD() & 1) != c.mode, 11);
            FAIL_CHILD_IF(QRYDEV() != c.device, 12);
            FAIL_CHILD_IF(UQBATC() != c.batch, 13);
            return 0;
        });
        EXPECT_EQ(status, 0) << out;
    }
}

// "-modswitch" is a start after a switch: the communications file is read
// back and nobody is greeted.
TEST_F(ModuleStart, ProgramStartAfterASwitchReadsTheCommunicationsFile) {
    const std::string kept = (work_dir() / "comms-written").string();
    ASSERT_EQ(run([&] {
        FAIL_CHILD_IF(first_start() != 0, 10);
        ZEKDO1("!!keep = 42", 11);
        WRCOMF(kModuleCode);
        fs::copy_file(written_comms_file(), kept);
        return 0;
    }), 0) << out;
    write_motd("Welcome to the plant\n");
    const int status = run([&] {
        switch_start().comms_file = kept;
        FAIL_CHILD_IF(program_start({"-modswitch"}) != 0, 10);
        FAIL_CHILD_IF(!comms_file_read(), 20);
        FAIL_CHILD_IF(UQFENT(), 21);
        ZEKDO1("Q VAR !!keep", 12);
        return 0;
    });
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("<REAL> 42"), std::string::npos) << out;
    EXPECT_EQ(out.find("Welcome to the plant"), std::string::npos) << out;
}

// The isometric sub-module's program entry, run as its program runs it: the
// entry macro, the sub-module's own start and banner, then the commands typed
// until FINISH ends the process.
TEST_F(ModuleStart, IsometricProgramStartsOnItsArgumentsAndRunsTypedCommands) {
    const fs::path wizard = dir.path() / "ui" / "WZD" / "ADMIN";
    fs::create_directories(wizard);
    write_whole_file(wizard / "LOGIN", "$P login wizard for $1\n");
    const std::string input = dir.file("input.txt");
    write_whole_file(input, "$P typed in\nFINISH\n");
    const int status = run(
        [&] {
            if (std::freopen(input.c_str(), "r", stdin) == nullptr) return 92;
            const std::vector<std::string> arguments{"prog", "TTY", "FIRST", " plant"};
            for (std::size_t i = 0; i < arguments.size(); ++i) {
                set_program_argument(arguments[i], static_cast<int32_t>(i), static_cast<int32_t>(arguments.size()));
            }
            ISSMAI();
            return 60;
        },
        [&] { ::setenv("MUVOUI", (dir.path() / "ui").c_str(), 1); });
    EXPECT_EQ(status, 0) << out;
    const std::size_t login = out.find("login wizard for plant\n");
    const std::size_t banner = out.find("SOLTIRA MUVO Talverin");
    const std::size_t typed = out.find("\ntyped in\n");
    EXPECT_NE(login, std::string::npos) << out;
    EXPECT_NE(typed, std::string::npos) << out;
    EXPECT_LT(login, banner) << out;
    EXPECT_LT(banner, typed) << out;
    EXPECT_NE(log().find("Entering MUVO on TESTNODE"), std::string::npos) << log();
}

TEST_F(ModuleStart, ProgramStartWithoutArgumentsGreetsNoOneAndRunsNoMacro) {
    write_motd("Welcome to the plant\n");
    const std::string probe = dir.file("probe");
    const int status = run(
        [] {
            FAIL_CHILD_IF(program_start({}) != 0, 10);
            FAIL_CHILD_IF(UQFENT(), 11);
            return 0;
        },
        [&] { ::setenv("MUVOENTRYMACRO", ("/" + probe).c_str(), 1); });
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("own start"), std::string::npos) << out;
    EXPECT_EQ(out.find("Welcome to the plant"), std::string::npos) << out;
    EXPECT_EQ(out.find("probe"), std::string::npos) << out;
    EXPECT_EQ(log().find("Entering MUVO"), std::string::npos) << log();
}

}  // namespace
}  // namespace krv::testing
