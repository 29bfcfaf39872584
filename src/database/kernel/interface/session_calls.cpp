#include "database/kernel/interface/session_calls.h"

#include <array>

#include "database/kernel/interface/attribute_call_values.h"
#include "database/kernel/interface/call_frame.h"
#include "database/kernel/interface/operation_names.h"
#include "database/kernel/sessions/bucket_users.h"
#include "database/kernel/sessions/header_values.h"
#include "database/kernel/sessions/session_values.h"
#include "system/text/word_packing.h"

namespace krv {
namespace {

constexpr int32_t kSizeTooSmall = 23;

// Reads a session text with read(words, size) and unpacks it into the
// caller's field; a text longer than the field gives 23 with the field's
// length and the characters placed.
template <class Read>
void session_text(Read&& read, std::span<char> text, int32_t& characters, const char* code) {
    std::array<int32_t, kDbTextWords> words{};
    int32_t size = kDbTextWords;
    if (!read(std::span<int32_t>(words), size)) return;
    bool complete = true;
    characters = UNPKTV(std::span<const int32_t>(words).first(static_cast<std::size_t>(size)), text,
                        complete);
    if (!complete) {
        db_set_error(kSizeTooSmall, "%sGiven size is %d, required size is %d", code,
                     static_cast<int32_t>(text.size()), characters);
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// Routine layer.

void DGETHA(int32_t dbno, int32_t extno, int32_t item, std::span<int32_t> values, int32_t& count) {
    db_call_frame(db_operation_index("DGETHA"),
                  [&] { db2_get_page0_arr_att(dbno, extno, item, values, count); });
}

void DGETHI(int32_t dbno, int32_t extno, int32_t item, int32_t& value) {
    db_call_frame(db_operation_index("DGETHI"),
                  [&] { db2_get_page0_int_att(dbno, extno, item, value); });
}

void DGETSA(int32_t dbno, int32_t extno, int32_t sesno, int32_t item, std::span<int32_t> values,
            int32_t& count) {
    db_call_frame(db_operation_index("DGETSA"),
                  [&] { db2_get_session_arr_att(dbno, extno, sesno, item, values, count); });
}

void DGETSI(int32_t dbno, int32_t extno, int32_t sesno, int32_t item, int32_t& value) {
    db_call_frame(db_operation_index("DGETSI"),
                  [&] { db2_get_session_int_att(dbno, extno, sesno, item, value); });
}

void DGETSS(int32_t dbno, int32_t extno, int32_t sesno, int32_t item, std::span<char> text,
            int32_t& characters) {
    db_call_frame(db_operation_index("DGETSS"), [&] {
        session_text([&](std::span<int32_t> words, int32_t& size) {
            return db2_get_session_arr_att(dbno, extno, sesno, item, words, size);
        }, text, characters, "GDBSS:");
    });
}

void DQFILE(int32_t token, int32_t& dbno, int32_t& extno, int32_t& template_type,
            int32_t& file_size, int32_t& last_writer, int32_t& access) {
    db_call_frame(db_operation_index("DQFILE"), [&] {
        db2_get_db_file_details(token, dbno, extno, template_type, file_size, last_writer, access);
    });
}

void DGETCS(int32_t dbno, int32_t& sesno) {
    db_call_frame(db_operation_index("DGETCS"), [&] { db2_get_current_session_num(dbno, sesno); });
}

void DADJBE(int32_t dbno, int32_t extno, std::span<const int32_t, 2> reference) {
    db_call_frame(db_operation_index("DADJBE"),
                  [&] { db2_adjust_bucket_entry(dbno, extno, reference); });
}

void DFNDUB(int32_t dbno, int32_t extno, std::span<int32_t, 2> reference) {
    db_call_frame(db_operation_index("DFNDUB"),
                  [&] { db2_find_unused_bucket(dbno, extno, reference, 1); });
}

void DQFHI(int32_t token, int32_t item, int32_t& value) {
    db_call_frame(db_operation_index("DQFHI"), [&] { db2_get_tok_page0_int_att(token, item, value); });
}

// ---------------------------------------------------------------------------
// Object layer.

int32_t db_get_header_integer(int32_t dbno, int32_t extno, int32_t item, int32_t& value) {
    return db_value_call(db_operation_index("db_get_header_integer"),
                         [&] { db2_get_page0_int_att(dbno, extno, item, value); });
}

int32_t db_get_header_int_array(int32_t dbno, int32_t extno, int32_t item,
                                std::span<int32_t> values, int32_t& count) {
    return db_value_call(db_operation_index("db_get_header_int_array"),
                         [&] { db2_get_page0_arr_att(dbno, extno, item, values, count); });
}

int32_t db_get_header_ref_array(int32_t dbno, int32_t extno, int32_t item,
                                std::span<int32_t> references, int32_t& count) {
    return db_value_call(db_operation_index("db_get_header_ref_array"),
                         [&] { db2_get_page0_ref_arr_att(dbno, extno, item, references, count); });
}

int32_t db_get_session_integer(int32_t dbno, int32_t extno, int32_t sesno, int32_t item,
                               int32_t& value) {
    return db_value_call(db_operation_index("db_get_session_integer"),
                         [&] { db2_get_session_int_att(dbno, extno, sesno, item, value); });
}

int32_t db_get_session_int_array(int32_t dbno, int32_t extno, int32_t sesno, int32_t item,
                                 std::span<int32_t> values, int32_t& count) {
    return db_value_call(db_operation_index("db_get_session_int_array"),
                         [&] { db2_get_session_arr_att(dbno, extno, sesno, item, values, count); });
}

int32_t db_get_session_string(int32_t dbno, int32_t extno, int32_t sesno, int32_t item,
                              std::span<char> text, int32_t& characters) {
    return db_value_call(db_operation_index("db_get_session_string"), [&] {
        session_text([&](std::span<int32_t> words, int32_t& size) {
            return db2_get_session_arr_att(dbno, extno, sesno, item, words, size);
        }, text, characters, "GDBSS:");
    });
}

int32_t db_get_file_info(int32_t token, int32_t& dbno, int32_t& extno, int32_t& template_type,
                         int32_t& file_size, int32_t& last_writer, int32_t& access) {
    return db_value_call(db_operation_index("db_get_file_info"), [&] {
        db2_get_db_file_details(token, dbno, extno, template_type, file_size, last_writer, access);
    });
}

int32_t db_get_current_session_num(int32_t dbno, int32_t& sesno) {
    return db_value_call(db_operation_index("db_get_current_session_num"),
                         [&] { db2_get_current_session_num(dbno, sesno); });
}

int32_t db_add_bucket(int32_t dbno, int32_t extno, int32_t token,
                      std::span<const int32_t, 2> reference) {
    return db_value_call(db_operation_index("db_add_bucket"),
                         [&] { db2_add_bucket(dbno, extno, token, reference); });
}

int32_t db_get_file_header_integer(int32_t token, int32_t item, int32_t& value) {
    return db_value_call(db_operation_index("db_get_file_header_integer"),
                         [&] { db2_get_tok_page0_int_att(token, item, value); });
}

int32_t db_get_file_header_int_array(int32_t token, int32_t item, std::span<int32_t> values,
                                     int32_t& count) {
    return db_value_call(db_operation_index("db_get_file_header_int_array"),
                         [&] { db2_get_tok_page0_arr_att(token, item, values, count); });
}

int32_t db_get_file_header_ref_array(int32_t token, int32_t item, std::span<int32_t> references,
                                     int32_t& count) {
    return db_value_call(db_operation_index("db_get_file_header_ref_array"),
                         [&] { db2_get_tok_page0_ref_arr_att(token, item, references, count); });
}

int32_t db_get_file_session_integer(int32_t token, int32_t sesno, int32_t item, int32_t& value) {
    return db_value_call(db_operation_index("db_get_file_session_integer"),
                         [&] { db2_get_tok_session_int_att(token, sesno, item, value); });
}

int32_t db_get_file_session_int_array(int32_t token, int32_t sesno, int32_t item,
                                      std::span<int32_t> values, int32_t& count) {
    return db_value_call(db_operation_index("db_get_file_session_int_array"),
                         [&] { db2_get_tok_session_arr_att(token, sesno, item, values, count); });
}

int32_t db_get_file_session_string(int32_t token, int32_t sesno, int32_t item,
                                   std::span<char> text, int32_t& characters) {
    return db_value_call(db_operation_index("db_get_file_session_string"), [&] {
        session_text([&](std::span<int32_t> words, int32_t& size) {
            return db2_get_tok_session_arr_att(token, sesno, item, words, size);
        }, text, characters, "GTSS:");
    });
}

int32_t dbx_put_header_integer(int32_t dbno, int32_t item, int32_t value) {
    return db_value_call(db_operation_index("dbx_put_header_integer"),
                         [&] { db2_put_page0_int_att(dbno, item, value); });
}

int32_t dbx_put_header_int_array(int32_t dbno, int32_t item, std::span<const int32_t> values,
                                 int32_t count) {
    return db_value_call(db_operation_index("dbx_put_header_int_array"),
                         [&] { db2_put_page0_arr_att(dbno, item, values, count); });
}

}  // namespace krv
