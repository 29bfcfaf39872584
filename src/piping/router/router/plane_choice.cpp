// The choice of the travel, entry and exit planes of a routing-plane group
// for an element, by the element's plane rules.
#include <array>
#include <vector>

#include "database/access/krvgetattlib/keyed_roles.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "language/expressions/expression_evaluation.h"
#include "piping/router/router/router_commands.h"
#include "piping/router/router/rule_lookup.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

constexpr int32_t kTravelPurpose = name_code("TRAV");
constexpr int32_t kEntryPurpose = name_code("ENTR");
constexpr int32_t kExitPurpose = name_code("EXIT");
// The purpose of a member that is an entry or exit plane.
constexpr int32_t kEntryOrExit = name_code("PREX");
constexpr int32_t kNoTravelPlane = 575;
constexpr int32_t kTravelAmbiguous = 576;
constexpr int32_t kNoEntryPlane = 577;
constexpr int32_t kEntryAmbiguous = 578;

struct Member {
    ElementRef reference{};
    bool entry_or_exit = false;
};

std::vector<Member> group_members() {
    std::vector<Member> members;
    for (const ElementRef& reference : keyed::members_of(name_code("RPLA"))) {
        const DB_StackGuard keep;
        Member member{reference, false};
        int32_t purpose = 0;
        if (go_to_reference(reference) && read_integer(name_code("PURP"), purpose)) {
            member.entry_or_exit = purpose == kEntryOrExit;
        }
        db_clear_error();
        members.push_back(member);
    }
    return members;
}

// One plane choice. found: the member taken (null when none passed and
// there is no candidate); candidates: how many of the wanted kind were
// counted; false when the lookup or a test failed (status set) or a rule
// without test ends the choice.
struct Choice {
    ElementRef found{};
    bool passed = false;
    int32_t candidates = 0;
};

bool choose(std::span<const int32_t, 2> element, const std::vector<Member>& members, int32_t purpose,
            bool entry_kind, Choice& choice, int32_t& status) {
    ElementRef rule{};
    int32_t looked = 0;
    {
        const DB_StackGuard keep;
        go_to_reference(element);
        GRGTRL(purpose, rule, looked);
    }
    if (looked != 0) return false;
    std::vector<int32_t> test;
    if (!is_null_reference(rule)) {
        const DB_StackGuard keep;
        if (go_to_reference(rule)) test = read_integers(kRuleTest, 500);
        db_clear_error();
        if (test.empty() || test[0] <= 0) return false;
    }
    for (const Member& member : members) {
        if (!test.empty()) {
            const DB_StackGuard keep;
            go_to_reference(member.reference);
            int32_t logical = 0;
            int32_t evaluated = 0;
            EXEVLG(test, false, logical, evaluated);
            if (evaluated != 0) {
                status = evaluated;
                return false;
            }
            if ((logical & 1) != 0) {
                choice.found = member.reference;
                choice.passed = true;
                return true;
            }
        }
        if (member.entry_or_exit != entry_kind) continue;
        if (choice.candidates++ == 0) choice.found = member.reference;
    }
    return true;
}

void set(std::span<int32_t, 2> out, const ElementRef& value) {
    out[0] = value[0];
    out[1] = value[1];
}

}  // namespace

void GRUPLN(std::span<const int32_t, 2> element, std::span<const int32_t, 2> group, std::span<int32_t, 2> travel,
            std::span<int32_t, 2> entry, std::span<int32_t, 2> exit, int32_t& status) {
    const RoutineTrace<kActionsFlag> trace("router/GRUPLN");
    status = 0;
    set(travel, {});
    set(entry, {});
    set(exit, {});
    std::vector<Member> members;
    {
        const DB_StackGuard keep;
        if (!go_to_reference(group)) {
            db_clear_error();
            return;
        }
        members = group_members();
    }
    Choice choice;
    if (!choose(element, members, kTravelPurpose, false, choice, status)) return;
    if (!choice.passed && choice.candidates == 0) {
        MRSREF(1, group);
        status = kNoTravelPlane;
        return;
    }
    if (!choice.passed && choice.candidates > 1) {
        MRSREF(1, group);
        ROUMES(2, kTravelAmbiguous);
        status = kTravelAmbiguous;
    }
    set(travel, choice.found);

    choice = Choice{};
    if (!choose(element, members, kEntryPurpose, true, choice, status)) return;
    if (!choice.passed && choice.candidates == 0) {
        MRSREF(1, group);
        status = kNoEntryPlane;
        return;
    }
    if (!choice.passed && choice.candidates > 1) {
        MRSREF(1, group);
        ROUMES(2, kEntryAmbiguous);
        status = kEntryAmbiguous;
        return;
    }
    set(entry, choice.found);

    // The exit plane is the entry plane unless a rule's test picks another.
    set(exit, choice.found);
    choice = Choice{};
    if (choose(element, members, kExitPurpose, true, choice, status) && choice.passed) set(exit, choice.found);
}

}  // namespace krv
