/*
 * Locates an item's operands from the position of its kind word, for a reader that walks a block
 * backwards. The kind decides how many words belong to it, and IdentifierBlock::run refuses a run
 * that reaches below word 3.
 */
#include "language/values/zodez/identifier_block.h"

namespace krv {

std::optional<std::span<const int32_t>> item_operands(const IdentifierBlock& block, int32_t p, int32_t kind) {
    namespace item = identifier_item;
    const int32_t last = p - 1;
    switch (kind) {
        case item::kReference: return block.run(p - 2, 2, 3, last);
        case item::kType:
        case item::kCount: return block.run(p - 1, 1, 3, last);
        case item::kAttribute: {
            const auto plain = block.run(p - 2, 2, 3, last);
            if (!plain) return std::nullopt;
            // A qualified attribute is stored as qualifier, marker, attribute, index, so four
            // words come back instead of two.
            if (p - 3 >= 3 && block.at(p - 3) == item::kQualifierMarker) return block.run(p - 4, 4, 3, last);
            return plain;
        }
        case item::kName:
        case item::kLine:
        case item::kLineSecond:
        case item::kPlineFirst:
        case item::kPlineSecond: {
            if (last < 3) return std::nullopt;
            const int32_t n = block.at(last);
            if (n < 0 || n > last) return std::nullopt;
            // With the kind word at 9 and a count of 3 in word 8, the run is words 5 to 8, count
            // included.
            return block.run(last - n, n + 1, 3, last);
        }
        default: return std::span<const int32_t>{};
    }
}

}  // namespace krv
