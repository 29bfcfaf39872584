#pragma once
// What the changes, look-ups, searches and comparisons share when they walk
// down a table: the database a number stands for, and reaching a page checked
// as a page of the table.
#include <cstdint>
#include <span>

#include "database/kernel/tables/table_page.h"

namespace krv {

// The database that a number stands for: 0 is the current one.
int32_t db3_database(int32_t database);

// The definition of the table in the schema of the database's template.
bool db3_table_definition(int32_t dbno, int32_t table, std::span<const int32_t>& definition);

// Gets the page at pgid into level (locked when lock is 1) and checks it: as a
// root when parent is none, else as a child of a page of that shape. Its
// entries are walked once for each page its frame takes; the frame is then
// marked checked. A page refused is unlocked again; level's frame is then 0.
// With ahead the page's words are asked for from memory first; without, the
// caller expects them in the processor's caches still (the leaf the table's
// last change reached).
bool db3_fetch_page(int32_t dbno, std::span<const int32_t, 2> pgid, int32_t lock, int32_t table,
                    const Db3Shape* parent, const char* prefix, Db3Level& level, bool ahead = true);

// Unlocks the level's page when it is locked.
void db3_release_level(Db3Level& level);

}  // namespace krv
