// The chunks and member places known of a long members list.
#include "database/kernel/elements/list_index.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "database/kernel/control/change_counter.h"
#include "database/kernel/control/control_record.h"
#include "database/kernel/pages/frame_table.h"

namespace krv {
namespace {

constexpr std::size_t kFirstPlaces = 64;
constexpr int32_t kFoldedBase = int32_t{1} << 30;

}  // namespace

int32_t db4_first_member_holding(std::span<const int32_t> members, int32_t from, int32_t count, uint64_t key) {
    // Four words, two members, to a vector: a member is held where both of
    // its words compare equal, its lane and the lane beside it.
    using Lanes = int32_t __attribute__((vector_size(16)));
    using Order = uint32_t __attribute__((vector_size(16)));
    constexpr int32_t kBlock = 8;
    const int32_t first = static_cast<int32_t>(key >> 32);
    const auto second = static_cast<int32_t>(static_cast<uint32_t>(key));
    const Lanes target = {first, second, first, second};
    const Order swapped = {1, 0, 3, 2};
    const int32_t* words = members.data();
    int32_t m = from;
    for (; m + kBlock <= count; m += kBlock) {
        std::array<Lanes, kBlock / 2> block;
        std::memcpy(block.data(), words + 2 * static_cast<std::ptrdiff_t>(m), sizeof block);
        Lanes hit = {0, 0, 0, 0};
        for (const Lanes& pair : block) {
            const Lanes equal = pair == target;
            hit |= equal & __builtin_shuffle(equal, swapped);
        }
        if ((hit[0] | hit[2]) != 0) break;
    }
    for (; m < count; ++m) {
        const auto at = static_cast<std::size_t>(2 * m);
        if (members[at] == first && members[at + 1] == second) return m;
    }
    return count;
}

namespace {

bool& chunk_splicing() {
    static bool on = true;
    return on;
}

bool& front_room() {
    static bool on = true;
    return on;
}

bool& spare_chunks_spliced() {
    static bool on = true;
    return on;
}

bool& unchanged_chunks_kept() {
    static bool on = true;
    return on;
}

int64_t& splices() {
    static int64_t count = 0;
    return count;
}

}  // namespace

void db4_set_chunk_splicing(bool on) { chunk_splicing() = on; }

bool db4_chunk_splicing_on() { return chunk_splicing(); }

void db4_set_front_room(bool on) { front_room() = on; }

bool db4_front_room_on() { return front_room(); }

void db4_set_spare_chunks_spliced(bool on) { spare_chunks_spliced() = on; }

bool db4_spare_chunks_spliced() { return spare_chunks_spliced(); }

void db4_set_unchanged_chunks_kept(bool on) { unchanged_chunks_kept() = on; }

bool db4_unchanged_chunks_kept() { return unchanged_chunks_kept(); }

void db4_count_chunk_splice() { ++splices(); }

int64_t db4_chunk_splices() { return splices(); }

bool db4_list_epoch(int32_t dbno, Db4ListEpoch& epoch) {
    if (db1_pages().direct.on) return false;
    const Db5Control& control = db5_control();
    epoch.table_count = db_table_count(dbno);
    epoch.first_temp_page_of_mark = control.first_temp_page_of_mark;
    epoch.current_mark = control.current_mark;
    epoch.highest_mark = control.highest_mark;
    return true;
}

std::size_t Db4ListIndex::chunk_holding(int32_t w) const {
    const auto after = std::upper_bound(chunks.begin(), chunks.end(), w - start_base,
                                        [](int32_t word, const Db4KnownChunk& chunk) { return word < chunk.start; });
    return after == chunks.begin() ? 0 : static_cast<std::size_t>(after - chunks.begin()) - 1;
}

void Db4ListIndex::link_in_chunk(std::size_t k, int32_t page, int32_t word, int32_t words) {
    const int32_t at = start_of(k);
    // The starts of the chunks on the shorter side move: those after it on,
    // or the base on and those before it back.
    if (2 * k < chunks.size()) {
        start_base += words;
        for (std::size_t j = 0; j < k; ++j) chunks[j].start -= words;
    } else {
        for (std::size_t j = k; j < chunks.size(); ++j) chunks[j].start += words;
    }
    // A base that ran far is folded into the starts, once in a great many
    // chunks linked in, before it could overflow.
    if (start_base > kFoldedBase) {
        for (Db4KnownChunk& known : chunks) known.start += start_base;
        start_base = 0;
    }
    const Db4KnownChunk chunk{page, word, at - start_base, words};
    if (k == 0) {
        chunks.push_front(chunk);
    } else {
        chunks.insert(chunks.begin() + static_cast<std::ptrdiff_t>(k), chunk);
    }
}

void Db4ListIndex::forget_places_from(int32_t m) {
    const int32_t from = std::max(m, 0);
    if (from < read_to) {
        read_past = 0;
        read_to = from;
    }
    if (from >= placed()) return;
    if (first_repeat >= from) first_repeat = std::numeric_limits<int32_t>::max();
    if (from == 0) {
        std::fill(places.begin(), places.end(), Place{});
        placed_keys.clear();
        return;
    }
    // Only the members that may have moved go: a change at the end of the
    // list costs what it changed.
    for (int32_t member = placed() - 1; member >= from; --member) {
        const std::size_t slot = slot_of(placed_keys[static_cast<std::size_t>(member)]);
        if (places[slot].member == member) free_slot(slot);
    }
    placed_keys.resize(static_cast<std::size_t>(from));
}

std::size_t Db4ListIndex::slot_of(uint64_t key) const {
    const std::size_t mask = places.size() - 1;
    std::size_t slot = db4_home_slot(key, places.size());
    while (places[slot].member >= 0 && places[slot].key != key) slot = (slot + 1) & mask;
    return slot;
}

// Frees a slot of the open-addressed table, moving back into it any place
// further on whose probe passed it, so that every place stays reachable.
void Db4ListIndex::free_slot(std::size_t slot) {
    const std::size_t mask = places.size() - 1;
    std::size_t next = slot;
    while (true) {
        places[slot] = Place{};
        while (true) {
            next = (next + 1) & mask;
            if (places[next].member < 0) return;
            const std::size_t home = db4_home_slot(places[next].key, places.size());
            // The place at next stays unless its home lies cyclically at or
            // before the freed slot.
            const bool stays = slot <= next ? (slot < home && home <= next) : (slot < home || home <= next);
            if (!stays) break;
        }
        places[slot] = places[next];
        slot = next;
    }
}

void Db4ListIndex::place(uint64_t key) {
    const int32_t member = placed();
    if (2 * (placed_keys.size() + 1) > places.size()) {
        std::vector<Place> grown(std::max(kFirstPlaces, 2 * places.size()));
        std::swap(places, grown);
        for (const Place& held : grown) {
            if (held.member >= 0) places[slot_of(held.key)] = held;
        }
    }
    Place& slot = places[slot_of(key)];
    if (slot.member < 0) {
        slot = Place{key, member};
    } else {
        first_repeat = std::min(first_repeat, member);
    }
    placed_keys.push_back(key);
}

int32_t Db4ListIndex::first_place(std::span<const int32_t> members, int32_t count, uint64_t key) {
    if (!places.empty()) {
        const Place& slot = places[slot_of(key)];
        if (slot.member >= 0) return slot.member;
    }
    // The members placed do not hold it: the first of the others that does.
    if (read_past < count) {
        const int32_t from = placed();
        const int32_t m = db4_first_member_holding(members, from, count, key);
        const int32_t read = m < count ? m + 1 : count;
        read_past += read - from;
        read_to = std::max(read_to, read);
        return m < count ? m : -1;
    }
    while (placed() < count) {
        const auto at = static_cast<std::size_t>(2 * placed());
        const uint64_t held = db4_member_key(members[at], members[at + 1]);
        place(held);
        read_to = std::max(read_to, placed());
        if (held == key) return placed() - 1;
    }
    return -1;
}

}  // namespace krv
