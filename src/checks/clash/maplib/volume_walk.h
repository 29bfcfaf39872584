#pragma once
// The elements within a volume, read from the spatial maps of the MDB's
// model databases. The map holds entries for the types whose map class gives
// them one; a wanted type may instead be a part of such an element (class 3
// or 8: found through its owners' entries) or a container (class 2: found
// through the entries below it). Results go to a new scratch-area list of
// (reference, type) triples, each reference once.
// Implemented in volume_walk.cpp.
#include <cstdint>
#include <functional>
#include <span>

namespace krv {

// The owner-search and container-search types of the wanted ones, at most
// the capacities given (counts in: capacity, out: number found). Status 0
// when done, 1 when a list would overflow (its count left as it stood),
// another value the type lookup's failure.
void MRFLIS(std::span<const int32_t> wanted, int32_t wanted_count, std::span<int32_t> owner_types,
            int32_t& owner_count, std::span<int32_t> container_types, int32_t& container_count, int32_t& status);
// The elements whose entries meet the volume (touching counts), or with
// inside lie wholly within it. list is the new list, 0 when none could be
// made.
void MAPELE(std::span<const float, 6> volume, int32_t& list, std::span<const int32_t> wanted, int32_t wanted_count,
            std::span<const int32_t> owner_types, int32_t owner_count, std::span<const int32_t> container_types,
            int32_t container_count, bool inside);
// The entries of one database's map that meet the volume (in tenths of a
// millimetre; with inside, lie within it), each handed over with its element
// and whether it is a tube entry; false when the map cannot be read. Each
// band is searched only over the minima that can meet the volume.
bool walk_database_map(int32_t dbno, std::span<const int32_t, 6> volume, bool inside,
                       const std::function<void(std::span<const int32_t, 2>, bool)>& found);
// Adds the elements that the entry of the element (of the type: the tube
// type for a tube entry) stands for.
void MRFADD(int32_t list, std::span<const int32_t, 2> element, int32_t type, std::span<const int32_t> wanted,
            int32_t wanted_count, std::span<const int32_t> owner_types, int32_t owner_count,
            std::span<const int32_t> container_types, int32_t container_count);

}  // namespace krv
