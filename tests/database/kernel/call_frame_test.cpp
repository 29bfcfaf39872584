// The call frame with a kernel function of the tests' own, through the
// callbacks installed by DCONFG.
#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/interface/call_frame.h"
#include "database/kernel/interface/configuration.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_callbacks.h"
#include "database/kernel/interface/operation_names.h"
#include "platform/os/environment.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "support/texts.h"
#include "system/files/configuration.h"
#include "tests/database/kernel/interface/interface_resets.h"

namespace {

using krv::db_operation_index;

// Runs small kernel functions of the tests' own through db_call_frame and checks what the frame
// does around them. A call enters the call ring, is traced if interface tracing is on, runs the
// function, and a failure goes to the error callback before the closing trace. The error then
// stays pending, and a further call without clearing it ends the process, so those cases run in a
// child that reports through a file. Callbacks write to one shared recorder, which the fixture
// resets together with the kernel's error state, callbacks and tracing.
constexpr int32_t kGetString = db_operation_index("DGETS");
constexpr int32_t kGetInteger = db_operation_index("db_get_integer");

// A name in the recorded 32-character field.
std::string name_field(std::string_view name) { return krv::testing::padded(name, 32); }

// Everything the callbacks were told, in order.
struct Recorder {
    // field has the name padded or cut to 32 characters, and length says how many of them belong
    // to the name.
    struct ErrorReport {
        int32_t code;
        std::string field;
        int32_t length;
        std::array<int32_t, 2> reference;
    };
    struct TraceLine {
        int32_t phase;
        std::string text;
        std::vector<int32_t> data;
    };
    std::vector<ErrorReport> errors;
    std::vector<TraceLine> traces;
    std::vector<std::string> order;  // "error", "trace 1", "trace 2", "kernel"
    std::string pending_file;        // where the pending-error callback writes, in a child
};
// The callbacks are plain functions without a context argument, so what they record has to sit in
// one object they can all reach.
Recorder& recorder() {
    static Recorder record;
    return record;
}
int kernel_calls = 0;  // calls of the tests' own kernel function

void record_error(int32_t code, std::string_view field, int32_t length,
                  std::span<const int32_t, 2> reference) {
    // The text and the pair are copied, since the views are only lent for the length of the
    // callback.
    recorder().errors.push_back({code, std::string(field), length, {reference[0], reference[1]}});
    recorder().order.push_back("error");
}

void record_trace(int32_t phase, std::string_view text, std::span<const int32_t> data) {
    recorder().traces.push_back({phase, std::string(text), {data.begin(), data.end()}});
    recorder().order.push_back("trace " + std::to_string(phase));
}

// Writes what the report was given to a file, since the process ends after it.
void record_pending_error(int32_t code, std::string_view names, int32_t width,
                          std::span<const int32_t, 10> references) {
    std::FILE* file = std::fopen(recorder().pending_file.c_str(), "w");
    if (file == nullptr) return;
    // The first line has the code, the field width, the errors reported so far and the kernel
    // calls made, such as "23 32 1 7".
    std::fprintf(file, "%d %d %d %d\n", code, width, static_cast<int>(recorder().errors.size()),
                 kernel_calls);
    // The names are fixed-width fields run together in a view, which need not end in a null
    // character, so they are written by size.
    std::fwrite(names.data(), 1, names.size(), file);
    for (int32_t word : references) std::fprintf(file, " %d", word);
    std::fclose(file);
}

// Installs the three recording callbacks. The user name is a parameter because one test probes its
// length limit.
void configure(std::string_view user = "tester") {
    krv::DCONFG({}, {}, 0, {}, 0, {}, 0, user, 0, record_error, record_trace,
                record_pending_error, nullptr);
}

// The tests' own kernel function: counts its calls and fails with the code
// given, with a detail text.
int32_t call(int32_t operation, int32_t fail_code = 0) {
    // The frame returns the error code that the function left, or 0 if it set none.
    return krv::db_call_frame(operation, [&] {
        ++kernel_calls;
        recorder().order.push_back("kernel");
        if (fail_code != 0) krv::db_set_error(fail_code, "T:Code is %d", fail_code);
    });
}

class CallFrame : public ::testing::Test {
protected:
    void SetUp() override {
        // The order matters: reset removes the callbacks that configure installs.
        reset();
        configure();
    }
    void TearDown() override { reset(); }

    static void reset() {
        krv::testing::reset_db_error_state();
        krv::testing::reset_db_callbacks();
        krv::db5_tracing() = {};
        // DB_TRACE is read at configuration, so a value left in the environment could switch
        // tracing on in tests that expect none.
        os::unset_environment("DB_TRACE");
        recorder() = {};
        kernel_calls = 0;
    }
};

TEST_F(CallFrame, AFailingCallReachesTheErrorCallbackOnceAndStaysPending) {
    EXPECT_EQ(call(kGetString, 23), 23);
    ASSERT_EQ(recorder().errors.size(), 1u);
    const Recorder::ErrorReport& report = recorder().errors[0];
    EXPECT_EQ(report.code, 23);
    EXPECT_EQ(report.field, name_field("DGETS"));
    EXPECT_EQ(report.length, 5);
    EXPECT_EQ(report.reference, (std::array<int32_t, 2>{0, 0}));
    // Reporting an error does not clear it; code and detail stay until db_clear_error or a save.
    EXPECT_EQ(krv::db_last_error(), 23);
    EXPECT_EQ(krv::db_error_detail(), "T:Code is 23");
    EXPECT_TRUE(recorder().traces.empty());  // interface tracing is off
}

TEST_F(CallFrame, ValueStyleCallsAnswerOneOrZero) {
    // The answer is 1 for success and 0 for any failure. The code itself, here 17, is not returned
    // and has to be read from the error state.
    EXPECT_EQ(krv::db_value_call(kGetInteger, [] {}), 1);
    EXPECT_EQ(krv::db_value_call(kGetInteger, [] { krv::db_set_error(17); }), 0);
    ASSERT_EQ(recorder().errors.size(), 1u);
    EXPECT_EQ(recorder().errors[0].field, name_field("db_get_integer"));
    EXPECT_EQ(recorder().errors[0].length, 14);
}

TEST_F(CallFrame, ANameLongerThanTheFieldIsCutWithItsLength) {
    // The name has 36 characters. The field keeps the first 32, and the length reported is that of
    // the cut name, not 36.
    call(db_operation_index("db_release_all_but_in_owning_extract"), 558);
    ASSERT_EQ(recorder().errors.size(), 1u);
    EXPECT_EQ(recorder().errors[0].field, "db_release_all_but_in_owning_ext");
    EXPECT_EQ(recorder().errors[0].length, 32);
}

TEST_F(CallFrame, TheRingKeepsTheLastFiveCalls) {
    const krv::DbCallRing& ring = krv::db_error_state().db_call_ring;
    EXPECT_EQ(ring.position, -1);
    for (int32_t operation = 1; operation <= 3; ++operation) call(operation);
    // position is the slot of the newest call, and back(j) looks j calls further back.
    EXPECT_EQ(ring.position, 2);
    EXPECT_EQ(ring.back(0).operation, 3);
    EXPECT_EQ(ring.back(2).operation, 1);
    EXPECT_EQ(ring.back(3).operation, 0);  // no call yet: the blank entry, element 0/0
    EXPECT_EQ(ring.back(4).reference, (std::array<int32_t, 2>{0, 0}));

    for (int32_t operation = 4; operation <= 7; ++operation) call(operation);
    // The ring has five slots, so the seventh call lands in slot 6 mod 5 = 1. Calls 6 and 7 have
    // overwritten calls 1 and 2, and back(0) to back(4) give 7 down to 3.
    EXPECT_EQ(ring.position, 1);
    for (int32_t j = 0; j < 5; ++j) EXPECT_EQ(ring.back(j).operation, 7 - j) << j;
    EXPECT_EQ(kernel_calls, 7);
    EXPECT_TRUE(recorder().errors.empty());
}

TEST_F(CallFrame, InterfaceTracingBracketsTheCallAndTheErrorReport) {
    krv::DSTTRC(1);
    call(kGetString, 23);
    // The error is reported before the closing trace line, whose data starts with the code, 23.
    EXPECT_EQ(recorder().order,
              (std::vector<std::string>{"trace 1", "kernel", "error", "trace 2"}));
    ASSERT_EQ(recorder().traces.size(), 2u);
    EXPECT_EQ(recorder().traces[0].phase, 1);
    EXPECT_EQ(recorder().traces[0].text, "DGETS");
    EXPECT_EQ(recorder().traces[0].data, (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(recorder().traces[1].phase, 2);
    EXPECT_EQ(recorder().traces[1].text, " ");
    EXPECT_EQ(recorder().traces[1].data, (std::vector<int32_t>{23, 0}));

    krv::DSTTRC(0);
    // Without this the next call would find the error still pending and end the process.
    krv::db_clear_error();
    recorder().traces.clear();
    call(kGetString);
    EXPECT_TRUE(recorder().traces.empty());
    // The ring is kept up even when tracing is off.
    EXPECT_EQ(krv::db_error_state().db_call_ring.back(0).operation, kGetString);
}

TEST_F(CallFrame, ClearErrorReportsTheCleanStateWithoutTraceOrRingStep) {
    krv::DSTTRC(1);
    call(kGetString, 23);
    // A copy, not a reference, so that the position before the clearing can be compared with the
    // one after.
    const krv::DbCallRing ring = krv::db_error_state().db_call_ring;
    recorder() = {};

    // Clearing tells the error callback code 0 with a blank name and the pair -1, -1. Tracing is
    // on here, yet no trace line appears.
    krv::db_clear_error();
    EXPECT_EQ(krv::db_last_error(), 0);
    EXPECT_EQ(krv::db_error_detail(), "");
    EXPECT_EQ(recorder().order, (std::vector<std::string>{"error"}));
    const Recorder::ErrorReport& report = recorder().errors[0];
    EXPECT_EQ(report.code, 0);
    EXPECT_EQ(report.field, name_field(" "));
    EXPECT_EQ(report.length, 1);
    EXPECT_EQ(report.reference, (std::array<int32_t, 2>{-1, -1}));
    EXPECT_EQ(krv::db_error_state().db_call_ring.position, ring.position);

    call(kGetString);  // no longer pending
    // Emptying the recorder left this counter alone, so 2 means that the call after the clearing
    // really ran.
    EXPECT_EQ(kernel_calls, 2);
}

TEST_F(CallFrame, ErrorStringFillsTheCallersField) {
    const std::string detail = "4GCEA:Attribute name is XYZ, offset 1234";  // 40 characters
    ASSERT_EQ(detail.size(), 40u);
    krv::db_set_error(623, "%s", detail.c_str());
    struct Case {
        std::size_t width;
        std::string expected;
    };
    const Case cases[] = {
        {10, detail.substr(0, 10)},
        {40, detail},
        {60, detail + std::string(20, ' ')},
    };
    for (const Case& c : cases) {
        // The filler shows any character that the call did not write. A narrow field gets the
        // start of the text, a wide one is padded with blanks.
        std::string field(c.width, '#');
        krv::DGTERS(field);
        EXPECT_EQ(field, c.expected) << c.width;
    }
    krv::db_clear_error();
    // With no error pending the whole field is blanked, so no old text is left in it.
    std::string field(8, '#');
    krv::DGTERS(field);
    EXPECT_EQ(field, std::string(8, ' '));
}

TEST_F(CallFrame, SaveAndRestoreBringBackTheErrorAndTheRing) {
    // Longer than the error state can hold: "GS:" and 200 letters make 203 characters, of which
    // 128 are kept, that is the prefix and 125 letters.
    const std::string detail(200, 'd');
    call(db_operation_index("DGETI"));
    krv::db_call_frame(kGetString, [&] { krv::db_set_error(23, "GS:%s", detail.c_str()); });
    const krv::DbCallRing saved_ring = krv::db_error_state().db_call_ring;

    krv::DSTTRC(1);
    recorder() = {};
    // Saving also clears the pending error, which is what allows the calls that follow.
    krv::DSVERR();
    EXPECT_EQ(krv::db_last_error(), 0);
    EXPECT_EQ(krv::db_error_detail(), "");

    // Calls in between: a failure cleared, then one left standing.
    call(db_operation_index("DGOTO"), 10);
    krv::db_clear_error();
    // Leaves another error standing, with a long text of its own, so the restore must replace a
    // pending error and not just fill an empty state.
    krv::db_call_frame(db_operation_index("DFIND"), [] {
        krv::db_set_error(6, "MD:%s", std::string(300, 'x').c_str());
    });

    krv::DRSERR();
    EXPECT_EQ(krv::db_last_error(), 23);
    EXPECT_EQ(krv::db_error_detail(), ("GS:" + detail).substr(0, 128));
    const krv::DbCallRing& ring = krv::db_error_state().db_call_ring;
    // The calls made in between have stepped the ring, and the restore must undo that as well as
    // bring back the error.
    EXPECT_EQ(ring.position, saved_ring.position);
    for (int32_t j = 0; j < 5; ++j) {
        EXPECT_EQ(ring.back(j).operation, saved_ring.back(j).operation) << j;
        EXPECT_EQ(ring.back(j).reference, saved_ring.back(j).reference) << j;
    }
    // The restore uses up the saved error.
    EXPECT_EQ(krv::db_error_state().saved.code, 0);

    // The pair's own trace lines: phase 2 with the code after each.
    const std::vector<Recorder::TraceLine>& traces = recorder().traces;
    // The calls in between are traced too, so only the first and the last line are certain to come
    // from the save and the restore.
    ASSERT_GE(traces.size(), 2u);
    EXPECT_EQ(traces.front().phase, 2);
    EXPECT_EQ(traces.front().data, (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(traces.back().phase, 2);
    EXPECT_EQ(traces.back().text, " ");
    EXPECT_EQ(traces.back().data, (std::vector<int32_t>{23, 0}));
}

// An error callback that makes interface calls of its own, bracketed as the
// module's callback does.
void reentrant_error_callback(int32_t code, std::string_view field, int32_t length,
                              std::span<const int32_t, 2> reference) {
    // The failing call below enters this callback again while the outer run is still active.
    // Without the flag it would start another save and restore inside the first.
    static bool reporting = false;  // a failure of its own calls is not reported again
    record_error(code, field, length, reference);
    // Code 0 comes from db_clear_error, which reports through this callback too and needs no
    // further handling.
    if (code == 0 || reporting) return;
    reporting = true;
    // Saving must come first: the error being reported is still pending, and an interface call
    // made now would end the process.
    krv::DSVERR();
    call(db_operation_index("DGETNO"));
    call(db_operation_index("DGOTO"), 10);
    krv::db_clear_error();
    krv::DRSERR();
    // field is a view of text owned by the caller, so reading it again shows whether the nested
    // calls have overwritten it.
    record_error(code, field, length, reference);  // what it was told, after its own calls
    reporting = false;
}

TEST_F(CallFrame, AnErrorCallbackMayCallTheInterfaceBetweenSaveAndRestore) {
    krv::db_callbacks().db_error_callback = reentrant_error_callback;
    call(kGetString, 23);
    ASSERT_GE(recorder().errors.size(), 2u);
    EXPECT_EQ(recorder().errors.front().field, name_field("DGETS"));
    EXPECT_EQ(recorder().errors.back().field, name_field("DGETS"));
    EXPECT_EQ(recorder().errors.back().length, 5);
    EXPECT_EQ(krv::db_last_error(), 23);
    EXPECT_EQ(krv::db_error_state().db_call_ring.back(0).operation, kGetString);
    // The failing call itself and the two made by the callback.
    EXPECT_EQ(kernel_calls, 3);
}

TEST_F(CallFrame, BeforeConfigurationNothingIsCalledAndTheErrorStaysPending) {
    // Takes away the callbacks that SetUp installed.
    reset();
    krv::DSTTRC(1);  // switched on, but there is no trace callback yet
    EXPECT_EQ(call(kGetString, 23), 23);
    EXPECT_EQ(recorder().order, (std::vector<std::string>{"kernel"}));
    EXPECT_EQ(krv::db_last_error(), 23);
}

TEST_F(CallFrame, ConfigurationFailureIsReportedUnderTheBlankEntry) {
    reset();
    // 44 characters is the longest user name accepted; one more gives 537.
    configure(std::string(44, 'u'));
    EXPECT_EQ(krv::db_last_error(), 0);
    EXPECT_TRUE(recorder().errors.empty());

    reset();
    configure(std::string(45, 'u'));
    EXPECT_EQ(krv::db_last_error(), 537);
    // The error callback passed in the same DCONFG call already gets the report of its failure.
    ASSERT_EQ(recorder().errors.size(), 1u);
    EXPECT_EQ(recorder().errors[0].code, 537);
    EXPECT_EQ(recorder().errors[0].field, name_field(" "));
    EXPECT_EQ(recorder().errors[0].length, 1);
    EXPECT_EQ(recorder().errors[0].reference, (std::array<int32_t, 2>{0, 0}));
    // Configuration takes no slot in the ring, which is why its error is reported under the blank
    // name.
    EXPECT_EQ(krv::db_error_state().db_call_ring.position, -1);
    EXPECT_TRUE(recorder().traces.empty());
}

TEST_F(CallFrame, DbTraceSwitchesInterfaceTracingAtConfiguration) {
    struct Case {
        const char* setting;
        bool traced;
    };
    const Case cases[] = {
        {"USER", true}, {"ALL", true}, {"x5U", true}, {"5M", false}, {"all", false}, {"user", false},
    };
    for (const Case& c : cases) {
        // Tracing switched on by one case would otherwise carry over to the next. The variable
        // must be set after the reset, which removes it, and before configure, which acts on it.
        reset();
        os::set_environment("DB_TRACE", c.setting);
        configure();
        // The kernel's own start is traced too when its layer's switch is set.
        recorder().traces.clear();
        call(kGetInteger);
        // A traced call gives two lines, one before and one after the kernel function. The
        // lowercase settings give none, so case matters.
        EXPECT_EQ(recorder().traces.size(), c.traced ? 2u : 0u) << c.setting;
    }
}

// In a child: seven calls, the last failing, then one more call without
// clearing. Answers what the pending-error callback wrote.
struct PendingOutcome {
    int status;
    std::string written;
};
PendingOutcome run_pending_error(bool traced) {
    krv::testing::TempDir dir;
    const std::string file = dir.file("pending.txt");
    const int status = krv::testing::run_in_child([&] {
        krv::MNINIT();
        // Set inside the child, as it is the child's recorder that the callback uses. The parent
        // learns the outcome only from the file and the exit status.
        recorder().pending_file = file;
        if (traced) krv::DSTTRC(1);
        for (int32_t k = 1; k <= 6; ++k) call(2 * k);  // value-style names of pairs 1 to 6
        call(kGetString, 23);
        call(db_operation_index("DGETI"));
        // Differs from the expected status 3, so a frame that wrongly returned would show up in
        // the test.
        return 100;  // not reached
    });
    return {status, krv::testing::read_whole_file(file)};
}

TEST_F(CallFrame, ACallWithAnErrorPendingReportsTheLastFiveCallsAndEndsTheProcess) {
    const PendingOutcome outcome = run_pending_error(false);
    EXPECT_EQ(outcome.status, 3);
    // Newest first: the failing call, then operations 12, 10, 8 and 6. Operations 2 and 4 have
    // dropped out of the ring, and the call that met the pending error is not listed.
    const std::string names = name_field("DGETS") + name_field("db_close_template_db") +
                              name_field("db_close_db") + name_field("db_clear_error") +
                              name_field("dbx_set_claim_checking");
    // One error report for the failing call; the eighth call's kernel function never ran.
    EXPECT_EQ(outcome.written, "23 32 1 7\n" + names + " 0 0 0 0 0 0 0 0 0 0");
}

TEST_F(CallFrame, ThePendingErrorReportGivesTheRecordedElementsNewestFirst) {
    krv::testing::TempDir dir;
    const std::string file = dir.file("pending.txt");
    const int status = krv::testing::run_in_child([&] {
        krv::MNINIT();
        recorder().pending_file = file;
        krv::DbCallRing& ring = krv::db_error_state().db_call_ring;
        // Slot s gets operation 2s + 1 and the pair 100 + s, 200 + s, so that each slot can be
        // recognised in the report.
        for (int32_t s = 0; s < 5; ++s) {
            ring.slots[static_cast<std::size_t>(s)] = {2 * s + 1, {100 + s, 200 + s}};
        }
        // Starting from slot 1 makes the report wrap: slots 1, 0, 4, 3, 2, hence pairs from 101
        // 201 to 102 202.
        ring.position = 1;
        // Sets the error directly, outside any call, so nothing was reported and no kernel
        // function ran: the two counts in the file are 0.
        krv::db_set_error(6);
        call(kGetInteger);
        return 100;
    });
    EXPECT_EQ(status, 3);
    const std::string names =
        name_field("DBEFOR") + name_field("DAFTER") + name_field("DCLOSE") + name_field("DCLERR") + name_field("DXSCLC");
    EXPECT_EQ(krv::testing::read_whole_file(file),
              "6 32 0 0\n" + names + " 101 201 100 200 104 204 103 203 102 202");
}

TEST_F(CallFrame, WithInterfaceTracingAPendingErrorAborts) {
    const PendingOutcome outcome = run_pending_error(true);
    // The child ends by SIGABRT here, not with status 3; run_in_child reports a signal as 1000
    // plus its number.
    EXPECT_EQ(outcome.status, 1000 + SIGABRT);
    // The pending-error report is written before the abort, so the file is complete enough to
    // check.
    EXPECT_TRUE(outcome.written.starts_with("23 32 1 7\n" + name_field("DGETS"))) << outcome.written;
}

}  // namespace
