// The check of one element with its subtree: each member is dispatched by
// its type, branch members go to the component test, and a text element of
// a drawing may name a branch that is walked in its place.
#include "checks/consistency/branch_checks.h"
#include "checks/consistency/catalogue_checks.h"
#include "checks/consistency/check_reads.h"
#include "checks/consistency/consistency_name_codes.h"
#include "checks/consistency/datacon_trace.h"
#include "checks/consistency/shared_checks.h"
#include "checks/consistency/element_walks.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/tree_calls.h"
#include "model/catalogue/catalogue_context.h"
#include "runtime/output/query_routines.h"

namespace krv {

namespace {

using namespace datacon;


bool is_structural(int32_t type) { return IFCOMP(type) > 0 || type == kHanger; }

bool is_catalogue(int32_t type) {
    return type == kCatalogueComponent || type == kSpecComponent || type == kCatalogueSpec || type == kSpecSelector;
}

// Whether the current element's owner is a branch; the stack as it was.
bool owned_by_branch() {
    CheckReference owner{};
    if (!read_owner(owner)) return false;
    int32_t saved = 0;
    // The position is saved before the move to the owner and restored whether or not the owner's
    // type could be read; a failed save answers false without moving.
    DSAVE(saved);
    if (!kernel_ok()) return false;
    int32_t type = 0;
    const bool branch = go_to(owner) && read_type(type) && type == kBranch;
    DRESTO(saved);
    kernel_ok();
    return branch;
}

// The title takes its margin from the indent, so callers set the indent first. CHOWNR is asked to
// report by itself, and its result is dropped.
void title_and_owner() {
    write_title_line(check_state().indent);
    int32_t fail = 0;
    CHOWNR(1, fail);
}

// A branch walked in place of a text element: level is the indent given to the branch, stack the
// saved position to go back to. Both count only while on is set, so one such detour runs at a
// time.
struct TextWalk {
    bool on = false;
    int32_t level = 0;
    int32_t stack = 0;
};

// The element step for the element that is current, of type t.
void element_step(int32_t t, TextWalk& text) {
    DCSTAT& state = check_state();
    ENDBRA();
    state.noPrevEnd = true;
    state.tailDue = false;
    if (!state.branchOk) ERRBRA();
    if (IECOMP(t) > 0 && t != kNozzle) return;
    title_and_owner();
    if (!text.on && t == kText) {
        DSAVE(text.stack);
        const bool saved = kernel_ok();
        // CHTEXT changes t to the type of the branch it moves to, so that the branch reaches
        // STBRAN below.
        if (saved && CHTEXT(t)) {
            text.on = true;
            ++state.indent;
            text.level = state.indent;
            title_and_owner();
        } else if (saved) {
            DDEST(text.stack);
            kernel_ok();
        }
    }
    if (t == kBranch) STBRAN();
    if (t == kNozzle) CHCATR();
}

}  // namespace

// Structural, catalogue and bore types and members of a branch are finished by their own checks
// without a walk. Other elements are walked depth first in a loop, with the indent following the
// depth in place of recursion.
void CHECKX() {
    const DataconTrace trace("datacon/CHECKX");
    DCSTAT& state = check_state();
    read_own(state.curRef);
    state.branchOk = true;
    state.noPrevEnd = true;
    state.headerDone = false;
    state.indent = state.groupDepth;
    TextWalk text;
    int32_t t = 0;
    if (!read_type(t)) return;
    CheckReference own = state.curRef;
    if (is_structural(t)) return CHKST(own, t);
    if (is_catalogue(t)) {
        CSTCT2(own, t);
        return CHCATA(own, t);
    }
    if (t == datacon::kBoreTable || t == datacon::kBoreRow) return CHNBOR(own, t);
    if (owned_by_branch()) {
        title_and_owner();
        QUFLSH();
        return CHCATR();
    }
    const int32_t start_indent = state.indent;
    element_step(t, text);
    bool from_here = true;  // false: the walk goes on in the same member list
    for (;;) {
        if (from_here) read_own(state.savedRef);
        from_here = true;
        bool member = false;
        // At the depth limit no member is looked for, so the walk turns back up.
        if (state.indent - start_indent < kDeepestWalk) {
            DFIND(kDbDirectionForward, 1);
            member = kernel_ok();
        }
        if (member) {
            int32_t m = 0;
            const bool typed = read_type(m);
            if (typed && is_structural(m)) {
                ++state.indent;
                CheckReference reference{};
                read_own(reference);
                CHKST(reference, m);
                from_here = false;
                continue;
            }
            // The indent was not raised for a skipped attachment, so a successful return must not
            // lower it.
            if (typed && skipped_attachment(m)) {
                DRETUR();
                from_here = false;
                if (kernel_ok()) continue;
            } else if (typed) {
                ++state.indent;
                read_own(state.curRef);
                if (owned_by_branch()) {
                    DGETI(kDbSettingSoftType, state.compCode);
                    kernel_ok();
                    TEST(m);
                    // Moved on only after TEST, so during the test prevRef is not yet the element
                    // under test.
                    state.prevRef = state.curRef;
                    state.branchOk = true;
                } else {
                    element_step(m, text);
                }
                continue;
            } else {
                // Raised as for a readable member, because the way up below lowers it again.
                ++state.indent;
                ERRMS(kUnreadableElement);
            }
        }
        // No further member: the element current is done.
        db_clear_error();
        // The named branch is done once the walk is back at its level: for a text at indent 2 the
        // branch is at 3 and its members at 4. DRESTO, not DRETUR, leads back to the text, and the
        // indent returns to 2.
        if (text.on && text.level == state.indent) {
            DRESTO(text.stack);
            kernel_ok();
            read_own(state.curRef);
            --state.indent;
            text.on = false;
            continue;
        }
        DRETUR();
        --state.indent;
        if (kernel_ok()) continue;
        // A failed return ends the walk, and the last branch is closed here since no further
        // element_step will do it.
        ENDBRA();
        if (!state.branchOk) ERRBRA();
        return;
    }
}

}  // namespace krv
