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
#include <array>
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

// Forgets the table's leaf; with dbno 0 every leaf kept. Any look-up kept
// is forgotten too.
void db3_forget_kept_leaf(int32_t dbno, int32_t table);

// A change of a table is under way: the look-up kept no longer stands.
void db3_table_changing();

// Look-ups keep the leaf they reached in the same way, and a look-up of a key
// that the last one's leaf takes goes straight to it: a walk over elements in
// the order they were made reads the index table's rows in key order. The
// pages above it are asked for as the walk down asks for them (each found in
// the frame it was found in, marked as referenced and counted), so the page
// layer's state and statistics are the same either way; a page above that
// left its frame, any change of a table and any move of the database's table
// count send the look-up the long way. Off (for the tests and benchmarks that
// run both ways), every look-up walks down.
void db3_set_lookups_kept(bool kept);
bool db3_lookups_kept();

// Whether a look-up of the key now would take the kept leaf.
bool db3_kept_lookup_takes(int32_t dbno, int32_t table, std::span<const int32_t, 2> root,
                           std::span<const int32_t> key);

// The leaf of the kept look-up into level, when the key lies between its
// bounds and every page above it is where it was found (failed: the leaf's
// request failed, as the walk's would have, the error set); not taken, with
// nothing asked for, otherwise.
enum class Db3KeptReach { not_taken, reached, failed };
Db3KeptReach db3_reach_kept_lookup(int32_t dbno, int32_t table, std::span<const int32_t, 2> root,
                                   std::span<const int32_t> key, const char* prefix, Db3Level& level);

// Gathers, level by level as a look-up walks down, what it keeps once it has
// reached its leaf.
class Db3LookupKeeper {
public:
    Db3LookupKeeper(int32_t dbno, int32_t table, std::span<const int32_t, 2> root);
    ~Db3LookupKeeper();
    Db3LookupKeeper(const Db3LookupKeeper&) = delete;
    Db3LookupKeeper& operator=(const Db3LookupKeeper&) = delete;
    // A node passed, at the entry whose child was taken.
    void level(const Db3Level& node, int32_t position);
    // The leaf reached: kept in place of the last look-up's.
    void reached(const Db3Level& leaf);

private:
    Db3KeptLookup& kept_;
    int32_t dbno_;
    int32_t table_;
    std::array<int32_t, 2> root_;
    bool keeping_ = false;
    bool owns_ = false;
    int32_t levels_ = 0;
};

}  // namespace krv
