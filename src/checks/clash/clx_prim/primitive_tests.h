#pragma once
// The primitive tests of the pair decision and their item cache.
// Implemented in primitive_tests.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

// The three primitive items (hard, insulation, soft) of an element or its
// tube, from the cache or newly made; a null reference releases the cache.
void CLPRIM(std::span<const int32_t, 2> reference, bool tube, bool insulation, std::array<int32_t, 3>& items);
// Classifies the pair from its primitives and records it.
void CLPCHK(std::span<const int32_t, 2> a, std::span<const int32_t, 2> b, const std::array<int32_t, 3>& items_a,
            const std::array<int32_t, 3>& items_b, int32_t box_code, std::span<const bool, 30> approved);
// Releases every cached primitive item and forgets the failures reported.
void CLCLCA();

// The three items of an element, newly built.
void CLPRMI(std::span<const int32_t, 2> reference, bool tube, bool insulation, std::array<int32_t, 3>& items);
// The world transform the element's (its tube's) representations are placed
// by: a structural member's nearest positioned owner, a copied fitting's
// frame element, else the element's own. False when it cannot be had.
bool CLPLAC(std::span<const int32_t, 2> reference, bool tube, std::span<float, 12> world);
// One representation of the current element (its tube), its geometry placed
// by world: level 0 hard, 1 with insulation; soft_seen tells whether a soft
// primitive was met. 0 when nothing valid was built.
int32_t CLCACH(bool tube, int32_t level, bool soft_wanted, std::span<const float, 12> world, bool& soft_seen);
// The geometry callback of the representations: hard primitives, and soft
// ones when they are wanted.
bool CLWANT(std::span<int32_t, 2> levels, int32_t& clash_class, int32_t& logical1, int32_t& logical2,
            int32_t& logical3, int32_t& logical4, int32_t& logical5, std::span<int32_t, 2> reference, int32_t& type,
            int32_t& kind, int32_t& label);
// Whether two items come within the distance (a negative one an overlap),
// with the closest position.
bool CLCLAS(int32_t a, int32_t b, float distance, int32_t mode, float tolerance, std::span<const int32_t, 2> ref_a,
            int32_t rep_a, std::span<const int32_t, 2> ref_b, int32_t rep_b, std::span<float, 3> position);
// The relation of two items (0 none, 1 clearance, 2 touch, 3 clash), no
// lower than current and sought no higher than limit.
int32_t CLRELN(int32_t a, int32_t b, int32_t current, int32_t limit, std::span<const int32_t, 2> ref_a, int32_t i,
               std::span<const int32_t, 2> ref_b, int32_t j, std::span<float, 3> position);

}  // namespace krv
