#pragma once
// The segments of the forest by name, owning them: open addressing over a
// power-of-two number of slots, grown at half full, an entry taken out by
// moving back those after it. An update finds thousands of segments of a
// large forest one after another; each look-up reads one slot, no more than
// a pointer, and the segment it goes on to use, instead of a bucket, a chain
// node and the segment.
#include <cstdint>
#include <memory>
#include <vector>

namespace pelvane {

struct Segment;

class SegmentIndex {
public:
    SegmentIndex();
    ~SegmentIndex();
    SegmentIndex(const SegmentIndex&) = delete;
    SegmentIndex& operator=(const SegmentIndex&) = delete;

    // The segment of that name key; null when there is none.
    Segment* find(uint64_t key) const;
    // Takes the segment in under its name's key, which no segment holds yet.
    void insert(std::unique_ptr<Segment> segment);
    // Deletes the segment of that key, if any.
    void erase(uint64_t key);
    void clear();
    std::size_t size() const { return used_; }

private:
    using Slot = std::unique_ptr<Segment>;
    static uint32_t home(uint64_t key);
    static uint64_t key_of(const Slot& slot);
    void grow();
    void place(Slot slot);

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};

}  // namespace pelvane
