/*
 * Visits the gadgets of a form by following the sibling, child and parent links of the forms tree.
 * FZNXGD keeps no state of its own: the caller's current is the whole position, so the gadget it
 * names must still exist when the next one is asked for. FZQDBG drives such a walk over all kinds
 * to collect the gadgets lying directly in the form.
 */
#include "system/memory/memory_areas.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/fmutils/forms_walks.h"

namespace krv {
namespace {

constexpr int32_t kContainerWord = 12;

bool is_view(int32_t kind) { return kind == forms_kind::G2D || kind == forms_kind::G3D || kind == forms_kind::GM3D; }

// The element after c in the walk: its next sibling, else its parent's next
// sibling unless the parent is the form.
int32_t after(int32_t form, int32_t c) {
    int32_t next = 0;
    if (HQTREE(c, forms_tree::kNextSibling, next)) return next;
    // The climb is one level, which brings the walk from the last button of a radio group to the
    // gadget after the group.
    int32_t parent = 0;
    if (!HQTREE(c, forms_tree::kParent, parent) || parent == form) return 0;
    return HQTREE(parent, forms_tree::kNextSibling, next) ? next : 0;
}

}  // namespace

int32_t FZNXGD(int32_t form, int32_t kind, int32_t& current) {
    int32_t c = 0;
    if (current == 0) {
        if (!HQEXST(form) || !HQTREE(form, forms_tree::kFirstChild, c)) c = 0;
    } else {
        c = HQEXST(current) ? after(form, current) : 0;
    }
    while (c != 0) {
        const int32_t k = HQTYPE(c);
        // Elements of kinds outside this range are passed by even when every kind is asked for.
        if (k >= forms_kind::G2D && k <= 32) {
            if (kind == 0 || k == kind || (kind == -1 && is_view(k))) {
                current = c;
                return k;
            }
            int32_t child = 0;
            // The group itself does not match here, so its buttons are walked in its place; a
            // group without children falls through to its next sibling.
            if (k == forms_kind::RADIO && kind == forms_kind::TOGGLE && HQTREE(c, forms_tree::kFirstChild, child)) {
                c = child;
                continue;
            }
        }
        c = after(form, c);
    }
    // As 0 also starts a walk, a caller that goes on after this answer begins again at the first
    // gadget.
    current = 0;
    return 0;
}

void FZQDBG(int32_t form, int32_t list) {
    int32_t gadget = 0;
    for (int32_t kind = FZNXGD(form, 0, gadget); gadget != 0; kind = FZNXGD(form, 0, gadget)) {
        if (kind == forms_kind::FRAME || kind == forms_kind::BAR || kind == forms_kind::RADIO) continue;
        if (forms_word(gadget, kContainerWord) == form) HPUTI1(list, 0, gadget);
    }
}

}  // namespace krv
