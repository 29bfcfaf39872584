// The values of a file's header page and the list of its bucket page.
#include "database/kernel/sessions/header_values.h"

#include <algorithm>

#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/sessions/bucket_page.h"
#include "database/kernel/sessions/session_files.h"
#include "system/files/file_records.h"

namespace krv {
namespace {

namespace hd = db_header;

// A bucket page read through a file token is read at the smallest page size.
constexpr int32_t kBucketWordsRead = kDbMinimumPageSize;

// The header words that integer items read as they stand.
struct HeaderWord {
    int32_t item;
    int32_t word;
};
constexpr HeaderWord kIntegerWords[] = {
    {kDbDatabaseItem, hd::kDatabase},
    {kDbExtractItem, hd::kExtract},
    {kDbAccessItem, hd::kAccess},
    {kDbCreatorValueItem, hd::kVariant},
    {kDbParentExtractItem, hd::kParent},
    {kDbHeaderWord7Item, hd::kWord7},
    {kDbTemplateTypeItem, hd::kTemplateType},
    {kDbTemplateVersionItem, hd::kTemplateVersion},
    {kDbNewestSessionPageItem, hd::kNewestSessionPage},
    {kDbNextBucketItem, hd::kNextBucket},
    {kDbPageSizeItem, hd::kPageSize},
    {kDbClaimChangeCountItem, hd::kClaimChangeCount},
    {kDbHeaderChangeCountItem, hd::kHeaderChangeCount},
    {kDbNacCountItem, hd::kNacCount},
    {kDbLastWriterItem, hd::kLastWriter},
    {kDbChildCountItem, hd::kChildCount},
};

int32_t integer_word(int32_t item) {
    for (const HeaderWord& entry : kIntegerWords) {
        if (entry.item == item) return entry.word;
    }
    return -1;
}

bool newest_session_number(int32_t dbno, int32_t extno, const Db2HeldPage& header,
                           int32_t& value) {
    Db2PageId newest{};
    if (!db2_newest_session_pgid(dbno, extno, header.words(), newest)) return false;
    Db2HeldPage session;
    if (!session.read(dbno, newest) || !db2_is_session_page(dbno, session, 0)) return false;
    value = session[db_session_page::kSession];
    return true;
}

// The session numbers of the file newest first, as many as fit; size the
// whole count.
bool session_list(int32_t dbno, int32_t extno, int32_t shared, const Db2HeldPage& header,
                  std::span<int32_t> words, int32_t& size) {
    Db2PageId newest{};
    if (!db2_newest_session_pgid(dbno, extno, header.words(), newest)) return false;
    const int32_t given = size;
    const auto room = std::min<std::size_t>(words.size(), static_cast<std::size_t>(std::max(given, 0)));
    std::size_t count = 0;
    bool found = false;
    const bool walked = db2_walk_sessions(
        dbno, extno, newest, shared,
        [&](const Db2HeldPage& page) {
            if (count < room) words[count] = page[db_session_page::kSession];
            ++count;
            return false;
        },
        found);
    if (!walked) return false;
    size = static_cast<int32_t>(count);
    if (count <= room) return true;
    db_set_error(kDb2SizeTooSmall, "Given size is %d, required size is %d", given, size);
    return false;
}

// An array of header words: count words from first.
bool header_array(const Db2HeldPage& header, int32_t first, int32_t count,
                  std::span<int32_t> words, int32_t& size) {
    if (!db2_size_fits(size, words.size(), count)) return false;
    const auto values = header.words().subspan(static_cast<std::size_t>(first), static_cast<std::size_t>(count));
    std::copy(values.begin(), values.end(), words.begin());
    return true;
}

}  // namespace

bool db2_get_p0_int_att(int32_t dbno, int32_t extno, int32_t shared, int32_t item, int32_t& value) {
    const Db5Section section("2.3.4", "db2_get_p0_int_att");
    if (!db2_real_numbers(dbno, extno)) return false;
    const int32_t word = integer_word(item);
    if (word < 0 && item != kDbNewestSessionItem) return db2_unknown_item(item);
    Db2HeldPage header;
    const Db2PageId pgid{kDbHeaderPage, extno};
    // Other writers may have added a session since the page was read.
    const bool read = item == kDbNewestSessionPageItem ? header.read_fresh(dbno, pgid, shared)
                                                       : header.read(dbno, pgid, shared);
    if (!read) return false;
    if (item == kDbNewestSessionItem) return newest_session_number(dbno, extno, header, value);
    value = header[word];
    return true;
}

bool db2_get_page0_int_att(int32_t dbno, int32_t extno, int32_t item, int32_t& value) {
    const Db5Section section("2.3.4a", "db2_get_page0_int_att");
    int32_t shared = 0;
    return db2_shared_reading(dbno, extno, shared) &&
           db2_get_p0_int_att(dbno, extno, shared, item, value);
}

bool db2_get_tok_page0_int_att(int32_t token, int32_t item, int32_t& value) {
    const Db5Section section("2.3.4b", "db2_get_tok_page0_int_att");
    return db2_with_file_token(token, [&](int32_t dbno, int32_t extno) {
        return db2_get_p0_int_att(dbno, extno, 0, item, value);
    });
}

bool db2_get_p0_arr_att(int32_t dbno, int32_t extno, int32_t shared, int32_t item,
                        std::span<int32_t> words, int32_t& size) {
    const Db5Section section("2.3.5", "db2_get_p0_arr_att");
    if (!db2_real_numbers(dbno, extno)) return false;
    if (item != kDbNextReferenceItem && item != kDbCreatorArrayItem && item != kDbSessionListItem &&
        item != kDbChildListItem) {
        return db2_unknown_item(item);
    }
    Db2HeldPage header;
    if (!header.read(dbno, {kDbHeaderPage, extno}, shared)) return false;
    if (item == kDbNextReferenceItem) return header_array(header, hd::kNextReference, 2, words, size);
    if (item == kDbSessionListItem) return session_list(dbno, extno, shared, header, words, size);
    if (!db2_header_is_sound(dbno, extno, header.words())) return false;
    if (item == kDbCreatorArrayItem) {
        return header_array(header, hd::kCreatorArray, header[hd::kCreatorCount], words, size);
    }
    return header_array(header, hd::kChildren, header[hd::kChildCount], words, size);
}

bool db2_get_page0_arr_att(int32_t dbno, int32_t extno, int32_t item, std::span<int32_t> words,
                           int32_t& size) {
    const Db5Section section("2.3.5a", "db2_get_page0_arr_att");
    int32_t shared = 0;
    return db2_shared_reading(dbno, extno, shared) &&
           db2_get_p0_arr_att(dbno, extno, shared, item, words, size);
}

bool db2_get_tok_page0_arr_att(int32_t token, int32_t item, std::span<int32_t> words,
                               int32_t& size) {
    const Db5Section section("2.3.5b", "db2_get_tok_page0_arr_att");
    return db2_with_file_token(token, [&](int32_t dbno, int32_t extno) {
        return db2_get_p0_arr_att(dbno, extno, 0, item, words, size);
    });
}

bool db2_get_p0_ref_arr_att(std::span<const int32_t> bucket_page, int32_t item,
                            std::span<int32_t> references, int32_t& count) {
    const Db5Section section("2.3.6", "db2_get_p0_ref_arr_att");
    if (item != kDbBucketListItem) return db2_unknown_item(item);
    int32_t entries = 0;
    if (!db2_bucket_entry_count(bucket_page, entries)) return false;
    const int32_t given = count;
    count = entries;
    if (given < entries || references.size() / 2 < static_cast<std::size_t>(entries)) {
        return db2_fail(kDb2SizeTooSmall);
    }
    for (int32_t entry = 0; entry < entries; ++entry) {
        const auto at = static_cast<std::size_t>(db_bucket_page::kFirstEntry + entry * db_bucket_page::kEntryWords);
        references[2 * static_cast<std::size_t>(entry)] = bucket_page[at];
        references[2 * static_cast<std::size_t>(entry) + 1] = bucket_page[at + 1];
    }
    return true;
}

bool db2_get_page0_ref_arr_att(int32_t dbno, int32_t extno, int32_t item,
                               std::span<int32_t> references, int32_t& count) {
    const Db5Section section("2.3.6a", "db2_get_page0_ref_arr_att");
    int32_t shared = 0;
    if (!db2_shared_reading(dbno, extno, shared)) return false;
    Db2HeldPage bucket_page;
    return bucket_page.read(dbno, {kDbBucketPage, extno}, shared) &&
           db2_get_p0_ref_arr_att(bucket_page.words(), item, references, count);
}

bool db2_get_tok_page0_ref_arr_att(int32_t token, int32_t item, std::span<int32_t> references,
                                   int32_t& count) {
    const Db5Section section("2.3.6b", "db2_get_tok_page0_ref_arr_att");
    std::array<int32_t, kBucketWordsRead> page{};
    if (!FHRREC(token, db_block_of_page(kDbBucketPage), page, kBucketWordsRead)) {
        const Db2FileTexts texts = db2_file_texts(token);
        db_set_error(kDb2ReadFailed,
                     "2GTP0RAA:Name is %.256s,Pageno is 1,Token is %d,Mondra error is %.64s",
                     texts.name.data(), token, texts.status.data());
        return false;
    }
    return db2_get_p0_ref_arr_att(page, item, references, count);
}

}  // namespace krv
