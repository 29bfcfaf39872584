#pragma once
// The value-style operations on template files, on new database files and on
// their header pages, and the parking of a database: each runs the call frame
// around one layer-2 function and answers 1 on success, 0 when the kernel
// error is set afterwards.
// Implemented in value_templates.cpp and value_creation.cpp.
#include <cstdint>
#include <span>

namespace krv {

int32_t db_open_template_db(int32_t template_type, int32_t token);
int32_t db_close_template_db(int32_t template_type);
int32_t db_get_template_header_info(int32_t token, int32_t item, int32_t& value);

// array holds the creator's words for header words 17 on, n of them.
int32_t db_create_master_db(int32_t dbno, int32_t token, int32_t extno, int32_t template_type,
                            int32_t access, std::span<const int32_t> array, int32_t n);
int32_t db_create_new_master(int32_t dbno, int32_t token, int32_t extno, int32_t old_token,
                             int32_t old_extno, int32_t template_type,
                             std::span<const int32_t> array, int32_t n);
int32_t db_create_extract_db(int32_t dbno, int32_t parent_token, int32_t parent_extno,
                             int32_t parent_sesno, int32_t token, int32_t extno, int32_t variant,
                             std::span<const int32_t> array, int32_t n);
int32_t db_insert_extract(int32_t dbno, int32_t token, int32_t extno, int32_t child);
int32_t db_set_nac_count(int32_t dbno, int32_t extno, int32_t token, int32_t value);

int32_t db_restore_db();

}  // namespace krv
