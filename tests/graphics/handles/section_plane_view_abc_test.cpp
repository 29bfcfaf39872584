// A section plane clipping a shown 3D view of ABC's site of solids, the
// 400 x 400 shaded view of the site's box looked at from the east: the
// horizontal plane /HP1 at U 1500 keeps the half of the vessel's shell on
// its normal's side; the clip switched off shows the picture whole again.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "graphics/handles/section_planes/section_plane_manager.h"
#include "model/elements/wrappers/muvo_mode_factories.h"
#include "model/elements/wrappers/muvo_section_element.h"
#include "tests/graphics/managers/abc_top_view.h"

namespace krv::testing {
namespace {

// The shared view of ABC turned to a 400 x 400 shaded view of the site's
// box looked at from the east, the site drawn.
int32_t sp_show_site_view() {
    const int32_t view = show_abc_top_view(5500.0F, 3500.0F, {"/SITEG"});
    FSG3LM(view, Limits6{3000, 8000, 1000, 6000, 0, 3000});
    V3THRU(view, Vector3{5500.0F, 3500.0F, 1500.0F});
    V3RANG(view, 16000.0F);
    V3RADI(view, 3841.0F);
    V3DIRN(view, Vector3{-1.0F, 0.0F, 0.0F});
    V3STYL(view, kShaded);
    return view;
}

pelvane::ViewPicture sp_site_picture(int32_t view) {
    V3_ViewRegistry::instance().currentView()->mapView();
    pelvane::VRG_update(0);
    pelvane::ViewPicture p;
    pelvane::pelvane_view_picture(HGETI1(view, view3d_word::VIEW_NUMBER), p);
    return p;
}

uint32_t sp_colour_at(const pelvane::ViewPicture& p, int32_t x, int32_t y) {
    return p.colour[static_cast<std::size_t>(y * p.width + x)];
}

std::string sp_pixel_text(uint32_t colour, uint32_t background) {
    return colour == background ? std::string("background") : "lit";
}

int site_view_clip_checks() {
    const int32_t view = sp_show_site_view();
    if (V3_ViewRegistry::instance().currentView() == nullptr) return 3;
    static MUVO_SP_ElementFactory planes;
    MUVO_Element::setFactory(&planes);
    auto* manager = new GFX_SP_GraphicsManager;
    manager->initialise();
    check_output_line("--- checks");
    const pelvane::ViewPicture whole = sp_site_picture(view);
    // The rows and columns of the shell's pixels: looked at from the east,
    // up is up, so its rows run from U 2000 to U 1000.
    const std::array<int32_t, 2> shell = sample_element("/SHELL");
    int32_t left = whole.width, right = -1, top = whole.height, bottom = -1;
    for (int32_t y = 0; y < whole.height; ++y) {
        for (int32_t x = 0; x < whole.width; ++x) {
            const pelvane::PixelId& id = whole.ids[static_cast<std::size_t>(y * whole.width + x)];
            if (id.segment[0] != shell[0] || id.segment[1] != shell[1]) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return 4;
    const uint32_t background = sp_colour_at(whole, 0, 0);
    const int32_t x = left + (right - left) / 4;
    const int32_t above = top + (bottom - top) / 4;     // about U 1750
    const int32_t below = top + 3 * (bottom - top) / 4;  // about U 1250
    check_output_line("whole: above " + sp_pixel_text(sp_colour_at(whole, x, above), background) + ", below " +
                      sp_pixel_text(sp_colour_at(whole, x, below), background));
    const MUVO_SectionElement hp1(DB_Element(DB_Ref(sample_element("/HP1")[0], sample_element("/HP1")[1])));
    check_output_line("clipped " + std::to_string(manager->clipViewByPlane(hp1, true)));
    const pelvane::ViewPicture clipped = sp_site_picture(view);
    check_output_line("by /HP1: above " + sp_pixel_text(sp_colour_at(clipped, x, above), background) +
                      (sp_colour_at(clipped, x, above) == sp_colour_at(whole, x, above) ? " as before" : " changed") +
                      ", below " + sp_pixel_text(sp_colour_at(clipped, x, below), background));
    manager->clipViewByPlane(hp1, false);
    const pelvane::ViewPicture unclipped = sp_site_picture(view);
    check_output_line("clip off: the whole picture again " + std::to_string(unclipped.colour == whole.colour));
    return 0;
}

class SectionPlaneViewOnAbc : public ProjectCommands {};

TEST_F(SectionPlaneViewOnAbc, AHorizontalPlaneClipsTheShownSite) {
    const Outcome outcome = check_on_design(site_view_clip_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The clip keeps the side the plane's normal points to: /HP1's is up.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "whole: above lit, below lit\n"
              "clipped 1\n"
              "by /HP1: above lit as before, below background\n"
              "clip off: the whole picture again 1\n")
        << outcome.out;
}

}  // namespace
}  // namespace krv::testing
