#pragma once
// Which elements get map entries, and their boxes. A build (or a check)
// walks a database from its world's top-level elements; a refile walks from
// one element. The spatial-map class of a type decides: 1 an entry with the
// element's own box; 5 the same merged with its direct class-3 members; 7
// as 1 below a container (class 2), else as 3; 0 nothing, and nothing below;
// 2, 3, 4, 6 and 8 no entry of their own. Branches file their members and
// implied tubes themselves (branch_boxes.h). Entries of elements outside the
// sites (the clash-visible top level) get the flags word 0.
// Implemented in map_build.cpp and element_boxes.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

using MapTransform = std::array<float, 12>;

// Builds (1) or checks (2) the map of the current database.
void MAPDB(int32_t mode);
// The map of a database just made, outside any MDB: built from its world
// with the catalogue databases' sessions given (triples of database,
// extract and session number) as those it agrees with.
void build_new_map(int32_t dbno, std::span<const int32_t> catalogue_vector);
// Refiles the entries of the element and everything below it.
void MPBOX(std::span<const int32_t, 2> element, int32_t type);
// Files the element entry of the current element of the type and class.
void MPBOX2(int32_t type, int32_t map_class, std::span<const float, 12> world, bool clash_visible);
// Files the box (present) or removes the entry (not present); outside the
// sites the flags are cleared first.
void MBXGO(std::span<const float, 6> box, std::span<const int32_t, 3> flags, bool tube, bool present,
           bool clash_visible);

// Whether the current element lies in a site (climbing to the world).
bool clash_visible_here();
// The transform a member's box is taken in below a parent of the transform:
// its own world frame, the parent's after its local one, or the parent's.
MapTransform member_transform(int32_t type, const MapTransform& parent, bool own_world_allowed);

}  // namespace krv
