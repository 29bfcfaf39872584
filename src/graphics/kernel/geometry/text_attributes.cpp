// Packed text attributes, character codes of multi-byte fonts, the bytes of
// an internal text and the up vector of a text under a transform.
#include <algorithm>

#include "graphics/kernel/geometry/kernel_texts.h"

namespace krv {
namespace {

// Converts between packed and plain forms of an internal text: seven attributes in one word, two
// character bytes in one code, four text bytes in one word. Each unit below is the product of the
// ranges of the fields under it, so packing and unpacking rely on the same constants. GKTXUP
// stands apart and carries a text's up vector through a transform.
constexpr int32_t kFont4Unit = 47185920;
constexpr int32_t kFont3Unit = 737280;
constexpr int32_t kFont2Unit = 11520;
constexpr int32_t kFont1Unit = 180;
constexpr int32_t kPathUnit = 36;
constexpr int32_t kAlignmentUnit = 6;
// The fourth font is stored less 32, which centres its 64 values on zero and keeps the word within
// 32 bits: 32 * 47185920 is 1509949440.
constexpr int32_t kFont4Offset = 32;

constexpr int32_t kWideBase = 2000000;
constexpr int32_t kDecimalBase = 1000000;

}  // namespace

// No range is checked here, and a value too large carries into the next field: a vertical of 6
// reads back as 0 with horizontal one higher.
int32_t pack_text_attributes(const TextAttributes& a) {
    return (a.fonts[3] - kFont4Offset) * kFont4Unit + a.fonts[2] * kFont3Unit + a.fonts[1] * kFont2Unit +
           a.fonts[0] * kFont1Unit + a.path * kPathUnit + a.horizontal * kAlignmentUnit + a.vertical;
}

TextAttributes unpack_text_attributes(int32_t word) {
    const bool negative = word < 0;
    int64_t w = word;
    // A negative word means a fourth font below 32. Adding the offset back first makes the
    // divisions work on a non-negative number: font 1 alone is stored as -31 units, becomes 1 unit
    // and divides to 1.
    if (negative) w += int64_t{kFont4Offset} * kFont4Unit;
    TextAttributes a;
    a.fonts[3] = static_cast<int32_t>(w / kFont4Unit) + (negative ? 0 : kFont4Offset);
    w %= kFont4Unit;
    a.fonts[2] = static_cast<int32_t>(w / kFont3Unit);
    w %= kFont3Unit;
    a.fonts[1] = static_cast<int32_t>(w / kFont2Unit);
    w %= kFont2Unit;
    a.fonts[0] = static_cast<int32_t>(w / kFont1Unit);
    w %= kFont1Unit;
    a.path = static_cast<int32_t>(w / kPathUnit);
    w %= kPathUnit;
    a.horizontal = static_cast<int32_t>(w / kAlignmentUnit);
    a.vertical = static_cast<int32_t>(w % kAlignmentUnit);
    return a;
}

void GKTXCD(int32_t code, int32_t& k, int32_t& first, int32_t& second) {
    second = -1;
    if (code > kWideBase) {
        k = code - kWideBase;
        if (k <= 128) {
            first = k;
        } else {
            // Undoes text_combined_code: bytes 130 and 65 give 2 * 256 + 65 + 128 = 705, and 705
            // splits back into 130 and 65.
            first = (k - 128) / 256 + 128;
            second = (k - 128) % 256;
        }
        return;
    }
    if (code > kDecimalBase) {
        k = code - kDecimalBase;
        // Each byte less 32 takes two decimal digits: bytes 65 and 66 are stored as 1003334.
        first = k / 100 + 32;
        second = k % 100 + 32;
        return;
    }
    k = code;
    first = code;
}

int32_t text_combined_code(std::span<const int32_t> bytes, int32_t encoding) {
    const bool wide = encoding == 1;
    const int64_t first_offset = wide ? 128 : 32;
    const int64_t later_offset = wide ? 0 : 32;
    const int64_t radix = wide ? 256 : 100;
    int64_t value = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        value = value * radix + (bytes[i] - (i == 0 ? first_offset : later_offset));
    }
    value += wide ? 128 + kWideBase : kDecimalBase;
    return static_cast<int32_t>(value);
}

std::string text_bytes(std::span<const int32_t> words) {
    std::string bytes;
    if (words.size() < 2 || words[1] <= 0) return bytes;
    const auto count = static_cast<std::size_t>(words[1]);
    // Word 0 holds the attributes and word 1 the byte count, so the text starts at word 2, high
    // byte first. A count beyond the words present is cut to what they hold.
    const std::size_t available = (words.size() - 2) * 4;
    bytes.reserve(std::min(count, available));
    for (std::size_t i = 0; i < count && i < available; ++i) {
        const auto word = static_cast<uint32_t>(words[2 + i / 4]);
        bytes.push_back(static_cast<char>((word >> (24 - 8 * (i % 4))) & 0xFF));
    }
    return bytes;
}

void GKTXUP(const KernelTransform& t, const KernelPoint& up, int32_t path, KernelPoint& out) {
    KernelPoint v{t[0] * up[0] + t[2] * up[1], t[1] * up[0] + t[3] * up[1]};
    if (path == kPathRight || path == kPathLeft) {
        const KernelPoint base{-up[1], up[0]};
        const KernelPoint b{t[0] * base[0] + t[2] * base[1], t[1] * base[0] + t[3] * base[1]};
        const float bb = b[0] * b[0] + b[1] * b[1];
        // Takes away the part of v along the mapped writing line, so a shear does not tilt the up
        // vector of a horizontal text. With x' = x + 0.5y, up (0, 1) maps to (0.5, 1) and comes
        // back to (0, 1). A base mapped to nothing leaves v as it is.
        if (bb > 0.0f) {
            const float vb = (v[0] * b[0] + v[1] * b[1]) / bb;
            v = {v[0] - b[0] * vb, v[1] - b[1] * vb};
        }
    }
    out = v;
}

}  // namespace krv
