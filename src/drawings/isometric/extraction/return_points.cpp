// A point that the drawing module placed at a component, located on the
// model: at the component's own arrive or leave point, at the head or tail of
// a branch connected to it, or on the stretch of its branch before or after
// it. Positions are compared in the isometric axes.
#include <array>
#include <optional>

#include "database/access/ppoint_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/objects/db_element.h"
#include "database/project/files/db_element_fields.h"
#include "drawings/isometric/extraction/iso_name_codes.h"
#include "drawings/isometric/extraction/ppoint_geometry.h"
#include "drawings/isometric/extraction/return_file.h"
#include "drawings/isometric/options/iso_options.h"
#include "model/catalogue/bolting.h"

namespace krv {
namespace {

using ReturnPoint = std::array<float, 3>;
// Tries ever wider places for a returned point and stops at the first that fits, queuing a single
// record through CRATTA. CRESPT tests the component's own arrive and leave points, then the ends
// of connected branches through CONREF, and last the stretches to its neighbours. The position
// helpers have to move to other elements, so they hold a DB_StackGuard; without it the later reads
// and CRATTA, which work on the current element, would meet the wrong one. A position that cannot
// be read is an empty optional and its test is skipped.
constexpr int32_t kReturnConnections = 10;
constexpr int32_t kReturnBranchHead = 1;
constexpr int32_t kReturnBranchTail = 2;

// A null or unreachable reference gives type 0, which CONREF then treats as not being a branch.
int32_t returned_type_of(std::span<const int32_t, 2> reference) {
    const DB_StackGuard keep;
    if (is_null_reference(reference) || !go_to_reference(reference)) return 0;
    return current_element_type();
}

// A p-point of the element (for a branch 1 its head and 2 its tail) in the
// isometric axes, through the element's transform to the axes element.
std::optional<ReturnPoint> returned_position(std::span<const int32_t, 2> element, int32_t number) {
    const DB_StackGuard keep;
    if (is_null_reference(element) || !go_to_reference(element)) return std::nullopt;
    ReturnPoint own{};
    int32_t status = 0;
    GTPPOS(element, current_element_type(), number, own, status);
    // Failure is judged by status alone, so an error left by GTPPOS is cleared rather than left
    // for a later db_last_error to pick up.
    db_clear_error();
    if (status != 0) return std::nullopt;
    std::array<float, 12> transform{};
    IGTRAM(transform);
    ReturnPoint drawn{};
    for (std::size_t i = 0; i < 3; ++i) {
        // Words 0 to 8 hold the images of the three axes, three words each, and words 9 to 11 the
        // shift. With unit axes and a shift of (100, 0, 0), the point (5, 0, 0) becomes (105, 0,
        // 0).
        drawn[i] = transform[i] * own[0] + transform[3 + i] * own[1] + transform[6 + i] * own[2] + transform[9 + i];
    }
    return drawn;
}

// Works in two steps: the attribute named by which holds a p-point number, and returned_position
// turns that number into a position. The inner block ends the first guard before the second step
// moves again.
std::optional<ReturnPoint> returned_ppoint(const DB_Element& element, int32_t which) {
    if (element.isNull()) return std::nullopt;
    const std::array<int32_t, 2> reference{element->asPointer()[0], element->asPointer()[1]};
    int32_t number = 0;
    {
        const DB_StackGuard keep;
        if (!go_to_reference(reference) || !read_integer(which, number)) return std::nullopt;
    }
    return returned_position(reference, number);
}

ElementRef returned_reference(const DB_Element& element) {
    if (element.isNull()) return {};
    return {element->asPointer()[0], element->asPointer()[1]};
}

// The connection references of the current element: the single one, else
// each set entry of the array.
std::vector<ElementRef> returned_connections() {
    std::vector<ElementRef> found;
    ElementRef single{};
    // If the single attribute can be read, it settles the matter even when null; the array is
    // tried only when that read fails.
    if (read_reference(iso_names::kConnection, single)) {
        if (!is_null_reference(single)) found.push_back(single);
        return found;
    }
    std::array<int32_t, 2 * kReturnConnections> entries{};
    int32_t count = kReturnConnections;
    DGETFA(iso_names::kConnectionArray, entries, count);
    if (db_last_error() != 0) {
        db_clear_error();
        return found;
    }
    // The count that comes back is clamped to the ten pairs there is room for. Entry k lies in
    // words 2k and 2k + 1, so entry 3 is words 6 and 7.
    for (int32_t k = 0; k < std::clamp(count, int32_t{0}, kReturnConnections); ++k) {
        const ElementRef entry{entries[static_cast<std::size_t>(2 * k)], entries[static_cast<std::size_t>(2 * k + 1)]};
        if (!is_null_reference(entry)) found.push_back(entry);
    }
    return found;
}

}  // namespace

// The head is tested first, so it wins where head and tail coincide.
void CONREF(std::span<const float, 3> point, std::span<const int32_t, 2> connected, int32_t& found) {
    found = 0;
    if (returned_type_of(connected) != iso_names::kBranch) return;
    const auto head = returned_position(connected, kReturnBranchHead);
    if (head && SAMPOS(*head, point)) {
        found = kPointAtHead;
        return;
    }
    const auto tail = returned_position(connected, kReturnBranchTail);
    if (tail && SAMPOS(*tail, point)) found = kPointAtTail;
}

void CRESPT(int32_t x, int32_t y, int32_t z, int32_t& status) {
    // Set to 1 up front so that each early return reports the point as not placed; it becomes 0
    // only after a CRATTA call.
    status = 1;
    // Hundredths to millimetres: 12345 becomes 123.45.
    const ReturnPoint point{static_cast<float>(x) / 100.0F, static_cast<float>(y) / 100.0F, static_cast<float>(z) / 100.0F};
    const ElementRef reference = current_reference();
    const DB_Element element{DB_Ref(reference[0], reference[1])};
    if (element.isNull()) return;
    const auto arrive = returned_ppoint(element, name_code("ARRI"));
    const auto leave = returned_ppoint(element, name_code("LEAV"));
    if (arrive && SAMPOS(*arrive, point)) {
        CRATTA(kPointBefore, 0.0F);
        status = 0;
        return;
    }
    if (leave && SAMPOS(*leave, point)) {
        CRATTA(kPointAfter, 0.0F);
        status = 0;
        return;
    }
    for (const ElementRef& connected : returned_connections()) {
        int32_t code = 0;
        CONREF(point, connected, code);
        if (code != 0) {
            CRATTA(code, 0.0F);
            status = 0;
            return;
        }
    }
    // The stretches below begin or end at these two points, so a component lacking either has none
    // to test.
    if (!arrive || !leave) return;
    const DB_Element branch = element->mrbOwner();
    const ElementRef branch_reference = returned_reference(branch);
    const DB_Element previous = element->mrbPrev();
    const DB_Element next = element->mrbNext();
    db_clear_error();
    // The stretch before runs from the previous member's leave point, or from the branch head for
    // the first member, to this arrive point. The stretch after mirrors it, ending at the next
    // arrive point or the branch tail.
    const auto start = previous.isNull() ? returned_position(branch_reference, kReturnBranchHead)
                                         : returned_ppoint(previous, name_code("LEAV"));
    const auto end = next.isNull() ? returned_position(branch_reference, kReturnBranchTail)
                                   : returned_ppoint(next, name_code("ARRI"));
    float distance = 0.0F;
    // The stretch before has precedence. The distance passed on is the one ONSEGM sets; the exact
    // matches above pass 0.
    if (start && ONSEGM(*start, *arrive, point, distance)) {
        CRATTA(kPointBefore, distance);
        status = 0;
    } else if (end && ONSEGM(*leave, *end, point, distance)) {
        CRATTA(kPointAfter, distance);
        status = 0;
    }
}

}  // namespace krv
