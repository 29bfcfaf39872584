#pragma once
// The relations of the store's tree that the forms layer walks by.
#include <cstdint>

namespace krv::forms_tree {

inline constexpr int32_t kPreviousSibling = 3;
inline constexpr int32_t kNextSibling = 4;
inline constexpr int32_t kFirstChild = 5;
inline constexpr int32_t kLastChild = 6;
inline constexpr int32_t kParent = 7;

}  // namespace krv::forms_tree
