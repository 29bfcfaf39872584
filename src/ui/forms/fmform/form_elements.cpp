/*
 * Creates form elements and finds them again by name. The forms root holds the forms as children
 * and also keeps their handles in its integer words, sorted by name. FFCREZ inserts each new
 * handle at the place FZNSCH gives, and the binary search behind VUFRNM and FZFRNM depends on that
 * order. FQUCFM instead reads the form being worked on from the context stack.
 */
#include "ui/forms/fmform/form_elements.h"

#include <array>
#include <string>

#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmlib/bead_stacks.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"

namespace krv {
namespace {

// The members of a form's object, in the order they are entered: name,
// class (3 a string, 2 a logical word, 0 an integer word), index, flag.
struct FormMember {
    std::string_view name;
    int32_t member_class;
    int32_t index;
    int32_t flag;
};

// Each index is a string or word number of the form element, so the table must follow any change
// in the element's layout. CALLBACK and INITCALL share string 5 and so reach the same text.
constexpr std::array<FormMember, 15> kFormMembers{{
    {"FORMREVISION", 3, 4, 0},  {"FORMTITLE", 3, 2, 0},    {"ICONTITLE", 3, 3, 0},
    {"CALLBACK", 3, 5, 0},      {"INITCALL", 3, 5, 0},     {"AUTOCALL", 3, 6, 0},
    {"OKCALL", 3, 7, 0},        {"CANCELCALL", 3, 8, 0},   {"EXTERNALCALL", 3, 9, 0},
    {"KEYBOARDFOCUS", 0, 17, 0}, {"BACKGROUND", 0, 12, 1}, {"POPUP", 0, 19, 0},
    {"MAXIMISED", 2, 21, 0},    {"ACTIVE", 2, 18, 1},      {"DISPLAYSTATE", 0, 22, 1},
}};

}  // namespace

// The form's name is set before its handle is entered in the sorted list, because later searches
// compare the names of the elements listed. On failure form stays 0 and the list is unchanged.
void FFCREZ(std::string_view name, int32_t& form) {
    const FormsRecord& record = forms_record();
    form = 0;
    HCRTEL(record.main_area, form_word::kFixedWords, form_word::kStrings, form);
    if (form == 0) return;
    HTYPEL(form, forms_kind::FORM);
    HPUTI1(form, form_word::FLAGS, form_word::kDefaultFlags);
    HPUTI1(form, form_word::BACKGROUND, form_word::kDefaultBackground);
    HPUTI1(form, form_word::ACTIVE, 1);
    HPUTI1(form, form_word::DISPLAY_STATE, 1);
    HPUTS1(form, 1, name, narrow<int32_t>(name.size()));
    HINSEL(form, record.forms_root, forms_tree::kLastChild);
    bool found = false;
    int32_t index = 0;
    FZNSCH(record.forms_root, name, 1, found, index);
    HADDI1(record.forms_root, index, form);
}

// The dictionary becomes a child of the form and its handle goes into the form's dictionary word
// before the members are entered. It stays 0 if the element cannot be created.
void FZAFDY(int32_t form, int32_t& dictionary) {
    dictionary = 0;
    HCRTEL(forms_record().main_area, 0, 0, dictionary);
    if (dictionary == 0) return;
    HTYPEL(dictionary, forms_kind::DICTIONARY);
    HINSEL(dictionary, form, forms_tree::kLastChild);
    HPUTI1(form, form_word::DICTIONARY, dictionary);
    for (const FormMember& member : kFormMembers) {
        FZADPB(dictionary, narrow<int32_t>(member.name.size()), member.name, member.flag, 0, member.member_class,
               member.index, 0);
    }
}

// Binary search with low and high both outside the range still open: entries up to low sort before
// the text, and entries from high on sort after it. Positions 0 and n + 1 are bounds that are not
// read. Searching A, C, AB for B starts with 0 and 4, reads C and sets high to 2, reads A and sets
// low to 1, then stops with index 2. An empty list gives index 1.
void FZNSCH(int32_t list, std::string_view text, int32_t string_number, bool& found, int32_t& index) {
    found = false;
    int32_t low = 0;
    int32_t high = HQLNIR(list) + 1;
    while (true) {
        const int32_t middle = (low + high) / 2;
        if (middle <= low) {
            index = high;
            return;
        }
        const std::string stored = forms_string(HGETI1(list, middle), string_number);
        // Length decides first, so B comes before AB; the text is compared only between names of
        // equal length. Insertion and lookup share this order, and changing it would make existing
        // lists unsearchable.
        const int order = stored.size() != text.size() ? (text.size() > stored.size() ? 1 : -1)
                                                        : std::string_view(text).compare(stored);
        if (order == 0) {
            found = true;
            index = middle;
            return;
        }
        (order > 0 ? low : high) = middle;
    }
}

bool VUFRNM(std::string_view name, int32_t& form) {
    bool found = false;
    int32_t index = 0;
    form = 0;
    const int32_t root = forms_record().forms_root;
    // Before the forms root exists, no name is found and form is 0.
    if (!HQEXST(root)) return false;
    FZNSCH(root, name, 1, found, index);
    if (found) form = HGETI1(root, index);
    return found;
}

int32_t FZFRNM(std::string_view name) {
    int32_t form = 0;
    VUFRNM(name, form);
    return form;
}

void FQUCFM(int32_t& form, int32_t& gadget) {
    std::array<int32_t, 3> bead{};
    FZSTOP(forms_record().context_stack, 3, bead);
    // Any entry whose first word is not 3 gives 0 for both form and gadget.
    form = bead[0] == 3 ? bead[1] : 0;
    gadget = bead[0] == 3 ? bead[2] : 0;
}

}  // namespace krv
