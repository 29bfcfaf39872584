#pragma once
// Small steps that the merge operations of this folder share: errors that a
// step answers itself, table roots and index entries of a version, settings
// of the current element, and the list of elements checked at the end of a
// walk of element changes.
// Implemented in merge_steps.cpp and later_checks.cpp.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "database/kernel/merge/merge_context.h"

namespace krv {

using Db5Ref = std::array<int32_t, 2>;

// A table of a block and its root.
struct Db5Table {
    int32_t table = 0;
    Db5Ref root{};
};

// The tables of the current block of the database, the claim table left
// out, and the index table too when skip_system.
bool db5_tables_of(int32_t dbno, bool skip_system, std::vector<Db5Table>& tables);

// Gives the table its root in the current block, adding it when the block
// lacks it.
bool db5_set_root(int32_t dbno, int32_t table, const Db5Ref& root);

// True, with the error taken back, when the error pending is code.
bool db5_took_error(int32_t code);

// The root of a table in the version, whose block is left current.
bool db5_version_root(const Db5Version& version, int32_t table, Db5Ref& root);

// One or two words of a setting of the current element.
bool db5_ce_setting(int32_t code, Db5Ref& value);

// Makes the element current in the version (the only entry of the stack).
bool db5_go_to_in(const Db5Version& version, std::span<const int32_t, 2> reference);

// Changes an entry of a table of the current block without telling the
// searches and the comparison of that table, which the merge walks.
bool db5_change_quietly(int32_t table, std::span<const int32_t> key, std::span<const int32_t> data,
                        int32_t operation);

// One difference of the index table of the base version (first) against
// the working version's (second): kind 1 changed, 2 created, 3 deleted by
// the user; the record addresses on each side.
struct Db5IndexChange {
    int32_t kind = 0;
    Db5Ref reference{};
    Db5Ref base_address{};
    Db5Ref working_address{};
};

// Visits every difference of the two index tables in key order; a visit
// that fails ends the comparison and the walk with its error.
bool db5_walk_index_changes(const std::function<bool(const Db5IndexChange&)>& visit);

// The elements that a walk of element changes found gone on one side: each
// has what is left of it in the target removed when the walk ends.
bool db5_later_checks_append(std::span<const int32_t, 2> reference);
bool db5_run_later_checks();
// Gives the list's memory back when the kernel finishes.
void db5_release_later_checks();

}  // namespace krv
