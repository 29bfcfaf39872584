#pragma once
// The leaf that a table's last change reached, kept so that the next insert
// whose key lies between the keys that reach that leaf from the root goes to
// it without the walk down: new references and the names of the members of
// one owner arrive in or near key order. A leaf kept stands while the
// database's table count does (change_counter.h) and while its frame still
// holds it; every change of the table the long way forgets it or keeps the
// leaf that change reached. Only while no trace is on, the kernel's short
// ways are and no direct update mode is: the walk the long way makes is what
// a trace shows.
#include <cstdint>
#include <span>

#include "database/kernel/tables/table_state.h"

namespace krv {

// Whether leaves are kept and used now.
bool db3_leaves_kept();

// The leaf kept for a change of the table whose root is root that an entry of
// key reaches, or none.
const Db3KeptLeaf* db3_kept_leaf_for(int32_t dbno, int32_t table, std::span<const int32_t, 2> root,
                                     std::span<const int32_t> key);

// Keeps the leaf at the end of path (the levels from the root down, each
// standing at the entry taken), replacing what was kept for the table.
void db3_keep_leaf(int32_t dbno, int32_t table, std::span<const int32_t, 2> root, std::span<const Db3Level> path);

// Forgets the table's leaf; with dbno 0 every leaf kept.
void db3_forget_kept_leaf(int32_t dbno, int32_t table);

}  // namespace krv
