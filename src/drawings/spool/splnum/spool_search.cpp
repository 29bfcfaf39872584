// Where a spool number comes from: across a branch end from the connected
// branch or component, or downstream from the texts already written.
#include <algorithm>
#include <string>

#include "drawings/spool/prtnum/numbering_record.h"
#include "drawings/spool/splnum/spool_branch_facts.h"
#include "drawings/spool/splnum/spool_component_keys.h"
#include "drawings/spool/splnum/spool_name_codes.h"
#include "drawings/spool/splnum/spool_numbering.h"
#include "drawings/spool/splnum/spool_numbering_record.h"
#include "drawings/spool/splnum/spool_text_access.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/value_tracers.h"

namespace krv {
namespace {

using spool_facts::BranchFacts;
using spool_facts::MemberFacts;
using spool_facts::Reference;

constexpr int32_t kNoMembersNorTube = 378;

bool debugging() { return trace_flag<kGeneralCommandsFlag>() != 0; }

void debug(std::string_view line) {
    if (debugging()) MTRTXT(line, {}, true);
}

void debug_number(std::string_view line, int32_t number) {
    if (debugging()) MTRINT(line, number, true);
}

int32_t function() { return spool_numbering_record().function; }

// Whether a connected branch belongs to the element being numbered; only
// pipes and lists of the first kind are tested.
bool belongs(const BranchFacts& branch) {
    if (function() == kSpoolFunctionMark) return true;
    const NumberingRecord& work = numbering_record();
    if (work.identified_type == spool_names::kPipe) return branch.owner == work.identified_element;
    if (work.identified_type == spool_names::kFirstList) return branch.list_reference == work.identified_element;
    return true;
}

void no_members_nor_tube(const Reference& branch) {
    MRSREF(1, branch);
    ERROR(spool_names::kNumberingModule, kNoMembersNorTube, true);
}

bool breaks_at(const MemberFacts& member, SpoolEnd end) {
    if (function() == kSpoolFunctionMarkers) return member.marker == (end == SpoolEnd::head ? "A" : "L");
    return end == SpoolEnd::head ? member.breaks_arrive : member.breaks_leave;
}

struct EndAnswer {
    bool found = false;
    int32_t number = 0;
    Reference update{};
    Reference next{};
};

void take(EndAnswer& answer, const Reference& element, int32_t attribute, std::string_view label) {
    int32_t number = 0;
    if (!element_number(element, attribute, number)) return;
    answer.found = true;
    answer.number = number;
    debug_number(label, number);
}

// Step 5 of the end search: the component met across the end.
void across_component(const Reference& component, SpoolEnd end, SpoolEndOperation operation, EndAnswer& answer) {
    debug("...... Component ");
    const Reference owner = spool_facts::owner_of(component);
    const BranchFacts branch = spool_facts::branch_facts(owner);
    if (!belongs(branch)) return;
    const auto member = std::find_if(branch.members.begin(), branch.members.end(),
                                     [&](const MemberFacts& m) { return m.element == component; });
    if (member == branch.members.end() || !member->shop) return;
    if (operation == SpoolEndOperation::set) {
        answer.next = owner;
        write_element_text(component, spool_names::kComponentText, SpoolTextOperation::set);
        return;
    }
    take(answer, component, spool_names::kComponentText, "...... Extract SPLN: ");
    if (!answer.found && end == SpoolEnd::head) answer.update = component;
}

}  // namespace

void SPLHDT(const std::array<int32_t, 2>& branch, SpoolEnd end, SpoolEndOperation operation, bool& found,
            int32_t& number, std::array<int32_t, 2>& update, std::array<int32_t, 2>& next) {
    const RoutineTrace<kGeneralCommandsFlag> trace("splnum/SPLHDT");
    const DB_StackGuard keep;
    found = false;
    number = 0;
    update = {};
    next = {};
    const BranchFacts facts = spool_facts::branch_facts(branch);
    if (!facts.readable) return;
    const bool head = end == SpoolEnd::head;
    const Reference connection = head ? facts.head_connection : facts.tail_connection;
    if (facts.members.empty()) {
        if (facts.head_length <= 0.0F) {
            no_members_nor_tube(branch);
            return;
        }
        if (!facts.head_shop) return;
    } else {
        const MemberFacts& end_member = head ? facts.members.front() : facts.members.back();
        const float tube = head ? facts.head_length : end_member.leave_length;
        if (tube > 0.0F) {
            debug(head ? "...... Check head tube" : "...... Check tail tube");
            if (!(head ? facts.head_shop : end_member.leave_shop)) return;
        } else {
            // No tube at the end: the first component inward decides.
            const MemberFacts* inward = nullptr;
            const std::size_t count = facts.members.size();
            for (std::size_t i = 0; i < count; ++i) {
                const MemberFacts& m = facts.members[head ? i : count - 1 - i];
                if (!m.attachment) {
                    inward = &m;
                    break;
                }
                debug(head ? "...... Check next member" : "...... Check previous member");
            }
            if (inward == nullptr || !inward->shop || breaks_at(*inward, end)) return;
        }
    }
    if (spool_facts::is_null(connection)) return;
    const int32_t type = spool_facts::element_type(connection);
    if (type == 0 || type == spool_names::kNozzle) return;
    EndAnswer answer;
    if (type != spool_names::kBranch) {
        across_component(connection, end, operation, answer);
    } else {
        const BranchFacts other = spool_facts::branch_facts(connection);
        if (!other.readable || !belongs(other)) return;
        if (other.members.empty()) {
            if (other.head_length <= 0.0F) {
                no_members_nor_tube(connection);
                return;
            }
            if (!other.head_shop) return;
            if (operation == SpoolEndOperation::read) take(answer, connection, spool_names::kHeadText, "...... Extract SPLH: ");
            else write_element_text(connection, spool_names::kHeadText, SpoolTextOperation::set);
        } else if (other.head_connection == branch) {
            debug("...... Connected to head of branch ");
            if (other.head_length > 0.0F) {
                if (operation == SpoolEndOperation::read && other.head_shop)
                    take(answer, connection, spool_names::kHeadText, "...... Extract SPLH: ");
            } else {
                for (const MemberFacts& m : other.members) {
                    if (!m.attachment) {
                        across_component(m.element, end, operation, answer);
                        break;
                    }
                    if (m.leave_length > 0.0F) {
                        if (operation == SpoolEndOperation::read && m.leave_shop)
                            take(answer, m.element, spool_names::kLeaveText, "...... Extract SPLT: ");
                        break;
                    }
                }
            }
        } else if (other.tail_connection == branch) {
            debug("...... Connected to tail of branch ");
            auto m = other.members.rbegin();
            while (m != other.members.rend() && m->attachment && m->leave_length <= 0.0F) ++m;
            if (m == other.members.rend()) {
                if (operation == SpoolEndOperation::read && other.head_shop)
                    take(answer, connection, spool_names::kHeadText, "...... Extract SPLH: ");
            } else if (m->leave_length > 0.0F) {
                if (operation == SpoolEndOperation::read && m->leave_shop)
                    take(answer, m->element, spool_names::kLeaveText, "...... Extract SPLT: ");
            } else {
                across_component(m->element, end, operation, answer);
            }
        }
    }
    found = answer.found;
    number = answer.number;
    update = answer.update;
    next = answer.next;
}

void SPLSRC(const std::array<int32_t, 2>& element, SpoolSearchCode code, const std::array<int32_t, 2>& branch,
            int32_t& member_index, bool& stop_at_marker, bool& nxtset, int32_t& nxspln) {
    const RoutineTrace<kGeneralCommandsFlag> trace("splnum/SPLSRC");
    SpoolNumberingRecord& record = spool_numbering_record();
    nxtset = false;
    nxspln = 0;
    stop_at_marker = false;
    int32_t pieces = 0;
    bool candidate = false;
    int32_t found = 0;
    const BranchFacts facts = spool_facts::branch_facts(branch);
    const auto walk = [&]() {
        // Answers false when the search ends before the branch's tail.
        const auto count = static_cast<int32_t>(facts.members.size());
        const int32_t start = member_index;
        for (; member_index < count; ++member_index) {
            const MemberFacts& m = facts.members[static_cast<std::size_t>(member_index)];
            const bool first = member_index == start;
            if (!first || code != SpoolSearchCode::tube) {
                if (!m.attachment && !m.shop) return false;
                if (!m.attachment && (first || m.type != spool_names::kFirstOnly)) ++pieces;
                if (element_number(m.element, spool_names::kComponentText, found)) {
                    candidate = true;
                    return false;
                }
                if (record.function == kSpoolFunctionMarkers) {
                    if (m.marker == "L") {
                        record.marker_pending = false;
                        return false;
                    }
                    if (!first && m.marker == "A") {
                        record.marker_pending = true;
                        stop_at_marker = true;
                        return false;
                    }
                } else if (m.breaks_leave && !m.breaks_arrive) {
                    return false;
                }
            }
            const float length = spool_facts::corrected_leave_length(facts, static_cast<std::size_t>(member_index));
            if (length > 0.0F) {
                if (!m.leave_shop) return false;
                ++pieces;
                if (element_number(m.element, spool_names::kLeaveText, found)) {
                    candidate = true;
                    return false;
                }
            }
        }
        return true;
    };
    bool to_tail = false;
    if (code == SpoolSearchCode::head) {
        pieces = 1;
        if (element_number(element, spool_names::kHeadText, found)) {
            candidate = true;
            debug("...... Downstream search found SPLH");
        } else {
            member_index = 0;
            to_tail = walk();
        }
    } else {
        to_tail = walk();
    }
    if (stop_at_marker) return;
    if (to_tail && !candidate) {
        bool at_tail = false;
        int32_t number = 0;
        std::array<int32_t, 2> update{};
        std::array<int32_t, 2> next{};
        SPLHDT(branch, SpoolEnd::tail, SpoolEndOperation::read, at_tail, number, update, next);
        if (at_tail) {
            ++pieces;
            candidate = true;
            found = number;
        }
    }
    // The number of the spool just closed is never taken again.
    if (candidate && found == record.current_spool) candidate = false;
    if (candidate) {
        nxtset = true;
        nxspln = found;
        record.smax = std::max(record.smax, found);
    } else if (pieces >= 2 || code != SpoolSearchCode::comp) {
        // A single component is no spool.
        record.smax += 1;
        nxtset = true;
        nxspln = record.smax;
    }
    if (debugging()) {
        MTRINT("...... Incrementing spool count for", pieces, false);
        MTRTXT(" pieces, code ", code == SpoolSearchCode::head ? "head" : code == SpoolSearchCode::comp ? "comp" : "tube",
               true);
        MTRINT("...... Spool search found NXSPLN ", nxspln, false);
        MTRLOG(", NXTSET ", nxtset, true);
    }
}

}  // namespace krv
