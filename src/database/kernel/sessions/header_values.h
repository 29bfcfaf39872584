#pragma once
// The values of a file's header page (page 0) and the list of its bucket
// page (page 1), asked by name code (kernel_name_codes.h), in the same three
// forms as the session values: inner, open database, file token. A database
// number of 0 stands for the current database, an extract number of 0 for
// its working extract. Unknown item: 507 "Attribute name is %s".
// Implemented in header_values.cpp, header_writes.cpp and file_details.cpp.
#include <cstdint>
#include <span>

namespace krv {

// One word of the header page, or the newest session's number.
bool db2_get_p0_int_att(int32_t dbno, int32_t extno, int32_t shared, int32_t item, int32_t& value);
bool db2_get_page0_int_att(int32_t dbno, int32_t extno, int32_t item, int32_t& value);
bool db2_get_tok_page0_int_att(int32_t token, int32_t item, int32_t& value);

// An array of the header page, or the session numbers of the file newest
// first. size: the caller's room in, the required size out; a smaller room
// fails with 23 (the session list still fills what fits).
bool db2_get_p0_arr_att(int32_t dbno, int32_t extno, int32_t shared, int32_t item,
                        std::span<int32_t> words, int32_t& size);
bool db2_get_page0_arr_att(int32_t dbno, int32_t extno, int32_t item, std::span<int32_t> words,
                           int32_t& size);
bool db2_get_tok_page0_arr_att(int32_t token, int32_t item, std::span<int32_t> words,
                               int32_t& size);

// The buckets of a bucket page as references, two words each, in page
// order. count: the caller's room in references in, the number out.
bool db2_get_p0_ref_arr_att(std::span<const int32_t> bucket_page, int32_t item,
                            std::span<int32_t> references, int32_t& count);
bool db2_get_page0_ref_arr_att(int32_t dbno, int32_t extno, int32_t item,
                               std::span<int32_t> references, int32_t& count);
bool db2_get_tok_page0_ref_arr_att(int32_t token, int32_t item, std::span<int32_t> references,
                                   int32_t& count);

// Writing the few header values that may change (access kind, creator's
// value, next bucket, NAC count; the next reference pair, exactly 2 words),
// in place at once. switch_mode 1 holds the file in exclusive modify mode
// ("QXMO") meanwhile; the database forms decide that themselves.
bool db2_put_p0_int_att(int32_t dbno, int32_t extno, int32_t switch_mode, int32_t item,
                        int32_t value);
bool db2_put_p0_arr_att(int32_t dbno, int32_t extno, int32_t switch_mode, int32_t item,
                        std::span<const int32_t> words, int32_t size);
bool db2_put_page0_int_att(int32_t dbno, int32_t item, int32_t value);
bool db2_put_page0_arr_att(int32_t dbno, int32_t item, std::span<const int32_t> words,
                           int32_t size);

// What a listing of files shows of the file open on token: its database and
// extract, template type, size in pages after its newest session, the last
// writer of an update database and the access kind (controlled as update).
bool db2_get_db_file_details(int32_t token, int32_t& dbno, int32_t& extno,
                             int32_t& template_type, int32_t& file_size, int32_t& last_writer,
                             int32_t& access);

}  // namespace krv
