// The 3D view events on a shown view: each cursor-function code's answer in
// the cursor-pick record and whether the release ends the command's wait,
// the plain pick with no command waiting, and the flash of a candidate's
// p-point markers.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "graphics/drawlist/view_events.h"
#include "module/cursor_pick.h"
#include "platform/kandor/event_queue.h"
#include "platform/pelvane/library.h"
#include "platform/pelvane/pelvane.h"
#include "support/view_fixture.h"
#include "ui/forms/fmalert/status_line.h"
#include "ui/forms/fmplug/forms_plugs.h"
#include "ui/forms/input_modes.h"

namespace krv::testing {
namespace {

using pelvane::SegmentName;

// Pixels of the centres of the boxes the fixture draws.
constexpr std::array<int32_t, 2> kElementPixel{60, 30};
constexpr std::array<int32_t, 2> kTubePixel{30, 70};
constexpr std::array<int32_t, 2> kAxesPixel{80, 80};
constexpr std::array<int32_t, 2> kPinPixel{20, 20};
constexpr std::array<int32_t, 2> kNothingPixel{95, 5};

class ViewEvents : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        show_view(20.0F, 10.0F);
        ASSERT_NE(view_number(), 0);
        FSTPLG(static_cast<ViewEventPlug>(&KRVEVG), forms_plug::kViewEvent);
        look_down_on_red_box({5, 1});
        box({-7, 2}, -20.0F, -20.0F);  // a tube piece of element (7, 2)
        box({3, 0}, 30.0F, -30.0F);    // the axes aid
        box({6, 0}, -30.0F, 30.0F);    // pin 2
        V3MAPV(view_);
        pelvane::GLUPDA(view_number());
        held_pick_candidate() = {};
        cursor_pick_record() = CursorPickRecord{};
        pick_state_record().kind = 0;
    }
    void TearDown() override {
        SCURIN(0);
        ViewTest::TearDown();
    }
    // A 10 x 10 box centred at (x, y) under the views' root.
    void box(const SegmentName& name, float x, float y) {
        pelvane::GLGOTO({0, 1000});
        pelvane::GLDFSG(pelvane::kChildSegment, name);
        pelvane::GLSATT(pelvane::kAttributeColour, static_cast<int32_t>(0x8000FF00U));
        std::array<float, 16> place{};
        pelvane::GLUNIT(place);
        place[12] = x;
        place[13] = y;
        pelvane::GLDFPR(1, name, {}, std::array{10.0F, 10.0F, 4.0F}, place);
    }
    void queue(int32_t code, const std::array<int32_t, 2>& at) {
        kandor::kandor_queue_event(canvas(), code, {kandor::kLeftButton, 0, at[0], at[1], {}, {}});
    }
    // A press and a click at the pixel under the waiting code; true when the
    // release ended the wait (the event queued after it is left unread).
    bool click_ends_wait(int32_t code, const std::array<int32_t, 2>& at) {
        SCURIN(code);
        queue(kandor::kButtonPress, at);
        queue(kandor::kClickRelease, at);
        queue(kandor::kPointerMotion, kNothingPixel);
        kandor::UISTRT();
        const bool ended = kandor::UIIFEV(canvas(), kandor::kPointerMotion);
        if (ended) kandor::UISTRT();
        return ended;
    }
    static bool flashed(const SegmentName& name) {
        const pelvane::Segment* s = pelvane::find_segment(name);
        return s != nullptr && s->flashed;
    }
};

TEST_F(ViewEvents, EachCodeAnswersThePickAndEndsTheWait) {
    const struct {
        const char* what;
        int32_t code;
        std::array<int32_t, 2> at;
        bool ends;
        std::array<int32_t, 2> result;
    } cases[] = {
        {"tube piece under code 6 keeps its negative word", 6, kTubePixel, true, {-7, 2}},
        {"tube piece under code 4 is its element", 4, kTubePixel, true, {7, 2}},
        {"element under code 6 is none", 6, kElementPixel, true, {0, 0}},
        {"element under code 23", 23, kElementPixel, true, {5, 1}},
        {"nothing under the cursor keeps waiting", 4, kNothingPixel, false, {0, 0}},
        {"an aid under code 4 is no candidate", 4, kAxesPixel, false, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cursor_pick_record() = CursorPickRecord{};
        EXPECT_EQ(click_ends_wait(c.code, c.at), c.ends);
        EXPECT_EQ(cursor_pick_record().element, c.result);
        EXPECT_EQ(cursor_pick_record().view, view_);
        EXPECT_FALSE(flashed({5, 1}));
        EXPECT_FALSE(flashed({-7, 2}));
    }
}

TEST_F(ViewEvents, PointPicksOnTheAxesAndPinsSaveTheirNumber) {
    SAVNOP(9);
    EXPECT_TRUE(click_ends_wait(7, kAxesPixel));
    int32_t number = -1;
    GETNOP(number);
    EXPECT_EQ(number, 0);
    EXPECT_EQ(cursor_pick_record().element, (std::array<int32_t, 2>{0, 0}));
    EXPECT_TRUE(click_ends_wait(7, kPinPixel));
    GETNOP(number);
    EXPECT_EQ(number, 2);
    // The press flashes the candidate; the release takes the flash away.
    SCURIN(7);
    queue(kandor::kButtonPress, kPinPixel);
    kandor::UISTRT();
    EXPECT_TRUE(flashed({6, 0}));
    EXPECT_EQ(held_pick_candidate(), (std::array<int32_t, 2>{6, 0}));
    // Dragging off it unflashes and drops it.
    queue(kandor::kPointerDrag, kNothingPixel);
    kandor::UISTRT();
    EXPECT_FALSE(flashed({6, 0}));
    EXPECT_EQ(held_pick_candidate()[0], 0);
}

TEST_F(ViewEvents, PlainPickFlashesWhileHeldAndNeverEndsAWait) {
    VWSTLN();
    SCURIN(0);
    queue(kandor::kButtonPress, kElementPixel);
    kandor::UISTRT();
    EXPECT_TRUE(flashed({5, 1}));
    // The press with no command waiting tells how to pick on the status line.
    EXPECT_EQ(status_line_text(), "Pick an element: hold the button down to see what is under the cursor");
    // Moving onto another segment moves the flash.
    queue(kandor::kPointerDrag, kTubePixel);
    kandor::UISTRT();
    EXPECT_FALSE(flashed({5, 1}));
    EXPECT_TRUE(flashed({-7, 2}));
    EXPECT_FALSE(click_ends_wait(0, kElementPixel));
    EXPECT_FALSE(flashed({5, 1}));
    EXPECT_EQ(cursor_pick_record().element, (std::array<int32_t, 2>{0, 0}));
}

TEST_F(ViewEvents, PositionCommandsAnswerThePointUnderTheCursor) {
    EXPECT_TRUE(click_ends_wait(1, kElementPixel));
    const std::array<float, 3> at = cursor_pick_record().position;
    EXPECT_NEAR(at[0], 10.0F, 1.0F);
    EXPECT_NEAR(at[1], 20.0F, 1.0F);
    EXPECT_TRUE(click_ends_wait(13, kNothingPixel));
    EXPECT_EQ(cursor_pick_record().view, view_);
    // An unknown code keeps waiting.
    EXPECT_FALSE(click_ends_wait(99, kElementPixel));
}

TEST_F(ViewEvents, MarkersFlashOncePerPlace) {
    for (const float apart : {1.5F, 2.0F}) {
        SCOPED_TRACE(apart);
        const SegmentName name{8, 1};
        pelvane::GLGOTO({0, 1000});
        pelvane::GLDFSG(pelvane::kChildSegment, name);
        std::array<float, 16> place{};
        pelvane::GLUNIT(place);
        pelvane::GLDFPR(10, {2, 0}, {}, std::array{0.0F, 0.0F, 0.0F}, place);
        pelvane::GLDFPR(10, {3, 0}, {}, std::array{apart, 0.0F, 0.0F}, place);
        FLASHI(name);
        const pelvane::Segment* s = pelvane::find_segment(name);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->primitives.size(), 2u);
        EXPECT_TRUE(s->primitives[0].shown);
        EXPECT_EQ(s->primitives[1].shown, apart >= 2.0F);
        EXPECT_TRUE(s->flashed);
        pelvane::GLDELE(name);
    }
    // Markers defined at their own origins stand where their matrices put them.
    const SegmentName name{8, 2};
    pelvane::GLGOTO({0, 1000});
    pelvane::GLDFSG(pelvane::kChildSegment, name);
    std::array<float, 16> first{};
    pelvane::GLUNIT(first);
    std::array<float, 16> second = first;
    second[12] = 5.0F;
    pelvane::GLDFPR(10, {2, 0}, {}, std::array{0.0F, 0.0F, 0.0F}, first);
    pelvane::GLDFPR(10, {3, 0}, {}, std::array{0.0F, 0.0F, 0.0F}, second);
    FLASHI(name);
    const pelvane::Segment* s = pelvane::find_segment(name);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->primitives.size(), 2u);
    EXPECT_TRUE(s->primitives[0].shown && s->primitives[1].shown);
    pelvane::GLDELE(name);
}

// A candidate's markers shown by the flash are under the cursor at once:
// the pick reads the picture as the screen shows it, not as last updated.
TEST_F(ViewEvents, AFlashedMarkerIsPickedWithoutAnUpdate) {
    const SegmentName name{5, 1};
    pelvane::GLGOTO(name);
    std::array<float, 16> place{};
    pelvane::GLUNIT(place);
    place[12] = 10.0F;
    place[13] = 20.0F;
    place[14] = 2.0F;
    pelvane::GLDFPR(10, {4, 0}, {}, std::array{0.0F, 0.0F, 0.0F}, place);
    pelvane::GLSPAT(10, {4, 0}, 1, 0);
    pelvane::GLUPDA(view_number());
    SegmentName refined = name;
    int32_t pick = 0;
    pelvane::GLPKPR(view_number(), refined, pick, kElementPixel[0], kElementPixel[1]);
    EXPECT_NE(pick, 4);
    FLASHI(name);
    refined = name;
    pelvane::GLPKPR(view_number(), refined, pick, kElementPixel[0], kElementPixel[1]);
    EXPECT_EQ(refined, name);
    EXPECT_EQ(pick, 4);
}

}  // namespace
}  // namespace krv::testing
