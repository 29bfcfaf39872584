#pragma once
// A hash table of keys to values in one array of slots, probed linearly, for
// the look-ups that building a polyhedron makes once per corner and once per
// side: an insertion allocates only when the table grows. Erasing moves the
// entries after the slot back, so no slot is ever left marked as deleted.
// The hash is mixed once more, so that keys made of small numbers spread.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

template <class Key, class Value, class Hash>
class GM_FlatHashMap {
public:
    // The value of key, or none; valid until the next insertion or erasure.
    Value* find(const Key& key) {
        if (size_ == 0) return nullptr;
        for (std::size_t i = home(key);; i = (i + 1) & mask()) {
            Slot& s = slots_[i];
            if (!s.used) return nullptr;
            if (s.key == key) return &s.value;
        }
    }
    bool contains(const Key& key) const { return const_cast<GM_FlatHashMap*>(this)->find(key) != nullptr; }

    // The value of key, and whether key was new (its value is then value).
    std::pair<Value*, bool> tryEmplace(const Key& key, const Value& value) {
        if (2 * (size_ + 1) > slots_.size()) grow();
        for (std::size_t i = home(key);; i = (i + 1) & mask()) {
            Slot& s = slots_[i];
            if (!s.used) {
                s = Slot{key, value, true};
                ++size_;
                return {&s.value, true};
            }
            if (s.key == key) return {&s.value, false};
        }
    }

    void erase(const Key& key) {
        if (size_ == 0) return;
        std::size_t i = home(key);
        while (true) {
            if (!slots_[i].used) return;
            if (slots_[i].key == key) break;
            i = (i + 1) & mask();
        }
        // Entries after the hole whose home is not between it and them move
        // back into it.
        for (std::size_t j = (i + 1) & mask(); slots_[j].used; j = (j + 1) & mask()) {
            const std::size_t k = home(slots_[j].key);
            const bool stays = i <= j ? (i < k && k <= j) : (i < k || k <= j);
            if (stays) continue;
            slots_[i] = slots_[j];
            i = j;
        }
        slots_[i].used = false;
        --size_;
    }

    void clear() {
        slots_.clear();
        size_ = 0;
    }
    std::size_t size() const { return size_; }
    // Bytes held by the slots.
    std::size_t memoryUse() const { return slots_.capacity() * sizeof(Slot); }

private:
    struct Slot {
        Key key{};
        Value value{};
        bool used = false;
    };

    std::size_t mask() const { return slots_.size() - 1; }
    std::size_t home(const Key& key) const {
        uint64_t h = static_cast<uint64_t>(Hash{}(key));
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
        return static_cast<std::size_t>(h) & mask();
    }
    void grow() {
        std::vector<Slot> old;
        old.swap(slots_);
        slots_.resize(old.empty() ? 16 : 2 * old.size());
        size_ = 0;
        for (const Slot& s : old) {
            if (s.used) tryEmplace(s.key, s.value);
        }
    }

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};
