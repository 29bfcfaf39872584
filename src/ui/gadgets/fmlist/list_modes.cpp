// Adding fields and selecting by number, display text or return text, and
// the selection or texts given in one go from an element.
#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmform/form_building.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/gadgets/fmlist/list_storage.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

using namespace list_storage;

// The relative moves of a single choice.
constexpr int32_t kNext = 0;
constexpr int32_t kPrevious = -1;
constexpr int32_t kLast = -2;

// Accepts a complete integer or nothing. After trimming, one leading plus is dropped because
// from_chars does not take it: "+3" gives 3 and "-1" gives -1, while "3x", an empty text and a
// number beyond 32 bits give no value.
std::optional<int32_t> whole_number(std::string_view text) {
    text = trim_left(trim_right(text));
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The field a number names, 0 for none.
int32_t numbered_field(int32_t list, int32_t n) {
    // A number within the fields is that field in both kinds of list; only a number outside them
    // can be a relative move. With 5 fields and field 2 selected, 0 gives 3, -1 gives 1 and -2
    // gives 5.
    const int32_t count = fields(list);
    if (n >= 1 && n <= count) return n;
    if (is_multiple(list)) return 0;
    // SELECTION is a field number only in a single choice. In a multiple choice it is the count,
    // which is why that case has returned already.
    const int32_t selected = HGETI1(list, list_word::SELECTION);
    int32_t field = 0;
    switch (n) {
        case kNext: field = selected + 1; break;
        case kPrevious: field = selected - 1; break;
        case kLast: field = count; break;
        default: return 0;
    }
    // Moves do not wrap: with field 5 of 5 selected, the next would be 6, so the answer is 0.
    return field >= 1 && field <= count ? field : 0;
}

// The first field that matches wins, so a later duplicate is not reached by its text. Trailing
// blanks are dropped on both sides, and upper and lower case differ.
int32_t field_with_text(int32_t list, std::string_view text, bool display) {
    const std::string_view wanted = trim_right(text);
    for (int32_t field = 1; field <= fields(list); ++field) {
        const std::string stored = forms_string(list, display ? display_string(field) : return_string(field));
        if (trim_right(stored) == wanted) return field;
    }
    return 0;
}

void add_field(int32_t list, std::string_view display, std::string_view value) {
    // Taken before FADLVD, since afterwards an empty list can no longer be told from one that
    // already had a field.
    const bool first = fields(list) == 0;
    FADLVD(list, display, value);
    if (!first || is_multiple(list) || FQGLZS(list)) return;
    // The return text is read back from the list, so that the value and the saved value repeat
    // what field 1 holds there and not the caller's argument.
    const std::string kept = forms_string(list, return_string(1));
    put_text(list, gadget_string::VALUE, kept);
    put_text(list, gadget_string::SAVED_VALUE, kept);
    // This word and the one after it both name field 1, in step with VALUE and SAVED_VALUE above.
    HPUTI1(list, list_word::SELECTION, 1);
    HPUTI1(list, list_word::SELECTION + 1, 1);
}

// The strings of an element.
std::vector<std::string> strings_of(int32_t element) {
    std::vector<std::string> texts;
    // A missing element counts as one without texts; FZSLAV then empties the list or compares a
    // count of 0.
    if (!HQEXST(element)) return texts;
    for (int32_t i = 1; i <= HQLNSA(element); ++i) texts.push_back(forms_string(element, i));
    return texts;
}

}  // namespace

// Works on the list without showing the selection itself; FSGLVL adds the length checks and the
// widget. Any mode up to ADD adds a field and leaves the result OK, and an unknown higher mode
// ends as NO_FIELD.
void FZSGLV(int32_t list, int32_t mode, std::string_view text, std::string_view second, int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fmlist/FZSGLV");
    result = list_result::OK;
    if (!is_list(list)) {
        result = list_result::NO_FIELD;
        return;
    }
    if (mode <= list_mode::ADD) {
        add_field(list, text, second);
        return;
    }
    int32_t field = 0;
    switch (mode) {
        case list_mode::BY_NUMBER:
            if (const std::optional<int32_t> n = whole_number(text); n && fields(list) > 0) field = numbered_field(list, *n);
            break;
        case list_mode::BY_DISPLAY:
            // A blank text never selects by display text, but by return text it is searched for
            // and can find a field whose return text is blank.
            if (!trim_right(text).empty()) field = field_with_text(list, text, true);
            break;
        case list_mode::BY_RETURN: field = field_with_text(list, text, false); break;
        default: break;
    }
    if (field == 0) {
        result = list_result::NO_FIELD;
        return;
    }
    FSLLFD(list, field);
}

void FSGLVL(int32_t list, int32_t mode, std::string_view text, std::string_view second, int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fmlist/FSGLVL");
    // Lengths are tested before the list itself, so a text that is too long gives TOO_LONG even
    // when the element is no list.
    if (text.size() > static_cast<std::size_t>(kLongestFieldText) ||
        second.size() > static_cast<std::size_t>(kLongestFieldText)) {
        result = list_result::TOO_LONG;
        return;
    }
    if (!is_list(list)) {
        result = list_result::NOT_A_LIST;
        return;
    }
    FZSGLV(list, mode, text, second, result);
    if (result != list_result::OK) {
        result = list_result::NO_FIELD;
        return;
    }
    if (mode <= list_mode::ADD) {
        VFGMOD(list);
        return;
    }
    // The widget is left alone when FQGMOD answers true; otherwise the last entry of the selection
    // is shown in it.
    if (FQGMOD(list)) return;
    const std::vector<int32_t> selected = list_selection(list);
    if (!selected.empty()) FZSLLF(list, selected.back());
}

// Replaces the selection by the numbers in an element. Result 2 means more numbers than fields, 1
// a number outside the fields, and 0 anything else, including an element that is missing or no
// list.
void FZSLVL(int32_t list, int32_t index, int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fmlist/FZSLVL");
    result = 0;
    if (!is_list(list) || !HQEXST(index)) return;
    const int32_t count = fields(list);
    const int32_t numbers = HQLNIR(index);
    // Duplicates count here: 2, 2, 3, 3 is refused for a list of three fields although it names
    // only two.
    if (numbers > count) {
        result = 2;
        return;
    }
    std::vector<int32_t> chosen;
    for (int32_t i = 1; i <= numbers; ++i) {
        const int32_t n = HGETI1(index, i);
        if (n < 1 || n > count) {
            result = 1;
            return;
        }
        if (std::find(chosen.begin(), chosen.end(), n) == chosen.end()) chosen.push_back(n);
    }
    // The old selection goes only after every number has passed, so a refused call leaves it as it
    // was.
    FZCLLV(list, kClearSelection);
    if (!is_multiple(list)) {
        // A single choice holds one field: the first number names it.
        if (!chosen.empty()) FSLLFD(list, chosen.front());
    } else {
        // The field numbers start in the word after the count: fields 2 and 3 chosen give a count
        // of 2 followed by 2 and 3. The count is written before put_count turns it into the value.
        HADDIA(list, list_word::SELECTION + 1, chosen, static_cast<int32_t>(chosen.size()));
        HPUTI1(list, list_word::SELECTION, static_cast<int32_t>(chosen.size()));
        put_count(list);
    }
    FZUPLS(list);
}

// Display texts replace all fields, each text serving as display and return text. Otherwise only
// the return texts are replaced, and their number must equal the number of fields, or the result
// is 1 and nothing changes.
void FZSLAV(int32_t list, int32_t array, int32_t which, int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fmlist/FZSLAV");
    result = 0;
    if (!is_list(list)) return;
    const std::vector<std::string> texts = strings_of(array);
    if (which == kDisplayTexts) {
        FCLLID(list);
        for (const std::string& text : texts) FADLVD(list, text, text);
        if (!is_multiple(list) && !FQGLZS(list)) FSLLFD(list, 1);
        FZPLIS(list);
        return;
    }
    if (static_cast<int32_t>(texts.size()) != fields(list)) {
        result = 1;
        return;
    }
    for (int32_t field = 1; field <= fields(list); ++field) {
        put_text(list, return_string(field), texts[static_cast<std::size_t>(field - 1)]);
    }
    // The selected field of a single choice is selected again because its return text may just
    // have changed.
    if (const int32_t selected = HGETI1(list, list_word::SELECTION); !is_multiple(list) && selected > 0) {
        FSLLFD(list, selected);
    }
}

// Selects the fields whose text occurs in the array and takes each matched string out of it, so
// count ends as the number of strings left over: "A", "B", "X" against fields A and B ends at 1.
void FZCHMS(int32_t list, int32_t array, int32_t which, int32_t& count) {
    const RoutineTrace<kFormsFlag> trace("fmlist/FZCHMS");
    count = HQEXST(array) ? HQLNSA(array) : 0;
    if (!is_list(list) || count == 0) return;
    for (int32_t field = 1; field <= fields(list) && count > 0; ++field) {
        // Copied into a string of its own, because the trimmed text would otherwise refer to a
        // temporary that is gone after this statement.
        const std::string stored(
            trim_right(forms_string(list, which == kDisplayTexts ? display_string(field) : return_string(field))));
        for (int32_t i = 1; i <= count; ++i) {
            if (trim_right(forms_string(array, i)) != stored) continue;
            FSLLFD(list, field);
            HEXTSA(array, i, -1);
            // The count is also the inner loop's limit, so it has to shrink with the array.
            // Leaving the loop at once means a field uses up one string at most, and a repeated
            // string stays behind.
            --count;
            break;
        }
    }
}

}  // namespace krv
