// The bolt list of a joint: each bolt of the two bolt sets selected from
// the joint's bolting specifications with its fitted length, the bolts of a
// through-bolted wafer in two legs, and the jacking bolts of each end.
#include <utility>
#include <vector>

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

// Selects the bolt from the ends' specifications, the gaskets' first.
void select_bolt(std::span<const int32_t, 2> start_spec, std::span<const int32_t, 2> end_spec, int32_t& status) {
    const BoltingRecord& record = BLTCOM();
    BoltReference start{start_spec[0], start_spec[1]};
    BoltReference end{end_spec[0], end_spec[1]};
    // A null specification at one end is replaced by the other end's, which makes the two equal
    // and leads to the single search below; two null ones stay null.
    if (null_reference(start)) start = end;
    if (null_reference(end)) end = start;
    // Without gaskets BGKSEL is not called, so the status must already say "not selected" for the
    // search to go on to the specifications.
    status = 1;
    if (record.gasket_count > 0) BGKSEL(!record.side_flag, status);
    if (status == 0) return;
    if (same_reference(start, end)) {
        BPPSEL(start, 0, status);
        return;
    }
    // The end's specification is tried before the start's. The second argument is 1 on a try that
    // another may follow and 0 on the last or only one.
    BPPSEL(end, 1, status);
    if (status != 0) BPPSEL(start, 0, status);
}

// The bolt's texts and extra items, and the bolt listed.
void list_bolt(float length, int32_t& status) {
    BoltingRecord& record = BLTCOM();
    // Copied before the extra items are selected, so that the texts and the final entry belong to
    // the same bolt whatever that selection does to the record.
    const BoltReference selected = record.selected;
    BoltTexts texts;
    BoltReference catref{};
    BPPATT(selected, texts, catref);
    // BPPXTR works on record.length: it adds the extra length and fits the sum, or puts a fixed
    // length in its place. The unfitted length must therefore be in the record before the call,
    // and the listed length is read back after it.
    record.length = length;
    BPPXTR(catref, status);
    // The bolt is listed after its extra items, with 0 as last argument where they have 1, and
    // also when an extra item left a bad status.
    BLTCSE(selected, texts, record.length, 0);
}

}  // namespace

void BPPBLT(int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("boltlib/BPPBLT");
    count_bolting_run();
    BoltingRecord& record = BLTCOM();
    int32_t n = 0;
    // BPPMEM sets the status itself, so the value the caller passes in has no effect. The sets,
    // components, specifications and thickness totals must already be in the record.
    BPPMEM(record.start_set, record.start_component, record.end_set, record.end_component, n, status);
    for (int32_t k = 1; k <= n && status == 0; ++k) {
        // Both ends' type and thickness are written anew for each bolt, so wafer values put in
        // their place further down do not carry over to the next one.
        BPPDIA(record.start_set, record.start_component, record.end_set, record.end_component, k, status);
        if (status != 0) break;
        int32_t type = 0;
        float thickness = 0.0F;
        int32_t pathkind = 0;
        int32_t side = 0;
        BLPGET(k, type, thickness, pathkind, side);
        // Kind 1 is filed by BPPWAF for a bolt that it has listed already; going on would list it
        // twice.
        if (pathkind == 1) continue;
        BoltReference start_spec = record.start_spec;
        BoltReference end_spec = record.end_spec;
        // For kind 2 the wafer stands in for one end of the joint: side 1 replaces the end's
        // thickness, type and specification, side 2 the start's. The other end keeps what BPPDIA
        // found.
        if (pathkind == 2 && side == 1) {
            record.end_thickness = thickness;
            record.end_type = type;
            end_spec = record.wafer_spec;
        } else if (pathkind == 2 && side == 2) {
            record.start_thickness = thickness;
            record.start_type = type;
            start_spec = record.wafer_spec;
        }
        select_bolt(start_spec, end_spec, status);
        if (status != 0) break;
        // A leg of kind 2 leaves out gasket_total and wafer_total and takes the second totals
        // instead. With ends of 20 and 15, a second gasket total of 3 and no second wafer total,
        // the leg is 38 before fitting.
        const float length = pathkind == 2 ? record.end_thickness + record.start_thickness +
                                                 record.second_gasket_total + record.second_wafer_total
                                           : record.end_thickness + record.start_thickness + record.gasket_total +
                                                 record.wafer_total + record.second_wafer_total;
        list_bolt(length, status);
    }
    // BPPMEM left the jacking bolts out of n, so they are listed here, and only after every
    // numbered bolt has succeeded.
    if (status == 0) BPJACK(record.start_component, record.start_set, status);
    if (status == 0) BPJACK(record.end_component, record.end_set, status);
}

void BPJACK(std::span<const int32_t, 2> component, std::span<const int32_t, 2> boltset, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("boltlib/BPJACK");
    {
        const CatalogueStack stack;
        if (!go_to(component) || here_type() == names::kTerminal) return;
    }
    BoltingRecord& record = BLTCOM();
    // An end without jacking bolts leaves the status as it was, whatever
    // its design values and specification.
    int32_t ignored = 0;
    BPPTEM(component, ignored);
    BoltReference spec{};
    BPPSPE(component, spec, true, ignored);
    // The BPARAM reads in the walk need the values evaluated for this component, so this comes
    // after the two calls above and before the walk.
    evaluate_for(component);
    // The jacking bolts are gathered first and selected after the walk, because selecting and
    // listing move to other elements and would disturb a walk in progress.
    std::vector<std::pair<float, float>> jacks;  // diameter and length of each jacking bolt
    {
        const CatalogueStack stack;
        if (!go_to(boltset)) return;
        for_each_member([&] {
            // held_integer leaves its argument alone on a failed read, so -1 keeps a member with
            // an unreadable number from passing as number 0.
            int32_t number = -1;
            int32_t held_type = 0;
            held_integer(names::kNumber, number);
            held_integer(names::kBoltType, held_type);
            if (number == 0 && held_type == names::kJacking) {
                jacks.emplace_back(BPARAM(names::kDiameter), BPARAM(names::kThickness));
            }
        });
    }
    for (const auto& [diameter, length] : jacks) {
        // BPPSEL is given the specification alone, so the diameter and type go into the record
        // first, as BPPDIA does for the numbered bolts.
        record.diameter = diameter;
        record.start_type = record.end_type = names::kJacking;
        BPPSEL(spec, 0, status);
        // A jacking bolt that cannot be selected is passed over and the next one still tried.
        if (status != 0) continue;
        list_bolt(length, status);
    }
}

// With first set, a through or tapped bolt is selected and listed here at its full length and
// filed as kind 1. Without it the bolt is only filed as kind 2, and BPPBLT lists the leg later.
void BPPWAF(std::span<const int32_t, 2> wafer, std::span<const int32_t, 2> boltset, bool first, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("boltlib/BPPWAF");
    BoltingRecord& record = BLTCOM();
    record.wafer_thickness = 0.0F;
    int32_t ignored = 0;
    BPPTEM(wafer, ignored);
    BPPSPE(wafer, record.wafer_spec, true, ignored);
    status = 0;
    // A start component not yet set means that the wafer takes the start position of the joint;
    // otherwise it takes the end position. The wafer and its bolt set are passed to BPPMEM and
    // BPPDIA in that place.
    const bool start_position = null_reference(record.start_component);
    const int32_t wafer_side = start_position ? 1 : 2;
    int32_t n = 0;
    if (start_position) {
        BPPMEM(boltset, wafer, record.end_set, record.end_component, n, status);
    } else {
        BPPMEM(record.start_set, record.start_component, boltset, wafer, n, status);
    }
    const BoltReference other_spec = start_position ? record.end_spec : record.start_spec;
    for (int32_t k = 1; k <= n && status == 0; ++k) {
        if (start_position) {
            BPPDIA(boltset, wafer, record.end_set, record.end_component, k, status);
        } else {
            BPPDIA(record.start_set, record.start_component, boltset, wafer, k, status);
        }
        if (status != 0) break;
        // BPPDIA has filled both ends of the record; the wafer's own values are those of the
        // position it took.
        const float thickness = start_position ? record.start_thickness : record.end_thickness;
        const int32_t type = start_position ? record.start_type : record.end_type;
        const bool through = type == names::kThrough || type == names::kTapped;
        if (thickness > 0.0F && through) {
            if (first) {
                if (same_reference(other_spec, record.wafer_spec) || null_reference(other_spec)) {
                    BPPSEL(record.wafer_spec, 0, status);
                } else {
                    status = 1;
                    if (record.gasket_count > 0) BGKSEL(wafer_side == 1, status);
                    if (status != 0) {
                        // This keeps the order of select_bolt, the end position's specification
                        // first: for side 1 that is the other component's, for side 2 the wafer's.
                        const BoltReference first_spec = wafer_side == 1 ? other_spec : record.wafer_spec;
                        const BoltReference second_spec = wafer_side == 1 ? record.wafer_spec : other_spec;
                        BPPSEL(first_spec, 1, status);
                        if (status != 0) BPPSEL(second_spec, 0, status);
                    }
                }
                if (status != 0) break;
                const float length =
                    record.end_thickness + record.start_thickness + record.gasket_total + record.wafer_total;
                // A bolt that already has a path cannot be listed as a first one; the test comes
                // before list_bolt so that no entry is made for it.
                if (BLPATH(k) != 0) {
                    MRSINT(1, k);
                    MRSREF(1, wafer);
                    bolt_message(kBoltModule, 648);
                    status = 1;
                    break;
                }
                list_bolt(length, status);
                BLPCSE(k, type, thickness, 1, wafer_side);
            } else if (BLPATH(k) == 0) {
                BLPCSE(k, type, thickness, 2, wafer_side);
            } else if (BLPATH(k) == 1) {
                // A kind 1 bolt, listed by an earlier call, becomes kind 2, so BPPBLT no longer
                // skips it.
                BLPUPD(k, type, thickness, 2, wafer_side);
            } else {
                MRSINT(1, k);
                MRSREF(1, wafer);
                bolt_message(kBoltModule, 647);
                status = 1;
            }
        } else if (thickness > 0.0F && status == 0) {
            // Bolts of other types are not listed here; they only leave their thickness, and the
            // last such bolt's value stands.
            record.wafer_thickness = thickness;
        }
    }
}

}  // namespace krv
