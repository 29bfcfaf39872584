// Events of 2D views: focus, region, popup button, and the navigation by
// mouse, wheel and keys when the view allows it.
#include <array>
#include <cmath>

#include "graphics/kernel/interface/forms_kernel_calls.h"
#include "platform/kandor/gadget_widgets.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmevent/event_dispatch.h"
#include "ui/forms/fmevent/event_packets.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_kinds.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/input_modes.h"
#include "ui/gadgets/fm2dcanv/view_2d.h"
#include "ui/gadgets/gadget_kinds.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {

// 2D view words.
constexpr int32_t kSubtype = 16;
constexpr int32_t kWorkstation = 25;
constexpr int32_t kNavigates = 26;
constexpr int32_t kFormsNavigates = 31;

constexpr float kWheelFactor = 1.2F;
constexpr float kZoomFactor = 1.5F;
constexpr float kFineSteps = 10.0F;
constexpr int32_t kLimitsMode = 3;
constexpr int32_t kZoomMode = 1;
constexpr int32_t kPanMode = 4;
constexpr int32_t kResetViewport = -1;

// The shift binds tighter than the mask, so this is (flags >> n) & 1.
bool bit(int32_t flags, int32_t n) { return (flags >> n & 1) != 0; }

ViewKeyAction pan(float x, float y) { return {ViewKeyAction::Kind::pan, {x, y}}; }

// The factor of a zoom key, always above 1; view_key_action inverts it for the opposite keys. Keys
// 103 and 97 give 1.5 and 105 and 99 give 2.25 whatever the modifiers. For the others Shift takes
// the square root (about 1.22), Control squares (2.25), and both together come back to 1.5.
float zoom_factor(int32_t key, int32_t flags) {
    switch (key) {
        case 103:
        case 97: return kZoomFactor;
        case 105:
        case 99: return kZoomFactor * kZoomFactor;
        default: {
            float factor = kZoomFactor;
            if (bit(flags, 1)) factor = std::sqrt(factor);
            if (bit(flags, 0)) factor *= factor;
            return factor;
        }
    }
}

void zoom(int32_t view, float factor) {
    const std::array<float, 1> values{factor};
    F2ZOOM(view, kZoomMode, values);
}

void navigate_by_key(int32_t view, int32_t key, int32_t flags, int32_t subtype) {
    std::array<float, 4> box{};
    // The requested window is read afresh for each key, so pan steps follow the current zoom. Half
    // its width and height are the basic steps: a box from 0 to 100 across gives 50.
    GKQWIN(HGETI1(view, kWorkstation), "REQ", box);
    const ViewKeyAction action =
        view_key_action(key, flags, (box[2] - box[0]) / 2.0F, (box[3] - box[1]) / 2.0F);
    switch (action.kind) {
        case ViewKeyAction::Kind::pan: F2ZOOM(view, kPanMode, action.values); break;
        case ViewKeyAction::Kind::zoom: zoom(view, action.values[0]); break;
        // The view's own limits become the workstation's window before the view is updated.
        case ViewKeyAction::Kind::reset: {
            std::array<float, 4> limits{};
            FQG2LM(view, limits);
            GKSTWN(HGETI1(view, kWorkstation), kLimitsMode, limits);
            FZ2SSP(view);
            FUP2VW(view, 0);
            break;
        }
        case ViewKeyAction::Kind::pass:
            // A key without a navigation meaning goes to the view's EVENT action, except in views
            // of subtype 1, which drop it.
            if (subtype != 1) FVHNDL(view_action::EVENT, view, event_code::KEY);
            break;
    }
}

}  // namespace

// Works from its arguments alone and touches no view. Control multiplies the step by 10, Shift
// divides it by 10, and both cancel out: with a half width of 50, key 39 pans by 50, 500 with
// Control, 5 with Shift. Keys 98, 100, 102 and 104 ignore the modifiers.
ViewKeyAction view_key_action(int32_t key, int32_t flags, float half_width, float half_height) {
    float scale = 1.0F;
    if (bit(flags, 0)) scale *= kFineSteps;
    if (bit(flags, 1)) scale /= kFineSteps;
    const float w = half_width;
    const float h = half_height;
    switch (key) {
        case 37: return pan(-w * scale, 0.0F);
        case 38: return pan(0.0F, h * scale);
        case 39: return pan(w * scale, 0.0F);
        case 40: return pan(0.0F, -h * scale);
        case 104: return pan(0.0F, h);
        case 98: return pan(0.0F, -h);
        case 102: return pan(w, 0.0F);
        case 100: return pan(-w, 0.0F);
        case 103:
        case 105:
        case 33: return {ViewKeyAction::Kind::zoom, {zoom_factor(key, flags), 0.0F}};
        case 97:
        case 99:
        case 34: return {ViewKeyAction::Kind::zoom, {1.0F / zoom_factor(key, flags), 0.0F}};
        case 101:
        case 36: return {ViewKeyAction::Kind::reset, {}};
        default: return {};
    }
}

// Reads the shared event packet, which must already hold this event's details. The order of the
// tests matters: focus, region and popup button are settled, each with a return, before the
// navigation test, so they work in views that do not navigate.
void FZEV2D(int32_t view, int32_t code) {
    trace_event(view, code);
    const int32_t form = form_of_element(view);
    if (form == 0 || FQUVIS(form) != kFormOnScreen) return;
    const int32_t packet = QEVPKT();
    const int32_t pressed = FZEVTY(packet);
    const int32_t klass = FZEVKD(packet);
    const int32_t subtype = HGETI1(view, kSubtype);
    const bool forms_navigates = HGETI1(view, kFormsNavigates) == 1;
    if (code == event_code::ACTIVATE &&
        (HGETI1(form, form_word::TYPE) == form_type::DOCUMENT || FQFBAT(form, form_bit::DOCKING))) {
        FSGFCS(view);
        return;
    }
    if (code == event_code::REGION) {
        std::array<int32_t, 4> region{};
        const int32_t workstation = HGETI1(view, kWorkstation);
        // The viewport follows the region only when the toolkit call answers 0, the view is not of
        // subtype 2 and it has a workstation.
        if (kandor::UIGTRG(region[0], region[1], region[2], region[3]) == 0 && subtype != 2 && workstation != 0) {
            GKSTVP(workstation, region, kResetViewport);
        }
        return;
    }
    if (pressed == kPopupButton) {
        // Views of subtype 1 show their popup from here, on codes 24 and 25 only. Other views pass
        // the event to their EVENT action, unless QCURIN answers true.
        if (subtype == 1) {
            if (code == event_code::POPUP_PRESS || code == event_code::POPUP_RELEASE) FSHPOP(view);
        } else if (!QCURIN()) {
            FVHNDL(view_action::EVENT, view, code);
        }
        return;
    }
    // Word 26 at 0 turns navigation off altogether; a view of subtype 1 needs word 31 at 1 as
    // well.
    if (HGETI1(view, kNavigates) == 0 || (!forms_navigates && subtype == 1)) return;
    if (pressed == kDragButton) {
        FV2WIN(0, view, code);
    } else if (forms_navigates && klass == 5) {
        // A wheel turn towards gives 1/1.2, about 0.83, and one away 1.2, so a turn each way
        // restores the scale.
        zoom(view, code == event_code::WHEEL_TOWARDS ? 1.0F / kWheelFactor : kWheelFactor);
    } else if (klass == 4 || (forms_navigates && klass == 3)) {
        // Class 4 events (codes 29, 31 and 33) pan any view that got this far, class 3 (30, 32 and
        // 34) only one with word 31 at 1.
        FV2PAN(0, view, code);
    } else if (code == event_code::KEY) {
        navigate_by_key(view, pressed, FZEVFL(packet), subtype);
    }
}

}  // namespace krv
