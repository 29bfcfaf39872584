// Selecting by a fence in a 400 x 400 view looked straight down on 200
// boxes: what the select box finds, touching or wholly within, against the
// boxes' corners projected into the view; and the box and selection event
// states turning presses, drags and releases into the manager's calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "database/objects/db_element.h"
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/modes/gfx_nav_graphics_manager.h"
#include "graphics/managers/selection/gfx_select_box.h"
#include "graphics/managers/views/v3_box_event_state.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "model/elements/wrappers/muvo_element.h"
#include "platform/kandor/widgets.h"
#include "platform/pelvane/pelvane.h"
#include "tests/graphics/managers/goal_view_fixture.h"

namespace krv::testing {
namespace {

constexpr int32_t kSize = 400;

// Picked segments become plain wrappers of the references that name them;
// the selection calls the event states make are logged.
class FenceManager : public GFX_GraphicsManager {
public:
    void initialise() override { resetFeatureState(); }
    void reset() override {}
    void clearEventHandlers() override {}
    GFX_FrameOfRef* createFrameOfRef() override { return nullptr; }
    void pickedElements(MUVO_ElementList& list) override {
        pelvane::SegmentName segment{};
        while (pelvane::VRG_pick_next_segment(segment) != 0) {
            MUVO_Element element{DB_Element(DB_Ref(segment[0], segment[1]))};
            if (!list.isObjectInList(&element)) list.addObjectToList(element.objectCopy());
        }
    }
    void StopSelect(int32_t x, int32_t y, V3_View* /*view*/, bool extend, bool menu_pick) override {
        log("select " + std::to_string(x) + "," + std::to_string(y) + (extend ? " extend" : "") +
            (menu_pick ? " menu" : ""));
    }
    void ClearSelection() override { log("clear"); }
    bool startBoxSelect(int32_t x, int32_t y, V3_View* view) override {
        const bool started = GFX_GraphicsManager::startBoxSelect(x, y, view);
        if (started) log("fence");
        return started;
    }
    void endBoxSelect(int32_t /*x*/, int32_t /*y*/, V3_View* /*view*/, bool extend, bool subtract) override {
        log(std::string("end") + (extend ? " extend" : "") + (subtract ? " subtract" : ""));
    }
    bool stopBoxPopup(int32_t x, int32_t y, V3_View* /*view*/, bool /*extend*/, bool /*subtract*/) override {
        log("box popup");
        return isDrag(x, y);
    }
    void updateCursor(V3_View* /*view*/) override { log("cursor"); }
    void log(const std::string& call) { calls += (calls.empty() ? "" : "; ") + call; }
    std::string calls;
};

struct Footprint {
    int32_t left, top, right, bottom;  // pixels, inclusive
};

class SelectBoxTest : public V3ViewTest {
protected:
    void SetUp() override {
        V3ViewTest::SetUp();
        auto owned = std::make_unique<FenceManager>();
        manager_ = owned.get();
        GFX_InteractionManager* im = GFX_InteractionManager::instance();
        im->setManagerForMode(interaction_mode::NAVIGATE, std::move(owned));
        im->InitialiseMode(interaction_mode::NAVIGATE);
        FSG3LM(view_, Limits6{-200, 200, -200, 200, -10, 10});
        V3THRU(view_, Vector3{0.0F, 0.0F, 0.0F});
        V3RANG(view_, 800.0F);
        V3RADI(view_, 200.0F);
        V3BEAR(view_, 0.0F);
        V3ELEV(view_, -90.0F);
        view_object_ = registry.currentView();
        ASSERT_NE(view_object_, nullptr);
    }
    void TearDown() override {
        GFX_InteractionManager* im = GFX_InteractionManager::instance();
        im->InitialiseMode(interaction_mode::NONE);
        im->setManagerForMode(interaction_mode::NAVIGATE, nullptr);
        registry.deleteAllViews();
        V3ViewTest::TearDown();
    }
    // A box of the segment (n, 1) over exactly those pixels: looked at
    // straight down, model x is the column less 200 and y 200 less the row,
    // and the edges lie a quarter pixel inside the outer pixels' bounds.
    static void draw(int32_t n, const Footprint& f) {
        const float x0 = static_cast<float>(f.left - 200) + 0.25F, x1 = static_cast<float>(f.right - 199) - 0.25F;
        const float y1 = static_cast<float>(200 - f.top) - 0.25F, y0 = static_cast<float>(199 - f.bottom) + 0.25F;
        pelvane::GLGOTO({0, 1000});
        pelvane::GLDFSG(pelvane::kChildSegment, {n, 1});
        std::array<float, 16> place{};
        pelvane::GLUNIT(place);
        place[12] = (x0 + x1) / 2;
        place[13] = (y0 + y1) / 2;
        pelvane::GLDFPR(1, {n, 1}, {}, std::array{x1 - x0, y1 - y0, 4.0F}, place);
    }
    void render() {
        view_object_->mapView();
        pelvane::VRG_update(0);
    }
    std::set<int32_t> fence(int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool wholly) {
        GFX_SelectBox box;
        box.startSelectBox(x0, y0, wholly, view_object_);
        MUVO_ElementList list;
        box.endSelect(x1, y1, view_object_, list);
        std::set<int32_t> found;
        for (const MUVO_Element* e = list.getFirst(); e != nullptr; e = list.getNext()) found.insert(e->getRef()[0]);
        return found;
    }
    int32_t event(int32_t kind, int32_t x, int32_t y, int32_t modifiers = 0, int32_t detail = 0) {
        const V3_Event e{x, y, kind, modifiers, detail};
        return active_->handle(view_object_, e);
    }

    V3_ViewRegistry& registry = V3_ViewRegistry::instance();
    FenceManager* manager_ = nullptr;
    V3_View* view_object_ = nullptr;
    V3_EventState* active_ = nullptr;
};

TEST_F(SelectBoxTest, AFenceFindsWhatTheBoxesProjectedCornersSayItTouchesOrHoldsWhollyWithin) {
    // One box in each cell of a 20 x 10 grid, of random place and size in
    // it, so that no box hides another and some cross the fence's edges.
    std::mt19937 random(7);
    std::vector<Footprint> boxes;
    for (int32_t row = 0; row < 10; ++row) {
        for (int32_t column = 0; column < 20; ++column) {
            const int32_t left = 3 + 19 * column, top = 2 + 39 * row;
            const int32_t x = left + static_cast<int32_t>(random() % 9);
            const int32_t y = top + static_cast<int32_t>(random() % 20);
            const int32_t w = 1 + static_cast<int32_t>(random() % static_cast<unsigned>(left + 18 - x));
            const int32_t h = 1 + static_cast<int32_t>(random() % static_cast<unsigned>(top + 38 - y));
            boxes.push_back({x, y, x + w - 1, y + h - 1});
        }
    }
    // In the cells across the fence's left edge (columns 98 to 116): one
    // pixel short of it, touching only its boundary column, just inside.
    boxes[3 * 20 + 5] = {98, 125, 99, 140};
    boxes[4 * 20 + 5] = {98, 164, 100, 180};
    boxes[5 * 20 + 5] = {101, 200, 110, 210};
    for (std::size_t i = 0; i < boxes.size(); ++i) draw(static_cast<int32_t>(i) + 1, boxes[i]);
    render();
    const pelvane::ViewPicture p = picture();
    ASSERT_EQ(id_at(p, 100, 170).segment, (pelvane::SegmentName{4 * 20 + 5 + 1, 1})) << "the projection holds";
    ASSERT_NE(id_at(p, 99, 170).segment, (pelvane::SegmentName{4 * 20 + 5 + 1, 1}));

    const int32_t x0 = 100, y0 = 100, x1 = 300, y1 = 250;
    std::set<int32_t> touching, within;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Footprint& b = boxes[i];
        const int32_t n = static_cast<int32_t>(i) + 1;
        if (b.right >= x0 && b.left <= x1 && b.bottom >= y0 && b.top <= y1) touching.insert(n);
        // Wholly within: clear of the fence's boundary rows and columns.
        if (b.left > x0 && b.right < x1 && b.top > y0 && b.bottom < y1) within.insert(n);
    }
    ASSERT_GT(touching.size(), within.size() + 10) << "some cross the edges";
    EXPECT_EQ(fence(x0, y0, x1, y1, false), touching);
    EXPECT_EQ(fence(x0, y0, x1, y1, true), within);
    EXPECT_EQ(fence(x1, y1, x0, y0, true), within) << "from the opposite corner";
    EXPECT_TRUE(touching.contains(4 * 20 + 5 + 1) && !within.contains(4 * 20 + 5 + 1));
    EXPECT_FALSE(touching.contains(3 * 20 + 5 + 1));
    EXPECT_TRUE(within.contains(5 * 20 + 5 + 1));

    // The box keeps its end point: reselecting by the other rule.
    GFX_SelectBox box;
    box.startSelectBox(x0, y0, true, view_object_);
    MUVO_ElementList list;
    box.endSelect(x1, y1, view_object_, list);
    EXPECT_EQ(list.size(), static_cast<int>(within.size()));
    MUVO_ElementList again;
    box.reselect(false, view_object_, again);
    EXPECT_EQ(again.size(), static_cast<int>(touching.size()));
    EXPECT_TRUE(box.whollyWithin()) << "the stored rule stays";
}

TEST_F(SelectBoxTest, TheBoxStateTurnsClicksAndFencesIntoSelectionsByButtonAndModifiers) {
    draw(1, {50, 50, 80, 80});
    pelvane::GLGOTO({0, 1000});
    pelvane::GLDFSG(pelvane::kChildSegment, {2, 1});
    pelvane::GLSATT(pelvane::kAttributeTag, -2);  // an aid
    render();
    V3_BoxEventState box(manager_);
    V3_SelectionEventState selection(manager_);
    const V3_Event press{60, 60, view_event::PRESS, 0, view_button::LEFT};
    EXPECT_FALSE(box.accepts(view_object_, press, {2, 1})) << "aids are refused";
    EXPECT_FALSE(selection.accepts(view_object_, press, {2, 1}));
    EXPECT_FALSE(selection.accepts(view_object_, press, {0, 0}));
    EXPECT_TRUE(selection.accepts(view_object_, press, {1, 1}));
    active_ = &box;
    struct Case {
        std::array<int32_t, 2> picked;
        bool second;
        std::vector<std::array<int32_t, 4>> events;  // kind, x, y, modifiers
        std::string calls;
    };
    const Case cases[] = {
        {{0, 0}, false, {{view_event::CLICK_RELEASE, 60, 60, 0}}, "clear"},
        {{0, 0}, false, {{view_event::CLICK_RELEASE, 60, 60, 1}}, ""},
        {{1, 1}, false, {{view_event::CLICK_RELEASE, 60, 60, 0}}, "select 60,60"},
        {{1, 1}, false, {{view_event::CLICK_RELEASE, 60, 60, 1}}, "select 60,60 extend"},
        {{1, 1}, false, {{view_event::CLICK_RELEASE, 60, 60, 2}}, ""},
        {{1, 1}, true, {{view_event::RELEASE, 60, 60, 0}}, "select 60,60 menu"},
        {{1, 1}, true, {{view_event::RELEASE, 60, 60, 3}}, ""},
        // A motion within the drag threshold starts no fence.
        {{0, 0}, false, {{view_event::DRAG, 61, 61, 0}, {view_event::CLICK_RELEASE, 61, 61, 0}}, "clear"},
        {{0, 0}, false, {{view_event::DRAG, 90, 90, 0}, {view_event::DRAG, 95, 95, 0}, {view_event::RELEASE, 95, 95, 3}},
         "fence; cursor; end extend subtract"},
        // A release whose motion there was not reported: within the drag
        // threshold it is a click, beyond it ends the fence it starts, and
        // no band stays open for the next press.
        {{1, 1}, false, {{view_event::DRAG, 61, 61, 0}, {view_event::RELEASE, 61, 61, 0}}, "select 61,61"},
        {{0, 0}, false, {{view_event::RELEASE, 61, 61, 0}}, "clear"},
        {{1, 1}, false, {{view_event::DRAG, 62, 61, 0}, {view_event::RELEASE, 63, 62, 1}}, "fence; cursor; end extend"},
        // The feature check under the pointer sets the cursor; nothing is
        // selected.
        {{0, 0}, false, {{view_event::DRAG, 90, 90, 0}, {view_event::KEY, 90, 90, 0}}, "fence; cursor"},
        {{0, 0}, false, {{view_event::DRAG, 90, 90, 0}, {view_event::CANCELLED, 90, 90, 0}}, "fence; cursor"},
        {{1, 1}, true, {{view_event::DRAG, 90, 90, 0}, {view_event::RELEASE, 90, 90, 0}}, "fence; box popup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calls);
        manager_->calls.clear();
        const V3_Event down{60, 60, view_event::PRESS, 0, c.second ? view_button::RIGHT : view_button::LEFT};
        ASSERT_TRUE(box.accepts(view_object_, down, c.picked));
        EXPECT_EQ(c.second ? box.popupStart(view_object_, down) : box.start(view_object_, down),
                  c.second ? box_state::SECOND_DOWN : box_state::FIRST_DOWN);
        for (const std::array<int32_t, 4>& e : c.events) {
            // Escape is the key 27.
            event(e[0], e[1], e[2], e[3], e[0] == view_event::KEY ? kViewEscapeKey : view_button::LEFT);
        }
        EXPECT_EQ(manager_->calls, c.calls);
        EXPECT_EQ(box.state(), box_state::IDLE);
    }

    // The selection state picks on release and sets the cursor once done.
    active_ = &selection;
    manager_->calls.clear();
    selection.popupStart(view_object_, press);
    EXPECT_EQ(event(view_event::RELEASE, 62, 61, 1), 0);
    selection.start(view_object_, press);
    EXPECT_EQ(event(view_event::DRAG, 62, 61), 1);
    EXPECT_EQ(event(view_event::KEY, 62, 61, 0, kViewEscapeKey), 0);
    EXPECT_EQ(manager_->calls, "select 62,61 extend menu; cursor; cursor");
}

// Each fence makes a select box with its popup: a box gone takes its popup
// with it, so that fences leave no toolkit windows behind, whose walks the
// status line and the document windows' look-ups make at every selection.
TEST_F(SelectBoxTest, AFencesBoxTakesItsPopupAwayWithIt) {
    const std::size_t before = kandor::UI_get_children(0).size();
    int32_t menu = 0;
    for (int32_t i = 0; i < 20; ++i) {
        GFX_SelectBox box;
        menu = box.popup().menu();
        ASSERT_NE(menu, 0);
        EXPECT_EQ(kandor::UI_get_children(0).size(), before + 1);
    }
    EXPECT_FALSE(kandor::UI_widget_exists(menu));
    EXPECT_EQ(kandor::UI_get_children(0).size(), before);
}

TEST_F(SelectBoxTest, TheNavigateModeSubscribesTheRectangleFirstAndDropsBothWhenCleared) {
    auto owned = std::make_unique<GFX_NAV_GraphicsManager>();
    GFX_NAV_GraphicsManager& navigate = *owned;
    GFX_InteractionManager::instance()->setManagerForMode(interaction_mode::NAVIGATE, std::move(owned));
    registry.clearSubscribers();
    navigate.reset();
    navigate.reset();
    ASSERT_EQ(registry.subscribers().size(), 2U) << "subscribed once";
    EXPECT_EQ(registry.subscribers()[0]->name(), "BOX");
    EXPECT_EQ(registry.subscribers()[1]->name(), "SELECTION");
    navigate.clearEventHandlers();
    EXPECT_TRUE(registry.subscribers().empty());
}

}  // namespace
}  // namespace krv::testing
