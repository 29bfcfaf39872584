// A picked segment qualified for a pick mode by the qualifiers in the
// mode's INPUT array, and a candidate flashed by the classes the mode shows.
#include <array>
#include <cstdlib>
#include <string_view>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "graphics/drawlist/pick_modes/pick_modes.h"
#include "graphics/drawlist/pick_services.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/fixed_text.h"
#include "ui/gadgets/view_input_modes.h"

namespace krv {
namespace {

using ModeTrace = RoutineTrace<kGeneralCommandsFlag>;

// These three must agree with the STRING slots that kInputSlots lays out in mode_arrays.cpp.
constexpr int32_t kQualifiedElementSlot = 3;
constexpr int32_t kQualifiedAidSlot = 4;
constexpr int32_t kQualifiedTubeSlot = 5;
constexpr int32_t kQualifiedAnyClass = 3;
constexpr int32_t kFlashedBodyClass = 0;
constexpr int32_t kFlashedMarkerClass = 10;
constexpr int32_t kFlashedPlineClass = 19;

std::string_view kind_of(std::array<int32_t, 2>& name) {
    // The returned view points into this one static buffer, which the next call overwrites;
    // compare it at once and do not keep it.
    static std::array<char, kPickKindLength> kind{};
    PKDECD(kind, name, "FULL");
    return trim_right(view_of(kind));
}

std::string mode_name_of(int32_t mode) {
    std::array<char, 256> text{};
    int32_t length = 0;
    FQVINM(mode, text, length);
    return std::string(trim_right(view_of(text)));
}

}  // namespace

// Starts from acceptance, so a mode without an INPUT array lets every segment through. Otherwise
// the segment's kind and mode_class choose which slot qualifies it.
void EVQELE(std::span<const int32_t, 2> segment, int32_t mode, bool navigate, int32_t mode_class, bool& accept,
            int32_t& error_object) {
    const ModeTrace trace("krv_feedback/EVQELE");
    accept = true;
    error_object = 0;
    const int32_t input = FQVDCB(mode);
    if (input == 0) return;
    std::array<int32_t, 2> name{segment[0], segment[1]};
    bool tube = false;
    {
        const DB_StackGuard keep;
        if (kind_of(name) == "TUBING") {
            // A tube piece is named by its element with the first word negative: {-120, 45} stands
            // for {120, 45}. When navigating it is then judged as that element, by the element
            // slot.
            name[0] = std::abs(name[0]);
            tube = !navigate;
        }
        name[1] = std::abs(name[1]);
        // A segment that is no reachable element is accepted as it is, unless it is an aid in
        // class 3, which slot 4 qualifies. The failed move's error is cleared first.
        if (!go_to_reference(name)) {
            db_clear_error();
            // Decoded afresh from segment, because name has lost its signs by now.
            std::array<int32_t, 2> again{segment[0], segment[1]};
            if (kind_of(again) == "KORVALAID" && mode_class == kQualifiedAnyClass) {
                accept = EVQUAL(segment, input, kQualifiedAidSlot, error_object);
            }
            return;
        }
    }
    if (tube) {
        // In class 1 a tube is accepted without qualification; classes 2 and 3 use the tube slot.
        if (mode_class > 1) accept = EVQUAL(name, input, kQualifiedTubeSlot, error_object);
        return;
    }
    accept = EVQUAL(name, input, kQualifiedElementSlot, error_object);
}

// Switches the segment's classes on or off for the mode and flashes it last, so that the flash
// shows only what can be picked. KRV_PICK_PLINE hides the body and shows p-lines; KRV_PICK_POINT
// keeps the body and adds p-points; KRV_NAVIGATE shows the body alone.
void FLASHE(std::span<const int32_t, 2> segment, int32_t mode, int32_t& pline_error, int32_t& ppoint_error) {
    const ModeTrace trace("krv_feedback/FLASHE");
    pline_error = 0;
    ppoint_error = 0;
    const pelvane::SegmentName name{segment[0], segment[1]};
    pelvane::GLGOTO(name);
    const std::string mode_name = mode_name_of(mode);
    const bool all = mode_name == "KRV_PICK_ANY" || mode_name == "KRV_PICK_DETAIL";
    const bool body = all || mode_name != "KRV_PICK_PLINE";
    const bool plines = all || mode_name == "KRV_PICK_PLINE";
    const bool ppoints = all || mode_name == "KRV_PICK_POINT";
    const int32_t input = FQVDCB(mode);
    pelvane::GLSPAT(kFlashedBodyClass, pelvane::kNullName, 1, body ? 1 : 0);
    if (plines) {
        FLPLIN(segment, false, {}, true, input, pline_error);
    } else {
        pelvane::GLSPAT(kFlashedPlineClass, pelvane::kNullName, 1, 0);
    }
    if (ppoints) {
        FLPPNT(segment, input, ppoint_error);
    } else {
        // Goes to the segment again, so the switch does not depend on where the p-line step left
        // the position.
        pelvane::GLGOTO(name);
        pelvane::GLSPAT(kFlashedMarkerClass, pelvane::kNullName, 1, 0);
    }
    pelvane::GLFL(name, pelvane::kNullName);
}

}  // namespace krv
