// The colour names loaded into the toolkit's colour table at the start.
#include <array>
#include <string>

#include "platform/kandor/toolkit_calls.h"
#include "runtime/console/console.h"
#include "ui/forms/fmscreen/workstation.h"

namespace krv {
namespace {

// Fills entries 1 to 255 of the toolkit's colour table in layers: one default for every entry,
// then a high block, a low block and a few single entries. A later load replaces an earlier one,
// so the default has to come first.
constexpr std::size_t kColourNameLength = 24;

// The position decides the entry: "black" goes to 206 and "darkbrown" to 255. The block ends at
// the last entry, so a longer list would need a lower start.
constexpr std::array<std::string_view, 50> kHighColours{
    "black",     "white",     "whitesmoke", "ivory",        "grey",        "lightgrey",   "darkgrey",
    "darkslate", "red",       "brightred",  "coralred",     "tomato",      "plum",        "deeppink",
    "pink",      "salmon",    "orange",     "brightorange", "orangered",   "maroon",      "yellow",
    "gold",      "lightyellow", "lightgold", "yellowgreen", "springgreen", "green",       "forestgreen",
    "darkgreen", "cyan",      "turquoise",  "aquamarine",   "blue",        "royalblue",   "navyblue",
    "powderblue", "midnight", "steelblue",  "indigo",       "mauve",       "violet",      "magenta",
    "beige",     "wheat",     "tan",        "sandybrown",   "brown",       "khaki",       "chocolate",
    "darkbrown",
};

// These go to entries 1 to 16 in this order.
constexpr std::array<std::string_view, 16> kLowColours{
    "grey", "red",  "orange", "yellow",    "green",  "cyan",      "blue",  "violet",
    "brown", "white", "pink", "mauve", "turquoise", "indigo", "black", "magenta",
};

// A name the table refuses is reported and the start goes on.
void load(int32_t entry, std::string_view name) {
    if (kandor::CTCNAM(entry, name)) return;
    std::string padded(name);
    padded.resize(kColourNameLength, ' ');
    CONOUT(" Failed to allocate colour {" + padded + "}");
}

}  // namespace

void FWSCOL() {
    // Entries 17 to 198, 202 and 205 get no later load and keep this colour.
    for (int32_t entry = 1; entry <= 255; ++entry) load(entry, "turquoise");
    for (std::size_t i = 0; i < kHighColours.size(); ++i) load(206 + static_cast<int32_t>(i), kHighColours[i]);
    for (std::size_t i = 0; i < kLowColours.size(); ++i) load(1 + static_cast<int32_t>(i), kLowColours[i]);
    // The single entries lie between the two blocks, so they replace only the default.
    load(204, "gold");
    load(203, "lightyellow");
    load(199, "lightyellow");
    load(201, "midnight");
    load(200, "white");
}

}  // namespace krv
