#include "platform/pelvane/segment_index.h"

#include <utility>

#include "platform/pelvane/library.h"

namespace pelvane {
namespace {

constexpr std::size_t kFirstSlots = 64;

}  // namespace

SegmentIndex::SegmentIndex() = default;
SegmentIndex::~SegmentIndex() = default;

// Mixed whole: the references of one database lie side by side, and in
// their own order they would fill one run of slots that every deletion and
// every name not held would walk to its end.
uint32_t SegmentIndex::home(uint64_t key) {
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    return static_cast<uint32_t>(key);
}

uint64_t SegmentIndex::key_of(const Slot& slot) { return name_key(slot->name); }

Segment* SegmentIndex::find(uint64_t key) const {
    if (slots_.empty()) return nullptr;
    const auto mask = static_cast<uint32_t>(slots_.size() - 1);
    for (uint32_t at = home(key) & mask;; at = (at + 1) & mask) {
        const Slot& slot = slots_[at];
        if (slot == nullptr) return nullptr;
        if (key_of(slot) == key) return slot.get();
    }
}

void SegmentIndex::place(Slot slot) {
    const auto mask = static_cast<uint32_t>(slots_.size() - 1);
    uint32_t at = home(key_of(slot)) & mask;
    while (slots_[at] != nullptr) at = (at + 1) & mask;
    slots_[at] = std::move(slot);
}

void SegmentIndex::insert(std::unique_ptr<Segment> segment) {
    if ((used_ + 1) * 2 > slots_.size()) grow();
    place(std::move(segment));
    ++used_;
}

void SegmentIndex::grow() {
    std::vector<Slot> old(slots_.empty() ? kFirstSlots : slots_.size() * 2);
    old.swap(slots_);
    for (Slot& slot : old) {
        if (slot != nullptr) place(std::move(slot));
    }
}

void SegmentIndex::erase(uint64_t key) {
    if (slots_.empty()) return;
    const auto mask = static_cast<uint32_t>(slots_.size() - 1);
    uint32_t gap = home(key) & mask;
    for (;; gap = (gap + 1) & mask) {
        if (slots_[gap] == nullptr) return;
        if (key_of(slots_[gap]) == key) break;
    }
    slots_[gap].reset();
    --used_;
    // The entries after the gap that would no longer be found move back.
    for (uint32_t at = (gap + 1) & mask; slots_[at] != nullptr; at = (at + 1) & mask) {
        const uint32_t wanted = home(key_of(slots_[at])) & mask;
        const bool reachable = gap <= at ? (gap < wanted && wanted <= at) : (gap < wanted || wanted <= at);
        if (reachable) continue;
        slots_[gap] = std::move(slots_[at]);
        gap = at;
    }
}

void SegmentIndex::clear() {
    for (Slot& slot : slots_) slot.reset();
    used_ = 0;
}

}  // namespace pelvane
