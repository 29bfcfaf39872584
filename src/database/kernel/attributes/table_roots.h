#pragma once
// Where the root pages of one database block's tables are, kept as a chain with
// one record per mark at which a root changed, so that moving between marks
// switches a whole database back or forward by switching one record.
//
// The chain is owned by its database block: the block makes the first record
// from its session page (start) and deleting the block drops the chain.
// Everything else that adds, drops or moves records is in db_attributes.h.
#include <array>
#include <cstdint>
#include <list>
#include <span>
#include <vector>

namespace krv {

// A page id as the tables store it: page number, extract number (0 for a
// temporary page).
using DbRootPage = std::array<int32_t, 2>;

// One user table: the name code of its table definition and its root page.
// Three words in a session page.
struct DbUserTable {
    int32_t name = 0;
    DbRootPage root{};
};

inline constexpr int32_t kDbUserTableWords = 3;

struct DbTableRootsRecord {
    std::vector<DbUserTable> user_tables;
    DbRootPage index_root{};
    DbRootPage claim_root{};
    int32_t mark = 0;  // the mark current when the record was made
    // The number of user tables, which selector 9 may set apart from the list;
    // only the first min(count, list size) entries are ever looked at.
    int32_t user_table_count = 0;

    std::span<DbUserTable> tables();
    std::span<const DbUserTable> tables() const;
};

// The chain of one block, oldest record first. The record in force is the
// newest unless a move back to a mark has left newer records behind it.
class DbTableRoots {
public:
    using Records = std::list<DbTableRootsRecord>;

    // Makes the only record (mark 0) from the roots of a session page: the
    // user tables given as triples of name code, page number and extract.
    // Throws std::bad_alloc when memory runs out; the chain is then empty.
    void start(const DbRootPage& index_root, const DbRootPage& claim_root,
               std::span<const int32_t> user_table_triples);

    // Drops every record.
    void clear() noexcept;

    bool empty() const { return records_.empty(); }
    DbTableRootsRecord& in_force() { return *in_force_; }
    const DbTableRootsRecord& in_force() const { return *in_force_; }

    // The chain itself, for the mark operations.
    Records& records() { return records_; }
    const Records& records() const { return records_; }
    Records::iterator in_force_position() const { return in_force_; }
    void set_in_force(Records::iterator record) { in_force_ = record; }

private:
    Records records_;
    Records::iterator in_force_ = records_.end();
};

}  // namespace krv
