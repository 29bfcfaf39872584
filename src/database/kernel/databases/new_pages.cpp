/*
 * Sets the starting words of header, bucket, table and session pages in frames that the caller has
 * already made and later releases. The functions fill only what different kinds of file have in
 * common, so callers such as fill_master_pages add parent, template and root words afterwards.
 * None of them reports a failure, so lengths must be checked before the call.
 */
#include "database/kernel/databases/new_pages.h"

#include <algorithm>

#include "database/kernel/control/control_record.h"
#include "system/text/dates/clock_timers.h"

namespace krv {

void db2_fill_new_header(Db2HeldPage& header, int32_t dbno, int32_t extno,
                         std::span<const int32_t> array) {
    header[db_header::kKind] = kDbHeaderPageKind;
    header[db_header::kVersionDigit] = kDbKernelVersionDigit;
    header[db_header::kDatabase] = dbno;
    header[db_header::kExtract] = extno;
    header[db_header::kPageSize] = db2_page_size();
    header[db_header::kCreatorCount] = static_cast<int32_t>(array.size());
    // The length is not checked against the page here; db2_create_master limits it beforehand.
    std::copy(array.begin(), array.end(), header.words().begin() + db_header::kCreatorArray);
}

void db2_fill_bucket_page(Db2HeldPage& bucket) {
    bucket[db_bucket_page::kKind] = kDbBucketPageKind;
    bucket[db_bucket_page::kWord1] = -1;
    bucket[db_bucket_page::kLastWordUsed] = db_bucket_page::kEmptyLastWordUsed;
}

void db2_fill_empty_table(Db2HeldPage& table, int32_t name_code) {
    table[db_table_page::kKind] = kDbTablePageKind;
    table[db_table_page::kName] = name_code;
    table[db_table_page::kLevel] = 0;
    table[db_table_page::kKeyLength] = db_table_page::kSystemKeyLength;
    table[db_table_page::kDataLength] = db_table_page::kSystemDataLength;
    table[db_table_page::kSplitRule] = 0;
    table[db_table_page::kFreeWords] = db2_page_size() - db_table_page::kHeaderWords;
}

void db2_put_session_date(Db2HeldPage& session) {
    TimeRecord now{};
    SYTIME(now);
    session[db_session_page::kDateCount] = db_session_page::kDateWords;
    session[db_session_page::kDate] = now.years_since_1900 + 1900;
    session[db_session_page::kDate + 1] = now.month;
    // Day 31 at 23 hours gives 767, from which / 24 and % 24 return both parts.
    session[db_session_page::kDate + 2] = now.day * 24 + now.hour;
    session[db_session_page::kDate + 3] = now.minute * 60 + now.second;
}

void db2_fill_first_session(Db2HeldPage& session, int32_t extno) {
    session[db_session_page::kKind] = kDbSessionPageKind;
    session[db_session_page::kPreviousPage] = -1;
    session[db_session_page::kPreviousPage + 1] = -1;
    session[db_session_page::kSession] = 1;
    // Read at the moment of the call, so the file's starting pages should be made first, as
    // fill_master_pages does.
    session[db_session_page::kLastPage] = db1_return_last_page();
    session[db_session_page::kExtract] = extno;
    session[db_session_page::kPrimaryFlag] = 1;

    db2_put_session_date(session);

    // A longer user name would run into the comment's count and words.
    const Db5Control& control = db5_control();
    // With room for 9 words, a count of 12 becomes 9 and a negative one 0, which copies nothing.
    // The stored count thus matches the words copied.
    const int32_t words =
        std::clamp(control.user_name_words, 0, db_session_page::kMaxUserNameWords);
    session[db_session_page::kUserNameCount] = words;
    std::copy_n(control.user_name.begin(), words,
                session.words().begin() + db_session_page::kUserName);
}

}  // namespace krv
