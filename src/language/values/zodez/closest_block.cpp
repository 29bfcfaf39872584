/*
 * Splits a block that ends in the CLOSEST marker into its parts with one cursor that moves forward
 * from word 3. The order is fixed: an optional type list, an optional condition, a required
 * direction, then optional extent, after and from operands. The types are copied, but the operand
 * parts are views into the block's words, so the block must outlive the ClosestParts. On 117 the
 * parts read before the error stay filled in, so they count for nothing unless the status is 0.
 */
#include "language/values/zodez/closest_block.h"

#include <optional>

namespace krv {
namespace {

// Indexed by the direction word minus 28, so the rows must keep the order of the words 28 to 33:
// word 30 picks row 2, EAST.
constexpr std::array<std::array<float, 3>, 6> kCompass{{
    {0.0F, 0.0F, -1.0F},  // DOWN
    {0.0F, 0.0F, 1.0F},   // UP
    {1.0F, 0.0F, 0.0F},   // EAST
    {0.0F, 1.0F, 0.0F},   // NORTH
    {-1.0F, 0.0F, 0.0F},  // WEST
    {0.0F, -1.0F, 0.0F},  // SOUTH
}};

// The sub-block that follows the word at p (its first word its length), with
// p moved past it.
std::optional<std::span<const int32_t>> sub_block(const IdentifierBlock& block, int32_t& p, int32_t last) {
    if (p + 1 > last) return std::nullopt;
    const int32_t n = block.at(p + 1);
    if (n < 1 || n > last) return std::nullopt;
    // The length counts itself and stays in the run: with p at 5 and word 6 holding 4, the run is
    // words 6 to 9 and p moves to 10.
    const auto run = block.run(p + 1, n, 3, last);
    if (!run) return std::nullopt;
    p += 1 + n;
    return run;
}

}  // namespace

int32_t read_closest(const IdentifierBlock& block, ClosestParts& parts) {
    constexpr int32_t kInvalid = identifier_status::kInvalidItem;
    const std::optional<int32_t> length = block.length();
    if (!length || block.at(*length) != identifier_item::kClosest) return kInvalid;
    const int32_t last = *length - 1;  // the words before the marker
    int32_t p = 3;
    const auto next_is = [&](int32_t word) { return p <= last && block.at(p) == word; };
    if (next_is(closest_word::kTypes)) {
        for (++p; p <= last && block.at(p) != closest_word::kEndOfTypes; ++p) parts.types.push_back(block.at(p));
        if (p > last) return kInvalid;
        ++p;
    }
    if (next_is(closest_word::kWith)) {
        const auto with = sub_block(block, p, last);
        if (!with) return kInvalid;
        parts.with = *with;
    }
    if (p > last) return kInvalid;
    const int32_t word = block.at(p);
    // Position decides what 28 means: here it is DOWN, after the direction it introduces the from
    // operand.
    if (word >= closest_word::kFrom && word <= closest_word::kSouth) {
        parts.direction_word = word;
        parts.direction = kCompass[static_cast<std::size_t>(word - closest_word::kFrom)];
        ++p;
    } else if (word == closest_word::kDirection) {
        const auto direction = sub_block(block, p, last);
        if (!direction) return kInvalid;
        parts.direction_operand = *direction;
    } else {
        return kInvalid;
    }
    const std::array<std::pair<int32_t, std::span<const int32_t>*>, 3> optional{
        {{closest_word::kExtent, &parts.extent}, {closest_word::kAfter, &parts.after}, {closest_word::kFrom, &parts.from}}};
    for (const auto& [marker, part] : optional) {
        if (!next_is(marker)) continue;
        const auto operand = sub_block(block, p, last);
        if (!operand) return kInvalid;
        *part = *operand;
    }
    // Words left over, such as an extent placed after the from operand, make the block invalid.
    return p == last + 1 ? 0 : kInvalid;
}

}  // namespace krv
