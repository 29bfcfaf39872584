#pragma once
// A headless workstation with segment graphics (mode bit 0) around each
// test, the shared 3D view popup, and a form on screen holding one 3D view
// of the test's size; events injected into the toolkit's queue and run by
// the main loop, and probes of the view's last picture: the colour at a
// pixel, the IDs at a pixel and the box of a colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/kernel/graphics_kernel.h"
#include "module/fatal_handler.h"
#include "platform/kandor/event_queue.h"
#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/kandor.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/pelvane/pelvane.h"
#include "support/forms_fixture.h"
#include "support/temp_dir.h"
#include "ui/forms/fmevent/event_dispatch.h"
#include "ui/forms/fmform/definition_layout.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_definition.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmgadget/gadget_definition.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/fm3dcanv/view3d_words.h"
#include "ui/gadgets/fm3dcanv/view3d_events.h"
#include "ui/gadgets/forms_objects.h"

namespace krv::testing {

class ViewTest : public FormsStoreTest {
protected:
    void SetUp() override {
        FormsStoreTest::SetUp();
        start_forms_workstation(kSegmentGraphicsBit);
        // The forms store was started before the workstation, as a test's is:
        // the popup a graphical start makes is made here.
        if (forms_record().view_popup == 0) V3CRPU(forms_record().view_popup);
        fm_register_callbacks();
    }
    void TearDown() override {
        pelvane::VRG_set_dump_file("");
        end_forms_workstation();
        FormsStoreTest::TearDown();
    }

    // A form on screen with one 3D view of width characters by height lines
    // (its drawing area is what is left of that after the footer).
    // A resizable form's view fills it.
    int32_t show_view(float width, float height, int32_t kind = forms_kind::G3D, std::string_view name = "VIEWS",
                      bool resizable = false) {
        FDFFRM(name, form_);
        if (resizable) FSFRSZ(form_);
        view_ = FDFGAD(form_, "VIEW", kind);
        EXPECT_NE(view_, 0);
        FSGVSZ(view_, width, height);
        FSGPSN(view_, kAutomaticPosition, kAutomaticPosition);
        FFIGDT(view_);
        int32_t result = 0;
        FFIFRM(form_, result);
        EXPECT_EQ(FCHFDS(form_, 0, 0, 0), 0);
        FZSHOW();
        return view_;
    }

    int32_t canvas() const { return HGETI1(view_, gadget_word::WIDGET); }
    int32_t view_number() const { return HGETI1(view_, view3d_word::VIEW_NUMBER); }

    // Events on the canvas, each run through the main loop at once. Buttons
    // and keys are the toolkit's subtypes, modifiers its mask bits.
    static constexpr int32_t kMiddle = 4'194'304;
    static constexpr int32_t kRight = 2'097'152;
    void canvas_event(int32_t code, int32_t subtype, int32_t x = 0, int32_t y = 0, int32_t modifiers = 0) {
        kandor::kandor_queue_event(canvas(), code, {subtype, modifiers, x, y, {}, {}});
        kandor::UISTRT();
    }
    void key(int32_t code, int32_t modifiers = 0) { canvas_event(event_code::KEY, code, 0, 0, modifiers); }
    void wheel(bool towards, int32_t modifiers = 0) {
        canvas_event(towards ? event_code::WHEEL_TOWARDS : event_code::WHEEL_AWAY, 0, 0, 0, modifiers);
    }
    void middle(int32_t code, int32_t x, int32_t y, int32_t modifiers = 0) {
        canvas_event(code, kMiddle, x, y, modifiers);
    }
    // The slider element's event with a value.
    void slider_event(int32_t slider, int32_t code, int32_t value) {
        kandor::kandor_queue_drag(HGETI1(slider, slider_word::WIDGET), code, 0, 0, value);
        kandor::UISTRT();
    }

    // A 100 x 100 shaded view looking down on a red box of 20 x 10 x 4 at
    // (10, 20, 0), the segment of that name under the views' root.
    void look_down_on_red_box(const pelvane::SegmentName& box) {
        kandor::UIST2I(canvas(), widget_property::SIZE, 100, 100);
        HPUTI1(view_, view3d_word::AREA_WIDTH, 100);
        HPUTI1(view_, view3d_word::AREA_HEIGHT, 100);
        pelvane::GLVSIZ(view_number(), 100, 100);
        FSG3LM(view_, Limits6{-50, 50, -50, 50, -10, 10});
        V3THRU(view_, Vector3{0.0F, 0.0F, 0.0F});
        V3RANG(view_, 200.0F);
        V3RADI(view_, 50.0F);
        V3STYL(view_, kShaded);
        pelvane::GLGOTO({0, 1000});
        pelvane::GLDFSG(pelvane::kChildSegment, box);
        pelvane::GLSATT(pelvane::kAttributeColour, static_cast<int32_t>(0x80FF0000U));
        std::array<float, 16> place{};
        pelvane::GLUNIT(place);
        place[12] = 10.0F;
        place[13] = 20.0F;
        pelvane::GLDFPR(1, box, {}, std::array{20.0F, 10.0F, 4.0F}, place);
    }

    // The view's last picture.
    pelvane::ViewPicture picture() const {
        pelvane::ViewPicture p;
        EXPECT_TRUE(pelvane::pelvane_view_picture(view_number(), p));
        return p;
    }
    static uint32_t colour_at(const pelvane::ViewPicture& p, int32_t x, int32_t y) {
        return p.colour[static_cast<std::size_t>(y * p.width + x)];
    }
    static pelvane::PixelId id_at(const pelvane::ViewPicture& p, int32_t x, int32_t y) {
        return p.ids[static_cast<std::size_t>(y * p.width + x)];
    }
    // The smallest box (left, top, right, bottom; right and bottom past the
    // last pixel) holding every pixel of the colour; all 0 for none.
    struct Box {
        int32_t left = 0;
        int32_t top = 0;
        int32_t right = 0;
        int32_t bottom = 0;
        bool operator==(const Box&) const = default;
    };
    static Box box_of(const pelvane::ViewPicture& p, uint32_t colour) {
        Box box{p.width, p.height, -1, -1};
        for (int32_t y = 0; y < p.height; ++y) {
            for (int32_t x = 0; x < p.width; ++x) {
                if (colour_at(p, x, y) != colour) continue;
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
            }
        }
        return box.right < 0 ? Box{} : box;
    }

    // The segment library's call log from now on, and its lines so far.
    void start_call_log() { pelvane::VRG_set_dump_file(log_dir_.file("VRGLOG.log")); }
    std::vector<std::string> logged_calls() const {
        std::ifstream in(log_dir_.file("VRGLOG.log"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    int32_t form_ = 0;
    int32_t view_ = 0;
    TempDir log_dir_;
};

}  // namespace krv::testing
