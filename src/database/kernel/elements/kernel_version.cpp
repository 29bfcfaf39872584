// The kernel version text, as the page layer and the module's plug read it.
#include <algorithm>

#include "database/kernel/elements/element_storage.h"
#include "database/kernel/pages/page_layout.h"

namespace krv {

void db4_kernel_version(std::span<char> text) {
    const std::size_t take = std::min(text.size(), kDbKernelVersion.size());
    std::copy_n(kDbKernelVersion.begin(), take, text.begin());
    std::fill(text.begin() + static_cast<std::ptrdiff_t>(take), text.end(), ' ');
}

}  // namespace krv
