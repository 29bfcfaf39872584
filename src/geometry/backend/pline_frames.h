#pragma once
// The frames that the p-lines of sections and joints give the structural
// elements placed on them: p-line ids and origins, the origins and
// orientations of sections, joints and fittings, and snap positions.
// Every routine answers status 0 on success, 210 for an element the p-lines
// do not serve, 211 when the element's data are missing.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kPlineUnsuitableElement = 210;

// The id of the p-line of the key on the current element.
void PIPLID(int32_t key, int32_t& id, int32_t& status);
// The orientation (3 x 3 by columns) and origin of a p-line.
void PIPLOR(int32_t id, std::span<float, 9> orientation, std::span<float, 3> origin, int32_t& status);
// The origin of the current element through its reference.
void PICOPS(std::span<float, 3> position, int32_t& status);
// The origin and orientation of the current section or joint.
void PINAPS(std::span<float, 3> position, int32_t& status);
void PINAOR(std::span<float, 9> orientation, int32_t& status);
// The orientation of the current element's p-line axis.
void PICAOR(std::span<float, 9> orientation, int32_t& status);

}  // namespace krv
