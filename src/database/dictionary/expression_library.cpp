/*
 * Copies a fixed version text into the caller's characters, limited by both the span's size and
 * the width, with a negative width counting as 0.
 */
#include "database/dictionary/expression_library.h"

#include <algorithm>
#include <string_view>

#include "system/text/fixed_text.h"

namespace krv {

namespace {

constexpr std::string_view kVersion = "ZIZ 1.2";
static_assert(kVersion.size() == kExpressionLibraryVersionLength);

}  // namespace

void EXLVER(std::span<char> text, int32_t width) {
    const std::size_t used = std::min(text.size(), static_cast<std::size_t>(std::max(width, 0)));
    put_padded(text.first(used), kVersion);
}

}  // namespace krv
