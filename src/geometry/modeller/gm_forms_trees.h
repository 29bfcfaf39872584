#pragma once
// Reference-style forms of the derived trees, validation, removals and the
// queries of one item's mass, ray hits, members, owners and holes.
#include <cstdint>
#include <span>

namespace krv {

int32_t GMCXPT(int32_t item, float distance, int32_t facet_allowance, float minimum_size, int32_t& failure);
// The box from low to high when low exceeds high on no axis, else the empty box.
int32_t GMCCLT(int32_t item, std::span<const float, 3> low, std::span<const float, 3> high);
int32_t GMCSOT(int32_t item);
void GMHCMP(int32_t item);
int32_t GMVITM(int32_t object);
int32_t GMVTRE(int32_t item, int32_t& worst);
void GMRTRE(int32_t item);
void GMROBJ(int32_t object);
void GMRUNU();
void GMRALL();

// Volume, surface area, centre of gravity and the 3 x 3 tensor column by
// column; a bad id leaves them all as they were.
void GMQMAS(int32_t item, float& volume, float& area, std::span<float, 3> centre, std::span<float, 9> inertia);
// The hit point, the plane there (normal, then the constant) and the
// facet's label, written only when true.
bool GMQRAY(int32_t item, std::span<const float, 3> start, std::span<const float, 3> direction,
            std::span<float, 3> hit, std::span<float, 4> plane, int32_t& label);
int32_t GMQNOP(int32_t item);
int32_t GMQOPI(int32_t item, int32_t index);
int32_t GMQNOW(int32_t item);
int32_t GMQOWI(int32_t item, int32_t index);
bool GMQHOL(int32_t item);

}  // namespace krv
