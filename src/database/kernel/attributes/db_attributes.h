#pragma once
// Small questions about an open database answered from its current block, the
// roots of its tables per mark, the walks over its tables and over the open
// databases, and the mark operations of the database layer.
//
// Every function answers true on success and false with the kernel error set
// (db_set_error), unless said otherwise. A database number is looked up as the
// one block of that number whose current flag is set; 0 stands for the current
// database where said. No such block: error 41, "Dbno is %d".
#include <cstdint>
#include <span>

namespace krv {

// Selectors of single words of the current block.
enum DbAttributeSelector : int32_t {
    kDbSelExtract = 0,         // extract number of the working file
    kDbSelSession = 1,         // session number of the block
    kDbSelCurrent = 2,         // current flag
    kDbSelIndexRoot = 3,       // two words: index table root in force
    kDbSelClaimRoot = 5,       // two words: claim table root in force
    kDbSelNextReference = 7,   // two words: next element reference to give out
    kDbSelUserTableCount = 9,  // user tables of the record in force
    kDbSelOpenMode = 10,       // 0 read, 1 write, 2 shared; read only
    kDbSelTemplateType = 11,   // name code of the template type
    kDbSelAccess = 12,         // 0 update (also controlled), 1 multiwrite, 2 overwrite
    kDbSelMain = 13,           // 1 for the block made by opening
    kDbSelHeaderWord7 = 14,
    kDbSelMasterExtract = 15,  // extract number of the master of the chain
    kDbSelClaimResets = 16,    // header word 95 when the block was made; read only
    kDbSelClaimChecking = 17,  // 1: claims are checked for this block
};

// Single-word selectors (0, 1, 2, 9 to 17); 10 and 16 cannot be set. Any other
// selector: error 507, "Attribute name is %s".
bool db2_get_db_int_att(int32_t dbno, int32_t selector, int32_t& value);
bool db2_set_db_int_att(int32_t dbno, int32_t selector, int32_t value);

// Two-word selectors 3, 5 and 7 (others: 507, size untouched). The size is set
// to 2; a caller's size below 2 fails with 23, "Given size is %d, required size
// is %d". Setting 3 or 5 overwrites the root in the record in force.
bool db2_get_db_arr_att(int32_t dbno, int32_t selector, std::span<int32_t> words, int32_t& size);
bool db2_set_db_arr_att(int32_t dbno, int32_t selector, std::span<const int32_t> words,
                        int32_t& size);

// The root of the index table, the claim table or a user table by name code.
// Not found: 523, "Table name is %s".
bool db2_get_db_table_root(int32_t dbno, int32_t table, std::span<int32_t, 2> root);

// Changes a root. For every table but the claim table, the first change after a
// new mark keeps the roots of before in a record of their own.
bool db2_set_db_table_root(int32_t dbno, int32_t table, std::span<const int32_t, 2> root);

// Adds a user table to, or removes one from, the record in force.
bool db2_set_new_db_table_root(int32_t dbno, int32_t table, std::span<const int32_t, 2> root);
bool db2_remove_db_table_root(int32_t dbno, int32_t table);

// Walks the tables: start with table -1; each call gives the next of the user
// tables in list order, then the claim table, then the index table; after that
// false, without an error, and table, root and position -1.
bool db2_get_next_table(int32_t dbno, int32_t& table, std::span<int32_t, 2> root,
                        int32_t& position);

// Walks the current blocks of the open databases: start with dbno -1; kind 1
// any, 2 open mode not 0, 3 open mode 0. False at the end, dbno -1.
bool db2_get_next_fileid(int32_t kind, int32_t& dbno, int32_t& extno, int32_t& position);

// After the current mark moved one step (direction 0 back, other forward):
// every block follows it. The roots of the current database before and after
// are given only when its block moved (callers preset them to -1). Always true.
bool db2_set_roots_for_mark(int32_t direction, std::span<int32_t, 2> index_before,
                            std::span<int32_t, 2> claim_before, std::span<int32_t, 2> index_after,
                            std::span<int32_t, 2> claim_after);

// Drops every record newer than the one in force; the highest mark becomes the
// current mark. Always true.
bool db2_remove_roots_above_given_mark();

// Keeps only each block's newest record, at mark 0; both mark counters become 0
// and the first temporary page of the mark -1. Always true.
bool db2_remove_all_but_newest_roots();

// Folds the work since the latest mark into the mark before it. No mark: 553.
bool db2_clear_mark();

// changed = 1 when a root of the database (0: current) other than the claim
// table's changed since the current mark. Unknown database: 41, no detail.
bool db2_has_db_been_changed_since_mark(int32_t dbno, int32_t& changed);

}  // namespace krv
