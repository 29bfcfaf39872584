/*
 * Builds text lines item by item and formats fixed-width fields, with every finished line passing
 * through z2q_write_line to the console.
 */
#include "geometry/planar/setops/z2q_output.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "runtime/console/console.h"

namespace krv {

void Z2QLine::separate() {
    // A flag rather than an empty text_ marks the start, so an empty first item is still followed
    // by a blank.
    if (!first_) text_ += ' ';
    first_ = false;
}

Z2QLine& Z2QLine::operator<<(std::string_view text) {
    separate();
    text_ += text;
    return *this;
}

Z2QLine& Z2QLine::operator<<(int32_t value) {
    separate();
    text_ += std::to_string(value);
    return *this;
}

Z2QLine& Z2QLine::operator<<(double value) {
    separate();
    // The shortest form of a double takes at most 24 characters, so the conversion cannot run out
    // of room.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text_.append(buffer, result.ptr);
    return *this;
}

void Z2QLine::write() {
    z2q_write_line(text_);
    text_.clear();
    first_ = true;
}

void z2q_write_line(std::string_view line) { console_output_line(line); }

std::string z2q_int_field(int32_t value, int width) {
    char buffer[32];
    const int n = std::snprintf(buffer, sizeof buffer, "%*d", width, value);
    // The value 123 in width 2 gives "**", while 7 in width 3 is padded on the left.
    if (n > width) return std::string(static_cast<std::size_t>(width), '*');
    return buffer;
}

std::string z2q_real_field(double value, int width, int decimals) {
    // Without this test printf would write "inf" or "nan" into the field.
    if (!std::isfinite(value)) return std::string(static_cast<std::size_t>(width), '*');
    char buffer[400];
    const int n = std::snprintf(buffer, sizeof buffer, "%*.*f", width, decimals, value);
    if (n < 0 || n > width) return std::string(static_cast<std::size_t>(width), '*');
    return buffer;
}

}  // namespace krv
