/*
 * Names the module's colour entries by walking one constant table from the top down, and hands a
 * widget on to the comparison code; the two routines share no state.
 */
#include "graphics/drawlist/krv_devic/module_colours.h"

#include <array>
#include <string_view>

#include "checks/compare/comparison_start.h"
#include "platform/kandor/kandor.h"

namespace krv {
namespace {

struct ModuleColour {
    int32_t entry;
    std::string_view name;
};

// From the top entry down, the order they are named in.
constexpr std::array<ModuleColour, 14> kModuleColours{{
    {201, "midnight"},
    {200, "white"},
    {195, "orange"},
    {194, "lightgrey"},
    {193, "yellow"},
    {192, "red"},
    {191, "tomato"},
    {190, "green"},
    {189, "yellow"},
    {188, "orange"},
    {187, "red"},
    {186, "white"},
    {185, "white"},
    {184, "blue"},
}};

}  // namespace

void GVPRNS(int32_t widget) { CMPVBS(widget); }

void DECLMD() {
    // The entry number identifies a colour, so names may repeat: "white" goes to 200, 186 and 185.
    for (const ModuleColour& colour : kModuleColours) kandor::CTCNAM(colour.entry, colour.name);
}

}  // namespace krv
