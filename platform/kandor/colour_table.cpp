#include <algorithm>
#include <array>

#include "platform/kandor/kandor.h"

namespace kandor {
namespace {

struct Entry {
    float red = 0.0F;
    float green = 0.0F;
    float blue = 0.0F;
};

std::array<Entry, kColourTableSize>& colour_table() {
    static std::array<Entry, kColourTableSize> table{};
    return table;
}

float fraction(float value) { return value >= 0.0F ? std::min(value, 1.0F) : 0.0F; }

}  // namespace

bool CTCRGB(int32_t index, float red, float green, float blue) {
    if (index < 1 || index > kColourTableSize) return false;
    colour_table()[static_cast<std::size_t>(index - 1)] = Entry{fraction(red), fraction(green), fraction(blue)};
    return true;
}

void CT_get_actual_rgb(int32_t index, float& red, float& green, float& blue) {
    Entry e;
    if (index >= 1 && index <= kColourTableSize) e = colour_table()[static_cast<std::size_t>(index - 1)];
    red = e.red;
    green = e.green;
    blue = e.blue;
}

void CTRSET() { colour_table().fill(Entry{}); }

}  // namespace kandor
