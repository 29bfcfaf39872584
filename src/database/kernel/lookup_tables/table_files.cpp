// Saving the lookup table to a file of sequential words and loading it back:
// a header record (the word 105, the page count, the root page, the page
// size), then each page's four header words and its entries.
#include <array>
#include <vector>

#include "database/kernel/lookup_tables/lookup_table.h"
#include "database/kernel/lookup_tables/lookup_table_state.h"
#include "system/files/file_records.h"

namespace krv {
namespace {

constexpr int32_t kSaveMark = 105;

void write_words(int32_t token, std::span<const int32_t> words) {
    if (!FHWSEQ(token, words, static_cast<int32_t>(words.size()))) dt_fail(kDtFileFailure);
}

void read_words(int32_t token, std::span<int32_t> words) {
    if (words.empty()) return;
    if (!FHRSEQ(token, words, static_cast<int32_t>(words.size()))) dt_fail(kDtFileFailure);
}

int32_t save(int32_t token) {
    DtTable& table = dt_table();
    dt_write_all_frames();
    const std::array<int32_t, 4> header{kSaveMark, table.page_counter, table.root_page, table.page_size};
    write_words(token, header);
    std::vector<int32_t> words(static_cast<std::size_t>(table.page_size));
    for (int32_t page = 1; page <= table.page_counter; ++page) {
        dt_read_swapped(page, words);
        const DtPage read(words);
        write_words(token, std::span(words).first(static_cast<std::size_t>(kDtHeaderWords + read.count() * kDtEntryWords)));
    }
    return 0;
}

// Every page goes to the swap file as it is read, checked for what the table
// relies on (its number, a level the path can reach, entries that fit); only
// the root is read back into a frame.
int32_t load(int32_t token) {
    DtTable& table = dt_table();
    dt_reset();
    std::array<int32_t, 4> header{};
    read_words(token, header);
    const auto [mark, pages, root, page_size] = header;
    if (mark != kSaveMark) dt_fail(kDtFileFailure);
    if (page_size > table.page_size) dt_fail(kDtPageTooLarge);
    if (page_size < kDtSmallestPage || pages < 0 || root < 0 || root > pages) dt_fail(kDtFileFailure);
    const int32_t capacity = page_size / kDtEntryWords - 1;
    std::vector<int32_t> words(static_cast<std::size_t>(table.page_size));
    for (int32_t page = 1; page <= pages; ++page) {
        std::fill(words.begin(), words.end(), 0);
        read_words(token, std::span(words).first(kDtHeaderWords));
        const DtPage read(words);
        if (read.number() != page || read.level() < 0 || read.level() > table.deepest_level() ||
            read.count() < 0 || read.count() > capacity) {
            dt_fail(kDtFileFailure);
        }
        read_words(token, read.entries(0, read.count()));
        if (!FHWREC(table.swap_token, page, words, table.page_size)) dt_fail(kDtSwapFailure);
        const auto level = static_cast<std::size_t>(read.level());
        if (table.swapped_out.size() <= level) table.swapped_out.resize(level + 1, 0);
        ++table.swapped_out[level];
        table.page_counter = page;
        table.highest_written = page;
    }
    if (root != 0) {
        const int32_t frame = dt_fetch(root);
        dt_frame(frame).flags |= kDtLocked;
        table.root_page = root;
        table.root_frame = frame;
    }
    return 0;
}

}  // namespace

void DTSAVE(int32_t file_token, int32_t& status) {
    if (!dt_table().started) {
        status = kDtInternalFailure;
        return;
    }
    dt_run(status, [&] { return save(file_token); });
}

void DTLOAD(int32_t file_token, int32_t& status) {
    if (!dt_table().started) {
        status = kDtInternalFailure;
        return;
    }
    dt_run(status, [&] { return load(file_token); });
    // Half a table is worse than none: a failed load leaves it empty.
    if (status != 0) dt_reset();
}

}  // namespace krv
