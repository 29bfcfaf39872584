#pragma once
// The size by kind of FZGSZE for callers that hold a view of the live
// gadget already. Implemented in gadget_sizes.cpp.
#include <cstdint>

#include "system/memory/memory_areas.h"

namespace krv {

void gadget_size(int32_t gadget, const KestroElementView& element, float& width, float& height);

}  // namespace krv
