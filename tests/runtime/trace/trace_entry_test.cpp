// Entry, exit and value lines as the routine layer and the object layer write
// them, read back from the tracer's saved lines.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "runtime/trace/tracer.h"
#include "runtime/trace/value_tracers.h"
#include "system/text/name_codes.h"
#include "trace_fixture.h"

namespace krv {
namespace {

using Lines = std::vector<std::string>;
using EntryTest = testing::TraceTest;

// The object reports the entry when it is built and the exit when the function returns. It needs a
// name: an unnamed temporary would exit at the end of its own statement.
void traced_routine() { const RoutineTrace<kMessageRoutinesFlag> trace("meslib/MOLMES"); }

TEST_F(EntryTest, RoutinesReportEntryAndExitOnlyUnderTheirFlag) {
    traced_routine();
    EXPECT_EQ(lines(), Lines{});

    MTRSFL(kMessageRoutinesFlag, 1);
    traced_routine();
    EXPECT_EQ(lines(), Lines{".meslib/MOLMES"});  // no exit lines while flag 23 is 0

    // Starts a new window: lines() returns what was saved since the last mark, so the line checked
    // above does not come back.
    mark();
    MTRSFL(kTraceExitLinesFlag, 1);
    traced_routine();
    EXPECT_EQ(lines(), (Lines{".meslib/MOLMES", ".Exit meslib/MOLMES"}));
}

TEST_F(EntryTest, EntryLinesAreIndentedByDepth) {
    MTRSFL(kDatabaseAccessFlag, 1);
    MTRSFL(kTraceExitLinesFlag, 1);
    {
        // The objects are destroyed in reverse order, so the inner routine exits first and the
        // call stack unwinds correctly.
        MTR_Entry outer(kDatabaseAccessFlag, "DB_DB::open");
        MTR_Entry inner(kDatabaseAccessFlag, "DB_Element::name");
        // The pieces collect on one line until the call without arguments ends it, which gives
        // "n=42".
        inner.Trace("n=");
        inner.Trace(42);
        inner.Trace();
    }
    EXPECT_EQ(lines(), (Lines{".DB_DB::open", ". DB_Element::name", ".  n=42", ". Exit DB_Element::name",
                              ".Exit DB_DB::open"}));
}

TEST_F(EntryTest, ChannelZeroNeverTraces) {
    // With all the flags on, the silence below can only come from the channel being 0.
    for (int32_t flag = 1; flag <= kTraceFlagCount; ++flag) MTRSFL(flag, 1);
    {
        MTR_Entry none;
        MTR_Entry zero(0, "Zero");
        zero.Trace("value");
        zero.Trace();
        EXPECT_EQ(zero.Channel(), 0);
    }
    EXPECT_EQ(lines(), Lines{});
}

// Flags run from 1 to 50. An entry object given a number outside them falls back to channel 0, and
// a number that is too high is also reported on standard error, here for 51.
TEST_F(EntryTest, ChannelsOutsideTheFlagsAreRefused) {
    for (int32_t flag = 1; flag <= kTraceFlagCount; ++flag) MTRSFL(flag, 1);
    ::testing::internal::CaptureStderr();
    {
        MTR_Entry wrong(51, "Wrong");
        MTR_Entry negative(-4, "Negative");
        EXPECT_EQ(wrong.Channel(), 0);
        EXPECT_EQ(negative.Channel(), 0);
    }
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("MTR_Entry: trace flag 51"), std::string::npos) << errors;
    EXPECT_EQ(lines(), Lines{});
}

TEST_F(EntryTest, DefaultChannelIsSix) {
    MTRSFL(kGeneralCommandsFlag, 1);
    { MTR_Entry entry("Plain"); }
    EXPECT_EQ(lines(), Lines{".Plain"});
}

TEST_F(EntryTest, ARoutineWithALevelReportsFromThatLevelOn) {
    struct Case {
        int32_t value;
        bool any_level;  // RoutineTrace<flag>
        bool level_two;  // RoutineTrace<flag, 2>
    };
    // Without a level, any value other than 0 reports, even -3. With level 2 the value must be at
    // least 2, so 1 and -3 write only the first line.
    for (const Case& c : {Case{0, false, false}, Case{-3, true, false}, Case{1, true, false},
                          Case{2, true, true}, Case{9, true, true}}) {
        mark();
        MTRSFL(kQueryLibrariesFlag, c.value);
        { const RoutineTrace<kQueryLibrariesFlag> trace("ascii/ASTRIM"); }
        { const RoutineTrace<kQueryLibrariesFlag, 2> trace("ixlib/IXSIZE"); }
        Lines expected;
        if (c.any_level) expected.push_back(".ascii/ASTRIM");
        if (c.level_two) expected.push_back(".ixlib/IXSIZE");
        EXPECT_EQ(lines(), expected) << "flag value " << c.value;
    }
}

// The exit looks at the flag as it is at that moment, not as it was at entry. Since inner never
// put a frame on the stack, its exit closes the frame on top, which is that of queryact/QOUTER.
TEST_F(EntryTest, ExitIsReportedWhenTheFlagWasSetInBetween) {
    MTRSFL(kActionsFlag, 1);
    MTRSFL(kTraceExitLinesFlag, 1);
    const RoutineTrace<kActionsFlag> outer("queryact/QOUTER");
    {
        MTR_Entry inner(kDatabaseAccessFlag, "Inner");  // its flag is 0: no entry
        MTRSFL(kDatabaseAccessFlag, 1);
    }  // ...but the exit is reported, and the tracer closes the frame it has
    EXPECT_EQ(lines(), (Lines{".queryact/QOUTER", ".Exit queryact/QOUTER"}));
    // The frame of outer is already closed. With its flag back at 0, its destructor at the end of
    // the test does not report a second exit.
    MTRSFL(kActionsFlag, 0);
}

TEST_F(EntryTest, ANegativeHandleLeavesTheEntryLineOpen) {
    MTRSFL(kFilelibFlag, 1);
    {
        // The minus sign in the template argument keeps the line open, so the unit number follows
        // the name; the true passed to MTRINT then ends the line.
        const RoutineTrace<-kFilelibFlag> trace("filelib/FHOPEN");
        MTRINT(" unit=", 7, true);
    }
    {
        // In the object layer the third argument, false, does the same, and the plain Trace call
        // ends the line.
        MTR_Entry entry(kFilelibFlag, "Open", false);
        entry.Trace(" more");
        entry.Trace();
    }
    EXPECT_EQ(lines(), (Lines{".filelib/FHOPEN unit=7", ".Open more"}));
}

TEST_F(EntryTest, ObjectLayerValueLayouts) {
    MTRSFL(kGeneralCommandsFlag, 1);
    // Six values, because five fit on a line in fields of 12 characters; the sixth shows the wrap.
    const std::array<int, 6> integers = {1, -2, 3, 4, 5, 600};
    // Above the largest int32_t, 2147483647: printed as a signed number it would come out as
    // -294967296.
    const std::array<unsigned, 1> big = {4000000000U};
    // The double nearest to 1.005 lies slightly below it, so two decimals give 1.00 and not 1.01.
    const std::array<double, 2> reals = {1.005, -2.5};
    // One character per integer, taken from the low byte: 'A' + 256 still prints as A.
    const std::array<int, 3> words = {'A' + 256, 'B', 'C'};
    const std::array<int, 2> reference = {12, 345};
    const std::array<MUVO_Hash, 2> codes = {MUVO_Hash(0), MUVO_Hash(name_code("PIPE"))};
    {
        MTR_Entry entry("Values");
        // An array first ends the current line. Where nothing is pending, as after the entry line
        // or another array, that leaves an empty line in the expected output.
        entry.Trace(integers.data(), 6);
        entry.Trace(big.data(), 1);
        entry.Trace(reals.data(), 2);
        entry.Trace(2.25F);
        entry.Trace('c');
        entry.Trace(std::string("s"));
        entry.Trace("xyz", 2);
        // The order of the arguments selects the layout: count before pointer prints the integers
        // as characters, pointer before count prints them as numbers.
        entry.Trace(3, words.data());
        entry.Trace();
        entry.Trace(MUVO_Hash(name_code("INDEX")));
        entry.TraceRef(reference.data());
        // Leaves 20 characters in front of the bar, counting the leading dot: 16 are written and 4
        // blanks are added.
        entry.TabTo(20);
        entry.Trace("|");
        entry.Trace(codes.data(), 2);
    }
    EXPECT_EQ(lines(), (Lines{
                           ".Values",
                           "",
                           ".            1          -2           3           4           5",
                           ".          600",
                           "",
                           ".   4000000000",
                           "",
                           ".         1.00       -2.50",
                           ". 2.25csxyABC",
                           ". INDEX  =12/345    |",
                           ". NULL   PIPE   ",
                       }));
}

TEST_F(EntryTest, RoutineLayerValueTracers) {
    // The lowest bit decides: -1 and 1 are True, 0 and 2 are False. Eleven values are used because
    // ten fit on a line.
    const std::array<int32_t, 11> logicals = {-1, 0, 1, 2, -1, 0, 0, 0, 0, 0, -1};
    // Exactly halfway between two decimals; it rounds to the even digit, 0.12.
    const std::array<float, 1> reals = {0.125F};
    const std::array<int32_t, 1> codes = {name_code("CLAIM")};
    const std::array<int32_t, 2> text = {'O', 'K'};
    MTRHSH("code=", 0, true);
    MTRHSH("code=", name_code(":AB"), true);
    // The last argument tells whether the line ends. Here and in the next call it is false, so
    // three values share one line until MTRREL closes it.
    MTRLOG("on=", true, false);
    MTRINT(" n=", -5, false);
    MTRREL(" x=", 1.5F, true);
    MTRLAR("flags", logicals);
    MTRRAR("reals", reals);
    MTRHAR("codes", codes);
    MTRCAR("text=", text, false);
    // The next text starts at the 12th character, the leading dot included: 8 are written, then 3
    // blanks.
    MTRTAB(12);
    MTRTXT("t=", "abc", true);
    // A label leaves its line open, so MTREOL has to end it.
    MTRLAB("label");
    MTREOL();
    const std::array<int32_t, 2> reference = {1, 2};
    MTRREF("ref", reference, true);
    EXPECT_EQ(lines(), (Lines{
                           ".code=NULL   ",
                           ".code=:AB    ",
                           ".on=True   n=-5 x=1.50",
                           ".flags",
                           ".True  False True  False True  False False False False False ",
                           ".True  ",
                           ".reals",
                           ".        0.12",
                           ".codes",
                           ".CLAIM  ",
                           ".text=OK   t=abc",
                           ".label",
                           ".ref=1/2",
                       }));
}

// Text traced while output is inactive is dropped, not held back: after both switches are restored
// only "kept" appears.
TEST_F(EntryTest, ValuesAreWrittenOnlyWhileValueOutputIsActive) {
    MTRSSV(false);  // value output is off too: nothing is active
    MTRTXT("lost", "", true);
    MTRSSV(true);
    MTRSCP(true);  // profiling excludes line output
    MTRTXT("lost", "", true);
    MTRSCP(false);
    MTRTXT("kept", "", true);
    EXPECT_EQ(lines(), Lines{".kept"});
}

}  // namespace
}  // namespace krv
