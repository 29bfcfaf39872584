/*
 * Creates profiles from a whole D2_Profile or span by span from a start point, and reads them back
 * through the query functions. bulged_square supplies a closed shape with one bulged side, and
 * profile_of reaches the stored object for its closed flag and label. A profile built in steps
 * takes spans until it is closed, and after that further spans are refused with a message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/modeller/gm_cc_create.h"
#include "geometry/modeller/gm_cc_profiles.h"
#include "geometry/modeller/gm_cc_settings.h"
#include "geometry/modeller/gm_checks.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_profile.h"
#include "journal_capture.h"
#include "modeller_fixture.h"

namespace {

using gm_testing::JournalCapture;
using gm_testing::ModellerTest;
using InterfaceProfilesTest = ModellerTest;

// A span is given by its bulge and end vertex and starts where the last one ended. close adds the
// span back to (0, 0), which makes four.
D2_Profile bulged_square(double side) {
    D2_Profile p(D2_Point(0, 0), 4);
    p.addSpan(0, D2_Point(side, 0));
    p.addSpan(0, D2_Point(side, side));
    p.addSpan(0.5, D2_Point(0, side));
    p.close(0);
    return p;
}

// The cast is unchecked, so id must name a live profile.
const GM_Profile& profile_of(int32_t id) { return *static_cast<const GM_Profile*>(gm_find_object(id)); }

TEST_F(InterfaceProfilesTest, WholeProfileIsClosedAndJournalledAsItsSpans) {
    // Comes before the capture because this call writes a journal line of its own, and the whole
    // list is compared below.
    gm_SetDefaultLabel(2);
    JournalCapture journal;
    const int32_t id = gm_CreateProfile(bulged_square(10));
    ASSERT_GT(id, 0);
    EXPECT_EQ(gm_QueryNumberOfSpans(id), 4);
    EXPECT_TRUE(profile_of(id).isClosed());
    EXPECT_EQ(profile_of(id).label(), 2);
    EXPECT_EQ(gm_QueryProfile(id), bulged_square(10));
    // Three numbers for each of four vertices make 12: x, y and the bulge of the span leaving that
    // vertex. The 0.5 thus stands with (10, 10), at arr(9), and the start point is not repeated at
    // the end.
    const std::vector<std::string> expected = {
        "arr := rvec 12", "arr(1) := 0",  " arr(2) := 0",  "  arr(3) := 0",   "arr(4) := 10",
        " arr(5) := 0",   "  arr(6) := 0", "arr(7) := 10", " arr(8) := 10",   "  arr(9) := 0.5",
        "arr(10) := 0",   " arr(11) := 10", "  arr(12) := 0", " prof" + std::to_string(id) + " := [ gmcpro arr 4 ]",
        "prof := rvec 12", "gmqpro prof" + std::to_string(id) + " , prof ; prof"};
    EXPECT_EQ(journal.lines(), expected);
    const D2_Span third = gm_QuerySpan(id, 3);
    EXPECT_EQ(third, D2_Span(D2_Point(10, 10), 0.5, D2_Point(0, 10)));
    EXPECT_TRUE(messages().empty());
}

TEST_F(InterfaceProfilesTest, ProfileWithoutSpansIsRefused) {
    const int32_t before = GM_ObjectRegistry::instance().lastId();
    EXPECT_EQ(gm_CreateProfile(D2_Profile(D2_Point(1, 1), 0)), 0);
    EXPECT_EQ(last_text(), "GMCPRO/gm_CreateProfile - Profile has too few spans");
    EXPECT_EQ(messages().back().code, 2021);
    // The next object would get this id, so finding nothing there shows that the refused profile
    // was not left registered.
    EXPECT_EQ(gm_find_object(before + 1), nullptr);
}

TEST_F(InterfaceProfilesTest, SpanBySpanUntilClosed) {
    const int32_t id = gm_CreateProfile(D2_Point(0, 0));
    gm_AddEndSpan(0, id);
    EXPECT_EQ(last_text(), "GMAESP/gm_AddEndSpan - Profile has too few spans");
    EXPECT_FALSE(profile_of(id).isClosed());
    gm_AddSpan(0, D2_Point(10, 0), id);
    // Within 1e-6 of the last vertex: dropped without a message.
    gm_AddSpan(0, D2_Point(10, 5e-7), id);
    EXPECT_EQ(gm_QueryNumberOfSpans(id), 1);
    gm_AddSpan(0, D2_Point(10, 10), id);
    // The one message is from the refused close above, so the dropped span sent none.
    EXPECT_EQ(messages().size(), 1U);
    // Closing adds the span from (10, 10) back to (0, 0) and takes the count from 2 to 3.
    gm_AddEndSpan(0, id);
    EXPECT_TRUE(profile_of(id).isClosed());
    EXPECT_EQ(gm_QueryNumberOfSpans(id), 3);
    gm_AddSpan(0, D2_Point(20, 20), id);
    EXPECT_EQ(last_text(), "GMASPN/gm_AddSpan - Profile already closed");
    EXPECT_EQ(messages().back().code, 2020);
    gm_AddEndSpan(0, id);
    EXPECT_EQ(last_text(), "GMAESP/gm_AddEndSpan - Profile already closed");
    EXPECT_EQ(gm_QueryNumberOfSpans(id), 3);
}

TEST_F(InterfaceProfilesTest, SpanIndexAndBadIds) {
    const int32_t id = gm_CreateProfile(bulged_square(4));
    JournalCapture journal;
    // Spans count from 1, so four of them allow 1 to 4; these are the nearest values outside.
    for (const uint32_t bad : {0U, 5U}) {
        EXPECT_EQ(gm_QuerySpan(id, bad), D2_Span());
        EXPECT_EQ(last_text(), "GMQSPN/gm_QuerySpan arg. 2 - Index out of range");
    }
    const int32_t box = gm_CreateBox(1, 1, 1);
    EXPECT_EQ(gm_QueryNumberOfSpans(box), 0);
    EXPECT_EQ(last_text(), "GMQNSP/gm_QueryNumberOfSpans - Invalid Profile id");
    const D2_Profile none = gm_QueryProfile(box);
    EXPECT_EQ(last_text(), "GMQPRO/gm_QueryProfile - Invalid Profile id");
    EXPECT_EQ(none.numberOfSpans(), 0);
    EXPECT_EQ(none.firstVertex(), D2_Point(0, 0));
    gm_AddSpan(0, D2_Point(1, 1), -1);
    EXPECT_EQ(last_text(), "GMASPN/gm_AddSpan - Invalid Profile id");
    const std::vector<std::string> lines = journal.lines();
    ASSERT_EQ(lines.size(), 6U);
    EXPECT_EQ(lines[0], "span := rvec 5");
    EXPECT_EQ(lines[1], "gmqspn  prof" + std::to_string(id) + " , 0, span ; span");
    // The id -1 is written as its unsigned 32-bit value, and the refused call is journalled all
    // the same.
    EXPECT_EQ(lines[5], "gmaspn 0, rvec(1 , 1), BAD_ID4294967295 ");
}

}  // namespace
