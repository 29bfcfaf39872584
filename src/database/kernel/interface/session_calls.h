#pragma once
// The calls of both families on sessions, header pages and buckets. The
// routine layer's calls leave a failure in the kernel error; the object
// layer's answer 1 on success and 0 when the kernel error is set afterwards.
// Counts are the caller's room in and the number found out; texts come back
// blank-padded with their number of characters.
#include <cstdint>
#include <span>

namespace krv {

// Routine layer.
void DGETHA(int32_t dbno, int32_t extno, int32_t item, std::span<int32_t> values, int32_t& count);
void DGETHI(int32_t dbno, int32_t extno, int32_t item, int32_t& value);
void DGETSA(int32_t dbno, int32_t extno, int32_t sesno, int32_t item, std::span<int32_t> values,
            int32_t& count);
void DGETSI(int32_t dbno, int32_t extno, int32_t sesno, int32_t item, int32_t& value);
// A text that does not fit the field gives 23 "GDBSS:...".
void DGETSS(int32_t dbno, int32_t extno, int32_t sesno, int32_t item, std::span<char> text,
            int32_t& characters);
void DQFILE(int32_t token, int32_t& dbno, int32_t& extno, int32_t& template_type,
            int32_t& file_size, int32_t& last_writer, int32_t& access);
void DGETCS(int32_t dbno, int32_t& sesno);
void DADJBE(int32_t dbno, int32_t extno, std::span<const int32_t, 2> reference);
void DFNDUB(int32_t dbno, int32_t extno, std::span<int32_t, 2> reference);
void DQFHI(int32_t token, int32_t item, int32_t& value);

// Object layer.
int32_t db_get_header_integer(int32_t dbno, int32_t extno, int32_t item, int32_t& value);
int32_t db_get_header_int_array(int32_t dbno, int32_t extno, int32_t item,
                                std::span<int32_t> values, int32_t& count);
// count in references, two words each.
int32_t db_get_header_ref_array(int32_t dbno, int32_t extno, int32_t item,
                                std::span<int32_t> references, int32_t& count);
int32_t db_get_session_integer(int32_t dbno, int32_t extno, int32_t sesno, int32_t item,
                               int32_t& value);
int32_t db_get_session_int_array(int32_t dbno, int32_t extno, int32_t sesno, int32_t item,
                                 std::span<int32_t> values, int32_t& count);
int32_t db_get_session_string(int32_t dbno, int32_t extno, int32_t sesno, int32_t item,
                              std::span<char> text, int32_t& characters);
int32_t db_get_file_info(int32_t token, int32_t& dbno, int32_t& extno, int32_t& template_type,
                         int32_t& file_size, int32_t& last_writer, int32_t& access);
int32_t db_get_current_session_num(int32_t dbno, int32_t& sesno);
int32_t db_add_bucket(int32_t dbno, int32_t extno, int32_t token,
                      std::span<const int32_t, 2> reference);
int32_t db_get_file_header_integer(int32_t token, int32_t item, int32_t& value);
int32_t db_get_file_header_int_array(int32_t token, int32_t item, std::span<int32_t> values,
                                     int32_t& count);
int32_t db_get_file_header_ref_array(int32_t token, int32_t item, std::span<int32_t> references,
                                     int32_t& count);
int32_t db_get_file_session_integer(int32_t token, int32_t sesno, int32_t item, int32_t& value);
int32_t db_get_file_session_int_array(int32_t token, int32_t sesno, int32_t item,
                                      std::span<int32_t> values, int32_t& count);
// A text that does not fit the field gives 23 "GTSS:...".
int32_t db_get_file_session_string(int32_t token, int32_t sesno, int32_t item,
                                   std::span<char> text, int32_t& characters);
int32_t dbx_put_header_integer(int32_t dbno, int32_t item, int32_t value);
int32_t dbx_put_header_int_array(int32_t dbno, int32_t item, std::span<const int32_t> values,
                                 int32_t count);

}  // namespace krv
