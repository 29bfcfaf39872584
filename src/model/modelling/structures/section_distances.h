#pragma once
// Distances along sections and the extension of sections: the distance of a
// member from the start of the span that carries it (a section or a vertex
// span), set from a value, a proportion, the far end, a sibling, the marked
// point or a positioning clause; and a section lengthened or shortened at
// one end with its members kept in their places.
// Implemented in member_distance_command.cpp and extend_command.cpp.
#include <cstdint>

namespace krv {

void SZDIS(int32_t& step);
void EXTEN(int32_t& step);

}  // namespace krv
