#pragma once
// The parts of a CLOSEST block, read forwards from word 3; the evaluator and
// the text both read it this way.
// Implemented in closest_block.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "language/values/zodez/identifier_block.h"

namespace krv {

namespace closest_word {
inline constexpr int32_t kTypes = 6;
inline constexpr int32_t kEndOfTypes = 23;
inline constexpr int32_t kWith = 24;
inline constexpr int32_t kDirection = 25;
inline constexpr int32_t kExtent = 26;
inline constexpr int32_t kAfter = 27;
inline constexpr int32_t kFrom = 28;  // DOWN where the direction is expected
inline constexpr int32_t kSouth = 33;
}  // namespace closest_word

struct ClosestParts {
    std::vector<int32_t> types;
    std::span<const int32_t> with;
    int32_t direction_word = 0;  // 28 to 33, or 0 for a direction operand
    std::array<float, 3> direction{};
    std::span<const int32_t> direction_operand;
    std::span<const int32_t> extent;
    std::span<const int32_t> after;
    std::span<const int32_t> from;
};

// 0, or 117 for a block that does not have the parts in their order.
int32_t read_closest(const IdentifierBlock& block, ClosestParts& parts);

}  // namespace krv
