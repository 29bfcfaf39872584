#pragma once
// The geometries of PROFILE objects, one table for the process. A macro
// variable cannot hold a pointer, so a PROFILE names its geometry by a
// handle stored as two REAL halves; the handle is a slot index with a
// generation count above it, so that a handle kept after its geometry was
// freed, or one typed in by hand, names nothing rather than some other
// profile's geometry. Implemented in profile_store.cpp.
#include <cstdint>
#include <memory>

#include "geometry/values/d2_profile.h"

namespace krv {

class ProfileStore {
public:
    // 0 is never a handle.
    uint64_t add(std::unique_ptr<D2_Profile> profile);
    // Null for a handle that names no live geometry.
    D2_Profile* find(uint64_t handle) const;
    // Frees what the handle names; false, freeing nothing, for a stale or
    // unknown handle.
    bool remove(uint64_t handle);
    std::size_t live() const;

private:
    struct Slot {
        std::unique_ptr<D2_Profile> profile;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

ProfileStore& profile_store();

}  // namespace krv
