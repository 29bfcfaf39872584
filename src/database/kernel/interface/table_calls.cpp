/*
 * Runs searches, single look-ups and session comparisons on the kernel's tables for both call
 * families. The routine layer's entries go through db_call_frame and the object layer's through
 * db_value_call, and where the two overlap they share the helpers at the top. The helpers' bool
 * results stop a call early and are then dropped, so a failure reaches the caller through the
 * kernel error. A search goes from a start call, which fills a token, through next calls with that
 * token until error 6 or an explicit end. A comparison passes no token between its start, next and
 * finish calls.
 */
#include "database/kernel/interface/table_calls.h"

#include <algorithm>
#include <array>
#include <vector>

#include "database/kernel/interface/call_frame.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/operation_names.h"
#include "database/kernel/pages/page_layout.h"
#include "database/kernel/tables/kernel_tables.h"
#include "system/text/word_packing.h"

namespace krv {
namespace {

// A loop over rows normally stops with this error, so callers must tell it from a real failure by
// its number.
constexpr int32_t kEndOfTable = 6;
constexpr int32_t kWrongTable = 568;
// Names are packed four characters to a word into at most 128 words.
constexpr int32_t kNameCharacters = 512;
// The 512 characters at four to a word: 512 / 4 = 128.
constexpr std::size_t kNameWords = 128;
// The reference and the number that follow an integer table row's keys.
constexpr int32_t kRowTail = 3;
// Room for 13 keys and the three tail words, 13 + 3 = 16.
constexpr int32_t kSmallRowWords = 16;

// The one test that divides the tables: integer searches refuse what it accepts, and system
// searches and comparisons refuse what it rejects.
bool is_system_table(int32_t table) { return table == kDbIndexTable || table == kDbClaimTable; }

// A count given by the caller, as far as the caller's words go.
int32_t within(int32_t count, std::size_t words) {
    // Keeps first() and substr() inside the caller's data: with 3 words, a count of 5 becomes 3
    // and a count of -1 becomes 0.
    return std::clamp(count, 0, static_cast<int32_t>(words));
}

// A name longer than its packed words hold would be looked up cut, and might
// find another element's.
bool name_fits(int32_t length) {
    // The test is on the length the caller states, not on the data behind it, so a length of 600
    // is refused even when the text itself is short. Negative lengths pass here and become 0 in
    // within().
    if (length <= kNameCharacters) return true;
    db_set_error(23, "Given size is %d, required size is %d", length, kNameCharacters);
    return false;
}

// Starts a search from a key prefix. The table is checked first, so a refused table leaves the
// token as it was.
bool start_int_search(int32_t dbno, int32_t table, std::span<const int32_t> keys, int32_t key_count,
                      int32_t& token) {
    if (is_system_table(table)) return db_refuse(kWrongTable);
    // The prefix may be shorter than the table's full key; a count of 0 gives an empty one.
    const int32_t count = within(key_count, keys.size());
    std::vector<int32_t> buffer(keys.begin(), keys.begin() + count);
    buffer.insert(buffer.end(), kRowTail, kDbLowKeyMarker);
    return db3_start_table_search(dbno, table, std::span<const int32_t>(buffer).first(static_cast<std::size_t>(count)),
                                  0, token);
}

// The next row of a search; false with 6 at the end.
bool next_row(int32_t token, std::span<int32_t> key, int32_t& key_size, std::span<int32_t> values,
              int32_t& value_count) {
    // The kernel reports the end through a flag while its call still succeeds; the return below
    // turns that flag into error 6, so callers have one failure path for both.
    int32_t end = 0;
    if (!db3_get_next_table_entry(token, key, key_size, values, value_count, end)) return false;
    return end == 0 || db_refuse(kEndOfTable);
}

// The integer table row: the keys, then a reference and a number. The buffer
// holds as many keys as the caller's count says.
bool next_int_row(int32_t token, std::span<int32_t> keys, int32_t& key_count, std::span<int32_t, 2> reference,
                  int32_t& number, std::span<int32_t> values, int32_t& value_count) {
    // On entry key_count is the caller's room in keys. A negative one counts as 0, which still
    // leaves the buffer room for the tail.
    const int32_t count = std::max(key_count, 0);
    // A search hands out rows one by one, often many thousands in a volume
    // query: a row of a few keys is taken into words on the stack.
    std::array<int32_t, kSmallRowWords> small{};
    std::vector<int32_t> large;
    std::span<int32_t> buffer(small);
    // 13 keys need 16 words and stay on the stack; 14 need 17 and go to the vector.
    if (count + kRowTail > kSmallRowWords) {
        large.resize(static_cast<std::size_t>(count + kRowTail));
        buffer = large;
    }
    // Cut to the exact room, so the span and the size handed to the kernel agree.
    buffer = buffer.first(static_cast<std::size_t>(count + kRowTail));
    int32_t size = count + kRowTail;
    if (!next_row(token, buffer, size, values, value_count)) return false;
    // The size now holds the row's words, tail included: a row of 5 words has 2 keys, its
    // reference in words 2 and 3 and its number in word 4.
    key_count = std::max(size - kRowTail, 0);
    // key_count tells the row's number of keys even when the keys span is shorter; the copy stops
    // at the end of that span.
    std::copy_n(buffer.begin(), std::min<std::size_t>(static_cast<std::size_t>(key_count), keys.size()), keys.begin());
    // A row too short for the tail leaves the caller's reference and number unchanged, though the
    // call still succeeds.
    if (size >= kRowTail) {
        reference[0] = buffer[static_cast<std::size_t>(key_count)];
        reference[1] = buffer[static_cast<std::size_t>(key_count + 1)];
        // The table counts from 0 and callers count from 1, so a stored 0 comes back as 1.
        number = buffer[static_cast<std::size_t>(key_count + 2)] + 1;
    }
    return true;
}

// A reference table's key is two references of two words each, handed back separately. The buffer
// starts at zero, so words the kernel does not fill come back as 0.
bool next_ref_row(int32_t token, std::span<int32_t, 2> reference, std::span<int32_t, 2> second_reference,
                  std::span<int32_t> values, int32_t& value_count) {
    std::array<int32_t, 4> buffer{};
    int32_t size = 4;
    if (!next_row(token, buffer, size, values, value_count)) return false;
    std::copy_n(buffer.begin(), 2, reference.begin());
    std::copy_n(buffer.begin() + 2, 2, second_reference.begin());
    return true;
}

// The entry's value is the reference itself, so the room given is its two words; the count that
// comes back is not passed on.
bool name_entry(int32_t dbno, int32_t table, std::span<const int32_t> words, std::span<int32_t, 2> reference) {
    int32_t count = 2;
    return db3_get_name_table_entry(dbno, table, words, reference, count);
}

// Checks the stated length before packing, because words has room for 512 characters and no more.
// A name of 8 characters is looked up as 2 words.
bool text_name_entry(int32_t dbno, int32_t table, std::string_view name, int32_t length,
                     std::span<int32_t, 2> reference) {
    if (!name_fits(length)) return false;
    std::array<int32_t, kNameWords> words{};
    const int32_t count = PACKTX(name.substr(0, static_cast<std::size_t>(within(length, name.size()))), words);
    return name_entry(dbno, table, std::span<const int32_t>(words).first(static_cast<std::size_t>(count)), reference);
}

// Takes the extract before the session, while the kernel call takes the session first; both are
// plain integers, so the compiler would not notice a swap.
bool compare_sessions(int32_t dbno, int32_t table, int32_t extract, int32_t session) {
    if (!is_system_table(table)) return db_refuse(kWrongTable);
    return db3_start_high_level_compare(dbno, table, session, extract);
}

}  // namespace

void DITSRC(int32_t dbno, int32_t table, std::span<const int32_t> keys, int32_t key_count, int32_t& token) {
    db_call_frame(db_operation_index("DITSRC"), [&] { start_int_search(dbno, table, keys, key_count, token); });
}

void DITNXT(int32_t token, std::span<int32_t> keys, int32_t& key_count, std::span<int32_t, 2> reference,
            int32_t& number, std::span<int32_t> values, int32_t& value_count) {
    db_call_frame(db_operation_index("DITNXT"),
                  [&] { next_int_row(token, keys, key_count, reference, number, values, value_count); });
}

void DFTSRC(int32_t dbno, int32_t table, std::span<const int32_t, 2> reference, int32_t& token) {
    db_call_frame(db_operation_index("DFTSRC"), [&] { db3_start_table_search(dbno, table, reference, 0, token); });
}

void DFTNXT(int32_t token, std::span<int32_t, 2> reference, std::span<int32_t, 2> second_reference,
            std::span<int32_t> values, int32_t& value_count) {
    db_call_frame(db_operation_index("DFTNXT"),
                  [&] { next_ref_row(token, reference, second_reference, values, value_count); });
}

// Meant for a search left before its end; one that ran to error 6 has already given its token
// back.
void DSREND(int32_t token) {
    db_call_frame(db_operation_index("DSREND"), [&] { db3_delete_search_token(token); });
}

// Works on any kind of table, as no table check is made here; the keys are passed on as they
// stand, without a tail.
void DSTGET(int32_t dbno, int32_t table, std::span<const int32_t> keys, int32_t key_count,
            std::span<int32_t> values, int32_t& value_count) {
    db_call_frame(db_operation_index("DSTGET"), [&] {
        db3_get_table_entry(dbno, table, keys.first(static_cast<std::size_t>(within(key_count, keys.size()))), values,
                            value_count);
    });
}

void DNTGTS(int32_t dbno, int32_t table, std::string_view name, int32_t length, std::span<int32_t, 2> reference) {
    db_call_frame(db_operation_index("DNTGTS"), [&] { text_name_entry(dbno, table, name, length, reference); });
}

void DNTGTA(int32_t dbno, int32_t table, std::span<const int32_t> name, int32_t length,
            std::span<int32_t, 2> reference) {
    db_call_frame(db_operation_index("DNTGTA"), [&] {
        // The same limit as for text: each word holds one character here, and PACKWD brings four
        // of them into one.
        if (!name_fits(length)) return;
        std::array<int32_t, kNameWords> words{};
        const int32_t count = PACKWD(name.first(static_cast<std::size_t>(within(length, name.size()))), words);
        name_entry(dbno, table, std::span<const int32_t>(words).first(static_cast<std::size_t>(count)), reference);
    });
}

void DQNSRT(int32_t& number) {
    db_call_frame(db_operation_index("DQNSRT"), [&] { db3_get_nsearch_toks_in_use(number); });
}

void DCMSTS(int32_t dbno, int32_t table, int32_t extract, int32_t session) {
    db_call_frame(db_operation_index("DCMSTS"), [&] { compare_sessions(dbno, table, extract, session); });
}

// Has no token to name a comparison, so it goes on with the one the kernel has in progress,
// started by DCMSTS or db_start_sys_table_sesn_comp.
void DCMSNX(std::span<int32_t> key, int32_t& key_size, std::span<int32_t> first_data, int32_t& first_size,
            std::span<int32_t> second_data, int32_t& second_size, int32_t& kind) {
    db_call_frame(db_operation_index("DCMSNX"), [&] {
        db3_get_next_difference(key, key_size, first_data, first_size, second_data, second_size, kind);
    });
}

int32_t db_start_int_table_search(int32_t dbno, int32_t table, std::span<const int32_t> keys, int32_t key_count,
                                  int32_t& token) {
    return db_value_call(db_operation_index("db_start_int_table_search"),
                         [&] { start_int_search(dbno, table, keys, key_count, token); });
}

int32_t db_get_next_int_table_entry(int32_t token, std::span<int32_t> keys, int32_t& key_count,
                                    std::span<int32_t, 2> reference, int32_t& number, std::span<int32_t> values,
                                    int32_t& value_count) {
    return db_value_call(db_operation_index("db_get_next_int_table_entry"),
                         [&] { next_int_row(token, keys, key_count, reference, number, values, value_count); });
}

int32_t db_start_name_table_search(int32_t dbno, int32_t table, std::string_view name, int32_t length,
                                   int32_t& token) {
    return db_value_call(db_operation_index("db_start_name_table_search"), [&] {
        // Returning early is enough to fail the call, since name_fits has set error 23 and the
        // answer of 0 comes from the kernel error.
        if (!name_fits(length)) return;
        std::array<int32_t, kNameWords> words{};
        const int32_t count = PACKTX(name.substr(0, static_cast<std::size_t>(within(length, name.size()))), words);
        db3_start_table_search(dbno, table, std::span<const int32_t>(words).first(static_cast<std::size_t>(count)), 0,
                               token);
    });
}

int32_t db_get_next_name_table_entry(int32_t token, std::span<char> name, int32_t length, int32_t& characters,
                                     std::span<int32_t, 2> reference) {
    return db_value_call(db_operation_index("db_get_next_name_table_entry"), [&] {
        std::array<int32_t, kNameWords> words{};
        // The room for the packed name on entry, and its number of words afterwards.
        int32_t size = static_cast<int32_t>(kNameWords);
        int32_t count = 2;
        // The reference is the row's value and is filled straight away, so it is already set if
        // the name then proves too long for the field.
        if (!next_row(token, words, size, reference, count)) return;
        std::array<char, kNameCharacters> text{};
        const std::span<const int32_t> packed = std::span<const int32_t>(words).first(static_cast<std::size_t>(size));
        // A first unpacking into a full-size buffer finds the name's length before the caller's
        // field is touched.
        const int32_t needed = UNPKTX(packed, text);
        const std::span<char> field = name.first(static_cast<std::size_t>(within(length, name.size())));
        // A name of 12 characters for a field of 10 gives error 23 and leaves both name and
        // characters unchanged; one of exactly 10 fits.
        if (needed > static_cast<int32_t>(field.size())) {
            db_set_error(23, "GNNTE:Given size is %d, required size is %d", length, needed);
            return;
        }
        // The second unpacking writes the caller's field and sets the character count.
        characters = UNPKTX(packed, field);
    });
}

int32_t db_start_ref_table_search(int32_t dbno, int32_t table, std::span<const int32_t, 2> reference,
                                  int32_t& token) {
    return db_value_call(db_operation_index("db_start_ref_table_search"),
                         [&] { db3_start_table_search(dbno, table, reference, 0, token); });
}

int32_t db_get_next_ref_table_entry(int32_t token, std::span<int32_t, 2> reference,
                                    std::span<int32_t, 2> second_reference, std::span<int32_t> values,
                                    int32_t& value_count) {
    return db_value_call(db_operation_index("db_get_next_ref_table_entry"),
                         [&] { next_ref_row(token, reference, second_reference, values, value_count); });
}

int32_t db_start_sys_table_search(int32_t dbno, int32_t table, std::span<const int32_t> keys, int32_t key_count,
                                  int32_t& token) {
    return db_value_call(db_operation_index("db_start_sys_table_search"), [&] {
        // The cast drops the bool, so this return agrees with the lambda's other path, which
        // returns nothing.
        if (!is_system_table(table)) return (void)db_refuse(kWrongTable);
        db3_start_table_search(dbno, table, keys.first(static_cast<std::size_t>(within(key_count, keys.size()))), 0,
                               token);
    });
}

// System rows have no tail, so the row goes directly into the caller's spans; key_count must hold
// the room in keys on entry.
int32_t db_get_next_sys_table_entry(int32_t token, std::span<int32_t> keys, int32_t& key_count,
                                    std::span<int32_t> values, int32_t& value_count) {
    return db_value_call(db_operation_index("db_get_next_sys_table_entry"),
                         [&] { next_row(token, keys, key_count, values, value_count); });
}

int32_t db_finish_table_search(int32_t token) {
    return db_value_call(db_operation_index("db_finish_table_search"), [&] { db3_delete_search_token(token); });
}

int32_t db_get_name_table_entry(int32_t dbno, int32_t table, std::string_view name, int32_t length,
                                std::span<int32_t, 2> reference) {
    return db_value_call(db_operation_index("db_get_name_table_entry"),
                         [&] { text_name_entry(dbno, table, name, length, reference); });
}

// session_1 goes in as the extract and session_2 as the session, despite their like names.
int32_t db_start_sys_table_sesn_comp(int32_t dbno, int32_t table, int32_t session_1, int32_t session_2) {
    return db_value_call(db_operation_index("db_start_sys_table_sesn_comp"),
                         [&] { compare_sessions(dbno, table, session_1, session_2); });
}

int32_t db_get_next_sys_table_diff(std::span<int32_t> key, int32_t& key_size, std::span<int32_t> first_data,
                                   int32_t& first_size, std::span<int32_t> second_data, int32_t& second_size,
                                   int32_t& kind) {
    return db_value_call(db_operation_index("db_get_next_sys_table_diff"), [&] {
        db3_get_next_difference(key, key_size, first_data, first_size, second_data, second_size, kind);
    });
}

// Ends the comparison in progress; like the next call, it is given nothing to identify it.
int32_t db_finish_table_compare() {
    return db_value_call(db_operation_index("db_finish_table_compare"), [] { db3_end_table_compare(); });
}

}  // namespace krv
