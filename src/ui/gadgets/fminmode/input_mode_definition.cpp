// Input modes made on a view: the element with its defaults, its member
// dictionary, its DATA and INPUT arrays held for the life of the forms,
// and the application's say before the view takes it.
#include <array>

#include "language/macro/macro_variables.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/fmplug/forms_plugs.h"
#include "ui/gadgets/view_input_modes.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {

// Builds input modes under a view and copies them from one view to another. FDFINM makes the
// element, fills its defaults, has FZAIDY attach the member dictionary, and then stores two held
// arrays that are also entered in that dictionary. Only when the mode is complete is the
// application's plug asked. A refusal undoes everything, and an accepted mode is entered in the
// view's own dictionary as the last step. copy_input_mode goes through the same path and then
// overwrites the defaults with the source mode's values, using FDFINC for the callbacks.
struct ModeMember {
    std::string_view name;
    bool read_only;
    int32_t storage;
    int32_t index;
};

// In the order they are entered.
constexpr std::array<ModeMember, 5> kModeMembers{{
    {"HANDLER", true, member_storage::TEXT, input_mode_string::HANDLER},
    {"PROMPT", false, member_storage::TEXT, input_mode_string::PROMPT},
    {"PROMPTCOLOUR", false, member_storage::INTEGER, input_mode_word::PROMPT_COLOUR},
    {"CURSOR", false, member_storage::INTEGER, input_mode_word::CURSOR},
    {"REPORT", false, member_storage::INTEGER, input_mode_word::REPORT},
}};

void put_text(int32_t element, int32_t index, std::string_view text) {
    HPUTS1(element, index, text, narrow<int32_t>(text.size()));
}

// A new empty ARRAY the engine keeps whatever scope ends, entered in the
// dictionary as a variable member unless the name is taken.
int32_t held_array(int32_t dictionary, std::string_view name) {
    const int32_t array = ZEKCV(" ", 1, "ARRAY", 5, true);
    ZEKHLD(array);
    bool found = false;
    int32_t p = 0;
    int32_t value = 0;
    // A failed lookup leaves in p the place that FZADVB then uses for the new entry, so the two
    // calls belong together.
    FZFNDY(dictionary, narrow<int32_t>(name.size()), name, found, p, value);
    if (!found) FZADVB(dictionary, p, narrow<int32_t>(name.size()), name, array);
    return array;
}

// Counterpart of held_array: the hold is released first, then the array is deleted.
void drop_array(int32_t array) {
    ZEKRLS(array);
    ZEKDVT(array);
}

}  // namespace

// The dictionary comes back as 0 when the mode does not exist or no element could be made. FDFINM
// calls this before held_array, which needs the dictionary to enter DATA and INPUT.
void FZAIDY(int32_t mode, int32_t& dictionary) {
    const RoutineTrace<kFormsFlag> trace("fminmode/FZAIDY");
    dictionary = 0;
    if (!HQEXST(mode)) return;
    HCRTEL(forms_record().main_area, 0, 0, dictionary);
    if (dictionary == 0) return;
    HTYPEL(dictionary, forms_kind::DICTIONARY);
    HINSEL(dictionary, mode, forms_tree::kLastChild);
    // The mode keeps the dictionary's number in a word of its own, besides having it as a child.
    HPUTI1(mode, input_mode_word::DICTIONARY, dictionary);
    for (const ModeMember& member : kModeMembers) {
        FZADPB(dictionary, narrow<int32_t>(member.name.size()), member.name, member.read_only ? 1 : 0, 0,
               member.storage, member.index, 0);
    }
}

// Returns the new mode, or 0 when the view does not exist, no element could be made or the plug
// refused. The position is used only for the entry in the view's dictionary at the end.
int32_t FDFINM(int32_t view, std::string_view name, std::string_view handler, int32_t position) {
    const RoutineTrace<kFormsFlag> trace("fminmode/FDFINM");
    if (!HQEXST(view)) return 0;
    int32_t mode = 0;
    HCRTEL(forms_record().main_area, input_mode_word::kWords, input_mode_string::kStrings, mode);
    if (mode == 0) return 0;
    HTYPEL(mode, forms_kind::INMODE);
    HINSEL(mode, view, forms_tree::kLastChild);
    put_text(mode, input_mode_string::NAME, name);
    put_text(mode, input_mode_string::HANDLER, handler);
    // A new mode starts with the view's own cursor. REPORT 0 means no report gadget, and colour 0
    // makes FDSINM leave the prompt gadget's colour alone.
    HPUTI1(mode, input_mode_word::CURSOR, forms_word(view, view_word::CURSOR));
    HPUTI1(mode, input_mode_word::REPORT, 0);
    HPUTI1(mode, input_mode_word::PROMPT_COLOUR, 0);
    put_text(mode, input_mode_string::PROMPT, kNoPrompt);

    int32_t dictionary = 0;
    FZAIDY(mode, dictionary);
    const int32_t data = held_array(dictionary, "DATA");
    HPUTI1(mode, input_mode_word::DATA, data);
    const int32_t input = held_array(dictionary, "INPUT");
    HPUTI1(mode, input_mode_word::INPUT, input);

    int32_t refusal = 0;
    // The plug gets the mode with its texts, words, dictionary and arrays in place. The view's
    // dictionary does not list it yet, so a refusal has no entry to take back there.
    call_input_mode_plug(view, mode, refusal);
    if (refusal != 0) {
        // The arrays are held beyond any scope, so they are dropped explicitly before the mode
        // element goes.
        drop_array(data);
        drop_array(input);
        FZDLEL(mode);
        return 0;
    }
    // A view without a dictionary still gets its mode; it is then a child of the view with no
    // entry by name.
    if (const int32_t views = forms_word(view, gadget_word::DICTIONARY); views != 0 && HQEXST(views)) {
        FZADIB(views, position, narrow<int32_t>(name.size()), name, mode);
    }
    return mode;
}

// The callback is copied, not moved, so the original stays with its owner. Returns the copy, now
// the last child of the mode, or 0 when either element is missing or the copy fails.
int32_t FDFINC(int32_t mode, int32_t callback) {
    const RoutineTrace<kFormsFlag> trace("fminmode/FDFINC");
    if (!HQEXST(mode) || !HQEXST(callback)) return 0;
    int32_t copy = 0;
    HCPYTR(callback, forms_record().main_area, copy);
    if (copy != 0) HINSEL(copy, mode, forms_tree::kLastChild);
    return copy;
}

int32_t copy_input_mode(int32_t view, int32_t mode) {
    if (!HQEXST(view) || !HQEXST(mode) || HQTYPE(mode) != forms_kind::INMODE) return 0;
    const std::string name = forms_string(mode, input_mode_string::NAME);
    int32_t position = 0;
    if (const int32_t views = forms_word(view, gadget_word::DICTIONARY); views != 0 && HQEXST(views)) {
        bool found = false;
        int32_t value = 0;
        // When the name is free, the lookup's position is passed on to FDFINM as the place of the
        // new entry. A name already taken ends the copy with 0, so the view's existing mode is
        // left as it is.
        FZFNDY(views, narrow<int32_t>(name.size()), name, found, position, value);
        if (found) return 0;
    }
    const int32_t copy = FDFINM(view, name, forms_string(mode, input_mode_string::HANDLER), position);
    if (copy == 0) return 0;
    put_text(copy, input_mode_string::PROMPT, forms_string(mode, input_mode_string::PROMPT));
    put_text(copy, input_mode_string::CALLBACK, forms_string(mode, input_mode_string::CALLBACK));
    // REPORT is copied as a number, so both modes point to the same report gadget. DATA and INPUT
    // are left out because FDFINM has already given the copy arrays of its own.
    for (const int32_t word : {input_mode_word::CURSOR, input_mode_word::REPORT, input_mode_word::PROMPT_COLOUR}) {
        HPUTI1(copy, word, forms_word(mode, word));
    }
    bool more = false;
    int32_t member = 0;
    // Each call continues from the member found last, starting at 0. The copies are hung under the
    // new mode, so they do not join the children being walked.
    for (FZNXMB(mode, forms_kind::CALLBACK, more, member); more; FZNXMB(mode, forms_kind::CALLBACK, more, member)) {
        FDFINC(copy, member);
    }
    return copy;
}

}  // namespace krv
