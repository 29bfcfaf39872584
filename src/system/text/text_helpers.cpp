#include "system/text/text_helpers.h"

#include "runtime/console/console.h"
#include "system/text/fixed_text.h"

#include <algorithm>

namespace krv {
namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

int32_t TXTEQU(std::string_view text1, std::string_view text2) {
    std::size_t length = std::max(text1.size(), text2.size());
    for (std::size_t i = 0; i < length; ++i) {
        char a = i < text1.size() ? text1[i] : ' ';
        char b = i < text2.size() ? text2[i] : ' ';
        if (upper(a) != upper(b)) return 0;
    }
    return 1;
}

void UPCCPY(std::string_view source, std::span<char> target) {
    put_padded(target, source);
    std::size_t n = std::min(source.size(), target.size());
    std::transform(target.begin(), target.begin() + static_cast<std::ptrdiff_t>(n), target.begin(), upper);
}

int32_t ICHAR0(std::string_view text) { return text.empty() ? 32 : static_cast<unsigned char>(text.front()); }

void CHRCPY(std::span<char> target, std::string_view source) {
    if (!target.empty()) target.front() = source.empty() ? ' ' : source.front();
}

void BLKFIL(std::span<char> text) { std::fill(text.begin(), text.end(), ' '); }

void CSTRBP(std::span<const char> terminated, std::span<char> text) {
    auto end = std::find(terminated.begin(), terminated.end(), '\0');
    put_padded(text, std::string_view(terminated.data(), static_cast<std::size_t>(end - terminated.begin())));
}

void SETPTR(intptr_t value, intptr_t& cell) { cell = value; }

void SYCONW(std::string_view text) {
    CONOUT(" ");
    CONOUT(text);
}

}  // namespace krv
