/*
 * Answers look-ups of an attribute name through two levels of open-addressed hash tables: an outer
 * one keyed by the address of a definition's first word, and one per definition that maps a name
 * to its descriptor's position and length. Indexing walks the descriptors once and stores
 * positions only, so an answer is cut from the caller's own span. The outer table remembers the
 * definition asked about last, which lets repeated questions skip the outer search. An index must
 * be dropped before its words are freed or reused, since the address is its key.
 */
#include "database/kernel/databases/descriptor_index.h"

#include <bit>
#include <memory>
#include <vector>

#include "database/kernel/attributes/definition_checks.h"
#include "support/lasting_record.h"

namespace krv {
namespace {

// One descriptor's place; at is 0 in an empty slot (no descriptor starts
// inside the definition's header).
struct Slot {
    int32_t name = 0;
    int32_t at = 0;
    int32_t length = 0;
};

// The address serves as a key and is not read through later; size, type and count are copies taken
// at indexing time, against which a look-up tests the span it is given.
struct DefinitionIndex {
    const int32_t* data = nullptr;
    std::size_t size = 0;
    int32_t type = 0;
    int32_t count = 0;
    int shift = 0;  // 32 less the bits of the slot count
    std::vector<Slot> slots;
};

uint32_t name_slot(int32_t name, int shift) {
    return (static_cast<uint32_t>(name) * 0x9E3779B1u) >> shift;
}

// The indexes by their definitions' first words, open addressed; a table of
// a few hundred entries at most (one per element type loaded).
struct IndexTable {
    std::vector<std::unique_ptr<DefinitionIndex>> slots;
    std::size_t used = 0;
    const DefinitionIndex* last = nullptr;  // the definition asked about last
    bool on = true;

    // The slot count must be a nonzero power of two here: 16 slots give a shift of 60 and homes 0
    // to 15. The low two address bits carry nothing for aligned four-byte words.
    std::size_t home(const int32_t* data) const {
        const auto word = reinterpret_cast<std::uintptr_t>(data) >> 2;
        return static_cast<std::size_t>((static_cast<uint64_t>(word) * 0x9E3779B97F4A7C15ull) >>
                                        (64 - std::countr_zero(slots.size())));
    }
    // Answers slots.size() for not found. The loop ends because db2_index_definition keeps at
    // least half the slots empty; a table without slots returns first, as it has no usable mask or
    // shift.
    std::size_t find(const int32_t* data) const {
        if (slots.empty()) return slots.size();
        const std::size_t mask = slots.size() - 1;
        for (std::size_t at = home(data);; at = (at + 1) & mask) {
            if (slots[at] == nullptr) return slots.size();
            if (slots[at]->data == data) return at;
        }
    }
    void place(std::unique_ptr<DefinitionIndex> index) {
        const std::size_t mask = slots.size() - 1;
        std::size_t at = home(index->data);
        while (slots[at] != nullptr) at = (at + 1) & mask;
        slots[at] = std::move(index);
    }
    // Entries are placed anew because a home depends on the slot count. The index objects
    // themselves do not move, so last stays valid.
    void grow() {
        std::vector<std::unique_ptr<DefinitionIndex>> old = std::move(slots);
        slots.clear();
        slots.resize(std::max<std::size_t>(16, old.size() * 2));
        for (auto& index : old) {
            if (index != nullptr) place(std::move(index));
        }
    }
    void erase(std::size_t at) {
        // last is a bare pointer to an entry, so it is cleared before that entry is destroyed.
        if (slots[at].get() == last) last = nullptr;
        slots[at].reset();
        --used;
        // The entries after it in its run are placed again, so that no search
        // stops at the hole.
        const std::size_t mask = slots.size() - 1;
        for (std::size_t next = (at + 1) & mask; slots[next] != nullptr; next = (next + 1) & mask) {
            std::unique_ptr<DefinitionIndex> moved = std::move(slots[next]);
            place(std::move(moved));
        }
    }
};

IndexTable& index_table() {
    static LastingRecord<IndexTable> record;
    return record.get();
}

std::unique_ptr<DefinitionIndex> make_index(std::span<const int32_t> definition) {
    auto index = std::make_unique<DefinitionIndex>();
    index->data = definition.data();
    index->size = definition.size();
    index->type = definition[kDefType];
    index->count = definition[kDefDescriptorCount];
    // At most half the slots fill, which guarantees the empty slot that ends a failed search. Ten
    // descriptors want 20 slots, rounded up to 32, with a shift of 27; no descriptors still give 8
    // slots.
    const auto wanted = std::bit_ceil(static_cast<std::size_t>(std::max(index->count, 4)) * 2);
    index->shift = 32 - std::countr_zero(wanted);
    index->slots.resize(wanted);
    const uint32_t mask = static_cast<uint32_t>(wanted - 1);
    int32_t at = kDefFirstDescriptor;
    for (int32_t i = 0; i < index->count; ++i) {
        const int32_t name = definition[static_cast<std::size_t>(at)];
        const int32_t length = definition[static_cast<std::size_t>(at) + kDescLength];
        uint32_t slot = name_slot(name, index->shift);
        // The first descriptor of a name is the one the search finds.
        while (index->slots[slot].at != 0 && index->slots[slot].name != name) slot = (slot + 1) & mask;
        if (index->slots[slot].at == 0) index->slots[slot] = {name, at, length};
        at += length;
    }
    return index;
}

}  // namespace

void db2_index_definition(std::span<const int32_t> definition) {
    if (definition.size() < static_cast<std::size_t>(kDefFirstDescriptor) ||
        (definition[kDefFlags] & kDefNotElementBits) != 0) {
        return;
    }
    IndexTable& table = index_table();
    // New words may lie at an address indexed earlier; dropping that entry first avoids a
    // duplicate key and a stale answer.
    db2_drop_definition_index(definition.data());
    // With 16 slots the eighth index still fits (16 is not above 16), and the ninth doubles the
    // table.
    if ((table.used + 1) * 2 > table.slots.size()) table.grow();
    table.place(make_index(definition));
    ++table.used;
}

void db2_drop_definition_index(const int32_t* data) {
    IndexTable& table = index_table();
    const std::size_t at = table.find(data);
    if (at < table.slots.size()) table.erase(at);
}

// Sets descriptor only when the answer is found. An absent answer is definite, while not_indexed
// leaves the caller to search the definition itself.
Db2IndexedDescriptor db2_indexed_descriptor(std::span<const int32_t> definition, int32_t name,
                                            std::span<const int32_t>& descriptor) {
    IndexTable& table = index_table();
    const DefinitionIndex* index = table.last;
    if (index == nullptr || index->data != definition.data()) {
        if (!table.on) return Db2IndexedDescriptor::not_indexed;
        const std::size_t at = table.find(definition.data());
        if (at == table.slots.size()) return Db2IndexedDescriptor::not_indexed;
        index = table.slots[at].get();
        table.last = index;
    } else if (!table.on) {
        return Db2IndexedDescriptor::not_indexed;
    }
    // A span over part of the words, or words that are no longer what was
    // indexed, is searched.
    if (index->size != definition.size() || index->type != definition[kDefType] ||
        index->count != definition[kDefDescriptorCount]) {
        return Db2IndexedDescriptor::not_indexed;
    }
    const uint32_t mask = static_cast<uint32_t>(index->slots.size() - 1);
    for (uint32_t slot = name_slot(name, index->shift);; slot = (slot + 1) & mask) {
        const Slot& here = index->slots[slot];
        if (here.at == 0) return Db2IndexedDescriptor::absent;
        if (here.name == name) {
            descriptor = definition.subspan(static_cast<std::size_t>(here.at), static_cast<std::size_t>(here.length));
            return Db2IndexedDescriptor::found;
        }
    }
}

// Indexes go on being made and dropped while look-ups are off, so switching on again needs no
// rebuilding.
void db2_set_descriptor_index(bool on) {
    IndexTable& table = index_table();
    table.on = on;
    table.last = nullptr;
}

bool db2_descriptor_index_on() { return index_table().on; }

}  // namespace krv
