// The selectors refilled after every database change: the forms record's
// list of them, queued for refilling or emptied all at once.
#include <vector>

#include "platform/kandor/gadget_widgets.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/form_building.h"
#include "ui/forms/fmform/form_kinds.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/gadgets/fmlist/list_gadget.h"
#include "ui/gadgets/fmselector/selector_gadget.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

// The entries as they stand, so that a refill that changes the list does
// not disturb the walk.
std::vector<int32_t> automatic_selectors() {
    const int32_t root = forms_record().selectors_root;
    std::vector<int32_t> selectors;
    if (!HQEXST(root)) return selectors;
    for (int32_t i = 1; i <= HQLNIR(root); ++i) selectors.push_back(HGETI1(root, i));
    return selectors;
}

}  // namespace

void register_automatic_selector(int32_t selector) {
    const int32_t root = forms_record().selectors_root;
    if (!HQEXST(root) || !HQEXST(selector) || HQTYPE(selector) != forms_kind::SELECTOR) return;
    if (FQGLTY(selector) != kSingleChoice || forms_word(selector, selector_word::MODE) != 1) return;
    if (forms_word_position(root, selector, 1) != 0) return;
    HPUTI1(root, HQLNIR(root) + 1, selector);
}

void KRVDBP() {
    const RoutineTrace<kFormsFlag> trace("fmselector/KRVDBP");
    for (const int32_t selector : automatic_selectors()) {
        if (HQEXST(selector)) VFGMOD(selector);
    }
}

void CLRDBP() {
    const RoutineTrace<kFormsFlag> trace("fmselector/CLRDBP");
    for (const int32_t selector : automatic_selectors()) {
        if (!HQEXST(selector) || FQUVIS(selector) != kFormOnScreen) continue;
        FCLLID(selector);
        if (const int32_t widget = forms_word(selector, gadget_word::WIDGET); widget != 0) kandor::UICLLS(widget);
    }
}

void FZPSEL(int32_t selector) {
    const RoutineTrace<kFormsFlag> trace("fmselector/FZPSEL");
    FZPLIS(selector);
}

}  // namespace krv
