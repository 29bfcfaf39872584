// One constraint of the current branch evaluated into geometry in the frame
// of an element: the router's readers call these for the points and planes
// its route must use.
#include <algorithm>
#include <array>

#include "database/access/getattlib/typed_getters.h"
#include "database/access/intersection_lists.h"
#include "language/expressions/expression_evaluation.h"
#include "language/values/element_identifiers.h"
#include "language/values/position_operands.h"
#include "piping/router/router/constraint_work.h"
#include "piping/router/router/route_constraints.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using intersection::kIdentifierItemWords;
using intersection::kValueItemWords;
using ValueItem = std::array<int32_t, kValueItemWords>;
using IdentifierItem = std::array<int32_t, kIdentifierItemWords>;

constexpr int32_t kPointPositionAttribute = name_code("POS");
constexpr int32_t kLocalVolume = name_code("LVOL");

// An item as its own words: its first word is its length.
std::span<const int32_t> item(std::span<const int32_t> words) {
    // The length word counts itself, so an item starting with 5 covers words 0 to 4. The clamp
    // keeps a longer length inside the buffer and turns a negative one into an empty span. The
    // buffer must hold at least one word.
    return words.first(static_cast<std::size_t>(std::clamp<int32_t>(words[0], 0, static_cast<int32_t>(words.size()))));
}

// Hands back the evaluator's status, where 0 means success. The operand's kind and axes are
// dropped, as the callers here need only the three numbers.
int32_t evaluate_operand(std::span<const int32_t> code, std::span<const int32_t, 2> frame, int32_t frame_type,
                         std::span<float, 3> value) {
    int32_t kind = 0;
    std::array<int32_t, 3> axes{};
    int32_t status = 0;
    DOEVST(item(code), frame, frame_type, kind, value, axes, status);
    return status;
}

// The type comes back with the reference because the callers need it, either to read an attribute
// of the element or to tell what sort of plane it is.
int32_t evaluate_element(std::span<const int32_t> code, std::span<int32_t, 2> element, int32_t& type) {
    int32_t status = 0;
    IDEVST(item(code), element, type, status);
    return status;
}

}  // namespace

// Unpacks constraint n with QIPPNS, then evaluates its parts in the given frame. The first failure
// stops the rest and comes back in status. A direction the constraint lacks is left unwritten, so
// callers must test has_first and has_second before reading first or second. The reference stays
// zero unless its kind is kAfter.
void QIPPNX(int32_t n, std::span<const int32_t, 2> frame, int32_t frame_type, std::span<float, 3> position,
            bool& has_first, std::span<float, 3> first, bool& has_second, std::span<float, 3> second,
            int32_t& reference_kind, std::span<int32_t, 2> reference, bool& fixed, int32_t& status) {
    const RoutineTrace<kActionsFlag> trace("router/QIPPNX");
    ValueItem point{};
    ValueItem first_code{};
    ValueItem second_code{};
    IdentifierItem after{};
    IdentifierItem element{};
    bool at_element = false;
    reference[0] = reference[1] = 0;
    QIPPNS(n, point, has_first, first_code, has_second, second_code, reference_kind, after, fixed, at_element,
           element, status);
    if (status != 0) return;
    if (at_element) {
        std::array<int32_t, 2> found{};
        int32_t type = 0;
        status = evaluate_element(element, found, type);
        // A point given by an element has no position code to evaluate, so the element's position
        // attribute is read in the caller's frame instead.
        if (status == 0) GATPOS(found, type, kPointPositionAttribute, 0, frame, frame_type, position, status);
    } else {
        status = evaluate_operand(point, frame, frame_type, position);
    }
    if (status == 0 && has_first) status = evaluate_operand(first_code, frame, frame_type, first);
    if (status == 0 && has_second) status = evaluate_operand(second_code, frame, frame_type, second);
    if (status != 0) return;
    if (reference_kind == intersection::kAfter) {
        int32_t type = 0;
        // The status is not kept here, so a point that has already been evaluated still returns
        // with status 0.
        evaluate_element(after, reference, type);
    }
    status = 0;
}

// Unpacks constraint n with QIPPLS and evaluates it either from its plane element or from its
// three codes. Vectors, references and value are zeroed before unpacking, so an early return does
// not leave the caller's old numbers in parts not yet reached. A failure in the plane or its
// reference ends the call, while one in the offset or the last component does not.
void QIPLNT(int32_t n, std::span<int32_t, 2> plane, std::span<const int32_t, 2> frame, int32_t frame_type,
            std::span<float, 9> vectors, int32_t& reference_kind, std::span<int32_t, 2> reference, bool& infinite,
            bool& fixed, std::span<int32_t, 2> last, float& value, int32_t& status) {
    const RoutineTrace<kActionsFlag> trace("router/QIPLNT");
    bool of_element = false;
    IdentifierItem element{};
    std::array<ValueItem, 3> codes{};
    IdentifierItem after{};
    IdentifierItem last_code{};
    ValueItem offset{};
    std::fill(vectors.begin(), vectors.end(), 0.0F);
    plane[0] = plane[1] = reference[0] = reference[1] = last[0] = last[1] = 0;
    value = 0.0F;
    QIPPLS(n, of_element, element, codes[0], codes[1], codes[2], reference_kind, after, infinite, fixed, last_code,
           offset, status);
    if (status != 0) return;
    if (of_element) {
        int32_t type = 0;
        status = evaluate_element(element, plane, type);
        if (status != 0) return;
        if (type == route_constraints::kRoutingPlaneType) {
            std::array<float, 6> volume{};
            int32_t count = 0;
            // The caller's frame is not passed to this read, unlike the coded plane below, whose
            // operands are evaluated in that frame.
            const std::array<int32_t, 2> no_frame{};
            GATREA(plane, type, kLocalVolume, 0, 0, 0, no_frame, 0, volume, count, status);
            if (status != 0) return;
            // Six numbers fill vectors 0 to 5, and 6 to 8 keep the zeros set at the start.
            std::copy(volume.begin(), volume.end(), vectors.begin());
        } else if (type != route_constraints::kRoutingPlaneGroupType) {
            // A plane group is accepted too, but it yields only its reference in plane, with all
            // nine vectors left at zero. Other types are refused.
            status = route_constraints::kWrongType;
            return;
        }
    } else {
        for (std::size_t k = 0; k < codes.size(); ++k) {
            // Code k fills three floats from 3 * k, so the second code (k = 1) lands in vectors 3
            // to 5.
            status = evaluate_operand(codes[k], frame, frame_type, vectors.subspan(3 * k).first<3>());
            if (status != 0) return;
        }
    }
    if (reference_kind == intersection::kAfter) {
        int32_t type = 0;
        status = evaluate_element(after, reference, type);
        if (status != 0) return;
    }
    // A zero length word means the constraint has no offset, and value keeps its 0. An expression
    // that fails to evaluate also gives 0, with the plane still returned.
    if (offset[0] != 0) {
        int32_t dimension = 0;
        int32_t ignored = 0;
        EXEVRE(item(offset), false, value, dimension, ignored);
        if (ignored != 0) value = 0.0F;
    }
    if (last_code[0] != 0) {
        int32_t type = 0;
        // A last component that cannot be found is reported as a zero reference and does not fail
        // the constraint.
        if (evaluate_element(last_code, last, type) != 0) last[0] = last[1] = 0;
    }
    status = 0;
}

}  // namespace krv
