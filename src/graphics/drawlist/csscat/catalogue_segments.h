#pragma once
// The catalogue geometry of a component put on the draw list: its sets'
// members drawn into segments under the component's structure segment at
// the catalogue's own origin, its p-points with their numbers and its
// p-lines with their names; the catalogue axis and p-line direction codes;
// and the parameter values that catalogue geometry asks for when it is
// evaluated without a design element. Segments are named by element
// references and defined with kind 300. Kernel errors are always cleared.
// Implemented in catalogue_structures.cpp, catalogue_points.cpp,
// direction_codes.cpp and catalogue_evaluation_values.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The component's (or set's, or single member's) structure segment under
// (1, 0) with the colour, and its sets drawn into it; error 16/249 when it
// cannot be reached.
void TOPCAT(std::span<const int32_t, 2> component, int32_t colour);
// The members of a set and of its sub-sets, each in a segment, or with the
// origin flag the set's origin; a null set does nothing.
void STRCAT(std::span<const int32_t, 2> set, int32_t type, bool origin);
// The member's segment under the open one, with its shape.
void SEGCAT(std::span<const int32_t, 2> member, bool origin);
// A p-point, or a p-line the representation settings show, into the open
// segment.
void BLDCAT(std::span<const int32_t, 2> member, bool origin);
// The current member's p-point or p-line (or the origin) into the open
// segment, whose style attribute becomes the drawing kind.
void ITCDRA(int32_t type, int32_t kind, bool origin);
// P-point number 0 at the origin.
void CSPZER();

// The words of a p-line drawing record; the start position is at words
// 13 to 15 (from 1).
inline constexpr int32_t kPlineRecordWords = 16;
inline constexpr int32_t kPlineStartWord = 12;  // from 0
// The current p-line: its unit direction, its record with the start
// position, and its key word.
void CSPLIN(std::span<float, 3> direction, std::span<float, kPlineRecordWords> record, int32_t& key);

// Resolves the (code, value) direction code of the attribute of the current
// element, following p-point references; the defaults on any failure.
void RVPLAX(int32_t attribute, std::span<float, 3> direction, std::span<const float, 3> default_direction,
            std::span<float, 3> position, std::span<const float, 3> default_position);
// The catalogue axis of the attribute and its base point; the defaults when
// it cannot be evaluated.
void RVAXI(int32_t attribute, std::span<float, 3> direction, std::span<const float, 3> default_direction,
           std::span<float, 3> base, std::span<const float, 3> default_base);

// The value routine of catalogue evaluation without a design element: found
// only for the component-like types, value 0 otherwise.
void VDERPL(int32_t type, int32_t attribute, int32_t index, float& value, bool& found);

}  // namespace krv
