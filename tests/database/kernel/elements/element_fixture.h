#pragma once
// The kernel started over a fresh directory, with element records placed on
// temporary pages and the chunks of their lists read back word by word.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "database/kernel/databases/kernel_files.h"
#include "database/kernel/elements/element_layer.h"

namespace krv::testing {

inline constexpr int32_t kDbno = 7;
inline constexpr int32_t kElementType = 123456;

// A record as placed: its address, and its words in its locked frame.
struct Placed {
    std::array<int32_t, 2> address{};
    int32_t frame = 0;
    DbPageBuffer page;
    int32_t offset = 0;
    int32_t length = 0;

    std::span<int32_t> record() const {
        return page.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
    }
    int32_t& operator[](int32_t word) const { return page[static_cast<std::size_t>(offset + word)]; }
};

// A list chunk as found by following the addresses.
struct FoundChunk {
    std::array<int32_t, 2> address{};
    int32_t length = 0;
    int32_t kind = 0;
    std::vector<int32_t> data;
};

// An in-core list of the words.
inline Db4List list_of(std::vector<int32_t> words) {
    Db4List list;
    list.used = static_cast<int32_t>(words.size());
    list.capacity = list.used + kDb4ListHeaderWords;
    list.words = std::move(words);
    return list;
}

// n words of a members list: the references (kDbno | 3 << 13, 1 ...).
inline std::vector<int32_t> members(int32_t n) {
    std::vector<int32_t> words;
    for (int32_t i = 0; i < n; i += 2) {
        words.push_back(db_ref_word(kDbno, 3));
        if (i + 1 < n) words.push_back(i / 2 + 1);
    }
    return words;
}

class ElementPages : public KernelFiles {
protected:
    void TearDown() override {
        for (const int32_t frame : held_) db1_unlock_page(frame);
        KernelFiles::TearDown();
    }

    // Places a record of the length with its own reference kDbno/sequence,
    // holding its frame until the test ends.
    Placed place(int32_t sequence, int32_t length = db4_record::kHeaderWords) {
        Placed placed;
        int32_t given = 0;
        EXPECT_TRUE(db4_create_element(length, length, 1, placed.address, placed.frame, placed.offset,
                                       placed.page, given))
            << db_last_error();
        placed.length = given;
        held_.push_back(placed.frame);
        placed[db4_record::kHeader] = db4_chunk_header(length, kDb4RecordChunk);
        placed[db4_record::kReference] = db_ref_word(kDbno, 1);
        placed[db4_record::kReference + 1] = sequence;
        placed[db4_record::kType] = kElementType;
        return placed;
    }

    // Takes words from the new element page until left remain.
    static void leave_free(int32_t left) {
        std::array<int32_t, 2> pgid{};
        int32_t free_words = 0;
        db4_get_nep_info(pgid, free_words);
        ASSERT_GT(free_words, left);
        std::array<int32_t, 2> address{};
        int32_t frame = 0, offset = 0, given = 0;
        DbPageBuffer page;
        ASSERT_TRUE(db4_create_element(free_words - left, free_words - left, 0, address, frame, offset, page,
                                       given));
        db4_get_nep_info(pgid, free_words);
        ASSERT_EQ(free_words, left);
    }

    static int32_t free_on_page() {
        std::array<int32_t, 2> pgid{};
        int32_t free_words = 0;
        db4_get_nep_info(pgid, free_words);
        return free_words;
    }

    // The words of the page (a temporary page when the extract is 0).
    static DbPageBuffer page_at(int32_t page, int32_t extract) {
        DbPageBuffer buffer;
        const std::array<int32_t, 2> pgid{page, extract};
        EXPECT_NE(db1_get_page(kDbno, pgid, 0, 0, buffer), 0) << db_last_error();
        return buffer;
    }

    // The chunks of the record's list of that kind, by their addresses.
    static std::vector<FoundChunk> chain(const Placed& record, int32_t kind) {
        const int32_t at = kind == kDb4DaListChunk ? db4_record::kDaAddress : db4_record::kMembersAddress;
        std::array<int32_t, 2> address{record[at], record[at + 1]};
        std::vector<FoundChunk> found;
        while ((address[0] != 0 || address[1] != 0) && found.size() < 100) {
            const DbPageBuffer page = page_at(address[0], db_address_extract(address[1]));
            const auto offset = static_cast<std::size_t>(db_address_offset(address[1]));
            FoundChunk chunk;
            chunk.address = address;
            chunk.length = db4_chunk_length(page[offset]);
            chunk.kind = db4_chunk_kind(page[offset]);
            chunk.data.assign(page.begin() + static_cast<std::ptrdiff_t>(offset) + 5,
                              page.begin() + static_cast<std::ptrdiff_t>(offset) + chunk.length);
            EXPECT_EQ(page[offset + 1], record[db4_record::kReference]);
            EXPECT_EQ(page[offset + 2], record[db4_record::kReference + 1]);
            found.push_back(chunk);
            address = {page[offset + 3], page[offset + 4]};
        }
        return found;
    }

    // Reads the list and gives its data words; empty when there is none.
    static std::vector<int32_t> read_back(const Placed& record, int32_t kind) {
        Db4List* list = nullptr;
        EXPECT_TRUE(db4_get_list(record.record(), kind, false, nullptr, list)) << db_last_error();
        if (list == nullptr) return {};
        std::vector<int32_t> words(list->data().begin(), list->data().end());
        db4_free_list(list);
        return words;
    }

    // The count field of the list kind.
    static int32_t count_field(const Placed& record, int32_t kind) {
        const auto counts = static_cast<uint32_t>(record[db4_record::kListCounts]);
        return static_cast<int32_t>((counts >> (kind == kDb4DaListChunk ? 14 : 0)) & 0x3FFF);
    }

    std::vector<int32_t> held_;
};

}  // namespace krv::testing
