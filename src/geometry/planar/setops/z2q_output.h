#pragma once
// How the library writes its lines: every line goes to the module's standard
// output through the console sink. List-directed lines put one blank between
// items, integers unpadded and reals in the shortest form that reads back;
// fixed-format fields are written to their exact width, filled with '*' when
// the value does not fit.
// Implemented in z2q_output.cpp.
#include <cstdint>
#include <string>
#include <string_view>

namespace krv {

class Z2QLine {
public:
    Z2QLine& operator<<(std::string_view text);
    Z2QLine& operator<<(const char* text) { return *this << std::string_view(text); }
    Z2QLine& operator<<(int32_t value);
    Z2QLine& operator<<(double value);
    const std::string& text() const { return text_; }
    // Writes the line and empties it.
    void write();

private:
    void separate();
    std::string text_;
    bool first_ = true;
};

// Writes one line as it stands.
void z2q_write_line(std::string_view line);

// Fixed-format fields: In and Fw.d.
std::string z2q_int_field(int32_t value, int width);
std::string z2q_real_field(double value, int width, int decimals);

}  // namespace krv
