#pragma once
// Reading the chunks of a list chain: each chunk read through the page layer
// and checked against its page before a word of it is used, and a chain that
// comes back to a chunk it has passed stopped, so that a damaged file gives
// an error rather than a wild read or a walk without end.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "database/kernel/pages/page_frames.h"

namespace krv {

inline constexpr int32_t kDb4BadChunk = 551;

// One chunk of a chain, in its frame.
struct Db4Chunk {
    int32_t frame = 0;
    DbPageBuffer page;
    int32_t offset = 0;
    int32_t length = 0;

    int32_t& operator[](int32_t word) const { return page[static_cast<std::size_t>(offset + word)]; }
    int32_t data_capacity() const;
    std::span<int32_t> data() const;
    bool has_next() const;
};

// A page_address of 0/0: no chunk.
constexpr bool db4_no_address(int32_t page, int32_t word) { return page == 0 && word == 0; }

// Reads the chunk at address, of a list of the element whose record starts
// at record (in the element's database), and checks that it lies inside an
// element page, is of the kind asked for and belongs to that element: 551
// otherwise. lock 1 keeps its frame locked, also not after a failure.
bool db4_read_chunk(std::span<const int32_t> record, std::span<const int32_t, 2> address, int32_t kind,
                    int32_t lock, Db4Chunk& chunk);

// The table a walk past a few chunks keeps their addresses in, lent from one
// walk to the next: a slot is free unless it carries the stamp of the walk
// that holds the room, so that a walk starts on it without clearing it, and
// a room once grown is not allocated again.
struct Db4VisitedRoom {
    struct Slot {
        uint64_t key = 0;
        uint32_t stamp = 0;
    };
    std::vector<Slot> slots;
    uint32_t stamp = 0;
    bool lent = false;
};

// The chunks a walk has passed.
class Db4VisitedChunks {
public:
    Db4VisitedChunks() = default;
    ~Db4VisitedChunks();
    Db4VisitedChunks(const Db4VisitedChunks&) = delete;
    Db4VisitedChunks& operator=(const Db4VisitedChunks&) = delete;

    // False with 551 when the walk has been at the address before.
    bool first_visit(std::span<const int32_t, 2> address);

private:
    bool seen_among_many(uint64_t key) const;
    void add_to_many(uint64_t key);

    // The first few in place, so that a short walk allocates nothing.
    static constexpr std::size_t kFew = 16;
    std::array<uint64_t, kFew> few_;
    std::size_t few_count_ = 0;
    // Past them, all in one open-addressed table, at most half full: a
    // members list grown one member at a time is a chain of as many chunks,
    // and a node allocated for each of them cost more than reading the chunk.
    // The room shared by the layer's walks, or one of the walk's own while
    // another walk holds that.
    bool spilled_ = false;
    Db4VisitedRoom* room_ = nullptr;
    Db4VisitedRoom own_room_;
    std::size_t many_count_ = 0;
};

}  // namespace krv
