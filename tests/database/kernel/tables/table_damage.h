#pragma once
// A table with damaged pages walked by every table operation: what the tests
// of single-word damages and the fuzz target of damaged table pages share.
// Every operation must end, with success or an error, and leave no page
// locked and no search or comparison open.
#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/pages/page_frames.h"
#include "database/kernel/tables/kernel_tables.h"

namespace krv::testing {

using DamagePgid = std::array<int32_t, 2>;

// The key of entry i of the damaged tables, and its data.
inline std::array<int32_t, 2> damage_key(int32_t i) { return {i * 3 + 1, i % 7}; }

// An empty user table of the shape given, as creating it from its template
// definition would leave it.
inline bool make_user_table(int32_t dbno, int32_t table, int32_t key_length, int32_t data_length,
                            int32_t split_rule) {
    std::array<int32_t, 2> root{};
    DbPageBuffer words;
    if (db1_get_new_page(0, root, words) == 0) return false;
    const std::array<int32_t, 7> header{kDbTablePageKind, table, 0, key_length, data_length, split_rule,
                                        static_cast<int32_t>(words.size()) - 7};
    std::copy(header.begin(), header.end(), words.begin());
    return db2_set_new_db_table_root(dbno, table, root);
}

// Fills the table (a new one) with count entries.
inline bool fill_damage_table(int32_t dbno, int32_t table, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        const std::array<int32_t, 2> key = damage_key(i);
        if (!db3_change_table_entry(table, dbno, key, key, kDb3Insert, 0)) return false;
    }
    return true;
}

// Every page of the table, root first, in the order a walk meets them.
inline std::vector<DamagePgid> damage_table_pages(int32_t dbno, int32_t table, const DamagePgid& root) {
    std::vector<DamagePgid> pages{root};
    for (std::size_t n = 0; n < pages.size(); ++n) {
        DbPageBuffer words;
        if (db1_get_page(pages[n][1] == 0 ? 0 : dbno, pages[n], 0, 0, words) == 0) break;
        if (words[0] != kDbTablePageKind || words[2] == 0) continue;
        const auto end = static_cast<int32_t>(words.size()) - words[6];
        for (int32_t at = 7; at < end;) {
            const int32_t key = words[3] > 0 ? words[3] : words[static_cast<std::size_t>(at)] + 1;
            if (key <= 0 || at + key + 2 > end) break;
            pages.push_back({words[static_cast<std::size_t>(at + key)], words[static_cast<std::size_t>(at + key + 1)]});
            at += key + 2;
        }
    }
    (void)table;
    return pages;
}

inline void forget_table_error(std::set<int32_t>& codes) {
    if (db_last_error() != 0) codes.insert(db_last_error());
    db_error_state().db_error_code = 0;
    db_forget_error_text();
}

struct DamageOutcome {
    std::set<int32_t> codes;  // the errors the operations gave
    bool ended = true;        // every walk came to an end
    bool clean = true;        // no token, comparison or lock left
};

// Runs look-ups, a whole search, a comparison against an empty table, and
// changes over the (damaged) table of count entries.
inline DamageOutcome exercise_damaged_table(int32_t dbno, int32_t table, int32_t count,
                                            const std::vector<DamagePgid>& pages) {
    DamageOutcome outcome;
    std::array<int32_t, 8> out{};
    for (int32_t i = 0; i < count; i += 7) {
        int32_t size = 8;
        db3_get_table_entry(dbno, table, damage_key(i), out, size);
        forget_table_error(outcome.codes);
    }
    const std::array<int32_t, 1> marker{kDbLowKeyMarker};
    int32_t token = -1;
    if (db3_start_table_search(dbno, table, marker, 0, token)) {
        int32_t steps = 0;
        for (int32_t end = 0; end == 0 && steps < 100000; ++steps) {
            std::array<int32_t, 8> key{};
            int32_t key_size = 8;
            int32_t data_size = 8;
            if (!db3_get_next_table_entry(token, key, key_size, out, data_size, end)) break;
        }
        outcome.ended = outcome.ended && steps < 100000;
        forget_table_error(outcome.codes);
    }
    forget_table_error(outcome.codes);
    db3_remove_tokens_for_db(dbno);
    db_error_state().db_error_code = 0;

    std::array<int32_t, 2> root{};
    std::array<int32_t, 2> claims{};
    if (db2_get_db_table_root(dbno, table, root) && db2_get_db_table_root(dbno, kDbClaimTable, claims) &&
        db3_start_table_compare(dbno, root, claims, 0)) {
        int32_t steps = 0;
        for (int32_t kind = 0; kind != kDb3NoMoreDifferences && steps < 100000; ++steps) {
            std::array<int32_t, 8> key{};
            std::array<int32_t, 8> other{};
            int32_t key_size = 8;
            int32_t first_size = 8;
            int32_t second_size = 8;
            if (!db3_get_next_difference(key, key_size, out, first_size, other, second_size, kind)) break;
        }
        outcome.ended = outcome.ended && steps < 100000;
    }
    forget_table_error(outcome.codes);
    db3_end_table_compare();

    for (int32_t i = 0; i < 40; ++i) {
        const std::array<int32_t, 2> added{i * 3 + 2, 0};
        db3_change_table_entry(table, dbno, added, added, kDb3Insert, 0);
        forget_table_error(outcome.codes);
        db3_change_table_entry(table, dbno, damage_key(i * 5), {}, kDb3Remove, 0);
        forget_table_error(outcome.codes);
        db3_change_table_entry(table, dbno, damage_key(i * 5 + 1), added, kDb3Replace, 0);
        forget_table_error(outcome.codes);
    }

    int32_t in_use = 0;
    db3_get_nsearch_toks_in_use(in_use);
    outcome.clean = in_use == 0;
    for (const DamagePgid& pgid : pages) {
        int32_t locks = 0;
        DbPageBuffer words;
        db1_is_page_incore(pgid[1] == 0 ? 0 : dbno, pgid, locks, words);
        outcome.clean = outcome.clean && locks == 0;
    }
    return outcome;
}

}  // namespace krv::testing
