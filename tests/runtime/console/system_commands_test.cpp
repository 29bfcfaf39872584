/*
 * Checks the two ways of running another program. SYCMND runs a shell line, waits for it and
 * returns whether it succeeded, leaving a failure in the exit status text; CONSWT starts the next
 * program and ends the calling process, so its tests run in a child and look at the exit status.
 */
#include "runtime/console/system_commands.h"

#include "platform/os/environment.h"
#include "system/files/configuration.h"
#include "system/process/process_exit.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace {

using krv::testing::read_whole_file;
using krv::testing::run_in_child;
using krv::testing::TempDir;

// Cuts the blank padding from the 64-character field. For an all-blank field find_last_not_of
// gives npos, and npos + 1 is 0, so the result is empty.
std::string exit_text() {
    char text[64];
    krv::SYEXTX(text);
    std::string_view view(text, sizeof text);
    return std::string(view.substr(0, view.find_last_not_of(' ') + 1));
}

TEST(Sycmnd, RunsTheLineThroughTheShell) {
    TempDir dir;
    std::string out = dir.file("out.txt");
    // Set beforehand to show that a successful command leaves the text as it was.
    krv::set_exit_status_text("AOK");
    EXPECT_TRUE(krv::SYCMND("n=$((20+22)); echo \"$n\" > '" + out + "'"));
    EXPECT_EQ(read_whole_file(out), "42\n");
    EXPECT_EQ(exit_text(), "AOK");
}

TEST(Sycmnd, AFailingCommandReportsItsStatus) {
    krv::set_exit_status_text("AOK");
    EXPECT_FALSE(krv::SYCMND("exit 3"));
    EXPECT_EQ(exit_text(), "MCD: SYCMND shell status 3");
    // The shell kills itself with signal 9, reported as 128 + 9 = 137. The 127 below is the
    // shell's status for a command it cannot find.
    EXPECT_FALSE(krv::SYCMND("kill -KILL $$"));
    EXPECT_EQ(exit_text(), "MCD: SYCMND shell status 137");
    EXPECT_FALSE(krv::SYCMND("/no/such/program-krv"));
    EXPECT_EQ(exit_text(), "MCD: SYCMND shell status 127");
}

TEST(Sycmnd, ACommandWhoseEndCannotBeLearnedIsNoSuccess) {
    // With child ends ignored the system reaps the command itself and its
    // status is lost: that must not read as status 0.
    int status = run_in_child([] {
        // The signal setting holds for the whole process, so it is made in a child.
        std::signal(SIGCHLD, SIG_IGN);
        if (krv::SYCMND("exit 0")) return 1;
        std::string text = exit_text();
        return text.starts_with("MCD: SYCMND shell status ") && text != "MCD: SYCMND shell status 0" ? 0 : 2;
    });
    EXPECT_EQ(status, 0);
}

TEST(Sycmnd, LeavesTheLauncherVariablesAlone) {
    // One variable is set and the other absent, so both a changed value and a newly made variable
    // would show.
    os::set_environment("MUVO_LAUNCHER_COMMAND", "before");
    os::unset_environment("MUVO_LAUNCHER_STDIN");
    EXPECT_TRUE(krv::SYCMND("true"));
    EXPECT_EQ(os::get_environment("MUVO_LAUNCHER_COMMAND"), "before");
    EXPECT_EQ(os::get_environment("MUVO_LAUNCHER_STDIN"), std::nullopt);
    os::unset_environment("MUVO_LAUNCHER_COMMAND");
}

TEST(Conswt, StartsTheNextProgramAndEndsWithOk) {
    TempDir dir;
    std::string marker = dir.file("started.txt");
    int status = run_in_child([&] {
        krv::MNINIT();
        // After sh -c, the first argument becomes $0 (krv) and the second $1, the marker path.
        krv::CONSWT("sh -c 'echo \"next module $0\" > \"$1\"' krv '" + marker + "'");
        // Reached only if CONSWT returns; 100 then differs from the expected 0.
        return 100;
    });
    EXPECT_EQ(status, 0);
    // The started program may still be running when the child has ended, so the marker is polled
    // for up to 500 times 10 ms, about 5 seconds.
    for (int i = 0; i < 500 && read_whole_file(marker).empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(read_whole_file(marker), "next module krv\n");
}

TEST(Conswt, AProgramThatCannotStartEndsAsAFailure) {
    TempDir dir;
    std::string err = dir.file("err.txt");
    int status = run_in_child([&] {
        krv::MNINIT();
        std::freopen(err.c_str(), "w", stderr);
        krv::CONSWT("/no/such/module-krv -x");
        return 100;
    });
    // 3 is the failure exit; the 2 in the message is the system's code for no such file.
    EXPECT_EQ(status, 3);
    EXPECT_EQ(read_whole_file(err),
              "Error in Module Switching code: Create Process failed - system error code 2\n");
}

}  // namespace
