// The result of a pick in a pick mode: what was picked (element, tube
// piece, p-point, p-line, pin, aid, axes or the 3D line), the element and
// its type, the numbers and names that go with the kind, and the point
// under the cursor with the view direction.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

#include "checks/clash/clash_display.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "graphics/drawlist/pick_modes/pick_modes.h"
#include "graphics/drawlist/pick_services.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/fixed_text.h"
#include "system/text/name_codes.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {

using ResultTrace = RoutineTrace<kGeneralCommandsFlag>;

// Pins are numbered from the segment name's first word less this: a first word of 6 is pin 2.
constexpr int32_t kFirstPinWord = 4;

// Hands the caller's own pair to PKDECD. KRVPDT therefore decodes copies, which keeps its
// candidate intact for the comparisons and for GLUNFL.
std::string decoded_kind(std::array<int32_t, 2>& name, std::string_view option) {
    std::array<char, kPickKindLength> kind{};
    PKDECD(kind, name, option);
    return std::string(trim_right(view_of(kind)));
}

}  // namespace

std::string decoded_pick_kind(std::array<int32_t, 2> name, std::string_view option) {
    return decoded_kind(name, option);
}

namespace {

// The text of a listed p-line's key.
std::string pline_key_text(std::span<const int32_t, 2> pline) {
    int32_t key = 0;
    GTPKEY(pline, key);
    // A p-line without a key gets the one-blank text that the result uses for "no name".
    if (key == 0) return " ";
    std::array<int32_t, 32> words{};
    int32_t length = 0;
    HSHTXT(key, words, static_cast<int32_t>(words.size()), length);
    std::string text;
    // Each word holds one character; the clamp stops a longer reported length from reading past
    // the 32 words.
    for (int32_t i = 0; i < std::clamp<int32_t>(length, 0, 32); ++i) text += static_cast<char>(words[static_cast<std::size_t>(i)]);
    return text;
}

void position_and_direction(int32_t view, const PickModeEvent& e, PickResult& result) {
    const int32_t height = kandor::UIGTIN(e.widget, widget_property::MAPPED_HEIGHT);
    // The event's y is turned over against the mapped height: in a view 600 high, y 100 is passed
    // on as 500.
    pelvane::GLGPOS(e.view3d, e.x, height - e.y, result.position);
    V3XDIR(view, result.direction);
}

// The element's type, the tube's sub-kind; false when it cannot be read.
bool read_element(PickResult& result, bool tube) {
    // Reading the type means moving to the element; the guard is there so that the move does not
    // outlast this function.
    const DB_StackGuard keep;
    // Tube pieces carry a negative first word, so the signs come off before the element is looked
    // up.
    std::array<int32_t, 2> element{std::abs(result.reference[0]), std::abs(result.reference[1])};
    if (!go_to_reference(element)) {
        db_clear_error();
        result.reference = {};
        return false;
    }
    result.type = current_element_type();
    if (tube) {
        // A tube held by a branch is the piece at its head; one held by any other element is the
        // piece leaving it.
        result.sub_kind = result.type == kBranchType ? "HEAD" : "LEAVE";
        // The negative first word is put back, so a tube on {120, 45} is delivered as {-120, 45},
        // and this is the form KRVPCB writes to DATA.
        result.reference = {-element[0], element[1]};
    } else {
        result.reference = element;
    }
    return true;
}

}  // namespace

// Works in three ways by mode: the 3D line needs only the cursor's point, the element modes decode
// the candidate itself, and the rest pick again inside the candidate for a point or line. Each way
// restores the cursor before it can refuse. result is reset first, so a refused pick leaves
// nothing of an earlier one.
bool KRVPDT(int32_t view, std::string_view mode_name, int32_t saved_cursor, const PickModeEvent& e,
            std::span<const int32_t, 2> picked, PickResult& result) {
    const ResultTrace trace("krv_feedback/KRVPDT");
    result = PickResult{};
    std::array<int32_t, 2> candidate{picked[0], picked[1]};
    bool module_aid = false;
    if (mode_name == "KRV_PICK_ANY") {
        std::array<int32_t, 2> copy = candidate;
        if (decoded_kind(copy, "FULL") == "KORVALAID") {
            std::array<int32_t, 2> element{};
            // An aid that belongs to an element is picked as that element; one for which AIDPCK
            // gives no element is reported as the aid itself, further down.
            AIDPCK(candidate[0], element);
            if (element[0] != 0) {
                candidate = {std::abs(element[0]), element[1]};
            } else {
                module_aid = true;
            }
        }
    }
    if (mode_name == "KRV_3D_LINE") {
        result.kind = "3D_LINE";
        FSGVCU(view, saved_cursor);
        position_and_direction(view, e, result);
        return true;
    }
    if (mode_name == "KRV_NAVIGATE" || mode_name == "KRV_PICK") {
        FSGVCU(view, saved_cursor);
        pelvane::GLUNFL(candidate, pelvane::kNullName);
        std::array<int32_t, 2> copy = candidate;
        const std::string kind = decoded_kind(copy, "FULL");
        if (kind != "ELEMENT" && kind != "TUBING") return false;
        // KRV_NAVIGATE reports a tube as its ELEMENT, so read_element then returns the reference
        // without the tube's sign and sets no sub-kind.
        result.kind = kind == "TUBING" && mode_name == "KRV_PICK" ? "TUBING" : "ELEMENT";
        result.reference = copy;
    } else {
        std::array<int32_t, 2> refined = candidate;
        std::array<int32_t, 2> pick{pelvane::kNoPick, 0};
        pelvane::GLPKPR(e.view3d, refined, pick, e.x, e.y);
        FSGVCU(view, saved_cursor);
        pelvane::GLUNFL(candidate, pelvane::kNullName);
        const bool any = mode_name == "KRV_PICK_ANY";
        // A point or line counts only when the second pick stayed on the same segment; pick starts
        // as kNoPick, which marks that nothing was found.
        if (refined == candidate && pick[0] != pelvane::kNoPick) {
            std::array<int32_t, 2> number = pick;
            const std::string kind = decoded_kind(number, "RESTRICTED");
            const bool points = any || mode_name == "KRV_PICK_POINT";
            const bool lines = any || mode_name == "KRV_PICK_PLINE";
            if (kind == "PPOINT" && points) {
                result.kind = kind;
                // P-point picks count from one above the p-point's number, so pick 1 is p-point 0.
                result.number = pick[0] - 1;
            } else if (kind == "DPOINT" && points) {
                result.kind = kind;
                // Design points come as negative picks: -3 gives number 3.
                result.number = -pick[0];
            } else if (kind == "PLINE" && lines) {
                result.kind = kind;
                result.pline_name = pline_key_text(pick);
            }
            // A kind that is still blank matched none of the cases the mode allows; its reference
            // stays null and read_element is not run for it.
            if (result.kind != " ") result.reference = candidate;
        } else if (!any) {
            // Outside KRV_PICK_ANY the segment alone is no answer: without a point or line under
            // the cursor the pick is refused.
            return false;
        } else {
            std::array<int32_t, 2> copy = candidate;
            const std::string kind = decoded_kind(copy, "FULL");
            if (module_aid) {
                result.kind = "KORVALAID";
                std::array<char, kPickKindLength> aid{};
                // An aid has no database element, so its name and number stand in for one and the
                // reference stays null.
                PKAID(aid, candidate, result.number);
                result.aid_name = std::string(trim_right(view_of(aid)));
            } else if (kind == "AXES") {
                result.kind = kind;
                position_and_direction(view, e, result);
                return true;
            } else if (kind == "PIN") {
                result.kind = kind;
                result.number = candidate[0] - kFirstPinWord;
            } else {
                result.kind = kind == "ELEMENT" ? "ELEMENT" : "TUBING";
                result.reference = candidate;
            }
        }
    }
    // Aids, pins and other results without a reference skip the database; for the others an
    // element that cannot be reached refuses the whole pick.
    if (result.reference[0] != 0 || result.reference[1] != 0) {
        if (!read_element(result, result.kind == "TUBING")) return false;
    }
    position_and_direction(view, e, result);
    return true;
}

}  // namespace krv
