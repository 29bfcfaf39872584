// Form properties set from macros: titles, callbacks, the keyboard focus by
// gadget name and the maximised state; what the setters of every class
// share.
#include <cctype>
#include <vector>

#include "language/macro/macro_variables.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/forms/fmutils/forms_utilities.h"
#include "ui/gadgets/fmobjects/object_values.h"
#include "ui/gadgets/fmobjects/property_access.h"

namespace krv {
namespace {

// Each FZSFP routine sets one form property from a macro value of one type: text, real, boolean or
// array. It clears result, matches the member's index and storage against the properties it can
// set, and ends in finish_setter, which turns the setter status into an error. The helpers keep no
// state between calls; ConvertedArray owns a temporary element for as long as the object lives.
constexpr int32_t kHighestColour = 255;

// The callback kind of each callback string of a form.
std::string_view callback_kind(int32_t index) {
    switch (index) {
        case form_string::INIT: return "INIT";
        case form_string::AUTO: return "AUTO";
        case form_string::OK: return "OK";
        case form_string::CANCEL: return "CANCEL";
        case form_string::EXTERNAL: return "EXTERNAL";
        // The empty view marks an index that is no callback. FZSFPS tests for it before calling
        // FSFCBK, so a new callback string cannot be set until it has a case here.
        default: return {};
    }
}

}  // namespace

// An error already in result wins over the status, so a setter can report a more exact failure of
// its own. A HANDLED status leaves result at 0.
void finish_setter(int32_t status, int32_t& result) {
    if (result != 0) return;
    if (status == setter_status::REFUSED) result = forms_object_error(property_message::REFUSED);
    if (status == setter_status::NO_SETTER) result = forms_object_error(property_message::WRONG_TYPE);
}

ConvertedArray::ConvertedArray(int32_t array, std::string_view type) {
    FCRTMP(0, 0, element_);
    // Without a temporary element the conversion is not tried. A failed conversion still leaves an
    // element behind, which is why the destructor tests element_ and not converted_.
    converted_ = element_ != 0 && FCHARH(array, type, true, element_);
}

ConvertedArray::~ConvertedArray() {
    if (element_ != 0) FZDLEL(element_);
}

bool is_view_kind(int32_t kind) { return kind == forms_kind::G2D || is_3d_view_kind(kind); }

bool is_3d_view_kind(int32_t kind) { return kind == forms_kind::G3D || kind == forms_kind::GM3D; }

bool is_list_kind(int32_t kind) { return kind == forms_kind::LIST || kind == forms_kind::SELECTOR; }

std::string upper_text(std::string_view text) {
    std::string out(trim_right(text));
    // The cast to unsigned char is needed because std::toupper is undefined for negative values,
    // which a plain char above 127 may have.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

int32_t colour_by_name(std::string_view name) { return FQCNDX(trim_right(name), 1, kHighestColour); }

bool string_value(int32_t token, std::string& text) { return string_argument(token, kPropertyTextLimit, text); }

void FZSFPS(int32_t form, int32_t index, int32_t storage, std::string_view text, int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FZSFPS");
    result = 0;
    // Starting from NO_SETTER makes every storage and index pair without a branch below end as a
    // WRONG_TYPE error.
    int32_t status = setter_status::NO_SETTER;
    if (storage == member_storage::TEXT) {
        status = setter_status::HANDLED;
        if (index == form_string::TITLE) {
            FSFTTL(form, text);
        } else if (index == form_string::ICON_TITLE) {
            FSFITT(form, text);
        } else if (index == form_string::REVISION) {
            FSFREV(form, text);
        } else if (const std::string_view kind = callback_kind(index); !kind.empty()) {
            FSFCBK(form, kind, text);
        } else {
            // Takes back the HANDLED set on entry to the text branch.
            status = setter_status::NO_SETTER;
        }
    } else if (storage == member_storage::INTEGER && index == form_word::FOCUS) {
        // The focus is stored as an integer but set by gadget name, so the name is looked up
        // first. An unknown name gives REFUSED and leaves the focus as it was.
        bool found = false;
        int32_t gadget = 0;
        FSHGAD(form, trim_right(text), found, gadget);
        status = found ? setter_status::HANDLED : setter_status::REFUSED;
        if (found) FSFFCS(form, gadget);
    }
    finish_setter(status, result);
}

// No form property takes a real, so the answer is WRONG_TYPE whatever the member.
void FZSFPR(int32_t /*form*/, int32_t /*index*/, int32_t /*storage*/, double /*value*/, int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FZSFPR");
    result = 0;
    finish_setter(setter_status::NO_SETTER, result);
}

void FZSFPB(int32_t form, int32_t index, int32_t storage, bool value, int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FZSFPB");
    result = 0;
    int32_t status = setter_status::NO_SETTER;
    if (storage == member_storage::LOGICAL && index == form_word::MAXIMISED) {
        FSFMXD(form, value, status);
        status = setter_status::HANDLED;
    }
    finish_setter(status, result);
}

void FZSFPA(int32_t /*form*/, int32_t /*index*/, int32_t /*storage*/, int32_t /*array*/, int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FZSFPA");
    result = 0;
    finish_setter(setter_status::NO_SETTER, result);
}

}  // namespace krv
