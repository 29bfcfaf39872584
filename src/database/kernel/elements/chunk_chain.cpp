// Reading and checking the chunks of a list chain.
#include "database/kernel/elements/chunk_chain.h"

#include <algorithm>
#include <array>
#include <vector>

#include "database/kernel/control/control_record.h"
#include "database/kernel/elements/element_layer.h"
#include "database/kernel/elements/element_storage.h"
#include "database/kernel/interface/error_state.h"

namespace krv {
namespace {

bool bad_chunk(std::span<const int32_t, 2> address) {
    db_set_error(kDb4BadChunk, "4RC:Chunk address is %d %d", address[0], address[1]);
    return false;
}

void place_key(Db4VisitedRoom& room, uint64_t key) {
    const std::size_t mask = room.slots.size() - 1;
    std::size_t slot = db4_home_slot(key, room.slots.size());
    while (room.slots[slot].stamp == room.stamp) slot = (slot + 1) & mask;
    room.slots[slot] = {key, room.stamp};
}

// A room grown past this many slots is given back after its walk: one walk of
// a chain of millions should not hold its room for good.
constexpr std::size_t kMostKeptSlots = std::size_t{1} << 20;

}  // namespace

int32_t Db4Chunk::data_capacity() const { return length - db4_list_chunk::kHeaderWords; }

std::span<int32_t> Db4Chunk::data() const {
    return page.subspan(static_cast<std::size_t>(offset + db4_list_chunk::kHeaderWords),
                        static_cast<std::size_t>(data_capacity()));
}

bool Db4Chunk::has_next() const {
    return !db4_no_address((*this)[db4_list_chunk::kNext], (*this)[db4_list_chunk::kNext + 1]);
}

bool db4_read_chunk(std::span<const int32_t> record, std::span<const int32_t, 2> address, int32_t kind,
                    int32_t lock, Db4Chunk& chunk) {
    const int32_t reference = record[db4_record::kReference];
    const int32_t dbno = db_ref_database(reference);
    const int32_t page_size = db5_control().settings.page_size;
    const int32_t offset = db_address_offset(address[1]);
    if (address[0] < 0 || offset < 1 || offset > page_size - db4_list_chunk::kHeaderWords) {
        return bad_chunk(address);
    }
    const std::array<int32_t, 2> pgid{address[0], db_address_extract(address[1])};
    DbPageBuffer page;
    const int32_t frame = db1_get_page(dbno, pgid, lock, 0, page);
    if (frame == 0) return false;
    const int32_t header = page[static_cast<std::size_t>(offset)];
    const int32_t length = db4_chunk_length(header);
    // A link that leads to another element's list is as damaged as one that
    // leads out of the page.
    if (page[kDbPageKindWord] != kDbElementPageKind || db4_chunk_kind(header) != kind ||
        length < db4_list_chunk::kHeaderWords || offset + length > page_size ||
        page[static_cast<std::size_t>(offset + db4_list_chunk::kOwner)] != reference ||
        page[static_cast<std::size_t>(offset + db4_list_chunk::kOwner + 1)] != record[db4_record::kReference + 1]) {
        if (lock == 1) db1_unlock_page(frame);
        return bad_chunk(address);
    }
    chunk = Db4Chunk{frame, page, offset, length};
    return true;
}

Db4VisitedChunks::~Db4VisitedChunks() {
    if (room_ == nullptr || room_ == &own_room_) return;
    if (room_->slots.size() > kMostKeptSlots) std::vector<Db4VisitedRoom::Slot>().swap(room_->slots);
    room_->lent = false;
}

bool Db4VisitedChunks::first_visit(std::span<const int32_t, 2> address) {
    const uint64_t key = db4_member_key(address[0], address[1]);
    if (spilled_) {
        if (seen_among_many(key)) return bad_chunk(address);
        add_to_many(key);
        return true;
    }
    const auto few_end = few_.begin() + static_cast<std::ptrdiff_t>(few_count_);
    if (std::find(few_.begin(), few_end, key) != few_end) return bad_chunk(address);
    if (few_count_ < kFew) {
        few_[few_count_++] = key;
        return true;
    }
    // The few move into the table, so that a long walk looks in one place.
    Db4VisitedRoom& shared = db4_elements().visited_room;
    room_ = shared.lent ? &own_room_ : &shared;
    room_->lent = true;
    // A new stamp frees every slot at once; once in four thousand million
    // walks the stamps start again from clean slots.
    if (++room_->stamp == 0) {
        std::fill(room_->slots.begin(), room_->slots.end(), Db4VisitedRoom::Slot{});
        room_->stamp = 1;
    }
    spilled_ = true;
    for (const uint64_t held : few_) add_to_many(held);
    add_to_many(key);
    return true;
}

bool Db4VisitedChunks::seen_among_many(uint64_t key) const {
    const std::vector<Db4VisitedRoom::Slot>& slots = room_->slots;
    if (slots.empty()) return false;
    const std::size_t mask = slots.size() - 1;
    for (std::size_t slot = db4_home_slot(key, slots.size()); slots[slot].stamp == room_->stamp;
         slot = (slot + 1) & mask) {
        if (slots[slot].key == key) return true;
    }
    return false;
}

void Db4VisitedChunks::add_to_many(uint64_t key) {
    // Room for the few and a few more: the table doubles as a walk goes on.
    constexpr std::size_t kFirstSlots = 64;
    Db4VisitedRoom& room = *room_;
    if (2 * (many_count_ + 1) > room.slots.size()) {
        std::vector<Db4VisitedRoom::Slot> held;
        held.swap(room.slots);
        room.slots.assign(std::max(kFirstSlots, 2 * held.size()), Db4VisitedRoom::Slot{});
        for (const Db4VisitedRoom::Slot& slot : held) {
            if (slot.stamp == room.stamp) place_key(room, slot.key);
        }
    }
    place_key(room, key);
    ++many_count_;
}

}  // namespace krv
