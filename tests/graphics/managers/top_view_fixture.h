#pragma once
// The goal's view turned to look straight down on limits of 400 x 400 x 20
// about the origin, so that model (x, y) is pixel (200 + x, 200 - y), in
// navigate mode, with the parents of the temporary graphics made as the
// draw list makes them.
#include <gtest/gtest.h>

#include <cstdint>

#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/segments/gfx_segment_routines.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "platform/pelvane/pelvane.h"
#include "tests/graphics/managers/goal_view_fixture.h"

namespace krv::testing {

class TopViewTest : public V3ViewTest {
protected:
    void SetUp() override {
        V3ViewTest::SetUp();
        GFX_InteractionManager::instance()->InitialiseMode(interaction_mode::NAVIGATE);
        FSG3LM(view_, Limits6{-200, 200, -200, 200, -10, 10});
        V3THRU(view_, Vector3{0.0F, 0.0F, 0.0F});
        V3RANG(view_, 800.0F);
        V3RADI(view_, 200.0F);
        V3BEAR(view_, 0.0F);
        V3ELEV(view_, -90.0F);
        pelvane::GLGOTO({0, 1000});
        pelvane::GLDFSG(pelvane::kChildSegment, {1, 0});
        pelvane::GLDFSG(pelvane::kSiblingSegment, {28, 0});
        view_object_ = V3_ViewRegistry::instance().currentView();
        ASSERT_NE(view_object_, nullptr);
        render();
    }
    void TearDown() override {
        GFX_InteractionManager::instance()->InitialiseMode(interaction_mode::NONE);
        V3_ViewRegistry::instance().deleteAllViews();
        V3ViewTest::TearDown();
    }
    void render() const {
        view_object_->mapView();
        pelvane::VRG_update(0);
    }
    static int32_t attribute(const GFX_SegmentName& name, int32_t number) {
        gfx_goto_segment(name);
        return pelvane::VRG_get_attribute(number);
    }

    V3_View* view_object_ = nullptr;
};

}  // namespace krv::testing
