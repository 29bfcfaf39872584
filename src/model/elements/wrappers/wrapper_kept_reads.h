#pragma once
// What the wrappers read once for the scope of a DB_KeptReads: an element's
// movability, which a selected tube asks of both its neighbours (the same
// fence selects them too), a branch's frame, which its head and tail
// points both ask for, and a branch's world transform, which each of its
// members' world points and directions is read through. Kept, and read,
// only while DB_KeptReads::usable(); an answer whose read left an error
// pending is not kept.
#include <cstdint>
#include <unordered_map>

#include "database/objects/db_ref.h"
#include "geometry/values/d3_transform.h"

namespace krv {

struct WrapperKeptReads {
    uint64_t generation = 0;
    std::unordered_map<uint64_t, bool> movable;
    std::unordered_map<uint64_t, D3_Transform> host_frames;
    std::unordered_map<uint64_t, D3_Transform> branch_frames;
};

// The record, emptied first when the scopes' generation moved; null while
// nothing may be kept.
WrapperKeptReads* wrapper_kept_reads();

inline uint64_t wrapper_kept_key(const DB_Ref& element) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(element[0])) << 32) | static_cast<uint32_t>(element[1]);
}

}  // namespace krv
