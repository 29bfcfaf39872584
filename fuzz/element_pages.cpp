// Element pages as a database file may hold them: a record and the chunks of
// its two lists laid out over three pages in the shape the kernel writes,
// with a few words damaged, then read, stored back and copied. Whatever the
// damage, every call ends with an answer, and a list read whole holds the
// count its record gives.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "database/kernel/control/kernel_control.h"
#include "database/kernel/elements/element_layer.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/kernel_start.h"
#include "fuzz/scratch_directory.h"
#include "system/files/file_tokens.h"

using krv::fuzzing::FuzzInput;
using krv::fuzzing::require;

namespace {

constexpr int32_t kPages = 3;
constexpr int32_t kPageWords = 512;
constexpr int32_t kDbno = 7;

// One page being filled. next_free is the first word not yet taken; it starts at 1 because word 0
// holds the page kind, and it only grows, so before the damage no two chunks share a word.
struct Page {
    std::array<int32_t, 2> pgid{};
    int32_t frame = 0;
    krv::DbPageBuffer words;
    int32_t next_free = 1;
};

using krv::fuzzing::forget_error;

// Both list counts share one word, which run packs with the DA count 14 bits up: counts 3 and 5
// give 3 * 16384 + 5 = 49157. The unsigned cast keeps a sign bit set by damage from being copied
// down by the shift.
int32_t count_of(int32_t counts, int32_t kind) {
    return static_cast<int32_t>((static_cast<uint32_t>(counts) >> krv::db4_list_count_shift(kind)) &
                                krv::kDb4CountMask);
}

// Lays the chunks of one list out over the pages and links them from link.
void lay_out_list(FuzzInput& input, std::array<Page, kPages>& pages, int32_t kind, int32_t* link,
                  std::vector<std::array<int32_t, 2>>& addresses, int32_t& words) {
    words = 0;
    for (int32_t n = input.small(0, 3); n > 0; --n) {
        Page& page = pages[static_cast<std::size_t>(input.small(0, kPages - 1))];
        const int32_t length = 5 + input.small(0, 60);
        // A chunk that would pass the page's 512 words ends the list, so the writes through chunk
        // below stay inside the buffer.
        if (page.next_free + length > kPageWords) break;
        const int32_t offset = page.next_free;
        page.next_free += length;
        int32_t* chunk = page.words.data() + offset;
        chunk[0] = krv::db4_chunk_header(length, kind);
        chunk[1] = krv::db_ref_word(kDbno, 1);
        chunk[2] = 1;
        for (int32_t w = 5; w < length; ++w) chunk[w] = input.small(0, 3) == 0 ? 0 : input.word() | 1;
        link[0] = page.pgid[0];
        link[1] = krv::db_address_word(page.pgid[1], offset);
        addresses.push_back({link[0], link[1]});
        // The next pass writes its address into words 3 and 4 of this chunk; on the first pass
        // link still points into the record.
        link = chunk + 3;
        // Only content counts: the first five words are the header, a reference, a 1 and the link
        // pair, so a chunk of 12 words adds 7.
        words += length - 5;
    }
}

// A word to damage with: near the page's own values, or any word.
int32_t damage_value(FuzzInput& input, const std::vector<std::array<int32_t, 2>>& addresses) {
    const uint8_t kind = input.byte();
    // A real chunk address in the wrong place can make lists loop or run into each other. An even
    // kind gives the first word, an odd one the second: with 5 addresses, kind 7 takes the second
    // word of addresses[2]. With no chunks, these kinds fall through to the small numbers.
    if (kind < 64 && !addresses.empty()) {
        const auto& address = addresses[kind % addresses.size()];
        return kind % 2 == 0 ? address[0] : address[1];
    }
    // Gives -8 to 71; kind 100 becomes 20 - 8 = 12.
    if (kind < 160) return static_cast<int32_t>(kind % 80) - 8;
    // A well-formed header that may claim up to 80 words, more than the 65 of the longest chunk
    // laid out.
    if (kind < 200) return krv::db4_chunk_header(input.small(0, 80), input.small(0, 3));
    return input.word();
}

void run(FuzzInput& input) {
    std::array<Page, kPages> pages;
    for (Page& page : pages) {
        page.frame = krv::db1_get_new_page(1, page.pgid, page.words);
        require(page.frame != 0, "a temporary page is had");
        page.words[0] = krv::kDbElementPageKind;
    }
    const int32_t length = krv::db4_record::kHeaderWords + input.small(0, 4);
    int32_t* record = pages[0].words.data() + 1;
    pages[0].next_free = 1 + length;
    record[0] = krv::db4_chunk_header(length, krv::kDb4RecordChunk);
    record[1] = krv::db_ref_word(kDbno, 1);
    record[2] = 1;
    std::vector<std::array<int32_t, 2>> addresses;
    int32_t da_words = 0;
    int32_t member_words = 0;
    lay_out_list(input, pages, krv::kDb4DaListChunk, record + krv::db4_record::kDaAddress, addresses, da_words);
    lay_out_list(input, pages, krv::kDb4MembersChunk, record + krv::db4_record::kMembersAddress, addresses,
                 member_words);
    const int32_t walked = input.small(0, 7) == 0 ? krv::kDb4CountByWalking : 0;
    // The DA count may be lower than the words laid out, so a list can end inside a chunk; the
    // member count is exact. When walked is set, it stands in both places.
    record[krv::db4_record::kListCounts] = (walked != 0 ? walked : input.small(0, da_words)) << 14 |
                                           (walked != 0 ? walked : member_words);
    for (int32_t n = input.small(0, 4); n > 0; --n) {
        Page& page = pages[static_cast<std::size_t>(input.small(0, kPages - 1))];
        // Clearing the sign bit keeps the remainder within 0 to 511; a word of -1 hits word 511.
        const auto at = static_cast<std::size_t>(input.word() & 0x7FFFFFFF) % kPageWords;
        page.words[at] = damage_value(input, addresses);
    }

    // The span keeps the length the record was built with, even if its header word was damaged.
    const std::span<int32_t> words(record, static_cast<std::size_t>(length));
    for (const int32_t kind : {krv::kDb4DaListChunk, krv::kDb4MembersChunk}) {
        const int32_t count = count_of(words[krv::db4_record::kListCounts], kind);
        krv::Db4List* list = nullptr;
        const bool grow = input.small(0, 1) == 1;
        if (krv::db4_get_list(words, kind, grow, nullptr, list)) {
            require(list != nullptr || (count == 0 && !grow), "a list is read when there is one");
            // A count by walking gives no number to compare with.
            if (list != nullptr && count != krv::kDb4CountByWalking) require(list->used == count, "the count is read");
            if (list != nullptr && input.small(0, 1) == 1) {
                krv::db4_store_list(list, words, kind, input.small(0, 3) == 0, pages[0].frame, 7);
                forget_error();
            }
            krv::db4_free_list(list);
        }
        forget_error();
    }
    std::array<int32_t, 2> copied{};
    int32_t frame = 0;
    int32_t offset = 0;
    krv::DbPageBuffer buffer;
    const std::array<int32_t, 2> address{pages[0].pgid[0], krv::db_address_word(0, 1)};
    krv::db4_copy_user_element(kDbno, address, false, copied, frame, buffer, offset);
    forget_error();

    // The record lies in pages[0], so the frames are unlocked only after the last call that uses
    // it.
    for (const Page& page : pages) krv::db1_unlock_page(page.frame);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    krv::fuzzing::start_kernel(60);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    run(input);
    // Every page of the run is given up unwritten, so that runs do not add up.
    krv::db4_init_element_page();
    krv::db1_init_temp_pages();
    forget_error();
    return 0;
}
