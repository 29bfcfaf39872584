#pragma once
// The calls of both families over the kernel's tables: look-ups, searches
// through search tokens and the comparison of a system table between
// sessions. The routine layer's routines leave a failure in the kernel error;
// the object layer's functions answer 1 on success and 0 otherwise.
//
// The end of a search is error 6 (the token is free again); the end of a
// comparison is kind 4, and kind 5 when there is none, without an error.
// Integer and reference table searches refuse the two system tables, and
// system table searches and comparisons refuse any other, with 568. Names
// longer than 512 characters are refused with 23 before they are looked up.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// ---------------------------------------------------------------------------
// The routine layer.

// An integer table's search from the rows of the keys given (a prefix of the
// rows' keys).
void DITSRC(int32_t dbno, int32_t table, std::span<const int32_t> keys, int32_t key_count, int32_t& token);
// The next row: its keys (key_count is set to their number), the reference and
// the number (counted from 1) that follow them, and its values.
void DITNXT(int32_t token, std::span<int32_t> keys, int32_t& key_count, std::span<int32_t, 2> reference,
            int32_t& number, std::span<int32_t> values, int32_t& value_count);
// A reference table's search from the reference's rows, and its next row.
void DFTSRC(int32_t dbno, int32_t table, std::span<const int32_t, 2> reference, int32_t& token);
void DFTNXT(int32_t token, std::span<int32_t, 2> reference, std::span<int32_t, 2> second_reference,
            std::span<int32_t> values, int32_t& value_count);
// Ends a search before its end.
void DSREND(int32_t token);
// One entry of a table by its keys.
void DSTGET(int32_t dbno, int32_t table, std::span<const int32_t> keys, int32_t key_count,
            std::span<int32_t> values, int32_t& value_count);
// The element of a name in a name table: the name as text, or one character
// per word.
void DNTGTS(int32_t dbno, int32_t table, std::string_view name, int32_t length,
            std::span<int32_t, 2> reference);
void DNTGTA(int32_t dbno, int32_t table, std::span<const int32_t> name, int32_t length,
            std::span<int32_t, 2> reference);
// The searches in progress.
void DQNSRT(int32_t& number);
// A system table at a session of an extract against the current work.
void DCMSTS(int32_t dbno, int32_t table, int32_t extract, int32_t session);
// The next difference (see db3_get_next_difference).
void DCMSNX(std::span<int32_t> key, int32_t& key_size, std::span<int32_t> first_data, int32_t& first_size,
            std::span<int32_t> second_data, int32_t& second_size, int32_t& kind);

// ---------------------------------------------------------------------------
// The object layer.

int32_t db_start_int_table_search(int32_t dbno, int32_t table, std::span<const int32_t> keys,
                                  int32_t key_count, int32_t& token);
int32_t db_get_next_int_table_entry(int32_t token, std::span<int32_t> keys, int32_t& key_count,
                                    std::span<int32_t, 2> reference, int32_t& number,
                                    std::span<int32_t> values, int32_t& value_count);
int32_t db_start_name_table_search(int32_t dbno, int32_t table, std::string_view name, int32_t length,
                                   int32_t& token);
// The next name (blank-padded into the field) with its character count and
// element; 23 when the field is shorter than the name.
int32_t db_get_next_name_table_entry(int32_t token, std::span<char> name, int32_t length,
                                     int32_t& characters, std::span<int32_t, 2> reference);
int32_t db_start_ref_table_search(int32_t dbno, int32_t table, std::span<const int32_t, 2> reference,
                                  int32_t& token);
int32_t db_get_next_ref_table_entry(int32_t token, std::span<int32_t, 2> reference,
                                    std::span<int32_t, 2> second_reference, std::span<int32_t> values,
                                    int32_t& value_count);
int32_t db_start_sys_table_search(int32_t dbno, int32_t table, std::span<const int32_t> keys,
                                  int32_t key_count, int32_t& token);
int32_t db_get_next_sys_table_entry(int32_t token, std::span<int32_t> keys, int32_t& key_count,
                                    std::span<int32_t> values, int32_t& value_count);
int32_t db_finish_table_search(int32_t token);
int32_t db_get_name_table_entry(int32_t dbno, int32_t table, std::string_view name, int32_t length,
                                std::span<int32_t, 2> reference);
// A system table at a saved session against the current work: session_1 names
// the extract (0 the working one) and session_2 the session.
int32_t db_start_sys_table_sesn_comp(int32_t dbno, int32_t table, int32_t session_1, int32_t session_2);
int32_t db_get_next_sys_table_diff(std::span<int32_t> key, int32_t& key_size, std::span<int32_t> first_data,
                                   int32_t& first_size, std::span<int32_t> second_data, int32_t& second_size,
                                   int32_t& kind);
int32_t db_finish_table_compare();

}  // namespace krv
