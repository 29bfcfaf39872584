// A selector's style, mode and the attribute with its three markers that
// the fill procedure shows.
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/gadgets/fmselector/selector_gadget.h"

namespace krv {

// Accessors for the words that steer a selector's fill, kept in the gadget's own element. The
// setters write only when the element exists and do nothing more: they neither refill the list nor
// register the selector. FSGSMO therefore has to store mode 1 before register_automatic_selector
// is called, as that reads the mode word. A later change of mode leaves the selector in the list,
// and KRVDBP goes on queueing it.
void FQUSEL(int32_t selector, int32_t& style, int32_t& mode) {
    style = forms_word(selector, selector_word::STYLE);
    mode = forms_word(selector, selector_word::MODE);
}

void FQUSAT(int32_t selector, int32_t& attribute, int32_t& first, int32_t& second, int32_t& third) {
    attribute = forms_word(selector, selector_word::ATTRIBUTE);
    first = forms_word(selector, selector_word::ATTRIBUTE + 1);
    second = forms_word(selector, selector_word::ATTRIBUTE + 2);
    third = forms_word(selector, selector_word::ATTRIBUTE + 3);
}

void FSGSTY(int32_t selector, int32_t style) {
    const RoutineTrace<kFormsFlag> trace("fmselector/FSGSTY");
    if (HQEXST(selector)) HPUTI1(selector, selector_word::STYLE, style);
}

void FSGSMO(int32_t selector, int32_t mode) {
    const RoutineTrace<kFormsFlag> trace("fmselector/FSGSMO");
    if (HQEXST(selector)) HPUTI1(selector, selector_word::MODE, mode);
}

void FSGSAT(int32_t selector, int32_t attribute, int32_t first, int32_t second, int32_t third) {
    const RoutineTrace<kFormsFlag> trace("fmselector/FSGSAT");
    if (!HQEXST(selector)) return;
    // The attribute and its markers are four consecutive words, 28 to 31, which FQUSAT reads back
    // in the same order.
    HPUTI1(selector, selector_word::ATTRIBUTE, attribute);
    HPUTI1(selector, selector_word::ATTRIBUTE + 1, first);
    HPUTI1(selector, selector_word::ATTRIBUTE + 2, second);
    HPUTI1(selector, selector_word::ATTRIBUTE + 3, third);
}

}  // namespace krv
