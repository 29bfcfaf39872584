/*
 * Pushes copy twelve floats onto a single vector shared by all callers, and pops copy the newest
 * back into the caller's span, so pushes and pops must pair up in nested order.
 */
#include "geometry/backend/boxes/transform_stack.h"

#include <algorithm>
#include <array>
#include <vector>

namespace krv {
namespace {

struct TransformStackRecord {
    std::vector<std::array<float, 12>> transforms;
};
TransformStackRecord& transform_stack() {
    static TransformStackRecord record;
    return record;
}

}  // namespace

bool MTSTCK(int32_t operation, std::span<float, 12> transform) {
    std::vector<std::array<float, 12>>& stack = transform_stack().transforms;
    if (operation == kPushTransform) {
        std::array<float, 12> kept{};
        std::copy(transform.begin(), transform.end(), kept.begin());
        stack.push_back(kept);
        return true;
    }
    // An operation that is neither push nor pop is refused like a pop of an empty stack, with the
    // transform untouched.
    if (operation != kPopTransform || stack.empty()) return false;
    std::copy(stack.back().begin(), stack.back().end(), transform.begin());
    stack.pop_back();
    return true;
}

void clear_transform_stack() { transform_stack().transforms.clear(); }

}  // namespace krv
