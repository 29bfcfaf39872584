#pragma once
// The text of a number or a length, built piece by piece and appended to the
// current level in one step.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace krv {

// The automatic decimals of a 4-byte real in a mode (QADPLC's table).
int32_t automatic_decimals(float value, int32_t mode);

class NumberText {
public:
    NumberText() = default;
    NumberText(const NumberText&) = delete;
    NumberText& operator=(const NumberText&) = delete;

    void add(char c);
    void add(std::string_view text);
    void add_integer(int64_t value);
    // The real with automatic decimals, as QADR1 writes it in the mode.
    void add_automatic(float value, int32_t mode);

    // Appends the text so far to the current level.
    void flush();

private:
    std::array<char, 256> chars_;
    std::size_t length_ = 0;
};

}  // namespace krv
