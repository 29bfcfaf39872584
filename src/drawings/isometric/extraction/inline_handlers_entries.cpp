// Multi-way components of another branch entered through one of their
// further legs: the record from the entry point to the origin, then two
// saved states, the arrive side walked towards the arrive end and the leave
// side (taken first) walked towards the leave end.
#include <array>
#include <string>
#include <string_view>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/krvdblib/member_steps.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "drawings/isometric/extraction/component_handlers.h"
#include "drawings/isometric/extraction/component_texts.h"
#include "drawings/isometric/extraction/iso_name_codes.h"
#include "drawings/isometric/extraction/multi_way_records.h"
#include "drawings/isometric/extraction/name_texts.h"
#include "drawings/isometric/extraction/reference_dimensions.h"
#include "drawings/isometric/extraction/transfer_texts.h"
#include "drawings/isometric/extraction/walk_routines.h"
#include "drawings/isometric/extraction/walk_support.h"
#include "drawings/isometric/extraction/walk_words.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "module/logical_words.h"
#include "runtime/messages/message_routines.h"
#include "system/text/terminal_writer.h"

namespace krv {
namespace {

using namespace std::string_view_literals;
namespace names = iso_names;

// A key in this list makes a component set-on in TTYPE at whichever p-point it is entered. It also
// picks the leg codes -147 and -146, but just for kind 45: an olet holding such a key is
// classified first and keeps -142 and -141.
constexpr std::array kEntrySetOnTeeKeys{"TESO"sv, "TERF"sv, "TPUL"sv};
constexpr std::array kEntrySetOnCrossKeys{"CRSO"sv, "CRRF"sv};

// What an entry handler needs of the component's place in its branch.
struct IsoEntryNeighbours {
    // A zero pair means that no neighbour was found on that side; save_entry_states hands it to
    // SAVERF unchanged.
    std::array<int32_t, 2> previous{};
    std::array<int32_t, 2> next{};
};

// Climbs to the owner, remembers its reference, then steps with NATTA in the given direction. It
// has to start on the component itself, because it makes its own CRETUR.
std::array<int32_t, 2> neighbour(int32_t direction) {
    const DB_StackGuard keep;
    int32_t status = 0;
    CRETUR(status);
    if (status != 0) return {};
    const std::array<int32_t, 2> owner = current_reference();
    NATTA(direction);
    std::array<int32_t, 2> found{};
    // An error from the step, or a position still equal to the owner, leaves the zero pair. The
    // error is tested before it is cleared below, so running off the end of the branch does not
    // reach later code as a failure.
    if (db_last_error() == 0 && current_reference() != owner) found = current_reference();
    db_clear_error();
    return found;
}

// Returns to the owning branch and notes the members on both sides; false,
// with the pipe failed, when the owner cannot be re-entered.
bool entry_neighbours(IsoEntryNeighbours& neighbours) {
    {
        // The inner braces end this guard's scope before neighbour() is called, since neighbour()
        // makes its own CRETUR from the component.
        const DB_StackGuard keep;
        int32_t status = 0;
        CRETUR(status);
        if (status != 0) {
            // Kept in a local because the error is cleared before the trace line prints it.
            const int32_t error = db_last_error();
            db_clear_error();
            iso_shared().pipeFailed = -1;
            ++iso_shared().splitCount;
            if (walk_trace_on()) TTYTRL("KERROR = " + std::to_string(error));
            return false;
        }
    }
    neighbours.previous = neighbour(kDbDirectionBackward);
    neighbours.next = neighbour(kDbDirectionForward);
    return true;
}

// false when the component starts a pipe that the header leaves out.
bool entry_start(std::string_view trace) {
    IsoSharedRecord& run = iso_shared();
    if (walk_trace_on()) {
        std::string text;
        CMPDSC(text);
        TTYTRL(std::string(trace) + text);
    }
    if (is_true_word(run.systemMode) && run.spoolRun == 0) {
        MRSREF(1, current_owner());
        MSGERR(633);
    }
    // Outside system mode the header is not consulted, so the handler goes ahead.
    if (is_true_word(run.systemMode) && !walk_pipe_header_of_current()) return false;
    const DB_StackGuard keep;
    int32_t status = 0;
    CRETUR(status);
    // Unlike in entry_neighbours, a failed return to the owner is tolerated here: SPECHB is
    // skipped, the error is cleared and the handler still runs.
    if (status == 0) SPECHB();
    db_clear_error();
    return true;
}

// The arrive side walked towards the arrive end, then the leave side.
void save_entry_states(const IsoEntryNeighbours& neighbours, int32_t arrive_ppoint, int32_t arrive_code,
                       int32_t leave_ppoint, int32_t leave_code, const IsoSavedLeg* further) {
    // A forward walk is turned round first, so that the arrive state is saved in the backward
    // direction. The second REVERS below then gives the leave state the opposite one. Dropping
    // either call would send a side the wrong way.
    if (is_true_word(iso_shared().walkForward)) REVERS();
    SAVEST();
    SAVLEG(arrive_code, arrive_ppoint);
    SAVERF(neighbours.previous);
    REVERS();
    SAVEST();
    SAVLEG(leave_code, leave_ppoint);
    SAVERF(neighbours.next);
    // The further leg joins the leave state, which was saved last; it gets no SAVEST of its own,
    // so a four-way entry still leaves two states.
    if (further != nullptr) {
        SAVLEG(further->code, further->ppoint);
        SAVERF(further->reference);
    }
}

struct IsoEntryRecord {
    int32_t kind = 0;
    int32_t informationPoint = 0;
    int32_t materialGroup = 0;
    // Differs from materialGroup for set-on items, whose material group is 0 while the tag keeps
    // the real group, and for Y types, which are tagged 14 but listed under 22.
    int32_t tagGroup = 0;
    // 0 means that no REC250 is written.
    int32_t typeClass = 0;
    std::array<float, 2> changedBores{};
    // Says whether the second bore counts. Without it the 0.0 placeholder would be compared with
    // the entry bore as if it were a real size.
    bool twoBores = false;
};

// Steps 2 to 4: the record from the entry point to the origin with its
// companions.
void write_entry_record(const IsoHandledComponent& c, const IsoEntryRecord& plan, const IsoComponentEnd& entry,
                        IsoPoint origin, int32_t branch_word, int32_t& information) {
    // Handed back through the reference parameter because the callers pass the same word to
    // material_items afterwards.
    information = INFO14(plan.informationPoint, 0);
    const int32_t rounded = handler_rounded(names::kComponentAngle);
    JNTREC(entry.position, 1);
    component_record(plan.kind, entry.position, origin, entry.bore, c.item.item, c, 0, branch_word, rounded,
                     information);
    // The record carries the entry bore, so the other ends are compared with that. With entry 100,
    // leave 100 and arrive 80 on a cross, the second test succeeds and both bores go to ZERREC,
    // the unchanged one included.
    const bool changed = bores_differ(plan.changedBores[0], entry.bore) ||
                         (plan.twoBores && bores_differ(plan.changedBores[1], entry.bore));
    if (changed) {
        ZERREC(NOMBOR(plan.changedBores[0]), plan.twoBores ? NOMBOR(plan.changedBores[1]) : 0, c.material_text());
    }
    mark_element(c.own, c.type);
    if (plan.typeClass != 0) REC250(plan.typeClass, 0);
    material_line(plan.materialGroup, c);
    component_trailer(c, information, plan.tagGroup, entry.position);
}

}  // namespace

// Classifies the component, writes the entry record, then saves the two states and finishes with
// the material items. The classification has to be complete before write_entry_record, which takes
// kinds and groups from the plan.
void TTYPE(int32_t entry_ppoint, int32_t arrive_ppoint, int32_t leave_ppoint, int32_t branch_word) {
    if (!entry_start("TTYPE at ")) return;
    IsoWalkWords& walk = iso_walk();
    IsoHandledComponent c = read_handled_component();
    const IsoComponentEnd zero = component_end(0);
    walk.compOrigin = zero.position;
    const IsoComponentEnd entry = component_end(entry_ppoint);
    const IsoComponentEnd in = component_end(arrive_ppoint);
    const IsoComponentEnd out = component_end(leave_ppoint);
    const bool tee_type = c.type == names::kTee || c.type == names::kOlet;
    // The Y test comes before the olet test, so an olet with a Y key is handled as kind 80 and not
    // as kind 40.
    const bool y_type = tee_type && typed_key(c.key, 'Y');
    const bool olet = c.type == names::kOlet && !y_type;
    // An olet entered at p-point 1 or 2 counts as set-on whatever its key; entered at p-point 3 it
    // needs a key from the list.
    const bool set_on = key_in(c.key, kEntrySetOnTeeKeys) || (olet && entry_ppoint != 3);
    IsoEntryRecord plan;
    // These defaults survive for kind 45 without a set-on key.
    int32_t arrive_code = 47;
    int32_t leave_code = 46;
    if (y_type || c.type == names::kThreeWayValve) {
        plan.kind = 80;
        arrive_code = 82;
        leave_code = 81;
    } else if (olet) {
        plan.kind = 40;
        arrive_code = -142;
        leave_code = -141;
    } else {
        plan.kind = 45;
        if (key_in(c.key, kEntrySetOnTeeKeys)) {
            arrive_code = -147;
            leave_code = -146;
        }
    }
    if (y_type) {
        GETYKY(c.own, arrive_ppoint, c.item.key);
    }
    if (set_on) set_on_item(c, entry.bore, true);
    plan.informationPoint = plan.kind == 80 ? 4 : 0;
    const int32_t group = plan.kind == 40 ? 13 : plan.kind == 45 ? 14 : 22;
    // A Y tee that is not set-on ends with kind 80, information point 4, material group 22, tag
    // group 14 and type class TEE.
    plan.materialGroup = set_on ? 0 : group;
    plan.tagGroup = y_type ? 14 : group;
    plan.typeClass = y_type ? names::kTee : 0;
    plan.changedBores = {in.bore, 0.0F};
    if (c.listed()) CHKSPC();
    // FTYPE passes a fourth end's bore in the last place; a three-way component has none, hence
    // -1.
    if (is_true_word(iso_shared().equipmentTrim)) BORTRM(entry.bore, arrive_ppoint, out.bore, -1.0F);
    int32_t information = 0;
    write_entry_record(c, plan, entry, zero.position, branch_word, information);
    IsoEntryNeighbours neighbours;
    // The entry record is already written here. On failure the saved states, material items and
    // closing calls are skipped, and pipeFailed tells the rest of the run.
    if (!entry_neighbours(neighbours)) return;
    save_entry_states(neighbours, arrive_ppoint, arrive_code, leave_ppoint, leave_code, nullptr);
    material_items(c, entry.bore, information);
    COMWEL();
    HYPDET(false);
    if (tee_type) own_reference_dimensions(zero.position);
}

// The four-way counterpart of TTYPE. The connections hold two words for each p-point, starting
// with p-point 1.
void FTYPE(int32_t entry_ppoint, int32_t other_ppoint, int32_t arrive_ppoint, int32_t leave_ppoint,
           std::span<const int32_t> connections, int32_t branch_word) {
    if (!entry_start("FTYPE at ")) return;
    IsoWalkWords& walk = iso_walk();
    IsoHandledComponent c = read_handled_component();
    const IsoComponentEnd zero = component_end(0);
    walk.compOrigin = zero.position;
    const IsoComponentEnd entry = component_end(entry_ppoint);
    const IsoComponentEnd in = component_end(arrive_ppoint);
    const IsoComponentEnd out = component_end(leave_ppoint);
    const bool set_on = key_in(c.key, kEntrySetOnCrossKeys);
    IsoEntryRecord plan;
    // Ordered arrive, leave, further leg, which is how save_entry_states receives them below.
    std::array<int32_t, 3> codes{53, 52, 51};
    if (c.type == names::kFourWayValve) {
        plan.kind = 85;
        plan.informationPoint = 5;
        plan.materialGroup = 21;
        codes = {88, 87, 86};
    } else if (c.type == names::kInstrument) {
        plan.kind = 90;
        plan.informationPoint = INSTTY(c.key) == 6 ? 5 : 4;
        plan.materialGroup = 11;
        codes = {93, 92, 91};
    } else {
        plan.kind = 50;
        plan.materialGroup = 6;
        if (set_on) codes = {-153, -152, -51};
    }
    if (set_on) set_on_item(c, entry.bore, true);
    // Copied before the set-on case zeroes the material group: a set-on cross is tagged 6 but has
    // material group 0.
    plan.tagGroup = plan.materialGroup;
    if (set_on) plan.materialGroup = 0;
    plan.changedBores = {out.bore, in.bore};
    plan.twoBores = true;
    if (c.listed()) CHKSPC();
    if (is_true_word(iso_shared().equipmentTrim)) BORTRM(entry.bore, other_ppoint, out.bore, in.bore);
    int32_t information = 0;
    write_entry_record(c, plan, entry, zero.position, branch_word, information);
    IsoEntryNeighbours neighbours;
    if (!entry_neighbours(neighbours)) return;
    IsoSavedLeg further{codes[2], other_ppoint, true, {}};
    // P-point 4 gives index 6, so words 6 and 7 are read and the span must hold at least eight.
    // The test below rejects p-points under 1 and short spans, leaving the reference zero.
    const auto index = static_cast<std::size_t>(other_ppoint - 1) * 2;
    if (other_ppoint >= 1 && index + 1 < connections.size()) further.reference = {connections[index], connections[index + 1]};
    save_entry_states(neighbours, arrive_ppoint, codes[0], leave_ppoint, codes[1], &further);
    material_items(c, entry.bore, information);
    COMWEL();
    HYPDET(false);
    if (plan.kind == 50) own_reference_dimensions(zero.position);
}

}  // namespace krv
