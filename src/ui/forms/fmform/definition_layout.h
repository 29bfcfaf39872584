#pragma once
// The state of the form definition that is open: the form and the gadget
// being defined, the old-style radio group being filled, and how the next
// gadget is placed (path, alignments, gaps, margins, reference factors, the
// content extent so far and the last gadget placed). One record, reset by
// every form definition.
// Implemented in definition_layout.cpp.
#include <cstdint>

namespace krv {

// Paths of automatic placement and alignments.
namespace layout_path {
enum : int32_t { UP = 1, DOWN = 2, LEFT = 3, RIGHT = 4 };
}
namespace layout_align {
enum : int32_t { TOP = 1, BOTTOM = 2, LEFT = 3, RIGHT = 4, CENTRE = 5 };
}

// A coordinate given as this is placed automatically.
inline constexpr float kAutomaticPosition = -10000.0F;

struct DefinitionLayout {
    int32_t form = 0;            // the form being defined
    int32_t gadget = 0;          // the gadget being defined (FDFGAD to FFIGDT)
    int32_t radio_group = 0;     // the current old-style radio group
    bool defining_radio = false; // an old-style radio group is being defined
    int32_t radio_reference = 0; // the gadget placed before that group
    int32_t last_gadget = 0;     // the gadget placed last; 0 for none
    int32_t path = layout_path::RIGHT;
    int32_t horizontal_align = layout_align::LEFT;
    int32_t vertical_align = layout_align::TOP;
    float horizontal_distance = 1.0F;  // characters
    float vertical_distance = 0.25F;   // lines
    float horizontal_margin = 0.0F;    // characters
    float vertical_margin = 0.0F;      // lines
    float factor_x = 0.0F;
    float factor_y = 0.0F;
    float extent_width = 0.0F;   // characters
    float extent_height = 0.0F;  // lines
};

DefinitionLayout& definition_layout();

// Starts the layout of the definition of form: defaults, margins of 4
// pixels, the content as wide as the title-bar widgets.
void start_definition_layout(int32_t form);

}  // namespace krv
