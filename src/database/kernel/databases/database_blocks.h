#pragma once
// The in-core records of the open databases: one db_block for every way a
// database is looked at (the main block made by opening it, auxiliary blocks
// for other sessions), each with its chain of table_roots records, one per
// mark at which a root changed. Layer 2 of the kernel; the selectors and mark
// operations that read and change these records live beside them.
// Implemented in database_blocks.cpp, block_changes.cpp, open_database.cpp,
// session_pages.cpp, parked_database.cpp.
#include <array>
#include <cstdint>
#include <list>
#include <span>
#include <vector>

namespace krv {

// A page id as pages store it: page number, then extract number (0 for a
// temporary page).
using Db2PageId = std::array<int32_t, 2>;

// One user table of a table_roots record: its name code and the page id of
// its root page, the triple that session pages keep from word 200.
struct Db2UserTable {
    int32_t name_code = 0;
    Db2PageId root{};
};

// Where the tables of a block had their roots at one mark. The records of a
// block form a list from the oldest to the newest; the list's neighbours are
// the records' older and newer links.
struct table_roots {
    std::vector<Db2UserTable> user_tables;  // the user table count is its size
    Db2PageId index_root{};
    Db2PageId claim_root{};
    int32_t mark = 0;
};

using Db2RootsChain = std::list<table_roots>;

inline constexpr int32_t kDb2FreeBlock = -1;    // database number of a free record
inline constexpr int32_t kDb2ParkedBlock = -2;  // database number while parked by suspension

// The open modes of a block (db_block::open_mode), named once for every
// layer that asks whether a database may change.
inline constexpr int32_t kDb2OpenRead = 0;
inline constexpr int32_t kDb2OpenWrite = 1;
inline constexpr int32_t kDb2OpenShared = 2;

// One open way into a database. Moving a block keeps its chain's records, so
// roots stays valid; a block is never copied.
struct db_block {
    Db2RootsChain chain;                   // every table_roots record of the block
    Db2RootsChain::iterator roots{};       // the record in force
    std::array<int32_t, 2> next_reference{-1, -1};
    int32_t dbno = kDb2FreeBlock;
    int32_t extno = 0;           // the working file of the chain
    int32_t sesno = 0;           // negative: working session of a multiwrite database open for writing
    int32_t current = 0;         // 1 for the one block that operations use
    int32_t open_mode = 0;       // 0 read, 1 write, 2 shared
    int32_t template_type = 0;   // header word 8
    int32_t access = 0;          // header word 4, controlled (3) recorded as update (0)
    int32_t main = 0;            // 1 for the block made by opening the database
    int32_t header_word_7 = 0;
    int32_t master_extno = 0;    // the last file of the chain
    int32_t header_word_95 = 0;  // the claim reset count when the block was made
    int32_t claim_checking = 1;

    db_block() = default;
    db_block(db_block&&) noexcept = default;
    db_block& operator=(db_block&&) noexcept = default;
    db_block(const db_block&) = delete;
    db_block& operator=(const db_block&) = delete;

    bool in_use() const { return dbno != kDb2FreeBlock && dbno != kDb2ParkedBlock; }
    table_roots& roots_in_force() { return *roots; }
};

// The element data of one element type of an open template, each part read
// from the template file when first asked for and kept until it closes.
struct Db2LoadedElement {
    std::vector<int32_t> definition;
    std::vector<int32_t> element_skeleton;
    std::vector<int32_t> da_skeleton;
    bool definition_loaded = false;
    bool skeletons_loaded = false;
};

inline constexpr int32_t kDb2LookupEntryWords = 7;
inline constexpr int32_t kDb2FreeTemplate = -1;  // template type of a free entry

// One open template (schema) file.
struct Db2Template {
    int32_t type = kDb2FreeTemplate;  // name code
    int32_t version = 0;
    int32_t token = 0;
    int32_t count = 0;     // element types
    std::vector<int32_t> tlu;  // count x 7 words: type, then block and size of the
                               // definition, the element skeleton, the da skeleton
    std::vector<Db2LoadedElement> locns;  // one per element type

    bool in_use() const { return type != kDb2FreeTemplate; }
    // The lookup entry of element type i (0 to count - 1).
    std::span<const int32_t, kDb2LookupEntryWords> entry(int32_t i) const {
        return std::span<const int32_t, kDb2LookupEntryWords>(
            tlu.data() + static_cast<std::size_t>(i) * kDb2LookupEntryWords, kDb2LookupEntryWords);
    }
};

// Layer 2's shared record.
struct Db2State {
    int32_t configuration_value = 0;  // stored by db2_init, read by nothing
    std::vector<db_block> dblu;       // the database block table
    std::vector<Db2Template> otdbt;   // the template table
    int32_t parked_dbno = -1;         // the database parked by suspension, -1 none
    int32_t parked_token = 0;
    bool started = false;
};

// Constant-initialised and reached without a call: the block search below
// runs about ten times for every element made.
inline Db2State& db2_state() {
    static constinit Db2State record{};
    return record;
}

// Start and end of layer 2: the block table (30 free records) and the
// template table (10 free entries); finish releases every block's roots and
// closes every template.
bool db2_init(int32_t configuration_value);
void db2_finish();

// Opening a database over its chain of files, tokens[0] the working file and
// tokens[count - 1] the master, all opened by the caller.
bool db2_open_db(int32_t dbno, int32_t access, std::span<const int32_t> tokens,
                 std::span<const int32_t> extracts, int32_t count, int32_t sesno,
                 int32_t open_mode);

// Blocks: main (1) for the block of an opened database, 0 for an auxiliary
// one; next_session 1 for a block that works on the session after sesno;
// direct 1 to enter direct update mode on the working file.
bool db2_create_db_block(int32_t dbno, int32_t extno, int32_t sesno, int32_t open_mode,
                         int32_t main, int32_t next_session, int32_t direct);
bool db2_delete_db_block(int32_t dbno, int32_t extno, int32_t sesno);
bool db2_remove_db_incore_data(int32_t dbno);
bool db2_change_cur_db_block(int32_t dbno, int32_t extno, int32_t sesno);
bool db2_there_are_aux_db_blocks(int32_t dbno);  // dbno -1: any database

// The page id of the session page of a session (0 for the newest). The page
// found last is remembered (db_remembered_session_page) to start the next
// search from.
bool db2_get_session_pgid(int32_t dbno, int32_t extno, int32_t sesno, Db2PageId& pgid);

// Parks a database's file while its caller has the file closed, and brings it
// back. One database at a time.
bool db2_suspend_db(int32_t dbno);
bool db2_restore_db();

// The current block of a database (any number but 0), or none.
inline db_block* db2_find_current_block(int32_t dbno) {
    for (db_block& block : db2_state().dblu) {
        if (block.in_use() && block.dbno == dbno && block.current == 1) return &block;
    }
    return nullptr;
}

}  // namespace krv
