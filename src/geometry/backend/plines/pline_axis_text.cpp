// The text form of a p-line axis code pair.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "geometry/backend/pline_lookups.h"
#include "model/catalogue/axis_texts.h"
#include "model/catalogue/pplib/primitive_sizes.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

constexpr int32_t kPartRoom = 64;

// The text one of the catalogue's text routines writes, one character a
// word.
template <typename Writer>
std::string written(Writer write) {
    std::array<int32_t, kPartRoom> words{};
    int32_t length = 0;
    write(words, length);
    std::string s;
    // The reported length is held to 0 to 64, so a writer that reports more than its room cannot
    // cause a read past the end of words.
    for (int32_t i = 0; i < std::clamp(length, 0, kPartRoom); ++i) s.push_back(static_cast<char>(words[i]));
    return s;
}

std::string axis_part(int32_t digit) {
    return written([digit](std::span<int32_t> w, int32_t& n) { XYZTXT(digit, w, kPartRoom, n); });
}

std::string dimension_part(int32_t reference) {
    return written([reference](std::span<int32_t> w, int32_t& n) {
        int32_t status = 0;
        DECTXT(reference, w, kPartRoom, n, status);
        // A dimension that cannot be written becomes empty text; the axis text is still returned,
        // with two spaces between the axes.
        if (status != 0) n = 0;
    });
}

std::string name_part(int32_t code) {
    constexpr int32_t kNameRoom = 6;
    return written([code](std::span<int32_t> w, int32_t& n) { HSHTXT(code, w, kNameRoom, n); });
}

// The text of a valid code of the kind; false when the code is invalid
// after all.
bool axis_text(std::span<const int32_t, 2> code, int32_t kind, std::string& s) {
    // Widened before the absolute value is taken, since the lowest int32_t has no positive
    // counterpart.
    const int64_t magnitude = std::llabs(static_cast<int64_t>(code[0]));
    switch (kind) {
        case 1:
            if (code[1] != 1 && code[1] != 2) return false;
            // Code (2, 1) gives -X and code (1, 2) gives Y.
            s = magnitude == 2 ? "-" : "";
            s += code[1] == 1 ? "X" : "Y";
            return true;
        case 2:
        case 3: {
            // The tens and units digits name the two axes, and the sign of code[0] says what lies
            // between them. Code (-12, 4550) gives axis 1, then 45.50, then axis 2; code (12, n)
            // puts the text of dimension n in the middle instead.
            const auto first = static_cast<int32_t>((magnitude / 10) % 10);
            const auto second = static_cast<int32_t>(magnitude % 10);
            std::string middle;
            if (code[0] < 1) {
                std::array<char, 32> angle{};
                std::snprintf(angle.data(), angle.size(), "%.2f", static_cast<double>(code[1]) / 100.0);
                middle = angle.data();
            } else {
                middle = dimension_part(code[1]);
            }
            s = axis_part(first) + " " + middle + " " + axis_part(second);
            return true;
        }
        case 4: {
            s = code[0] < 0 ? "-Pline " : "Pline ";
            // The name code arrives split in thousands: (-777, 262) gives 777262 behind the prefix
            // -Pline. The range test comes before the narrowing to int32_t; a value outside it
            // adds no name, yet the text still counts as valid.
            const int64_t name = magnitude * 1000 + code[1];
            if (name > kBlankNameCode && name <= kLastPlainNameCode) s += name_part(static_cast<int32_t>(name));
            return true;
        }
        default: return false;
    }
}

}  // namespace

void PLXTXT(std::span<const int32_t, 2> code, std::span<int32_t> text, int32_t& count, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/PLXTXT");
    count = 0;
    int32_t kind = 0;
    bool valid = false;
    PLXVLD(code, kind, valid);
    std::string s;
    if (!valid || !axis_text(code, kind, s)) {
        status = kPlineAxisTextInvalid;
        return;
    }
    status = 0;
    // The caller's room bounds the text: a long angle or dimension is cut.
    const std::size_t n = std::min(s.size(), text.size());
    // The unsigned step keeps a character above 127 from becoming a negative word.
    for (std::size_t i = 0; i < n; ++i) text[i] = static_cast<unsigned char>(s[i]);
    count = static_cast<int32_t>(n);
}

}  // namespace krv
