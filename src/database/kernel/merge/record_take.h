#pragma once
// Taking an element's working record whole into the target version, for the
// element merge: what the merge keeps of the working element while it works
// in the other versions, and the take itself.
#include <cstdint>
#include <span>
#include <vector>

namespace krv {

struct Db4WorkingElement {
    std::vector<int32_t> record;          // the whole chunk, header word included
    std::vector<int32_t> da;              // the da list's data words
    int32_t da_capacity = 0;              // of its in-core list; 0 when it has none
    std::span<const int32_t> definition;  // of the record's element type
};

// Copies the working record over the current element's (the target's) and
// gives it the working da list, keeping the target's members list. A record
// of another length goes to a new chunk of its own length, and the index
// entry, the reference cache and every stack entry of the element follow it.
// The lists reach the file when the stacks release them.
bool db4_take_working_record(const Db4WorkingElement& working);

}  // namespace krv
