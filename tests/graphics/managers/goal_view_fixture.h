#pragma once
// The goal's view as a module view: a VIEW ... VOLUME gadget of a shown form
// with 400 x 400 pixels on limits whose half diagonal is the radius, centred
// on (0, 0, 1000) and looked at isometrically (bearing 135, elevation
// -35.264389), and what the segment library was handed for it.
#include <gtest/gtest.h>

#include "platform/kandor/toolkit_calls.h"
#include "platform/pelvane/pelvane.h"
#include "support/view_fixture.h"
#include "system/memory/memory_areas.h"

namespace krv::testing {

inline constexpr double kPi = 3.14159265358979;
inline constexpr float kRadius = 2061.5528F;
inline constexpr float kRange = 8246.2113F;

class V3ViewTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        show_view(50.0F, 26.0F, forms_kind::GM3D, "NAV");
        kandor::UIST2I(canvas(), widget_property::SIZE, 400, 400);
        HPUTI1(view_, view3d_word::AREA_WIDTH, 400);
        HPUTI1(view_, view3d_word::AREA_HEIGHT, 400);
        pelvane::GLVSIZ(view_number(), 400, 400);
        FSG3LM(view_, Limits6{-1000, 1000, -1500, 1500, 0, 2000});
        V3THRU(view_, Vector3{0.0F, 0.0F, 1000.0F});
        V3RANG(view_, kRange);
        V3RADI(view_, kRadius);
        V3DIRN(view_, Vector3{0.57735F, -0.57735F, -0.57735F});
    }
    pelvane::ViewCamera camera() const {
        pelvane::ViewCamera c;
        EXPECT_TRUE(pelvane::pelvane_view_camera(view_number(), c));
        return c;
    }
    static double degrees(float radians) { return radians * 180.0 / kPi; }
};

}  // namespace krv::testing
