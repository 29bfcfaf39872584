// The forms DEBUG command run as command lines on a headless workstation:
// what each dump writes on the channel "DEBUG", the trace switches, the
// choice of a form to export and what stays from one command to the next.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/kandor/toolkit_calls.h"
#include "query/queryact/trace_flag_query.h"
#include "runtime/output/routing.h"
#include "runtime/trace/trace_flags.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "system/memory/memory_areas.h"
#include "tests/ui/forms/imsyntax/sample_forms_fixture.h"
#include "ui/forms/fmdebug/forms_debugging.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmlib/bead_stacks.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmutils/forms_diagnostics.h"

namespace krv::testing {
namespace {

using Lines = std::vector<std::string>;

// Runs DEBUG command lines and checks two separate outputs: lines() returns the error text of the
// commands, while the dumps arrive in a collector registered on the debug stream. A command that
// works therefore gives "" from lines() and its text from debug_lines(), which empties the
// collector so that the next check starts fresh. The commands also change state that outlives
// them, namely the trace flags, the toolkit's trace setting and the record behind
// forms_debug_record(). SetUp resets that record and raises the listing level the dumps need, and
// TearDown puts the flags back.
class DebugCommands : public GraphicsModeForms {
protected:
    void SetUp() override {
        GraphicsModeForms::SetUp();
        collect(kDebugStream, debug_);
        // MTRSFL returns the level it replaces, which TearDown needs to restore it.
        level_ = MTRSFL(kDebugListingFlag, 1);
        // The record is shared between commands, so a form or export mode chosen by an earlier
        // test would otherwise still be in force.
        forms_debug_record() = FormsDebugRecord{};
    }
    // The trace flags outlive a test. The spare flag goes back to 0 because the trace test leaves
    // bits set in it.
    void TearDown() override {
        MTRSFL(kDebugListingFlag, level_);
        MTRSFL(kSpareFlag, 0);
        GraphicsModeForms::TearDown();
    }
    Lines debug_lines() { return std::exchange(debug_.lines, {}); }
    // Compares whole lines, not parts of them, so the expected text must match in its inner blanks
    // and carry none at its end.
    static bool has(const Lines& lines, std::string_view text) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l == text; });
    }
    // Defines a form without gadgets through the command language and returns its element id. The
    // "!!" is added here, so callers pass the bare name.
    int32_t form(std::string_view name) {
        EXPECT_EQ(lines("SETUP FORM !!" + std::string(name) + "\nEXIT"), "");
        return form_named(name);
    }

    // A flag that nothing reads.
    static constexpr int32_t kSpareFlag = 12;
    RegisteredCollector debug_;
    int32_t level_ = 0;
    TempDir dir_;
    // Must be declared after dir_: members are built in the order of declaration, and this one
    // reads the path of dir_.
    WorkingFolder here_{dir_.path()};
};

TEST_F(DebugCommands, WithoutTheDebugLevelOnlyTheErrorIsWritten) {
    // Undoes the level 1 from SetUp. The command must then fail with (41,75) and leave the debug
    // stream empty.
    MTRSFL(kDebugListingFlag, 0);
    const std::string errors = lines("DEBUG SHOWN");
    EXPECT_NE(errors.find("(41,75)"), std::string::npos) << errors;
    EXPECT_TRUE(debug_lines().empty());
}

TEST_F(DebugCommands, TheFormDumpNamesItsSetBitsInOrder) {
    const int32_t bits = form("BITS");
    // 10 is 8 + 2, so two bits are set and the dump must name exactly two attributes.
    HPUTI1(bits, form_word::FLAGS, 10);
    ASSERT_EQ(lines("DEBUG FORM /BITS"), "");
    const Lines dump = debug_lines();
    EXPECT_TRUE(has(dump, "bit attributes   : Quit Kill")) << ::testing::PrintToString(dump);
    EXPECT_TRUE(has(dump, "FORM : BITS, element id. " + std::to_string(bits) + ", type DIALOG"))
        << ::testing::PrintToString(dump);
    EXPECT_EQ(forms_debug_record().chosen, bits);

    // An unknown name written with "/" is no command error: the dump says that id 0 does not
    // exist, and the earlier choice is cleared. Written with "!!", an unknown form raises an error
    // instead, as a later test shows.
    ASSERT_EQ(lines("DEBUG FORM /NOSUCH"), "");
    EXPECT_TRUE(has(debug_lines(), "Form for Kestro id 0 does not exist"));
    EXPECT_EQ(forms_debug_record().chosen, 0);
}

TEST_F(DebugCommands, AStackBeadIsOneLineAndABadOneEndsTheDump) {
    int32_t stack = 0;
    HCRTEL(FZMAIN(), 0, 3, stack);
    FZSINI(stack, 4, "TEST");
    // The first number of a bead is its length, counting itself: {3, 7, 9} carries the values 7
    // and 9, and {1} carries none. The dump starts at the top and numbers the beads from 1, so the
    // bead pushed first is printed as "2 7 9".
    FZSPUS(stack, std::array<int32_t, 3>{3, 7, 9});
    FZSPUS(stack, std::array<int32_t, 1>{1});
    dump_stack(stack);
    const Lines dump = debug_lines();
    EXPECT_TRUE(has(dump, "Stack: TEST, entries 2")) << ::testing::PrintToString(dump);
    // The output drops trailing blanks.
    EXPECT_TRUE(has(dump, "    1")) << "the empty bead on top";
    EXPECT_TRUE(has(dump, "    2 7 9")) << ::testing::PrintToString(dump);

    HPUTI1(stack, 1, 5);
    HPUTI1(stack, 2, 0);  // a length that would never move on
    // The dump steps from bead to bead by the stored length, so a length of 0 has to end it. The
    // test would hang here if it did not.
    dump_stack(stack);
    const Lines corrupt = debug_lines();
    EXPECT_TRUE(has(corrupt, " Stack corrupt ")) << ::testing::PrintToString(corrupt);
    HDLTEL(stack);
}

TEST_F(DebugCommands, TraceBitsOneToThirtyTwoAreSetAndClearedAndOthersLeaveTheFlag) {
    MTRSFL(kSpareFlag, 0);
    // The command counts bits from 1, so SET 1 gives the value 1 and SET 32 sets the top bit.
    ASSERT_EQ(lines("DEBUG TRACE 12 SET 1"), "");
    EXPECT_EQ(trace_flag(kSpareFlag), 1);
    ASSERT_EQ(lines("DEBUG TRACE 12 SET 32"), "");
    // The flag is a signed number that turns negative with the top bit set; the cast lets it be
    // compared as a bit pattern.
    EXPECT_EQ(static_cast<uint32_t>(trace_flag(kSpareFlag)), 0x80000001U);
    // Bit numbers outside the range raise no error, so the unchanged flag is the sign that they
    // were ignored.
    for (const char* line : {"DEBUG TRACE 12 SET 33", "DEBUG TRACE 12 SET 0", "DEBUG TRACE 12 CLEAR 99"}) {
        ASSERT_EQ(lines(line), "") << line;
        EXPECT_EQ(static_cast<uint32_t>(trace_flag(kSpareFlag)), 0x80000001U) << line;
    }
    ASSERT_EQ(lines("DEBUG TRACE 12 CLEAR 1"), "");
    EXPECT_EQ(static_cast<uint32_t>(trace_flag(kSpareFlag)), 0x80000000U);
    debug_lines();
    // DEBUG TRACE with a flag number and no action writes its report through this function
    // pointer, so it is set before the command and cleared after it.
    debug_services().trace_flag_report = QTRACE;
    ASSERT_EQ(lines("DEBUG TRACE 12 SET 2"), "");
    ASSERT_EQ(lines("DEBUG TRACE 12"), "");
    debug_services().trace_flag_report = nullptr;
    const Lines report = debug_lines();
    // One heading and sixteen bit lines. The report counts bits from 0, so the bit set with SET 2
    // appears as bit 1. Bit 31 is set as well but has no line of its own; it shows in the heading,
    // where the value is printed signed as -2147483646.
    ASSERT_EQ(report.size(), 17U) << ::testing::PrintToString(report);
    EXPECT_EQ(report[0], "Trace flag 12,set to " + std::to_string(static_cast<int32_t>(0x80000002U)) + ".");
    EXPECT_EQ(report[1], "Bit 0 is clear.");
    EXPECT_EQ(report[2], "Bit 1 is set.");
    EXPECT_EQ(report[16], "Bit 15 is clear.");
    // A flag outside 1 to 50 abandons the command.
    ASSERT_EQ(lines("DEBUG TRACE 51 SET 2"), "");
    EXPECT_EQ(static_cast<uint32_t>(trace_flag(kSpareFlag)), 0x80000002U);
}

TEST_F(DebugCommands, AToolkitTraceTypeOutsideOneToThirtyOneMakesNoCall) {
    int32_t type = -1;
    bool on = false;
    ASSERT_EQ(lines("DEBUG TOOLKIT 7"), "");
    kandor::kandor_trace_setting(type, on);
    EXPECT_EQ(type, 7);
    EXPECT_TRUE(on);
    // The toolkit keeps type 7 from the command before, but the record's own type drops to 0. The
    // next step depends on that 0.
    for (const char* line : {"DEBUG TOOLKIT 0", "DEBUG TOOLKIT 32"}) {
        ASSERT_EQ(lines(line), "");
        kandor::kandor_trace_setting(type, on);
        EXPECT_EQ(type, 7) << line << ": no toolkit call";
        EXPECT_EQ(forms_debug_record().toolkit_type, 0) << line;
    }
    // SWITCH turns the tracing from on to off and passes the type held in the record, which the
    // loop above left at 0.
    ASSERT_EQ(lines("DEBUG EVENTS SWITCH"), "");
    kandor::kandor_trace_setting(type, on);
    EXPECT_EQ(type, 0) << "the switch passes the type left";
    EXPECT_FALSE(on);
    ASSERT_EQ(lines("DEBUG EVENTS ACTIONS"), "");
    kandor::kandor_trace_setting(type, on);
    EXPECT_EQ(type, 2);
    EXPECT_TRUE(on);
    ASSERT_EQ(lines("DEBUG TOOLKIT TEST"), "") << "a widget that does not exist is no fault";
}

TEST_F(DebugCommands, TheChoiceAndTheExportModeStayButTheFileNameDoesNot) {
    form("MAIN");
    ASSERT_EQ(lines("SETUP FORM !!ONE\nBUTTON .OK 'Apply'\nEXIT"), "");
    const int32_t one = form_named("ONE");
    ASSERT_EQ(lines("DEBUG FORM !!ONE"), "");
    EXPECT_EQ(forms_debug_record().chosen, one);
    ASSERT_EQ(lines("DEBUG EXPORT TAGS VARIABLE !!EXPORTED"), "");
    // Names just the file. The form comes from DEBUG FORM and the tag mode from the EXPORT command
    // before it, so this step relies on both having been kept.
    ASSERT_EQ(lines("DEBUG EXPORT FILE /one.txt"), "");
    EXPECT_EQ(forms_debug_record().export_file, "/one.txt");
    ASSERT_EQ(lines("DEBUG SHOWN"), "");
    EXPECT_EQ(forms_debug_record().export_file, "") << "every DEBUG starts without a file";
    EXPECT_EQ(forms_debug_record().chosen, one);
    EXPECT_EQ(forms_debug_record().export_mode, 2);
    EXPECT_TRUE(forms_debug_record().export_global);
    // The tag listing went to the file, the form text of mode 1 was never asked for.
    const std::string written = read_whole_file(dir_.path() / "one.txt");
    // The command named "/one.txt", yet the file is found in the test's temporary folder, which is
    // the working folder here. A result of 0 from rfind with start 0 means that the text begins
    // with the form's heading.
    EXPECT_EQ(written.rfind("form ONE", 0), 0U) << written;

    const std::string unknown = lines("DEBUG FORM !!NOSUCH");
    EXPECT_NE(unknown.find("(61,123)"), std::string::npos) << unknown;
    EXPECT_EQ(forms_debug_record().chosen, 0);
    // Chooses a form again, so that the 0 after the failed MENU command shows a reset and not a
    // leftover.
    ASSERT_EQ(lines("DEBUG FORM !!ONE"), "");
    const std::string no_menu = lines("DEBUG MENU !!ONE.nosuch");
    EXPECT_NE(no_menu.find("(61,125)"), std::string::npos) << no_menu;
    EXPECT_EQ(forms_debug_record().chosen, 0);
    // The form is looked up before the menu: an unknown form gives (61,123), while an unknown menu
    // on a known form gives (61,125).
    const std::string no_form = lines("DEBUG MENU !!NOSUCH.bar");
    EXPECT_NE(no_form.find("(61,123)"), std::string::npos) << no_form;
}

TEST_F(DebugCommands, WidgetNamesListOnlyFormsWithGadgets) {
    form("EMPTY");
    ASSERT_EQ(lines("SETUP FORM !!FULL\nBUTTON .OK 'Apply'\nEXIT"), "");
    ASSERT_EQ(lines("DEBUG WIDGETS FORMS"), "");
    // Widget names are built from "_" and the form's name, with "_" and the gadget's name after
    // it. EMPTY is missing because it has no gadgets.
    EXPECT_EQ(debug_lines(), (Lines{"Form Name", "_FULL"}));
    ASSERT_EQ(lines("DEBUG WIDGETS"), "");
    EXPECT_EQ(debug_lines(), (Lines{"Gadget / Form Name", "_FULL", "_FULL_OK"}));
}

TEST_F(DebugCommands, TheFormListCheckFindsWhatIsNoForm) {
    form("GOOD");
    ASSERT_EQ(lines("DEBUG CHECK 7"), "");
    EXPECT_EQ(debug_lines(), (Lines{"7 - Check Formlist... self consistent"}));
    int32_t other = 0;
    HCRTEL(FZMAIN(), 0, 0, other);
    HTYPEL(other, forms_kind::MENU);
    // Plants an element of type MENU at position 1 of the form list, the kind of entry the check
    // has to report.
    HADDI1(forms_record().forms_root, 1, other);
    ASSERT_EQ(lines("DEBUG CHECK"), "");
    EXPECT_EQ(debug_lines(), (Lines{"  Debug - element " + std::to_string(other) + "  of type " +
                                    std::to_string(forms_kind::MENU) + " at at formlist(1) is not a form"}));
    ASSERT_EQ(lines("DEBUG LIST 1\nDEBUG LIST 9"), "");
    const Lines entries = debug_lines();
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0].rfind("Formlist(1) is element " + std::to_string(other) + ", type ", 0), 0U);
    EXPECT_EQ(entries[1], "Formlist(9) - index out of range.");
    // The planted entry leaves the list before its element is deleted, so the list does not hold
    // the id of a deleted element.
    HEXTIR(forms_record().forms_root, 1, -1);
    HDLTEL(other);
}

TEST_F(DebugCommands, TheEventTraceNamesTheButtonWithItsLeadingBlank) {
    // The event decides how the last number is written: event 25 turns 4194304 into the button
    // name ADJUST, event 35 prints 65 as a right-aligned number, and event 4 leaves it out.
    EXPECT_EQ(event_trace_text(5, 25, 4194304), "    Widget 5, event (25) UI_CLICK_MOUSE { ADJUST}");
    EXPECT_EQ(event_trace_text(5, 35, 65), "    Widget 5, event (35) UI_KEY_PRESSED {           65}");
    EXPECT_EQ(event_trace_text(5, 4, 0), "    Widget 5, event (4) UI_SELECT");
    MTRSFL(kDebugListingFlag, kFormsTraceLevel);
    // Three calls give two lines. Action 7 has no name and is written as unknown, and the third
    // call passes event 21, which is pointer motion.
    FZDBWA(2, 9, 0);
    FZDBWA(7, 9, 0);
    FZDBWA(0, 9, 21);
    EXPECT_EQ(debug_lines(), (Lines{"    Widget 9, Action QUIT (2)", "    Widget 9, Action unknown (7)"}))
        << "pointer motion is never traced";
}

// Every step on a store with a form, a gadget and an element dump: none
// fails, and the dumps write what they name.
TEST_F(DebugCommands, EveryStepRunsAndTheDumpsWriteTheirHeadings) {
    ASSERT_EQ(lines("SETUP FORM !!FULL\nBUTTON .OK 'Apply'\nEXIT\nSHOW !!FULL"), "");
    const int32_t full = form_named("FULL");
    const std::string element = std::to_string(full);
    // A command and one line its dump must contain. An empty heading means that the output is not
    // looked at.
    struct Case {
        std::string line;
        std::string heading;
    };
    const std::vector<Case> cases = {
        {"DEBUG SHOWN", "Graphics forms in use"},
        {"DEBUG WORKSTATION", "Graphics Workstation Data"},
        {"DEBUG FORM 0", "FORM : FULL, element id. " + element + ", type DIALOG"},
        {"DEBUG FORM " + element, "Title            :"},
        {"DEBUG LIST", "List of defined forms"},
        {"DEBUG FIND " + element, "Element " + element + " is Formlist(1)"},
        {"DEBUG FIND 1", "Element 1  is not in the Formlist"},
        {"DEBUG TOKENS", "This module has no token listing"},
        {"DEBUG STACKS", "Stack: current forms, entries 0"},
        {"DEBUG TRACKED", "   Kestro   Attribute"},
        {"DEBUG ELEMENT " + element, "String data"},
        {"DEBUG ELEMENT 0", "Kestro element id 0 does not exist"},
        {"DEBUG WIDGETS DETAILS GADGETS", "Gadget Name             Kestro    Type           Window ID"},
        {"DEBUG KERNEL SWITCH", ""},
        {"DEBUG MEMORY", ""},
        {"DEBUG EVENTS ON", ""},
        {"DEBUG EVENTS OFF", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        lines(c.line);
        // Emptied on every turn, even when there is no heading to check, so a heading cannot be
        // matched by the output of an earlier command.
        const Lines written = debug_lines();
        if (!c.heading.empty()) {
            EXPECT_TRUE(has(written, c.heading)) << ::testing::PrintToString(written);
        }
    }
    // KERNEL SWITCH ran once in the table. Inverting 0 sets all 32 bits, which reads as -1; a
    // second SWITCH in the table would bring the word back to 0.
    EXPECT_EQ(forms_debug_record().kernel_word, -1) << "every bit inverted";
    // The versions are written on the request stream and not on the debug stream, so they need a
    // collector of their own.
    RegisteredCollector requests;
    collect(kRequestStream, requests);
    ASSERT_EQ(lines("DEBUG VERSIONS"), "");
    ASSERT_EQ(requests.lines.size(), 2U);
    EXPECT_EQ(requests.lines[0].rfind("Formlib Version : ", 0), 0U);
    EXPECT_EQ(requests.lines[1].rfind("Intmngr Version : ", 0), 0U);
    lines("HIDE !!FULL");
}

// The kernel error the command raises is a fatal one: the module ends.
TEST_F(DebugCommands, AKernelErrorEndsTheModule) {
    const TempDir dir;
    const std::string out = dir.file("out");
    // The command ends its process, so it runs in a child. The child's stdout goes to a file that
    // the parent reads afterwards.
    const int status = run_in_child([&] {
        FAIL_CHILD_IF(std::freopen(out.c_str(), "w", stdout) == nullptr, 90);
        RIOTTY();
        lines("DEBUG KERNEL ERROR");
        // Reached only if the command returns. The flush after it makes sure the words would be in
        // the file, so their absence shows that the process ended earlier.
        std::printf("went on\n");
        std::fflush(nullptr);
        return 0;
    });
    // A child that failed to open its output would also end with a non-zero status, so the text of
    // the file is checked too.
    EXPECT_NE(status, 0);
    const std::string text = read_whole_file(out);
    EXPECT_NE(text.find("FATAL ERROR 2"), std::string::npos) << text;
    EXPECT_EQ(text.find("went on"), std::string::npos) << text;
}

TEST_F(DebugCommands, RestoresAreReported) {
    ASSERT_EQ(lines("DEBUG RESTORES"), "");
    const Lines report = debug_lines();
    ASSERT_FALSE(report.empty());
    // The count in front of this text is left open, since it depends on what has been restored so
    // far; the summary must be the last line.
    EXPECT_NE(report.back().find(" successful binary restores made"), std::string::npos);
}

}  // namespace
}  // namespace krv::testing
