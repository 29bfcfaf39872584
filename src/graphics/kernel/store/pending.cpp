// ---- Picture-file upgrade and structure matching ------------------------------------
// The older picture-file layouts cannot be read yet: their upgrade answers
// false, so such a file fails with error 119. Matching a structural entity
// finds nothing.
#include <algorithm>

#include "graphics/kernel/store/picture_store_helpers.h"

namespace krv {

bool GKPFUP(int32_t /*header_element*/, int32_t /*element*/) { return false; }

void GKPKWK(std::span<int32_t> block, std::span<float> /*reals*/) {
    const std::size_t end = std::min<std::size_t>(6, block.size());
    std::fill(block.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(2, end)),
              block.begin() + static_cast<std::ptrdiff_t>(end), 0);
}

}  // namespace krv
