#pragma once
// The kernel's tree relation codes (store functions, picture-file tree codes,
// structure keywords) and their one translation into the memory areas' codes,
// which number the same relations otherwise.
#include <cstdint>

#include "system/memory/memory_areas.h"

namespace krv {

enum KernelRelation : int32_t {
    kLastSibling = 1,
    kFirstSibling = 2,
    kNextSibling = 3,
    kPreviousSibling = 4,
    kLastChild = 5,
    kFirstChild = 6,
    kOwner = 7,
};

// The memory areas' code of a kernel relation (1 first and 2 last member of
// the owner, 3 previous and 4 next sibling, 5 first and 6 last member, 7
// owner); a code outside 1 to 7 stays as it is.
constexpr int32_t kernel_relation(int32_t relation) {
    switch (relation) {
        case kLastSibling:
            return 2;
        case kFirstSibling:
            return 1;
        case kNextSibling:
            return 4;
        case kPreviousSibling:
            return 3;
        case kLastChild:
            return 6;
        case kFirstChild:
            return 5;
        default:
            return relation;
    }
}

// HQTREE and HINSEL in the kernel's codes.
inline bool kernel_tree_step(int32_t element, int32_t relation, int32_t& related) {
    return HQTREE(element, kernel_relation(relation), related);
}
inline void kernel_tree_insert(int32_t element, int32_t reference, int32_t relation) {
    HINSEL(element, reference, kernel_relation(relation));
}

}  // namespace krv
