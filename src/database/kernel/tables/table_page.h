#pragma once
// One table page as the table layer reads it: the shape of its entries, the
// key order, and the page-level operations that the changes, searches and
// comparisons are made of. Words of a page are read only after the page's
// header has been found sound (db3_page_is_sound), so every position taken
// from the page stays inside it.
#include <cstdint>
#include <span>

#include "database/kernel/pages/page_frames.h"
#include "database/kernel/pages/page_layout.h"

namespace krv {

// The word of a table page's first entry, where every walk along a page
// starts.
inline constexpr int32_t kDb3FirstEntry = db_table_page::kFirstEntry;

// The table page reached at one level of a walk down a table.
struct Db3Level {
    DbPageBuffer page;
    std::array<int32_t, 2> pgid{};
    int32_t position = 0;  // word of the current entry
    int32_t frame = 0;     // 0: not locked
    int32_t held = 0;      // the frame that held the page when it was got
    bool sorted = false;   // its frame vouches for the order of its keys
};

// A table page's words with the meaning of its header. A page known to hold
// its keys in order (sorted) is searched by leaps where entries vary in size,
// and, on a level a change or a search holds locked, by the starts of its
// entries (entry_starts.h): a page locked is one a change walks again and
// again while it stays in memory, where a look-up passes most pages once.
class Db3Page {
public:
    explicit Db3Page(DbPageBuffer words, bool sorted = false) : w_(words), sorted_(sorted) {}
    explicit Db3Page(const Db3Level& level)
        : w_(level.page), sorted_(level.sorted), keeps_starts_(level.sorted && level.frame != 0) {}

    bool sorted() const { return sorted_; }
    bool keeps_starts() const { return keeps_starts_; }

    int32_t size() const { return static_cast<int32_t>(w_.size()); }
    int32_t& operator[](int32_t word) const { return w_[static_cast<std::size_t>(word)]; }
    DbPageBuffer words() const { return w_; }

    int32_t level() const { return (*this)[db_table_page::kLevel]; }
    bool is_leaf() const { return level() == 0; }
    int32_t key_length() const { return (*this)[db_table_page::kKeyLength]; }
    int32_t data_length() const { return (*this)[db_table_page::kDataLength]; }
    bool varying_keys() const { return key_length() < 0; }
    bool varying_data() const { return data_length() < 0; }
    // Entries of one size, searched by bisection; others are walked.
    bool fixed_entries() const { return !varying_keys() && (!is_leaf() || !varying_data()); }
    int32_t free_words() const { return (*this)[db_table_page::kFreeWords]; }
    // The word after the last used one.
    int32_t used_end() const { return size() - free_words(); }
    int32_t used_words() const { return used_end() - db_table_page::kFirstEntry; }
    bool empty() const { return used_end() == db_table_page::kFirstEntry; }

    // The entry at word at.
    int32_t key_words(int32_t at) const { return varying_keys() ? (*this)[at] : key_length(); }
    int32_t key_start(int32_t at) const { return varying_keys() ? at + 1 : at; }
    std::span<int32_t> key(int32_t at) const {
        return w_.subspan(static_cast<std::size_t>(key_start(at)), static_cast<std::size_t>(key_words(at)));
    }
    // The word after the key: a leaf's data (its length word when data vary)
    // or a node's child page id.
    int32_t after_key(int32_t at) const { return key_start(at) + key_words(at); }
    int32_t data_words(int32_t at) const {
        return varying_data() ? (*this)[after_key(at)] : data_length();
    }
    int32_t data_start(int32_t at) const { return varying_data() ? after_key(at) + 1 : after_key(at); }
    std::span<int32_t> data(int32_t at) const {
        return w_.subspan(static_cast<std::size_t>(data_start(at)), static_cast<std::size_t>(data_words(at)));
    }
    std::array<int32_t, 2> child(int32_t at) const { return {(*this)[after_key(at)], (*this)[after_key(at) + 1]}; }
    // The whole entry's words, length words included.
    int32_t entry_words(int32_t at) const {
        return is_leaf() ? data_start(at) + data_words(at) - at : after_key(at) + 2 - at;
    }
    int32_t next(int32_t at) const { return at + entry_words(at); }

private:
    DbPageBuffer w_;
    bool sorted_ = false;
    bool keeps_starts_ = false;
};

// Key order: fixed keys compare as signed words, varying ones as unsigned
// words with the low-key marker below any other word; when the compared words
// are equal the shorter key is the lower. A key of a fixed-length table longer
// than the table's keys takes part with its first key-length words only.
int32_t db3_compare_keys(std::span<const int32_t> a, std::span<const int32_t> b, bool varying);

// The words an entry of the page's table needs: in a leaf, or in a node.
int32_t db3_leaf_entry_words(const Db3Page& page, int32_t key_words, int32_t data_words);
int32_t db3_node_entry_words(const Db3Page& page, int32_t key_words);

// Whether the page's header and entries hold together: a table page whose key
// and data lengths, free count and (for varying lengths) entry lengths keep
// every entry inside the used words. Answers false with 406 and the text
// headed by prefix otherwise. With entries_known_sound only the header is
// checked.
bool db3_page_is_sound(const Db3Page& page, const char* prefix, bool entries_known_sound = false);

// Whether the keys of a sound page rise from entry to entry (equal keys may
// follow each other), in the key order above.
bool db3_page_is_sorted(const Db3Page& page);

// The header words that every page of a table shares, and a page's level:
// kept apart from the page, whose frame may be reused once it is unlocked.
struct Db3Shape {
    int32_t level = 0;
    int32_t key_length = 0;
    int32_t data_length = 0;
    int32_t split_rule = 0;
};
Db3Shape db3_shape_of(const Db3Page& page);

// A page reached while walking the table: a table page of the table, shaped
// like the page it was reached from (parent, none for a root) and one level
// below it, and sound. False with 406 otherwise. A page whose frame is marked
// checked (known_sound) has its header checked and the walk of its entries
// passed over.
bool db3_check_table_page(const Db3Page& page, int32_t table, const Db3Shape* parent,
                          const char* prefix, bool known_sound = false);

// A root: checked as above, and below the deepest level (533).
bool db3_check_root_page(const Db3Page& page, int32_t table, const char* prefix, bool known_sound = false);

// Whether at is where an entry of the page starts, or its used end.
bool db3_is_entry_position(const Db3Page& page, int32_t at);

// The page-level operations. Positions are word numbers of entries.
// db3_get_page_entry: the node entry with the highest key not above key.
bool db3_get_page_entry(std::span<const int32_t> key, const Db3Page& node, std::array<int32_t, 2>& child,
                        int32_t& position);
// db3_get_page_entry_inc0: the entry of key (found) or the place it belongs.
bool db3_get_page_entry_inc0(std::span<const int32_t> key, const Db3Page& page, int32_t& data_position,
                             int32_t& position);
bool db3_update_page_entry(const Db3Page& leaf, std::span<const int32_t> key, std::span<const int32_t> data);
bool db3_insert_page_entry(const Db3Page& page, std::span<const int32_t> key, std::span<const int32_t> data,
                           bool& full);
bool db3_remove_level_0_page_entry(const Db3Page& leaf, std::span<const int32_t> key, bool& empty);
bool db3_remove_level_n_current_page_entry(const Db3Page& node, int32_t position, bool& empty);
// Splits a full page: the new page gets the upper part, locked (frame out);
// goes_right tells which half takes the entry of key.
bool db3_split_node(const Db3Page& full, std::span<const int32_t> key, bool& goes_right,
                    std::array<int32_t, 2>& new_pgid, DbPageBuffer& new_page, int32_t& new_frame);
// Splits the root and inserts the entry; the new root above both halves is
// new_root.
bool db3_split_root(std::span<const int32_t, 2> root_pgid, const Db3Page& root, std::span<const int32_t> key,
                    std::span<const int32_t> data, std::array<int32_t, 2>& new_root);

}  // namespace krv
