/*
 * Runs the exit procedure in child processes and checks from outside what it leaves behind. In
 * most tests start_child configures the exit machinery and sends the standard output to a file,
 * handlers append letters to another file, and the body then ends through an exit call or a
 * signal. The parent reads the child's status, where 1000 plus a number means that this signal
 * ended it, and compares the files. The order of the letters is the order in which things ran. A
 * body's closing return of 100 is reached only if an exit came back when it should not have.
 */
#include "system/process/process_exit.h"

#include "platform/os/signals.h"
#include "support/texts.h"
#include "system/files/configuration.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"
#include "system/process/system_queries.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "tests/platform/os/os_resets.h"

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

using krv::testing::Child;
using krv::testing::padded;
using krv::testing::read_whole_file;
using krv::testing::run_in_child;
using krv::testing::TempDir;

// In a child: the exit machinery configured, the standard output going to a file.
void start_child(const std::string& output) {
    krv::MNINIT();
    // Text still buffered for the old output has to leave before the descriptor is changed, or it
    // would end up in the file that the tests compare exactly.
    std::fflush(stdout);
    int file = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(file, STDOUT_FILENO);
    ::close(file);
}

// An exit handler that appends its letter to a file, so the parent sees the order.
krv::ExitHandler writes(const std::string& path, char letter) {
    // Path and letter are captured by value, since the handler runs long after this call has
    // returned.
    return [path, letter] {
        // Opened and written directly, without a stream buffer, so the letter is in the file even
        // when a signal ends the process right after.
        int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (file >= 0) {
            [[maybe_unused]] auto written = ::write(file, &letter, 1);
            ::close(file);
        }
    };
}

TEST(ExitStatus, ChosenFromTheSeverity) {
    struct Case {
        std::string_view severity;
        int status;
    };
    // The word is matched with its case and may have blanks behind it: "OK      " is 0 but "ok" is
    // 3. A STATUS whose number is missing, malformed or too large counts as an error, 3.
    const Case cases[] = {
        {"OK", 0},          {"OK      ", 0},   {"COMMENT", 1},      {"WARNING", 2},
        {"STATUS 17", 17},  {"STATUS  5", 5},  {"STATUS X", 3},     {"STATUS ", 3},
        {"STATUS 1Z", 3},   {"ERROR", 3},      {"ok", 3},           {"", 3},
        // The system keeps only the low byte: a failure status must not become 0.
        {"STATUS 256", 255}, {"STATUS 512", 255}, {"STATUS -256", 255}, {"STATUS 257", 1},
        {"STATUS -1", 255},  {"STATUS 99999999999", 3},
    };
    TempDir dir;
    for (const Case& c : cases) {
        int status = run_in_child([&] {
            start_child(dir.file("out.txt"));
            krv::SYEXIT(c.severity);
            return 100;
        });
        EXPECT_EQ(status, c.status) << "severity \"" << c.severity << "\"";
    }
}

TEST(ExitStatus, ExitCodeForStatusKeepsFailuresNonZero) {
    EXPECT_EQ(krv::exit_code_for_status(0), 0);
    EXPECT_EQ(krv::exit_code_for_status(17), 17);
    EXPECT_EQ(krv::exit_code_for_status(256), 255);
    EXPECT_EQ(krv::exit_code_for_status(-256), 255);
    // 300 - 256 = 44 is the low byte and not 0, so it stands; 256 and -256 have a low byte of 0
    // and become 255 instead.
    EXPECT_EQ(krv::exit_code_for_status(300), 44);
}

TEST(ExitHandlers, RunLastRegisteredFirstAndSeeTheExitMessage) {
    TempDir dir;
    std::string order = dir.file("order.txt");
    std::string seen = dir.file("seen.txt");
    int status = run_in_child([&] {
        start_child(dir.file("out.txt"));
        int32_t id = 0;
        krv::FLEXIT(writes(order, 'A'), id);
        krv::FLEXIT(writes(order, 'B'), id);
        // Capturing by reference holds here because SYEXIT runs the handlers while this body,
        // which owns the variables, is still active.
        krv::FLEXIT(
            [&] {
                char text[30];
                int32_t exit_status = -1;
                krv::SYEXMS(text, exit_status);
                // Registering during the exit is refused.
                int32_t late = 0;
                // The second operand also has to fail: during the exit a handler can neither be
                // added nor cancelled, not even the valid number 1.
                bool refused = !krv::FLEXIT([] {}, late) && !krv::SYCANX(1);
                char code[32];
                krv::SYEXTX(code);
                krv::testing::write_whole_file(seen, std::string(text, sizeof text) + "|" +
                                                         std::to_string(exit_status) + "|" +
                                                         (refused ? "refused " : "accepted ") +
                                                         std::string(code, sizeof code));
                writes(order, 'C')();
            },
            id);
        krv::SYEXIT("WARNING");
        return 100;
    });
    EXPECT_EQ(status, 2);
    EXPECT_EQ(read_whole_file(order), "CBA");
    // An exit by severity alone has no message, so the text is all blanks, while the status 2 of
    // WARNING is already set when the handlers run.
    EXPECT_EQ(read_whole_file(seen), padded("", 30) + "|2|refused " + padded("IWE:Illegal when exit handling", 32));
    EXPECT_EQ(read_whole_file(dir.file("out.txt")), "");
}

TEST(ExitHandlers, TenAtMostAndCancelling) {
    TempDir dir;
    std::string order = dir.file("order.txt");
    int status = run_in_child([&] {
        start_child(dir.file("out.txt"));
        char text[32];
        int32_t ids[10] = {};
        for (int i = 0; i < 10; ++i) {
            FAIL_CHILD_IF(!krv::FLEXIT(writes(order, static_cast<char>('0' + i)), ids[i]) || ids[i] < 1 || ids[i] > 10, 1);
        }
        // Starting from -1 shows that a refused registration writes 0 into the number.
        int32_t eleventh = -1;
        FAIL_CHILD_IF(krv::FLEXIT([] {}, eleventh) || eleventh != 0, 2);
        krv::SYEXTX(text);
        FAIL_CHILD_IF(std::string(text, 32) != padded("TME:Too many exit handlers", 32), 3);
        // The numbers run from 1 to 10, so 11 and 0 lie just outside at both ends.
        FAIL_CHILD_IF(krv::SYCANX(11) || krv::SYCANX(0), 4);
        krv::SYEXTX(text);
        FAIL_CHILD_IF(std::string(text, 32) != padded("ENV:Exit handler not valid", 32), 5);
        // Cancel handlers 3 and 7 (registered fourth and eighth); a second cancel is ENV.
        FAIL_CHILD_IF(!krv::SYCANX(ids[3]) || !krv::SYCANX(ids[7]) || krv::SYCANX(ids[3]), 6);
        // A freed entry takes a new handler.
        int32_t again = 0;
        // Either freed entry will do, as the test does not depend on which is taken first.
        FAIL_CHILD_IF(!krv::FLEXIT(writes(order, 'X'), again) || (again != ids[3] && again != ids[7]), 7);
        // An empty handler is refused even though one of the two freed entries is still open.
        FAIL_CHILD_IF(krv::FLEXIT(krv::ExitHandler{}, again), 8);
        krv::SYEXOK();
        return 100;
    });
    EXPECT_EQ(status, 0);
    // X runs first although it sits in an entry freed by an older handler: the order follows the
    // time of registration, not the number. 7 and 3 are missing because they were cancelled.
    EXPECT_EQ(read_whole_file(order), "X98654210");
}

TEST(ExitHandlers, AFailingHandlerDoesNotStopTheExit) {
    TempDir dir;
    std::string order = dir.file("order.txt");
    int status = run_in_child([&] {
        start_child(dir.file("out.txt"));
        int32_t id = 0;
        // Registered first and therefore run last, so its letter shows that the exit got past both
        // the nested exit and the exception.
        krv::FLEXIT(writes(order, 'A'), id);
        krv::FLEXIT([] { throw std::runtime_error("handler fails"); }, id);
        krv::FLEXIT([] { krv::SYEXIT("STATUS 9"); }, id);  // a nested exit changes nothing
        krv::SYEXIT("COMMENT");
        return 100;
    });
    // The 1 comes from COMMENT; the nested "STATUS 9" did not replace it.
    EXPECT_EQ(status, 1);
    EXPECT_EQ(read_whole_file(order), "A");
}

TEST(ExitState, MessagesAndTextsOutsideAnExit) {
    int status = run_in_child([] {
        krv::MNINIT();
        // The three buffers differ in length on purpose: each text has to be filled with blanks up
        // to the size of the buffer it is given.
        char text[40];
        int32_t exit_status = -1;
        krv::SYEXMS(text, exit_status);
        FAIL_CHILD_IF(std::string(text, 40) != padded("Not in an exit handler", 40) || exit_status != 0, 1);
        char code[10];
        krv::SYEXTX(code);
        FAIL_CHILD_IF(std::string(code, 10) != padded("AOK", 10), 2);
        // Sets the text that SYEXTX answers from then on, in place of the "AOK" of a fresh
        // configuration.
        krv::set_exit_status_text("MCD: SYCMND shell status 3");
        char long_text[64];
        krv::SYEXTX(long_text);
        FAIL_CHILD_IF(std::string(long_text, 64) != padded("MCD: SYCMND shell status 3", 64), 3);
        return 0;
    });
    EXPECT_EQ(status, 0);
}

TEST(ExitFiles, NonameAndOpenAutodeleteFilesGoOthersStay) {
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "scratch");
    // The NONAME file is given only a directory and its own name is not known here, so it has a
    // directory to itself and the test can ask whether that is empty.
    std::string scratch = (dir.path() / "scratch").string();
    int status = run_in_child([&] {
        start_child(dir.file("out.txt"));
        int32_t noname = 0, autodelete = 0, closed_autodelete = 0, kept = 0, closed = 0;
        // The files differ in how they are opened. Those with WRITE are still open at the exit,
        // those with NEW alone are not, and AUTODELETE takes effect only on an open file: auto.txt
        // goes and auto-closed.txt stays.
        bool opened = krv::FHFIND(scratch, "NEW,WRITE,NONAME", "ST", noname) &&
                      krv::FHFIND(dir.file("auto.txt"), "NEW,WRITE", "ST,AUTODELETE", autodelete) &&
                      krv::FHFIND(dir.file("auto-closed.txt"), "NEW", "ST,AUTODELETE", closed_autodelete) &&
                      krv::FHFIND(dir.file("kept.txt"), "NEW,WRITE", "ST", kept) &&
                      krv::FHFIND(dir.file("closed.txt"), "NEW", "ST", closed);
        FAIL_CHILD_IF(!opened, 1);
        // Makes sure that the unnamed file was really there, so that the empty directory after the
        // exit means it was removed.
        FAIL_CHILD_IF(std::filesystem::is_empty(scratch), 2);
        FAIL_CHILD_IF(!krv::FHWLIN(noname, "scratch line") || !krv::FHWLIN(kept, "kept line"), 3);
        krv::SYEXIT("OK");
        return 100;
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(std::filesystem::is_empty(scratch));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "auto.txt"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "auto-closed.txt"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "closed.txt"));
    // The line written just before the exit reached the file.
    EXPECT_TRUE(read_whole_file(dir.path() / "kept.txt").starts_with("kept line"));
}

TEST(NoExitMode, SyexitRunsTheProcedureAndReturns) {
    TempDir dir;
    std::string order = dir.file("order.txt");
    int status = run_in_child([&] {
        start_child(dir.file("out.txt"));
        // From here on SYEXIT runs the whole procedure but comes back to its caller.
        krv::SYNOEX();
        int32_t id = 0, token = 0;
        krv::FLEXIT(writes(order, 'A'), id);
        FAIL_CHILD_IF(!krv::FHFIND(dir.file("auto.txt"), "NEW,WRITE", "ST,AUTODELETE", token), 1);
        krv::SYEXIT("WARNING");
        // The file is already gone when SYEXIT returns, so the clean-up belongs to the call and
        // not to the end of the process.
        FAIL_CHILD_IF(std::filesystem::exists(dir.file("auto.txt")), 2);
        char text[8];
        int32_t exit_status = 0;
        krv::SYEXMS(text, exit_status);
        // The status of the exit can still be read afterwards: 2 for WARNING, with a blank
        // message.
        FAIL_CHILD_IF(exit_status != 2 || std::string(text, 8) != padded("", 8), 3);
        // The exit has begun: handlers are refused until the next configuration.
        FAIL_CHILD_IF(krv::FLEXIT([] {}, id), 4);
        // A new configuration opens the registration again.
        krv::MNINIT();
        FAIL_CHILD_IF(!krv::FLEXIT([] {}, id), 5);
        return 42;
    });
    EXPECT_EQ(status, 42);
    // A single A: the handler does not run again after the new configuration or when the child
    // ends.
    EXPECT_EQ(read_whole_file(order), "A");
}

TEST(ExitAbort, MnabrtRunsTheProcedureThenAborts) {
    for (std::string_view way : {"MNABRT", "ABORT"}) {
        TempDir dir;
        std::string order = dir.file("order.txt");
        int status = run_in_child([&] {
            start_child(dir.file("out.txt"));
            int32_t id = 0;
            krv::FLEXIT(writes(order, 'A'), id);
            // MNABRT does not come back, so the next line is reached only in the round for
            // "ABORT".
            if (way == "MNABRT") krv::MNABRT();
            krv::SYEXIT("ABORT");
            return 100;
        });
        EXPECT_EQ(status, 1000 + SIGABRT) << way;
        EXPECT_EQ(read_whole_file(order), "A") << way;
        // The line is the same both ways, which shows that the severity ABORT takes the road of
        // MNABRT.
        EXPECT_EQ(read_whole_file(dir.file("out.txt")), "\nMNABRT entered\n") << way;
    }
}

// The child tells the parent through a pipe that it is ready, with its process id.
struct Handshake {
    // The pipe is made before the child is started, so that parent and child share both ends.
    int ends[2] = {-1, -1};
    Handshake() { EXPECT_EQ(::pipe(ends), 0); }
    ~Handshake() {
        ::close(ends[0]);
        ::close(ends[1]);
    }
    void ready() {
        pid_t self = ::getpid();
        [[maybe_unused]] auto written = ::write(ends[1], &self, sizeof self);
    }
    pid_t wait_ready() {
        pid_t child = -1;
        // Waits until the child has written. A failed or short read gives -1, which the caller has
        // to check before using it.
        return ::read(ends[0], &child, sizeof child) == sizeof child ? child : -1;
    }
};

TEST(ExitSignals, AFaultRunsTheExitProcedureAndEndsTheProcess) {
    // All four signals are raised by the process itself, and each takes the same road: procedure,
    // line on the output, end by the signal.
    for (int signal : {SIGABRT, SIGFPE, SIGILL, SIGSEGV}) {
        TempDir dir;
        std::string order = dir.file("order.txt");
        int status = run_in_child([&] {
            start_child(dir.file("out.txt"));
            int32_t id = 0, token = 0;
            krv::FLEXIT(writes(order, 'A'), id);
            krv::FHFIND(dir.file("auto.txt"), "NEW,WRITE", "ST,AUTODELETE", token);
            ::raise(signal);
            return 100;
        });
        // The process ends by the signal itself and not with an ordinary status, so its parent can
        // still see the cause.
        EXPECT_EQ(status, 1000 + signal) << signal;
        EXPECT_EQ(read_whole_file(order), "A") << signal;
        EXPECT_FALSE(std::filesystem::exists(dir.file("auto.txt"))) << signal;
        EXPECT_EQ(read_whole_file(dir.file("out.txt")), "\nSignal " + std::to_string(signal) + " trapped\n")
            << signal;
    }
}

// An interrupt or termination request sent from outside is acted on outside
// its signal handler: by the routine layer's own thread at a safe point (a
// wait), or by the watcher when that thread is blocked where it never comes
// to one. Either way the procedure runs once and the signal ends the process.
TEST(ExitSignals, ARequestFromOutsideRunsTheProcedureOutsideTheHandler) {
    struct Case {
        int signal;
        bool blocked;
        const char* ran_on;  // M: the routine layer's thread, W: another
    };
    for (Case c : {Case{SIGTERM, false, "M"}, Case{SIGINT, false, "M"}, Case{SIGTERM, true, "W"}}) {
        TempDir dir;
        std::string order = dir.file("order.txt");
        Handshake handshake;
        Child child([&] {
            start_child(dir.file("out.txt"));
            // Taken inside the child, on the thread that ran the configuration, for the handler to
            // compare with the thread it finds itself on.
            const std::thread::id main_thread = std::this_thread::get_id();
            int32_t id = 0, token = 0;
            krv::FHFIND(dir.file("auto.txt"), "NEW,WRITE", "ST,AUTODELETE", token);
            krv::FLEXIT([&] { writes(order, std::this_thread::get_id() == main_thread ? 'M' : 'W')(); }, id);
            // Sent only after the file and the handler are in place; a signal arriving sooner
            // would find nothing to clean up or record.
            handshake.ready();
            for (;;) {
                if (c.blocked) {
                    ::pause();
                } else {
                    // Each short wait is a safe point at which the pending request is acted on.
                    // The pause of the other branch is none, which leaves the work to the watcher.
                    krv::SYWAIT(0.5f);
                }
            }
            return 100;
        });
        pid_t pid = handshake.wait_ready();
        // Without this check a failed handshake would hand -1 to kill, which sends the signal to
        // every process the user may signal.
        ASSERT_GT(pid, 0);
        ASSERT_EQ(::kill(pid, c.signal), 0);
        EXPECT_EQ(child.wait(), 1000 + c.signal) << c.signal << c.blocked;
        // Exactly one letter: the procedure ran once, and on the expected thread.
        EXPECT_EQ(read_whole_file(order), c.ran_on) << c.signal << c.blocked;
        EXPECT_FALSE(std::filesystem::exists(dir.file("auto.txt"))) << c.signal << c.blocked;
        EXPECT_EQ(read_whole_file(dir.file("out.txt")), "\nSignal " + std::to_string(c.signal) + " trapped\n")
            << c.signal << c.blocked;
    }
}

// A request raised by the routine layer's own thread is noted, and acted on
// when that thread polls for interrupts.
TEST(ExitSignals, ARaisedRequestEndsTheProcessAtTheNextPoll) {
    TempDir dir;
    std::string order = dir.file("order.txt");
    int status = run_in_child([&] {
        start_child(dir.file("out.txt"));
        int32_t id = 0;
        krv::FLEXIT(writes(order, 'A'), id);
        ::raise(SIGTERM);
        // Written between the signal and the poll, so that "rA" proves the signal was only noted
        // at first and the procedure waited for SYINTR.
        writes(order, 'r')();
        krv::SYINTR();
        return 100;
    });
    EXPECT_EQ(status, 1000 + SIGTERM);
    EXPECT_EQ(read_whole_file(order), "rA");
    EXPECT_EQ(read_whole_file(dir.file("out.txt")), "\nSignal 15 trapped\n");
}

// A sanitizer or fuzzer handles the abort signal itself to report the abort:
// the abnormal end leaves its handler in place.
TEST(ExitAbort, AHandlerOfTheHostForTheAbortSignalStaysInPlace) {
    // Static because a signal handler is a plain function pointer: its lambda cannot capture the
    // path.
    static std::string host_mark;
    for (bool by_signal : {false, true}) {
        TempDir dir;
        std::string order = dir.file("order.txt");
        host_mark = order;
        int status = run_in_child([&] {
            krv::testing::reset_host_actions();
            struct sigaction action{};
            action.sa_handler = [](int) {
                writes(host_mark, 'H')();
                ::_exit(77);
            };
            ::sigaction(SIGABRT, &action, nullptr);
            // The host's handler is installed before this, so the configuration finds it already
            // in place, as it would under a sanitizer.
            start_child(dir.file("out.txt"));
            int32_t id = 0;
            krv::FLEXIT(writes(order, 'A'), id);
            if (by_signal) ::raise(SIGABRT);
            krv::MNABRT();
            return 100;
        });
        EXPECT_EQ(status, 77) << by_signal;
        // The exit procedure comes first and the host's handler after it, whether the abort came
        // by signal or by call. The 77 is the host's own _exit, so its handler had the last word.
        EXPECT_EQ(read_whole_file(order), "AH") << by_signal;
    }
}

TEST(ExitSignals, AFaultDuringTheExitEndsTheProcessWithoutReenteringIt) {
    TempDir dir;
    std::string order = dir.file("order.txt");
    int status = run_in_child([&] {
        start_child(dir.file("out.txt"));
        int32_t id = 0;
        krv::FLEXIT(writes(order, 'A'), id);
        // Registered last and so run first: the fault happens while A is still waiting for its
        // turn.
        krv::FLEXIT([&] {
            writes(order, 'F')();
            ::raise(SIGSEGV);
            writes(order, 'x')();
        }, id);
        krv::SYEXIT("OK");
        return 100;
    });
    EXPECT_EQ(status, 1000 + SIGSEGV);
    // Neither x nor A follows. A fault inside the procedure ends the process at once, without the
    // remaining handlers and without the line about the trapped signal.
    EXPECT_EQ(read_whole_file(order), "F");
    EXPECT_EQ(read_whole_file(dir.file("out.txt")), "");
}

TEST(ExitSignals, ATerminationRequestDuringTheExitWaitsForItsEnd) {
    for (bool no_exit : {false, true}) {
        TempDir dir;
        std::string order = dir.file("order.txt");
        int status = run_in_child([&] {
            start_child(dir.file("out.txt"));
            if (no_exit) krv::SYNOEX();
            int32_t id = 0, token = 0;
            krv::FHFIND(dir.file("auto.txt"), "NEW,WRITE", "ST,AUTODELETE", token);
            krv::FLEXIT(writes(order, 'A'), id);
            krv::FLEXIT([&] {
                ::raise(SIGTERM);
                // Reached although the termination request was raised just before: during the exit
                // it is held back and does not cut the handler short.
                writes(order, 'T')();
            }, id);
            krv::SYEXIT("WARNING");
            return 100;
        });
        // The whole procedure ran; in no-exit mode the request then ends the process.
        EXPECT_EQ(status, no_exit ? 1000 + SIGTERM : 2) << no_exit;
        // T was registered last and runs first. That A follows shows that the remaining handlers
        // ran after the request too.
        EXPECT_EQ(read_whole_file(order), "TA") << no_exit;
        EXPECT_FALSE(std::filesystem::exists(dir.file("auto.txt"))) << no_exit;
    }
}

TEST(ExitInterrupts, TrappedIntoTheFlag) {
    TempDir dir;
    int status = run_in_child([&] {
        start_child(dir.file("out.txt"));
        // From here an interrupt only sets a flag, which SYINTR reads, instead of ending the
        // process.
        krv::SYTRPI();
        FAIL_CHILD_IF(krv::SYINTR(), 1);
        ::raise(SIGINT);
        ::raise(SIGINT);
        FAIL_CHILD_IF(!krv::SYINTR(), 2);
        // Reading the flag clears it, and two interrupts count as one: the first poll answers true
        // and the second false.
        FAIL_CHILD_IF(krv::SYINTR(), 3);
        // Holding off while trapping leaves the interrupt trapped.
        krv::SYDFRI();
        ::raise(SIGINT);
        // The hold still works for the abort signal, which is ignored, while the trapped interrupt
        // goes on reaching the flag.
        FAIL_CHILD_IF(!krv::SYINTR() || !os::is_ignored(SIGABRT), 4);
        // Stopping the trap while held off: the interrupt is ignored.
        krv::SYUTRI();
        FAIL_CHILD_IF(!os::is_ignored(SIGINT), 5);
        krv::SYALWI();
        // Allowing interrupts again ends the hold for both signals. As the trap was stopped
        // meanwhile, the interrupt does not go back to the flag.
        FAIL_CHILD_IF(os::is_ignored(SIGINT) || os::is_ignored(SIGABRT), 6);
        ::raise(SIGINT);  // back with the fatal-signal handler, acted on at the poll
        krv::SYINTR();
        // Reached only if the poll came back, so it reports a failure.
        return krv::testing::child_failure(7, "the interrupt did not end the process");
    });
    EXPECT_EQ(status, 1000 + SIGINT);
    EXPECT_EQ(read_whole_file(dir.file("out.txt")), "\nSignal 2 trapped\n");
}

TEST(ExitInterrupts, HoldingOffNests) {
    int status = run_in_child([] {
        krv::MNINIT();
        krv::SYDFRI();
        krv::SYDFRI();
        krv::SYALWI();
        // Two holds need two releases; after the first release both signals are still ignored.
        FAIL_CHILD_IF(!os::is_ignored(SIGINT) || !os::is_ignored(SIGABRT), 1);
        ::raise(SIGINT);
        ::raise(SIGABRT);
        krv::SYALWI();
        // The child is still running here, so the two signals raised during the hold were dropped
        // and not kept for later.
        FAIL_CHILD_IF(os::is_ignored(SIGINT) || os::is_ignored(SIGABRT), 2);
        krv::SYALWI();  // one too many changes nothing
        FAIL_CHILD_IF(os::is_ignored(SIGINT), 3);
        return 0;
    });
    EXPECT_EQ(status, 0);
}

}  // namespace
