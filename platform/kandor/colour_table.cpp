#include <algorithm>
#include <array>
#include <string>

#include "platform/kandor/kandor.h"

namespace kandor {
namespace {

struct Entry {
    float red = 0.0F;
    float green = 0.0F;
    float blue = 0.0F;
    std::string name;
};

std::array<Entry, kColourTableSize>& colour_table() {
    static std::array<Entry, kColourTableSize> table{};
    return table;
}

float fraction(float value) { return value >= 0.0F ? std::min(value, 1.0F) : 0.0F; }

}  // namespace

bool CTCRGB(int32_t index, float red, float green, float blue) {
    if (index < 1 || index > kColourTableSize) return false;
    Entry& entry = colour_table()[static_cast<std::size_t>(index - 1)];
    entry.red = fraction(red);
    entry.green = fraction(green);
    entry.blue = fraction(blue);
    return true;
}

void CT_get_actual_rgb(int32_t index, float& red, float& green, float& blue) {
    Entry e;
    if (index >= 1 && index <= kColourTableSize) e = colour_table()[static_cast<std::size_t>(index - 1)];
    red = e.red;
    green = e.green;
    blue = e.blue;
}

bool CTCNAM(int32_t index, std::string_view name) {
    if (index < 1 || index > kColourTableSize) return false;
    colour_table()[static_cast<std::size_t>(index - 1)].name = std::string(name);
    return true;
}

int32_t CTQNAM(int32_t index, std::span<char> name) {
    std::fill(name.begin(), name.end(), ' ');
    if (index < 1 || index > kColourTableSize) return 0;
    const std::string& text = colour_table()[static_cast<std::size_t>(index - 1)].name;
    const std::size_t n = std::min(text.size(), name.size());
    std::copy_n(text.begin(), n, name.begin());
    return static_cast<int32_t>(n);
}

void CTRSET() { colour_table().fill(Entry{}); }

}  // namespace kandor
