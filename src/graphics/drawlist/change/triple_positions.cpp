#include "graphics/drawlist/change/triple_positions.h"

namespace krv {
namespace {

constexpr std::size_t kFirstSlots = 64;

}  // namespace

uint32_t TriplePositions::home(int64_t key) {
    auto mixed = static_cast<uint64_t>(key);
    mixed ^= mixed >> 33;
    mixed *= 0xff51afd7ed558ccdULL;
    mixed ^= mixed >> 33;
    return static_cast<uint32_t>(mixed);
}

int32_t TriplePositions::find(int64_t key) const {
    if (slots_.empty()) return 0;
    const auto mask = static_cast<uint32_t>(slots_.size() - 1);
    for (uint32_t at = home(key) & mask;; at = (at + 1) & mask) {
        const Slot& slot = slots_[at];
        if (slot.word == 0) return 0;
        if (slot.key == key) return slot.word;
    }
}

void TriplePositions::insert(int64_t key, int32_t word) {
    if ((used_.size() + 1) * 2 > slots_.size()) grow();
    const auto mask = static_cast<uint32_t>(slots_.size() - 1);
    uint32_t at = home(key) & mask;
    while (slots_[at].word != 0) at = (at + 1) & mask;
    slots_[at] = {key, word};
    used_.push_back(at);
}

void TriplePositions::grow() {
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.assign(old.empty() ? kFirstSlots : old.size() * 2, Slot{});
    const auto mask = static_cast<uint32_t>(slots_.size() - 1);
    used_.clear();
    for (const Slot& slot : old) {
        if (slot.word == 0) continue;
        uint32_t at = home(slot.key) & mask;
        while (slots_[at].word != 0) at = (at + 1) & mask;
        slots_[at] = slot;
        used_.push_back(at);
    }
}

void TriplePositions::clear() {
    for (const uint32_t at : used_) slots_[at] = Slot{};
    used_.clear();
}

}  // namespace krv
