/*
 * Looks up names in the dictionary an element holds in word 1, and through it finds a form's
 * gadgets and menus. A look-up first tries entry_in_view, which reads the entry in place; when
 * that gives nothing, or views are switched off, it goes through FZFNDY instead. entry_of_type
 * accepts only an entry of the wanted type and serves the gadget and menu searches, while FSHNAM
 * reports whatever type it meets. FQUFGI resolves a form name and a gadget name together.
 */
#include <optional>
#include <span>
#include <utility>

#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmform/form_elements.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmutils/forms_lookups.h"

namespace krv {
namespace {

// Shared by all look-ups here: false sends them straight to FZFNDY.
bool dictionary_views = true;

// The element's dictionary (word 1), 0 when it has none.
int32_t dictionary_of(int32_t element) {
    const int32_t dictionary = forms_word(element, 1);
    // Word 1 may name an element that is gone or of another kind, so both are checked before it is
    // used as a dictionary.
    return dictionary != 0 && HQEXST(dictionary) && HQTYPE(dictionary) == forms_kind::DICTIONARY ? dictionary : 0;
}

// The entry found through one look-up of the dictionary: its name searched
// as HCHIS1 searches, its type and data words read in place. Nothing when
// an entry found lacks its words, which the routines report: the caller
// takes them then.
// p is the entry, or where the name would be entered when it is not there.
std::optional<std::pair<int32_t, int32_t>> entry_in_view(int32_t dictionary, std::string_view name, bool& found,
                                                        int32_t& p) {
    found = false;
    p = 0;
    const KestroElementView view = kestro_view(dictionary);
    if (!view.live() || view.type() != forms_kind::DICTIONARY) return std::nullopt;
    // A pair with found false is a firm answer that the name is not there, and the caller does not
    // search again; nullopt means only that this route could not decide.
    if (!view.find_string_ignoring_case(name, p)) return std::pair<int32_t, int32_t>{0, 0};
    const std::span<const int32_t> words = view.words();
    // An entry takes three words, and p counts from 1. Entry 2 has words 4 to 6, at offsets 3 to 5
    // of the span: its type is at offset 3, its data at offset 4, and at least 6 words must be
    // there.
    if (p < 1 || static_cast<std::size_t>(3 * p) > words.size()) return std::nullopt;
    found = true;
    return std::pair<int32_t, int32_t>{words[static_cast<std::size_t>(3 * p - 3)],
                                       words[static_cast<std::size_t>(3 * p - 2)]};
}

// The data word of the name's entry when the entry is of that type.
bool entry_of_type(int32_t element, std::string_view name, int32_t type, int32_t& value) {
    value = 0;
    if (dictionary_views) {
        const int32_t dictionary = forms_word(element, 1);
        bool found = false;
        int32_t p = 0;
        if (dictionary == 0) return false;
        if (const auto entry = entry_in_view(dictionary, name, found, p)) {
            // An entry of the right name but another type counts as not found, and value stays 0.
            if (!found || entry->first != type) return false;
            value = entry->second;
            return true;
        }
    }
    const int32_t dictionary = dictionary_of(element);
    if (dictionary == 0) return false;
    bool found = false;
    int32_t index = 0;
    int32_t data = 0;
    FZFNDY(dictionary, narrow<int32_t>(name.size()), name, found, index, data);
    // HGETI1 counts words from 1, so the type of entry 2 is word 4, the same word the view reads
    // at offset 3.
    if (!found || HGETI1(dictionary, 3 * index - 2) != type) return false;
    value = data;
    return true;
}

}  // namespace

void fm_set_dictionary_views(bool on) { dictionary_views = on; }

void FSHNAM(int32_t element, std::string_view name, bool& found, int32_t& index, int32_t& type) {
    found = false;
    index = 0;
    type = 0;
    if (dictionary_views) {
        const int32_t dictionary = forms_word(element, 1);
        if (dictionary == 0) return;
        // With a view, a missing name leaves index at the place where it would be entered, so
        // callers must test found and not index.
        if (const auto entry = entry_in_view(dictionary, name, found, index)) {
            if (found) type = entry->first;
            return;
        }
        // The view may have left a place in index before it gave up; clearing it keeps that place
        // from reaching the caller if no dictionary is found below.
        found = false;
        index = 0;
    }
    const int32_t dictionary = dictionary_of(element);
    if (dictionary == 0) return;
    int32_t value = 0;
    FZFNDY(dictionary, narrow<int32_t>(name.size()), name, found, index, value);
    if (found) type = HGETI1(dictionary, 3 * index - 2);
}

int32_t VFGNAM(int32_t form, std::string_view name) {
    int32_t gadget = 0;
    return entry_of_type(form, name, dictionary_entry::GADGET, gadget) ? gadget : 0;
}

void FSHGAD(int32_t form, std::string_view name, bool& found, int32_t& gadget) {
    found = entry_of_type(form, name, dictionary_entry::GADGET, gadget);
}

void FSHMNU(int32_t form, std::string_view name, bool& found, int32_t& menu) {
    found = entry_of_type(form, name, dictionary_entry::MENU, menu);
}

void FQUFGI(std::string_view form_name, std::string_view gadget_name, int32_t& form, int32_t& gadget,
            int32_t& status) {
    form = 0;
    gadget = 0;
    const std::string_view form_text = trim_right(form_name);
    if (form_text.empty()) {
        // A blank form name takes the form FQUCFM answers. The gadget it fills in as well is
        // dropped, because only the gadget name may choose one.
        FQUCFM(form, gadget);
        gadget = 0;
    } else {
        VUFRNM(form_text, form);
    }
    if (form == 0) {
        status = kNoSuchForm;
        return;
    }
    const std::string_view gadget_text = trim_right(gadget_name);
    bool found = false;
    if (!gadget_text.empty()) FSHGAD(form, gadget_text, found, gadget);
    // A blank gadget name also ends as kNoSuchGadget; form stays set in that case, so the caller
    // can still use it.
    status = found ? 0 : kNoSuchGadget;
}

}  // namespace krv
