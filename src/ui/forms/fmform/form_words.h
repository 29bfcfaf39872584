#pragma once
// The words and strings of a form element, and its flag bits and types.
#include <cstdint>

#include "system/memory/memory_areas.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"

namespace krv {

namespace form_word {
inline constexpr int32_t kFixedWords = 27;
inline constexpr int32_t kStrings = 9;
inline constexpr int32_t kDefaultFlags = 10;  // quit allowed, replaceable
inline constexpr int32_t kDefaultBackground = 205;
enum : int32_t {
    DICTIONARY = 1, TOKEN = 2, FLAGS = 3, SLOT = 4,
    OK_BUTTON = 5, CANCEL_BUTTON = 6, HELP_BUTTON = 7,  // the form's buttons of those types
    PARENT = 8, TYPE = 9,
    MENU_HEIGHT = 10,  // real
    WINDOW = 11, BACKGROUND = 12,
    X = 13, Y = 14, WIDTH = 15, HEIGHT = 16,  // reals
    FOCUS = 17, ACTIVE = 18, POPUP = 19, MAXIMISED = 21, DISPLAY_STATE = 22,
    SAVED_WIDTH = 24, SAVED_HEIGHT = 25, SIZE_SAVED = 26, CONTROLLED = 27,
};
}  // namespace form_word

namespace form_string {
enum : int32_t { NAME = 1, TITLE, ICON_TITLE, REVISION, INIT, AUTO, OK, CANCEL, EXTERNAL };
}

namespace form_bit {
enum : int32_t { DOCKING = 0, QUIT = 1, RESIZABLE = 2, REPLACEABLE = 3, POSITIONED = 4 };
}

namespace form_type {
enum : int32_t { DIALOG = 0, BLOCKING = 1, MAIN = 2, DOCUMENT = 3 };
}

// The form an element belongs to (itself for a form); 0 for none.
inline int32_t form_of_element(int32_t element) {
    int32_t form = 0;
    int32_t owner = 0;
    FZELPK(element, form, owner);
    return form;
}

// True when the handle names a live form.
inline bool is_form_element(int32_t element) { return HQEXST(element) && HQTYPE(element) == forms_kind::FORM; }

// True when the form is on screen (it has a slot of the shown-forms table).
inline bool is_form_on_screen(int32_t form) { return is_form_element(form) && HGETI1(form, form_word::SLOT) != 0; }

}  // namespace krv
