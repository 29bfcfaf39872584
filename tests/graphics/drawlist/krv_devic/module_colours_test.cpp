// The module's colour entries as the forms layer's start leaves the table
// and the module's start then names them.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "graphics/drawlist/krv_devic/module_colours.h"
#include "platform/kandor/kandor.h"
#include "ui/forms/fmscreen/workstation.h"

namespace krv {
namespace {

// CTQNAM returns the length of the name it put in the field, and the string is cut there, so
// nothing further along the 32 characters reaches the comparison.
std::string entry_name(int32_t entry) {
    std::array<char, 32> field{};
    const int32_t length = kandor::CTQNAM(entry, field);
    return std::string(field.data(), static_cast<std::size_t>(length));
}

std::array<int, 3> entry_rgb(int32_t entry) {
    float red = 0.0F;
    float green = 0.0F;
    float blue = 0.0F;
    kandor::CT_get_actual_rgb(entry, red, green, blue);
    // Rounds rather than truncates: 165 / 255 has no exact float, so orange's green could come
    // back a hair under 165 and a plain cast would give 164.
    const auto byte = [](float f) { return static_cast<int>(std::lround(f * 255.0F)); };
    return {byte(red), byte(green), byte(blue)};
}

TEST(ModuleColours, EntriesAreNamedOverTheFormsLayersTable) {
    // FWSCOL has to come before the module's calls, which name their entries over the table it
    // leaves. The last four rows depend on that order: 183, 196, 199 and 202 lie beside the
    // module's entries and must still hold the forms layer's colours.
    kandor::CTRSET();
    FWSCOL();
    GVPRNS(0);
    DECLMD();
    const struct {
        int32_t entry;
        const char* name;
        std::array<int, 3> rgb;
    } cases[] = {
        {184, "blue", {0, 0, 255}},         {185, "white", {255, 255, 255}},  {186, "white", {255, 255, 255}},
        {187, "red", {255, 0, 0}},          {188, "orange", {255, 165, 0}},   {189, "yellow", {255, 255, 0}},
        {190, "green", {0, 255, 0}},        {191, "tomato", {255, 99, 71}},   {192, "red", {255, 0, 0}},
        {193, "yellow", {255, 255, 0}},     {194, "lightgrey", {211, 211, 211}}, {195, "orange", {255, 165, 0}},
        {200, "white", {255, 255, 255}},    {201, "midnight", {25, 25, 112}},
        // Not the module's: as the forms layer left them.
        {183, "turquoise", {64, 224, 208}}, {196, "turquoise", {64, 224, 208}}, {199, "lightyellow", {255, 255, 224}},
        {202, "turquoise", {64, 224, 208}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(entry_name(c.entry), c.name) << c.entry;
        EXPECT_EQ(entry_rgb(c.entry), c.rgb) << c.entry;
    }
    // The colour table outlives this test, so it is reset again for whichever runs next in the
    // process.
    kandor::CTRSET();
}

}  // namespace
}  // namespace krv
