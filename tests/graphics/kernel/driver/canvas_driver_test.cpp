/*
 * Drives the kernel's canvas driver through its command calls and checks what arrives at the far
 * end: driver state, PRN tables, queued errors, console text, counted GDI calls and pixels. A
 * typical test opens a picture, defines a bundle, draws lines, shows the picture in a view and
 * then compares the counts before and after a command. Driver state, test clock and polyline log
 * are global, so tests that change modes such as the trace, the clock or the log put them back
 * before they end. Errors are read as pairs of numbers and have to be read off before the next
 * check, or they would count towards it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/kernel/driver/canvas_driver.h"
#include "graphics/kernel/driver/canvas_fixture.h"
#include "graphics/kernel/driver/prn_tables.h"
#include "graphics/kernel/driver/view_table.h"
#include "graphics/kernel/interface/interface_common.h"
#include "platform/os/test_clock.h"
#include "runtime/console/console.h"

namespace krv::testing {
namespace {

using Errors = std::vector<std::pair<int32_t, int32_t>>;

// The counters are running totals that also include setup calls, so callers take a reading first
// and compare differences.
int64_t gdi_calls(int32_t operation) { return gdi_layer().calls[static_cast<std::size_t>(operation)]; }

TEST_F(CanvasTest, TheOutputStateCheckOrdersOutputOperations) {
    struct Case {
        int32_t state;
        int32_t klass;
        int32_t operation;
        int32_t state_after;
        // Consulted just for operations 5 and 2, which leave a visible trace; for 17 and 70 the
        // state and the errors are what is checked.
        bool performed;
        Errors errors;
    };
    // Class 2 operation 5 "Define segment" pushes a segment context when
    // performed: the stack shows it.
    const std::vector<Case> cases{
        {kOutputIdle, 2, 5, kOutputIdle, true, {{17, 3}}},
        {kOutputOpen, 2, 5, kOutputOpen, true, {}},
        {kOutputRunning, 2, 5, kOutputRunning, false, {}},
        {kOutputIdle, 2, 2, kOutputIdle, false, {}},
        {kOutputOpen, 2, 2, kOutputIdle, true, {}},
        {kOutputOpen, 2, 17, kOutputOpen, true, {}},        // class 0: as class 1
        {kOutputOpen, 2, 70, kOutputOpen, true, {{3, 4}}},  // past the table: as class 1, to its handler
    };
    for (const Case& c : cases) {
        CanvasDriverState& d = canvas_driver();
        // State, stack and picture are planted afresh for each row, so no row depends on the one
        // before. Picture 9 is a marker: a performed operation 2 turns it into 0, an ignored one
        // leaves 9.
        d.output_state = c.state;
        d.segment_stack.clear();
        d.picture = 9;
        std::array<int32_t, 5> ints{0, c.operation == 5 ? 5 : 0, 0, 0, 0};
        std::array<float, 1> reals{};
        GKDSTC(c.klass, c.operation, ints, reals);
        EXPECT_EQ(d.output_state, c.state_after) << c.operation;
        if (c.operation == 5) {
            EXPECT_EQ(d.segment_stack.size(), c.performed ? 1u : 0u);
        }
        if (c.operation == 2) {
            EXPECT_EQ(d.picture, c.performed ? 0 : 9);
        }
        // Each row expects just its own errors: the {17, 3} of the first row must be gone when the
        // second is read. That first row also shows that an error need not stop the operation,
        // since the segment is still pushed.
        EXPECT_EQ(queued_errors(), c.errors) << c.state << " " << c.operation;
    }
    EXPECT_EQ(take_errors(), (Errors{{3, 4}}));  // the handler's fatal error for 70, reported at once
    // Operation 1 while output is open first releases it.
    CanvasDriverState& d = canvas_driver();
    d.output_state = kOutputOpen;
    d.picture = 9;
    std::array<int32_t, 1> picture{4444};
    std::array<float, 1> reals{};
    GKDSTC(2, 1, picture, reals);
    EXPECT_EQ(d.picture, 0);
    EXPECT_EQ(d.output_state, kOutputRunning);  // not found: the state during the call stays
    EXPECT_TRUE(queued_errors().empty());
    // The driver state outlives this test, so the running state left by the failed call is taken
    // back by hand.
    d.output_state = kOutputIdle;
}

TEST_F(CanvasTest, TheVertexCounterPrintsAndResets) {
    GKPERF(0);
    GKPERF(1);
    // The last line is 80 characters and a newline, hence 81 from the end. The number is
    // right-aligned in ten columns from column 20, which is where 1234 is looked for below.
    EXPECT_EQ(last_standard_output().substr(last_standard_output().size() - 81, 55),
              " ------------------          0 vtces ------------------");
    canvas_driver().vertex_counter = 1234;
    GKPERF(3);
    const std::string out = last_standard_output();
    const std::string line = out.substr(out.size() - 81, 80);
    EXPECT_EQ(line.substr(20, 10), "      1234");
    EXPECT_EQ(line.size(), 80u);
    EXPECT_EQ(canvas_driver().vertex_counter, 0);
    open_picture(1);
    line_of({0, 0, 10, 0, 10, 10});
    show(1);
    GUPVEW(0, 0);
    // The counter was reset to 0 above, so the 3 comes from the three points of the one polyline.
    EXPECT_EQ(canvas_driver().vertex_counter, 3);
}

TEST_F(CanvasTest, TheTracePrintsEachHandlerCallWithItsTitleAndWords) {
    open_picture(1);
    const int32_t view = show(1);
    // Tracing is on for this one call, so that setup calls do not print and the title searched for
    // belongs to it.
    canvas_driver().trace = 1;
    GRGVEW(view, 0);
    canvas_driver().trace = 0;
    const std::string out = last_standard_output();
    const std::size_t at = out.rfind("GCCVMZ   10   12: Regenerate view");
    ASSERT_NE(at, std::string::npos) << out.substr(out.size() > 400 ? out.size() - 400 : 0);
    // Two words of eight columns each make 16 characters. The seven blanks before the view number
    // fit only while that number has one digit.
    EXPECT_EQ(out.substr(out.find('\n', at) + 1, 16), "       " + std::to_string(view) + "       0");
    EXPECT_TRUE(take_errors().empty());
}

TEST_F(CanvasTest, OptionsAndEscapesAreCheckedKeywordByKeyword) {
    GFIWKS("");
    int32_t slot = 0;
    // PERF without a value starts the counter at 0, while PERF 0 further down sets it to -1, which
    // is distinct from a running counter that has seen no vertices.
    ASSERT_TRUE(GSTWKS(0, "DTRACE 1,PERF", slot));
    EXPECT_TRUE(take_errors().empty());
    EXPECT_EQ(canvas_driver().trace, 1);
    EXPECT_EQ(canvas_driver().vertex_counter, 0);
    canvas_driver().trace = 0;
    GE1DEV(7, "XSYNC 2,PERF 0");
    EXPECT_TRUE(take_errors().empty());
    EXPECT_EQ(canvas_driver().vertex_counter, -1);
    GE1DEV(7, "XSYNC 1,WOBBLE 3");
    ASSERT_FALSE(kernel_reports().empty());
    // Copied before the errors are taken, so its texts stay readable whatever that call does to
    // the list of reports.
    const KernelReport report = kernel_reports().back();
    ASSERT_EQ(take_errors(), (Errors{{34, 2}}));
    ASSERT_EQ(report.texts.size(), 1u);
    EXPECT_EQ(report.texts[0].rfind("ROVIRO(7)", 0), 0u) << report.texts[0];
    EXPECT_NE(report.texts[0].find("WOBBLE"), std::string::npos) << report.texts[0];
    GE1DEV(7, std::string(257, 'P'));
    EXPECT_EQ(take_errors(), (Errors{{103, 1}}));
    std::array<char, 9> name{};
    GKDRVN(name);
    // The name fills all nine characters and leaves no room for a terminator, so the string is
    // built from pointer and length.
    EXPECT_EQ(std::string(name.data(), name.size()), "ROVIRO(7)");
    GFIWKS("");
    take_errors();
    ASSERT_TRUE(GSTWKS(0, "", slot));
}

TEST_F(CanvasTest, ABundleSendsItsColourOnceAndAgainOnlyWhenItChanges) {
    open_picture(1);
    bundle("LINEAR", 5, "COLOUR 3,THICK");
    const int32_t view = show(1);
    const int64_t colours = gdi_calls(25);
    const int64_t widths = gdi_calls(27);
    line_of({0, 0, 10, 0});
    line_of({0, 5, 10, 5});
    EXPECT_EQ(gdi_calls(25) - colours, 1);
    EXPECT_EQ(gdi_calls(27) - widths, 1);
    const int32_t position = prn_find(kLinearPrn, 5);
    EXPECT_EQ(gdi_layer().pens.size(), 1u);
    EXPECT_EQ(gdi_layer().pens.front()->width, 3);  // THICK
    // A new background alone needs nothing for a copy pen drawn normally,
    // but an exclusive-or pen mixes with it.
    set_background(view, 2);
    line_of({0, 7, 10, 7});
    EXPECT_EQ(gdi_calls(25) - colours, 1);
    GSTTMD();
    line_of({0, 8, 10, 8});
    EXPECT_EQ(gdi_calls(25) - colours, 2);
    set_background(view, 4);
    line_of({0, 8, 10, 8});
    EXPECT_EQ(gdi_calls(25) - colours, 3);
    GFITMD();
    // Colour 5 changed: only the PRNs of colour 5 are prepared again.
    bundle("LINEAR", 6, "COLOUR 5");
    // The line makes the driver prepare PRN 6; without it, the cleared flag checked below would
    // prove nothing about GCHCOL.
    line_of({0, 9, 10, 9});
    const int32_t five = prn_find(kLinearPrn, 6);
    GCHCOL(5);
    EXPECT_EQ(prn_get(kLinearPrn, five, prn_attribute::kPrepared), 0);
    EXPECT_NE(prn_get(kLinearPrn, position, prn_attribute::kPrepared), 0);
    EXPECT_TRUE(take_errors().empty());
}

TEST_F(CanvasTest, PrnsAreRedefinedWithinTheirRangesAndQueried) {
    // Word 0 comes back as 1 or 0 for found or not, words 1 and 2 name the kind and the PRN, and
    // word 3 is the element that receives the answer.
    std::array<int32_t, 4> query{0, kLinearPrn, 12, 0};
    HCRTEL(kernel_state().area, 0, 0, query[3]);
    // Pairs are attribute and value in turn. An empty list leaves the new element without items,
    // which wipes the definition but keeps the PRN known, as the query after it shows.
    auto redefine = [](int32_t kind, int32_t prn, std::vector<int32_t> pairs) {
        int32_t element = 0;
        HCRTEL(kernel_state().area, 0, 0, element);
        if (!pairs.empty()) HPUTIA(element, 1, pairs, static_cast<int32_t>(pairs.size()));
        std::array<int32_t, 3> ints{kind, prn, element};
        std::array<float, 1> reals{};
        GCCVMZ(22, ints, reals);
    };
    redefine(kLinearPrn, 12, {2, 12});
    EXPECT_EQ(queued_errors(), (Errors{{60, 2}}));
    redefine(kLinearPrn, 12, {2, 8193, 1, 4});
    EXPECT_TRUE(queued_errors().empty());
    std::array<float, 1> reals{};
    GCCVMZ(23, query, reals);
    EXPECT_EQ(query[0], 1);
    const std::span<const int32_t> answer = HQIXIR(query[3]);
    // Attributes come back in ascending order although 2 was given before 1, and 3, 4 and 9 are
    // reported without having been set.
    EXPECT_EQ(std::vector<int32_t>(answer.begin(), answer.end()),
              (std::vector<int32_t>{1, 4, 2, 8193, 3, 8291, 4, 8192, 9, 8291}));
    redefine(kLinearPrn, 12, {});
    GCCVMZ(23, query, reals);
    EXPECT_EQ(query[0], 1);
    EXPECT_TRUE(HQIXIR(query[3]).empty());
    redefine(kFillPrn, 13, {1, 3});
    EXPECT_EQ(queued_errors(), (Errors{{97, 2}}));
    redefine(kFillPrn, 13, {6, 4, 1, 3, 6, 8192});
    // The leading 7 equals the record's length and 13 is the PRN. The second value for attribute 6
    // does not replace the first: 4 and 8192 are both kept, each followed by the 3.
    EXPECT_EQ(prn_record(kFillPrn, prn_find(kFillPrn, 13)), (std::vector<int32_t>{7, 13, 6, 4, 3, 8192, 3}));
    query = {0, kMarkerPrn, 77, query[3]};
    GCCVMZ(23, query, reals);
    EXPECT_EQ(query[0], 0);
    EXPECT_EQ(queued_errors(), (Errors{{48, 2}}));
}

TEST_F(CanvasTest, HighlightingBlinksOnTheTestClock) {
    open_picture(1);
    bundle("LINEAR", 5, "COLOUR 3");
    line_of({10, 10, 110, 10});
    const int32_t view = show(1);
    GUPVEW(view, 0);
    os::set_test_clock(os::TestClock{{1'000'000, 0}, 0, 0});
    struct Case {
        int32_t duration;
        int64_t flushes;
        // Colour 3 is red, so a finished blink and duration 0 leave the segment in its own colour,
        // while -1 leaves it in the green highlight.
        gdi::Colour colour;
    };
    set_highlight(view, 4);
    // Every pass of a blink flushes, and the end once more: 7 erase and 7 draw
    // passes in 2.5 seconds.
    for (const Case c : {Case{25, 15, kRgbRed}, Case{0, 1, kRgbRed}, Case{-1, 1, kRgbGreen}}) {
        const int64_t before = gdi_calls(7);
        GTHITV(view, {segment_, 0, 0}, c.duration);
        EXPECT_TRUE(take_errors().empty());
        EXPECT_EQ(gdi_calls(7) - before, c.flushes) << c.duration;
        EXPECT_EQ(at(50, 289), c.colour) << c.duration;  // straight into the window
    }
    os::clear_test_clock();
}

TEST_F(CanvasTest, EditsEraseInTheFirstAnnouncementAndDrawInTheSecond) {
    open_picture(1);
    bundle("LINEAR", 5, "COLOUR 3");
    line_of({10, 10, 110, 10});
    const int32_t view = show(1);
    GUPVEW(view, 0);
    ASSERT_EQ(at(50, 289), kRgbRed);
    // Logging starts after the first drawing, so the sizes below count the edits alone and add up:
    // hiding makes 1, showing 2, deleting 3.
    gdi::log_polylines(true);
    GSTSGA(segment_, "VIS", false);
    EXPECT_EQ(gdi::polyline_log().size(), 1u);  // erased once, nothing drawn after
    GUPVEW(view, 0);
    EXPECT_EQ(at(50, 289), 0u);
    GSTSGA(segment_, "VIS", true);
    // The segment was hidden, so there was nothing to erase and the one new polyline is the
    // drawing.
    EXPECT_EQ(gdi::polyline_log().size(), 2u);
    GUPVEW(view, 0);
    EXPECT_EQ(at(50, 289), kRgbRed);
    GCLSEG(segment_);
    EXPECT_EQ(gdi::polyline_log().size(), 3u);  // erased once
    GUPVEW(view, 0);
    EXPECT_EQ(at(50, 289), 0u);
    gdi::log_polylines(false);
    EXPECT_TRUE(take_errors().empty());
}

}  // namespace
}  // namespace krv::testing
