#pragma once
// What lies in a volume of the model, as the router asks it for its
// obstructions: the positioned elements the spatial maps hold there, and
// the part of one element's solid inside the volume.
// Implemented in volume_queries.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The positioned elements whose map entries (and, for the types that box
// themselves, whose own boxes) overlap the volume (world millimetres,
// minimum then maximum corner): a new scratch reference list, each element
// once; 0 when no list could be made.
void ZAPVOL(std::span<const float, 6> volume, int32_t& list);
// The box of the part of the element's solid (its implied tube for the
// tube kind) inside the volume; six zeros when nothing of it is there or
// it has no geometry. Status always 0.
void BOXINT(std::span<const int32_t, 2> element, int32_t kind, std::span<const float, 6> volume,
            std::span<float, 6> box, int32_t& status);

}  // namespace krv
