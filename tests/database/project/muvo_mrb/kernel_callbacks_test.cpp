// The kernel's callbacks: the error report in the log, the end of a user who
// was expunged, the pending-error report, and a disc that stays full in a
// process where no one can answer the prompt.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <functional>
#include <csignal>
#include <string>
#include <vector>

#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/kernel/interface/value_files.h"
#include "database/objects/design_fixture.h"
#include "database/project/muvo_mrb/kernel_callbacks.h"
#include "database/project/muvo_mrb/kernel_configuration.h"
#include "database/project/muvo_mrb/kernel_error_word.h"
#include "database/project/sysdblib/session_values.h"
#include "platform/os/faults.h"
#include "runtime/output/routing.h"
#include "runtime/trace/trace_flags.h"
#include "runtime/trace/tracer.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "support/texts.h"
#include "system/files/file_tokens.h"
#include "system/text/name_codes.h"
#include "tests/database/kernel/interface/interface_resets.h"
#include "tests/runtime/trace/trace_resets.h"
#include "tests/system/process/process_resets.h"

namespace {

using krv::testing::ElementWords;
using krv::testing::run_in_child;

constexpr int kHung = 1000 + SIGALRM;

std::string file_text(const std::string& path) {
    std::string text;
    for (const std::string& line : krv::testing::file_lines(path)) text += line + "\n";
    return text;
}

// Runs body in a child whose standard output goes to the file, with a guard
// that ends a child that hangs; answers the child's status.
int run_capturing(const std::string& output, const std::function<int()>& body) {
    return run_in_child([&] {
        const int file = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (file < 0 || ::dup2(file, STDOUT_FILENO) < 0) return 90;
        ::alarm(60);
        return body();
    });
}

// The reports number the error callbacks of the process: each case counts
// from a process that has had none, with no kernel configured, KERROR at 0,
// every trace flag at 0 and a tracer that has traced nothing.
class KernelCallbacks : public ::testing::Test {
protected:
    void SetUp() override {
        krv::kernel_callback_state() = krv::KernelCallbackState{};
        krv::testing::reset_db_error_state();
        krv::testing::reset_db_callbacks();
        krv::KERSET(0);
        krv::testing::reset_trace_flags();
        krv::testing::reset_tracer();
    }
    void TearDown() override {
        krv::testing::reset_trace_flags();
        krv::testing::reset_tracer();
    }
};

TEST_F(KernelCallbacks, AnExpungedUserEndsTheProcess) {
    krv::testing::TempDir dir;
    const std::string output = dir.file("out.txt");
    const int status = run_capturing(output, [] {
        const std::array<int32_t, 2> reference{-1, -1};
        krv::DBERRC(620, "DGOTO", 5, reference);
        return 0;  // not reached: the fatal exit ends the process
    });
    EXPECT_NE(status, 0);
    EXPECT_NE(status, kHung);
    EXPECT_NE(file_text(output).find("User has been expunged from Database"), std::string::npos) << file_text(output);
}

TEST_F(KernelCallbacks, OtherCodesOnlySetKerror) {
    const std::array<int32_t, 2> reference{-1, -1};
    for (const int32_t code : {6, 534, 0}) {
        krv::DBERRC(code, "DFIND", 5, reference);
        EXPECT_EQ(krv::KERGET(), code);
    }
    // An unknown trace action does nothing.
    krv::DBTRCC(9, "DFIND", {});
}

TEST_F(KernelCallbacks, PendingErrorReportNamesTheLastCallsAndEndsTheProcess) {
    krv::testing::TempDir dir;
    const std::string output = dir.file("out.txt");
    const int status = run_capturing(output, [] {
        krv::RIOSET();
        std::string names = "DSVWRK" + std::string(26, ' ') + "DGOTO" + std::string(27, ' ');
        names += std::string(3 * 32, ' ');
        const std::array<int32_t, 10> references{};
        krv::DBFATL(37, names, 32, references);
        return 0;  // not reached
    });
    EXPECT_NE(status, 0);
    EXPECT_NE(status, kHung);
    const std::vector<std::string> lines = krv::testing::lines_of(file_text(output));
    for (const char* expected :
         {"Unhandled Database error 37 from DSVWRK", "WARNING! MUVO's &KERROR is 0", "Last Morbeck routines called:",
          "     DSVWRK", "     DGOTO", "     undefined", "This error was set in call 0 to MRBKER"}) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected << "\n" << file_text(output);
    }
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "     undefined"), 3);
}

TEST_F(KernelCallbacks, DebugLinesOnlyForTheCodeOfFlag26) {
    krv::MTRSEN(true);
    krv::MTRSOU(true);
    krv::MTRSSV(true);
    krv::MTRSFL(krv::kKernelErrorReportFlag, 406);
    const std::array<int32_t, 2> reference{-1, -1};
    krv::DBERRC(534, "DGOTO", 5, reference);
    krv::DBERRC(406, "DSAVE", 5, reference);
    krv::MTRSFL(krv::kKernelErrorReportFlag, 0);
    const std::string lines = krv::trace_saved_lines();
    EXPECT_EQ(lines.find("from DGOTO"), std::string::npos) << lines;
    EXPECT_NE(lines.find("Call 2 to MRBKER from DSAVE, with Kerror=406"), std::string::npos) << lines;
    EXPECT_NE(lines.find("No traceback available"), std::string::npos) << lines;
}

// The log record decides at its first line whether and where to log: each
// test starts it afresh on its own log.
class KernelErrorLog : public krv::testing::DesignDatabase {
protected:
    void SetUp() override {
        ::setenv("MUVOLOG", log.file("muvo.log").c_str(), 1);
        krv::testing::reset_log_record();
        DesignDatabase::SetUp();
    }
    void TearDown() override {
        DesignDatabase::TearDown();
        ::unsetenv("MUVOLOG");
        krv::testing::reset_log_record();
    }
    std::string logged() { return file_text(log.file("muvo.log")); }

    krv::testing::TempDir log;
};

TEST_F(KernelErrorLog, SeriousCodesWriteTheFailingCallAndItsElementToTheLog) {
    ASSERT_TRUE(krv::db_go_to_element(words("/Z1")));
    const ElementWords none{-1, 5};
    krv::DBERRC(406, std::string("DGOTO") + std::string(27, ' '), 5, none);
    const ElementWords unreachable{11, 99999};
    krv::DBERRC(37, "DSVWRK", 6, unreachable);
    krv::DBERRC(38, "DGETI", 5, words("/E1"));
    EXPECT_EQ(krv::KERGET(), 38);
    // The report looked at elements without moving the current one.
    EXPECT_EQ(kernel_current(), words("/Z1"));
    EXPECT_EQ(krv::db_last_error(), 0);

    const std::string text = logged();
    const std::string e1 = "=" + std::to_string(words("/E1")[0]) + "/" + std::to_string(words("/E1")[1]);
    for (const std::string& expected :
         {std::string("Database error 406 from DGOTO\n"), std::string("No Current element"),
          std::string("Database error 37 from DSVWRK"), std::string(" [illegal refno]"),
          std::string("Database error 38 from DGETI"),
          "Current element is " + e1 + ", type %EQUI /E1 in Db, number 11"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    }
    // A code that is not serious writes nothing.
    krv::DBERRC(534, "DGOTO", 5, none);
    EXPECT_EQ(logged(), text);
}

// A child writing a database on a disc that stays full, its standard input an
// open pipe with nothing in it: the prompt must not wait for a key.
class DiscFull : public ::testing::TestWithParam<bool> {};

TEST_P(DiscFull, EndsWithTheUnhandledErrorReportAndNeverBlocks) {
    const bool batch = GetParam();
    krv::testing::TempDir dir;
    const std::string output = dir.file("out.txt");
    const int status = run_capturing(output, [&] {
        int pipe_ends[2];
        if (::pipe(pipe_ends) != 0 || ::dup2(pipe_ends[0], STDIN_FILENO) < 0) return 91;
        krv::USBATC(batch);
        krv::fh_configure();
        krv::RIOSET();
        int32_t junk = 0;
        FAIL_CHILD_IF(!krv::FHFIND(dir.file("work.tmp"), "NEW,MODIFY", "DB,BL 512", junk), 2);
        const std::array<int32_t, 3> codes{krv::kConfigureJunkToken, krv::kConfigureIncoreWords,
                                           krv::kConfigureMaxDatabases};
        const std::array<int32_t, 3> values{junk, 51200, 20};
        krv::DBCNFG(codes, values, 3);
        FAIL_CHILD_IF(krv::db_last_error() != 0, 3);
        constexpr int32_t kKorval = krv::name_code("KORV");
        int32_t schema = 0;
        FAIL_CHILD_IF(!krv::FHFIND(std::string(KRV_SCHEMA_DIR) + "/krvvir.dat", "OLD,READ", "READONLY,DB,BL 512",
                                   schema),
                      4);
        FAIL_CHILD_IF(!krv::db_open_template_db(kKorval, schema), 5);
        int32_t created = 0;
        FAIL_CHILD_IF(!krv::FHFIND(dir.file("full.db"), "NEW,SHARED,MODIFY", "DB,BL 512", created), 6);
        FAIL_CHILD_IF(!krv::db_create_master_db(11, created, 1, kKorval, 0, {}, 0), 7);
        krv::FHLOSE(created, "KEEP");
        int32_t master = 0;
        FAIL_CHILD_IF(!krv::FHFIND(dir.file("full.db"), "OLD,SHARED,MODIFY", "DB,BL 512", master), 8);
        const std::array<int32_t, 1> extracts{1};
        const std::array<int32_t, 1> tokens{master};
        FAIL_CHILD_IF(!krv::db_open_write_db(11, 0, extracts, tokens, 1), 9);
        FAIL_CHILD_IF(!krv::db_create_element(krv::kDbDirectionNoList, krv::name_code("WORL")), 10);
        os::inject_fault(os::FaultedCall::write, 1, ENOSPC, true);
        krv::db_save_work(11, "full", 0);
        return 20;  // not reached: the kernel's second try fails and ends the run
    });
    const std::string text = file_text(output);
    EXPECT_NE(status, kHung) << text;
    EXPECT_NE(status, 20) << text;
    for (const char* expected : {"Database write error: ", "whilst writing to the database file: ",
                                 "Please create some space on that disc, and then press RETURN to continue: ",
                                 "Unhandled Database error 37 from "}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    }
}

INSTANTIATE_TEST_SUITE_P(BatchOrNot, DiscFull, ::testing::Bool());

}  // namespace
