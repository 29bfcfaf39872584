/*
 * Holds the colour table: entries numbered from 1, each with red, green and blue as fractions from
 * 0 to 1 and, when it was set by name, that name. CTCRGB sets by value and CTCNAM by name; a
 * refusal by either leaves the entry alone and records a code that CTQERR returns. Each change, a
 * reset included, raises one revision counter, so a reader that keeps colours can tell when to
 * fetch them again. Being started is only a flag that CTQSIZ reports; setting and reading entries
 * do not ask for it.
 */
#include <algorithm>
#include <array>
#include <string>

#include "platform/kandor/colour_names.h"
#include "platform/kandor/kandor.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/kandor/toolkit_state.h"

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

// Counts the table's changes, for those that keep colours read from it.
uint64_t revision = 0;

// A NaN fails the comparison and becomes 0, so the table never holds one.
float fraction(float value) { return value >= 0.0F ? std::min(value, 1.0F) : 0.0F; }

// Returns false so that a caller can record the code and fail in one statement.
bool refused(int32_t code) {
    toolkit_state().colour_failure = code;
    return false;
}

}  // namespace

bool CTCRGB(int32_t index, float red, float green, float blue) {
    if (index < 1 || index > kColourTableSize) return refused(kColourOutsideTable);
    Entry& entry = colour_table()[static_cast<std::size_t>(index - 1)];
    entry.red = fraction(red);
    entry.green = fraction(green);
    entry.blue = fraction(blue);
    // A mixed entry has no name any more: its name would describe another colour.
    entry.name.clear();
    ++revision;
    return true;
}

void CT_get_actual_rgb(int32_t index, float& red, float& green, float& blue) {
    // An index outside the table reads as black and records no failure.
    static const Entry black;
    const Entry& e = index >= 1 && index <= kColourTableSize ? colour_table()[static_cast<std::size_t>(index - 1)] : black;
    red = e.red;
    green = e.green;
    blue = e.blue;
}

uint64_t CT_revision() { return revision; }

bool CTCNAM(int32_t index, std::string_view name) {
    if (index < 1 || index > kColourTableSize) return refused(kColourOutsideTable);
    const NamedColour* colour = find_colour_name(name);
    if (colour == nullptr || toolkit_state().refused_colour_names.contains(std::string(name))) {
        return refused(kColourNameUnknown);
    }
    Entry& entry = colour_table()[static_cast<std::size_t>(index - 1)];
    // Bytes become fractions: 255 gives 1.0 and 128 gives about 0.502.
    entry.red = static_cast<float>(colour->red) / 255.0F;
    entry.green = static_cast<float>(colour->green) / 255.0F;
    entry.blue = static_cast<float>(colour->blue) / 255.0F;
    // Keeps the caller's spelling, not the name table's.
    entry.name = std::string(name);
    ++revision;
    return true;
}

int32_t CTQNAM(int32_t index, std::span<char> name) {
    // Blanks come first, so even a bad index leaves a cleared buffer; no terminating null is
    // written.
    std::fill(name.begin(), name.end(), ' ');
    if (index < 1 || index > kColourTableSize) return 0;
    const std::string& text = colour_table()[static_cast<std::size_t>(index - 1)].name;
    const std::size_t n = std::min(text.size(), name.size());
    std::copy_n(text.begin(), n, name.begin());
    return static_cast<int32_t>(n);
}

void CT_get_rgb(int32_t index, float& red, float& green, float& blue) { CT_get_actual_rgb(index, red, green, blue); }

std::string CT_get_colourname(int32_t index) {
    if (index < 1 || index > kColourTableSize) return {};
    return colour_table()[static_cast<std::size_t>(index - 1)].name;
}

int32_t CTQERR() { return toolkit_state().colour_failure; }

void CTRSET() {
    colour_table().fill(Entry{});
    ++revision;
}

bool CTINIT(int32_t display, int32_t size, std::string_view /*policy*/) {
    ToolkitState& state = toolkit_state();
    if (state.refuse_colour_table || display == 0 || size < 1 || size > kColourTableSize) return false;
    CTRSET();
    state.colours_started = true;
    return true;
}

void CTSTOP() { toolkit_state().colours_started = false; }

int32_t CTQSIZ() { return toolkit_state().colours_started ? kColourTableSize : 0; }

}  // namespace kandor
