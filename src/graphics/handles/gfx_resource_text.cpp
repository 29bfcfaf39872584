/*
 * Fills a text's conversions from a list of arguments, reading the format itself and passing
 * snprintf only specs rebuilt from pieces it has recognised. The scan copies plain characters,
 * collects the spec of each conversion and hands it with the next argument to convert(), which
 * settles how text and numbers are shown.
 */
#include "graphics/handles/gfx_resource_text.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "platform/kandor/resource_texts.h"

namespace krv {
namespace {

constexpr std::string_view kFlags = "-+ #0";
constexpr std::string_view kConversions = "sdifFgGeE";

// A whole-number conversion of a value beyond the range prints the nearest end of it
// (no value at all prints nought) rather than converting out of range.
long long whole_number_of_resource(double value) {
    // The largest long long has no exact double, but 2^63 has, hence >= at the top. The lower end,
    // -2^63, is exact and still in range, hence the plain < there.
    constexpr double kTop = 9223372036854775808.0;  // 2^63, just past the largest long long
    // Must be tested apart, since both comparisons below are false for a NaN and it would reach
    // the cast.
    if (std::isnan(value)) return 0;
    if (value >= kTop) return std::numeric_limits<long long>::max();
    if (value < -kTop) return std::numeric_limits<long long>::min();
    return static_cast<long long>(value);
}

// One number by a spec built here from parsed parts only.
std::string format_number(std::string_view spec, char conversion, double value) {
    std::string format = "%";
    format += spec;
    std::vector<char> buffer(64);
    if (conversion == 'd' || conversion == 'i') {
        // Matches the long long argument; any l in the text was dropped from the spec, so "%5ld"
        // becomes "%5lld".
        format += "lld";
        const auto whole = whole_number_of_resource(value);
        int n = std::snprintf(buffer.data(), buffer.size(), format.c_str(), whole);
        if (n >= static_cast<int>(buffer.size())) {
            buffer.resize(static_cast<std::size_t>(n) + 1);
            n = std::snprintf(buffer.data(), buffer.size(), format.c_str(), whole);
        }
        return n < 0 ? std::string() : std::string(buffer.data(), static_cast<std::size_t>(n));
    }
    format += conversion;
    int n = std::snprintf(buffer.data(), buffer.size(), format.c_str(), value);
    // snprintf returns the length needed without the closing null. 1e99 by "%.2f" needs 103
    // characters, so the buffer grows to 104 and the number is printed again.
    if (n >= static_cast<int>(buffer.size())) {
        buffer.resize(static_cast<std::size_t>(n) + 1);
        n = std::snprintf(buffer.data(), buffer.size(), format.c_str(), value);
    }
    return n < 0 ? std::string() : std::string(buffer.data(), static_cast<std::size_t>(n));
}

std::string convert(std::string_view spec, char conversion, const GFX_TextArgument& argument) {
    // A text argument goes in whole, whatever the conversion, and ignores flags, width and
    // precision.
    if (const auto* text = std::get_if<std::string>(&argument)) return *text;
    const double value = std::get<double>(argument);
    // A number under %s is shown as by %g, also without its spec: 2.5 gives "2.5".
    if (conversion == 's') return format_number("", 'g', value);
    return format_number(spec, conversion, value);
}

}  // namespace

std::string gfx_format_text(std::string_view format, std::initializer_list<GFX_TextArgument> arguments) {
    std::string out;
    const GFX_TextArgument* next = arguments.begin();
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c != '%') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            i += 2;
            continue;
        }
        // Flags, a width of at most two digits, a precision of at most two.
        std::size_t j = i + 1;
        while (j < format.size() && kFlags.find(format[j]) != std::string_view::npos) ++j;
        // The two-digit limit bounds the padding a text can ask for. "%123d" stops at the 3, which
        // is no conversion, and so is shown as it stands.
        for (int d = 0; d < 2 && j < format.size() && format[j] >= '0' && format[j] <= '9'; ++d) ++j;
        if (j < format.size() && format[j] == '.') {
            ++j;
            for (int d = 0; d < 2 && j < format.size() && format[j] >= '0' && format[j] <= '9'; ++d) ++j;
        }
        while (j < format.size() && format[j] == 'l') ++j;
        if (j >= format.size() || kConversions.find(format[j]) == std::string_view::npos) {
            // Only the percent sign is copied and the scan goes on right behind it, so "100% of"
            // comes out unchanged.
            out += c;  // not a conversion: shown as it stands
            ++i;
            continue;
        }
        std::string spec;
        for (std::size_t k = i + 1; k < j; ++k) {
            if (format[k] != 'l') spec += format[k];
        }
        // A conversion without an argument adds nothing but is still skipped: "%d of %d" with only
        // 3 gives "3 of ". Inserted text is not scanned again, so a percent sign in an argument
        // stays as it is.
        if (next != arguments.end()) out += convert(spec, format[j], *next++);
        i = j + 1;
    }
    return out;
}

std::string gfx_resource_text(std::string_view key, std::initializer_list<GFX_TextArgument> arguments) {
    return gfx_format_text(kandor::UI_get_resource_string(key), arguments);
}

}  // namespace krv
