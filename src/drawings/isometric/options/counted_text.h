#pragma once
// Counted texts of the isometric records: a count word, then one character
// code per word up to the text's capacity. The words past the count are kept
// at zero, so that two records holding the same texts compare equal.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace krv {

template <std::size_t Capacity>
struct IsoCountedText {
    int32_t count = 0;
    std::array<int32_t, Capacity> chars{};

    static constexpr int32_t capacity() { return static_cast<int32_t>(Capacity); }

    // Stores as much of the text as fits; answers whether all of it did.
    bool assign(std::string_view text) {
        const std::size_t kept = std::min(text.size(), Capacity);
        chars.fill(0);
        for (std::size_t i = 0; i < kept; ++i) chars[i] = static_cast<unsigned char>(text[i]);
        count = static_cast<int32_t>(kept);
        return kept == text.size();
    }
    // Appends a line break and as much of the text as the rest of the capacity takes.
    void append_line(std::string_view text) {
        if (count >= capacity()) return;
        chars[static_cast<std::size_t>(count++)] = '\n';
        const std::size_t kept = std::min(text.size(), Capacity - static_cast<std::size_t>(count));
        for (std::size_t i = 0; i < kept; ++i) chars[static_cast<std::size_t>(count) + i] = static_cast<unsigned char>(text[i]);
        count += static_cast<int32_t>(kept);
    }
    void clear() {
        count = 0;
        chars.fill(0);
    }
    // The characters held; a count outside 0..capacity is read within it.
    std::string text() const {
        const auto n = static_cast<std::size_t>(std::clamp(count, int32_t{0}, capacity()));
        std::string result(n, ' ');
        for (std::size_t i = 0; i < n; ++i) result[i] = static_cast<char>(chars[i] & 0xff);
        return result;
    }
    bool operator==(const IsoCountedText&) const = default;
};

}  // namespace krv
