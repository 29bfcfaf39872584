#pragma once
// HIGHLIGHT and UNHIGHLIGHT: drawn elements shown in a colour or a
// translucency of their own, or given back their drawn colours, by the clash
// display; and one identified item at a time, handled as a tube piece,
// optionally over a length of it. The draw list itself does not change.
// Implemented in highlight_command.cpp and item_highlight.cpp.
#include <cstdint>

namespace krv {

inline constexpr int32_t kDefaultHighlightColour = 200;

// What the HIGHLIGHT steps keep between steps and commands.
struct HighlightState {
    bool collected = false;  // a selection was evaluated in this command
    int32_t colour = kDefaultHighlightColour;
};
HighlightState& highlight_state();

// What the identified-item steps keep: kind 3 to 6 and the restriction
// (HANGER) flag of each command, the highlight's length and colour.
struct ItemHighlightState {
    int32_t kind = 3;
    bool restricted = false;
    bool length_given = false;
    float length = 0.0F;
    int32_t colour = kDefaultHighlightColour;
};
ItemHighlightState& item_highlight_state();
ItemHighlightState& item_unhighlight_state();

// The command actions.
void HIGH(int32_t& step);
void HLID(int32_t& step);
void UHLID(int32_t& step);

}  // namespace krv
