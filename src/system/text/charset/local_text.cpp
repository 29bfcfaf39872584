#include "system/text/charset/local_text.h"

#include <algorithm>
#include <vector>

#include "system/text/charset/char_modes.h"
#include "system/text/charset/character_set.h"
#include "system/text/charset/code_pages.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

bool single_byte_code_page() { return UQSBYT() > 0; }

}  // namespace

int32_t local_text_of(std::span<const int32_t> text, std::span<char> local) {
    if (multibyte_edition()) return CHMBIL(text, local);
    if (single_byte_code_page()) {
        // The single-byte conversion maps the words in place: the caller's stay as they are.
        std::vector<int32_t> codes(text.begin(), text.end());
        return CHSBIL(codes, local);
    }
    const std::size_t n = std::min(text.size(), local.size());
    std::transform(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n), local.begin(),
                   [](int32_t c) { return static_cast<char>(c & 0xFF); });
    std::fill(local.begin() + static_cast<std::ptrdiff_t>(n), local.end(), ' ');
    return static_cast<int32_t>(n);
}

int32_t internal_text_of(std::string_view local, std::span<int32_t> text) {
    if (multibyte_edition()) return CHMBLI(local, text);
    if (single_byte_code_page()) return CHSBLI(local, text);
    const std::size_t n = std::min(local.size(), text.size());
    std::transform(local.begin(), local.begin() + static_cast<std::ptrdiff_t>(n), text.begin(),
                   [](char c) { return static_cast<int32_t>(static_cast<unsigned char>(c)); });
    return static_cast<int32_t>(n);
}

int32_t local_line_to_internal(std::string_view local, std::span<int32_t> text, bool& refused) {
    refused = false;
    const bool byte_for_byte = !multibyte_edition() && !single_byte_code_page();
    const bool east_asian = UQFMBT() || UQFMBK() || UQFMBJ() || UQFMBC();
    if (byte_for_byte && east_asian &&
        std::any_of(local.begin(), local.end(), [](char c) { return static_cast<unsigned char>(c) > 127; })) {
        refused = true;
        return 0;
    }
    return internal_text_of(local, text);
}

}  // namespace krv
