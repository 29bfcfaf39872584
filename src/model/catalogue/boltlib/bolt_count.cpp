// How many bolts the two bolt sets of a joint call for, and the diameter,
// type and thickness of one bolt at each end.
#include <cmath>
#include <functional>

#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "model/catalogue/boltlib/bolt_reads.h"
#include "model/catalogue/catalogue_context.h"
#include "model/catalogue/catalogue_values.h"
#include "model/catalogue/catdblib/catalogue_walk.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

namespace names = bolt_names;

// BPARAM gives the type as a real; rounding to the nearest whole number makes it a name code that
// can be compared with names::kJacking and the others.
int32_t bolt_type_here() { return static_cast<int32_t>(std::lround(BPARAM(names::kBoltType))); }

struct EndValues {
    bool found = false;
    float diameter = 0.0F;
    int32_t type = 0;
    float thickness = 0.0F;
    // Number of the last member walked, 0 for a set without members; BPPDIA puts the end side's
    // into message 645.
    int32_t last_number = 0;
};

// BPARAM is given a name alone, so the element current at the call decides the values: a member
// while end_values walks the set, the set itself after the walk.
void take_values(EndValues& values) {
    values.found = true;
    values.diameter = BPARAM(names::kDiameter);
    values.type = bolt_type_here();
    values.thickness = BPARAM(names::kThickness);
}

// The values of bolt number at one end; the start side counts only the
// numbered members towards the bolts the set itself serves.
EndValues end_values(std::span<const int32_t, 2> set, std::span<const int32_t, 2> component, int32_t number,
                     bool numbered_only) {
    EndValues values;
    evaluate_for(component);
    const CatalogueStack stack;
    if (!go_to(set)) return values;
    int32_t counted = 0;
    for_each_member([&]() {
        int32_t held = 0;
        held_integer(names::kNumber, held);
        values.last_number = held;
        if (!numbered_only || held > 0) ++counted;
        // When two members bear the same number, the later one's values replace the earlier one's.
        if (held == number) take_values(values);
    });
    int32_t own = 0;
    held_integer(names::kOwnCount, own);
    // A bolt without a member of its own number takes the set's own values while the number is
    // within the total. With an own count of 4 and members numbered 0 and 5, the start side counts
    // one member and serves numbers up to 5, the end side counts both and serves up to 6.
    if (!values.found && number <= own + counted) take_values(values);
    return values;
}

}  // namespace

void BPPMEM(std::span<const int32_t, 2> startset, std::span<const int32_t, 2> startcomp,
            std::span<const int32_t, 2> endset, std::span<const int32_t, 2> endcomp, int32_t& count,
            int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("boltlib/BPPMEM");
    count = 0;
    status = 0;
    // One set shared by both ends is counted once and has nothing to be compared with.
    const int32_t passes = same_reference(startset, endset) ? 1 : 2;
    std::array<int32_t, 2> counters{};
    for (int32_t side = 0; side < passes && status == 0; ++side) {
        const std::span<const int32_t, 2> set = side == 0 ? startset : endset;
        evaluate_for(side == 0 ? startcomp : endcomp);
        const CatalogueStack stack;
        int32_t& counter = counters[static_cast<std::size_t>(side)];
        // The counter starts from the set's own count and the walk adds to it: an own count of 4
        // with members of types THRU, TAPT and JACK makes 6.
        if (!go_to(set) || !held_integer(names::kOwnCount, counter)) {
            status = 1;
            break;
        }
        for_each_member([&]() {
            if (bolt_type_here() != names::kJacking) ++counter;
        });
    }
    // Ends that disagree, say 4 against 6, fail just as an unreachable set does, and count stays
    // 0.
    if (status == 0 && passes == 2 && counters[0] != counters[1]) status = 1;
    if (status != 0) {
        MRSREF(1, startset);
        MRSREF(2, endset);
        bolt_message(kBoltModule, 639);
    } else {
        count = counters[0];
    }
    debug_integer("Total no of bolts excluding JACK ", count);
}

void BPPDIA(std::span<const int32_t, 2> startset, std::span<const int32_t, 2> startcomp,
            std::span<const int32_t, 2> endset, std::span<const int32_t, 2> endcomp, int32_t number,
            int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("boltlib/BPPDIA");
    BoltingRecord& record = BLTCOM();
    record.diameter = 0.0F;
    status = 0;
    const EndValues start = end_values(startset, startcomp, number, true);
    const EndValues end = end_values(endset, endcomp, number, false);
    // An end that was found is recorded even when the other was not; one not found leaves its type
    // and thickness in the record as they were.
    if (start.found) {
        record.start_type = start.type;
        record.start_thickness = start.thickness;
    }
    if (end.found) {
        record.end_type = end.type;
        record.end_thickness = end.thickness;
    }
    if (!start.found || !end.found) {
        // The start set is named when its side lacks the bolt, also when both sides do; otherwise
        // the end set.
        MRSREF(1, start.found ? endset : startset);
        MRSINT(1, number);
        bolt_message(kBoltModule, 644);
        status = 1;
    } else if (start.diameter == end.diameter && start.diameter == 0.0F) {
        MRSREF(1, startset);
        MRSINT(1, end.last_number);
        bolt_message(kBoltModule, 645);
        status = 1;
    } else if (start.diameter == end.diameter) {
        record.diameter = start.diameter;
    } else {
        MRSREF(1, startset);
        MRSREF(2, endset);
        bolt_message(kBoltModule, 640);
        status = 1;
    }
    debug_real("Bolt diameter ", record.diameter);
    debug_name("BTYPE start ", record.start_type);
    debug_name("BTYPE end ", record.end_type);
    debug_real("BTHK start ", record.start_thickness);
    debug_real("BTHK end ", record.end_thickness);
}

}  // namespace krv
