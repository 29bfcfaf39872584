#pragma once
// The size by kind of FZGSZE for callers that hold the gadget's words
// already. Implemented in gadget_sizes.cpp.
#include <cstdint>

#include "ui/forms/fmgadget/gadget_words.h"

namespace krv {

void gadget_size(int32_t gadget, int32_t kind, const GadgetWords& words, float& width, float& height);

}  // namespace krv
