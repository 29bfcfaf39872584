#pragma once
// One seed of the driver: the chunks of both sides grown around it, paired
// and compared, or reported as not found on the model side.
// Implemented in seed_pairing.cpp.
#include <array>
#include <cstdint>

namespace krv {

struct SeedRun {
    int32_t ref_context = 0;
    int32_t target_context = 0;
    std::array<char, 120> label{};
    int32_t level = 0;
    int32_t results = 0;
    bool equivalent = true;
};

void compare_seed(SeedRun& run, int32_t& status);

}  // namespace krv
