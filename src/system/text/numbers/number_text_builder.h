#pragma once
// A small fixed-capacity text that the number engine builds numbers in; a
// number that would outgrow it is refused by the writer before it does.
// Implemented in number_writing.cpp.
#include <array>
#include <cstdint>
#include <string_view>

namespace krv::number_detail {

class NumberText {
public:
    static constexpr std::size_t kCapacity = 320;

    void push(char c) {
        if (size_ < kCapacity) chars_[size_++] = c;
    }
    void append(std::string_view text) {
        for (char c : text) push(c);
    }
    void clear() { size_ = 0; }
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
