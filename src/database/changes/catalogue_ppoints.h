#pragma once
// The catalogue's p-points of the current design element, as the model's
// lower layers ask for them: positions and directions in the element's own
// frame (millimetres), bores in millimetres, connection types as name codes.
// The default p-point is the origin, direction +Z, bore 0 and the default
// connection word.
// Implemented in model/catalogue/pplib/.
#include <cstdint>
#include <span>

#include "system/text/name_codes.h"

namespace krv {

// The connection type of the default p-point.
inline constexpr int32_t kDefaultConnection = name_code("NULL");

// Statuses of the catalogue p-point calls, besides 0.
inline constexpr int32_t kPpointNoSuchNumber = 1;
inline constexpr int32_t kPpointSetUnreachable = 2;
inline constexpr int32_t kPpointCatalogueUnreachable = 4;
inline constexpr int32_t kPpointNoCatalogueKind = 6;
inline constexpr int32_t kPpointSpecUnreachable = 7;
inline constexpr int32_t kPpointNoReference = 102;

// P-point number of the current element; the eighth word is not read.
void PPOINT(int32_t number, std::span<float, 3> position, std::span<float, 3> direction, float& bore,
            int32_t& connection, int32_t ignored, int32_t& status);

// The arrive and leave p-points of the current element (number, the
// element's ARRI or LEAV); found false, zeros and direction +Z for an
// element without the attribute.
void PARRIV(std::span<float, 3> position, std::span<float, 3> direction, float& bore, int32_t& connection,
            int32_t& number, bool& found);
void PLEAVE(std::span<float, 3> position, std::span<float, 3> direction, float& bore, int32_t& connection,
            int32_t& number, bool& found);

// The position of the current p-point element of a positioned kind; status
// 1, the position as it was, for any other kind.
void QSCPOS(int32_t kind, std::span<float, 3> position, int32_t& status);

}  // namespace krv
