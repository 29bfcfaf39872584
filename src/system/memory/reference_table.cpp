#include "system/memory/reference_table.h"

namespace krv {
namespace {

constexpr std::size_t kFirstSlots = 64;

}  // namespace

uint32_t ReferenceTable::home(int64_t key) {
    auto mixed = static_cast<uint64_t>(key);
    mixed ^= mixed >> 33;
    mixed *= 0xff51afd7ed558ccdULL;
    mixed ^= mixed >> 33;
    return static_cast<uint32_t>(mixed);
}

const int32_t* ReferenceTable::find(int64_t key) const {
    if (slots_.empty()) return nullptr;
    const auto mask = static_cast<uint32_t>(slots_.size() - 1);
    for (uint32_t at = home(key) & mask;; at = (at + 1) & mask) {
        const Slot& slot = slots_[at];
        if (!slot.used) return nullptr;
        if (slot.key == key) return &slot.value;
    }
}

void ReferenceTable::place(const Slot& slot) {
    const auto mask = static_cast<uint32_t>(slots_.size() - 1);
    uint32_t at = home(slot.key) & mask;
    while (slots_[at].used) at = (at + 1) & mask;
    slots_[at] = slot;
    used_.push_back(at);
}

void ReferenceTable::insert(int64_t key, int32_t value) {
    if (find(key) == nullptr) insert_absent(key, value);
}

void ReferenceTable::insert_absent(int64_t key, int32_t value) {
    if ((used_.size() + 1) * 2 > slots_.size()) grow();
    place({key, value, true});
}

void ReferenceTable::grow() {
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.assign(old.empty() ? kFirstSlots : old.size() * 2, Slot{});
    used_.clear();
    for (const Slot& slot : old) {
        if (slot.used) place(slot);
    }
}

void ReferenceTable::clear() {
    for (const uint32_t at : used_) slots_[at] = Slot{};
    used_.clear();
}

}  // namespace krv
