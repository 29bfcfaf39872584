#pragma once
// Where a widget shows its tag apart from its box, as the forms layer lays
// the two out: beside the box on its left (a text field, an option), or in a
// row above it (a list, a text pane, a TTY window, a frame, a framed radio
// group). A button's or a toggle's tag is its own text, inside it, and a
// widget without a tag has its box alone. Internal to platform/kandor/.
#include <cstdint>
#include <string_view>

#include "platform/kandor/toolkit_state.h"

namespace kandor {

// Between a tag beside its box and the box.
inline constexpr int32_t kTagGap = kCharacterWidth;

struct TagPlace {
    bool apart = false;  // the tag has a place of its own
    WidgetRect tag;      // in the widget's own pixels
    WidgetRect box;      // the rest: the whole widget when the tag is not apart
};

TagPlace tag_place(const Widget& w);

// Whether a tag shows anything: one of blanks alone is no tag.
bool shows_tag(std::string_view tag);

// The height of the row above its box that a tag of the widget's kind takes;
// 0 for a kind whose tag is beside its box or its own text.
int32_t tag_row_height(WidgetKind kind, bool tagged);

}  // namespace kandor
