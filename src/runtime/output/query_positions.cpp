// Positions as east/north/up words with lengths, two-dimensional positions,
// directions as axis words with angles, and orientations.
#include <array>
#include <cmath>
#include <string_view>

#include "geometry/values/mathlib_lines.h"
#include "model/catalogue/unit_settings.h"
#include "runtime/output/query_append.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

// Composes positions and directions as text on the current level. Two templates hold the shared
// work, the choice of words and the blanks between them, and take a lambda that appends one
// number, so the public routines differ mainly in how they format numbers. Positions go through
// append_position, directions through append_direction, and an orientation is two directions in
// turn. Nothing is kept here between calls; the text goes straight out through the append
// routines.
constexpr std::array<char, 3> kPlusWords{'E', 'N', 'U'};
constexpr std::array<char, 3> kMinusWords{'W', 'S', 'D'};

// Axis words by axis number 1 to 6, for word sets 0 and 1.
constexpr std::array<std::array<std::string_view, 6>, 2> kAxisWords{{
    {"E", "W", "N", "S", "U", "D"},
    {"X", "-X", "Y", "-Y", "Z", "-Z"},
}};

// The sign is carried by the word, so the callback gets the absolute value: -5 becomes W and 5.
// With at_output_precision a tiny negative counts as plus: at 0 millimetre decimals -0.3 passes
// QEQUAL against 0 and gets E, not W before a number that rounds to nothing.
template <typename AppendCoordinate>
void append_position(std::span<const float, 3> position, bool at_output_precision,
                     AppendCoordinate append_coordinate) {
    const int32_t unit = QDISUN();
    for (std::size_t i = 0; i < 3; ++i) {
        const float value = position[i];
        const bool plus = value >= 0 || (at_output_precision && QEQUAL(value, 0.0F, unit));
        if (i > 0) query_append_code(' ');
        query_append_code(plus ? kPlusWords[i] : kMinusWords[i]);
        query_append_code(' ');
        append_coordinate(std::fabs(value));
    }
}

// The pieces come in a fixed order: first axis, angle, second axis, elevation, vertical axis. With
// first 3, angle 45, second 2 and the rest 0, word set 0 gives N, the angle and W. A word_set
// other than 1 means set 0.
template <typename AppendAngle>
void append_direction(std::span<const float, 3> direction, int32_t word_set, AppendAngle append_angle) {
    float angle = 0.0F;
    float elevation = 0.0F;
    int32_t first = 0;
    int32_t second = 0;
    int32_t vertical = 0;
    // The split clears tiny components in place; the caller's direction stays as it was.
    std::array<float, 3> cleared{direction[0], direction[1], direction[2]};
    UTQDIR(cleared, angle, elevation, first, second, vertical);
    const auto& words = kAxisWords[word_set == 1 ? 1 : 0];
    bool any = false;
    // Called just before a piece is appended, never after, so skipped pieces leave no double,
    // leading or trailing blank.
    auto separate = [&any] {
        if (any) query_append_code(' ');
        any = true;
    };
    auto append_axis = [&](int32_t axis) {
        // An axis number outside 1 to 6 means no word; the test comes before separate() so that no
        // blank is appended either.
        if (axis < 1 || axis > 6) return;
        separate();
        query_append_bytes(words[static_cast<std::size_t>(axis - 1)]);
    };
    append_axis(first);
    if (angle > 0) {
        separate();
        append_angle(angle);
    }
    append_axis(second);
    if (elevation > 0) {
        separate();
        append_angle(elevation);
    }
    append_axis(vertical);
}

}  // namespace

void QADPOS(std::span<const float, 3> position) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QADPOS");
    const int32_t unit = QDISUN();
    append_position(position, true, [unit](float value) { QADR1U(value, unit); });
}

// The sign is taken strictly here: -0.001 gets W even when the requested decimals show it as zero.
void QADPSD(std::span<const float, 3> position, int32_t millimetre_decimals, int32_t inch_decimals,
            int32_t denominator, bool suffix) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QADPSD");
    append_position(position, false, [&](float value) {
        QADDSD(value, millimetre_decimals, inch_decimals, denominator, suffix);
    });
}

// Signs stay with the numbers, as X and Y have no opposite words here.
void QAD2PS(std::span<const float, 2> position) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QAD2PS");
    const int32_t unit = QDISUN();
    query_append_bytes("X ");
    QADR1U(position[0], unit);
    query_append_bytes(" Y ");
    QADR1U(position[1], unit);
}

void QADDIR(std::span<const float, 3> direction, int32_t word_set) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QADDIR");
    append_direction(direction, word_set, [](float angle) { QADR1(angle); });
}

void QADDRD(std::span<const float, 3> direction, int32_t word_set, int32_t decimals) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QADDRD");
    append_direction(direction, word_set, [decimals](float angle) { QADRM(angle, decimals); });
}

// Elements 3 to 5 are the Y axis and 6 to 8 the Z axis; the first three are not read.
void QADORI(std::span<const float, 9> axes) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QADORI");
    query_append_bytes("Y is ");
    QADDIR(axes.subspan<3, 3>(), 0);
    query_append_bytes(" and Z is ");
    QADDIR(axes.subspan<6, 3>(), 0);
}

}  // namespace krv
