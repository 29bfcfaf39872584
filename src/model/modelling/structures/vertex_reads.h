#pragma once
// What the link routines read and write of one vertex: its leader, the type
// its link list is written under and its link list. Each leaves the current
// element where it was.
// Implemented in vertex_reads.cpp.
#include <cstdint>
#include <span>

#include "model/modelling/structures/structure_reads.h"

namespace krv::structures {

// The vertex's leader; null when it leads or cannot be read.
ElementRef leader_of(std::span<const int32_t, 2> vertex);
// Writes the vertex's leader; false when the put fails.
bool put_leader(std::span<const int32_t, 2> vertex, std::span<const int32_t, 2> leader);
// The vertex type by its kind: a vertex of a section's joint, else a panel vertex.
int32_t link_type(std::span<const int32_t, 2> vertex);
// The current element's link list as stored (absent: empty), and the number
// of its used entries (those before the first null).
bool read_link_list(ReferenceEntries& entries);
int32_t used_entries(const ReferenceEntries& entries);

}  // namespace krv::structures
