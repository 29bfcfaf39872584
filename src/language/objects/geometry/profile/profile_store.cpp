/*
 * Keeps geometries in reusable slots and hands out numbers for them: the slot's generation in the
 * upper 32 bits, its index plus 1 in the lower. Removing a geometry raises the generation before
 * the slot goes on the free list, so find rejects the old handle once the slot is refilled. The
 * first geometry of all gets generation 1 and number 1, which is 4294967297.
 */
#include "language/objects/geometry/profile/profile_store.h"

#include <vector>

namespace krv {
namespace {

constexpr uint64_t kSlotBits = 32;
constexpr uint64_t kSlotMask = (uint64_t{1} << kSlotBits) - 1;
// The generation stays below 2^20 so that both halves of the handle are
// exact in a REAL.
constexpr uint32_t kGenerationLimit = 1u << 20;

}  // namespace

uint64_t ProfileStore::add(std::unique_ptr<D2_Profile> profile) {
    uint32_t index = 0;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        slots_.emplace_back();
        index = static_cast<uint32_t>(slots_.size() - 1);
    }
    // Taken only after the table has grown, since growth may move the slots. The geometries
    // themselves stay where they are, so pointers from find survive an add.
    Slot& slot = slots_[index];
    slot.profile = std::move(profile);
    // Slot numbers count from 1 so that no handle is 0.
    return (uint64_t{slot.generation} << kSlotBits) | (uint64_t{index} + 1);
}

D2_Profile* ProfileStore::find(uint64_t handle) const {
    const uint64_t number = handle & kSlotMask;
    if (number == 0 || number > slots_.size()) return nullptr;
    const Slot& slot = slots_[number - 1];
    if (slot.generation != (handle >> kSlotBits)) return nullptr;
    return slot.profile.get();
}

bool ProfileStore::remove(uint64_t handle) {
    if (find(handle) == nullptr) return false;
    const uint64_t index = (handle & kSlotMask) - 1;
    Slot& slot = slots_[index];
    slot.profile.reset();
    slot.generation = slot.generation + 1 < kGenerationLimit ? slot.generation + 1 : 1;
    free_.push_back(static_cast<uint32_t>(index));
    return true;
}

std::size_t ProfileStore::live() const { return slots_.size() - free_.size(); }

ProfileStore& profile_store() {
    static ProfileStore store;
    return store;
}

}  // namespace krv
