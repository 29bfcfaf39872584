#pragma once
// Taking a fuzzer's input apart: small numbers from its first bytes, texts up
// to a separator, and texts held one character per word as the routine layer
// keeps them.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace krv::fuzzing {

class FuzzInput {
public:
    FuzzInput(const uint8_t* data, std::size_t size)
        : rest_(reinterpret_cast<const char*>(data), size) {}

    // The next byte (0 once the input is used up).
    uint8_t byte() {
        if (rest_.empty()) return 0;
        const auto value = static_cast<uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return value;
    }

    // The next four bytes, most significant first.
    int32_t word() {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value = value << 8 | byte();
        return static_cast<int32_t>(value);
    }

    // A number from lowest to highest (inclusive) taken from one byte.
    int32_t small(int32_t lowest, int32_t highest) {
        return lowest + static_cast<int32_t>(byte() % static_cast<uint32_t>(highest - lowest + 1));
    }

    // The text up to the next separator (which is taken), or all the rest.
    std::string_view text_until(char separator) {
        const std::size_t end = rest_.find(separator);
        const std::string_view text = rest_.substr(0, end);
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        return text;
    }

    std::string_view rest() {
        const std::string_view text = rest_;
        rest_ = {};
        return text;
    }

    bool empty() const { return rest_.empty(); }

private:
    std::string_view rest_;
};

// One character per word, as the routine layer holds texts.
inline std::vector<int32_t> words_of(std::string_view text) {
    std::vector<int32_t> words;
    words.reserve(text.size());
    for (char c : text) words.push_back(static_cast<unsigned char>(c));
    return words;
}

// A promise of the routine's contract that the input broke: reported like a
// sanitizer finding, so the fuzzer keeps the input.
inline void require(bool kept, const char* promise) {
    if (kept) return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

}  // namespace krv::fuzzing
