#pragma once
// The function interface's tree iterators: a depth-first walk below an item,
// member by member. Once a step finds no further member the iterator is
// invalid (message 2010 from every function but the reset) until reset.
#include <cstdint>
#include <memory>

#include "geometry/values/d3_transform.h"

int32_t gm_CreateIterator(int32_t item);
// True when a further member was reached; level is its depth (1 for a member
// of the root), 0 otherwise.
bool gm_IteratorNextItem(int32_t iterator, int32_t& level);
int32_t gm_IteratorGetItem(int32_t iterator);
// The current item's placement relative to the root; the identity on failure.
D3_Transform gm_IteratorGetRelativeTransform(int32_t iterator);
// The same, owned by the caller; none on failure.
std::unique_ptr<D3_Transform> gm_GetRelativeTransform(int32_t iterator);
// 1, or -1 for an item subtracted an odd number of times; 0 on failure.
int32_t gm_IteratorGetSense(int32_t iterator);
// The next step skips the members of the current item.
void gm_IteratorNoDescend(int32_t iterator);
void gm_IteratorReset(int32_t iterator);
