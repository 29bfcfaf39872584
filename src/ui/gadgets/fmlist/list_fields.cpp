// A list's fields and its selection as words and strings.
#include <algorithm>

#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/gadgets/fmlist/list_storage.h"

namespace krv {

using namespace list_storage;

// Adds fields to a list and keeps its selection in the element's words and strings. A single
// choice stores its field in word 32. A multiple choice stores the count there and the fields in
// the words after it, in the order they were selected. FSLLFD and FUNLFD keep the VALUE string in
// step with those words. Nothing here touches the widget, which callers update themselves.
void FADLVD(int32_t list, std::string_view display, std::string_view value) {
    const RoutineTrace<kFormsFlag> trace("fmlist/FADLVD");
    if (!is_list(list)) return;
    // Counted from the fields really held, not from the raw count word. The first field is n = 1
    // and takes strings 7 and 8.
    const int32_t n = fields(list) + 1;
    put_text(list, display_string(n), display);
    put_text(list, return_string(n), value);
    HPUTI1(list, list_word::FIELDS, n);
}

bool FZCHML(int32_t list, int32_t field, int32_t& position, int32_t& count) {
    position = 0;
    count = 0;
    if (!is_list(list) || !is_multiple(list)) return false;
    // The count is set even when the field is not found, because FSLLFD uses it to place the new
    // entry.
    count = HGETI1(list, list_word::SELECTION);
    for (int32_t i = 1; i <= count; ++i) {
        if (HGETI1(list, list_word::SELECTION + i) == field) {
            position = i;
            return true;
        }
    }
    return false;
}

void FSLLFD(int32_t list, int32_t field) {
    const RoutineTrace<kFormsFlag> trace("fmlist/FSLLFD");
    if (!is_list(list) || field < 1 || field > fields(list)) return;
    if (!is_multiple(list)) {
        // Single choice simply overwrites the old field, so nothing has to be unselected first.
        put_text(list, gadget_string::VALUE, forms_string(list, return_string(field)));
        HPUTI1(list, list_word::SELECTION, field);
        return;
    }
    int32_t position = 0;
    int32_t count = 0;
    // A field already selected is not entered twice.
    if (FZCHML(list, field, position, count)) return;
    // With two fields selected the new one goes to word 32 + 2 + 1 = 35, and the count then
    // becomes 3.
    HADDI1(list, list_word::SELECTION + count + 1, field);
    HPUTI1(list, list_word::SELECTION, count + 1);
    put_count(list);
}

void FUNLFD(int32_t list, int32_t field) {
    const RoutineTrace<kFormsFlag> trace("fmlist/FUNLFD");
    if (!is_list(list)) return;
    // For single choice the field argument is not compared: whatever is selected is cleared.
    if (!is_multiple(list)) {
        put_text(list, gadget_string::VALUE, "");
        HPUTI1(list, list_word::SELECTION, 0);
        return;
    }
    int32_t position = 0;
    int32_t count = 0;
    if (!FZCHML(list, field, position, count)) return;
    // Takes the word out so that no gap is left. With 3, 5, 2, 7 from word 32 on, unselecting
    // field 2 finds position 2, removes word 34 and leaves 2, 5, 7.
    HEXTIR(list, list_word::SELECTION + position, -1);
    HPUTI1(list, list_word::SELECTION, count - 1);
    put_count(list);
}

void FCLLID(int32_t list) {
    const RoutineTrace<kFormsFlag> trace("fmlist/FCLLID");
    if (!is_list(list)) return;
    if (const int32_t strings = HQLNSA(list); strings >= kFirstFieldString) {
        // Removes everything from string 7 on: of 12 strings, 12 - 7 + 1 = 6 go and the first six
        // stay.
        HEXTSA(list, kFirstFieldString, -(strings - kFirstFieldString + 1));
    }
    HPUTI1(list, list_word::FIELDS, 0);
    put_text(list, gadget_string::VALUE, "");
    put_text(list, gadget_string::SAVED_VALUE, "");
    // Cuts the words back to the 33 that FDFLIS made, dropping the rest of a multiple selection.
    HLENIR(list, list_word::SELECTION + 1);
    HPUTI1(list, list_word::SELECTION, 0);
    HPUTI1(list, list_word::SELECTION + 1, 0);
    HPUTI1(list, list_word::PICKED, 0);
}

void FCLLSD(int32_t list, int32_t mode) {
    const RoutineTrace<kFormsFlag> trace("fmlist/FCLLSD");
    if (!is_list(list)) return;
    put_text(list, gadget_string::VALUE, "");
    if (mode == kClearSelection && is_multiple(list)) {
        // The count has to be read before word 32 is set to 0, as it says how many words to take
        // out.
        if (const int32_t count = HGETI1(list, list_word::SELECTION); count > 0) {
            HEXTIR(list, list_word::SELECTION + 1, -count);
        }
    }
    HPUTI1(list, list_word::SELECTION, 0);
    HPUTI1(list, list_word::PICKED, 0);
}

}  // namespace krv
