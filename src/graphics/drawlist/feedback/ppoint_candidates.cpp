// The p-points of a picked element that the pick mode's p-point qualifier
// accepts (its own d-points when it lists any), and the flash that shows
// exactly those.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/ppoint_attributes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "graphics/drawlist/pick_services.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

using PpointTrace = RoutineTrace<kGeneralCommandsFlag>;
namespace ppa = ppoint_attributes;

constexpr int32_t kMarkerPrimitive = 10;
constexpr int32_t kPpointQualifierSlot = 2;
// Markers nearer than this (the sum of the coordinate distances) to an
// earlier one stand at the same place: one flashes.
constexpr float kPpointSeparation = 2.0F;

bool follow_reference(int32_t attribute) {
    std::array<int32_t, 2> target{};
    return read_reference(attribute, target) && !is_null_reference(target) && go_to_reference(target);
}

// From the element to the catalogue's p-point set: along the specification
// reference, or the catalogue reference when there is none, then a
// specification component's catalogue reference, then the set reference.
bool go_to_ppoint_set() {
    // The catalogue reference is tried only when the specification reference can't be followed.
    if (!follow_reference(ppa::kSpecReference) && !follow_reference(ppa::kCatalogueReferenceAttribute)) return false;
    std::array<int32_t, 2> catalogue{};
    // Having no further catalogue reference is normal here: the element reached already leads to
    // the set, and the error left by the failed read is cleared below.
    if (read_reference(ppa::kCatalogueReferenceAttribute, catalogue) && !is_null_reference(catalogue)) {
        if (!go_to_reference(catalogue)) return false;
    }
    db_clear_error();
    return follow_reference(ppa::kSetReference);
}

// The element's own set of d-points, made current; false (nothing moved)
// when it has none.
bool go_to_dpoint_set() {
    // Both bounds are the set type, so only that type matches. The outcome shows only in the error
    // state, which is cleared on failure so that the search for the catalogue set starts without
    // an error.
    DFINDI(kDbDirectionFromStart, kTypeAttribute, ppa::kSetType, ppa::kSetType);
    if (db_last_error() == 0) return true;
    db_clear_error();
    return false;
}

// Markers at (0, 0, 0) and (0.5, 0.5, 0.5) are 1.5 apart by this sum and count as one place. (1,
// 1, 0) gives exactly 2.0 and counts as another.
bool near_place(const std::array<float, 3>& a, const std::array<float, 3>& b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) < kPpointSeparation;
}

}  // namespace

PpointCandidates& ppoint_candidates() {
    static PpointCandidates record;
    return record;
}

// Fills the record that GTPPTS and GTPPNO read. Unlike EVPLIN it starts with all_accepted true, so
// an element that can't be reached or has no point set counts as wholly accepted, and FLPPNT then
// lights its markers.
void EVPPNT(std::span<const int32_t, 2> element, int32_t input_array, int32_t& error_object) {
    const PpointTrace trace("krv_feedback/EVPPNT");
    PpointCandidates& found = ppoint_candidates();
    found.dpoints = false;
    found.all_accepted = true;
    found.count = 0;
    error_object = 0;
    const DB_StackGuard keep;
    if (!go_to_reference(element)) return db_clear_error();
    found.dpoints = go_to_dpoint_set();
    // The element's own d-points win. The catalogue set is looked for only when there are none, so
    // the two kinds are never mixed in one record.
    if (!found.dpoints && !go_to_ppoint_set()) return db_clear_error();
    // The kinds that count depend on which set was found. Other members are passed over and do not
    // affect all_accepted.
    const auto treated = [&](int32_t type) {
        return found.dpoints ? ppa::is_positioned_kind(type) : ppa::is_catalogue_kind(type);
    };
    for (bool first = true; move_down(first ? kDbDirectionFromStart : kDbDirectionForward, 1); first = false) {
        if (treated(current_element_type())) {
            const bool accept = EVQUAL(current_reference(), input_array, kPpointQualifierSlot, error_object);
            if (error_object != 0) {
                found.all_accepted = false;
                break;
            }
            int32_t number = 0;
            // An accepted point whose number can't be read is left out of the list, yet it does
            // not clear all_accepted.
            if (accept && found.count < kCandidateRoom && read_integer(ppa::kNumber, number)) {
                found.numbers[static_cast<std::size_t>(found.count++)] = number;
            }
            found.all_accepted = found.all_accepted && accept;
        }
        if (!return_up()) break;
    }
    db_clear_error();
}

// The flags are set on every call, but numbers and count only when some point was rejected. Count
// goes in as the room and comes back as the number copied.
void GTPPTS(std::span<int32_t> numbers, int32_t& count, bool& all_accepted, bool& dpoints, bool& truncated) {
    const PpointCandidates& found = ppoint_candidates();
    all_accepted = found.all_accepted;
    dpoints = found.dpoints;
    truncated = false;
    if (all_accepted) return;
    const int32_t room = std::clamp<int32_t>(count, 0, static_cast<int32_t>(numbers.size()));
    const int32_t copied = std::min(room, found.count);
    std::copy_n(found.numbers.begin(), copied, numbers.begin());
    truncated = room < found.count;
    count = copied;
}

// When all are accepted the number is not looked up, so even one the element doesn't have is
// reported as accepted.
void GTPPNO(int32_t number, bool& accepted) {
    const PpointCandidates& found = ppoint_candidates();
    accepted = found.all_accepted ||
               std::find(found.numbers.begin(), found.numbers.begin() + found.count, number) !=
                   found.numbers.begin() + found.count;
}

void FLPPNT(std::span<const int32_t, 2> segment, int32_t input_array, int32_t& error_object) {
    const PpointTrace trace("krv_feedback/FLPPNT");
    // EVPPNT needs the positive element reference, while GLGOTO below takes the segment name with
    // its signs.
    const std::array<int32_t, 2> element{std::abs(segment[0]), std::abs(segment[1])};
    EVPPNT(element, input_array, error_object);
    std::array<int32_t, kCandidateRoom> listed{};
    int32_t count = kCandidateRoom;
    bool all = false;
    bool dpoints = false;
    bool truncated = false;
    GTPPTS(listed, count, all, dpoints, truncated);
    pelvane::GLGOTO({segment[0], segment[1]});
    pelvane::GLSPAT(kMarkerPrimitive, pelvane::kNullName, 1, 0);
    if (!all) {
        for (int32_t i = 0; i < count; ++i) {
            const int32_t number = listed[static_cast<std::size_t>(i)];
            // Markers are named by point number: d-point 3 is (-3, 0) and catalogue point 3 is (4,
            // 0). The added 1 gives catalogue point 0 the name (1, 0), and the sign keeps the two
            // kinds apart.
            pelvane::GLSPAT(kMarkerPrimitive, dpoints ? pelvane::SegmentName{-number, 0} : pelvane::SegmentName{number + 1, 0},
                            1, 1);
        }
        return;
    }
    std::vector<std::array<float, 3>> earlier;
    pelvane::SegmentName identifier{};
    int32_t kind = 0;
    for (int32_t index = 0; pelvane::GLGPRI(index, identifier, kind); ++index) {
        if (kind != kMarkerPrimitive) continue;
        std::array<float, 3> point{};
        if (!pelvane::GLGPPT(index, identifier, point)) continue;
        const bool duplicate =
            std::any_of(earlier.begin(), earlier.end(), [&](const auto& e) { return near_place(point, e); });
        // Skipped markers are kept for comparison as well, so a row of close markers can reduce to
        // its first one.
        earlier.push_back(point);
        if (!duplicate) pelvane::GLSPAT(kMarkerPrimitive, identifier, 1, 1);
    }
}

}  // namespace krv
