#include "system/text/text_helpers.h"

#include "runtime/console/console.h"
#include "system/text/fixed_text.h"

#include <algorithm>

namespace krv {
namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

int32_t TXTEQU(std::string_view text1, std::string_view text2) {
    // The common length compared letter by letter, then the longer text's
    // tail against the blanks the shorter is padded with.
    const std::size_t common = std::min(text1.size(), text2.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (text1[i] != text2[i] && upper(text1[i]) != upper(text2[i])) return 0;
    }
    const std::string_view tail = (text1.size() > common ? text1 : text2).substr(common);
    return tail.find_first_not_of(' ') == std::string_view::npos ? 1 : 0;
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
