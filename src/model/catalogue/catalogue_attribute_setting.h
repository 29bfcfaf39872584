#pragma once
// The catalogue commands that write one attribute of the current catalogue
// element: a step chooses the attribute, a later step delivers its value as
// a plain value or as an expression evaluated later for each design element,
// and the form the command replaces is removed.
// Implemented in krvcat/catalogue_attribute_setting.cpp.
#include <array>
#include <cstdint>

namespace krv {

inline constexpr int32_t kCatalogueValueRoom = 200;
inline constexpr int32_t kCatalogueCodeRoom = 6;

// The action's record: kept from step to step of one command and
// overwritten by the next.
struct CatalogueSettingRecord {
    std::array<int32_t, 2> element{};
    int32_t type = 0;
    int32_t attribute = 0;
    // The list of reals being built, where the next value goes and how many
    // were held before; the list target: 1 the parameters, 2 the given values.
    std::array<float, kCatalogueValueRoom> values{};
    int32_t position = 0;
    int32_t capacity = 0;
    int32_t list_target = 1;
    std::array<int32_t, kCatalogueCodeRoom> codes{};
    int32_t code_count = 0;
    int32_t lower = 0;
    float angle = 0.0F;
    // A parameter item made from a word (scale, kind, two argument words).
    std::array<int32_t, 4> item{};
};
CatalogueSettingRecord& catalogue_setting();

// Action routine of the catalogue value commands.
void SDJC(int32_t& step);

}  // namespace krv
