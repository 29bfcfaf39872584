/*
 * Keeps a form's list of texts in the strings of one store element, together with a current entry
 * number and a copy of the current text. The operations check the element first and report through
 * a status, then change the entry strings, and bring the number and the copy into line with them.
 * Since the number of entries is derived from the number of strings, adding or removing a string
 * is all it takes to change the count.
 */
#include <algorithm>
#include <string>

#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/fmuserdat/user_data.h"
#include "ui/forms/fmutils/forms_lookups.h"

namespace krv {
namespace {

constexpr int32_t kCurrentWord = 2;
constexpr int32_t kValueString = 4;
constexpr int32_t kFirstEntryString = 7;
// Strings 1 to 6 come before the entries, so entry 1 is string 7, and an element with 9 strings
// has 3 entries.
constexpr int32_t kEntryOffset = 6;
constexpr int32_t kLongestValue = 256;

// Existence is tested before the element is read. The two size tests guarantee that the current
// word can be read and that entry 1 is there.
bool is_user_data(int32_t element) {
    return HQEXST(element) && HQTYPE(element) == forms_kind::USER && HQLNIR(element) >= kCurrentWord &&
           HQLNSA(element) >= kFirstEntryString;
}

int32_t entry_count(int32_t element) { return HQLNSA(element) - kEntryOffset; }

std::string entry(int32_t element, int32_t n) { return forms_string(element, n + kEntryOffset); }

// Stores the text whole; the cut to 256 characters is made in value_from_entry alone.
void set_value(int32_t element, std::string_view text) {
    HPUTS1(element, kValueString, text, narrow<int32_t>(text.size()));
}

// The value taken from entry n, cut to the value's longest text.
void value_from_entry(int32_t element, int32_t n) {
    const std::string text = entry(element, n);
    set_value(element, std::string_view(text).substr(0, std::min<std::size_t>(text.size(), kLongestValue)));
}

// The text cut or blank-padded to the width.
std::string in_width(std::string_view text, int32_t width) {
    // A negative width is raised to 0 before the cast, which would otherwise turn it into a huge
    // size. "abc" becomes "ab" in width 2 and gets two blanks added in width 5.
    std::string stored(text.substr(0, std::min<std::size_t>(text.size(), static_cast<std::size_t>(std::max(width, 0)))));
    stored.resize(static_cast<std::size_t>(std::max(width, 0)), ' ');
    return stored;
}

// The checks every operation on an entry makes first.
bool checked(int32_t element, int32_t n, int32_t& status) {
    status = 0;
    if (!is_user_data(element)) {
        status = kUserDataNotUserData;
    } else if (n < 1 || n > entry_count(element)) {
        status = kUserDataOutOfRange;
    }
    return status == 0;
}

}  // namespace

void FZADUD(int32_t form) {
    int32_t element = 0;
    HCRTEL(FZMAIN(), 2, kFirstEntryString, element);
    if (element == 0) return;
    HTYPEL(element, forms_kind::USER);
    HPUTI1(element, 1, 0);
    HPUTI1(element, kCurrentWord, 1);
    HPUTS1(element, 1, kUserDataName, narrow<int32_t>(kUserDataName.size()));
    HINSEL(element, form, forms_tree::kFirstChild);
    const int32_t dictionary = forms_word(form, 1);
    // Without a dictionary the element stays a child of the form but cannot be found by name.
    if (!HQEXST(dictionary)) return;
    int32_t p = 0;
    // When the name is absent, p is the place FZADGB enters it at; an entry already there is left
    // as it is.
    if (!HCHIS1(dictionary, kUserDataName, narrow<int32_t>(kUserDataName.size()), p)) {
        FZADGB(dictionary, p, narrow<int32_t>(kUserDataName.size()), kUserDataName, element);
    }
}

void FSLUDT(int32_t element, int32_t n, int32_t& status) {
    if (!checked(element, n, status)) return;
    value_from_entry(element, n);
    HPUTI1(element, kCurrentWord, n);
}

void FDLUDF(int32_t element, int32_t n, int32_t& status) {
    if (!checked(element, n, status)) return;
    // Taken before the deletion, so the tests below compare with the old count.
    const int32_t count = entry_count(element);
    int32_t current = HGETI1(element, kCurrentWord);
    HEXTSA(element, n + kEntryOffset, -1);
    // The later entries have moved down by one: with entry 4 current, deleting entry 2 makes it
    // entry 3. Its text is the same, so the value needs no change.
    if (n < current) {
        HPUTI1(element, kCurrentWord, current - 1);
        return;
    }
    if (n > current) return;
    if (count == 1) {
        // String number 0 appends. This puts back an empty entry 1, without which is_user_data
        // would refuse the element from now on.
        HPUTS1(element, 0, "", 0);
        set_value(element, "");
        return;
    }
    // Deleting the current last entry, 5 of 5, makes entry 4 current. Deleting a current entry 3
    // of 5 keeps the number 3, which now holds the former entry 4.
    if (n == count) {
        current -= 1;
        HPUTI1(element, kCurrentWord, current);
    }
    value_from_entry(element, current);
}

void FOVUDF(int32_t element, int32_t width, std::string_view text, int32_t& status) {
    // For an element of another kind, 0 is only a filler, as checked reports the wrong kind before
    // it looks at the number.
    const int32_t current = is_user_data(element) ? HGETI1(element, kCurrentWord) : 0;
    if (!checked(element, current, status)) return;
    const std::string stored = in_width(text, width);
    HPUTS1(element, current + kEntryOffset, stored, narrow<int32_t>(stored.size()));
    set_value(element, stored);
}

void FAPUDF(int32_t element, int32_t width, std::string_view text, int32_t& status) {
    status = 0;
    if (!is_user_data(element)) {
        status = kUserDataNotUserData;
        return;
    }
    const std::string stored = in_width(text, width);
    HPUTS1(element, 0, stored, narrow<int32_t>(stored.size()));
    set_value(element, stored);
    // Counted after the append, so the number is that of the new entry.
    HPUTI1(element, kCurrentWord, entry_count(element));
}

void FCLUDT(int32_t element, int32_t& status) {
    status = 0;
    if (!is_user_data(element)) {
        status = kUserDataNotUserData;
        return;
    }
    // Cutting the element to 7 strings drops entries 2 and up; string 7 is then emptied, not
    // removed.
    HLENSA(element, kFirstEntryString);
    HPUTS1(element, kFirstEntryString, "", 0);
    set_value(element, "");
    HPUTI1(element, kCurrentWord, 1);
}

void FQUUDL(int32_t element, int32_t& count) {
    if (!is_user_data(element)) return;
    const int32_t entries = entry_count(element);
    // The entry that must always exist is not counted while it is empty, so the count is 0 right
    // after FCLUDT.
    count = entries == 1 && HQNCS1(element, kFirstEntryString) == 0 ? 0 : entries;
}

int32_t form_user_data(int32_t form) {
    if (!HQEXST(form) || HQTYPE(form) != forms_kind::FORM) return 0;
    bool found = false;
    int32_t element = 0;
    FSHGAD(form, kUserDataName, found, element);
    return found ? element : 0;
}

}  // namespace krv
