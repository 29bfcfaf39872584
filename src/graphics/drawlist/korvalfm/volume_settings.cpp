// The lines of a 3D view gadget: size, drawing style, borders, automatic
// limits, colours, and the clip box applied to the view.
#include <array>

#include "database/project/command_abort.h"
#include "graphics/drawlist/highlight/clip_box.h"
#include "graphics/drawlist/korvalfm/view_gadgets.h"
#include "graphics/drawlist/korvalfm/view_limits.h"
#include "graphics/managers/views/view_registry.h"
#include "module/sp/token_accessors.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"
#include "ui/forms/imcolours/colours.h"
#include "ui/forms/imsyntax/forms_command_record.h"
#include "ui/forms/imsyntax/gadget_command_parts.h"
#include "ui/forms/imvshape/view_shape.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/fm3dcanv/view3d_events.h"
#include "ui/gadgets/fm3dcanv/view3d_gadget.h"
#include "ui/gadgets/gadget_events.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {

constexpr int32_t kNoGadget = 226;
constexpr int32_t kLimitsRefused = 208;
constexpr int32_t kSideTooShort = 600;
constexpr int32_t kNotTheValue = 618;
// A side of exactly this length is refused too.
constexpr float kShortestSide = 0.01F;
constexpr std::array<int32_t, 3> kSideNames{name_code("XLEN"), name_code("YLEN"), name_code("ZLEN")};
// A low and a high value for each axis in turn, used when QLIM reports no stored limits.
constexpr std::array<float, 6> kDefaultLimits{0.0F, 1000.0F, 0.0F, 1000.0F, 0.0F, 1000.0F};
constexpr int32_t kPlanes = 6;

// The segment library's clip operations.
enum : int32_t { kClipOff = 0, kClipOn = 1, kClipColour = 4 };
constexpr int32_t kClipModeOutside = 2;
constexpr int32_t kClipModeInside = 3;
constexpr int32_t kDrawingHint = 0;

// The library counts planes from 1. One call reaches one plane, so a change to the whole box takes
// six.
void all_planes(int32_t view, int32_t operation) {
    for (int32_t plane = 1; plane <= kPlanes; ++plane) pelvane::GLVMCA(view, operation, plane);
}

// Automatic limits on or off, then the view's limits: the defaults once
// stored, else the unit box. A view that refuses them keeps its flag too.
void automatic_limits(int32_t gadget, int32_t flag) {
    // FVOLU calls this without testing the gadget, so the missing one is refused here.
    if (gadget == 0) {
        refuse_command(61, kNoGadget);
        return;
    }
    // Kept because the flag is changed before the limits are tried, and a refusal has to put it
    // back.
    const int32_t before = V3XAUT(gadget);
    V3AUTO(gadget, flag);
    bool set = false;
    std::array<float, 6> limits{};
    QLIM(set, limits);
    if (!set) limits = kDefaultLimits;
    int32_t status = 0;
    gfx_view_limits(gadget, limits, status);
    // On a refusal the old flag returns and the view is not updated, so the gadget ends as it
    // began.
    if (status != 0) {
        V3AUTO(gadget, before);
        refuse_command(61, kLimitsRefused);
        return;
    }
    FUP3VW(gadget);
}

// Acts on the library as a whole, not on one gadget. The value is also kept in the clip box
// record, when there is one, where step 18 of the volume query reads it. Without a record the hint
// still reaches the library, but the query answers as if it were 0.
void drawing_hint(int32_t value) {
    pelvane::GLHINT(kDrawingHint, value);
    int32_t record = 0;
    QICLLS(record);
    if (record != 0) HPUTI1(record, clip_word::kViewFlag, value);
}

// Changes the view's entry, made first when missing only where it may be:
// a setting that only undoes one needs no entry of its own.
template <typename Change>
void change_clip(int32_t gadget, bool make, Change change) {
    ViewClip clip;
    if (make) {
        // The clip is a local copy in both branches; the change reaches the stored entry only
        // through store_view_clip below.
        clip = view_clip_entry(gadget);
    } else if (!find_view_clip(gadget, clip)) {
        // With no entry the change does not run at all, so the segment library is not called
        // either.
        return;
    }
    // The change gets the view that FQG3VW gives for the gadget, which is what the library calls
    // take, not the gadget number.
    change(FQG3VW(gadget), clip);
    store_view_clip(clip);
}

// Checks the box, gives the view its six planes, then turns them on. All three sides are tested
// before anything is changed, so a refusal leaves the view and its entry as they were.
void clip_on(int32_t gadget) {
    int32_t record = 0;
    QICLLS(record);
    for (std::size_t side = 0; side < kSideNames.size(); ++side) {
        // Without a clip box record each length counts as 0, so the command is refused at the
        // first side, XLEN.
        const float length = record != 0 ? HGETRF(record, clip_word::kSides + static_cast<int32_t>(side)) : 0.0F;
        // With sides 5, 0.01 and 3 the loop stops at the second and the refusal names YLEN; the
        // third is not looked at.
        if (length <= kShortestSide) {
            MRSHSH(1, kSideNames[side]);
            refuse_command(61, kSideTooShort);
            return;
        }
    }
    const int32_t view = FQG3VW(gadget);
    const std::array<ClipPlane, 6> planes = clip_box_planes();
    // Plane numbers run from 1 to 6 and the array from 0 to 5, hence the shift by one. The planes
    // are placed before the change below switches them on, so clipping starts with the current
    // box.
    for (int32_t plane = 1; plane <= kPlanes; ++plane) {
        const ClipPlane& p = planes[static_cast<std::size_t>(plane - 1)];
        pelvane::GLVMCP(view, plane, p.point, p.normal);
    }
    change_clip(gadget, true, [](int32_t clipped, ViewClip& clip) {
        all_planes(clipped, kClipOn);
        clip.on = 1;
    });
}

// A view without an entry has had no clipping turned on here, so nothing is done for it.
void clip_off(int32_t gadget) {
    change_clip(gadget, false, [](int32_t view, ViewClip& clip) {
        all_planes(view, kClipOff);
        clip.on = 0;
    });
}

void clip_colour(int32_t gadget, int32_t colour) {
    change_clip(gadget, true, [colour](int32_t view, ViewClip& clip) {
        // The colour goes where the other operations pass a plane number, so one call serves the
        // whole view and all_planes is not used.
        pelvane::GLVMCA(view, kClipColour, colour);
        clip.colour = colour;
    });
}

// Stores 0, which the volume query reports as no colour.
void clip_colour_off(int32_t gadget) {
    change_clip(gadget, false, [](int32_t view, ViewClip& clip) {
        pelvane::GLVMCA(view, kClipColour, 0);
        clip.colour = 0;
    });
}

// Makes the entry when there is none, since mode 3 has to be remembered. Mode 2 only undoes it and
// leaves a view without an entry alone.
void clip_mode_inside(int32_t gadget) {
    change_clip(gadget, true, [](int32_t view, ViewClip& clip) {
        all_planes(view, kClipModeInside);
        clip.mode = kClipModeInside;
    });
}

void clip_mode_outside(int32_t gadget) {
    change_clip(gadget, false, [](int32_t view, ViewClip& clip) {
        all_planes(view, kClipModeOutside);
        clip.mode = kClipModeOutside;
    });
}

// CLIP MODE n: 3 or 2.
void clip_mode(int32_t gadget) {
    // The number is read from the command. Anything but 3 or 2 is refused before the view or its
    // entry is touched.
    const int32_t mode = TKVALI();
    if (mode == kClipModeInside) {
        clip_mode_inside(gadget);
    } else if (mode == kClipModeOutside) {
        clip_mode_outside(gadget);
    } else {
        refuse_command(61, kNotTheValue);
    }
}

// The steps that change the gadget's own words.
void gadget_step(int32_t step, int32_t gadget) {
    switch (step) {
        case 3: V3STYL(gadget, kShaded); break;
        case 4: V3STYL(gadget, kWireline); break;
        case 5:
        case 6:
            // Step 5 turns the borders on and step 6 turns them off; the view is then updated to
            // show it.
            V3FRAM(gadget, step == 5 ? 1 : 0);
            FUP3VW(gadget);
            break;
        case 12:
            VUCOLR(gadget, UQCOLN());
            V3STCL(gadget);
            break;
        case 13:
            VUHLIT(gadget, UQCOLN());
            V3STHL(gadget);
            break;
        case 16: clip_on(gadget); break;
        case 17: clip_off(gadget); break;
        case 18: clip_colour(gadget, UQCOLN()); break;
        case 19: clip_mode(gadget); break;
        case 20: clip_mode_outside(gadget); break;
        case 21: clip_colour_off(gadget); break;
        default: break;
    }
}

}  // namespace

// Carries out one step of the command on the current gadget. Sizing, automatic limits and the
// drawing hint are handled directly; the rest of 3 to 21 goes to gadget_step.
void FVOLU(int32_t& step) {
    const RoutineTrace<kGeneralCommandsFlag> trace("korvalfm/FVOLU");
    const int32_t gadget = forms_command_record().current_gadget;
    switch (step) {
        case 2: size_view(FRSG3D); break;
        case 7: case 8: case 11: break;
        case 9: automatic_limits(gadget, 1); break;
        case 10: automatic_limits(gadget, 0); break;
        // The hint does not depend on a gadget, so steps 14 and 15 work even when there is no
        // current one.
        case 14: drawing_hint(0); break;
        case 15: drawing_hint(1); break;
        default:
            if (step >= 3 && step <= 21) {
                // Without a current gadget these steps pass silently, unlike the automatic limits,
                // which report it.
                if (gadget != 0) gadget_step(step, gadget);
            } else {
                // Reached by a step below 2 or above 21, for example 1.
                VSHBEG(0.0F, 0.0F);
            }
            break;
    }
}

}  // namespace krv
