#pragma once
// Finding records of the database block table, for the database layer's own
// files.
#include <cstdint>

#include "database/kernel/databases/database_blocks.h"

namespace krv {

// The index of a free record, the table doubling when full; -1 with 92 when
// it is full at its largest, or 106.
int32_t db2_take_block_record();

// The block of the database with that extract and session number, or none.
db_block* db2_find_block(int32_t dbno, int32_t extno, int32_t sesno);
// The block made by opening the database, or none.
db_block* db2_find_main_block(int32_t dbno);
// Whether the database has any block in use.
bool db2_has_block(int32_t dbno);

}  // namespace krv
