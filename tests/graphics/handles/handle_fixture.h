#pragma once
// A handle of boxes in the view looked straight down.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "graphics/handles/gfx_handle.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "platform/pelvane/pelvane.h"
#include "tests/graphics/managers/top_view_fixture.h"

namespace krv::testing {

using namespace segment_attribute;

inline constexpr int32_t kNumber = 50;
inline constexpr int32_t kMagenta = static_cast<int32_t>(0x80de00deU);
inline constexpr int32_t kUnlisted = 99;

// Boxes for the parts: the X arrow along +x, the XY plane across it at
// x 40 to 60 above it, and a part of a mode the list does not offer along -x.
class BoxHandle : public GFX_Handle {
public:
    BoxHandle() : GFX_Handle(kNumber, kMagenta) {
        // The arrow is offered before the plane: where both are hit, it wins
        // although the plane is the nearer.
        moveModeList().add(GFX_Movemode::XAxis());
        moveModeList().add(GFX_Movemode::PlanarXY());
    }
    void prelight(const GFX_Movemode& mode) override { prelit.push_back(mode.id()); }
    void makeGhost(int32_t /*x*/, int32_t /*y*/) override {
        if (openGhostPart(0) || defineGhostPart(1)) gfx_define_box({-5, -5, -5}, {5, 5, 5}, 1);
    }
    void endMove(const D3_Transform& transform) override {
        setHandleTransform(transform);
        gfx_goto_segment(mainName());
        gfx_set_matrix(transform);
    }
    void quitMove() override {}
    void setCursor(V3_View& /*view*/) override {}
    void drawGeometry() override {
        defineGeometryPart(GFX_Movemode::XAxis().id());
        gfx_define_box({20, -5, -5}, {80, 5, 5}, 1);
        defineGeometryPart(GFX_Movemode::PlanarXY().id());
        gfx_define_box({40, -20, -5}, {60, 20, 10}, 1);
        defineGeometryPart(kUnlisted);
        gfx_define_box({-80, -5, -5}, {-20, 5, 5}, 1);
    }
    std::vector<int32_t> prelit;
};

class HandleTest : public TopViewTest {
protected:
    static bool exists(const GFX_SegmentName& name) { return pelvane::VRG_query_exist(name) != 0; }
};

}  // namespace krv::testing
