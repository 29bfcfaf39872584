// Executing every rule of an element, of a sequence's members and of a
// whole hierarchy.
#include <algorithm>
#include <vector>

#include "database/access/attribute_rules.h"
#include "database/access/getattlib/getter_checks.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/access/xrules/rule_internals.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/tree_scans.h"
#include "database/dictionary/attribute_lists.h"
#include "database/kernel/interface/error_state.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace {

using namespace xrules;

// Bounds one sequence: SARXSQ reads at most this many member references, two words each, so its
// buffer is 2000 words.
constexpr int32_t kMostSequence = 1000;

}  // namespace

// Runs the element's flagged rules one by one and, where a rule succeeds, carries the result on to
// its dependants through SARDEP. A failure is reported and the loop goes on with the next
// attribute.
void SARREX(std::span<const int32_t, 2> element) {
    const RuleTrace trace("xrules/SARREX");
    const GetterFrame frame;
    if (!go_to_reference(element)) return;
    const int32_t type = current_element_type();
    for (const int32_t attribute : ruled_attributes()) {
        // The calls of the previous round may have moved the current element, so the position is
        // set afresh.
        go_to_reference(element);
        int32_t status = 0;
        SAREXE(element, type, attribute, status);
        if (status == 0) SARDEP(element, type, attribute, status);
        // The status may come from SAREXE or from SARDEP. An attribute without a rule (29) or a
        // locked one (18) is passed over without a message.
        if (status != 0 && status != kNoRule && status != kLocked) {
            set_rule_inserts(attribute, element);
            MOLMES(status);
        }
    }
}

// Executes the members in order up to the first one that is unreachable or not active. The members
// list still holds all references read, and executed tells how many leading pairs ran: with A
// active, B inactive and C active, members has six words and executed is 1.
void SARXSQ(std::span<const int32_t, 2> element, std::vector<int32_t>& members, int32_t& executed) {
    const RuleTrace trace("xrules/SARXSQ");
    members.clear();
    executed = 0;
    const GetterFrame frame;
    if (!go_to_reference(element)) return;
    std::vector<int32_t> references(2 * static_cast<std::size_t>(kMostSequence));
    int32_t count = 0;
    int32_t status = 0;
    GATREF(element, current_element_type(), kSequenceMembers, 0, 0, 0, references, count, status);
    if (status != 0 || count <= 0) return;
    // Keeps the copy below inside the buffer if a larger count is reported.
    count = std::min(count, kMostSequence);
    members.assign(references.begin(), references.begin() + 2 * count);
    for (int32_t i = 0; i < count; ++i) {
        const std::array<int32_t, 2> member{members[2 * static_cast<std::size_t>(i)],
                                            members[2 * static_cast<std::size_t>(i) + 1]};
        if (!go_to_reference(member)) return;
        int32_t active = 0;
        GATIN1(member, current_element_type(), kSequenceActive, active, status);
        if (status != 0 || active == 0) return;
        SARREX(member);
        ++executed;
    }
}

// Looks at the leading executed pairs alone, since later members were not run. The bound also
// respects the list itself: executed 3 with four words gives n = 2.
bool SARDON(std::span<const int32_t, 2> reference, std::span<const int32_t> members, int32_t executed) {
    const auto n = std::min(static_cast<std::size_t>(std::max(executed, 0)), members.size() / 2);
    for (std::size_t i = 0; i < n; ++i) {
        if (members[2 * i] == reference[0] && members[2 * i + 1] == reference[1]) return true;
    }
    return false;
}

void SARXAL(std::span<const int32_t, 2> element) {
    const RuleTrace trace("xrules/SARXAL");
    const GetterFrame frame;
    if (!go_to_reference(element)) return;
    std::vector<int32_t> members;
    int32_t executed = 0;
    if (current_element_type() == kSequenceType) SARXSQ(element, members, executed);
    SARREX(element);
    // The elements below, in tree order, gathered before any rule runs.
    go_to_reference(element);
    std::vector<std::pair<ElementRef, int32_t>> below;
    for (int32_t steps = 0; steps < kMostTreeSteps; ++steps) {
        int32_t type = 0;
        int32_t over = 0;
        XTREE(type, over);
        if (db_last_error() != 0 || over != 0) break;
        below.emplace_back(current_reference(), type);
    }
    db_clear_error();
    for (const auto& [at, type] : below) {
        // SARXSQ refills both lists, so the next test is against the latest sequence met. If the
        // top element is a sequence, its lists are still in force when the loop starts.
        if (type == kSequenceType) SARXSQ(at, members, executed);
        if (!SARDON(at, members, executed)) SARREX(at);
    }
}

}  // namespace krv
