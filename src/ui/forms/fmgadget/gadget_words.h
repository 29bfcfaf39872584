#pragma once
// The common words and strings of a gadget element.
#include <bit>
#include <cstdint>
#include <span>

#include "system/memory/memory_areas.h"

namespace krv {

namespace gadget_word {
enum : int32_t {
    DICTIONARY = 1,
    X = 2, Y = 3, WIDTH = 4, HEIGHT = 5,  // reals: characters and lines
    WIDGET = 6, ACTIVE = 7, VISIBLE = 8, COLOUR = 9, POPUP = 10, CONTAINER = 12,
    DOCKING = 13, ANCHOR = 14, CONTROLLED = 15,
    TYPE = 16,  // the first kind-specific word
};
inline constexpr int32_t kCommonWords = 15;
// An alpha window keeps its size in whole columns and lines.
inline constexpr int32_t ALPHA_COLUMNS = 25;
inline constexpr int32_t ALPHA_LINES = 26;
}  // namespace gadget_word

namespace gadget_string {
enum : int32_t { NAME = 1, TAG, CALLBACK, VALUE, SAVED_VALUE, TOOLTIP, ON_VALUE, OFF_VALUE };
inline constexpr int32_t kCommonStrings = 6;
}  // namespace gadget_string

// Kind-specific words that more than one routine of the core reads.
namespace kind_word {
inline constexpr int32_t GROUP_SELECTION = 16;  // old-style radio group: the selected button
inline constexpr int32_t GROUP_SAVED = 20;      // and the one saved at show
inline constexpr int32_t GROUP_COUNT = 19;      // old-style radio group: its toggles
inline constexpr int32_t LIST_CHOICE = 16;      // lists: 1 single, 2 multiple choice
inline constexpr int32_t LIST_STYLE = 17;       // lists: 1 the option style
inline constexpr int32_t SELECTOR_FILL = 20;
inline constexpr int32_t SELECTOR_PLUG = 26;    // the selector plug's argument
inline constexpr int32_t LIST_SELECTION = 32;   // then the saved selection
inline constexpr int32_t FIELD_TYPE = 17;       // text fields: the data type
inline constexpr int32_t FIELD_EDITED = 18;
}  // namespace kind_word

// Integer properties of a toolkit widget, and its text properties.
namespace widget_property {
enum : int32_t {
    MAPPED_HEIGHT = 7, VALUE = 10, SENSITIVE = 11, MODAL = 12, COLOUR = 14, MAPPED = 19, EDITED = 25,
    RAISED = 32, FOCUS = 33, POSITION = 37, SIZE = 38, ICONIFIED = 80, MAXIMISED = 100, DOCKING = 113, ANCHOR = 114,
};
}
namespace widget_text {
enum : int32_t { VALUE = 10, ICON_TITLE = 55, LABEL = 56, PIXMAP = 88, PIXMAP_INSENSITIVE = 89, PIXMAP_SELECTED = 92, TOOLTIP = 97 };
}

// A gadget's words read in place, for the routines that read many of them:
// word n, or a real in word n; 0 past the element's words.
class GadgetWords {
public:
    explicit GadgetWords(std::span<const int32_t> words) : words_(words) {}
    int32_t word(int32_t n) const {
        return n >= 1 && static_cast<std::size_t>(n) <= words_.size() ? words_[static_cast<std::size_t>(n) - 1] : 0;
    }
    float real(int32_t n) const { return std::bit_cast<float>(word(n)); }

private:
    std::span<const int32_t> words_;
};

}  // namespace krv
