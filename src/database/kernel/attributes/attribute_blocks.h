#pragma once
// What the operations of this folder share: finding the block a database
// number stands for, texts of name codes for detail texts and the memory
// trace of the roots records.
#include <cstdint>
#include <string>

#include "database/kernel/databases/database_blocks.h"

namespace krv {

// The current block of the database; 0 stands for the current database. None:
// error 41 with "Dbno is %d", or without a detail text when plain is set.
// A database's own number is answered here, the rest by the whole path.
db_block* db2_attribute_block_in_full(int32_t dbno, bool plain);
inline db_block* db2_attribute_block(int32_t dbno, bool plain = false) {
    if (dbno > 0) {
        if (db_block* block = db2_find_current_block(dbno)) return block;
    }
    return db2_attribute_block_in_full(dbno, plain);
}

// The letters of a name code, for detail texts.
std::string db2_code_text(int32_t code);


// The memory trace of a roots record and its user tables list when they are
// made or dropped.
void db2_trace_roots_made(const table_roots& roots);
void db2_trace_roots_dropped(const table_roots& roots);

// The bytes a roots record stands for in the memory trace: two links, the
// list, its count, two roots and the mark, in words.
inline constexpr std::size_t kDb2RootsRecordBytes = 36;
inline constexpr std::size_t kDb2UserTableBytes = 12;

}  // namespace krv
