/*
 * Reads and sets gadget values as text, held in the element's VALUE string. FQGVAL and FSGVAL
 * first resolve the form and gadget names through FQUFGI and stop at its status. FSGVAL then
 * checks length and kind, lets FZSGVL store the value, and queues the refresh, which FZSGVL called
 * directly does not do. Selecting a toggle in an old-style radio group also changes the previously
 * selected toggle and the group's selection word.
 */
#include "ui/forms/fmgadget/gadget_values.h"

#include "language/macro/macro_errors.h"
#include "runtime/messages/message_routines.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/form_building.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

void put_value(int32_t gadget, std::string_view text) {
    HPUTS1(gadget, gadget_string::VALUE, text, narrow<int32_t>(text.size()));
}

void select_radio_button(int32_t group, int32_t toggle, std::string_view text) {
    const std::string on_value = forms_string(toggle, gadget_string::ON_VALUE);
    // Text other than the on-value is ignored, so a toggle of a group is turned off only by
    // selecting another one.
    if (text != on_value) return;
    int32_t selected = HGETI1(group, kind_word::GROUP_SELECTION);
    int32_t previous = 0;
    // FRTTGP is used both ways: here an index with button 0 yields the button, below index -1 with
    // a button yields its index. A negative selection means none yet, and index 0 is a valid one.
    if (selected >= 0) FRTTGP(group, selected, previous);
    // The off-value must be written before the on-value: when the toggle is already selected,
    // previous is the toggle itself and would otherwise end up off.
    if (previous != 0) put_value(previous, forms_string(previous, gadget_string::OFF_VALUE));
    int32_t index = -1;
    int32_t button = toggle;
    FRTTGP(group, index, button);
    HPUTI1(group, kind_word::GROUP_SELECTION, index);
    put_value(toggle, on_value);
}

}  // namespace

void FQGVAL(std::string_view form_name, std::string_view gadget_name, std::string& text, int32_t& status) {
    text.clear();
    int32_t form = 0;
    int32_t gadget = 0;
    FQUFGI(form_name, gadget_name, form, gadget, status);
    if (status != 0) return;
    switch (HQTYPE(gadget)) {
        case forms_kind::FRAME:
        case forms_kind::BAR: status = kTakesNoValue; return;
        case forms_kind::TEXT: FQGFTX(gadget, text, status); return;
        // Called before the VALUE string is read below, unlike a text field, whose value comes
        // from FQGFTX.
        case forms_kind::TEXTPANE: FRTTPV(gadget); break;
        default: break;
    }
    text = forms_string(gadget, gadget_string::VALUE);
}

int32_t FSGVAL(std::string_view form_name, std::string_view gadget_name, std::string_view text, int32_t length) {
    int32_t form = 0;
    int32_t gadget = 0;
    int32_t status = 0;
    FQUFGI(form_name, gadget_name, form, gadget, status);
    if (status != 0) return status;
    // The text is not shortened to fit: length 10 with 4 characters of text returns 3, as does a
    // negative length. Length 0 passes and sets an empty value.
    if (length < 0 || length > kLongestGadgetValue || static_cast<std::size_t>(length) > text.size()) {
        return kValueTooLong;
    }
    switch (HQTYPE(gadget)) {
        case forms_kind::BUTTON:
        case forms_kind::TEXT:
        case forms_kind::TOGGLE:
        case forms_kind::PARAGRAPH:
            FZSGVL(gadget, text.substr(0, static_cast<std::size_t>(length)));
            VFGMOD(gadget);
            // 0 says that names, length and kind were accepted; trouble with the value itself is
            // reported inside FZSGVL.
            return 0;
        default: return kTakesNoValue;
    }
}

void FZSGVL(int32_t gadget, std::string_view text) {
    if (!HQEXST(gadget)) return;
    switch (HQTYPE(gadget)) {
        case forms_kind::TOGGLE: {
            int32_t parent = 0;
            // Only a toggle directly under an old-style group goes through the selection; any
            // other simply stores the text.
            if (HQTREE(gadget, forms_tree::kParent, parent) && HQTYPE(parent) == forms_kind::RADIO) {
                select_radio_button(parent, gadget, text);
            } else {
                put_value(gadget, text);
            }
            return;
        }
        case forms_kind::TEXT: {
            // A text field of data type 0 is refused with an error and keeps its value.
            if (forms_word(gadget, kind_word::FIELD_TYPE) == 0) {
                ERROR(61, 110, true);
                return;
            }
            const int32_t error = FZFITX(gadget, text, true);
            if (error != 0) ZEKOPE(error);
            return;
        }
        case forms_kind::BUTTON: FZSBTV(gadget, text); return;
        default: put_value(gadget, text); return;
    }
}

// Writes the string directly, bypassing the kinds: no group selection changes and no field check
// runs.
void FZMVSV(int32_t gadget, int32_t value) {
    if (HQEXST(gadget)) put_value(gadget, std::to_string(value));
}

}  // namespace krv
