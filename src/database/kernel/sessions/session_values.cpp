// The values of a saved session, read from its session page.
#include "database/kernel/sessions/session_values.h"

#include <algorithm>

#include "database/kernel/attributes/attribute_blocks.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/sessions/session_files.h"

namespace krv {
namespace {

namespace sp = db_session_page;

// The session page of sesno, held.
bool read_session(int32_t& dbno, int32_t& extno, int32_t sesno, int32_t shared, Db2HeldPage& page) {
    if (sesno == 0) return db2_fail(kDb2NoSuchSession);
    if (!db2_real_numbers(dbno, extno)) return false;
    Db2PageId pgid{};
    if (!db2_get_session_pgid(dbno, extno, sesno, pgid)) return false;
    return page.read(dbno, pgid, shared);
}

// The session page before this one, or none (false, no error) at the first.
bool read_previous(int32_t dbno, int32_t extno, const Db2HeldPage& page, Db2HeldPage& previous,
                   bool& exists) {
    const Db2PageId pgid = page.pgid_at(sp::kPreviousPage);
    exists = pgid[0] != -1;
    if (!exists) return true;
    if (pgid[1] != extno) return db2_fail(kDb2DamagedFile);
    return previous.read(dbno, pgid) &&
           db2_is_session_page(dbno, previous, page[sp::kSession]);
}

bool integer_value(int32_t dbno, int32_t extno, const Db2HeldPage& page, int32_t item,
                   int32_t& value) {
    struct Word {
        int32_t item;
        int32_t word;
    };
    static constexpr Word kWords[] = {
        {kDbPreviousSessionPageItem, sp::kPreviousPage},
        {kDbLinkedSessionItem, sp::kLinkedSession},
        {kDbLastPageItem, sp::kLastPage},
        {kDbPrimaryFlagItem, sp::kPrimaryFlag},
        {kDbFlushedExtractItem, sp::kFlushedExtract},
        {kDbFlushedSessionItem, sp::kFlushedSession},
        {kDbSavedPreviousItem, sp::kPreviousSession},
        {kDbSessionKindItem, sp::kSessionKind},
        {kDbBaseSessionItem, sp::kBaseSession},
    };
    for (const Word& entry : kWords) {
        if (entry.item == item) {
            value = page[entry.word];
            return true;
        }
    }
    if (item == kDbFileSizeItem) {
        value = page[sp::kLastPage] + 1;
        return true;
    }
    if (item != kDbPreviousSessionItem && item != kDbFirstPageItem) return db2_unknown_item(item);
    Db2HeldPage previous;
    bool exists = false;
    if (!read_previous(dbno, extno, page, previous, exists)) return false;
    if (item == kDbPreviousSessionItem) {
        value = exists ? previous[sp::kSession] : -1;
    } else {
        value = exists ? previous[sp::kLastPage] + 1 : page[sp::kLastPage];
    }
    return true;
}

// The words of the page that an array item names: its count word and first
// value word, or a table root.
bool array_value(int32_t dbno, const Db2HeldPage& page, int32_t item, std::span<int32_t> words,
                 int32_t& size) {
    int32_t count_word = -1;
    if (item == kDbDateItem) count_word = sp::kDateCount;
    if (item == kDbUserNameItem) count_word = sp::kUserNameCount;
    if (item == kDbCommentItem) count_word = sp::kCommentCount;
    if (count_word >= 0) {
        const int32_t count = page[count_word];
        if (count < 0 || count > db2_page_size() - count_word - 1) {
            db_set_error(kDb2DamagedFile, "Dbno is %d,pgid is %d %d,word %d is %d", dbno,
                         page.pgid()[0], page.pgid()[1], count_word, count);
            return false;
        }
        if (!db2_size_fits(size, words.size(), count)) return false;
        const auto first = page.words().subspan(static_cast<std::size_t>(count_word + 1),
                                                static_cast<std::size_t>(count));
        std::copy(first.begin(), first.end(), words.begin());
        return true;
    }

    Db2PageId root{};
    if (item == kDbIndexTable) {
        root = page.pgid_at(sp::kIndexRoot);
    } else if (item == kDbClaimTable) {
        root = page.pgid_at(sp::kClaimRoot);
    } else {
        int32_t tables = 0;
        if (!db2_user_table_count(dbno, page, tables)) return false;
        int32_t at = sp::kUserTables;
        for (; tables > 0 && page[at] != item; --tables) at += sp::kUserTableWords;
        if (tables == 0) {
            db_set_error(kDb2NoSuchTable, "Table name is %s", db2_code_text(item).c_str());
            return false;
        }
        root = page.pgid_at(at + 1);
    }
    if (!db2_size_fits(size, words.size(), 2)) return false;
    std::copy(root.begin(), root.end(), words.begin());
    return true;
}

}  // namespace

bool db2_get_ses_int_att(int32_t dbno, int32_t extno, int32_t sesno, int32_t shared, int32_t item,
                         int32_t& value) {
    const Db5Section section("2.3.2", "db2_get_ses_int_att");
    Db2HeldPage page;
    return read_session(dbno, extno, sesno, shared, page) &&
           integer_value(dbno, extno, page, item, value);
}

bool db2_get_session_int_att(int32_t dbno, int32_t extno, int32_t sesno, int32_t item,
                             int32_t& value) {
    const Db5Section section("2.3.2a", "db2_get_session_int_att");
    int32_t shared = 0;
    return db2_shared_reading(dbno, extno, shared) &&
           db2_get_ses_int_att(dbno, extno, sesno, shared, item, value);
}

bool db2_get_tok_session_int_att(int32_t token, int32_t sesno, int32_t item, int32_t& value) {
    const Db5Section section("2.3.2b", "db2_get_tok_session_int_att");
    return db2_with_file_token(token, [&](int32_t dbno, int32_t extno) {
        return db2_get_ses_int_att(dbno, extno, sesno, 0, item, value);
    });
}

bool db2_get_ses_arr_att(int32_t dbno, int32_t extno, int32_t sesno, int32_t shared, int32_t item,
                         std::span<int32_t> words, int32_t& size) {
    const Db5Section section("2.3.3", "db2_get_ses_arr_att");
    Db2HeldPage page;
    return read_session(dbno, extno, sesno, shared, page) &&
           array_value(dbno, page, item, words, size);
}

bool db2_get_session_arr_att(int32_t dbno, int32_t extno, int32_t sesno, int32_t item,
                             std::span<int32_t> words, int32_t& size) {
    const Db5Section section("2.3.3a", "db2_get_session_arr_att");
    int32_t shared = 0;
    return db2_shared_reading(dbno, extno, shared) &&
           db2_get_ses_arr_att(dbno, extno, sesno, shared, item, words, size);
}

bool db2_get_tok_session_arr_att(int32_t token, int32_t sesno, int32_t item,
                                 std::span<int32_t> words, int32_t& size) {
    const Db5Section section("2.3.3b", "db2_get_tok_session_arr_att");
    return db2_with_file_token(token, [&](int32_t dbno, int32_t extno) {
        return db2_get_ses_arr_att(dbno, extno, sesno, 0, item, words, size);
    });
}

}  // namespace krv
