#pragma once
// The colour names the colour table resolves, with their red, green and
// blue (0 to 255). Internal to platform/kandor/.
#include <cstdint>
#include <string_view>

namespace kandor {

struct NamedColour {
    std::string_view name;
    uint8_t red;
    uint8_t green;
    uint8_t blue;
};

// The colour of a name (letter case ignored), null for an unknown name.
const NamedColour* find_colour_name(std::string_view name);

}  // namespace kandor
