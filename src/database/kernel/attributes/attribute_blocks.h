#pragma once
// What the operations of this folder share: finding the block a database
// number stands for, texts of name codes for detail texts, the consistency
// error, and the memory trace of the roots records.
#include <cstdint>
#include <string>

#include "database/kernel/databases/database_blocks.h"

namespace krv {

// The current block of the database; 0 stands for the current database. None:
// error 41 with "Dbno is %d", or without a detail text when plain is set.
db_block* db2_attribute_block(int32_t dbno, bool plain = false);

// The letters of a name code, for detail texts.
std::string db2_code_text(int32_t code);

// Error 406 with the detail text, which also goes to the standard output behind
// "INTERNAL CONSISTENCY ERROR:".
[[gnu::format(printf, 1, 2)]] void db2_consistency_error(const char* format, ...);

// The memory trace of a roots record and its user tables list when they are
// made or dropped.
void db2_trace_roots_made(const table_roots& roots);
void db2_trace_roots_dropped(const table_roots& roots);

// The bytes a roots record stands for in the memory trace: two links, the
// list, its count, two roots and the mark, in words.
inline constexpr std::size_t kDb2RootsRecordBytes = 36;
inline constexpr std::size_t kDb2UserTableBytes = 12;

}  // namespace krv
