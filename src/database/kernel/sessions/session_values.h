#pragma once
// The values of a file's saved sessions, asked by name code: numbers and
// pages of the session page (kDbPreviousSessionItem and the others of
// kernel_name_codes.h), its date, user name and comment, and the roots of its
// tables by the table's own name code. Three forms of each question: the
// inner one given the database, extract and shared-read flag; the one for an
// open database, which works the extract (0: the working one) and the flag
// out; and the one for a file open only in the file layer, given its token.
// A database number of 0 stands for the current database.
// Implemented in session_values.cpp and current_session.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The block's session number as its callers count it: a block open for
// writing counts the session being worked on, so a multiwrite database
// answers its negation and an update database the number less one.
bool db2_get_current_session_num(int32_t dbno, int32_t& sesno);

// One word of the session page of sesno (never 0: 510). Unknown item: 507.
bool db2_get_ses_int_att(int32_t dbno, int32_t extno, int32_t sesno, int32_t shared, int32_t item,
                         int32_t& value);
bool db2_get_session_int_att(int32_t dbno, int32_t extno, int32_t sesno, int32_t item,
                             int32_t& value);
bool db2_get_tok_session_int_att(int32_t token, int32_t sesno, int32_t item, int32_t& value);

// An array of the session page: size is the caller's room in, the stored
// count out; a smaller room fails with 23 and copies nothing. Table roots
// answer two words.
bool db2_get_ses_arr_att(int32_t dbno, int32_t extno, int32_t sesno, int32_t shared, int32_t item,
                         std::span<int32_t> words, int32_t& size);
bool db2_get_session_arr_att(int32_t dbno, int32_t extno, int32_t sesno, int32_t item,
                             std::span<int32_t> words, int32_t& size);
bool db2_get_tok_session_arr_att(int32_t token, int32_t sesno, int32_t item,
                                 std::span<int32_t> words, int32_t& size);

}  // namespace krv
