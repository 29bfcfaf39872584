#pragma once
// The choice of a component's catalogue item from its branch's
// specification without interaction, as the router and the pipe element
// wrappers make it.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

// Chooses the item for the specification attribute (the name code of SPRE,
// LSTU or HSTU) of the element and stores it. A bore of 0 or more is used as
// given; a negative one is derived and handed back. The flag says which
// neighbour gives a derived bore. Status 0, or 573 when nothing was chosen.
void ROMSEL(std::span<const int32_t, 2> element, int32_t attribute, float& bore, bool direction, int32_t& status);

// What the last ROMSEL call was handed, while the choice itself is not
// built (for the tests of its callers).
struct RomselArguments {
    std::array<int32_t, 2> element{};
    int32_t attribute = 0;
    float bore = 0.0F;
    bool direction = false;
    int32_t calls = 0;
};
const RomselArguments& romsel_last_arguments();
void romsel_forget_arguments();

}  // namespace krv
