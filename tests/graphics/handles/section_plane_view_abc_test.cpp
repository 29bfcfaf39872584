// A section plane clipping a shown 3D view of ABC's site of solids, drawn
// by the draw list in a headless workstation's 400 x 400 shaded view of the
// site's box: the horizontal plane /HP1 at U 1500 keeps the half of the
// vessel's shell on its normal's side; the clip switched off shows the
// picture whole again.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "graphics/drawlist/draw_list.h"
#include "graphics/handles/section_planes/section_plane_manager.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "model/elements/wrappers/muvo_mode_factories.h"
#include "model/elements/wrappers/muvo_section_element.h"
#include "project_commands_fixture.h"
#include "support/view_fixture.h"
#include "tests/graphics/drawlist/draw_list_fixture.h"
#include "ui/forms/fmlib/forms_store.h"

namespace krv::testing {
namespace {

void sp_view_store_error(int32_t, int32_t, std::string_view message) {
    check_output_line("forms store error " + std::string(message));
}

int32_t sp_view_gadget = 0;

// A headless workstation with segment graphics and a 400 x 400 shaded view
// of the site's box looked at from the east.
bool sp_show_site_view() {
    forms_store_end();
    int32_t status = -1;
    FMINIT("KRVTEST", &sp_view_store_error, status);
    if (status != 0) return false;
    FVSINI();
    kandor::kandor_reset();
    GKINIT("ESC 38", GKERRS);
    FWSBEG(0, 0, kSegmentGraphicsBit, status);
    if (status != 0) return false;
    if (forms_record().view_popup == 0) V3CRPU(forms_record().view_popup);
    fm_register_callbacks();
    int32_t form = 0;
    FDFFRM("SPVIEW", form);
    sp_view_gadget = FDFGAD(form, "VIEW", forms_kind::GM3D);
    FSGVSZ(sp_view_gadget, 50.0F, 26.0F);
    FSGPSN(sp_view_gadget, kAutomaticPosition, kAutomaticPosition);
    FFIGDT(sp_view_gadget);
    int32_t result = 0;
    FFIFRM(form, result);
    if (FCHFDS(form, 0, 0, 0) != 0) return false;
    FZSHOW();
    const int32_t canvas = HGETI1(sp_view_gadget, gadget_word::WIDGET);
    const int32_t number = HGETI1(sp_view_gadget, view3d_word::VIEW_NUMBER);
    kandor::UIST2I(canvas, widget_property::SIZE, 400, 400);
    HPUTI1(sp_view_gadget, view3d_word::AREA_WIDTH, 400);
    HPUTI1(sp_view_gadget, view3d_word::AREA_HEIGHT, 400);
    pelvane::GLVSIZ(number, 400, 400);
    FSG3LM(sp_view_gadget, Limits6{3000, 8000, 1000, 6000, 0, 3000});
    V3THRU(sp_view_gadget, Vector3{5500.0F, 3500.0F, 1500.0F});
    V3RANG(sp_view_gadget, 16000.0F);
    V3RADI(sp_view_gadget, 3841.0F);
    V3DIRN(sp_view_gadget, Vector3{-1.0F, 0.0F, 0.0F});
    V3STYL(sp_view_gadget, kShaded);
    return V3_ViewRegistry::instance().currentView() != nullptr;
}

pelvane::ViewPicture sp_site_picture() {
    V3_View* view = V3_ViewRegistry::instance().currentView();
    view->mapView();
    pelvane::VRG_update(0);
    pelvane::ViewPicture p;
    pelvane::pelvane_view_picture(HGETI1(sp_view_gadget, view3d_word::VIEW_NUMBER), p);
    return p;
}

// The draw list as start_draw_list makes it, on the workstation's forest.
void sp_start_view_draw_list() {
    int32_t area = 0;
    HCRTAR(" ", area);
    HCRTEL(area, 0, 0, draw_list_record().add_list);
    HCRTEL(area, 0, 0, draw_list_record().walk_list);
    ADDINI();
    HCRTEL(area, 0, 0, change_list_record().change_list);
    CHAINI();
    if (pelvane::VRG_query_exist({0, 1000}) == 0) {
        pelvane::GLGOTO({0, 0});
        pelvane::GLDFSG(pelvane::kChildSegment, {0, 1000});
    }
    CSSINI();
    KRVPPG();
    CATPPG();
    if (ovx_current_geometry_callback() != DEWANT) ovx_push_geometry_callback(DEWANT);
}

uint32_t sp_colour_at(const pelvane::ViewPicture& p, int32_t x, int32_t y) {
    return p.colour[static_cast<std::size_t>(y * p.width + x)];
}

std::string sp_pixel_text(uint32_t colour, uint32_t background) {
    return colour == background ? std::string("background") : "lit";
}

int site_view_clip_checks() {
    if (!sp_show_site_view()) return 3;
    sp_start_view_draw_list();
    static MUVO_SP_ElementFactory planes;
    MUVO_Element::setFactory(&planes);
    auto* manager = new GFX_SP_GraphicsManager;
    manager->initialise();
    check_output_line("--- checks");
    drawlist_add_element(sample_element("/SITEG"));
    const pelvane::ViewPicture whole = sp_site_picture();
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
    const pelvane::ViewPicture clipped = sp_site_picture();
    check_output_line("by /HP1: above " + sp_pixel_text(sp_colour_at(clipped, x, above), background) +
                      (sp_colour_at(clipped, x, above) == sp_colour_at(whole, x, above) ? " as before" : " changed") +
                      ", below " + sp_pixel_text(sp_colour_at(clipped, x, below), background));
    manager->clipViewByPlane(hp1, false);
    const pelvane::ViewPicture unclipped = sp_site_picture();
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
