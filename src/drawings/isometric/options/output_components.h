#pragma once
// The output components (per component kind the attributes written with the
// component), the user material table's definition and the dynamic detail
// parameters, with their reports.
// Implemented in output_components.cpp, material_table.cpp and
// dynamic_details.cpp (pending.cpp until they are built).
#include <array>
#include <cstdint>

namespace krv {

inline constexpr int32_t kComponentKinds = 27;

struct IsoOutputComponents {
    // Per kind 1 to 27: used flag, number, mode, attribute list, attribute count.
    std::array<std::array<int32_t, 5>, kComponentKinds + 1> table{};
    int32_t componentKind = 0;
    int32_t directionOption = 0;
    int32_t outputComponentsOn = 0;
    int32_t outputModeAll = 0;
};
IsoOutputComponents& iso_output_components();

void COMPON(int32_t& step);
void DIRECN(int32_t& step);

void QOUTCO(int32_t mode);
void QDDALL(int32_t mode);

}  // namespace krv
