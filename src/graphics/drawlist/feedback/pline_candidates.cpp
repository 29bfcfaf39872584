// The p-lines of a picked element that a selection expression or the pick
// mode's p-line qualifier accepts, and the flash that shows exactly those.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "graphics/drawlist/pick_services.h"
#include "language/expressions/expression_evaluation.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using PlineTrace = RoutineTrace<kGeneralCommandsFlag>;

constexpr int32_t kPlineSpecReference = name_code("SPRE");
constexpr int32_t kPlineSpecComponent = name_code("SPCO");
constexpr int32_t kPlineCatalogueReference = name_code("CATR");
constexpr int32_t kPlineSetReference = name_code("PSTR");
constexpr int32_t kPlineElementType = name_code("PLIN");
constexpr int32_t kPlineKeyAttribute = name_code("PKEY");
constexpr int32_t kPlinePrimitive = 19;
constexpr int32_t kPlineQualifierSlot = 1;
// P-line primitives whose ends lie nearer than this (the sum of the
// coordinate distances) to an earlier one's draw the same line: one flashes.
constexpr float kPlineSeparation = 3.0F;

// The tests run in this order so that a missing or null reference ends the step before any move is
// tried.
bool follow_to(int32_t attribute) {
    std::array<int32_t, 2> target{};
    return read_reference(attribute, target) && !is_null_reference(target) && go_to_reference(target);
}

// From the element along its specification (and a specification
// component's catalogue reference) to its catalogue's p-line set.
bool go_to_pline_holder() {
    if (!follow_to(kPlineSpecReference)) return false;
    // The type tested is that of the element the specification reference led to, so the extra
    // catalogue step is taken only from a component.
    if (current_element_type() == kPlineSpecComponent && !follow_to(kPlineCatalogueReference)) return false;
    return follow_to(kPlineSetReference);
}

// Six differences of 0.4 add up to 2.4 and make the same line. Six of 0.5 give exactly 3.0 and do
// not. Ends are compared in order, start with start, so a long line drawn the other way round
// counts as different.
bool same_line(const std::array<float, 6>& a, const std::array<float, 6>& b) {
    float sum = 0.0F;
    for (std::size_t i = 0; i < a.size(); ++i) sum += std::abs(a[i] - b[i]);
    return sum < kPlineSeparation;
}

}  // namespace

// One record is shared by the whole program. EVPLIN overwrites it, and GTPLNS and both GTPKEY read
// it, so their answers concern the last element evaluated.
PlineCandidates& pline_candidates() {
    static PlineCandidates record;
    return record;
}

// Walks the members of the element's p-line set and records the accepted ones. A selection
// expression takes precedence over the qualifier, and with neither flag every p-line is accepted.
// If the set can't be reached, the record stays empty with all_accepted false, so FLPLIN lights
// nothing.
void EVPLIN(std::span<const int32_t, 2> element, bool expression_flag, std::span<const int32_t> expression,
            bool qualifier_flag, int32_t input_array, int32_t& error_object) {
    const PlineTrace trace("krv_feedback/EVPLIN");
    PlineCandidates& found = pline_candidates();
    found.all_accepted = false;
    found.count = 0;
    error_object = 0;
    const DB_StackGuard keep;
    if (!go_to_reference(element) || !go_to_pline_holder()) {
        db_clear_error();
        return;
    }
    // True until one p-line is rejected, so a set without p-lines also ends as all accepted.
    found.all_accepted = true;
    // The first move enters the set at its start and later ones go forward from the member just
    // left. This works only because return_up ends each round at the set again.
    for (bool first = true; move_down(first ? kDbDirectionFromStart : kDbDirectionForward, 1); first = false) {
        if (current_element_type() == kPlineElementType) {
            const std::array<int32_t, 2> pline = current_reference();
            bool accept = true;
            if (expression_flag) {
                int32_t logical = 0;
                int32_t status = 0;
                // EXEVLG gets no reference, unlike EVQUAL, so it relies on the walk having made
                // this p-line current.
                EXEVLG(expression, false, logical, status);
                if (status != 0) break;
                accept = logical != 0;
            } else if (qualifier_flag) {
                accept = EVQUAL(pline, input_array, kPlineQualifierSlot, error_object);
                if (error_object != 0) {
                    found.all_accepted = false;
                    break;
                }
            }
            // Once the record is full, further accepted p-lines are not stored, but the walk goes
            // on because a later rejection must still clear all_accepted.
            if (accept && found.count < kCandidateRoom) {
                int32_t key = 0;
                // Reads from the current element, so the p-line must still be current after
                // EVQUAL. An unreadable key is stored as 0, which GTPKEY also gives for a p-line
                // it doesn't find.
                if (!read_integer(kPlineKeyAttribute, key)) key = 0;
                const auto at = static_cast<std::size_t>(found.count++);
                found.references[at] = pline;
                found.keys[at] = key;
            }
            found.all_accepted = found.all_accepted && accept;
        }
        if (!return_up()) break;
    }
    // The walk normally ends on a move that fails, and that error must not reach the caller.
    db_clear_error();
}

// On entry count is the room offered, on return the number copied. With room for 10 and 14 found,
// 10 are copied and truncated is set. When all are accepted, references and count are left
// untouched, so callers must look at all_accepted first.
void GTPLNS(std::span<std::array<int32_t, 2>> references, int32_t& count, bool& all_accepted, bool& truncated) {
    const PlineCandidates& found = pline_candidates();
    all_accepted = found.all_accepted;
    truncated = false;
    if (all_accepted) return;
    const int32_t room = std::clamp<int32_t>(count, 0, static_cast<int32_t>(references.size()));
    const int32_t copied = std::min(room, found.count);
    std::copy_n(found.references.begin(), copied, references.begin());
    truncated = room < found.count;
    count = copied;
}

// Matches only the first word of the reference, while the overload below needs both words to
// agree.
void GTPKEY(std::span<const int32_t, 2> /*element*/, int32_t pick, int32_t& key) {
    const PlineCandidates& found = pline_candidates();
    key = 0;
    for (int32_t i = 0; i < found.count; ++i) {
        if (found.references[static_cast<std::size_t>(i)][0] != pick) continue;
        key = found.keys[static_cast<std::size_t>(i)];
        return;
    }
}

void GTPKEY(std::span<const int32_t, 2> pline, int32_t& key) {
    const PlineCandidates& found = pline_candidates();
    key = 0;
    for (int32_t i = 0; i < found.count; ++i) {
        const std::array<int32_t, 2>& listed = found.references[static_cast<std::size_t>(i)];
        if (listed[0] != pline[0] || listed[1] != pline[1]) continue;
        key = found.keys[static_cast<std::size_t>(i)];
        return;
    }
}

void FLPLIN(std::span<const int32_t, 2> segment, bool expression_flag, std::span<const int32_t> expression,
            bool qualifier_flag, int32_t input_array, int32_t& error_object) {
    const PlineTrace trace("krv_feedback/FLPLIN");
    pelvane::GLGOTO({segment[0], segment[1]});
    // The segment's element: a tube piece's segment names it negated.
    const std::array<int32_t, 2> element{std::abs(segment[0]), std::abs(segment[1])};
    // An error does not stop the flash: all_accepted is then false, and the p-lines accepted
    // before the error are still lit.
    EVPLIN(element, expression_flag, expression, qualifier_flag, input_array, error_object);
    std::array<std::array<int32_t, 2>, kCandidateRoom> listed{};
    int32_t count = kCandidateRoom;
    bool all = false;
    bool truncated = false;
    GTPLNS(listed, count, all, truncated);
    pelvane::GLGOTO({segment[0], segment[1]});
    // The null name addresses all the p-lines at once and sets them to 0. This must come before
    // the calls that set the chosen ones to 1.
    pelvane::GLSPAT(kPlinePrimitive, pelvane::kNullName, 1, 0);
    if (!all) {
        for (int32_t i = 0; i < count; ++i) {
            pelvane::GLSPAT(kPlinePrimitive, listed[static_cast<std::size_t>(i)], 1, 1);
        }
        return;
    }
    std::vector<std::array<float, 6>> earlier;
    pelvane::SegmentName identifier{};
    int32_t kind = 0;
    for (int32_t index = 0; pelvane::GLGPRI(index, identifier, kind); ++index) {
        if (kind != kPlinePrimitive) continue;
        std::array<float, 6> ends{};
        if (!pelvane::GLGPLN(index, identifier, ends)) continue;
        const bool duplicate =
            std::any_of(earlier.begin(), earlier.end(), [&](const auto& e) { return same_line(ends, e); });
        // Skipped lines are remembered too, so closeness carries along a chain. With three lines
        // each 2.0 from the one before, the third is 4.0 from the first but 2.0 from the second,
        // and only the first flashes.
        earlier.push_back(ends);
        if (!duplicate) pelvane::GLSPAT(kPlinePrimitive, identifier, 1, 1);
    }
}

}  // namespace krv
