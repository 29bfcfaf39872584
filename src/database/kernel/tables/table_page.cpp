// The operations on one table page, and the checks that a page reached while
// walking a table is one of its pages and holds together.
#include "database/kernel/tables/table_page.h"

#include <algorithm>
#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "database/kernel/control/consistency_error.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/tables/entry_starts.h"
#include "database/kernel/tables/kernel_tables.h"

namespace krv {
namespace {

// The sought key as far as it takes part: a fixed-length table's first K words.
std::span<const int32_t> sought_part(const Db3Page& page, std::span<const int32_t> key) {
    if (page.varying_keys()) return key;
    return key.first(std::min(key.size(), static_cast<std::size_t>(page.key_length())));
}

// Word order where the words differ: fixed keys as signed words, varying
// ones as unsigned words with the low-key marker below any other word.
template <bool Varying>
inline bool word_below(int32_t a, int32_t b) {
    if constexpr (Varying) {
        return a == kDbLowKeyMarker || (b != kDbLowKeyMarker && static_cast<uint32_t>(a) < static_cast<uint32_t>(b));
    } else {
        return a < b;
    }
}

// The order of keys whose compared words agree: the shorter is the lower.
inline int32_t by_length(int32_t a_words, int32_t b_words) {
    if (a_words == b_words) return 0;
    return a_words < b_words ? -1 : 1;
}

// db3_compare_keys on words in place.
template <bool Varying>
inline int32_t compare_words(const int32_t* a, int32_t a_words, const int32_t* b, int32_t b_words) {
    const int32_t n = std::min(a_words, b_words);
    for (int32_t i = 0; i < n; ++i) {
        if (a[i] != b[i]) return word_below<Varying>(a[i], b[i]) ? -1 : 1;
    }
    return by_length(a_words, b_words);
}

#if defined(__SSE2__)
// The first of four words where a and b differ, 4 when they agree.
inline int32_t first_difference(const int32_t* a, const int32_t* b) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
    const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
    const auto same = static_cast<uint32_t>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(x, y))));
    return static_cast<int32_t>(__builtin_ctz(~same | 0x10u));
}
#endif

// compare_words of a key in a page against the sought key, four words at a
// time where the page holds four words from the key on (readable words from
// a), the sought key being padded to a whole number of fours.
template <bool Varying>
inline int32_t compare_in_page(const int32_t* a, int32_t a_words, int32_t readable, const int32_t* b, int32_t b_words) {
    const int32_t n = std::min(a_words, b_words);
    int32_t i = 0;
#if defined(__SSE2__)
    // Keys of four words at most, most names among them: one comparison.
    if (n <= 4 && readable >= 4) {
        const int32_t d = first_difference(a, b);
        if (d >= n) return by_length(a_words, b_words);
        return word_below<Varying>(a[d], b[d]) ? -1 : 1;
    }
    for (; i < n && i + 4 <= readable; i += 4) {
        const int32_t d = first_difference(a + i, b + i);
        if (d == 4) continue;
        if (i + d >= n) return by_length(a_words, b_words);
        return word_below<Varying>(a[i + d], b[i + d]) ? -1 : 1;
    }
#endif
    for (; i < n; ++i) {
        if (a[i] != b[i]) return word_below<Varying>(a[i], b[i]) ? -1 : 1;
    }
    return by_length(a_words, b_words);
}

// The walk along a page whose entries vary in size: the first entry whose key
// is not below the sought one, or the used end; before is the entry walked
// last ahead of it (the first entry when there is none). On a page whose keys
// are known to rise it leaps eight entries at a time, comparing the last of
// each leap, and walks entry by entry only the leap that holds the answer;
// elsewhere every entry is compared on its way. Where the page's entry
// starts are kept (starts not empty) it bisects them instead.
template <bool Varying>
int32_t walk_to(const Db3Page& page, std::span<const int32_t> sought, std::span<const uint16_t> starts, bool& equal,
                int32_t& before) {
    const int32_t* w = page.words().data();
    const int32_t size = page.size();
    const int32_t end = page.used_end();
    const int32_t fixed_key_words = page.key_length();
    const bool leaf = page.is_leaf();
    const bool varying_data = leaf && page.varying_data();
    // The words after a key: a node's child page id, a leaf's data, or the
    // length word of data that vary (the data words follow it).
    const int32_t tail = !leaf ? 2 : varying_data ? 1 : page.data_length();
    const auto sought_words = static_cast<int32_t>(sought.size());
    // The sought key padded with words that never decide an order; a key
    // too long for the pad is compared word by word.
    std::array<int32_t, kDb3MaxKeyWords + 4> padded;
    const bool pad = sought_words <= kDb3MaxKeyWords;
    if (pad) {
        std::copy(sought.begin(), sought.end(), padded.begin());
        std::fill_n(padded.begin() + sought_words, 4, 0);
    }
    const int32_t* s = pad ? padded.data() : sought.data();
    // Beyond this word fewer than four words of the page follow a key.
    const int32_t readable_end = pad ? size : 0;
    const auto compare_at = [&](int32_t at) {
        const int32_t key_start = Varying ? at + 1 : at;
        const int32_t key_words = Varying ? w[at] : fixed_key_words;
        return compare_in_page<Varying>(w + key_start, key_words, readable_end - key_start, s, sought_words);
    };
    const auto next = [&](int32_t at) {
        const int32_t after = (Varying ? at + 1 + w[at] : at + fixed_key_words);
        return after + tail + (varying_data ? w[after] : 0);
    };
    if (!starts.empty()) {
        std::size_t low = 0;
        std::size_t high = starts.size();
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if (compare_at(starts[middle]) < 0) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
        before = low == 0 ? kDb3FirstEntry : starts[low - 1];
        if (low == starts.size()) return end;
        equal = compare_at(starts[low]) == 0;
        return starts[low];
    }
    int32_t last = kDb3FirstEntry;  // the last entry found below the sought key
    int32_t at = kDb3FirstEntry;
    if (page.sorted()) {
        int32_t leap_start = kDb3FirstEntry;
        int32_t count = 0;
        for (int32_t p = kDb3FirstEntry; p < end; p = next(p)) {
            if (++count < 8) continue;
            count = 0;
            if (compare_at(p) >= 0) break;
            last = p;
            leap_start = next(p);
        }
        at = leap_start;
    }
    for (; at < end; at = next(at)) {
        const int32_t c = compare_at(at);
        if (c >= 0) {
            equal = c == 0;
            break;
        }
        last = at;
    }
    before = last;
    return at;
}

// The first entry whose key is not below key, or the end of the used words;
// equal tells whether that entry's key is key, before is the entry ahead of
// it (the first entry when there is none).
int32_t lower_bound(const Db3Page& page, std::span<const int32_t> key, bool& equal, int32_t& before) {
    const bool varying = page.varying_keys();
    const std::span<const int32_t> sought = sought_part(page, key);
    equal = false;
    if (!page.fixed_entries()) {
        const std::span<const uint16_t> starts = page.keeps_starts() ? db3_entry_starts(page) : std::span<const uint16_t>{};
        return varying ? walk_to<true>(page, sought, starts, equal, before)
                       : walk_to<false>(page, sought, starts, equal, before);
    }
    const int32_t e = page.is_leaf() ? page.key_length() + page.data_length() : page.key_length() + 2;
    int32_t low = 0;
    int32_t high = page.used_words() / e;
    const int32_t* words = page.words().data();
    const int32_t k = page.key_length();
    const auto sought_words = static_cast<int32_t>(sought.size());
    if (k == 2 && sought_words == 2) {
        // Keys of two words, as the index table's references are: the order
        // of the pair, with the sought words kept at hand.
        const int32_t first = sought[0];
        const int32_t second = sought[1];
        while (low < high) {
            const int32_t middle = low + (high - low) / 2;
            const int32_t* entry = words + kDb3FirstEntry + middle * e;
            if (entry[0] < first || (entry[0] == first && entry[1] < second)) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
    }
    while (low < high) {
        const int32_t middle = low + (high - low) / 2;
        const int32_t c = compare_words<false>(words + kDb3FirstEntry + middle * e, k, sought.data(), sought_words);
        if (c < 0) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    const int32_t at = kDb3FirstEntry + low * e;
    equal = at < page.used_end() && compare_words<false>(words + at, k, sought.data(), sought_words) == 0;
    before = at == kDb3FirstEntry ? kDb3FirstEntry : at - e;
    return at;
}

int32_t lower_bound(const Db3Page& page, std::span<const int32_t> key, bool& equal) {
    int32_t before = 0;
    return lower_bound(page, key, equal, before);
}

void move_words(const Db3Page& page, int32_t from, int32_t to, int32_t count) {
    const DbPageBuffer w = page.words();
    std::copy_n(w.begin() + from, count, w.begin() + to);
}

}  // namespace

int32_t db3_compare_keys(std::span<const int32_t> a, std::span<const int32_t> b, bool varying) {
    const auto a_words = static_cast<int32_t>(a.size());
    const auto b_words = static_cast<int32_t>(b.size());
    return varying ? compare_words<true>(a.data(), a_words, b.data(), b_words)
                   : compare_words<false>(a.data(), a_words, b.data(), b_words);
}

int32_t db3_leaf_entry_words(const Db3Page& page, int32_t key_words, int32_t data_words) {
    return key_words + data_words + (page.varying_keys() ? 1 : 0) + (page.varying_data() ? 1 : 0);
}

int32_t db3_node_entry_words(const Db3Page& page, int32_t key_words) {
    return key_words + 2 + (page.varying_keys() ? 1 : 0);
}

bool db3_page_is_sound(const Db3Page& page, const char* prefix, bool entries_known_sound) {
    const int32_t p = page.size();
    const int32_t k = page.key_length();
    const int32_t d = page.data_length();
    const int32_t free = page.free_words();
    const int32_t level = page.level();
    if (k == 0 || k > kDb3MaxKeyWords || d > kDb3MaxKeyWords || free < 0 || free > p - kDb3FirstEntry ||
        level < 0 || level >= kDb3MaxLevels) {
        db_consistency_error("%s:Table page header is damaged (key length %d, data length %d, free words %d, level %d)",
                             prefix, k, d, free, level);
        return false;
    }
    if (entries_known_sound) return true;
    const int32_t end = page.used_end();
    if (k > 0 && (level > 0 || d >= 0)) {
        const int32_t e = level > 0 ? k + 2 : k + d;
        if ((end - kDb3FirstEntry) % e == 0) return true;
    } else {
        int32_t at = kDb3FirstEntry;
        while (at < end) {
            int32_t after = at;
            if (k < 0) {
                const int32_t words = page[at];
                if (words < 1 || words > end - at - 1) break;
                after = at + 1 + words;
            } else {
                after = at + k;
            }
            if (after > end) break;
            if (level > 0) {
                after += 2;
            } else {
                int32_t words = d;
                if (d < 0) {
                    if (after >= end) break;
                    words = page[after];
                    ++after;
                }
                if (words < 0 || words > end - after) break;
                after += words;
            }
            if (after > end) break;
            at = after;
        }
        if (at == end) return true;
    }
    db_consistency_error("%s:Table page entries do not fill its used words (%d)", prefix, end - kDb3FirstEntry);
    return false;
}

bool db3_page_is_sorted(const Db3Page& page) {
    const bool varying = page.varying_keys();
    const int32_t end = page.used_end();
    int32_t previous = -1;
    for (int32_t at = kDb3FirstEntry; at < end; at = page.next(at)) {
        if (previous >= 0 && db3_compare_keys(page.key(previous), page.key(at), varying) > 0) return false;
        previous = at;
    }
    return true;
}

Db3Shape db3_shape_of(const Db3Page& page) {
    return {page.level(), page.key_length(), page.data_length(), page[db_table_page::kSplitRule]};
}

bool db3_check_table_page(const Db3Page& page, int32_t table, const Db3Shape* parent, const char* prefix,
                          bool known_sound) {
    if (page[db_table_page::kKind] != kDbTablePageKind) {
        db_consistency_error("%s:Page is not a table page (is page type %d)", prefix, page[db_table_page::kKind]);
        return false;
    }
    if (page[db_table_page::kName] != table) {
        db_consistency_error("%s:Expected page with table name %d, got page with table name %d", prefix, table,
                             page[db_table_page::kName]);
        return false;
    }
    if (parent != nullptr) {
        if (page.level() != parent->level - 1) {
            db_consistency_error("%s:Expected page at level %d, got page at level %d", prefix, parent->level - 1,
                                 page.level());
            return false;
        }
        if (page.key_length() != parent->key_length || page.data_length() != parent->data_length ||
            page[db_table_page::kSplitRule] != parent->split_rule) {
            db_consistency_error("%s:Table page of key length %d, data length %d, split rule %d below one of %d, %d, %d",
                                 prefix, page.key_length(), page.data_length(), page[db_table_page::kSplitRule],
                                 parent->key_length, parent->data_length, parent->split_rule);
            return false;
        }
    }
    if (!db3_page_is_sound(page, prefix, known_sound)) return false;
    // Every search takes the keys' order on trust: a page out of order would
    // answer that rows are missing. The index table names each element once.
    if (known_sound) return true;
    const bool once = table == kDbIndexTable;
    const bool varying = page.varying_keys();
    const int32_t end = page.used_end();
    for (int32_t previous = kDb3FirstEntry, at = page.next(previous); at < end; previous = at, at = page.next(at)) {
        const int32_t order = db3_compare_keys(page.key(previous), page.key(at), varying);
        if (order > 0 || (once && order == 0)) {
            db_consistency_error("%s:Table page keys are out of order at word %d", prefix, at);
            return false;
        }
    }
    return true;
}

bool db3_check_root_page(const Db3Page& page, int32_t table, const char* prefix, bool known_sound) {
    if (page[db_table_page::kKind] == kDbTablePageKind && page[db_table_page::kName] == table &&
        page.level() >= kDb3MaxLevels) {
        db_set_error(kDb3TooDeep);
        return false;
    }
    return db3_check_table_page(page, table, nullptr, prefix, known_sound);
}

bool db3_is_entry_position(const Db3Page& page, int32_t at) {
    const int32_t end = page.used_end();
    if (at < kDb3FirstEntry || at > end) return false;
    if (!page.varying_keys() && (!page.is_leaf() || !page.varying_data())) {
        return (at - kDb3FirstEntry) % page.entry_words(kDb3FirstEntry) == 0;
    }
    int32_t p = kDb3FirstEntry;
    while (p < at) p = page.next(p);
    return p == at;
}

bool db3_get_page_entry(std::span<const int32_t> key, const Db3Page& node, std::array<int32_t, 2>& child,
                        int32_t& position) {
    const Db5Section section("3.2.1", "db3_get_page_entry");
    bool equal = false;
    int32_t before = 0;
    int32_t at = lower_bound(node, key, equal, before);
    if (!equal) {
        // The first entry of a node catches every key below the second: its
        // key is made of markers, or it is the lowest key of a page split
        // off, which only keys not below it reach. A key sought that is
        // itself a prefix of markers would otherwise find nothing.
        if (node.empty()) {
            db_set_error(kDb3NotFound);
            return false;
        }
        if (at != kDb3FirstEntry) at = before;
    }
    position = at;
    child = node.child(at);
    return true;
}

bool db3_get_page_entry_inc0(std::span<const int32_t> key, const Db3Page& page, int32_t& data_position,
                             int32_t& position) {
    const Db5Section section("3.2.2", "db3_get_page_entry_inc0");
    bool equal = false;
    position = lower_bound(page, key, equal);
    if (equal) data_position = page.after_key(position);
    return equal;
}

bool db3_update_page_entry(const Db3Page& leaf, std::span<const int32_t> key, std::span<const int32_t> data) {
    const Db5Section section("3.2.3", "db3_update_page_entry");
    int32_t data_position = 0;
    int32_t position = 0;
    if (!db3_get_page_entry_inc0(key, leaf, data_position, position)) {
        db_set_error(kDb3NotFound);
        return false;
    }
    // Data of varying length are replaced only by as many words, so that the
    // entry keeps its size and its neighbours their places.
    if (leaf.varying_data() && leaf.data_words(position) != static_cast<int32_t>(data.size())) {
        db_set_error(kDb3DataLength);
        return false;
    }
    std::copy(data.begin(), data.end(), leaf.words().begin() + leaf.data_start(position));
    return true;
}

bool db3_insert_page_entry(const Db3Page& page, std::span<const int32_t> key, std::span<const int32_t> data,
                           bool& full) {
    const Db5Section section("3.2.4", "db3_insert_page_entry");
    full = false;
    int32_t data_position = 0;
    int32_t position = 0;
    if (db3_get_page_entry_inc0(key, page, data_position, position)) {
        db_set_error(kDb3EntryPresent);
        return false;
    }
    const auto key_words = static_cast<int32_t>(key.size());
    const auto data_words = static_cast<int32_t>(data.size());
    const int32_t size = page.is_leaf() ? db3_leaf_entry_words(page, key_words, data_words)
                                        : db3_node_entry_words(page, key_words);
    if (page.free_words() < size) {
        full = true;
        return true;
    }
    const int32_t end = page.used_end();
    const DbPageBuffer w = page.words();
    std::copy_backward(w.begin() + position, w.begin() + end, w.begin() + end + size);
    int32_t at = position;
    if (page.varying_keys()) page[at++] = key_words;
    at = static_cast<int32_t>(std::copy(key.begin(), key.end(), w.begin() + at) - w.begin());
    if (page.is_leaf() && page.varying_data()) page[at++] = data_words;
    std::copy(data.begin(), data.end(), w.begin() + at);
    page[db_table_page::kFreeWords] -= size;
    db3_entry_inserted(page, position, size);
    return true;
}

bool db3_remove_level_0_page_entry(const Db3Page& leaf, std::span<const int32_t> key, bool& empty) {
    const Db5Section section("3.2.5", "db3_remove_level_0_page_entry");
    empty = false;
    int32_t data_position = 0;
    int32_t position = 0;
    if (!db3_get_page_entry_inc0(key, leaf, data_position, position)) {
        db_set_error(kDb3NotFound);
        return false;
    }
    const int32_t size = leaf.entry_words(position);
    const int32_t end = leaf.used_end();
    move_words(leaf, position + size, position, end - position - size);
    leaf[db_table_page::kFreeWords] += size;
    db3_entry_removed(leaf, position, size);
    empty = leaf.empty();
    return true;
}

bool db3_remove_level_n_current_page_entry(const Db3Page& node, int32_t position, bool& empty) {
    const Db5Section section("3.2.5b", "db3_remove_level_n_current_page_entry");
    const int32_t end = node.used_end();
    int32_t from = position;
    int32_t size = node.entry_words(position);
    if (position == kDb3FirstEntry && node.next(position) < end) {
        // The first entry keeps its marker key and takes over the second
        // entry's child: what goes is the first child and the second key.
        const int32_t second = node.next(position);
        from = node.after_key(position);
        size = node.after_key(second) - from;
    }
    move_words(node, from + size, from, end - from - size);
    node[db_table_page::kFreeWords] += size;
    db3_forget_entry_starts(node.words().data());
    empty = node.empty();
    return true;
}

bool db3_split_node(const Db3Page& full, std::span<const int32_t> key, bool& goes_right,
                    std::array<int32_t, 2>& new_pgid, DbPageBuffer& new_page, int32_t& new_frame) {
    const Db5Section section("3.2.6", "db3_split_node");
    new_frame = db1_get_new_page(1, new_pgid, new_page);
    if (new_frame == 0) return false;
    const Db3Page added(new_page);
    std::copy_n(full.words().begin(), db_table_page::kHeaderWords, new_page.begin());
    added[db_table_page::kFreeWords] = full.size() - kDb3FirstEntry;
    const int32_t used = full.used_words();
    const int32_t end = full.used_end();
    int32_t place = kDb3FirstEntry;
    if (full[db_table_page::kSplitRule] == 0) {
        while (place < end && place < kDb3FirstEntry + used / 2) place = full.next(place);
        goes_right = place < end && db3_compare_keys(full.key(place), sought_part(full, key), full.varying_keys()) < 0;
    } else {
        int32_t data_position = 0;
        db3_get_page_entry_inc0(key, full, data_position, place);
        goes_right = place >= used / 2;
    }
    const int32_t moved = end - place;
    std::copy_n(full.words().begin() + place, moved, new_page.begin() + kDb3FirstEntry);
    full[db_table_page::kFreeWords] += moved;
    added[db_table_page::kFreeWords] -= moved;
    db3_forget_entry_starts(full.words().data());
    // The upper part of a sound page is sound, and in order when it was.
    db3_mark_page_checked(new_frame, new_page, full.sorted());
    return true;
}

bool db3_split_root(std::span<const int32_t, 2> root_pgid, const Db3Page& root, std::span<const int32_t> key,
                    std::span<const int32_t> data, std::array<int32_t, 2>& new_root) {
    const Db5Section section("3.2.7", "db3_split_root");
    bool goes_right = false;
    std::array<int32_t, 2> split_pgid{};
    DbPageBuffer split_words;
    int32_t split_frame = 0;
    if (!db3_split_node(root, key, goes_right, split_pgid, split_words, split_frame)) return false;
    const Db3Page split(split_words);
    bool ok = false;
    bool full = false;
    do {
        if (!db3_insert_page_entry(goes_right ? split : root, key, data, full)) break;
        if (full) {
            db_consistency_error("3CTE:No room for an entry of %d words after a split", static_cast<int32_t>(key.size()));
            break;
        }
        DbPageBuffer top_words;
        new_root = {};
        const int32_t top_frame = db1_get_new_page(0, new_root, top_words);
        if (top_frame == 0) break;
        const Db3Page top(top_words);
        std::copy_n(root.words().begin(), db_table_page::kHeaderWords, top_words.begin());
        top[db_table_page::kLevel] = root.level() + 1;
        top[db_table_page::kFreeWords] = top.size() - kDb3FirstEntry;
        // The first entry catches every key: its key is the old root's first
        // key made of markers (the first word alone when keys vary).
        std::array<int32_t, kDb3MaxKeyWords> marker_key{};
        const int32_t marker_words = root.varying_keys() ? 1 : root.key_length();
        std::fill_n(marker_key.begin(), marker_words, kDbLowKeyMarker);
        const std::span<const int32_t> first_key(marker_key.data(), static_cast<std::size_t>(marker_words));
        if (!db3_insert_page_entry(top, first_key, root_pgid, full)) break;
        const std::span<const int32_t> split_key = split.key(kDb3FirstEntry);
        if (!db3_insert_page_entry(top, split_key, split_pgid, full)) break;
        // The marker key and the key above it: sound and in order.
        db3_mark_page_checked(top_frame, top_words, true);
        ok = true;
    } while (false);
    db1_unlock_page(split_frame);
    return ok;
}

}  // namespace krv
