// The names the forms layer loads into the colour table. Where a name is
// also an X11 colour it has X11's value; brightred, coralred, darkslate,
// brightorange, lightgold, midnight, mauve and darkbrown are ours.
#include "platform/kandor/colour_names.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/kandor/toolkit_state.h"

namespace kandor {
namespace {

// Turns a colour name into its red, green and blue bytes by walking a fixed table from the top and
// comparing names with letter case ignored. The lookup hands out a pointer into this constant
// table, so a result stays valid for the whole run and must not be freed. The array's length is
// written out and has to follow the rows: one row too many does not compile, while a row too few
// leaves an entry with an empty name that an empty search would match.
constexpr std::array<NamedColour, 50> kColourNames{{
    {"black", 0, 0, 0},          {"white", 255, 255, 255},     {"whitesmoke", 245, 245, 245},
    {"ivory", 255, 255, 240},    {"grey", 190, 190, 190},      {"lightgrey", 211, 211, 211},
    {"darkgrey", 169, 169, 169}, {"darkslate", 47, 79, 79},    {"red", 255, 0, 0},
    {"brightred", 255, 40, 40},  {"coralred", 240, 80, 64},    {"tomato", 255, 99, 71},
    {"plum", 221, 160, 221},     {"deeppink", 255, 20, 147},   {"pink", 255, 192, 203},
    {"salmon", 250, 128, 114},   {"orange", 255, 165, 0},      {"brightorange", 255, 140, 24},
    {"orangered", 255, 69, 0},   {"maroon", 176, 48, 96},      {"yellow", 255, 255, 0},
    {"gold", 255, 215, 0},       {"lightyellow", 255, 255, 224}, {"lightgold", 238, 221, 130},
    {"yellowgreen", 154, 205, 50}, {"springgreen", 0, 255, 127}, {"green", 0, 255, 0},
    {"forestgreen", 34, 139, 34}, {"darkgreen", 0, 100, 0},    {"cyan", 0, 255, 255},
    {"turquoise", 64, 224, 208}, {"aquamarine", 127, 255, 212}, {"blue", 0, 0, 255},
    {"royalblue", 65, 105, 225}, {"navyblue", 0, 0, 128},      {"powderblue", 176, 224, 230},
    {"midnight", 25, 25, 112},   {"steelblue", 70, 130, 180},  {"indigo", 75, 0, 130},
    {"mauve", 200, 150, 220},    {"violet", 238, 130, 238},    {"magenta", 255, 0, 255},
    {"beige", 245, 245, 220},    {"wheat", 245, 222, 179},     {"tan", 210, 180, 140},
    {"sandybrown", 244, 164, 96}, {"brown", 165, 42, 42},      {"khaki", 240, 230, 140},
    {"chocolate", 210, 105, 30}, {"darkbrown", 92, 60, 30},
}};

}  // namespace

// The sizes are compared first because this form of std::equal reads as many characters from b as
// a has.
bool same_name(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // A plain char may be negative, and std::tolower is undefined for negative values
               // other than EOF.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

const NamedColour* find_colour_name(std::string_view name) {
    const auto found = std::find_if(kColourNames.begin(), kColourNames.end(),
                                    [name](const NamedColour& c) { return same_name(c.name, name); });
    return found != kColourNames.end() ? &*found : nullptr;
}

}  // namespace kandor
