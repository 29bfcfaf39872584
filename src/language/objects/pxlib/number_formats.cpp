// Numbers to text under a FORMAT: lengths, areas and volumes brought from the
// distance unit into millimetres, metres, inches, feet or feet and inches,
// with fractions of an inch, labels and padding; and texts back to numbers
// and truth values through the values' own conversions. The arithmetic is
// single precision throughout, as the formatters write it.
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "language/expressions/text_functions.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_errors.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/objects/pxlib/conversion_stack.h"
#include "language/objects/pxlib/number_format.h"
#include "language/objects/pxlib/px_values.h"
#include "language/objects/pxlib/pxlib_trace.h"
#include "language/objects/system_objects.h"
#include "language/values/expression_errors.h"
#include "language/values/expression_library.h"
#include "language/values/unit_settings.h"
#include "model/catalogue/unit_settings.h"
#include "module/sp/input_processor.h"
#include "runtime/messages/message_routines.h"
#include "system/text/numbers/misc_conversions.h"
#include "system/text/numbers/number_text.h"

namespace krv {
namespace {

using namespace std::string_view_literals;

// The text of a formatted number is built in 50 characters.
constexpr std::size_t kFormattedLimit = 50;
// The name code of millimetres as the current distance unit.
constexpr int32_t kMillimetres = 531805;
// The distance formatter's code for a value already in millimetres.
constexpr int32_t kNoInchConversion = 815421;
// The single-precision formatter writes no more decimals.
constexpr int32_t kMostDecimals = 10;
constexpr float kDistanceLimit = 100'000'000.0F;
constexpr std::string_view kRealLead = "VOSKPXCNVS REAL ";
constexpr std::size_t kCommandTextLimit = 240;

// The text a FORMAT writes into, cut at 50 characters: held in place, and
// made a string once at the end.
bool text_in_place = true;

class Formatted {
public:
    [[gnu::always_inline]] void append(std::string_view text) {
        const std::size_t n = std::min(text.size(), kFormattedLimit - size_);
        if (text_in_place && n <= kShortPiece) {
            // Labels, separators and digits are a few characters: a call
            // to copy them cost more than the copy.
            for (std::size_t i = 0; i < n; ++i) text_[size_ + i] = text[i];
        } else {
            std::copy_n(text.data(), n, text_.data() + size_);
        }
        size_ += n;
    }
    void real(float value, std::string_view word) {
        std::array<char, 64> field{};
        const int32_t used = std::clamp(SYFMTR(value, word, field), 0, static_cast<int32_t>(field.size()));
        append(std::string_view(field.data(), static_cast<std::size_t>(used)));
    }
    // An integer in natural width (the format word " "), in at least two
    // digits with leading zeros ("I2") or right-justified in two places
    // ("R2"), as the integer formatter writes them, without taking a format
    // word apart.
    enum class Width { natural, zeros, blanks };
    // Inlined: a call with its saved registers cost more than the digits.
    [[gnu::always_inline]] void integer(int32_t value, Width width) {
        if (text_in_place && size_ + kIntegerRoom <= kFormattedLimit) {
            // Written where it goes, the short number's lead first.
            char* at = text_.data() + size_;
            if (width != Width::natural && value >= 0 && value < 10) *at++ = width == Width::zeros ? '0' : ' ';
            if (value >= 0 && value < 1000) {
                // Feet, inches and sixteenths: a few digits, no call.
                if (value >= 100) *at++ = static_cast<char>('0' + value / 100);
                if (value >= 10) *at++ = static_cast<char>('0' + value / 10 % 10);
                *at++ = static_cast<char>('0' + value % 10);
            } else {
                at = std::to_chars(at, text_.data() + kFormattedLimit, value).ptr;
            }
            size_ = static_cast<std::size_t>(at - text_.data());
            return;
        }
        std::array<char, 16> digits;
        const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
        const std::string_view number(digits.data(), static_cast<std::size_t>(written.ptr - digits.data()));
        if (number.size() < 2 && width != Width::natural) append(width == Width::zeros ? "0" : " ");
        append(number);
    }
    std::size_t size() const { return size_; }
    char& at(std::size_t i) { return text_[i]; }
    void pop_back() { --size_; }
    void copy_into(std::string& text) const { text.assign(text_.data(), size_); }

private:
    static constexpr std::size_t kShortPiece = 16;
    // A lead and the digits of any int32_t.
    static constexpr std::size_t kIntegerRoom = 12;
    std::array<char, kFormattedLimit> text_;
    std::size_t size_ = 0;
};

bool halving_gcd = true;

// The greatest common divisor of two positive numbers, IGCD's answer for
// them, by halving and subtracting: Euclid's divisions were a fifth of a
// value's formatting.
int32_t positive_gcd(int32_t a, int32_t b) {
    auto x = static_cast<uint32_t>(a);
    auto y = static_cast<uint32_t>(b);
    const int shift = std::countr_zero(x | y);
    // A denominator of a power of two, as fractions of an inch mostly are,
    // shares only its twos.
    if (text_in_place && (y & (y - 1)) == 0) return static_cast<int32_t>(1U << shift);
    x >>= std::countr_zero(x);
    do {
        y >>= std::countr_zero(y);
        if (x > y) std::swap(x, y);
        y -= x;
    } while (y != 0);
    return static_cast<int32_t>(x << shift);
}

std::size_t digits(int32_t value) {
    std::size_t count = 1;
    for (; value >= 10; value /= 10) ++count;
    return count;
}

float power(float base, int32_t p) {
    float result = 1.0F;
    for (int32_t i = 0; i < p; ++i) result *= base;
    return result;
}

std::string trimmed(std::string text) {
    const std::size_t end = text.find_last_not_of(' ');
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

// The FORMAT's members that this conversion reads, with their defaults.
std::optional<std::string> text_member(const PxMembers& format, std::string_view member, std::size_t limit) {
    std::optional<std::string> text = format.string(member);
    if (text && text->size() > limit) text->resize(limit);
    return text;
}

int32_t format_error(int32_t message) { return ZEKCEO(2, message, true); }

// Whether the text is the word: a compare of a few bytes in place, where
// a view's compare was a call for each word tried.
template <std::size_t N>
bool is_word(std::string_view text, const char (&word)[N]) {
    return text.size() == N - 1 && std::equal(text.begin(), text.end(), word);
}

// The units a FORMAT names, told apart once a value.
enum class Units { other, metres, inches, feet, feet_and_inches };

Units units_named(std::string_view units) {
    if (is_word(units, "M")) return Units::metres;
    if (is_word(units, "INCH")) return Units::inches;
    if (is_word(units, "FEET")) return Units::feet;
    if (is_word(units, "FINCH")) return Units::feet_and_inches;
    return Units::other;
}

// The value brought into the FORMAT's units; an error token when they do
// not fit the dimension.
int32_t convert_units(int32_t p, std::string_view units, Units named, float& x) {
    if (QDISUN() != kMillimetres) x *= power(25.4F, p);
    if (!units.empty() && units[0] == '\'') {
        std::vector<int32_t> name{static_cast<int32_t>(units.size() - 1)};
        for (std::size_t i = 1; i < units.size(); ++i) name.push_back(static_cast<unsigned char>(units[i]));
        float factor = 1.0F;
        float offset = 0.0F;
        bool found = false;
        UNISRC(name, factor, offset, found);
        const std::string unit(units.substr(1));
        MRSNCH(1, unit, static_cast<int32_t>(unit.size()));
        if (!found) return format_error(809);
        if (p == 1) {
            x = (x - offset) / factor;
        } else if (offset != 0.0F) {
            return format_error(810);
        } else {
            x /= power(factor, p);
        }
        return 0;
    }
    if (named == Units::metres) {
        x /= power(1000.0F, p);
    } else if (named == Units::inches) {
        x /= power(25.4F, p);
    } else if (named == Units::feet) {
        x /= power(304.8F, p);
    } else if (named == Units::feet_and_inches) {
        if (p != 1) return format_error(817);
        x /= 25.4F;
    }
    return 0;
}

void write_decimal(const PxNumberFormat& format, float x, Formatted& out) {
    const int32_t dp = format.decimals;
    out.real(x, dp == 0 ? std::string("IM") : "F" + std::to_string(dp));
    out.append(format.label);
}

void write_inches(const PxNumberFormat& format, bool feet_and_inches, float x, Formatted& out) {
    if (x < 0.0F) out.append("-");
    float a = std::fabs(x);
    float w = std::trunc(a);
    const bool fraction = format.fraction;
    int32_t n = 0;
    int32_t d = 1;
    std::size_t fraction_width = 0;
    if (fraction) {
        d = format.denominator;
        const float df = static_cast<float>(d);
        n = static_cast<int32_t>(std::trunc(df * ((a - w) + 1.0F / (2.0F * df))));
        if (n > 0) {
            int32_t divisor = 1;
            if (halving_gcd) {
                divisor = positive_gcd(n, d);
            } else {
                IGCD(n, d, divisor);
            }
            if (divisor > 1) {
                n /= divisor;
                d /= divisor;
            }
            if (n == d) {
                w += 1.0F;
                n = 0;
            }
        }
        fraction_width = digits(d - 1) + digits(d) + 1;
    }
    const bool zeros = format.zeros;
    const std::string& separator = format.inch_separator;
    const std::string& label = format.label;
    bool feet_written = false;
    if (feet_and_inches) {
        const float feet = std::trunc(w / 12.0F);
        w -= 12.0F * feet;
        a -= 12.0F * feet;
        if (zeros || feet > 0.0F) {
            out.integer(static_cast<int32_t>(feet), Formatted::Width::natural);
            out.append(format.feet_label);
            feet_written = true;
        }
    }
    if (fraction) {
        bool inches_written = false;
        if (!(n > 0 && !zeros && !feet_written && w <= 0.0F)) {
            const Formatted::Width width = !feet_written ? Formatted::Width::natural
                                           : zeros       ? Formatted::Width::zeros
                                                         : Formatted::Width::blanks;
            out.integer(static_cast<int32_t>(w), width);
            inches_written = true;
        }
        const std::size_t pad_width = fraction_width + out.size() + label.size();
        if (n > 0) {
            if (inches_written && !separator.empty()) out.append(separator);
            out.integer(n, Formatted::Width::natural);
            out.append("/");
            out.integer(d, Formatted::Width::natural);
        }
        out.append(label);
        if (format.pad_fractions && out.size() < pad_width) out.append(std::string(pad_width - out.size(), ' '));
        return;
    }
    const int32_t dp = format.decimals;
    std::string word = "F" + std::to_string(dp);
    if (feet_written) word += "R" + std::to_string(dp + 3);
    const std::size_t start = out.size();
    out.real(a, word);
    if (zeros && feet_written && out.size() > start && out.at(start) == ' ') out.at(start) = '0';
    if (dp == 0 && out.size() > start) out.pop_back();
    out.append(label);
}

// The text of a REAL under the FORMAT; an error token when the FORMAT
// cannot be applied.
int32_t format_real(double value, const PxNumberFormat& format, Formatted& out) {
    float x = static_cast<float>(value);
    // Views compared with views: their lengths first, no copy of the units.
    const std::string_view dimension = format.dimension;
    Units named = Units::other;
    const bool length = is_word(dimension, "L");
    if (!is_word(dimension, "NONE")) {
        const int32_t p = length ? 1 : is_word(dimension, "L3") ? 3 : is_word(dimension, "L2") ? 2 : 0;
        if (p == 0) {
            // Not abandoned as well: the abandon would skip the statement
            // that reports the error, and the command would fail silently.
            MRSNCH(1, dimension, static_cast<int32_t>(dimension.size()));
            return format_error(814);
        }
        named = units_named(format.units);
        if (const int32_t error = convert_units(p, format.units, named, x); error != 0) return error;
    }
    if (length && (named == Units::inches || named == Units::feet_and_inches)) {
        write_inches(format, named == Units::feet_and_inches, x, out);
    } else {
        write_decimal(format, x, out);
    }
    return 0;
}

// The source's own method without arguments copied into the result.
int32_t own_conversion(std::string_view method, int32_t result, int32_t source, int32_t named) {
    const std::array<int32_t, 1> arguments{source};
    int32_t answer = 0;
    if (ZEKMIN(method, arguments, 1, answer) == 1) {
        ZEKCPV(result, answer);
        return result;
    }
    if (answer != 0) return answer;
    const std::array<int32_t, 1> tokens{named};
    return NXERNM(method, static_cast<int32_t>(method.size()), tokens, 1);
}

}  // namespace

PxNumberFormat::PxNumberFormat(int32_t token) {
    const PxMembers format(token);
    dimension = trimmed(text_member(format, "DIMENSION", kPxTextLimit).value_or(""));
    if (dimension.empty()) dimension = "NONE";
    units = trimmed(text_member(format, "UNITS", 50).value_or(QDISUN() == kMillimetres ? "MM" : "INCH"));
    const double dp = format.real("DP").value_or(2.0);
    decimals = static_cast<int32_t>(std::clamp(std::trunc(dp), 0.0, static_cast<double>(kMostDecimals)));
    label = text_member(format, "LABEL", 50).value_or("");
    fraction = format.boolean("FRACTION").value_or(false);
    const double d = std::trunc(format.real("DENOMINATOR").value_or(32.0));
    denominator = d < 1.0 ? 1 : static_cast<int32_t>(std::min(d, 1'000'000.0));
    zeros = format.boolean("ZEROS").value_or(true);
    inch_separator = text_member(format, "INCHSEPARATOR", 50).value_or(" ");
    feet_label = text_member(format, "FTLABEL", kPxTextLimit).value_or("'");
    pad_fractions = format.boolean("PADFRACTIONS").value_or(false);
}

void px_set_halving_gcd(bool on) { halving_gcd = on; }

void px_set_text_in_place(bool on) { text_in_place = on; }

int32_t px_format_value(double value, const PxNumberFormat& format, std::string& text) {
    Formatted out;
    const int32_t error = format_real(value, format, out);
    out.copy_into(text);
    return error;
}

int32_t px_format_real(double value, int32_t format, std::string& text) {
    return px_format_value(value, PxNumberFormat(format), text);
}

int32_t PXSTRF(std::span<const int32_t> tokens, int32_t& count, int32_t& /*error*/) {
    const PxTrace trace("pxlib/PXSTRF");
    if (tokens.empty()) return 0;
    int32_t result = 0;
    std::size_t source_at = 0;
    if (px_type(tokens[0]) == "STRING") {
        result = tokens[0];
        source_at = count == 2 ? 0 : 1;
    } else {
        result = ZEKCV(" ", 1, "STRING", 6, false);
    }
    if (source_at >= tokens.size()) return result;
    const int32_t source = tokens[source_at];
    const int32_t format = source_at + 1 < tokens.size() ? tokens[source_at + 1] : 0;
    const std::string type = px_type(source);
    if (type == "STRING" || type == "BOOLEAN") {
        if (!ZEKIST(source)) {
            px_set_string(result, "");
            return result;
        }
        return own_conversion("STRING", result, source, source);
    }
    if (type != "REAL") return result;
    double value = 0.0;
    if (!ZEKGRV(source, value)) {
        px_set_string(result, "");
        return result;
    }
    std::string text;
    if (const int32_t failure = px_format_real(value, format, text); failure != 0) return failure;
    px_set_string(result, text);
    return result;
}

int32_t PXBOOL(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const PxTrace trace("pxlib/PXBOOL");
    const PxCall call = px_call(tokens, "BOOLEAN");
    if (call.result == 0 || call.source == 0) return call.result;
    return own_conversion("BOOLEAN", call.result, call.source, tokens[0]);
}

int32_t PXREAL(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const PxTrace trace("pxlib/PXREAL");
    const PxCall call = px_call(tokens, "REAL");
    if (call.result == 0 || call.source == 0) return call.result;
    const std::optional<std::string> text = px_string(call.source);
    if (!text || text->find_first_not_of(' ') == std::string::npos) return call.result;
    const int32_t format = call.source_at + 1 < tokens.size() ? tokens[call.source_at + 1] : 0;
    ZEKPSH(kConvertStack, format);
    std::string line(kRealLead);
    line += text->substr(0, kCommandTextLimit);
    const int32_t failure = CIEXEC(line);
    if (failure == 0) {
        const int32_t value = ZEKPOP(kConvertStack);
        ZEKCPV(call.result, value);
        return call.result;
    }
    // A line refused before the action took the FORMAT leaves it there.
    if (const int32_t top = ZEKPOP(kConvertStack); top != 0 && top != format) ZEKPSH(kConvertStack, top);
    return PXASYN(failure, "REAL", 4);
}

int32_t PXDIST(std::span<const int32_t> tokens, int32_t& count, int32_t& /*error*/) {
    const PxTrace trace("pxlib/PXDIST");
    if (tokens.empty()) return 0;
    constexpr std::string_view kName = "DISTANCE";
    const auto unset = [&](int32_t position) { return NXERUS(position, kName, static_cast<int32_t>(kName.size())); };
    double value = 0.0;
    if (px_type(tokens[0]) != "REAL" || !ZEKGRV(tokens[0], value)) return unset(1);
    std::array<int32_t, 256> words{};
    int32_t length = 0;
    if (count <= 1 || tokens.size() < 6) {
        int32_t status = 0;
        EXDIST(static_cast<float>(value), kNoInchConversion, words, length, status);
    } else {
        std::array<bool, 5> flags{};
        double precision = 0.0;
        for (std::size_t i = 1; i <= 5; ++i) {
            const bool set = i == 4 ? px_type(tokens[i]) == "REAL" && ZEKGRV(tokens[i], precision)
                                    : px_type(tokens[i]) == "BOOLEAN" && ZEKGBV(tokens[i], flags[i - 1]);
            if (!set) return unset(static_cast<int32_t>(i) + 1);
        }
        if (std::fabs(value) > kDistanceLimit) return ZEKCEO(2, 455, true);
        EXDST6(static_cast<float>(value), flags[0], flags[1], flags[2], static_cast<int32_t>(std::trunc(precision)),
               flags[4], words, length);
    }
    length = std::clamp<int32_t>(length, 0, static_cast<int32_t>(words.size()));
    const int32_t result = ZEKCV(" ", 1, "STRING", 6, false);
    NXSFSV(result, std::span<const int32_t>(words.data(), static_cast<std::size_t>(length)), length);
    return result;
}

}  // namespace krv
