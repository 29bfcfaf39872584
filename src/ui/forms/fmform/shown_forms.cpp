// The shown-forms table (slot i of the root holds a form on screen or 0) and
// the window of a form on screen: raised, de-iconified, reset, and its slot
// kept in step with what the user mapped.
#include "platform/kandor/toolkit_calls.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_building.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"

namespace krv {

// Takes the first slot holding 0. If there is none, slot ends one past the table, for example 5
// after four taken slots, and the put below writes there. The result is 0 when the form or the
// table does not exist.
int32_t VUFREE(int32_t form) {
    const int32_t table = forms_record().shown_forms;
    if (!is_form_element(form) || !HQEXST(table)) return 0;
    const int32_t slots = HQLNIR(table);
    int32_t slot = 1;
    while (slot <= slots && HGETI1(table, slot) != 0) ++slot;
    HPUTI1(table, slot, form);
    HPUTI1(form, form_word::SLOT, slot);
    return slot;
}

// Slot 0 stands for the slot the form itself remembers. A slot outside the table clears no entry,
// but the form's own slot word is still set to 0. An entry can be cleared by its number even when
// form is no longer a form element.
void VUFDEL(int32_t form, int32_t slot) {
    const int32_t table = forms_record().shown_forms;
    if (!HQEXST(table)) return;
    if (slot == 0) slot = forms_word(form, form_word::SLOT);
    if (slot >= 1 && slot <= HQLNIR(table)) HPUTI1(table, slot, 0);
    if (is_form_element(form)) HPUTI1(form, form_word::SLOT, 0);
}

int32_t VUFRID(int32_t slot) {
    const int32_t table = forms_record().shown_forms;
    if (!HQEXST(table) || slot < 1 || slot > HQLNIR(table)) return 0;
    return HGETI1(table, slot);
}

void VUICON(int32_t flag) {
    const FormsRecord& record = forms_record();
    const int32_t table = record.shown_forms;
    if (!HQEXST(table)) return;
    for (int32_t slot = 1; slot <= HQLNIR(table); ++slot) {
        const int32_t form = HGETI1(table, slot);
        // Free slots are passed over, and the main form keeps its state whatever the flag.
        if (form == 0 || form == record.main_form) continue;
        const int32_t window = forms_word(form, form_word::WINDOW);
        if (window != 0) kandor::UISTIN(window, widget_property::MAPPED, flag);
    }
}

// Does nothing for a docking form, one VUXDOC answers true for, or one whose window word is 0.
void VUPOP(int32_t form) {
    if (!is_form_element(form) || VUXDOC(form) || FQFBAT(form, form_bit::DOCKING)) return;
    if (const int32_t window = HGETI1(form, form_word::WINDOW); window != 0) {
        kandor::UISTIN(window, widget_property::RAISED, 1);
    }
}

void VUDICO(int32_t form) {
    if (!is_form_element(form) || FQFBAT(form, form_bit::DOCKING)) return;
    if (const int32_t window = HGETI1(form, form_word::WINDOW); window != 0) {
        kandor::UISTIN(window, widget_property::ICONIFIED, 0);
    }
}

void FZFRST(int32_t form) {
    if (!is_form_element(form)) return;
    VFCRGD(form, false);
    // The focus word is read after VFCRGD has run, and a gadget without a widget leaves the focus
    // where it is.
    const int32_t widget = forms_word(HGETI1(form, form_word::FOCUS), gadget_word::WIDGET);
    if (widget != 0) kandor::UISTIN(widget, widget_property::FOCUS, 1);
}

// Takes the window's mapped property as the truth and acts when the slot word disagrees with it.
// Calling it again without a change therefore neither takes a second slot nor clears one twice.
void FZUPST(int32_t form) {
    if (!is_form_element(form)) return;
    const int32_t window = HGETI1(form, form_word::WINDOW);
    if (window == 0) return;
    const bool mapped = kandor::UIGTIN(window, widget_property::MAPPED) == 1;
    const int32_t slot = HGETI1(form, form_word::SLOT);
    if (mapped && slot == 0) VUFREE(form);
    if (!mapped && slot != 0) VUFDEL(form, 0);
}

}  // namespace krv
