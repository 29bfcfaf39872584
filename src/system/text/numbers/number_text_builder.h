#pragma once
// A small fixed-capacity text that the number engine builds numbers in; a
// number that would outgrow it is refused by the writer before it does.
// Implemented in number_writing.cpp.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace krv::number_detail {

class NumberText {
public:
    static constexpr std::size_t kCapacity = 320;

    void push(char c) {
        if (size_ < kCapacity) chars_[size_++] = c;
    }
    void append(std::string_view text) {
        std::size_t n = std::min(text.size(), kCapacity - size_);
        std::memcpy(chars_.data() + size_, text.data(), n);
        size_ += n;
    }
    void append(std::size_t count, char c) {
        std::size_t n = std::min(count, kCapacity - size_);
        std::memset(chars_.data() + size_, c, n);
        size_ += n;
    }
    void clear() { size_ = 0; }
    // For a writer that has checked that what it writes fits: write from
    // end(), then hand the new end to set_end.
    char* end() { return chars_.data() + size_; }
    void set_end(const char* end) { size_ = static_cast<std::size_t>(end - chars_.data()); }
    std::size_t size() const { return size_; }
    std::string_view view() const { return {chars_.data(), size_}; }

private:
    std::array<char, kCapacity> chars_;  // only the first size_ are meaningful
    std::size_t size_ = 0;
};

// Appends value in the base (2 to 16) with at least min_digits digits, "-"
// before a negative value and "+" before a positive one when sign is set.
void append_integer(NumberText& text, int64_t value, int base, int min_digits, bool sign);

}  // namespace krv::number_detail
