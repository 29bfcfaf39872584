// The selection cube in a 400 x 400 view looked straight down: its graphic's
// segments, arrows, face moves, restore and hiding; the cube made from a
// rubber band, its popups and its event state dragging a face.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/segments/gfx_cube_graphic.h"
#include "graphics/managers/segments/gfx_segment.h"
#include "graphics/managers/selection/gfx_select_cube.h"
#include "graphics/managers/views/v3_cube_event_state.h"
#include "graphics/managers/views/v3_popup.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "platform/kandor/toolkit_state.h"
#include "platform/pelvane/pelvane.h"
#include "tests/graphics/managers/top_view_fixture.h"

namespace krv::testing {
namespace {

class CubeManager : public GFX_GraphicsManager {
public:
    void initialise() override { resetFeatureState(); }
    void reset() override {}
    void clearEventHandlers() override {}
    GFX_FrameOfRef* createFrameOfRef() override { return nullptr; }
    void selectInCube(V3_View* /*view*/) override { ++reselections; }
    int reselections = 0;
};

// Every picked segment stands for a plain wrapper of the reference that
// names it.
class PlainFactory : public MUVO_Auto_ElementFactory {
public:
    using MUVO_Auto_ElementFactory::asSignificantElement;
    MUVO_Element* asSignificantElement(const int32_t* reference, const DB_Noun* /*stop*/) override {
        return new MUVO_Element(DB_Element(DB_Ref(reference[0], reference[1])));
    }
};

class SelectCubeTest : public TopViewTest {
protected:
    // The popup's items: label, and for toggles whether they are checked.
    static std::vector<std::string> items(V3_Popup& popup) {
        std::vector<std::string> texts;
        for (const int32_t child : kandor::find_widget(popup.menu())->children) {
            const kandor::Widget& w = *kandor::find_widget(child);
            std::string text = w.text.empty() ? "----" : w.text;
            if (w.integers.contains(widget_property::VALUE)) {
                text += w.integers.at(widget_property::VALUE) != 0 ? " [x]" : " [ ]";
            }
            texts.push_back(text);
        }
        return texts;
    }
    // A box of the segment (n, 1) between the corners.
    static void draw(int32_t n, const D3_Point& low, const D3_Point& high) {
        pelvane::GLGOTO({0, 1000});
        pelvane::GLDFSG(pelvane::kChildSegment, {n, 1});
        gfx_define_box(low, high, 1);
    }
    CubeManager manager_;
};

TEST_F(SelectCubeTest, TheGraphicsArrowsPickTheirFacesAndMoveThemUntilRestored) {
    const D3_Limits limits(-50, 50, -50, 50, -10, 10);
    GFX_CubeGraphic cube(limits, true);
    cube.setFromLimits(limits, view_object_);
    EXPECT_DOUBLE_EQ(cube.arrowLength(), 16.0) << "0.08 of the 200 pixels' model length";
    const GFX_SegmentName name = cube.name();
    for (const int32_t part : {0, 31, 32}) {
        EXPECT_EQ(attribute({name[0], part}, segment_attribute::TAG), kCubeTag) << part;
        EXPECT_TRUE(GFX_SelectCube::isCubeSegment({name[0], part})) << part;
    }
    const std::array<D3_Point, 6> centres = cube.faceCentres();
    EXPECT_EQ(centres[0], D3_Point(0, 0, 10));
    EXPECT_EQ(centres[3], D3_Point(-50, 0, 0));
    EXPECT_EQ(centres[5], D3_Point(0, -50, 0));
    render();
    // The +x arrow's shaft runs from (50, 0) to (66, 0), pixels 250 to 266 of
    // row 200; its head stands across its tip, rows 190 to 209 of column 266.
    EXPECT_EQ(cube.pickArrow(266, 193, view_object_), cube_arrow::PLUS_X);
    EXPECT_EQ(cube.pickArrow(150, 150, view_object_), 0);
    cube.moveFace(cube_arrow::PLUS_X, view_object_->cursorToModel(286, 193));
    EXPECT_NEAR(cube.maxCorner().x(), 70.0, 1e-3);
    EXPECT_EQ(cube.pickArrow(193, 266, view_object_), cube_arrow::MINUS_Y) << "the -y head below (0, -66)";
    EXPECT_EQ(cube.pickArrow(200, 255, view_object_), cube_arrow::SHAFT);
    const D3_Point before = cube.minCorner();
    cube.moveFace(cube_arrow::SHAFT, view_object_->cursorToModel(200, 100));
    EXPECT_EQ(cube.minCorner(), before) << "a shaft moves nothing";
    // Dragged past the opposite face the corners stay as they are.
    EXPECT_EQ(cube.pickArrow(134, 193, view_object_), cube_arrow::MINUS_X);
    cube.moveFace(cube_arrow::MINUS_X, view_object_->cursorToModel(334, 193));
    EXPECT_GT(cube.minCorner().x(), cube.maxCorner().x());
    // setFromLimits saved nothing: restore brings the corners last saved.
    cube.restore();
    EXPECT_EQ(cube.minCorner(), D3_Point(0, 0, 0));
    cube.setFromPoints(D3_Point(-20, -20, 20), D3_Point(20, 20, -20), 100.0, view_object_);
    // The first point is moved up and the second down by a twentieth of
    // the depth.
    EXPECT_EQ(cube.maxCorner(), D3_Point(20, 20, 25));
    cube.moveFace(cube_arrow::PLUS_Z, D3_Point(0, 0, 50));
    cube.restore();
    EXPECT_EQ(cube.minCorner(), D3_Point(-20, -20, -25));
    EXPECT_EQ(cube.maxCorner(), D3_Point(20, 20, 25));
    cube.show(false);
    EXPECT_EQ(attribute(name, segment_attribute::VISIBILITY), 2);
    EXPECT_EQ(pelvane::VRG_query_exist({name[0], 32}), 1) << "hidden, not deleted";
    cube.setLook(false);
    EXPECT_EQ(attribute({name[0], 31}, segment_attribute::EDGE_COLOUR), static_cast<int32_t>(0x80ff0000U));
}

TEST_F(SelectCubeTest, ABandOfMoreThanTenPixelsMakesTheBoxWhosePopupsAndFaceDragsFollowIt) {
    {
        GFX_SelectCube cube(&manager_);
        MUVO_ElementList list;
        cube.startSelectBox(100, 100, true, view_object_);
        cube.endSelect(110, 110, view_object_, list);
        EXPECT_FALSE(cube.hasCube()) << "10 x 10";
        EXPECT_FALSE(cube.selected());
    }
    GFX_SelectCube cube(&manager_);
    ASSERT_EQ(V3_ViewRegistry::instance().subscribers().back(), &cube.eventState());
    MUVO_ElementList list;
    cube.startSelectBox(100, 100, true, view_object_);
    // The short popup at the end of a second-button rubber band.
    cube.stopPopup(180, 160, view_object_);
    EXPECT_EQ(items(cube.popup()),
              (std::vector<std::string>{"Wholly within [x]", "Wholly and partially within [ ]", "----", "Cancel"}));
    cube.startSelectBox(100, 100, true, view_object_);
    cube.endSelect(111, 102, view_object_, list);
    ASSERT_TRUE(cube.hasCube()) << "11 x 2";
    EXPECT_TRUE(cube.selected());
    EXPECT_TRUE(cube.cube()->wireLook());
    cube.stopPopup(105, 101, view_object_);
    EXPECT_EQ(items(cube.popup()),
              (std::vector<std::string>{"Accept selection", "Clip to box", "----", "Wholly within [x]",
                                        "Wholly and partially within [ ]", "----", "Translucent box [ ]", "----",
                                        "Cancel"}));
    cube.setWireLook(false);
    cube.stopPopup(105, 101, view_object_);
    EXPECT_EQ(items(cube.popup())[6], "Translucent box [x]");

    // A face dragged by the event state and put back by Escape.
    const D3_Point saved_max = cube.cube()->maxCorner();
    render();
    const std::array<D3_Point, 6> faces = cube.getFaces();
    // The +x arrow's head stands across its tip, an arrow length out from
    // the +x face's centre.
    const int32_t x = static_cast<int32_t>(std::lround(faces[2].x() + cube.cube()->arrowLength())) + 200;
    const int32_t y = 200 - static_cast<int32_t>(std::lround(faces[2].y())) - 7;
    V3_CubeEventState& state = cube.eventState();
    const V3_Event press{x, y, view_event::PRESS, 0, view_button::LEFT};
    ASSERT_TRUE(state.accepts(view_object_, press, {0, 0}));
    EXPECT_EQ(state.start(view_object_, press), 1);
    EXPECT_EQ(state.handle(view_object_, {x + 30, y, view_event::DRAG, 0, 0}), 1);
    EXPECT_NEAR(cube.cube()->maxCorner().x(), saved_max.x() + 30, 1e-3);
    EXPECT_EQ(state.handle(view_object_, {x + 30, y, view_event::KEY, 0, kViewEscapeKey}), 0);
    EXPECT_EQ(cube.cube()->maxCorner(), saved_max) << "Escape restores the saved corners";
    EXPECT_EQ(manager_.reselections, 0);
    // Dropped, the manager selects again from the cube.
    state.start(view_object_, press);
    state.handle(view_object_, {x + 10, y, view_event::DRAG, 0, 0});
    EXPECT_EQ(state.handle(view_object_, {x + 10, y, view_event::RELEASE, 0, view_button::LEFT}), 0);
    EXPECT_EQ(manager_.reselections, 1);
    EXPECT_FALSE(state.accepts(view_object_, {10, 10, view_event::PRESS, 0, view_button::LEFT}, {0, 0}));
    cube.removeCube(view_object_);
    EXPECT_FALSE(cube.hasCube());
}

// Boxes inside the cube, across its +x face, just inside its -y face (less
// than a model unit from it) and outside it; the cube's own box, drawn in
// the volume, is no element.
TEST_F(SelectCubeTest, TheCubeSelectsWhatTheViewsShowInsideItWhollyOrAlsoPartly) {
    draw(1, {-10, -10, -5}, {10, 10, 5});
    draw(2, {40, -10, -5}, {60, 10, 5});
    draw(3, {-10, -49.6, -5}, {10, -40, 5});
    draw(4, {110, -10, -5}, {130, 10, 5});
    render();
    PlainFactory factory;
    MUVO_ElementFactory* before = MUVO_Element::currentFactory();
    MUVO_Element::setFactory(&factory);
    GFX_SelectCube cube(&manager_, D3_Limits(-50, 50, -50, 50, -20, 20));
    ASSERT_TRUE(cube.hasCube());
    const auto found = [&](bool wholly) {
        MUVO_ElementList list;
        cube.reselectWhollyWithin(wholly, view_object_, list);
        std::string names;
        for (const MUVO_Element* e = list.getFirst(); e != nullptr; e = list.getNext()) {
            names += std::to_string(e->getRef()[0]) + " ";
        }
        return names;
    };
    EXPECT_EQ(found(false), "1 2 3 ");
    EXPECT_EQ(found(true), "1 ");
    EXPECT_FALSE(view_object_->clipping()) << "the clip planes are off again";
    MUVO_Element::setFactory(before);
}

}  // namespace
}  // namespace krv::testing
