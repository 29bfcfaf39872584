// The display list of elements whose clashes are shown, and the silent check
// that renews their highlighting after the model changed.
#include <array>
#include <cstdlib>
#include <vector>

#include "checks/clash/clash_display.h"
#include "checks/clash/clash_name_codes.h"
#include "checks/clash/clx_action/clash_settings.h"
#include "checks/clash/clx_check/clash_check.h"
#include "checks/clash/krvclx/display_names.h"
#include "checks/clash/krvclx/highlight_list.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "graphics/drawlist/change/change_list.h"
#include "model/modelling/structures/structure_reads.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// Keeps the display list and runs the silent checks that renew the highlighting of its clashes.
// The display list holds a count in word 1 and then two words for each element, while the check
// list lives in the shared settings. CLLADD expands an element into check entries, adding the
// tubes that touch it, and check_again fills the list and runs the check for both CKLDIS and
// UPCLSH. The order inside check_again matters, because append adds to whichever list the settings
// name at that moment.
constexpr int32_t kChangedElement = 3;
constexpr int32_t kChangedMembers = 4;

// Elements recorded earlier may be gone from the model. The failed move is an expected answer
// here, so its error is cleared.
bool exists(std::span<const int32_t, 2> reference) {
    const DB_StackGuard keep;
    const bool found = go_to_reference(reference);
    db_clear_error();
    return found;
}

void append(std::span<const int32_t, 2> reference, bool tube) {
    ClashSettings& settings = clash_settings();
    clash_list_append(settings.checkList, settings.checkListCount, reference, tube);
}

bool tube_leaves(std::span<const int32_t, 2> reference) {
    const DB_StackGuard keep;
    // LTUBOK looks at the current element, so it is asked only after the move has succeeded.
    const bool leaves = go_to_reference(reference) && LTUBOK();
    db_clear_error();
    return leaves;
}

// The check list emptied, filled by fill, and when it holds anything the
// highlighting removed and its elements checked silently.
template <typename Fill>
void check_again(Fill fill) {
    ClashSettings& settings = clash_settings();
    settings.checkAll = false;
    clash_list_renew(settings.checkList, settings.checkListCount);
    fill();
    // With nothing to check, the present highlighting stays as it is.
    if (settings.checkListCount == 0) return;
    CHLLOL();
    int32_t error = 0;
    CLCHEK(4, error);
}

}  // namespace

// Tells whether a tube leaves the current element; for a branch this is the tube at its head. A
// branch with members has one, and so has a member that is not the last. With members A, B and C,
// A and B answer true at once, while C, like an empty branch, depends on the tube-to-tail logical.
bool LTUBOK() {
    const ElementRef element = current_reference();
    const bool branch = current_element_type() == clash_codes::kBranchType;
    const ElementRef list_owner = branch ? element : current_owner();
    const DB_StackGuard keep;
    if (!go_to_reference(list_owner)) {
        db_clear_error();
        return false;
    }
    const std::vector<ElementRef> members = structures::members_of_current();
    if (branch) {
        if (!members.empty()) return true;
    } else {
        // Written as k + 1 < size because size - 1 would wrap round for an empty list.
        for (std::size_t k = 0; k + 1 < members.size(); ++k) {
            if (members[k] == element) return true;
        }
    }
    // Read while the list owner is still the current element.
    const bool to_tail = logical_is_set(display_names::kTubeToTailLogical);
    db_clear_error();
    return to_tail;
}

// Adds what has to be checked for one element. A component brings itself, the tube leaving it and
// the tube arriving at it. Anything else is added alone, and a branch only if it has a head tube.
void CLLADD(std::span<const int32_t, 2> reference) {
    const DB_StackGuard keep;
    if (!go_to_reference(reference)) {
        db_clear_error();
        return;
    }
    const ElementRef element = current_reference();
    const int32_t type = current_element_type();
    if (IPCOMP(type) <= 0) {
        if (type != clash_codes::kBranchType || LTUBOK()) append(element, false);
        db_clear_error();
        return;
    }
    append(element, false);
    if (LTUBOK()) append(element, true);
    // The tube that arrives at the component leaves the member before it, or
    // the owner's head when it is the first.
    const ElementRef owner = current_owner();
    const std::vector<ElementRef> members = structures::members_of(owner);
    ElementRef before = owner;
    // Runs from the last index down to 1. Index 0 is never compared, so the first member keeps the
    // owner as its predecessor.
    for (std::size_t k = members.size(); k-- > 1;) {
        if (members[k] == element) {
            before = members[k - 1];
            break;
        }
    }
    if (tube_leaves(before)) append(before, true);
    db_clear_error();
}

// Adds an element once; a repeated one is ignored. Pair k is at words 2 + 2k and 3 + 2k, so with
// two elements held the third goes to words 6 and 7.
void CKLADD(std::span<const int32_t, 2> reference) {
    const int32_t list = display_list();
    const int32_t count = HGETI1(list, 1);
    for (int32_t k = 0; k < count; ++k) {
        if (HGETI1(list, 2 + 2 * k) == reference[0] && HGETI1(list, 3 + 2 * k) == reference[1]) return;
    }
    const std::array<int32_t, 2> words{reference[0], reference[1]};
    HPUTIA(list, 2 + 2 * count, words, 2);
    HPUTI1(list, 1, count + 1);
}

// Cuts the list back to its count word and sets that to 0.
void CKLMTY() {
    const int32_t list = display_list();
    HLENIR(list, 1);
    HPUTI1(list, 1, 0);
}

void CKLDIS() {
    const DB_StackGuard keep;
    check_again([] {
        const int32_t list = display_list();
        const int32_t count = HGETI1(list, 1);
        for (int32_t k = 0; k < count; ++k) {
            // The sign of the first word is dropped to get the plain reference.
            const std::array<int32_t, 2> element{std::abs(HGETI1(list, 2 + 2 * k)), HGETI1(list, 3 + 2 * k)};
            if (exists(element)) CLLADD(element);
        }
    });
}

void UPCLSH() {
    const DB_StackGuard keep;
    // The user's check list stays for the next check: the silent one works
    // on a list of its own.
    ClashSettings& settings = clash_settings();
    const int32_t user_list = settings.checkList;
    const int32_t user_count = settings.checkListCount;
    const bool user_all = settings.checkAll;
    // With no list named, the refill cannot empty the user's list.
    settings.checkList = 0;
    check_again([] {
        int32_t changes = 0;
        QCHGLS(changes);
        const int32_t words = changes == 0 ? 0 : HQLNIR(changes);
        for (int32_t at = 1; at + kChangeTripleWords - 1 <= words; at += kChangeTripleWords) {
            const std::array<int32_t, 2> element{HGETI1(changes, at), HGETI1(changes, at + 1)};
            const int32_t kind = HGETI1(changes, at + 2);
            // The model is asked last, only for the two kinds of change that matter.
            if ((kind != kChangedElement && kind != kChangedMembers) || !exists(element)) continue;
            CLLADD(element);
            // The changed element joins the display list too, so a later CKLDIS checks it again.
            CKLADD(element);
        }
    });
    // The silent check's own list is deleted before the handle is overwritten. All three saved
    // values are then put back, since check_again alters each of them.
    if (settings.checkList != 0 && HQEXST(settings.checkList)) HDLTEL(settings.checkList);
    settings.checkList = user_list;
    settings.checkListCount = user_count;
    settings.checkAll = user_all;
}

}  // namespace krv
