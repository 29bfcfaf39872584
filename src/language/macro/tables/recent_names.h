#pragma once
// The few names a loop's lines look up time after time (the expression
// stacks, the operators and functions called) and what they stand for, so
// that a pass finds them without hashing. Only for tables whose entries,
// once made, stay for good: nothing here is ever dropped by a removal.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace krv {

// Names are short: up to 16 bytes they are compared as two words each, which
// overlap when the name is shorter, rather than by a call of memcmp.
inline bool same_short_name(std::string_view name, const std::string& held) {
    const std::size_t n = name.size();
    if (n != held.size()) return false;
    const char* a = name.data();
    const char* b = held.data();
    const auto words = [&](auto word) {
        using Word = decltype(word);
        Word a1, a2, b1, b2;
        std::memcpy(&a1, a, sizeof(Word));
        std::memcpy(&b1, b, sizeof(Word));
        std::memcpy(&a2, a + n - sizeof(Word), sizeof(Word));
        std::memcpy(&b2, b + n - sizeof(Word), sizeof(Word));
        return ((a1 ^ b1) | (a2 ^ b2)) == 0;
    };
    if (n >= 8 && n <= 16) return words(uint64_t{});
    if (n >= 4 && n < 8) return words(uint32_t{});
    if (n > 16) return std::memcmp(a, b, n) == 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

// The last few names found, each with its value; a new one takes the place
// of the oldest.
template <typename V, std::size_t N>
class RecentNames {
public:
    V* find(std::string_view name) const {
        for (std::size_t i = 0; i < used_; ++i) {
            if (same_short_name(name, names_[i])) return values_[i];
        }
        return nullptr;
    }

    void remember(std::string_view name, V* value) {
        names_[next_].assign(name);
        values_[next_] = value;
        next_ = (next_ + 1) % N;
        if (used_ < N) ++used_;
    }

    void clear() {
        used_ = 0;
        next_ = 0;
    }

private:
    std::array<std::string, N> names_{};
    std::array<V*, N> values_{};
    std::size_t used_ = 0;
    std::size_t next_ = 0;
};

}  // namespace krv
