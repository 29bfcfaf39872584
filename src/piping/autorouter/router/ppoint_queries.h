#pragma once
// The router's questions about one element's p-points and intersection
// points, and its rigid move; each makes the element current and restores
// the current element.
#include <cstdint>
#include <span>

namespace krv {

// The arrive (leave) p-point in the owner's co-ordinates; 205 and nothing
// written when the element has none.
void QROPAR(std::span<const int32_t, 2> element, std::span<float, 3> position, std::span<float, 3> direction,
            int32_t& status);
void QROPLE(std::span<const int32_t, 2> element, std::span<float, 3> position, std::span<float, 3> direction,
            int32_t& status);
// P-point number in the owner's co-ordinates, with its bore and connection
// type as the catalogue gives them; the catalogue's status.
void QROPPO(std::span<const int32_t, 2> element, int32_t number, std::span<float, 3> position,
            std::span<float, 3> direction, float& bore, int32_t& connection, int32_t& status);
// The arrive (leave) p-point in the element's own frame, with its number.
void QROARV(std::span<const int32_t, 2> element, std::span<float, 3> position, std::span<float, 3> direction,
            float& bore, int32_t& connection, int32_t& number, bool& found);
void QROLEV(std::span<const int32_t, 2> element, std::span<float, 3> position, std::span<float, 3> direction,
            float& bore, int32_t& connection, int32_t& number, bool& found);
// The number of intersection points of a branch, and the type of one.
void QRONIP(std::span<const int32_t, 2> element, int32_t& count, int32_t& status);
void QROTYP(std::span<const int32_t, 2> element, int32_t point, int32_t& type, int32_t& status);
// Point (plane) constraint n of the branch, evaluated in the frame of the
// branch's owner, where the router works: as QIPPNX (QIPLNT) gives it.
void QIPPNT(std::span<const int32_t, 2> branch, int32_t n, std::span<float, 3> position, bool& has_first,
            std::span<float, 3> first, bool& has_second, std::span<float, 3> second, int32_t& placement,
            std::span<int32_t, 2> after, bool& stored, int32_t& status);
void QIPLNA(std::span<const int32_t, 2> branch, int32_t n, std::span<int32_t, 2> plane, std::span<int32_t, 2> after,
            std::span<int32_t, 2> last, int32_t& placement, bool& stored, bool& infinite, int32_t& status);
// ROTEL on the element.
void ROROTA(std::span<const int32_t, 2> element, int32_t type, int32_t end_selector,
            std::span<const float, 12> transform, bool translate_only);

}  // namespace krv
