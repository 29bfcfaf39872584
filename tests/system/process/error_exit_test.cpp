// The fatal and error exits in child processes: status words, console lines,
// log lines with the traceback, and the exit handler.
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "log_fixture.h"
#include "runtime/trace/trace_flags.h"
#include "runtime/trace/tracer.h"
#include "support/child_process.h"
#include "system/files/binary_files.h"
#include "system/files/configuration.h"
#include "system/process/error_exit.h"
#include "system/process/process_exit.h"
#include "tests/system/process/process_resets.h"

namespace krv::testing {
namespace {

using Lines = std::vector<std::string>;

class ErrorExit : public LogTest {
protected:
    // Runs body in a child with the exit machinery configured, its standard
    // output and error in files and the log in the directory; answers the
    // child's status.
    int run(const std::function<void()>& body) {
        return run_in_child([&] {
            MNINIT();
            if (std::freopen(out_file().c_str(), "w", stdout) == nullptr) return 90;
            if (std::freopen(err_file().c_str(), "w", stderr) == nullptr) return 91;
            log_to_file();
            body();
            return 0;
        });
    }
    std::string out_file() const { return dir.file("out.txt"); }
    std::string err_file() const { return dir.file("err.txt"); }
    Lines log_lines() const { return file_lines(log_file()); }
    // The log lines from column 21 on, without the user, process and program.
    Lines log_texts() const {
        // The program, whole or cut behind "..." at a long path, is the
        // word after the user and process.
        Lines texts;
        for (const std::string& line : log_lines()) {
            const std::size_t user = line.starts_with("  [") ? std::string::npos : line.find(' ', 20);
            const std::size_t at = user == std::string::npos ? user : line.find(' ', user + 1);
            texts.push_back(at == std::string::npos ? line : line.substr(at + 1));
        }
        return texts;
    }
};

TEST_F(ErrorExit, FatalExitInsideTracedRoutinesLogsTheTraceback) {
    const int status = run([] {
        UQBANI("DRAFT");
        MTRENT("testlib/OUTER", 3);
        MTRENT("testlib/INNER", 3);
        SYFATL("Disk on fire");
    });
    EXPECT_EQ(status, 3);  // "ERROR"
    const Lines texts = log_texts();
    ASSERT_EQ(texts.size(), 3u) << ::testing::PrintToString(texts);
    EXPECT_EQ(texts[0], "Exiting : Disk on fire");
    EXPECT_EQ(texts[1], "  [SOLTIRA MUVO DRAFT Mk]");
    EXPECT_TRUE(texts[2].starts_with("Traceback : testlib/OUTER>testlib/INNER")) << texts[2];

    const std::string out = read_whole_file(out_file());
    EXPECT_NE(out.find(program_name() + " : Disk on fire\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Traceback : testlib/OUTER>testlib/INNER"), std::string::npos) << out;
    const std::string err = read_whole_file(err_file());
    EXPECT_NE(err.find("ZOVAN console message\nDisk on fire"), std::string::npos) << err;
}

TEST_F(ErrorExit, FatalErrorOfATracedRoutineAborts) {
    // The routine's own flag is set, so the exit is an abort, without the box.
    const int status = run([] {
        MTRSFL(kBinaryFilesFlag, 1);
        BINIT(-1);
        BWREAL(1.0f, 33);
    });
    EXPECT_EQ(status, 1000 + SIGABRT);
    const Lines texts = log_texts();
    ASSERT_EQ(texts.size(), 3u) << ::testing::PrintToString(texts);
    EXPECT_EQ(texts[0], "Exiting : Fatal BRW error in BWREAL writing to token33");
    EXPECT_TRUE(texts[2].starts_with("Traceback : brw/BWREAL")) << texts[2];
    EXPECT_EQ(read_whole_file(err_file()).find("ZOVAN console message"), std::string::npos);
}

TEST_F(ErrorExit, StatusWordOfEachRoad) {
    struct Case {
        std::string_view name;
        std::function<void()> body;
        int status;
        std::string_view logged;
    };
    const Case cases[] = {
        {"OK", [] { MCFINI("OK"); }, 0, "Leaving MUVO"},
        {"OK after warning", [] { MCFSEV(2); MCFINI("OK   "); }, 2, "Leaving MUVO"},
        {"OK after comment", [] { MCFSEV(1); SYFATL("OK"); }, 1, "Leaving MUVO"},
        {"OK after error", [] { MCFSEV(3); MCFINI("OK"); }, 3, "Leaving MUVO"},
        {"empty text", [] { MCFINI("   "); }, 3, "Exiting : [Illegal string passed to MCFINI]"},
        {"abort flag", [] { MCFABT(); MCFINI("Stop"); }, 1000 + SIGABRT, "Exiting : Stop"},
        {"trace flag", [] { MTRSFL(3, 1); MCFINI("Stop"); }, 1000 + SIGABRT, "Exiting : Stop"},
        {"CORE category", [] { ::setenv("MUVOLOGOPT", "MDB,CORE", 1); MCFINI("Stop"); }, 1000 + SIGABRT,
         "Exiting : Stop"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(log_file());
        reset_log_record();
        EXPECT_EQ(run(c.body), c.status) << c.name;
        const Lines texts = log_texts();
        ASSERT_FALSE(texts.empty()) << c.name;
        EXPECT_EQ(texts[0], c.logged) << c.name;
    }
}

TEST_F(ErrorExit, LongTextIsCutOnTheConsoleLine) {
    const std::string text(2000, 'z');
    EXPECT_EQ(run([&] { MCFINI(text); }), 3);
    const std::string out = read_whole_file(out_file());
    const std::string line = out.substr(0, out.find('\n'));
    EXPECT_EQ(line.size(), 1024u);
    EXPECT_TRUE(line.starts_with(program_name() + " : zzz"));
}

TEST_F(ErrorExit, ExitHandlerLogsOtherRoadsOnly) {
    // An exit by another road with a message: logged by the handler.
    EXPECT_EQ(run([] {
                  SYEXON();
                  MTRENT("testlib/HANDLER", 3);
                  SYEXPR("Terminated by signal 15", 0, 3);
              }),
              3);
    Lines texts = log_texts();
    ASSERT_EQ(texts.size(), 3u) << ::testing::PrintToString(texts);
    EXPECT_EQ(texts[0], "Exiting : Terminated by signal 15");
    EXPECT_TRUE(texts[2].starts_with("Traceback : testlib/HANDLER")) << texts[2];
    const std::string out = read_whole_file(out_file());
    const std::size_t traceback = out.find("Traceback : testlib/HANDLER");
    ASSERT_NE(traceback, std::string::npos) << out;
    EXPECT_NE(out.find("\n" + program_name() + "\n", traceback), std::string::npos) << out;

    // A normal exit leaves no message: nothing is logged.
    std::filesystem::remove(log_file());
    EXPECT_EQ(run([] {
                  SYEXON();
                  SYEXIT("OK");
              }),
              0);
    EXPECT_FALSE(std::filesystem::exists(log_file()));

    // The error exit removes the handler first: one "Exiting" line only.
    EXPECT_EQ(run([] {
                  SYEXON();
                  MCFINI("Once");
              }),
              3);
    texts = log_texts();
    ASSERT_EQ(texts.size(), 2u) << ::testing::PrintToString(texts);
    EXPECT_EQ(texts[0], "Exiting : Once");
}

TEST_F(ErrorExit, NoExitModeReturns) {
    EXPECT_EQ(run([] {
                  SYNOEX();
                  MCFINI("Back again");
                  std::exit(40);
              }),
              40);
}

}  // namespace
}  // namespace krv::testing
