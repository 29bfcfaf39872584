#pragma once
// The current element's entries in its database's spatial map: entry 1 the
// box of the element, entry 2 the box of the implied tube that leaves it.
// An entry stores the box in tenths of a millimetre and a flags word (1 soft
// geometry, 2 hard geometry, 4 insulation included); an entry whose flags
// word is 0 serves volume queries only.
//
// The map's mode record is shared by filing and removal: in check mode
// nothing is written and every difference is counted (and, with report,
// told as a message of module 69).
// Implemented in map_entries.cpp and map_mode.cpp.
#include <cstdint>
#include <span>

namespace krv {

struct SpatialMapMode {
    bool check = false;
    bool report = false;
    int32_t discrepancies = 0;
    int32_t enclosures = 0;
    // A database being made outside any session, which no user's access
    // rules or claims cover yet: its entries are written untested.
    bool untested = false;
};
// Whether the current element may be changed for the map (reporting a
// refusal with report); always outside a session.
bool map_may_change(int32_t attribute, bool report);
SpatialMapMode& spatial_map_mode();

// Files the box (world millimetres) with the three geometry flags (logical
// words) as the element entry, or with tube as the tube entry. A value
// beyond 100000000 mm, or one that is not a number, gives (69, 62) and
// leaves the entry as it was. An entry within a tenth of the box with the
// same flags is left alone, so refiling an unchanged box writes nothing.
void MAPINS(std::span<const float, 6> box, std::span<const int32_t, 3> flags, bool tube);
// Removes the element entry, or with tube the tube entry.
void MAPREM(bool tube);
// The current element's entry (or its tube's) as stored: the integer box
// and the flags word; false when it has none.
bool map_entry_record(bool tube, std::span<int32_t, 7> words);
// The stored box in millimetres: status 0, or 1 when there is no entry.
void MAPBOX(bool tube, std::span<float, 6> box, int32_t& status);
// Sets check mode and the report flag and zeroes both counters.
void MAPSET(bool check, bool report);
void MAPGET(int32_t& discrepancies, int32_t& enclosed);

}  // namespace krv
