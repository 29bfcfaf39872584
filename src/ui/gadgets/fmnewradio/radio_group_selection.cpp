// The selected button of a radio group: set by number or by value, shown in
// the widget, and the click that selects one and runs a callback.
#include <span>
#include <string>
#include <string_view>

#include "platform/kandor/toolkit_calls.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmcallback/callbacks.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/forms_containers.h"
#include "ui/gadgets/fmnewradio/radio_group.h"
#include "ui/gadgets/gadget_events.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

constexpr int32_t kRefused = 1;

int32_t buttons_of(int32_t group) { return HGETI1(group, rgroup_word::BUTTONS); }

void put_value(int32_t group, std::string_view value) {
    HPUTS1(group, gadget_string::VALUE, value, narrow<int32_t>(value.size()));
}

// The first button holding the value, 0 for none.
int32_t button_of_value(int32_t group, std::string_view value) {
    const int32_t buttons = buttons_of(group);
    const int32_t count = forms_word(buttons, container_word::COUNT);
    std::string held;
    for (int32_t k = 1; k <= count; ++k) {
        if (FZCGTS(buttons, k, rgroup_button::VALUE, held) == 0 && held == value) return k;
    }
    return 0;
}

void show_selection(int32_t group) {
    if (const int32_t widget = forms_word(group, gadget_word::WIDGET); widget != 0) {
        kandor::UISTIN(widget, widget_property::VALUE, HGETI1(group, rgroup_word::SELECTED) - 1);
    }
}

}  // namespace

// Switches come by the thousand from macros and event scripts: the group
// and its buttons are each looked up once, and the value is copied only
// into the group.
int32_t FSTRGI(int32_t group, int32_t index) {
    const RoutineTrace<kFormsFlag> trace("fmnewradio/FSTRGI");
    const KestroElementEdit edit = kestro_edit(group);
    if (!edit.live() || edit.type() != forms_kind::RGROUP) return kRefused;
    const std::span<int32_t> words = edit.words();
    const int32_t buttons = forms_word(words, rgroup_word::BUTTONS);
    std::string_view value;
    if (container_text(buttons, index, rgroup_button::VALUE, value) != 0) return kRefused;
    // The buttons' word was there, so the selection's, an earlier word, is too.
    static_assert(rgroup_word::SELECTED < rgroup_word::BUTTONS);
    words[rgroup_word::SELECTED - 1] = index;
    if (const int32_t widget = forms_word(words, gadget_word::WIDGET); widget != 0) {
        kandor::UISTIN(widget, widget_property::VALUE, index - 1);
    }
    edit.put_string(gadget_string::VALUE, value, narrow<int32_t>(value.size()));
    return 0;
}

void FZUPRG(int32_t group) {
    const RoutineTrace<kFormsFlag> trace("fmnewradio/FZUPRG");
    if (is_radio_group(group)) show_selection(group);
}

void FQURGS(int32_t group, std::string& text) {
    text = is_radio_group(group) ? forms_string(group, gadget_string::VALUE) : std::string{};
}

bool FZQRGP(int32_t group, int32_t index, std::string& text) {
    text.clear();
    return is_radio_group(group) && FZCGTS(buttons_of(group), index, rgroup_button::VALUE, text) == 0;
}

int32_t FZSERG(int32_t group, std::string_view value) {
    const RoutineTrace<kFormsFlag> trace("fmnewradio/FZSERG");
    if (!is_radio_group(group)) return kRefused;
    const int32_t k = button_of_value(group, value);
    return k == 0 ? kRefused : FSTRGI(group, k);
}

int32_t FZSRGD(int32_t group, std::string_view value) {
    const RoutineTrace<kFormsFlag> trace("fmnewradio/FZSRGD");
    if (!is_radio_group(group)) return kRefused;
    const int32_t k = button_of_value(group, value);
    if (k == 0) return kRefused;
    HPUTI1(group, rgroup_word::SELECTED, k);
    put_value(group, value);
    return 0;
}

int32_t FUSRGB(int32_t group, int32_t /*code*/) {
    const RoutineTrace<kFormsFlag> trace("fmnewradio/FUSRGB");
    if (!is_radio_group(group)) return 0;
    const int32_t widget = forms_word(group, gadget_word::WIDGET);
    if (widget == 0) return 0;
    const int32_t selected = kandor::UIGTIN(widget, widget_property::VALUE) + 1;
    const int32_t buttons = buttons_of(group);
    std::string value;
    if (FZCGTS(buttons, selected, rgroup_button::VALUE, value) != 0) return 0;
    HPUTI1(group, rgroup_word::SELECTED, selected);
    put_value(group, value);
    // The group's own callback takes precedence; a button's runs only when
    // the group has none worth the name.
    std::string callback = forms_string(group, gadget_string::CALLBACK);
    if (trim_right(callback).size() <= 1) {
        static_cast<void>(FZCGTS(buttons, selected, rgroup_button::CALLBACK, callback));
        if (trim_right(callback).size() <= 1) return 0;
    }
    const int32_t element = forms_record().callback_element;
    FSTCBK(element, group, callback);
    return FEXCBK(element, "SELECT");
}

}  // namespace krv
