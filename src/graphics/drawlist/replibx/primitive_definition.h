#pragma once
// The one way geometry reaches a segment: every drawing primitive ends in
// VRGORX, which defines it in the segment open in the segment graphics
// library or, while the model export runs, hands it to the export driver.
// The routines here take the draw-now flag from their callers; the shape
// wrappers of replib compute it. None of them opens, creates or closes a
// segment, except that a primitive labelled for the companion segment goes
// there.
//
// Matrices are 16 reals, local axes in rows 1 to 3 and the translation in
// row 4. A unit flag of false means segment coordinates: the caller's matrix
// is overwritten with the identity before use. Angles are in degrees.
// Implemented in primitive_definition.cpp, solid_primitives.cpp,
// facetted_primitives.cpp and curve_primitives.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

using PrimitiveIdentifier = std::array<int32_t, 2>;
using PrimitiveMatrix = std::span<float, 16>;

// Primitive kinds; a variant (subtracted) shape is its kind + 50.
inline constexpr int32_t kPrimitiveBox = 1;
inline constexpr int32_t kPrimitiveCylinder = 2;
inline constexpr int32_t kPrimitiveCircularTorus = 4;
inline constexpr int32_t kPrimitiveRectangularTorus = 5;
inline constexpr int32_t kPrimitiveSphere = 6;
inline constexpr int32_t kPrimitiveSnout = 7;
inline constexpr int32_t kPrimitivePoint = 10;
inline constexpr int32_t kPrimitiveLine = 11;
inline constexpr int32_t kPrimitiveOutline = 16;
inline constexpr int32_t kPrimitiveFacetted = 18;
inline constexpr int32_t kPrimitivePline = 19;
inline constexpr int32_t kPrimitiveArc = 20;
inline constexpr int32_t kPrimitiveVariant = 50;

constexpr int32_t variant_kind(int32_t plain, bool variant) { return variant ? plain + kPrimitiveVariant : plain; }

// The identifier's first word of solid primitives and curves, and the
// second words that send a primitive to the element's companion segment:
// 43 for this primitive alone, 44 leaving the companion open.
inline constexpr int32_t kPlainIdentifier = 100;
inline constexpr int32_t kCompanionForOne = 43;
inline constexpr int32_t kCompanionStaysOpen = 44;

inline constexpr int32_t kSnoutWords = 9;

// True unless the model export is running.
bool draw_now();

// Defines the primitive (angle words of kinds 4, 5 and 7 turned into
// radians in data, in place). 1 on success; 0 when the export driver
// refused it and its error was raised.
int32_t VRGORX(int32_t kind, const PrimitiveIdentifier& identifier, std::span<const int32_t> aux,
               std::span<float> data, std::span<const float, 16> matrix, bool now);

// Solids and lines of the identifier (100, 0), DRALIN's (word, 0).
void DRALIN(int32_t identifier_word, bool unit, PrimitiveMatrix matrix, std::span<const float, 6> ends, bool now);
void DRABOX(bool unit, PrimitiveMatrix matrix, std::span<const float, 3> sides, bool variant, bool now);
void DRACYL(bool unit, PrimitiveMatrix matrix, std::span<const float, 2> radius_height, bool variant, bool now);
void DRASPH(bool unit, PrimitiveMatrix matrix, float radius, bool variant, bool now);
// First and second radius, height, two offsets and four angles.
void DRASNO(bool unit, PrimitiveMatrix matrix, std::span<float, kSnoutWords> words, bool variant, bool now);

// The extrusion outline of a profile element of the memory areas (12 real
// words a vertex); nothing for fewer than 3 vertices.
void DRAXTR(bool unit, PrimitiveMatrix matrix, int32_t profile, const PrimitiveIdentifier& identifier, bool variant,
            bool now);
// The facetted body of a facet object of the modelling library; status 0
// drawn, 1 no faces, 2 a formation record that overruns its length.
void DRAFCT(int32_t facet_object, bool unit, PrimitiveMatrix matrix, bool variant, bool now, int32_t& status);
// Takes the label word out of each record (a count n, the label, 2 |n|
// words) in place; length in and out; error 1 when a record would run
// past the length, which is then what was copied.
void RMLABS(std::span<int32_t> formation, int32_t& length, int32_t& error);

// The three-line cross of a node or the general marker at a centre.
void DRAMRK(bool unit, PrimitiveMatrix matrix, std::span<const float, 3> centre, int32_t type, bool now);
// The quadratic curve from the first point, pulled by the control point, to
// the last, as 15 lines. With transform_points the points are mapped by the
// matrix and the lines are placed by the identity; without it the matrix
// is overwritten with the identity.
void DRASPL(bool transform_points, PrimitiveMatrix matrix, std::span<const float, 3> first,
            std::span<const float, 3> control, std::span<const float, 3> last, bool now);

}  // namespace krv
