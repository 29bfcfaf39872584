// RCONSTRAINT: the steps that build a new constraint at the end of the
// current branch's list, and those that delete, move and re-anchor one.
// Every step checks the room of the 2,000-word list before it writes, so a
// full list refuses the command instead of running past it; the branch's
// stored list changes only when a step stores the whole working copy.
#include <algorithm>
#include <array>
#include <vector>

#include "database/access/intersection_lists.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/project/command_abort.h"
#include "language/expressions/compiled_results.h"
#include "language/values/element_identifiers.h"
#include "module/idact/identification_list.h"
#include "module/sp/token_accessors.h"
#include "piping/router/router/constraint_work.h"
#include "piping/router/router/route_constraints.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/array_utilities.h"
#include "system/text/name_codes.h"

namespace krv {
namespace route_constraints {

namespace {

constexpr int32_t kCodeRoom = kIntersectionListWords;
constexpr int32_t kPositionKind = 1;
constexpr int32_t kDirectionKind = 2;
constexpr int32_t kRealType = 2;
constexpr int32_t kPositionExpected = 562;
constexpr int32_t kDirectionExpected = 561;
constexpr int32_t kRealExpected = 404;
constexpr int32_t kNothingWouldChange = 574;
constexpr int32_t kPointElementType = name_code("DATU");

constexpr std::size_t at(int32_t position) { return static_cast<std::size_t>(position - 1); }

// The marker at the next word.
bool put_marker(ConstraintWork& work, int32_t marker) {
    if (work.written >= kIntersectionListWords) return refuse(kListFull);
    work.list[at(++work.written)] = marker;
    return true;
}

// A compiled code behind the write position, whole or not at all.
bool put_code(ConstraintWork& work, std::span<const int32_t> code) {
    if (code.empty() || code[0] < 1 || code[0] > static_cast<int32_t>(code.size())) return refuse(kDamaged);
    if (code[0] > kIntersectionListWords - work.written) return refuse(kListFull);
    int32_t truncated = 0;
    TCOPY(code, code[0], work.list, work.written, kIntersectionListWords, truncated);
    return truncated == 0 || refuse(kListFull);
}

// A new constraint of the kind: its length word left free, then the kind.
void open_constraint(ConstraintWork& work, int32_t kind) {
    if (work.written > kIntersectionListWords - 2) {
        refuse(kListFull);
        return;
    }
    work.list[at(++work.written)] = 0;
    work.list[at(++work.written)] = kind;
}

void start(ConstraintWork& work) {
    if (current_element_type() != kBranchType) {
        ERROR(73, 3, true);
        return LABORT();
    }
    work = ConstraintWork{};
    work.branch = current_reference();
    int32_t status = 0;
    RDINCO(work.list, status);
    if (status != 0) {
        refuse(status);
        return;
    }
    // A used length outside the list is a damaged list, not a place to write.
    if (work.list[0] < 2 || work.list[0] > kIntersectionListWords) {
        refuse(kDamaged);
        return;
    }
    work.written = work.list[0];
    ++work.list[1];
    work.length_word = work.written + 1;
}

// The compiled position or direction of the command, of the kind wanted.
void put_operand(ConstraintWork& work, int32_t wanted, int32_t refusal, int32_t marker) {
    std::vector<int32_t> code(kCodeRoom);
    int32_t kind = 0;
    int32_t status = 0;
    DOGTST(code, kind, status);
    if (status != 0) {
        refuse(status);
        return;
    }
    if (kind != wanted) {
        refuse(refusal);
        return;
    }
    if (marker != 0 && !put_marker(work, marker)) return;
    put_code(work, code);
}

// The reference component (or the last one): the branch or below it.
void put_component(ConstraintWork& work) {
    std::vector<int32_t> code;
    ElementRef element{};
    int32_t type = 0;
    if (!command_identifier(code, element, type)) return;
    if (!of_the_branch(work.branch, element)) {
        refuse_element(kNotOfTheBranch, element);
        return;
    }
    put_code(work, code);
}

// An element of one of the types, after its marker.
void put_element(ConstraintWork& work, int32_t marker, std::initializer_list<int32_t> types) {
    if (!put_marker(work, marker)) return;
    std::vector<int32_t> code;
    ElementRef element{};
    int32_t type = 0;
    if (!command_identifier(code, element, type)) return;
    if (std::find(types.begin(), types.end(), type) == types.end()) {
        refuse(kWrongType);
        return;
    }
    put_code(work, code);
}

void put_real(ConstraintWork& work) {
    std::vector<int32_t> code(kCodeRoom);
    int32_t type = 0;
    int32_t status = 0;
    EXGTST(code, type, status);
    if (status != 0) {
        refuse(status);
        return;
    }
    if (type != kRealType) {
        refuse(kRealExpected);
        return;
    }
    if (put_marker(work, intersection::kOffset)) put_code(work, code);
}

void finish_constraint(ConstraintWork& work) {
    work.list[0] = work.written;
    work.list[at(work.length_word)] = work.written - work.length_word;
    store(work);
}

// The constraint number the command gives, checked against the stored
// count; false when the step ends, said or not.
bool numbered(int32_t& n) {
    n = TKVALI();
    int32_t count = 0;
    int32_t status = 0;
    QIPNUM(count, status);
    if (status != 0) return false;
    if (n < 1 || n > count) {
        MRSINT(1, count);
        return refuse(kNoSuchConstraint);
    }
    return true;
}

// Constraint n's length word in the working list, reloaded from the branch.
// The entries are found within the 2,000 words even when the used length
// claims more; a step that shifts words by that length would store it
// again, so such a list is refused as damaged and left as it is.
bool located(ConstraintWork& work, int32_t n, int32_t& position) {
    int32_t status = 0;
    QIPCOU(n, work.list, position, status);
    if (status != 0) return refuse(status);
    return (work.list[0] >= 2 && work.list[0] <= kIntersectionListWords) || refuse(kDamaged);
}

// Zeroes the words a shorter list no longer uses, so that no part of the
// store keeps a stale tail.
void clear_tail(ConstraintWork& work, int32_t from, int32_t to) {
    for (int32_t p = std::max(from, 3); p <= std::min(to, kIntersectionListWords); ++p) work.list[at(p)] = 0;
}

void delete_one(ConstraintWork& work) {
    int32_t n = 0;
    int32_t position = 0;
    if (!numbered(n) || !located(work, n, position)) return;
    const int32_t used = work.list[0];
    int32_t length = used;
    MSHFT2(work.list, position, work.list[at(position)] + 1, length);
    clear_tail(work, length + 1, used);
    work.list[0] = length;
    --work.list[1];
    store(work);
}

void delete_all(ConstraintWork& work) {
    std::fill(work.list.begin(), work.list.end(), 0);
    work.list[0] = 2;
    work.list[1] = 0;
    store(work);
}

void choose_constraint(ConstraintWork& work) {
    int32_t n = 0;
    int32_t position = 0;
    if (!numbered(n) || !located(work, n, position)) return;
    work.chosen = n;
    work.before = false;
}

void move_chosen(ConstraintWork& work) {
    int32_t m = 0;
    int32_t target = 0;
    if (!numbered(m) || !located(work, m, target)) return;
    const int32_t n = work.chosen;
    if ((!work.before && m + 1 == n) || (work.before && m == n)) {
        refuse(kNothingWouldChange);
        return;
    }
    if (!work.before) {
        if (m == work.list[1]) {
            target = work.list[0] + 1;
        } else if (!located(work, m + 1, target)) {
            return;
        }
    }
    int32_t from = 0;
    if (!located(work, n, from)) return;
    const int32_t words = work.list[at(from)] + 1;
    const std::vector<int32_t> moved(work.list.begin() + at(from), work.list.begin() + at(from) + words);
    // Taken out first, so that a nearly full list never needs room for a
    // second copy; a target behind it moves down with the words behind it.
    int32_t length = work.list[0];
    MSHFT2(work.list, from, words, length);
    if (target > from) target -= words;
    MSHFT1(work.list, target, moved, words, length);
    store(work);
}

// A new reference component of the chosen constraint in place of its old
// one.
void replace_component(ConstraintWork& work) {
    std::vector<int32_t> code;
    ElementRef element{};
    int32_t type = 0;
    if (!command_identifier(code, element, type)) return;
    if (!of_the_branch(work.branch, element)) {
        refuse_element(kNotOfTheBranch, element);
        return;
    }
    int32_t position = 0;
    if (!located(work, work.chosen, position)) return;
    int32_t old_at = 0;
    int32_t status = 0;
    QIPAFT(position, work.list, old_at, status);
    if (status != 0) {
        refuse(status);
        return;
    }
    const int32_t old_words = work.list[at(old_at)];
    const int32_t new_words = code[0];
    const int32_t used = work.list[0];
    if (used - old_words + new_words > kIntersectionListWords) {
        refuse(kListFull);
        return;
    }
    int32_t length = used;
    MSHFT2(work.list, old_at, old_words, length);
    MSHFT1(work.list, old_at, code, new_words, length);
    clear_tail(work, length + 1, used);
    work.list[0] = length;
    work.list[at(position)] += new_words - old_words;
    store(work);
}

}  // namespace

ConstraintWork& constraint_work() {
    static ConstraintWork work;
    return work;
}

bool refuse(int32_t status) {
    MOLMES(status);
    LABORT();
    return false;
}

bool refuse_element(int32_t status, std::span<const int32_t, 2> element) {
    MRSREF(1, element);
    return refuse(status);
}

bool command_identifier(std::vector<int32_t>& code, ElementRef& element, int32_t& type) {
    code.assign(intersection::kIdentifierItemWords, 0);
    int32_t status = 0;
    IDGTST(code, status);
    if (status == 0 && (code[0] < 1 || code[0] > static_cast<int32_t>(code.size()))) status = kDamaged;
    if (status != 0) return refuse(status);
    code.resize(static_cast<std::size_t>(code[0]));
    IDEVST(code, element, type, status);
    return status == 0 || refuse(status);
}

bool of_the_branch(std::span<const int32_t, 2> branch, std::span<const int32_t, 2> element) {
    return (element[0] == branch[0] && element[1] == branch[1]) || ISANCE(branch, element);
}

bool store(ConstraintWork& work) {
    go_to_reference(work.branch);
    int32_t status = 0;
    WRINCO(work.list, status);
    if (status == 0) return true;
    // The refused put has said why in its own module's terms; its kept
    // number read as one of module 2 would name another fault.
    LABORT();
    return false;
}

}  // namespace route_constraints

void ROCON(int32_t& step) {
    using namespace route_constraints;
    const RoutineTrace<kActionsFlag> trace("router/ROCON");
    ConstraintWork& work = constraint_work();
    switch (step) {
        case 2: return open_constraint(work, intersection::kPoint);
        case 13: return open_constraint(work, intersection::kPlane);
        case 3: return put_operand(work, kPositionKind, kPositionExpected, 0);
        case 4: return put_operand(work, kDirectionKind, kDirectionExpected, intersection::kDirection);
        case 5: put_marker(work, intersection::kEndOfDirections); return;
        case 7: put_marker(work, intersection::kAfter); return;
        case 18: put_marker(work, intersection::kFixed); return;
        case 22: put_marker(work, intersection::kInfinite); return;
        case 23: put_marker(work, intersection::kLast); return;
        case 6:
        case 8:
        case 11:
        case 12:
        case 17: return;
        case 9: return put_component(work);
        case 16: return put_element(work, intersection::kOfElement, {kRoutingPlaneType, kRoutingPlaneGroupType});
        case 26: return put_element(work, intersection::kAtElement, {kPointElementType});
        case 24: return put_real(work);
        case 10: return finish_constraint(work);
        case 14: return delete_one(work);
        case 15: return delete_all(work);
        case 19: return choose_constraint(work);
        case 20: work.before = true; return;
        case 21: return move_chosen(work);
        case 25: return replace_component(work);
        case 27: return copy_constraints(work);
        default: return start(work);
    }
}

}  // namespace krv
