// Gadget properties set from macros, by the gadget's kind: an alpha
// window's channel and value, a text field's value and validation, a
// paragraph's text, a list's selection and texts, a radio group's
// selection, a toggle's and a button's state and a text pane's lines.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "language/macro/macro_variables.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmform/form_building.h"
#include "ui/forms/fmgadget/gadget_values.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/gadgets/fmalpha/alpha_window.h"
#include "ui/gadgets/fmlist/list_gadget.h"
#include "ui/gadgets/fmnewradio/radio_group.h"
#include "ui/gadgets/fmobjects/object_values.h"
#include "ui/gadgets/fmobjects/property_access.h"
#include "ui/gadgets/fmtext/text_field.h"
#include "ui/gadgets/fmtextpane/text_pane.h"
#include "ui/gadgets/fmtoggle/toggle_gadget.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

bool is_value(int32_t index, int32_t storage) {
    return index == gadget_string::VALUE && storage == member_storage::TEXT;
}

void put_text(int32_t element, int32_t index, std::string_view text) {
    HPUTS1(element, index, text, narrow<int32_t>(text.size()));
}

// The channel an alpha window is bound to by the name a macro gives; empty
// for no channel.
std::string_view channel_named(std::string_view name) {
    const std::string key = upper_text(name);
    if (key == kCommandChannel) return kCommandChannel;
    if (key == "REQUESTS" || key == kRequestChannel) return kRequestChannel;
    if (key == kBothChannels) return kBothChannels;
    return {};
}

int32_t string_of_kind(int32_t gadget, int32_t kind, int32_t index, int32_t storage, int32_t token,
                       int32_t& result) {
    std::string text;
    const bool set = string_value(token, text);
    if (kind == forms_kind::ALPHA) {
        if (index == alpha_string::CHANNEL && storage == member_storage::TEXT) {
            const std::string_view channel = set ? channel_named(text) : std::string_view();
            if (channel.empty()) return setter_status::REFUSED;
            FSGACH(gadget, channel);
            VUSTIO(gadget, channel);
            return setter_status::HANDLED;
        }
        if (!is_value(index, storage)) return setter_status::NO_SETTER;
        if (!set) return setter_status::REFUSED;
        put_text(gadget, gadget_string::VALUE, text);
        return setter_status::HANDLED;
    }
    if (kind == forms_kind::TEXT) {
        if (is_value(index, storage)) {
            FSGFTK(gadget, token, result);
            return setter_status::HANDLED;
        }
        if (index != text_string::VALIDATECALL || storage != member_storage::TEXT || !set) {
            return setter_status::NO_SETTER;
        }
        put_text(gadget, text_string::VALIDATECALL, text);
        return setter_status::HANDLED;
    }
    if (kind == forms_kind::PARAGRAPH) {
        if (!is_value(index, storage)) return setter_status::NO_SETTER;
        if (!set) return setter_status::REFUSED;
        put_text(gadget, gadget_string::VALUE, text);
        VFGMOD(gadget);
        return setter_status::HANDLED;
    }
    if (is_list_kind(kind)) {
        if (!is_value(index, storage)) return setter_status::NO_SETTER;
        if (!set) return setter_status::REFUSED;
        int32_t picked = 0;
        FZSGLV(gadget, list_mode::BY_DISPLAY, text, "", picked);
        if (picked != list_result::OK) {
            result = forms_object_error(property_message::NO_SUCH_TEXT);
            return setter_status::HANDLED;
        }
        FZUPLS(gadget);
        return setter_status::HANDLED;
    }
    if (kind == forms_kind::RGROUP) {
        if (!set) return setter_status::REFUSED;
        return std::clamp(FZSERG(gadget, text), 0, 2);
    }
    return setter_status::NO_SETTER;
}

// A real taken as a whole number when it is one a word holds.
}  // namespace

void FZSGPS(int32_t gadget, int32_t index, int32_t storage, int32_t token, int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FZSGPS");
    result = 0;
    finish_setter(string_of_kind(gadget, HQTYPE(gadget), index, storage, token, result), result);
}

void FZSGPR(int32_t gadget, int32_t index, int32_t storage, int32_t token, int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FZSGPR");
    result = 0;
    const int32_t kind = HQTYPE(gadget);
    double value = 0.0;
    const bool set = ZEKGRV(token, value);
    int32_t n = 0;
    int32_t status = setter_status::NO_SETTER;
    if (is_list_kind(kind)) {
        status = setter_status::REFUSED;
        if (is_value(index, storage) && set && whole_number(value, n) && n >= 1 &&
            n <= forms_word(gadget, list_word::FIELDS)) {
            FSLLFD(gadget, n);
            FZSLLF(gadget, n);
            status = setter_status::HANDLED;
        }
    } else if (kind == forms_kind::TEXT && is_value(index, storage)) {
        FSGFTK(gadget, token, result);
        status = setter_status::HANDLED;
    } else if (kind == forms_kind::RGROUP) {
        if (!set) {
            status = setter_status::NO_SETTER;
        } else {
            status = whole_number(value, n) && FSTRGI(gadget, n) == 0 ? setter_status::HANDLED : setter_status::REFUSED;
        }
    }
    finish_setter(status, result);
}

void FZSGPB(int32_t gadget, int32_t index, int32_t storage, int32_t token, int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FZSGPB");
    result = 0;
    const int32_t kind = HQTYPE(gadget);
    bool value = false;
    const bool set = ZEKGBV(token, value);
    int32_t status = setter_status::NO_SETTER;
    if (kind == forms_kind::TOGGLE) {
        status = setter_status::REFUSED;
        if (is_value(index, storage) && set) {
            FZSGVL(gadget, forms_string(gadget, value ? toggle_string::ON : toggle_string::OFF));
            VFGMOD(gadget);
            status = setter_status::HANDLED;
        }
    } else if (kind == forms_kind::BUTTON && is_value(index, storage)) {
        status = set ? setter_status::HANDLED : setter_status::REFUSED;
        if (set) FSGBTV(gadget, value);
    } else if (kind == forms_kind::TEXT && is_value(index, storage)) {
        FSGFTK(gadget, token, result);
        status = setter_status::HANDLED;
    }
    finish_setter(status, result);
}

void FZSGPA(int32_t gadget, int32_t index, int32_t storage, int32_t array, int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FZSGPA");
    result = 0;
    const int32_t kind = HQTYPE(gadget);
    int32_t status = setter_status::NO_SETTER;
    const bool texts = storage == member_storage::TEXT && (index == kDisplayTexts || index == kReturnTexts);
    if (is_list_kind(kind) && texts) {
        const ConvertedArray strings(array, "STRING");
        if (!strings.converted()) {
            result = forms_object_error(property_message::NOT_CONVERTED);
        } else {
            int32_t refused = 0;
            FZSLAV(gadget, strings.element(), index, refused);
            if (refused != 0) result = forms_object_error(property_message::TEXTS_REFUSED);
        }
        status = setter_status::HANDLED;
    } else if (is_list_kind(kind) && is_value(index, storage)) {
        const ConvertedArray numbers(array, "INTEGER");
        status = setter_status::HANDLED;
        if (!numbers.converted()) {
            result = forms_object_error(property_message::NOT_CONVERTED);
        } else {
            int32_t refused = 0;
            FZSLVL(gadget, numbers.element(), refused);
            if (refused == 1) result = forms_object_error(property_message::OUT_OF_RANGE);
            if (refused == 2) result = forms_object_error(property_message::TOO_MANY);
            if (refused != 0 && refused != 1 && refused != 2) status = setter_status::REFUSED;
        }
    } else if (kind == forms_kind::TEXTPANE && is_value(index, storage)) {
        const ConvertedArray lines(array, "STRING");
        status = setter_status::HANDLED;
        if (!lines.converted()) {
            result = forms_object_error(property_message::NOT_CONVERTED);
        } else if (HQLNSA(lines.element()) == 0) {
            FCLTPV(gadget);
        } else {
            FSTTPV(gadget, lines.element());
        }
    }
    finish_setter(status, result);
}

}  // namespace krv
