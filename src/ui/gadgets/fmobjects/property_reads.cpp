// Properties read through FMPROP objects: the property found again from the
// object's element and name, the generic reading of words and strings, the
// readings of each element kind, and one entry of a list's texts.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/forms/fmutils/forms_utilities.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/fm3dcanv/view3d_words.h"
#include "ui/gadgets/fmlist/list_gadget.h"
#include "ui/gadgets/fmobjects/object_references.h"
#include "ui/gadgets/fmobjects/object_values.h"
#include "ui/gadgets/fmobjects/property_access.h"
#include "ui/gadgets/fmtext/text_field.h"
#include "ui/gadgets/fmtextpane/text_pane.h"
#include "ui/gadgets/fmtoggle/toggle_gadget.h"
#include "ui/gadgets/forms_methods.h"
#include "ui/gadgets/gadget_kinds.h"
#include "ui/gadgets/view_input_modes.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {

// A property read runs in two steps. resolve_property turns an FMPROP token back into an element,
// the dictionary's name for the property and the five numbers of its entry, and FGTPRV then picks
// a reader by the element's type. Each reader first handles the words whose stored number is not
// what a macro should see, such as an element handle that becomes an object, and leaves the rest
// to FZGGTV. FGTPAI shares the first step but reads one string of a list directly. Failures come
// back as the result of forms_object_error, so 0 from resolve_property means success.
constexpr std::size_t kMouseModeLength = 6;
constexpr int32_t kRadioSelected = 16;
constexpr int32_t kPaneLines = 18;
constexpr int32_t kFirstPaneLine = 7;


// Trailing padding does not count on either side, and case is ignored. The sizes must be compared
// first, because this form of std::equal reads as many characters from b as a has. The casts to
// unsigned char keep toupper defined for bytes above 127.
bool same_letters(std::string_view a, std::string_view b) {
    a = trim_right(a);
    b = trim_right(b);
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

// One scalar from the word or string at the index; 0 when the element has
// no such word or string.
int32_t scalar_at(int32_t element, int32_t storage, int32_t index) {
    // Words and strings count from 1. A result of 0 is kept for "nothing there", which FZGGTV
    // turns into the out-of-range error.
    if (index < 1) return 0;
    if (storage == member_storage::TEXT) {
        if (index > HQLNSA(element)) return 0;
        return new_local_string(cut_text(forms_string(element, index), kPropertyTextLimit));
    }
    if (index > HQLNIR(element)) return 0;
    switch (storage) {
        // Both number storages become reals, so a stored integer 3 reaches the macro as 3.0. A
        // LOGICAL lives in an integer word and is true for any nonzero value.
        case member_storage::INTEGER: return new_local_real(HGETI1(element, index));
        case member_storage::REAL: return new_local_real(static_cast<double>(HGETRF(element, index)));
        case member_storage::LOGICAL: return new_local_boolean(HGETI1(element, index) != 0);
        default: return 0;
    }
}

int32_t out_of_range() { return forms_object_error(property_message::OUT_OF_RANGE); }

int32_t object_or_unset(int32_t element, std::string_view type) {
    // A handle that is 0 or whose element is gone goes on as 0, for which FZCFMO makes an object
    // without ELT. The macro gets an unset object of the expected type and no error.
    return FZCFMO(element != 0 && HQEXST(element) ? element : 0, type);
}

// A list's selection: one number for a single choice, else an ARRAY of the
// selected numbers from the counted block.
int32_t list_value(int32_t list) {
    // The SELECTION word has two meanings: for a single choice it is the selected number itself,
    // otherwise it is a count with the selected numbers in the words after it.
    if (forms_word(list, list_word::TYPE) == kSingleChoice) return new_local_real(forms_word(list, list_word::SELECTION));
    const int32_t array = ZEKCV(" ", 1, "ARRAY", 5, false);
    const int32_t words = HQLNIR(list);
    // The stored count is held to the words that exist behind it. With three words after SELECTION
    // a stored 5 becomes 3, and a negative count becomes 0. The inner max keeps the upper bound
    // from dropping below 0, which std::clamp does not permit.
    const int32_t count = std::clamp(forms_word(list, list_word::SELECTION), 0, std::max(0, words - list_word::SELECTION));
    for (int32_t k = 1; k <= count; ++k) {
        int32_t refused = 0;
        ZEKINE(array, k, new_local_real(HGETI1(list, list_word::SELECTION + k)), refused);
    }
    return array;
}

int32_t gadget_value(int32_t gadget, int32_t kind, const PropertyRecord& record) {
    const std::string value = forms_string(gadget, gadget_string::VALUE);
    switch (kind) {
        // A button's string is compared with the fixed word TRUE, whereas a toggle is true when
        // its string matches its own ON string, whatever that says.
        case forms_kind::BUTTON: return new_local_boolean(same_letters(value, "TRUE"));
        case forms_kind::TOGGLE:
            return new_local_boolean(same_letters(value, forms_string(gadget, toggle_string::ON)));
        case forms_kind::TEXT: return FQGFTK(gadget);
        case forms_kind::RGROUP: return new_local_real(forms_word(gadget, kRadioSelected));
        case forms_kind::LIST:
        case forms_kind::SELECTOR: return list_value(gadget);
        default: return FZGGTV(gadget, record);
    }
}

int32_t pane_lines(int32_t pane) {
    FRTTPV(pane);
    // The record is built here because the number of lines belongs to the pane and not to its
    // dictionary entry. With three lines, strings 7, 8 and 9 become array elements 1 to 3; with
    // none the array stays empty.
    return FZGGTV(pane, {0, 1, member_storage::TEXT, kFirstPaneLine, forms_word(pane, kPaneLines)});
}

int32_t gadget_property(const ResolvedProperty& property) {
    const int32_t element = property.element;
    const PropertyRecord& record = property.record;
    const int32_t kind = HQTYPE(element);
    const bool integer = record.storage == member_storage::INTEGER;
    // Visibility is asked by name before any index is looked at, so the word its entry points to
    // is not used.
    if (property.name == "VISIBLE") return new_local_boolean(FQGVIS(element) != 0);
    // Index and storage are tested together throughout, since strings and words are numbered
    // separately: string 9 and word 9 of one element are different things.
    if (record.index == gadget_word::POPUP && integer) return object_or_unset(forms_word(element, gadget_word::POPUP), "MENU");
    if (is_view_kind(kind)) {
        if (record.index == view_word::INMODE && integer) return object_or_unset(forms_word(element, view_word::INMODE), "INMODE");
        if (record.index == view_word::PROMPT && integer) return object_or_unset(forms_word(element, view_word::PROMPT), "GADGET");
        // A view's size comes from FQUGDS and not from the words its entry names.
        if ((record.index == gadget_word::WIDTH || record.index == gadget_word::HEIGHT) &&
            record.storage == member_storage::REAL) {
            float width = 0.0F;
            float height = 0.0F;
            FQUGDS(element, width, height);
            return new_local_real(record.index == gadget_word::WIDTH ? width : height);
        }
        if (is_3d_view_kind(kind)) {
            // The entry says REAL, yet the macro receives a string. The two tests on the storage
            // choose the entry; they do not describe the result.
            if (record.index == view3d_word::PROJECTION && record.storage == member_storage::REAL) {
                return new_local_string(forms_word(element, view3d_word::PROJECTION) == kPerspective ? "PERSPECTIVE"
                                                                                                     : "PARALLEL");
            }
            if (record.index == view3d_word::MODE && record.storage == member_storage::LOGICAL) {
                return new_local_boolean(V3XGRM(element) == kShaded);
            }
            if (record.index == 9 && record.storage == member_storage::TEXT) {
                return new_local_string(cut_text(forms_string(element, 9), kMouseModeLength));
            }
        }
        return FZGGTV(element, record);
    }
    if (is_list_kind(kind)) {
        if (record.storage == member_storage::TEXT &&
            (record.index == kFirstFieldString || record.index == kFirstFieldString + 1)) {
            // The record is copied because the property is const and only the count has to change:
            // the number of texts is taken from this list's FIELDS word.
            PropertyRecord texts = record;
            texts.count = forms_word(element, list_word::FIELDS);
            return FZGGTV(element, texts);
        }
        if (record.index == gadget_string::VALUE) return list_value(element);
        return FZGGTV(element, record);
    }
    const bool value = record.index == gadget_string::VALUE && record.storage == member_storage::TEXT;
    if (kind == forms_kind::TEXTPANE && value) return pane_lines(element);
    if (value && (kind == forms_kind::TOGGLE || kind == forms_kind::BUTTON || kind == forms_kind::TEXT ||
                  kind == forms_kind::RGROUP)) {
        return gadget_value(element, kind, record);
    }
    return FZGGTV(element, record);
}

int32_t form_property(const ResolvedProperty& property) {
    const PropertyRecord& record = property.record;
    if (record.storage != member_storage::TEXT) {
        // Only entries that are not TEXT are compared with the word numbers, so a string of the
        // form with the same index falls through to the generic read.
        if (record.index == form_word::FOCUS) return object_or_unset(forms_word(property.element, form_word::FOCUS), "GADGET");
        if (record.index == form_word::POPUP) return object_or_unset(forms_word(property.element, form_word::POPUP), "MENU");
    }
    return FZGGTV(property.element, record);
}

int32_t input_mode_property(const ResolvedProperty& property) {
    const PropertyRecord& record = property.record;
    if (record.storage == member_storage::INTEGER && record.index == input_mode_word::CURSOR) {
        std::array<char, 32> name{};
        const int32_t length = FZCUNM(forms_word(property.element, input_mode_word::CURSOR), name);
        // The length is clamped to the buffer before the view is made, so a length below 0 or
        // above 32 cannot reach outside the array.
        return new_local_string(std::string_view(name.data(), static_cast<std::size_t>(std::clamp(length, 0, 32))));
    }
    if (record.storage == member_storage::INTEGER && record.index == input_mode_word::REPORT) {
        return object_or_unset(forms_word(property.element, input_mode_word::REPORT), "GADGET");
    }
    return FZGGTV(property.element, record);
}

}  // namespace

std::string cut_text(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return std::string(text);
    // As the text is longer than the limit, text[end] exists. With limit 4 and "abc" followed by a
    // two-byte character, byte 4 is that character's second byte, so end steps back to 3 and "abc"
    // is returned.
    std::size_t end = limit;
    // Never end inside a character of several bytes.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0U) == 0x80U) --end;
    return std::string(text.substr(0, end));
}

int32_t resolve_property(int32_t token, ResolvedProperty& property) {
    // The result is cleared first and filled only at the end, so a refused call leaves it empty.
    property = {};
    int32_t element = 0;
    object_element(token, element);
    std::array<int32_t, kPropertyNameLimit> words{};
    int32_t count = 0;
    std::string name;
    if (ZEKGOS(token, "NAME", words, narrow<int32_t>(words.size()), count)) {
        // FZCUNO stores the name as one integer per character, and the mask gives each byte back.
        // The clamp keeps the loop inside the array whatever count was reported.
        for (int32_t i = 0; i < std::clamp<int32_t>(count, 0, kPropertyNameLimit); ++i) {
            name += static_cast<char>(words[static_cast<std::size_t>(i)] & 0xFF);
        }
    }
    if (element == 0 || !HQEXST(element) || name.empty()) return out_of_range();
    bool found = false;
    int32_t entry = 0;
    int32_t kind = 0;
    // The entry is looked up anew by name on each read, so a property that has left the dictionary
    // since the object was made is refused.
    FSHNAM(element, name, found, entry, kind);
    const int32_t dictionary = forms_word(element, form_word::DICTIONARY);
    std::array<int32_t, 5> fields{};
    // The order matters: FZGDYB runs only for an entry that was found as a member, and it is the
    // call that fills the five fields used below.
    if (!found || kind != dictionary_entry::MEMBER || FZGDYB(dictionary, entry, fields) != dictionary_entry::MEMBER) {
        return out_of_range();
    }
    property.element = element;
    // The name is taken from the dictionary and not from the token, so later comparisons with
    // names such as VISIBLE or DTEXT meet the dictionary's own spelling.
    property.name = std::string(trim_right(forms_string(dictionary, entry)));
    property.record = {fields[0], fields[1], fields[2], fields[3], fields[4]};
    return 0;
}

int32_t FZGGTV(int32_t element, const PropertyRecord& record) {
    // A stride of 0 marks a single value. Any other stride makes an ARRAY, even for a count of 1:
    // index 7, stride 2 and count 3 read places 7, 9 and 11.
    if (record.stride == 0) {
        const int32_t value = scalar_at(element, record.storage, record.index);
        return value != 0 ? value : out_of_range();
    }
    const int32_t array = ZEKCV(" ", 1, "ARRAY", 5, false);
    for (int32_t k = 1; k <= record.count; ++k) {
        // Reckoned wide: a damaged entry's stride and count must not wrap.
        const int64_t index = int64_t{record.index} + int64_t{k - 1} * record.stride;
        const int32_t value = index <= INT32_MAX ? scalar_at(element, record.storage, static_cast<int32_t>(index)) : 0;
        if (value == 0) {
            // One missing value refuses the whole read. The array made so far is deleted first, so
            // the caller never receives a partly filled one.
            ZEKDVT(array);
            return out_of_range();
        }
        int32_t refused = 0;
        ZEKINE(array, k, value, refused);
    }
    return array;
}

int32_t FGTPRV(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FGTPRV");
    ResolvedProperty property;
    if (const int32_t refused = resolve_property(tokens[0], property); refused != 0) return refused;
    const int32_t kind = HQTYPE(property.element);
    if (kind == forms_kind::FORM) return form_property(property);
    if (kind == forms_kind::INMODE) return input_mode_property(property);
    return gadget_property(property);
}

int32_t FGTPAI(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FGTPAI");
    double at = 0.0;
    // The index argument is tested before the property is resolved, so a missing or unset index
    // gives UNSET even when the property is bad too.
    if (tokens.size() < 2 || !ZEKGRV(tokens[1], at)) return forms_object_error(property_message::UNSET);
    ResolvedProperty property;
    if (const int32_t refused = resolve_property(tokens[0], property); refused != 0) return refused;
    const bool display = property.name == "DTEXT";
    if (!is_list_kind(HQTYPE(property.element)) || (!display && property.name != "RTEXT")) {
        return forms_object_error(property_message::NOT_INDEXED);
    }
    // The range is tested on the real itself, so that a huge index or NaN
    // is refused before it could be made an integer.
    const int32_t fields = forms_word(property.element, list_word::FIELDS);
    // Fractions are accepted and cut off: with two fields 2.9 reads field 2, while 3.0 and 0.9 are
    // refused. Writing the test as a negated "inside" is what makes NaN fail it.
    if (!(at >= 1.0 && at < static_cast<double>(fields) + 1.0)) return out_of_range();
    const auto n = static_cast<int32_t>(std::trunc(at));
    // Display and result texts alternate from string 7 on: field 1 has DTEXT at 7 and RTEXT at 8,
    // field 2 has them at 9 and 10.
    const int32_t string = 2 * n + (display ? 5 : 6);
    // The FIELDS word alone is not relied on; the string must also exist in the element.
    if (string > HQLNSA(property.element)) return out_of_range();
    return new_local_string(cut_text(forms_string(property.element, string), kPropertyTextLimit));
}

}  // namespace krv
