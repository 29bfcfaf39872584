/*
 * Brings a gadget's widget into line with the values stored in its element, in a way chosen by the
 * gadget's kind. Simple kinds set widget properties here, while lists, groups, panes and selectors
 * hand over to their own routines. The queue of pending updates ends in VFGUPD for each gadget
 * that it refreshes.
 */
#include <string>

#include "platform/kandor/toolkit_calls.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/form_building.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/fmplug/forms_plugs.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

// Does nothing for a gadget that has no widget yet.
void set_widget(int32_t widget, int32_t property, int32_t value) {
    if (widget != 0) kandor::UISTIN(widget, property, value);
}

// Answers the RADIO element that owns the toggle, or 0 when its parent is of another kind.
int32_t old_radio_group_of(int32_t toggle) {
    int32_t parent = 0;
    return HQTREE(toggle, forms_tree::kParent, parent) && HQTYPE(parent) == forms_kind::RADIO ? parent : 0;
}

}  // namespace

// A gadget that no longer exists is ignored, and so is a kind without a case.
void VFGUPD(int32_t /*form*/, int32_t gadget) {
    if (!HQEXST(gadget)) return;
    const int32_t widget = forms_word(gadget, gadget_word::WIDGET);
    switch (HQTYPE(gadget)) {
        case forms_kind::TEXT:
            if (widget != 0) {
                static_cast<void>(kandor::UISTCH(widget, widget_text::VALUE, forms_string(gadget, gadget_string::VALUE)));
            }
            set_widget(widget, widget_property::COLOUR, forms_word(gadget, gadget_word::COLOUR));
            // Widget and element hold the same text now, so the edited mark is cleared in both.
            set_widget(widget, widget_property::EDITED, 0);
            HPUTI1(gadget, kind_word::FIELD_EDITED, 0);
            break;
        case forms_kind::TOGGLE:
            if (const int32_t group = old_radio_group_of(gadget); group != 0) {
                // A toggle in a radio group is not set by itself: the group's widget gets the
                // group's selection.
                set_widget(forms_word(group, gadget_word::WIDGET), widget_property::VALUE,
                           forms_word(group, kind_word::GROUP_SELECTION));
            } else {
                // The toggle is on only when its value equals its ON value exactly, character for
                // character.
                const bool on = forms_string(gadget, gadget_string::VALUE) == forms_string(gadget, gadget_string::ON_VALUE);
                set_widget(widget, widget_property::VALUE, on ? 1 : 0);
            }
            break;
        case forms_kind::PARAGRAPH: {
            int32_t status = 0;
            FZEPGR(gadget, status);
            break;
        }
        case forms_kind::LIST: FZPLIS(gadget); break;
        case forms_kind::RGROUP: FZUPRG(gadget); break;
        case forms_kind::TEXTPANE: FZUTPI(gadget); break;
        case forms_kind::SELECTOR:
            // The plug is called before the fill, and each depends on its own word, so a selector
            // may get both, one or neither.
            if (const int32_t argument = forms_word(gadget, kind_word::SELECTOR_PLUG); argument != 0) {
                call_selector_plug(gadget, argument);
            }
            if (forms_word(gadget, kind_word::SELECTOR_FILL) > 0) FZPSEL(gadget);
            break;
        // Only the first four characters count, so a value padded with blanks after TRUE still
        // means on.
        case forms_kind::BUTTON: FSGBTV(gadget, forms_string(gadget, gadget_string::VALUE).starts_with("TRUE")); break;
        default: break;
    }
}

}  // namespace krv
