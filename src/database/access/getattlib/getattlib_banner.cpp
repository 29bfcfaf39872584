// The version banner of the typed getters.
#include <algorithm>
#include <string_view>

#include "database/access/getattlib/typed_getters.h"

namespace krv {

void GATBAN(std::span<char> text, int32_t& length) {
    constexpr std::string_view kBanner = "GETATTLIB 1.0";
    std::fill(text.begin(), text.end(), ' ');
    std::copy_n(kBanner.begin(), std::min(kBanner.size(), text.size()), text.begin());
    length = static_cast<int32_t>(kBanner.size());
}

}  // namespace krv
