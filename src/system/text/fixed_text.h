#pragma once
// Blank-padded fixed-length text fields, the way the routine layer passes texts:
// a text goes in as a std::string_view and comes out into a caller's field
// (std::span<char>) that is filled with blanks after the text.
#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>

namespace krv {

// The text without its trailing blanks.
constexpr std::string_view trim_right(std::string_view text) {
    std::size_t n = text.size();
    while (n > 0 && text[n - 1] == ' ') --n;
    return text.substr(0, n);
}

// The text without its leading blanks.
constexpr std::string_view trim_left(std::string_view text) {
    std::size_t n = 0;
    while (n < text.size() && text[n] == ' ') ++n;
    return text.substr(n);
}

// Copies text into the field, cut at the field's length, and blank-pads the rest.
inline void put_padded(std::span<char> field, std::string_view text) {
    std::size_t n = std::min(field.size(), text.size());
    std::copy_n(text.begin(), n, field.begin());
    std::fill(field.begin() + static_cast<std::ptrdiff_t>(n), field.end(), ' ');
}

// A field's content as a view.
inline std::string_view view_of(std::span<const char> field) { return {field.data(), field.size()}; }

}  // namespace krv
