// Where the walk's flanged joints are found: at a component's arrive end, at
// the end of a branch the walk enters and at an offline leg; the mating
// flange searched across wafers and gaskets, over a branch end into the
// branch or element connected there; and each end of the joint handed to
// the bolting library before the sets are computed.
#include <array>
#include <cmath>
#include <string>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "drawings/isometric/extraction/flange_bolting.h"
#include "drawings/isometric/extraction/bolt_lengths.h"
#include "drawings/isometric/extraction/flange_joint.h"
#include "drawings/isometric/extraction/item_generation.h"
#include "drawings/isometric/extraction/iso_name_codes.h"
#include "drawings/isometric/extraction/walk_routines.h"
#include "drawings/isometric/extraction/walk_support.h"
#include "drawings/isometric/extraction/walk_words.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/detail_command.h"
#include "drawings/isometric/options/iso_option_indices.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/symbols/symbol_helpers.h"
#include "model/catalogue/bolting.h"
#include "module/logical_words.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"
#include "system/text/terminal_writer.h"

namespace krv {
namespace {

namespace wn = walk_names;

constexpr int32_t kSpoolTextAttribute = name_code("SPLN");
// A joint lies across a few members and a branch end or two; a longer
// search is a loop in the connections.
constexpr int32_t kMostSearchSteps = 1000;
constexpr int32_t kWaferTraceFlag = 7;
constexpr int32_t kMostConnections = 10;
constexpr int32_t kMaterialCodeJoint = 10;
constexpr int32_t kMaterialCodeEnd = 12;

constexpr std::array<char, 3> kNewMethod{'N', 'E', 'W'};
constexpr std::array<char, 3> kOldMethod{'O', 'L', 'D'};
constexpr std::array<char, 3> kNoMethod{' ', ' ', ' '};

void give_joint_message(int32_t number) {
    if (!bolting_for_report()) MSGERR(number);
}

void flange_not_bolted() {
    MRSREF(1, iso_walk().boltFlange1);
    give_joint_message(479);
}

int32_t ppoint_connection(int32_t ppoint) {
    IsoWalkPpoint point;
    if (ppoint <= 0 || !walk_ppoint(ppoint, point)) return 0;
    return point.connection;
}

// The other end of a two-ended member: its p-point held in the other
// attribute of the pair.
float ppoint_distance(int32_t one, int32_t two) {
    IsoWalkPpoint a;
    IsoWalkPpoint b;
    if (!walk_ppoint(one, a) || !walk_ppoint(two, b)) return 0.0F;
    const float dx = a.position[0] - b.position[0];
    const float dy = a.position[1] - b.position[1];
    const float dz = a.position[2] - b.position[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The element at the end of a branch-like end type: nozzles are met at
// their one p-point.
bool branch_like_end(int32_t type) { return type == wn::kNozzle; }

// The p-point by which the current component meets the element: its entry
// in the connection array, or the third p-point of a three-way component
// with a single connection reference.
int32_t JGETPP(const IsoReference& element) {
    std::array<int32_t, 2 * kMostConnections> references{};
    int32_t count = kMostConnections;
    DGETFA(wn::kConnectionArray, references, count);
    if (db_last_error() == 0) {
        for (int32_t k = 0; k < std::min(count, kMostConnections); ++k) {
            if (references[static_cast<std::size_t>(2 * k)] == element[0] &&
                references[static_cast<std::size_t>(2 * k + 1)] == element[1]) {
                return k + 1;
            }
        }
    }
    db_clear_error();
    if (walk_reference(wn::kConnection) == element) return 6 - walk_integer(wn::kArrive) - walk_integer(wn::kLeave);
    return 0;
}

// The p-point of the current component facing a branch end the search
// comes over: the component's own p-point connected to that branch.
int32_t facing_ppoint(const IsoReference& branch) { return JGETPP(branch); }

// The end at which the search enters a connected branch coming from the
// element: its head, unless its tail meets that element at the search's
// end position too. Sets the first move and the next-member step; the
// attributes are exchanged for a backward entry.
struct BranchEntry {
    int32_t firstMove = wn::kFirstMember;
    int32_t stepMove = wn::kNextMember;
    int32_t facing = wn::kArrive;
    int32_t far = wn::kLeave;
};

BranchEntry GETEND(const IsoReference& branch, const IsoReference& from, const IsoVector& from_position) {
    BranchEntry entry;
    const DB_StackGuard keep;
    if (!walk_go_to(branch)) return entry;
    const bool head = walk_reference(wn::kHeadReference) == from;
    const bool tail = walk_reference(wn::kTailReference) == from;
    bool at_tail = !head;
    if (head && tail) at_tail = SAMPOS(walk_position(wn::kTailPosition), from_position);
    if (at_tail) entry = BranchEntry{wn::kLastMember, wn::kPreviousMember, wn::kLeave, wn::kArrive};
    return entry;
}

bool CHKPP(const IsoReference& component, int32_t ppoint) {
    if (ppoint <= 0 || ppoint > kMostConnections) return true;
    auto& marks = iso_walk().jointPpTable[component];
    bool& mark = marks[static_cast<std::size_t>(ppoint - 1)];
    if (mark) return true;
    mark = true;
    return false;
}

// A flanged p-point reached on the current element completes the joint.
void complete_joint(int32_t ppoint, int32_t first_code, int32_t move, int32_t connected_move, bool offline) {
    int32_t code = kMaterialCodeEnd;
    if (!branch_like_end(walk_element_type())) GETMTO(iso_names::kMaterialTakeOff, code);
    const int32_t joint_code = code != 0 && first_code != 0 ? kMaterialCodeJoint : 0;
    IsoWalkPpoint point;
    walk_ppoint(ppoint, point);
    BLTINT(2, ppoint, point.position, false);
    if (UQFAIL() || UQFATL()) return;
    BLTOUT(joint_code, move, connected_move, offline);
}

// Step 3 of the search: a wafer between the flanges.
bool pass_wafer(int32_t facing, int32_t far, int32_t move) {
    IsoWalkWords& walk = iso_walk();
    const int32_t one = walk_integer(facing);
    const int32_t two = walk_integer(far);
    if (bolting_method() == kNewMethod) {
        const IsoReference wafer = walk_own_reference();
        bool found = false;
        int32_t status = 0;
        BPWPPO(wafer, one, true, found, status);
        IsoWalkPpoint a;
        IsoWalkPpoint b;
        walk_ppoint(one, a);
        walk_ppoint(two, b);
        if (found) {
            ULWLN2(a.position, b.position);
        } else {
            BPWPPO(wafer, two, false, found, status);
            if (status != 0) {
                MRSREF(1, wafer);
                ISSMES(61, 392, 0, 0);
                flange_not_bolted();
                return false;
            }
            ULTWLN(a.position, b.position);
            if (trace_flag(kWaferTraceFlag) > 0) TTYTRL("Total Wafer length " + std::to_string(UQTWLN()));
        }
        return true;
    }
    walk.waferSeen = kRoutineTrue;
    const float length = GETWAF(move, facing, far, false);
    if (length < 0.0F) {
        MRSREF(1, walk.boltFlange1);
        MSGERR(169);
        flange_not_bolted();
        return false;
    }
    walk.waferLength += length;
    return true;
}

void pass_gasket(int32_t facing, int32_t far) {
    IsoWalkWords& walk = iso_walk();
    const int32_t one = walk_integer(facing);
    const int32_t two = walk_integer(far);
    if (bolting_method() == kNewMethod) {
        // The library measures the gasket from its facing p-point to the
        // point given: its far one.
        IsoWalkPpoint point;
        walk_ppoint(two, point);
        BLTNEW(facing, point.position, false);
        return;
    }
    // The joint's own gasket is in the flanges' bolt lengths: only those
    // beyond it lengthen the bolt.
    if (++walk.gasketsMet > 1) {
        walk.gasketLength += ppoint_distance(one, two);
        walk.gasketSeen = kRoutineTrue;
    }
}

void branch_end_failed(const IsoReference& branch, int32_t end_attribute) {
    if (bolting_for_report()) return;
    MRSREF(1, iso_walk().boltFlange1);
    MSGERR(479);
    MRSREF(1, branch);
    MRSHSH(1, end_attribute);
    MSGERR(478);
}

}  // namespace

// ---- The joint's ends ----------------------------------------------------------------

void BLTINT(int32_t end, int32_t ppoint, std::span<const float, 3> position, bool not_at_branch_end) {
    IsoWalkWords& walk = iso_walk();
    IsoSharedRecord& shared = iso_shared();
    const IsoReference flange = walk_own_reference();
    if (end == 1) {
        if (UQTTOT() > 0) {
            BLTDSE();
            BLPDSE();
        }
        USFAIL(false);
        BPPINI(-1);
        int32_t status = 0;
        BPPTEM(flange, status);
        USPNSV(0);
        walk.boltPosition = {position[0], position[1], position[2]};
        walk.boltFlange1 = flange;
        walk.boltPp1 = ppoint;
        bool changed = false;
        GETSPL(kSpoolTextAttribute, walk.boltSpoolText, changed);
        walk.boltSpoolChanged = logical_word(changed);
        walk.boltBranch = current_owner();
        db_clear_error();
        walk_go_to(flange);
    } else {
        walk.boltFlange2 = flange;
        walk.boltPp2 = ppoint;
    }
    IsoReference spec{};
    int32_t status = 0;
    // A nozzle takes the bolting specification of the branch it heads, which
    // the library gives only when asked to report.
    BPPSPE(flange, spec, true, status);
    walk_go_to(flange);
    const bool has_spec = status == 0 && !is_null_reference(spec);
    if (has_spec && not_at_branch_end) {
        // The specification record names the current element: the bolting
        // specification is made current for it.
        const int32_t type = walk_element_type();
        if (walk_go_to(spec)) SPECHC("BOLT", flange, type);
        walk_go_to(flange);
    }
    std::array<char, 3> method = bolting_method();
    if (method == kNoMethod) {
        method = has_spec ? kNewMethod : kOldMethod;
        ISSMES(61, has_spec ? 389 : 390, 0, 0);
        USTMET(method);
    }
    if ((method == kNewMethod && !has_spec) || (method == kOldMethod && has_spec)) {
        USFATL(true);
        MRSREF(1, flange);
        MSGERR(238);
    }
    if (method == kNewMethod && !UQFATL()) {
        const auto selection = bolt_selection_text();
        int32_t number = 0;
        if (end == 1) {
            USSELB(selection);
            int32_t side = 0;
            IsoReference connection{};
            BPPEND(ppoint, side, connection);
            walk_go_to(flange);
            if (side == 0) {
                USFAIL(true);
            }
            number = side;
        } else {
            std::array<int32_t, kSelectionTextLength + 1> first{};
            UQSELB(first);
            if (first != selection) {
                MRSREF(1, walk.boltFlange1);
                MRSREF(2, flange);
                ISSMES(61, 393, 0, 0);
                USFAIL(true);
            }
            number = BQRF1() ? 2 : 1;
        }
        if (!UQFAIL()) {
            IsoReference boltset{};
            BPPBSF(flange, ppoint, boltset, status);
            walk_go_to(flange);
            if (status != 0) {
                USFAIL(true);
            } else if (number == 1) {
                BLTST2(flange, boltset, spec);
            } else {
                BLTST1(flange, boltset, spec);
            }
            if (end == 1) USCAND(number == 2);
        }
    }
    if (UQFAIL()) {
        MRSREF(1, flange);
        give_joint_message(479);
    }
    if (UQFATL()) {
        ERRFTL(236);
        shared.pipeFailed = kRoutineTrue;
    }
}

// ---- The mating flange --------------------------------------------------------------------

namespace {

// From the current element, or from the end of its branch when cross_first
// is set (the first flange is the branch's end member).
void search_mating_flange(int32_t facing, int32_t far, int32_t move, int32_t first_code, bool offline,
                          bool cross_first) {
    IsoWalkWords& walk = iso_walk();
    walk.waferLength = 0.0F;
    walk.gasketLength = 0.0F;
    walk.waferSeen = 0;
    walk.gasketSeen = 0;
    walk.gasketsMet = 0;
    int32_t connected_move = 0;
    for (int32_t step = 0; step < kMostSearchSteps; ++step) {
        const int32_t type = walk_element_type();
        const bool examined = !(cross_first && step == 0);
        if (examined && type != wn::kAttachment) {
            const int32_t ppoint = walk_integer(facing);
            const char letter = bolt_connection_class(ppoint_connection(ppoint));
            if (letter == 'F' || letter == 'L') {
                complete_joint(ppoint, first_code, move, connected_move, offline);
                return;
            }
            if (letter == 'W') {
                if (!pass_wafer(facing, far, move)) return;
            } else if (letter == 'G' || type == wn::kGasket) {
                pass_gasket(facing, far);
            }
        }
        if (examined && walk_step(move)) continue;
        // The branch ends: its end reference in the search's direction.
        const IsoReference branch = current_owner();
        db_clear_error();
        const bool backward = move == wn::kPreviousMember;
        const int32_t end_attribute = backward ? wn::kHeadReference : wn::kTailReference;
        if (!walk_go_to(branch)) return branch_end_failed(branch, end_attribute);
        if (!walk.boltBranchEnds.insert({branch, end_attribute}).second) return;
        const IsoReference next = walk_reference(end_attribute);
        const IsoVector end_position = walk_position(backward ? wn::kHeadPosition : wn::kTailPosition);
        if (is_null_reference(next) || !walk_go_to(next)) return branch_end_failed(branch, end_attribute);
        const int32_t next_type = walk_element_type();
        if (next_type == wn::kBranch) {
            if (!branch_in_run(next)) return;
            const BranchEntry entry = GETEND(next, branch, end_position);
            walk_go_to(next);
            if (!walk_step(entry.firstMove)) return branch_end_failed(next, end_attribute);
            facing = entry.facing;
            far = entry.far;
            move = entry.stepMove;
            connected_move = entry.stepMove;
            continue;
        }
        if (next_type == wn::kGasket && !branch_in_run(current_owner())) return;
        const int32_t ppoint = branch_like_end(next_type) ? 1 : facing_ppoint(branch);
        if (ppoint <= 0 || CHKPP(next, ppoint)) return;
        const char letter = bolt_connection_class(ppoint_connection(ppoint));
        if (letter == 'F' || letter == 'L') complete_joint(ppoint, first_code, move, connected_move, offline);
        return;
    }
}

}  // namespace

void FLANSR(int32_t facing, int32_t far, int32_t move, int32_t first_code, bool offline, int32_t /*element_type*/) {
    search_mating_flange(facing, far, move, first_code, offline, false);
}

// ---- The walk's entries --------------------------------------------------------------

void BOLTS(int32_t ppoint, int32_t search_move, int32_t facing_attribute, int32_t far_attribute) {
    IsoWalkWords& walk = iso_walk();
    if (ISOOPT().IOPT[iso_opt::kBoltingMode] % 10 == kBoltingOff || UQFATL()) return;
    const DB_StackGuard keep;
    const IsoReference component = walk_own_reference();
    const int32_t type = walk_element_type();
    if (type == wn::kBranch || type == wn::kAttachment) return;
    const char letter = bolt_connection_class(ppoint_connection(ppoint));
    if (letter != 'F' && letter != 'L') return;
    if (CHKPP(component, ppoint)) return;
    int32_t code = 0;
    GETMTO(iso_names::kMaterialTakeOff, code);
    IsoWalkPpoint point;
    walk_ppoint(ppoint, point);
    BLTINT(1, ppoint, point.position, !is_true_word(walk.endOfBranch));
    if (UQFAIL() || UQFATL()) return;
    if (!walk_go_to(component)) return;
    if (walk_step(search_move)) {
        FLANSR(facing_attribute, far_attribute, search_move, code, false, type);
    } else if (walk_go_to(component)) {
        // The joint lies across the branch end: the search starts there,
        // not at the component's own other end.
        search_mating_flange(facing_attribute, far_attribute, search_move, code, false, true);
    }
}

void BLTEND(int32_t back_move, int32_t move, int32_t arrive_attribute, int32_t leave_attribute,
            const IsoReference& branch) {
    const DB_StackGuard keep;
    if (!walk_go_to(branch)) return;
    const bool forward = move == wn::kNextMember || move == wn::kFirstMember;
    if (!walk_step(forward ? wn::kLastMember : wn::kFirstMember)) return;
    for (int32_t step = 0; step < kMostSearchSteps; ++step) {
        const int32_t type = walk_element_type();
        if (type != wn::kAttachment) {
            const int32_t arrive = walk_integer(arrive_attribute);
            const int32_t leave = walk_integer(leave_attribute);
            const char arrive_class = bolt_connection_class(ppoint_connection(arrive));
            const char leave_class = bolt_connection_class(ppoint_connection(leave));
            const bool passed = type == wn::kGasket || arrive_class == 'W' || arrive_class == 'G';
            if (!passed) {
                if (leave_class == 'F' || leave_class == 'L' || (step > 0 && leave_class == 'B')) {
                    BOLTS(leave, back_move, arrive_attribute, leave_attribute);
                }
                return;
            }
        }
        if (walk_step(back_move)) continue;
        // The members run out: a drawn branch at the end in this direction
        // carries the search on from the end at which it meets this one.
        const IsoReference owner = current_owner();
        db_clear_error();
        if (!walk_go_to(owner)) return;
        const bool toward_head = back_move == wn::kPreviousMember;
        const IsoReference next = walk_reference(toward_head ? wn::kHeadReference : wn::kTailReference);
        const IsoVector end_position = walk_position(toward_head ? wn::kHeadPosition : wn::kTailPosition);
        if (is_null_reference(next) || !branch_in_run(next) || !walk_go_to(next)) return;
        if (walk_element_type() != wn::kBranch) return;
        const BranchEntry entry = GETEND(next, owner, end_position);
        if (!walk_go_to(next) || !walk_step(entry.firstMove)) return;
        // The p-point that faces where the search came from keeps the role
        // of the leave p-point.
        leave_attribute = entry.facing;
        arrive_attribute = entry.far;
        back_move = entry.stepMove;
    }
}

void BLTOFL(int32_t ppoint) {
    if (ISOOPT().IOPT[iso_opt::kBoltingMode] % 10 == kBoltingOff || UQFATL()) return;
    const DB_StackGuard keep;
    const IsoReference component = walk_own_reference();
    const char letter = bolt_connection_class(ppoint_connection(ppoint));
    if ((letter != 'F' && letter != 'L') || CHKPP(component, ppoint)) return;
    IsoWalkPpoint point;
    walk_ppoint(ppoint, point);
    BLTINT(1, ppoint, point.position, true);
    if (UQFAIL() || UQFATL()) return;
    walk_go_to(component);
    IsoReference connected{};
    std::array<int32_t, 2 * kMostConnections> references{};
    int32_t count = kMostConnections;
    DGETFA(wn::kConnectionArray, references, count);
    if (db_last_error() == 0 && ppoint <= std::min(count, kMostConnections)) {
        connected = {references[static_cast<std::size_t>(2 * ppoint - 2)],
                     references[static_cast<std::size_t>(2 * ppoint - 1)]};
    } else {
        db_clear_error();
        connected = walk_reference(wn::kConnection);
    }
    if (is_null_reference(connected) || !branch_in_run(connected) || !walk_go_to(connected)) {
        if (!bolting_for_report()) {
            MRSREF(1, component);
            MSGERR(479);
            MRSINT(1, ppoint);
            MSGERR(168);
        }
        return;
    }
    int32_t code = 0;
    walk_go_to(component);
    GETMTO(iso_names::kMaterialTakeOff, code);
    const BranchEntry entry = GETEND(connected, component, iso_walk().boltPosition);
    if (!walk_go_to(connected) || !walk_step(entry.firstMove)) return;
    FLANSR(entry.facing, entry.far, entry.stepMove, code, true, walk_element_type());
}

bool bolting_for_report() { return is_true_word(iso_shared().boltRun); }

bool branch_in_run(const IsoReference& branch) {
    return ISSFND(branch, iso_shared().detailList[kBranchListIndex]) != 0;
}

bool library_bolting() { return bolting_method() == kNewMethod; }

char bolt_connection_class(int32_t connection) {
    if (connection == 0) return ' ';
    std::array<int32_t, 4> name{};
    int32_t length = 0;
    HSHTXT(connection, name, 4, length);
    return length > 0 ? static_cast<char>(name[0]) : ' ';
}

}  // namespace krv
