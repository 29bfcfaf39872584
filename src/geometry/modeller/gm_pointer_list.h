#pragma once
// A growable list of pointers with the library's own growth rule: room for at
// least 10, and 10 more each time it is full; removal closes the gap and the
// room never shrinks.
#include <cstdint>
#include <vector>

template <class T>
class GM_PointerList {
public:
    static constexpr int32_t kStep = 10;

    explicit GM_PointerList(int32_t requested = kStep) : capacity_(requested > kStep ? requested : kStep) {
        entries_.reserve(static_cast<std::size_t>(capacity_));
    }

    void append(T* entry) {
        if (count() == capacity_) {
            capacity_ += kStep;
            entries_.reserve(static_cast<std::size_t>(capacity_));
        }
        entries_.push_back(entry);
    }
    void removeAt(int32_t i) { entries_.erase(entries_.begin() + i); }
    // The last entry equal to entry, or -1.
    int32_t lastIndexOf(const T* entry) const {
        for (auto i = static_cast<int32_t>(entries_.size()) - 1; i >= 0; --i) {
            if (entries_[static_cast<std::size_t>(i)] == entry) return i;
        }
        return -1;
    }

    int32_t count() const { return static_cast<int32_t>(entries_.size()); }
    int32_t capacity() const { return capacity_; }
    T* at(int32_t i) const { return entries_[static_cast<std::size_t>(i)]; }
    // The fixed part and the room for capacity entries.
    int32_t memoryUse() const {
        return static_cast<int32_t>(2 * sizeof(int32_t) + static_cast<std::size_t>(capacity_) * sizeof(T*));
    }

private:
    int32_t capacity_;
    std::vector<T*> entries_;
};
