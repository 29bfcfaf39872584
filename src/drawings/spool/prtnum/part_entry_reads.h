#pragma once
// Looks over the part entries made so far and the check tuples after them:
// the tube entry of an element, a tube id given to a whole piece, and tuples
// taken out of the duplicate test.
// Implemented in part_entry_reads.cpp.
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace krv {

// The first entry of the kind (tube or head tube) whose element is the
// given one: its tube id and bore.
bool find_tube_entry(int32_t kind, const std::array<int32_t, 2>& element, int32_t& tube_id, int32_t& bore);
// Every entry with the old tube id (and, when bore is 0 or more, that bore)
// takes the new one.
void renumber_tube(int32_t old_id, int32_t bore, int32_t new_id);
// The check tuples of that attribute, number and element lose their element.
void drop_check_tuples(int32_t attribute, int32_t number, const std::array<int32_t, 2>& element);

// The tube entries of the part list by element and by tube id, read once
// when every entry is made, so that the end adjustment's look-ups of each
// branch end do not read the whole list: it answers as the two routines
// above do, on a list that gets no new entry while it is kept.
class TubeEntryIndex {
public:
    TubeEntryIndex();
    bool find(int32_t kind, const std::array<int32_t, 2>& element, int32_t& tube_id, int32_t& bore) const;
    void renumber(int32_t old_id, int32_t bore, int32_t new_id);

private:
    struct Key {
        int32_t kind;
        int32_t element0;
        int32_t element1;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    std::unordered_map<Key, int32_t, KeyHash> first_;  // the handle of the first entry
    // The places in the list of the tube and head tube entries of each id,
    // in list order.
    std::unordered_map<int32_t, std::vector<int32_t>> by_tube_;
};

// Off in tests only: the end adjustment reads the part list entry by entry.
bool& tube_entries_indexed();

}  // namespace krv
