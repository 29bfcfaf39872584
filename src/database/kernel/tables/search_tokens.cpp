// The search token table and the searches over tables: each token keeps the
// path from the root to its current entry locked.
#include <algorithm>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/control/consistency_error.h"
#include "database/kernel/control/kernel_memory.h"
#include "database/kernel/control/kernel_shortcuts.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/databases/held_page.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/pages/page_frames.h"
#include "database/kernel/tables/entry_starts.h"
#include "database/kernel/tables/kept_leaves.h"
#include "database/kernel/tables/kernel_tables.h"
#include "database/kernel/tables/table_page.h"
#include "database/kernel/tables/table_state.h"
#include "database/kernel/tables/table_walk.h"

namespace krv {
namespace {

// Runs ordered searches over table trees, each held in a numbered token with a stack of pages from
// the root at 0 down to top. db3_start_table_search locks the root and descends to the start key;
// each db3_get_next_table_entry hands out one entry and steps on, climbing and descending between
// pages as they run out. Changes elsewhere reach the open searches through flags: Modified makes
// the next step fail, Refind makes it walk again from the root to the place key. A token lives
// until it is deleted, which also happens when its search reaches the end.
constexpr std::size_t kFirstTokens = 20;
constexpr std::size_t kMostTokens = 1000;
constexpr const char* kTokenLabel = "tst";
constexpr const char* kSearchStackLabel = "table search stack";

void free_token(Db3SearchToken& token) {
    // Only levels up to top hold fetched pages; the second bound covers a token whose stack is
    // still empty.
    for (int32_t d = 0; d <= token.top && d < static_cast<int32_t>(token.stack.size()); ++d) {
        db3_release_level(token.stack[static_cast<std::size_t>(d)]);
    }
    if (!token.stack.empty()) db5_release(token.stack, kSearchStackLabel);
    // The count drops before the reset below, which wipes what in_use() looks at.
    if (token.in_use()) --db3_state().tokens_in_use;
    token = Db3SearchToken{};
}

// The lowest free token, the table doubled (to at most 1000) when none is.
bool take_token(int32_t& number) {
    std::vector<Db3SearchToken>& tokens = db3_state().tokens;
    const auto free = std::find_if(tokens.begin(), tokens.end(), [](const auto& t) { return !t.in_use(); });
    if (free != tokens.end()) {
        number = static_cast<int32_t>(free - tokens.begin());
        return true;
    }
    if (tokens.size() >= kMostTokens) {
        db_set_error(kDb3TokenTableFull);
        return false;
    }
    const std::size_t first_new = tokens.size();
    // Growth runs 20, 40, 80, 160, 320, 640 and then 1000, since 1280 is cut to the limit. An
    // empty table starts at 20. The slot handed out is the first new one and is not marked as used
    // here.
    if (!db5_resize(tokens, std::min(std::max(first_new * 2, kFirstTokens), kMostTokens), kTokenLabel)) return false;
    number = static_cast<int32_t>(first_new);
    return true;
}

// The token of a number in use: 528 otherwise.
Db3SearchToken* token_in_use(int32_t number) {
    std::vector<Db3SearchToken>& tokens = db3_state().tokens;
    if (number < 0 || number >= static_cast<int32_t>(tokens.size()) ||
        !tokens[static_cast<std::size_t>(number)].in_use()) {
        db_set_error(kDb3BadToken);
        return nullptr;
    }
    // The pointer leads into the token vector, so it must not be kept across a call that may grow
    // the table.
    return &tokens[static_cast<std::size_t>(number)];
}

// A search's page may have been changed under it by a kept or quiet change:
// it must still be a page of its table whose entry starts where the search
// stands. The kernel's own changes keep a checked frame's entries sound and in
// order, so only its header and place are looked at again: walking the keys
// at every step made a search's step cost the page's entries.
bool still_sound(const Db3SearchToken& token, int32_t d) {
    const Db3Level& level = token.stack[static_cast<std::size_t>(d)];
    const Db3Page page(level.page);
    // The root may have become an empty leaf; it may not have grown.
    if (d == 0 && page.level() >= static_cast<int32_t>(token.stack.size())) {
        db_consistency_error("3GNTE:Root of level %d above the search's %d levels", page.level(),
                             static_cast<int32_t>(token.stack.size()));
        return false;
    }
    // Below the root, the page is measured against the page above it in the stack. The root has
    // none, so a parent one level higher is made up from its own lengths and split rule.
    const Db3Shape parent = d > 0 ? db3_shape_of(Db3Page(token.stack[static_cast<std::size_t>(d - 1)].page))
                                  : Db3Shape{page.level() + 1, page.key_length(), page.data_length(),
                                             page[db_table_page::kSplitRule]};
    // The shorter check needs all three: a frame, a page already marked as checked, and the
    // shortcuts switched on.
    const bool checked = level.frame != 0 && db1_page_checked(level.frame) && db_kernel_shortcuts_on();
    if (!db3_check_table_page(page, token.table, &parent, "3GNTE", checked)) return false;
    if (!db3_is_entry_position(page, level.position)) {
        db_consistency_error("3GNTE:Search position %d is not an entry of its page", level.position);
        return false;
    }
    return true;
}

// Hands out the words of an entry part; 23 when the caller's size is smaller.
bool hand_out(std::span<const int32_t> words, std::span<int32_t> out, int32_t& size) {
    const auto required = static_cast<int32_t>(words.size());
    // The smaller of the stated size and the real buffer counts. With size 4, a buffer of 10 words
    // and an entry of 6, 4 are offered: the call fails, copies nothing and sets size to 6, so the
    // caller can come back with enough room.
    const int32_t offered = std::min(size, static_cast<int32_t>(out.size()));
    if (offered < required) {
        db_set_error(kDb3BufferTooSmall, "3GNTE:Given size is %d, required size is %d", size, required);
        size = required;
        return false;
    }
    size = required;
    std::copy(words.begin(), words.end(), out.begin());
    return true;
}

// Descends from the token's top level to the leaf, each level standing on
// the entry whose range holds the place key; in the leaf the search stands on
// the first entry not below it, or past it once it was handed out.
bool descend_to_place(Db3SearchToken& token, const char* prefix) {
    const std::span<const int32_t> key = token.place_key;
    for (;;) {
        Db3Level& at = token.stack[static_cast<std::size_t>(token.top)];
        const Db3Page page(at.page);
        if (page.is_leaf()) {
            int32_t data_position = 0;
            db3_get_page_entry_inc0(key, page, data_position, at.position);
            // With keys 10, 20, 30 and 20 already handed out, the lookup lands on 20 and must step
            // to 30. If 20 has been removed meanwhile, it lands on 30 at once, and a step without
            // the key comparison would lose that entry.
            if (token.past_place_key && at.position < page.used_end() &&
                db3_compare_keys(page.key(at.position), key, page.varying_keys()) == 0) {
                at.position = page.next(at.position);
            }
            return true;
        }
        std::array<int32_t, 2> child{};
        const Db3Shape shape = db3_shape_of(page);
        // The lookup also sets at.position to the entry followed, from which the search later
        // climbs on to the next child.
        if (!db3_get_page_entry(key, page, child, at.position) ||
            !db3_fetch_page(token.database, child, 1, token.table, &shape, prefix,
                            token.stack[static_cast<std::size_t>(token.top + 1)])) {
            return false;
        }
        // Top moves only after the child is fetched, so a failed fetch leaves the token ending at
        // its last good level.
        ++token.top;
    }
}

// A row put in or taken out since the search last stood sound may have moved
// its place within its page or to another, or its root below a new one: its
// path is walked again from the table's root to the place key.
bool find_place_again(Db3SearchToken& token) {
    for (int32_t d = 0; d <= token.top; ++d) db3_release_level(token.stack[static_cast<std::size_t>(d)]);
    token.top = 0;
    std::array<int32_t, 2> root{};
    // The root goes into a local level first, because its height decides whether the stack must
    // grow before it can be stored.
    Db3Level level;
    if (!db2_get_db_table_root(token.database, token.table, root) ||
        !db3_fetch_page(token.database, root, 1, token.table, nullptr, "3GNTE", level)) {
        return false;
    }
    const auto levels = static_cast<std::size_t>(Db3Page(level.page).level() + 1);
    // The stack grows when the tree has become higher and is never cut, so a lower tree just
    // leaves the deeper levels unused.
    if (levels > token.stack.size() && !db5_resize(token.stack, levels, kSearchStackLabel)) {
        db3_release_level(level);
        return false;
    }
    level.position = kDb3FirstEntry;
    token.stack[0] = level;
    token.root = root;
    if (!descend_to_place(token, "3GNTE")) return false;
    // The flag falls only after the whole walk has succeeded; after a failure the next step tries
    // the walk again instead of trusting a half-built path.
    token.flags &= ~kDb3RefindFlag;
    return true;
}

}  // namespace

// The one record shared by all searches, made on the first call and kept for the life of the
// program.
Db3State& db3_state() {
    static Db3State record;
    return record;
}

bool db3_init() {
    const Db5Section section("3.1.5", "db3_init");
    Db3State& state = db3_state();
    // Tokens left from an earlier run are freed one by one before the vector is cleared, as
    // clearing alone would not release their pages through db3_release_level.
    for (Db3SearchToken& token : state.tokens) free_token(token);
    state.tokens.clear();
    state.tokens_in_use = 0;
    db3_clear_entry_starts();
    db3_forget_kept_leaf(0, 0);
    db3_tables().comparison_state = kDb3NoComparison;
    return db5_resize(state.tokens, kFirstTokens, kTokenLabel);
}

void db3_finish() {
    const Db5Section section("3.1.8", "db3_finish");
    Db3State& state = db3_state();
    db3_end_table_compare();
    bool in_use = false;
    for (Db3SearchToken& token : state.tokens) {
        if (!token.in_use()) continue;
        in_use = true;
        free_token(token);
    }
    if (!state.tokens.empty()) db5_release(state.tokens, kTokenLabel);
    db3_clear_entry_starts();
    db3_forget_kept_leaf(0, 0);
    db3_tables().comparison_state = kDb3NoComparison;
    // Open searches are closed all the same; since nothing is returned, the caller learns of them
    // only from this error, set after the cleanup is complete.
    if (in_use) db_set_error(kDb3SearchesAtFinish);
}

// Tells whether a search must first switch the database to shared reading. That is so only for the
// claim table of a multiwrite database, and not when main is 1 with a nonzero open mode, or when
// the token's mode is QXMODIFY. False means that an attribute or the token could not be read, not
// that no switch is needed.
bool db3_switch_needed(int32_t database, int32_t table, int32_t& needed) {
    const Db5Section section("3.1.4", "db3_switch_needed");
    needed = 0;
    database = db3_database(database);
    if (table != kDbClaimTable) return true;
    int32_t access = 0;
    if (!db2_get_db_int_att(database, kDbSelAccess, access)) return false;
    if (access != kDbAccessMultiwrite) return true;
    int32_t main = 0;
    int32_t open_mode = 0;
    int32_t extract = 0;
    int32_t token = 0;
    if (!db2_get_db_int_att(database, kDbSelMain, main) || !db2_get_db_int_att(database, kDbSelOpenMode, open_mode) ||
        !db2_get_db_int_att(database, kDbSelExtract, extract) || !db1_get_token(database, extract, token)) {
        return false;
    }
    if (main == 1 && open_mode != 0) return true;
    if (db1_token_mode(token) == "QXMODIFY") return true;
    needed = 1;
    return true;
}

bool db3_create_search_token(int32_t database, std::span<const int32_t, 2> root, DbPageBuffer root_page,
                             int32_t root_frame, int32_t keep, int32_t table, int32_t& number) {
    const Db5Section section("3.1.1", "db3_create_search_token");
    if (!take_token(number)) return false;
    // The reference is taken after take_token, which may have moved the whole vector by growing
    // it.
    Db3SearchToken& token = db3_state().tokens[static_cast<std::size_t>(number)];
    // Levels count from 0 at the leaf, so a root of level 2 needs 3 stack entries.
    const auto levels = static_cast<std::size_t>(Db3Page(root_page).level() + 1);
    if (!db5_resize(token.stack, levels, kSearchStackLabel)) return false;
    token.database = database;
    // Count and database are set only once the stack exists, so a failed resize leaves the count
    // as it was.
    ++db3_state().tokens_in_use;
    token.root = {root[0], root[1]};
    token.table = table;
    token.top = 0;
    token.flags = keep != 0 ? kDb3KeepFlag : 0;
    // From here the token owns the caller's lock on the root page and releases it when freed. If
    // the call fails before this, the lock is still the caller's to release.
    token.stack[0] = Db3Level{root_page, {root[0], root[1]}, kDb3FirstEntry, root_frame};
    return true;
}

bool db3_delete_search_token(int32_t number) {
    const Db5Section section("3.1.2", "db3_delete_search_token");
    std::vector<Db3SearchToken>& tokens = db3_state().tokens;
    if (number < 0 || number >= static_cast<int32_t>(tokens.size())) {
        db_set_error(kDb3TokenOutOfRange);
        return false;
    }
    Db3SearchToken& token = tokens[static_cast<std::size_t>(number)];
    if (!token.in_use()) {
        db_set_error(kDb3BadToken);
        return false;
    }
    // Both values are copied out because free_token resets the token, and the mode can be switched
    // back only after its pages are released.
    const int32_t database = token.database;
    const int32_t switched = token.switched_extract;
    free_token(token);
    return switched == 0 || db1_switch_mode(kDbModeRead, database, switched);
}

void db3_get_nsearch_toks_in_use(int32_t& count) {
    const Db5Section section("3.1.3", "db3_get_nsearch_toks_in_use");
    count = db3_state().tokens_in_use;
}

void db3_check_table_modified(int32_t database, std::span<const int32_t, 2> root) {
    const Db5Section section("3.1.6", "db3_check_table_modified");
    Db3State& state = db3_state();
    if (state.tokens_in_use == 0) return;
    for (Db3SearchToken& token : state.tokens) {
        // Tokens are matched by root page, not by table number, which works only while
        // db3_follow_table_root keeps their roots current. Searches started with keep are passed
        // over and go on through the change.
        if (token.database == database && token.root[0] == root[0] && token.root[1] == root[1] &&
            (token.flags & kDb3KeepFlag) == 0) {
            token.flags |= kDb3ModifiedFlag;
        }
    }
}

void db3_follow_table_root(int32_t database, int32_t table, std::span<const int32_t, 2> root) {
    Db3State& state = db3_state();
    if (state.tokens_in_use == 0) return;
    for (Db3SearchToken& token : state.tokens) {
        // Here the table number is the match, since the stored root is the very thing that is out
        // of date.
        if (token.database == database && token.table == table) token.root = {root[0], root[1]};
    }
}

void db3_rows_moved(int32_t database, int32_t table, std::span<const int32_t> key) {
    Db3State& state = db3_state();
    if (state.tokens_in_use == 0) return;
    for (Db3SearchToken& token : state.tokens) {
        if (token.database != database || token.table != table || (token.flags & kDb3RefindFlag) != 0) continue;
        // A row above where the search stands leaves its place where it was:
        // the entry it stands on, or the end of its page, is still the next.
        if (!key.empty()) {
            const Db3Page page(token.stack[static_cast<std::size_t>(token.top)].page);
            // For a search whose place key is 20, a row with key 25 changes nothing here, while 15
            // or 20 itself sets the flag.
            if (db3_compare_keys(key, token.place_key, page.varying_keys()) > 0) continue;
        }
        token.flags |= kDb3RefindFlag;
    }
}

bool db3_remove_tokens_for_db(int32_t database) {
    const Db5Section section("3.1.7", "db3_remove_tokens_for_db");
    bool any = false;
    std::vector<Db3SearchToken>& tokens = db3_state().tokens;
    for (std::size_t n = 0; n < tokens.size(); ++n) {
        if (tokens[n].database != database) continue;
        any = true;
        // Deleting goes through the number, so a search that switched the access mode has it
        // switched back as well.
        db3_delete_search_token(static_cast<int32_t>(n));
    }
    if (any) db_set_error(kDb3SearchesOpen);
    // False means that searches were still open; by then they have been deleted.
    return !any;
}

bool db3_start_table_search(int32_t database, int32_t table, std::span<const int32_t> key, int32_t keep,
                            int32_t& number) {
    const Db5Section section("3.3.3", "db3_start_table_search");
    const int32_t dbno = db3_database(database);
    int32_t needed = 0;
    int32_t extract = 0;
    if (!db3_switch_needed(dbno, table, needed)) return false;
    if (needed == 1) {
        if (!db2_get_db_int_att(dbno, kDbSelExtract, extract)) return false;
        // A nonzero extract from here on records that the mode was switched and has to be switched
        // back on each way out.
        if (!db1_switch_mode(kDbModeSharedRead, dbno, extract)) return false;
    }
    std::array<int32_t, 2> root{};
    Db3Level level;
    const bool rooted = db2_get_db_table_root(dbno, table, root) &&
                        db3_fetch_page(dbno, root, 1, table, nullptr, "3STS", level);
    if (!rooted || !db3_create_search_token(dbno, root, level.page, level.frame, keep, table, number)) {
        // No token owns the root page or the mode switch yet, so both are undone by hand.
        db3_release_level(level);
        if (extract != 0) db1_switch_mode(kDbModeRead, dbno, extract);
        return false;
    }
    Db3SearchToken& token = db3_state().tokens[static_cast<std::size_t>(number)];
    // Set before the descent: if that fails, deleting the token releases the pages reached and
    // switches the mode back too.
    token.switched_extract = extract;
    token.place_key.assign(key.begin(), key.end());
    if (!descend_to_place(token, "3STS")) {
        const Db2FirstError keep_error;
        db3_delete_search_token(number);
        return false;
    }
    return true;
}

bool db3_get_next_table_entry(int32_t number, std::span<int32_t> key, int32_t& key_size, std::span<int32_t> data,
                              int32_t& data_size, int32_t& end) {
    const Db5Section section("3.3.4", "db3_get_next_table_entry");
    Db3SearchToken* token = token_in_use(number);
    if (token == nullptr) return false;
    // The flag is not cleared by this call, so each further step fails the same way and the token
    // stays in use until it is deleted.
    if ((token->flags & kDb3ModifiedFlag) != 0) {
        db_set_error(kDb3TableChanged);
        return false;
    }
    // This comes before any look at the stack, whose pages and positions may no longer hold the
    // search's place.
    if ((token->flags & kDb3RefindFlag) != 0 && !find_place_again(*token)) return false;
    for (;;) {
        // Each pass through the loop handles one level: it climbs from a used-up page, goes down
        // one child, or hands out a leaf entry.
        if (!still_sound(*token, token->top)) return false;
        Db3Level& level = token->stack[static_cast<std::size_t>(token->top)];
        const Db3Page page(level.page);
        if (level.position >= page.used_end()) {
            db3_release_level(level);
            if (token->top == 0) {
                end = 1;
                // The number is given back here, so the caller must not delete it after seeing end
                // at 1; unless reused, it would be refused with kDb3BadToken.
                return db3_delete_search_token(number);
            }
            --token->top;
            Db3Level& parent = token->stack[static_cast<std::size_t>(token->top)];
            if (!still_sound(*token, token->top)) return false;
            // The parent still stands on the child just finished, so it moves one entry on before
            // the next pass goes down again.
            parent.position = Db3Page(parent.page).next(parent.position);
            continue;
        }
        if (!page.is_leaf()) {
            const Db3Shape shape = db3_shape_of(page);
            Db3Level& below = token->stack[static_cast<std::size_t>(token->top + 1)];
            if (!db3_fetch_page(token->database, page.child(level.position), 1, token->table, &shape, "3GNTE", below)) {
                return false;
            }
            // A child entered from above is read from its first entry, which keeps the keys in
            // order across pages.
            below.position = kDb3FirstEntry;
            ++token->top;
            continue;
        }
        if (!hand_out(page.key(level.position), key, key_size)) return false;
        // If either part does not fit, the position stays, and the next call offers the same entry
        // again. When both are too small, the data size is learnt only after the key fits.
        if (!hand_out(page.data(level.position), data, data_size)) return false;
        const std::span<const int32_t> handed = page.key(level.position);
        // The key is saved before the position moves. With past_place_key set, a later walk from
        // the root resumes after this entry.
        token->place_key.assign(handed.begin(), handed.end());
        token->past_place_key = true;
        level.position = page.next(level.position);
        end = 0;
        return true;
    }
}

}  // namespace krv
