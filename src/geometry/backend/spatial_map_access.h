#pragma once
// How the box library reaches the spatial map, which lives in a higher layer:
// the map installs its routines here when the module starts. Until then (a
// tool, a test without the module start) every hook is empty and the
// callers answer as a map holding nothing would: no stored box, no element
// within a volume.
// Implemented in spatial_map_access.cpp.
#include <cstdint>
#include <span>

namespace krv {

struct SpatialMapAccess {
    // The stored box of the current element (the tube entry with tube), in
    // world millimetres: status 0, or 1 when there is none.
    void (*map_box)(bool tube, std::span<float, 6> box, int32_t& status) = nullptr;
    // The owner-search and container-search map types of the wanted types.
    void (*expand_types)(std::span<const int32_t> wanted, int32_t wanted_count, std::span<int32_t> owner_types,
                         int32_t& owner_count, std::span<int32_t> container_types, int32_t& container_count,
                         int32_t& status) = nullptr;
    // The elements of the wanted types whose stored boxes meet the volume.
    void (*elements_within)(std::span<const float, 6> volume, int32_t& list, std::span<const int32_t> wanted,
                            int32_t wanted_count, std::span<const int32_t> owner_types, int32_t owner_count,
                            std::span<const int32_t> container_types, int32_t container_count,
                            bool inside) = nullptr;
    // Refiles every change listed since the map was last read.
    void (*process_changes)() = nullptr;
};
SpatialMapAccess& spatial_map_access();

// The stored box of the current element through the hook; status 1 when
// the map is not installed or holds none.
void stored_map_box(bool tube, std::span<float, 6> box, int32_t& status);
// Refiles the pending changes when the map is installed.
void process_map_changes();

}  // namespace krv
