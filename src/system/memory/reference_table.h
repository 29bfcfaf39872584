#pragma once
// A value by element, both reference words in one key: open addressing over
// a power-of-two number of slots, grown at half full, emptied without giving
// its slots back. The change list's triples and the draw list's entries are
// indexed so: a command records thousands of elements and every update
// empties the list again, and an update of thousands of moves looks up each
// moved element's entry, so neither allocates nor follows a chain for each
// element. So are the world frames' levels kept while the databases stand
// still.
#include <cstdint>
#include <vector>

namespace krv {

class ReferenceTable {
public:
    // The key's value; null when it has none.
    const int32_t* find(int64_t key) const;
    // The key's value, when it has none yet: the first value put stays.
    void insert(int64_t key, int32_t value);
    // The value of a key that the caller has just found without one.
    void insert_absent(int64_t key, int32_t value);
    void clear();

private:
    struct Slot {
        int64_t key = 0;
        int32_t value = 0;
        bool used = false;
    };
    static uint32_t home(int64_t key);
    void grow();
    void place(const Slot& slot);

    std::vector<Slot> slots_;
    std::vector<uint32_t> used_;  // the slots filled, emptied by clear
};

}  // namespace krv
