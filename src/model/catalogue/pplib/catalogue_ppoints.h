#pragma once
// The p-points of catalogue components evaluated for a design element, the
// quantities of one p-point element, axis expressions, the head, tail,
// arrive and leave shortcuts, outside diameters at p-points and the marked
// p-point. Positions and directions are in millimetres in the design
// element's own frame. PPOINT, PARRIV, PLEAVE and QSCPOS, which the model's
// lower layers call too, are declared in database/changes/catalogue_ppoints.h.
// Implemented in catalogue_ppoints.cpp, ppoint_quantities.cpp,
// end_ppoints.cpp, outside_diameters.cpp and element_ppoint_data.cpp.
#include <cstdint>
#include <span>

#include "database/changes/catalogue_ppoints.h"

namespace krv {

// PPOINT that also answers the p-point element's extra word.
void SPPOIN(int32_t number, std::span<float, 3> position, std::span<float, 3> direction, float& bore,
            int32_t& connection, int32_t& extra, int32_t ignored, int32_t& status);
// The p-point of the catalogue component reached from the spec-side element,
// evaluated for the current element.
void SAPPOI(std::span<const int32_t, 2> spec, int32_t number, std::span<float, 3> position,
            std::span<float, 3> direction, float& bore, int32_t& connection, int32_t& extra, int32_t& status);
void APPOIN(std::span<const int32_t, 2> spec, int32_t number, std::span<float, 3> position,
            std::span<float, 3> direction, float& bore, int32_t& connection, int32_t ignored, int32_t& status);
// The current p-point element evaluated; status 0, or 6 (direction +Y) for
// an element of no catalogue kind.
void PPT(std::span<float, 3> position, std::span<float, 3> direction, float& bore, int32_t& connection,
         int32_t& second_extra, int32_t ignored, int32_t& status);
void SPPT(std::span<float, 3> position, std::span<float, 3> direction, float& bore, int32_t& connection,
          int32_t& extra, int32_t& second_extra, int32_t ignored, int32_t& status);

// One quantity of the current p-point element, by its kind.
void QPPOS(std::span<float, 3> position);
void QPDIR(std::span<float, 3> direction);
void QPBOR(float& bore);
void QPCON(int32_t& connection);

// Statuses of NAXIS besides 0: the words name no axis; the p-point referred
// to does not exist.
inline constexpr int32_t kAxisInvalid = 1;
inline constexpr int32_t kAxisNoSuchPpoint = 2194;
// The unit direction and base point of the axis expression held in the
// attribute (two words) of the current catalogue element.
void NAXIS(int32_t attribute, std::span<float, 3> direction, std::span<float, 3> base, int32_t& status);
// Adds to the direction the unit vector of an axis code of kind 0 to 2
// (along axis |word|, negative for kind 2) or of a plane kind 11 to 66 (two
// axis digits, 1 to 3 the positive axes, 4 to 6 the negative ones; the angle
// from the first towards the second, word / 100 degrees for a kind below 1,
// else the catalogue argument word); false, the direction untouched, for a
// code that names no axis. The kind's sign only chooses the angle's form.
bool axis_code_direction(int32_t kind, int32_t word, std::span<float, 3> direction);

// The head (number 1) and tail (2) of the current element.
void IHEAD(std::span<float, 3> position, std::span<float, 3> direction, float& bore, int32_t& connection,
           int32_t& number, bool& found);
void TAIL(std::span<float, 3> position, std::span<float, 3> direction, float& bore, int32_t& connection,
          int32_t& number, bool& found);
// The arrive and leave positions of the current element in its owner's
// frame, as an element of the type word sees them.
void PARPOS(int32_t type_word, std::span<float, 3> position, bool& found);
void PLVPOS(int32_t type_word, std::span<float, 3> position, bool& found);

// The outside diameter at p-point number of the current element of the type;
// own is the diameter the caller has for hangers and hanger components.
void PPOD(int32_t number, int32_t type, float own, float& diameter);
// PARAM 2 of the element (plus IPARAM 1 with add); status of the read.
void CGETOD(std::span<const int32_t, 2> element, bool add, float& diameter, int32_t& status);
// The point on the normal through the point (element 1's frame, taken into
// element 2's) that a circular face of the diameter facing the direction
// reaches.
void PPLIMI(std::span<const int32_t, 2> first, int32_t ignored1, std::span<const int32_t, 2> second,
            int32_t ignored2, std::span<const float, 3> point, std::span<const float, 3> direction, float diameter,
            std::span<const float, 3> normal, std::span<float, 3> result);
// The number of the marked p-point of the current element (-1 for none);
// valid false for elements that carry no marked p-point.
void PPSPIN(int32_t& number, bool& valid);
// The data of the current positioned p-point element: position, orientation
// (by columns), bore and connection type.
void PORTDT(std::span<float, 3> position, std::span<float, 9> orientation, float& bore, int32_t& connection,
            int32_t& status);
// The p-point data the current element gives of itself: its position (by its
// type: a positioned p-point's from its own attributes, any other element's
// POS), its orientation's matrix (by columns), bore and connection type;
// status 1, the position zero, when the position cannot be read.
void PPELDT(std::span<float, 3> position, std::span<float, 9> orientation, float& bore, int32_t& connection,
            int32_t& status);

}  // namespace krv
