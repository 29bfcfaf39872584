// Popup menus: the one a form or gadget offers, and its showing in the
// form's single popup widget, kept in the form's popup base.
#include <string>

#include "language/macro/macro_errors.h"
#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/toolkit_calls.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmcallback/callbacks.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/gadgets/fmmenu/menus.h"
#include "ui/gadgets/gadget_events.h"

namespace krv {
namespace {

// A form or gadget is given a popup menu by FSTPOP, which stores the menu in a word of that
// element, and FSHPOP later looks the menu up and opens it. Opening goes through the popup base,
// an element under the form that remembers the widget, the menu in it and the element it was last
// shown for. These three words decide whether the widget can be reused as it stands or must be
// emptied first.
constexpr std::string_view kPopupBaseName = "POPUPBASE";

int32_t popup_word(int32_t element) { return is_form_element(element) ? form_word::POPUP : kGadgetPopupWord; }

int32_t popup_base(int32_t form) {
    const int32_t base = forms_word(form, kFormPopupBaseWord);
    // The stored element is tested for existence and kind, so a base that has gone is replaced by
    // a new one instead of being used.
    if (HQEXST(base) && HQTYPE(base) == forms_kind::POPUPBASE) return base;
    int32_t created = 0;
    HCRTEL(forms_record().main_area, popup_base_word::kWords, 1, created);
    if (created == 0) return 0;
    HTYPEL(created, forms_kind::POPUPBASE);
    HINSEL(created, form, forms_tree::kLastChild);
    HPUTS1(created, 1, kPopupBaseName, narrow<int32_t>(kPopupBaseName.size()));
    HPUTI1(form, kFormPopupBaseWord, created);
    return created;
}

// The base's popup widget made ready for the menu shown for the element:
// kept as it is for the same menu and element, emptied for any other.
int32_t prepare_popup(int32_t base, int32_t form, int32_t menu, int32_t element) {
    int32_t popup = HGETI1(base, popup_base_word::WIDGET);
    int32_t result = 0;
    if (popup == 0 || !kandor::UI_widget_exists(popup)) {
        FZUNMF(menu, 0);
        popup = kandor::UICRPP(forms_word(form, form_word::WINDOW), base, toolkit_name(base));
        if (popup == 0) return 0;
        HPUTI1(base, popup_base_word::WIDGET, popup);
    } else if (HGETI1(base, popup_base_word::MENU) == menu && HGETI1(base, popup_base_word::ELEMENT) == element) {
        return popup;
    } else {
        // The menu leaving the widget is released before the widget is emptied, and the new menu's
        // items are dropped too, since FSHPOP builds items when BUILT reads 0.
        FZUNMN(HGETI1(base, popup_base_word::MENU));
        kandor::UICLMN(popup);
        FZUNMF(menu, 0);
    }
    HPUTI1(base, popup_base_word::MENU, menu);
    FZMREF(menu, base, result);
    // An error here is handed to ZEKOPE, but the popup is still returned and the showing goes on.
    if (result != 0) ZEKOPE(result);
    return popup;
}

}  // namespace

void FSTPOP(int32_t element, int32_t menu, int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fmmenu/FSTPOP");
    result = 0;
    if (!is_menu(menu) || !forms_has_word(element, popup_word(element))) return;
    // The type is settled first: when the menu cannot become a popup, the element keeps the menu
    // it had.
    FZMTYP(menu, menu_type::POPUP, result);
    if (result == 0) HPUTI1(element, popup_word(element), menu);
}

int32_t FQCPOP(int32_t element) {
    const int32_t menu = forms_word(element, popup_word(element));
    return is_menu(menu) ? menu : 0;
}

// The label is read from the menu, not from the element, so elements that were last picked on with
// the same menu get the same label.
std::string FQPPOP(int32_t element) {
    const int32_t word = is_form_element(element) ? kFormPickedPopupWord : kGadgetPickedPopupWord;
    const int32_t menu = forms_word(element, word);
    return is_menu(menu) ? forms_string(menu, menu_string::PICKED_LABEL) : std::string();
}

void FSHPOP(int32_t element) {
    const RoutineTrace<kFormsFlag> trace("fmmenu/FSHPOP");
    const int32_t menu = FQCPOP(element);
    if (menu == 0) return;
    const int32_t form = form_of_element(menu);
    if (!is_form_element(form)) return;
    const int32_t base = popup_base(form);
    if (base == 0) return;
    const int32_t popup = prepare_popup(base, form, menu, element);
    if (popup == 0) return;
    // The callback runs before BUILT is read, so fields it changes are taken into account when the
    // items are built. An error stops the popup from opening.
    if (const int32_t error = run_menu_callback(menu); error > 0) {
        ZEKOPE(error);
        return;
    }
    if (HGETI1(menu, menu_word::BUILT) == 0) FZBMNU(popup, menu);
    kandor::UISHPP(popup);
    // Written after the showing, so prepare_popup compares with the element the popup last opened
    // for: menu 7 shown for element 40 and then asked for by 41 empties the widget.
    HPUTI1(base, popup_base_word::ELEMENT, element);
}

}  // namespace krv
