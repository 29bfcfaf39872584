// A list's element with its defaults and members, its properties and the
// reads of its fields.
#include <algorithm>
#include <array>

#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmform/form_building.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_definition.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/gadgets/fmlist/list_storage.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

// Creates list elements and holds the helpers and reads that the other list routines build on.
// FDFLIS makes the element with zeroed words and a dictionary of members; the property setters
// then fill in type, size and flags. The first selection word has two meanings: the selected field
// in a single-choice list, the number of selected fields in a multiple-choice one. Code that reads
// it therefore has to look at the type first.
constexpr int32_t kListWords = 33;
constexpr int32_t kListStrings = 6;
// Words 16 to 27 are the list's and the selector's, all 0 at first.
constexpr int32_t kLastSharedWord = 27;
constexpr int32_t kStringMember = 3;
constexpr int32_t kIntegerMember = 0;

// For a member with one value per field, index is the string of field 1 and stride the step to the
// next field. DTEXT starts at 7 with stride 2, so field 3 is string 7 + 2 * 2 = 11, the same as 2i
// + 5.
struct Member {
    std::string_view name;
    int32_t read_only;
    int32_t stride;
    int32_t type;
    int32_t index;
};
constexpr std::array<Member, 3> kMembers{{
    {"DTEXT", 0, 2, kStringMember, kFirstFieldString},
    {"RTEXT", 0, 2, kStringMember, kFirstFieldString + 1},
    {"PICKEDFIELD", 1, 0, kIntegerMember, list_word::PICKED},
}};

}  // namespace

namespace list_storage {

bool is_list(int32_t gadget) {
    return HQEXST(gadget) && (HQTYPE(gadget) == forms_kind::LIST || HQTYPE(gadget) == forms_kind::SELECTOR);
}
// Any type other than 2 counts as single choice here, including the 0 of a new list, whereas
// FISOPT asks for exactly 1.
bool is_multiple(int32_t list) { return forms_word(list, list_word::TYPE) == kMultipleChoice; }
// The count word, never more than the element's strings hold: a list read
// back from a save file may carry any count.
int32_t fields(int32_t list) {
    const int32_t count = forms_word(list, list_word::FIELDS);
    if (count <= 0) return 0;
    // Six strings come before the fields and each field takes two. With 12 strings held, a count
    // word of 10 gives (12 - 6) / 2 = 3 fields; with fewer than 6 strings the result is 0.
    const int32_t held = HQEXST(list) ? std::max(0, (HQLNSA(list) - 6) / 2) : 0;
    return std::min(count, held);
}

void put_text(int32_t element, int32_t index, std::string_view text) {
    // Cuts at 256 characters, so a longer name, value or field text is shortened without notice.
    const std::string_view kept = text.substr(0, static_cast<std::size_t>(kLongestFieldText));
    HPUTS1(element, index, kept, narrow<int32_t>(kept.size()));
}

// Gives 0 when there is no widget or FQGMOD holds for the list; callers then change the stored
// words and leave the widget alone.
int32_t live_widget(int32_t list) {
    const int32_t widget = forms_word(list, gadget_word::WIDGET);
    return widget != 0 && !FQGMOD(list) ? widget : 0;
}

// The VALUE string of a multiple-choice list is the number of selected fields, such as "3". A
// single-choice list has the return text of its field there instead, put in by FSLLFD.
void put_count(int32_t list) { put_text(list, gadget_string::VALUE, std::to_string(HGETI1(list, list_word::SELECTION))); }

}  // namespace list_storage

// The gadget is 0 when the form is no form element or the list could not be made. The type is left
// at 0, to be set with FSGLTY.
void FDFLIS(int32_t form, std::string_view name, int32_t& gadget) {
    const RoutineTrace<kFormsFlag> trace("fmlist/FDFLIS");
    gadget = 0;
    if (!is_form_element(form)) return;
    HCRTEL(forms_record().main_area, kListWords, kListStrings, gadget);
    if (gadget == 0) return;
    HINSEL(gadget, form, forms_tree::kLastChild);
    HTYPEL(gadget, forms_kind::LIST);
    list_storage::put_text(gadget, gadget_string::NAME, name);
    FZGDIN(gadget, HGETI1(form, form_word::BACKGROUND));
    for (int32_t word = list_word::TYPE; word <= kLastSharedWord; ++word) HPUTI1(gadget, word, 0);
    HPUTI1(gadget, list_word::SELECTION, 0);
    // Words 32 and 33, the last of the 33: the selection or its count, and the first place of a
    // multiple selection.
    HPUTI1(gadget, list_word::SELECTION + 1, 0);
    if (const int32_t dictionary = FZAGDY(gadget); dictionary != 0) {
        for (const Member& m : kMembers) {
            FZADPB(dictionary, narrow<int32_t>(m.name.size()), m.name, m.read_only, m.stride, m.type, m.index, 0);
        }
    }
}

void FSGLTY(int32_t list, int32_t type) {
    // Only the type word changes. The selection words are not converted, though a 2 in word 32
    // means field 2 under single choice and two selected fields under multiple choice.
    if (list_storage::is_list(list)) HPUTI1(list, list_word::TYPE, type);
}
int32_t FQGLTY(int32_t list) { return forms_word(list, list_word::TYPE); }
void FSGLZS(int32_t list) {
    if (list_storage::is_list(list)) HPUTI1(list, list_word::ZERO_SELECTION, 1);
}
bool FQGLZS(int32_t list) { return forms_word(list, list_word::ZERO_SELECTION) == 1; }
void FSGLMC(int32_t list) {
    if (list_storage::is_list(list)) HPUTI1(list, list_word::COLUMNS, 1);
}
bool FQGLMC(int32_t list) { return forms_word(list, list_word::COLUMNS) == 1; }
void FSGLSZ(int32_t list, int32_t width, int32_t height) {
    if (!list_storage::is_list(list)) return;
    HPUTI1(list, list_word::WIDTH, width);
    HPUTI1(list, list_word::HEIGHT, height);
}
void FSGOPX(int32_t list, int32_t flag) {
    if (list_storage::is_list(list)) HPUTI1(list, list_word::PIXMAP, flag);
}
// The pixmap flag makes a single-choice list an option gadget whatever its height; a
// multiple-choice list is never one.
bool FISOPT(int32_t list) {
    return forms_word(list, list_word::TYPE) == kSingleChoice &&
           (forms_word(list, list_word::HEIGHT) == 1 || forms_word(list, list_word::PIXMAP) == 1);
}

int32_t list_field_count(int32_t list) { return list_storage::is_list(list) ? list_storage::fields(list) : 0; }

std::string list_display_text(int32_t list, int32_t field) {
    // Fields count from 1. The upper bound is the capped count, so a count word that is too high
    // does not lead to strings the element lacks; for a gadget that is no list the bound is 0 and
    // the text is empty.
    if (field < 1 || field > list_field_count(list)) return {};
    return forms_string(list, list_storage::display_string(field));
}

std::string list_return_text(int32_t list, int32_t field) {
    if (field < 1 || field > list_field_count(list)) return {};
    return forms_string(list, list_storage::return_string(field));
}

std::vector<int32_t> list_selection(int32_t list) {
    if (!list_storage::is_list(list)) return {};
    const int32_t first = HGETI1(list, list_word::SELECTION);
    // Single choice: word 32 holding 5 gives {5}, and 0 gives an empty result.
    if (!list_storage::is_multiple(list)) return first > 0 ? std::vector<int32_t>{first} : std::vector<int32_t>{};
    std::vector<int32_t> selected;
    // Multiple choice: words 32 to 34 holding 2, 5, 3 give {5, 3}, in the order of selection and
    // not sorted.
    for (int32_t i = 1; i <= first; ++i) selected.push_back(HGETI1(list, list_word::SELECTION + i));
    return selected;
}

}  // namespace krv
