// ---- Catalogue texts and users of catalogue elements -------------------------------
// The catalogue's own texts and the search for the users of its elements are
// not built: nothing is answered.
#include "model/catalogue/catalogue_queries.h"

namespace krv {
namespace {

constexpr int32_t kNothingKnown = 201;

}  // namespace

void CATTXT(int32_t /*attribute*/, std::span<int32_t> /*text*/, int32_t& length, int32_t& status) {
    length = 0;
    status = kNothingKnown;
}

void GATGDP(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t /*qualifier*/, int32_t /*list*/,
            int32_t& count, int32_t& status) {
    count = 0;
    status = kNothingKnown;
}

void GATDDP(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t /*list*/, int32_t& count,
            int32_t& status) {
    count = 0;
    status = kNothingKnown;
}

}  // namespace krv

// ---- Axis texts ------------------------------------------------------------------
// The catalogue's text forms of axes and dimensions are not built: an axis
// digit is written as its axis (1 X, 2 Y, 3 Z, 4 to 6 their negatives) and a
// dimension reference as its number.
#include <algorithm>
#include <string>

#include "model/catalogue/axis_texts.h"

namespace krv {
namespace {

void write_axis_text(const std::string& s, std::span<int32_t> text, int32_t room, int32_t& length) {
    const auto n = std::min({s.size(), text.size(), static_cast<std::size_t>(std::max(room, 0))});
    for (std::size_t i = 0; i < n; ++i) text[i] = static_cast<unsigned char>(s[i]);
    length = static_cast<int32_t>(n);
}

}  // namespace

void XYZTXT(int32_t digit, std::span<int32_t> text, int32_t room, int32_t& length) {
    static constexpr const char* kAxes[] = {"X", "Y", "Z", "-X", "-Y", "-Z"};
    write_axis_text(digit >= 1 && digit <= 6 ? kAxes[digit - 1] : "?", text, room, length);
}

void DECTXT(int32_t reference, std::span<int32_t> text, int32_t room, int32_t& length) {
    write_axis_text(std::to_string(reference), text, room, length);
}

}  // namespace krv
