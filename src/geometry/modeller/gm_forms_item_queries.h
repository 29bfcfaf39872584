#pragma once
// Reference-style forms of the item queries, the clash and the proximity
// query. Placements come as Transform12 arrays.
#include <cstdint>
#include <span>

namespace krv {

// The type code, and as many of the item's parameters as values holds (ten
// for the reference-style caller); the rest of values is left as it was. A
// bad id writes neither.
void GMQITM(int32_t object, int32_t& type, std::span<float, 10> values);
int32_t GMQLAB(int32_t item);
int32_t GMQTYP(int32_t object);
bool GMQITP(int32_t object, int32_t type);
bool GMQEQL(int32_t item1, int32_t item2);
// Both corners always: an empty box is the largest real as the minimum and
// its negative as the maximum on every axis.
void GMQLIM(int32_t item, std::span<const float, 12> transform, std::span<float, 3> low, std::span<float, 3> high);
// The point is written only when the answer is true.
bool GMQCLS(int32_t first, std::span<const float, 12> first_transform, int32_t second,
            std::span<const float, 12> second_transform, std::span<float, 3> point);
bool GMQCLO(int32_t first, std::span<const float, 12> first_transform, int32_t second,
            std::span<const float, 12> second_transform, float distance, std::span<float, 3> point);

}  // namespace krv
