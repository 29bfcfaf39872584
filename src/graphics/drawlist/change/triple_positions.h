#pragma once
// Where each element's triple starts in the change list, by the element's
// two reference words in one key: open addressing over a power-of-two number
// of slots, grown at half full, emptied without giving its slots back. A
// command records thousands of elements and every update empties the list,
// so the index is filled and emptied again and again with no allocation per
// element.
#include <cstdint>
#include <vector>

namespace krv {

class TriplePositions {
public:
    // The word the element's triple starts at; 0 when it has none.
    int32_t find(int64_t key) const;
    // The triple of a key not indexed yet starts at word (at least 1).
    void insert(int64_t key, int32_t word);
    void clear();

private:
    struct Slot {
        int64_t key = 0;
        int32_t word = 0;  // 0: empty
    };
    static uint32_t home(int64_t key);
    void grow();

    std::vector<Slot> slots_;
    std::vector<uint32_t> used_;  // the slots filled, emptied by clear
};

}  // namespace krv
