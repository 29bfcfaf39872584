// Dump and restore of whole memory areas. The block is a stream of 32-bit
// little-endian words and raw characters:
//   header          magic, slot count S, link count L, tree flag
//   link table      L records of four slot words: next, previous, owner, last
//   element records one per live element in ascending slot order:
//                   W, N, type, slot; W words; N times (length, characters)
//   end record      0, 0, 0, S
// A restore trusts nothing it reads: every count, slot, string length and
// tree link is checked before the area is handed back, so that a damaged or
// foreign block ends as an empty area and an NDF report, never as an area
// whose walks run off their tables or round in circles.
#include "system/memory/area_dump.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <new>
#include <span>
#include <vector>

#include "system/files/file_records.h"
#include "system/files/file_utilities.h"
#include "system/memory/kestro_records.h"

namespace krv {
namespace {

static_assert(std::endian::native == std::endian::little,
              "dump words are transferred as they lie in memory");

constexpr int32_t kSlotMask = 0x00FF'FFFF;
constexpr std::size_t kLinkWords = 4;
constexpr std::size_t kLinksPerTransfer = 500;

// ---- Writing ------------------------------------------------------------------

class DumpWriter {
public:
    explicit DumpWriter(int32_t token) : token_(token) {}

    bool words(std::span<const int32_t> words) {
        return words.empty() || FHWSEQ(token_, words, static_cast<int32_t>(words.size()));
    }
    bool characters(std::span<const char> characters) {
        return characters.empty() ||
               FHWBYT(token_, std::as_bytes(characters), static_cast<int32_t>(characters.size()));
    }

private:
    int32_t token_;
};

// The link count of the block: a tree area's link table reaches the slot
// count once an element was made in it; a plain area has none.
int32_t link_count(const KESTRO_Area& area) {
    return area.tree && !area.links.empty() ? area.slot_count : 0;
}

bool write_links(DumpWriter& out, const KESTRO_Area& area, int32_t count) {
    std::vector<int32_t> transfer;
    transfer.reserve(kLinksPerTransfer * kLinkWords);
    for (int32_t slot = 0; slot < count; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        const KESTRO_Links links = s < area.links.size() ? area.links[s] : KESTRO_Links{};
        for (int32_t word : {links.next, links.previous, links.owner, links.last}) {
            transfer.push_back(word & kSlotMask);
        }
        if (transfer.size() == transfer.capacity() || slot + 1 == count) {
            if (!out.words(transfer)) return false;
            transfer.clear();
        }
    }
    return true;
}

bool write_element(DumpWriter& out, const KESTRO_Element& element, int32_t slot) {
    const std::array<int32_t, 4> head = {element.word_count, element.string_count(), element.type, slot};
    if (!out.words(head)) return false;
    if (!out.words({element.words.get(), static_cast<std::size_t>(element.word_count)})) return false;
    for (int32_t i = 0; i < element.string_count(); ++i) {
        const KESTRO_String& string = element.string_data()[i];
        if (!out.words(std::array<int32_t, 1>{string.length})) return false;
        if (!out.characters({string.chars.get(), string.length})) return false;
    }
    return true;
}

bool write_block(int32_t token, const KESTRO_Area& area) {
    DumpWriter out(token);
    const int32_t links = link_count(area);
    const std::array<int32_t, 4> header = {kKestroDumpMagic, area.slot_count, links, area.tree ? 1 : 0};
    if (!out.words(header) || !write_links(out, area, links)) return false;
    for (std::size_t slot = 1; slot < area.slots.size(); ++slot) {
        const KESTRO_Element& element = area.slots[slot];
        if (element.is_free()) continue;
        if (!write_element(out, element, static_cast<int32_t>(slot))) return false;
    }
    return out.words(std::array<int32_t, 4>{0, 0, 0, area.slot_count});
}

// ---- Reading ------------------------------------------------------------------

// Why a restore stopped: the manager's error number.
struct RestoreFailure {
    int32_t error;
};

class DumpReader {
public:
    explicit DumpReader(int32_t token) : token_(token) {}

    void words(std::span<int32_t> words) {
        if (!words.empty() && !FHRSEQ(token_, words, static_cast<int32_t>(words.size()))) {
            throw RestoreFailure{kestro_error::FHE};
        }
    }
    void characters(std::span<char> characters) {
        if (!characters.empty() &&
            !FHRBYT(token_, std::as_writable_bytes(characters), static_cast<int32_t>(characters.size()))) {
            throw RestoreFailure{kestro_error::FHE};
        }
    }

private:
    int32_t token_;
};

void refuse_unless(bool consistent) {
    if (!consistent) throw RestoreFailure{kestro_error::NDF};
}

void empty_area(KESTRO_Area& area) {
    area.slots = KestroTable<KESTRO_Element>{};
    area.links = KestroTable<KESTRO_Links>{};
    area.slot_count = 0;
    area.free_head = 0;
}

// Slots up to (not including) end that the block skipped become free, pushed
// on the free-slot list in ascending order so that the highest is reused
// first. Slot 0 is materialised but never on the list.
void free_slots_up_to(KESTRO_Area& area, int32_t end) {
    if (area.slots.empty() && end > 0) area.slots.emplace_back().status = kKestroFreeBit;
    while (static_cast<int64_t>(area.slots.size()) < end) {
        const auto slot = static_cast<int32_t>(area.slots.size());
        KESTRO_Element& element = area.slots.emplace_back();
        element.status = kKestroFreeBit;
        element.word_count = area.free_head;
        area.free_head = slot;
    }
}

void read_links(DumpReader& in, KESTRO_Area& area, int32_t count) {
    std::vector<int32_t> transfer(kLinksPerTransfer * kLinkWords);
    for (int32_t first = 0; first < count; first += static_cast<int32_t>(kLinksPerTransfer)) {
        const auto n = std::min<std::size_t>(kLinksPerTransfer, static_cast<std::size_t>(count - first));
        const std::span<int32_t> words(transfer.data(), n * kLinkWords);
        in.words(words);
        if (!area.tree) continue;  // a plain area has no use for them
        for (std::size_t i = 0; i < n; ++i) {
            const int32_t* w = words.data() + i * kLinkWords;
            area.links.emplace_back() = KESTRO_Links{w[0] & kSlotMask, w[1] & kSlotMask,
                                                     w[2] & kSlotMask, w[3] & kSlotMask};
        }
    }
}

void read_element(DumpReader& in, KESTRO_Element& element, int32_t words, int32_t strings,
                  int32_t type) {
    element.type = type;
    element.words = std::make_unique_for_overwrite<int32_t[]>(static_cast<std::size_t>(words));
    element.status = static_cast<uint32_t>(words);
    element.word_count = words;
    in.words({element.words.get(), static_cast<std::size_t>(words)});
    if (strings == 0) return;
    // Strings are gathered as they arrive: a count the block does not back
    // with data must not reserve memory for it.
    std::vector<KESTRO_String> gathered;
    for (int32_t i = 0; i < strings; ++i) {
        int32_t length = 0;
        in.words(std::span<int32_t>(&length, 1));
        refuse_unless(length >= 0 && length <= kKestroMaxStringLength);
        KESTRO_String& string = gathered.emplace_back();
        string.chars = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(length));
        string.length = static_cast<uint16_t>(length);
        string.capacity = static_cast<uint16_t>(length);
        in.characters({string.chars.get(), static_cast<std::size_t>(length)});
    }
    auto array = std::make_unique<KESTRO_StringArray>();
    array->items = std::make_unique<KESTRO_String[]>(gathered.size());
    std::move(gathered.begin(), gathered.end(), array->items.get());
    array->count = strings;
    array->capacity = strings;
    element.strings = std::move(array);
}

// The tree links of the live elements must form proper trees: every link names
// a live element, the members of each owner form one circle of next and
// previous links through exactly the elements that name it as owner, its last
// member among them, and no element is its own ancestor.
void check_trees(const KESTRO_Area& area) {
    const auto slots = static_cast<int32_t>(area.slots.size());
    auto live = [&](int32_t slot) {
        return slot > 0 && slot < slots && !area.slots[static_cast<std::size_t>(slot)].is_free();
    };
    auto links = [&](int32_t slot) -> const KESTRO_Links& {
        return area.links[static_cast<std::size_t>(slot)];
    };
    std::vector<int32_t> members(static_cast<std::size_t>(slots), 0);
    for (int32_t e = 1; e < slots; ++e) {
        if (!live(e)) continue;
        const KESTRO_Links& l = links(e);
        for (int32_t linked : {l.next, l.previous, l.owner, l.last}) refuse_unless(linked == 0 || live(linked));
        if (l.owner == 0) {
            refuse_unless(l.next == 0 && l.previous == 0);
        } else {
            refuse_unless(l.next != 0 && l.previous != 0);
            refuse_unless(links(l.next).owner == l.owner && links(l.next).previous == e);
            refuse_unless(links(l.previous).next == e);
            ++members[static_cast<std::size_t>(l.owner)];
        }
        if (l.last != 0) refuse_unless(links(l.last).owner == e);
    }
    for (int32_t e = 1; e < slots; ++e) {
        if (!live(e)) continue;
        const int32_t last = links(e).last;
        const int32_t expected = members[static_cast<std::size_t>(e)];
        if (last == 0) {
            refuse_unless(expected == 0);
            continue;
        }
        int32_t circle = 0;
        int32_t m = last;
        do {
            ++circle;
            m = links(m).next;
        } while (m != last && circle <= expected);
        refuse_unless(circle == expected);
    }
    // Owner chains: 0 not yet seen, 1 on the chain being walked, 2 known to end at a root.
    std::vector<uint8_t> state(static_cast<std::size_t>(slots), 0);
    std::vector<int32_t> chain;
    for (int32_t e = 1; e < slots; ++e) {
        if (!live(e)) continue;
        chain.clear();
        int32_t s = e;
        while (s != 0 && state[static_cast<std::size_t>(s)] == 0) {
            state[static_cast<std::size_t>(s)] = 1;
            chain.push_back(s);
            s = links(s).owner;
        }
        refuse_unless(s == 0 || state[static_cast<std::size_t>(s)] == 2);
        for (int32_t c : chain) state[static_cast<std::size_t>(c)] = 2;
    }
}

void read_block(DumpReader& in, KESTRO_Area& area) {
    std::array<int32_t, 4> header{};
    in.words(header);
    const auto [magic, slot_count, link_count, tree] = header;
    refuse_unless(magic == kKestroDumpMagic);
    refuse_unless(slot_count >= 0 && slot_count <= kKestroMaxSlots);
    refuse_unless(link_count >= 0 && link_count <= slot_count);
    refuse_unless(tree == 0 || tree == 1);
    area.tree = tree == 1;
    area.slot_count = slot_count;
    read_links(in, area, link_count);

    int32_t previous = 0;
    for (;;) {
        std::array<int32_t, 4> head{};
        in.words(head);
        const auto [words, strings, type, slot_word] = head;
        refuse_unless(words >= 0 && words <= kKestroMaxWords && strings >= 0 && slot_word >= 0);
        // The end record carries S itself, which for the largest table does
        // not fit in a slot's 24 bits. It is known before the order of slots
        // is checked: the block of an area that never had a slot ends at 0.
        const int32_t slot = slot_word == slot_count ? slot_count : slot_word & kSlotMask;
        // The slots after the last element stay the tail of never-used slots,
        // as in an area that has not grown into them: the block holds nothing
        // for them, so a count it only declares takes no memory.
        if (slot == slot_count) break;
        refuse_unless(slot > previous && slot < slot_count);
        free_slots_up_to(area, slot);
        read_element(in, area.slots.emplace_back(), words, strings, type);
        previous = slot;
    }
    if (!area.tree) return;
    while (area.links.size() < area.slots.size()) area.links.emplace_back();
    for (std::size_t s = 0; s < area.links.size(); ++s) {
        if (s >= area.slots.size() || area.slots[s].is_free()) area.links[s] = KESTRO_Links{};
    }
    check_trees(area);
}

}  // namespace

void HDMPAR(int32_t area, int32_t token) {
    const KESTRO_Area* a = kestro_area(area);
    if (a == nullptr) return kestro_report(kestro_routine::HDMPAR, nullptr, kestro_error::ARE);
    if (!write_block(token, *a)) kestro_report(kestro_routine::HDMPAR, a, kestro_error::FHE);
}

void HRTVAR(int32_t area, int32_t token) {
    KESTRO_Area* a = kestro_area(area);
    if (a == nullptr) return kestro_report(kestro_routine::HRTVAR, nullptr, kestro_error::ARE);
    empty_area(*a);
    int32_t error = 0;
    try {
        DumpReader in(token);
        read_block(in, *a);
    } catch (const RestoreFailure& failure) {
        error = failure.error;
    } catch (const std::bad_alloc&) {
        error = kestro_error::MEM;
    }
    if (error == 0) return;
    // Emptied before the report: a handler that does not return must not
    // leave a half-built area behind.
    empty_area(*a);
    kestro_report(kestro_routine::HRTVAR, a, error);
}

}  // namespace krv
