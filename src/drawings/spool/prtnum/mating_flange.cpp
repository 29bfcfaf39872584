// A joint's two flanges handed to the bolting library, and the search for
// the mating flange from the first one along the branch, through a branch
// end into the element connected there when the joint lies across it.
#include <array>
#include <cmath>
#include <string>
#include <vector>
#include <string_view>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/catalogue_ppoints.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "drawings/isometric/symbols/symbol_helpers.h"
#include "drawings/spool/prtnum/numbering_messages.h"
#include "drawings/spool/prtnum/joint_bolts.h"
#include "drawings/spool/prtnum/joint_connections.h"
#include "drawings/spool/prtnum/numbering_name_codes.h"
#include "drawings/spool/prtnum/numbering_record.h"
#include "drawings/spool/prtnum/numbering_services.h"
#include "model/catalogue/bolting.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/value_tracers.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

namespace names = numbering_names;

constexpr int32_t kHeadReference = name_code("HREF");
constexpr int32_t kTailReference = name_code("TREF");
constexpr int32_t kHeadPosition = name_code("HPOS");
constexpr int32_t kTailPosition = name_code("TPOS");
constexpr int32_t kHeadWord = name_code("HEAD");
constexpr int32_t kTailWord = name_code("TAIL");
constexpr int32_t kTerminal = name_code("NOZZ");
// A joint lies across a few members and at most a branch end or two; a
// longer search is a loop in the connections.
constexpr int32_t kMostSearchSteps = 1000;

using Reference = std::array<int32_t, 2>;
using Method = std::array<char, 3>;

constexpr Method kNew{'N', 'E', 'W'};
constexpr Method kOld{'O', 'L', 'D'};
constexpr Method kBlank{' ', ' ', ' '};

// Step 3 of a flange on the library's new method: the selection set or
// compared, the flange's end of the joint and its bolt set recorded.
void start_new_method(int32_t which, const Reference& flange, int32_t ppoint, const Reference& spec) {
    NumberingRecord& record = numbering_record();
    const auto selection = bolt_selection_text();
    if (which == 1) {
        USSELB(selection);
        int32_t side = 0;
        Reference connection{};
        BPPEND(ppoint, side, connection);
        if (side == 0) {
            USFAIL(true);
            return;
        }
        // The library bolts from the joint's start: a flange met at its
        // leave end starts the joint, one met at its arrive end ends it.
        USCAND(side == 2);
    } else {
        std::array<int32_t, kSelectionTextLength + 1> first{};
        UQSELB(first);
        if (first != selection) {
            MRSREF(1, record.first_flange);
            MRSREF(2, flange);
            MSSAGE(kNumberingModule, 393, true);
            USFAIL(true);
        }
    }
    Reference boltset{};
    int32_t status = 0;
    BPPBSF(flange, ppoint, boltset, status);
    if (status != 0) {
        USFAIL(true);
        return;
    }
    const bool starts = BLTCOM().side_flag == (which == 1);
    if (starts) {
        BLTST1(flange, boltset, spec);
    } else {
        BLTST2(flange, boltset, spec);
    }
}

void search_failed(int32_t direction) {
    NumberingRecord& record = numbering_record();
    MRSREF(1, record.first_flange);
    MRSHSH(1, direction == kDbDirectionBackward ? kHeadWord : kTailWord);
    MSSAGE(kBoltingModule, 478, true);
    record.bolting_failure = kRoutineTrue;
}

// The mating flange reached, as current element at its p-point.
void found_mating_flange(int32_t ppoint, int32_t& mating_mto) {
    mating_mto = names::kMtoNormal;
    PRTMTO(names::kComponentMto, mating_mto);
    PRTBIN(2, ppoint);
}

float ppoint_distance() {
    std::array<float, 3> one{};
    std::array<float, 3> two{};
    std::array<float, 3> direction{};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t status = 0;
    PPOINT(1, one, direction, bore, connection, 0, status);
    PPOINT(2, two, direction, bore, connection, 0, status);
    db_clear_error();
    const float dx = one[0] - two[0];
    const float dy = one[1] - two[1];
    const float dz = one[2] - two[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// One member on from the current element in its branch; false, the branch
// current, at the branch's end.
bool step_in_branch(int32_t direction) {
    int32_t status = 0;
    CLIMB(names::kBranch, status);
    db_clear_error();
    if (status != 0) return false;
    DFIND(direction, 1);
    const bool moved = db_last_error() == 0;
    db_clear_error();
    return moved;
}

struct Search {
    int32_t direction = kDbDirectionForward;
    int32_t facing = 0;  // the p-point attribute that faces the first flange
    int32_t other = 0;
    int32_t joint_list = 0;
    int32_t gaskets = 0;
};

// Past the end of the current branch into what its end connects to: a
// branch entered at its matching end (its end member current), or the
// p-point of a nozzle or component facing the joint. False when the search
// cannot go on there.
bool cross_branch_end(Search& search, bool& on_member, int32_t& ppoint) {
    const bool backward = search.direction == kDbDirectionBackward;
    const Reference branch = current_reference();
    if (BLTBRN(search.joint_list, branch, backward ? kHeadWord : kTailWord)) return false;
    Reference next{};
    if (!read_reference(backward ? kHeadReference : kTailReference, next) || is_null_reference(next)) return false;
    std::array<float, 3> point{};
    int32_t status = 0;
    GATPOS(branch, names::kBranch, backward ? kHeadPosition : kTailPosition, 0, Reference{}, 0, point, status);
    if (status != 0 || !go_to_reference(next)) return false;
    const int32_t type = current_element_type();
    if (type == names::kBranch) {
        int32_t move = 0;
        bool failed = false;
        PRTGBE(branch, point, next, move, search.direction, search.facing, search.other, failed);
        if (failed || !go_to_reference(next) || !move_down(move, 1)) return false;
        on_member = true;
        return true;
    }
    on_member = false;
    if (type == kTerminal) {
        ppoint = 1;
        return true;
    }
    bool failed = false;
    PRTGPP(branch, point, next, ppoint, 0, failed);
    return !failed && ppoint != 0;
}

// The search on the catalogue's bolting (any method but the library's new
// one): wafers and extra gaskets add to the bolt length on the way.
void search_by_catalogue(Search& search, int32_t& mating_mto) {
    NumberingRecord& record = numbering_record();
    if (!go_to_reference(record.first_flange)) return search_failed(search.direction);
    bool on_member = step_in_branch(search.direction);
    for (int32_t step = 0; step < kMostSearchSteps; ++step) {
        int32_t ppoint = 0;
        if (!on_member) {
            if (!cross_branch_end(search, on_member, ppoint)) return search_failed(search.direction);
            if (!on_member) {
                int32_t connection = 0;
                if (!ppoint_connection(ppoint, connection) || !bolted_connection(connection)) {
                    return search_failed(search.direction);
                }
                return found_mating_flange(ppoint, mating_mto);
            }
        }
        const int32_t type = current_element_type();
        if (type != names::kAttachment) {
            read_integer(search.facing, ppoint);
            int32_t connection = 0;
            ppoint_connection(ppoint, connection);
            if (bolted_connection(connection)) return found_mating_flange(ppoint, mating_mto);
            if (passed_connection(connection)) {
                record.wafer_flag = kRoutineTrue;
                const float length = GETWAF(search.direction, search.facing, search.other, false);
                if (length < 0.0F) {
                    MRSREF(1, record.first_flange);
                    MSSAGE(kBoltingModule, 169, true);
                    record.bolting_failure = kRoutineTrue;
                    return;
                }
                record.wafer_length += length;
            } else if (type == names::kGasket) {
                if (++search.gaskets > 1) {
                    record.bolt_lengths[0] += ppoint_distance();
                    record.gasket_flag = kRoutineTrue;
                }
            } else {
                return search_failed(search.direction);
            }
        }
        on_member = step_in_branch(search.direction);
    }
    search_failed(search.direction);
}

// The search on the library's new method: the library walks the joint,
// gaskets and wafers included, and answers the mating flange.
void search_by_library(const Search& search, int32_t& mating_mto) {
    NumberingRecord& record = numbering_record();
    if (!go_to_reference(record.first_flange)) return search_failed(search.direction);
    Reference mating{};
    int32_t ppoint = 0;
    int32_t status = 0;
    BPPFST(Reference{}, search.direction, mating, ppoint, status);
    if (status != 0 || is_null_reference(mating) || !go_to_reference(mating)) return search_failed(search.direction);
    if (trace_flag<kNumberingValuesFlag>() > 0) MTRREL("Total Wafer length ", UQTWLN(), true);
    found_mating_flange(ppoint, mating_mto);
}

}  // namespace

void PRTBIN(int32_t which_flange, int32_t ppoint) {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTBIN");
    NumberingRecord& record = numbering_record();
    const Reference flange = current_reference();
    if (which_flange == 1) {
        if (UQTTOT() > 0) {
            BLTDSE();
            BLPDSE();
        }
        USFAIL(false);
        BPPINI(0);
        USPNSV(0);
        record.first_flange = flange;
        record.first_flange_ppoint = ppoint;
    } else {
        record.second_flange = flange;
        record.second_flange_ppoint = ppoint;
    }
    // The design values of the flange's branch select its bolts. A flange
    // whose specification bolts in the library's new style has no catalogue
    // template: it takes the new method, any other the old one.
    int32_t status = 0;
    if (which_flange == 1) BPPTEM(flange, status);
    Reference spec{};
    // A nozzle takes the bolting specification of the branch it heads,
    // which the library gives only when asked to report.
    BPPSPE(flange, spec, true, status);
    const bool templated = status != 0;
    go_to_reference(flange);
    Method method = bolting_method();
    if (method == kBlank) {
        method = templated ? kOld : kNew;
        MSSAGE(kNumberingModule, templated ? 390 : 389, true);
        USTMET(method);
    }
    if ((method == kNew && templated) || (method == kOld && !templated)) {
        if (!UQFATL()) {
            MRSREF(1, record.identified_element);
            MSSAGE(kNumberingModule, 382, true);
            USFATL(true);
            record.error_flag = kRoutineTrue;
        }
        record.bolting_failure = logical_word(UQFAIL());
        return;
    }
    if (method == kNew) {
        const DB_StackGuard keep;
        start_new_method(which_flange, flange, ppoint, spec);
    }
    go_to_reference(flange);
    record.bolting_failure = logical_word(UQFAIL());
}

void PRTGFL(std::string_view search_name, int32_t leave_attribute, int32_t arrive_attribute, int32_t direction,
            int32_t /*member_type*/, int32_t& mating_mto) {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTGFL");
    NumberingRecord& record = numbering_record();
    record.wafer_flag = 0;
    record.gasket_flag = 0;
    record.wafer_length = 0.0F;
    record.bolt_lengths[0] = 0.0F;
    record.second_flange = {};
    record.second_flange_ppoint = 0;
    mating_mto = names::kMtoNormal;
    if (trace_flag<kNumberingValuesFlag>() > 0) MTRLAB(std::string(search_name) + " mating flange search$/");
    const DB_StackGuard keep;
    // The branch ends this search crosses are its own: the list the walk
    // keeps is put back as it was.
    const int32_t joint_list = numbering_lists().joint_list;
    const int32_t kept_length = joint_list != 0 ? HQLNIR(joint_list) : 0;
    std::vector<int32_t> kept(static_cast<std::size_t>(kept_length));
    if (kept_length > 0) HGETIA(joint_list, 1, kept, kept_length);
    Search search;
    search.direction = direction;
    search.facing = direction == kDbDirectionBackward ? leave_attribute : arrive_attribute;
    search.other = direction == kDbDirectionBackward ? arrive_attribute : leave_attribute;
    search.joint_list = joint_list;
    if (bolting_method() == kNew) {
        search_by_library(search, mating_mto);
    } else {
        search_by_catalogue(search, mating_mto);
    }
    if (joint_list != 0) {
        HLENIR(joint_list, kept_length);
        if (kept_length > 0) HPUTIA(joint_list, 1, kept, kept_length);
    }
    if (!is_true_word(record.bolting_failure) && is_null_reference(record.second_flange)) search_failed(direction);
}

}  // namespace krv
