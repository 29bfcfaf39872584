// Single-word damages of table pages: every operation ends with success or
// an error, never a crash or a walk without end, and leaves nothing locked.
#include <gtest/gtest.h>

#include <climits>
#include <sstream>

#include "table_damage.h"
#include "table_fixture.h"

namespace krv::testing {
namespace {

constexpr int32_t kEntries = 400;

class Damage : public TableFiles {
protected:
    // A fresh table of its own code for each damage.
    int32_t new_table(int32_t key_length = 2) {
        const int32_t table = 5000 + tables_++;
        EXPECT_TRUE(make_user_table(kDbno, table, key_length, 2, key_length > 0 ? 0 : 1));
        EXPECT_TRUE(fill_damage_table(kDbno, table, kEntries)) << take_error();
        return table;
    }
    static void damage(const DamagePgid& pgid, int32_t word, int32_t value) {
        DbPageBuffer words;
        const int32_t frame = db1_get_page(pgid[1] == 0 ? 0 : kDbno, pgid, 0, 0, words);
        ASSERT_NE(frame, 0);
        words[static_cast<std::size_t>(word)] = value;
        // As a damaged page read from its file would be: not yet walked.
        db1_unmark_page_checked(frame);
    }
    static int32_t word_of(const DamagePgid& pgid, int32_t word) {
        DbPageBuffer words;
        db1_get_page(pgid[1] == 0 ? 0 : kDbno, pgid, 0, 0, words);
        return words[static_cast<std::size_t>(word)];
    }
    int32_t tables_ = 0;
};

TEST_F(Damage, SingleWordsOfTablePagesGiveErrorsNeverACrashOrAHang) {
    // Besides the damage codes, the codes that a change of a table that reads
    // differently gives: a key present, absent, or of another length.
    const std::set<int32_t> allowed{kDb3NotATablePage, kDb3NotFound, 551, kDb3EntryPresent, kDb3KeyLength,
                                    kDb3DataLength, kDb3TooDeep};
    // The words of a root node, its second child and a leaf: the header, the
    // first entries' keys and child ids, and a word beyond the used ones.
    struct Place {
        const char* page;
        std::vector<int32_t> words;
    };
    const std::vector<Place> places{{"root", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
                                    {"leaf", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 504}}};
    std::set<int32_t> seen;
    // Fixed keys, and keys of varying length whose length words are damaged too.
    for (const int32_t key_length : {2, -1})
    for (const Place& place : places) {
        for (const int32_t word : place.words) {
            for (const int32_t change : {0, -1, 1, 2, 600, INT_MAX, INT_MIN, 3}) {
                const int32_t table = new_table(key_length);
                const std::vector<DamagePgid> pages = damage_table_pages(kDbno, table, root_of(table));
                ASSERT_GT(pages.size(), 3u);
                const DamagePgid pgid = std::string_view(place.page) == "root" ? pages[0] : pages[2];
                const int32_t original = word_of(pgid, word);
                const int32_t value = change == 3 ? static_cast<int32_t>(static_cast<uint32_t>(original) + 1u) : change;
                damage(pgid, word, value);
                const DamageOutcome outcome = exercise_damaged_table(kDbno, table, kEntries, pages);
                std::ostringstream codes;
                for (const int32_t code : outcome.codes) codes << code << " ";
                SCOPED_TRACE(std::to_string(key_length) + " " + std::string(place.page) + " word " + std::to_string(word) + " = " +
                             std::to_string(value) + ": " + codes.str());
                EXPECT_TRUE(outcome.ended);
                EXPECT_TRUE(outcome.clean);
                for (const int32_t code : outcome.codes) EXPECT_TRUE(allowed.count(code) != 0) << code;
                if (word <= 1 && value != original) {
                    EXPECT_TRUE(outcome.codes.count(kDb3NotATablePage) != 0);
                }
                seen.insert(outcome.codes.begin(), outcome.codes.end());
            }
        }
    }
    EXPECT_TRUE(seen.count(kDb3NotATablePage) != 0);
}

TEST_F(Damage, AChildOfAnotherLevelOrTableStopsTheWalk) {
    const int32_t table = new_table();
    const std::vector<DamagePgid> pages = damage_table_pages(kDbno, table, root_of(table));
    // The root's second entry names the root itself as its child.
    const DamagePgid root = pages[0];
    damage(root, 13, root[0]);
    damage(root, 14, root[1]);
    int32_t size = 2;
    std::array<int32_t, 2> out{};
    const std::array<int32_t, 2> key{word_of(root, 11), word_of(root, 12)};
    EXPECT_FALSE(db3_get_table_entry(kDbno, table, key, out, size));
    EXPECT_EQ(db_error_detail(), "3GTEGR:Expected page at level 0, got page at level 1");
    EXPECT_EQ(take_error(), kDb3NotATablePage);
    EXPECT_FALSE(change(table, key, {}, kDb3Remove));
    EXPECT_EQ(db_error_detail(), "3CTE:Expected page at level 0, got page at level 1");
    EXPECT_EQ(take_error(), kDb3NotATablePage);
    // The header page of the file is no table page.
    damage(root, 13, 0);
    damage(root, 14, 1);
    EXPECT_FALSE(db3_get_table_entry(kDbno, table, key, out, size));
    EXPECT_EQ(db_error_detail(), "3GTEGR:Page is not a table page (is page type 0)");
    EXPECT_EQ(take_error(), kDb3NotATablePage);
}

}  // namespace
}  // namespace krv::testing
