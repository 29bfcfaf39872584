#pragma once
// The relations of the store's tree that the forms layer walks by.
#include <cstdint>

namespace krv::forms_tree {

// The first and last member of the element's owner.
inline constexpr int32_t kFirstMember = 1;
inline constexpr int32_t kLastMember = 2;
inline constexpr int32_t kPreviousSibling = 3;
inline constexpr int32_t kNextSibling = 4;
inline constexpr int32_t kFirstChild = 5;
inline constexpr int32_t kLastChild = 6;
inline constexpr int32_t kParent = 7;

}  // namespace krv::forms_tree
