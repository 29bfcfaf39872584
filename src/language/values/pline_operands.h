#pragma once
// Compiled p-line operands decoded into the request that the geometry back
// end answers.
// Implemented in ppointlib/pline_request.cpp and ppointlib/pline_values.cpp
// (the arguments of the attribute getters).
#include <array>
#include <cstdint>
#include <span>

namespace krv {

inline constexpr std::size_t kPlineRequestWords = 32;

// The words of the request record; reals are held by their bits.
namespace pline_request {
inline constexpr std::size_t kElement = 0;          // two words
inline constexpr std::size_t kType = 2;
inline constexpr std::size_t kStartElement = 3;     // two words: before any owner replacement
inline constexpr std::size_t kStartType = 5;
inline constexpr std::size_t kKey = 6;
inline constexpr std::size_t kProportion = 7;       // real
inline constexpr std::size_t kDistance = 8;         // real
inline constexpr std::size_t kFromEnd = 9;          // 1 measured from the end, 0 from the start
inline constexpr std::size_t kWhichEnd = 10;        // 0 normal, 1, 2 cutback
inline constexpr std::size_t kViaSpine = 11;
inline constexpr std::size_t kPointCode = 12;
inline constexpr std::size_t kAttribute = 13;       // 0 when none is asked
inline constexpr std::size_t kStatus = 14;
inline constexpr std::size_t kLinePosition = 15;    // three reals, in the element's system
inline constexpr std::size_t kLineDirection = 18;   // three reals; zero for a point
inline constexpr std::size_t kBounded = 21;         // 1 bounded to the ends, 0 not, -1 no nearest point asked
inline constexpr std::size_t kNamed = 22;           // what the items name: one of pline_named below
}  // namespace pline_request

// What the items of a p-line operand name besides its element: nothing, a
// place along the p-line, or an axis there.
namespace pline_named {
inline constexpr int32_t kNothing = 0;
inline constexpr int32_t kPlace = 1;
inline constexpr int32_t kAxis = 2;
}  // namespace pline_request

// The request of the operand (words of the request record); status 0 on
// success, else a message number of module 2 (259 a block that is not one,
// 257 no owning generic section, 261 no p-line of the key, 132 no p-line
// vectors), the element then set as message insert 1.
void PLEVST(std::span<const int32_t> operand, std::span<int32_t, kPlineRequestWords> request, int32_t& status);

// The point a request names on its p-line, found by the geometry back end:
// its position and frame, the element it lies on, the distance along and the
// p-line element. status is the back end's p-line status.
struct PlinePoint {
    std::array<float, 3> position{};
    std::array<float, 9> orientation{};
    std::array<int32_t, 2> element{};
    float along = 0.0F;
    std::array<int32_t, 2> pline{};
};
void pline_point_of(std::span<const int32_t, kPlineRequestWords> request, PlinePoint& point, int32_t& status);

// The request's point as the nine p-line arguments of the attribute getters
// (pline_words), measured on the request's element itself, the ninth word
// the back end's code of an axis named as the phrase names it (X, Y or Z, a
// negative code the reverse).
void pline_arguments_of(std::span<const int32_t, kPlineRequestWords> request, int32_t axis,
                        std::span<int32_t, 9> arguments);

}  // namespace krv
