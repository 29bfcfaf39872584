// A saved file with random damage, opened for reading by another process and
// walked completely, reads or fails with a kernel error code: never a signal,
// a hang or a read outside memory (the tests run under the sanitizers).
#include <gtest/gtest.h>

#include <unistd.h>

#include <random>

#include "saving_fixture.h"

namespace krv::testing {
namespace {

// A walk that takes longer than this hangs.
constexpr unsigned kWalkSeconds = 30;
constexpr int kFailedWithoutCode = 9;
constexpr int32_t kTrials = 48;

class Damage : public SavingFiles {
protected:
    // Goes to every element the index table lists, loads its lists, and goes
    // to every member; reads every row of the integer table. A step that
    // fails must leave a kernel error code, which is cleared to go on.
    static int walk() {
        const auto failed_with_code = [] { return take_error() != 0; };
        const std::array<int32_t, 2> lowest{kDbLowKeyMarker, kDbLowKeyMarker};
        for (const int32_t table : {kDbIndexTable, kRows}) {
            int32_t token = 0;
            if (!db3_start_table_search(kDbno, table, lowest, 1, token)) {
                if (!failed_with_code()) return kFailedWithoutCode;
                continue;
            }
            for (int32_t entries = 0; entries < 100000; ++entries) {
                std::array<int32_t, 8> key{};
                std::array<int32_t, 8> data{};
                int32_t key_size = 8;
                int32_t data_size = 8;
                int32_t end = 0;
                if (!db3_get_next_table_entry(token, key, key_size, data, data_size, end)) {
                    if (!failed_with_code()) return kFailedWithoutCode;
                    db3_delete_search_token(token);
                    take_error();
                    break;
                }
                if (end == 1) break;
                if (table == kDbIndexTable && !visit({key[0], key[1]})) return kFailedWithoutCode;
            }
        }
        return 0;
    }

    static bool visit(const Ref& element) {
        const auto failed_with_code = [] { return take_error() != 0; };
        if (!db4_set_ce_from_extref(element, kDb4GoTo)) return failed_with_code();
        if (!db4_get_ce_da_list(false) && !failed_with_code()) return false;
        if (!db4_get_ce_members_list(false)) return failed_with_code();
        std::vector<int32_t> members;
        if (const Db4List* list = db4_current_entry()->members) members.assign(list->data().begin(), list->data().end());
        for (std::size_t m = 0; m + 1 < members.size(); m += 2) {
            if (!db4_set_ce_from_extref(Ref{members[m], members[m + 1]}, kDb4Push)) {
                if (!failed_with_code()) return false;
                continue;
            }
            if (!db4_get_ce_da_list(false) && !failed_with_code()) return false;
            if (!db4_pop_ce_stack() && !failed_with_code()) return false;
        }
        if (!db4_destroy_stacks_for_db(kDbno)) return failed_with_code();
        return true;
    }
};

TEST_F(Damage, ADamagedFileReadsOrFailsWithAKernelCode) {
    ASSERT_TRUE(open_as(1));
    ASSERT_TRUE(do_work(1, 400, 9));
    ASSERT_TRUE(db5_save_work(0, 0, {}, 0)) << db_last_error();
    ASSERT_TRUE(close_database());
    const std::vector<int32_t> saved = file_words(path("master.db"));
    const auto pages = static_cast<int32_t>(saved.size() / kPageWords);
    ASSERT_EQ(run_in_child([&] {
                  restart_kernel();
                  FAIL_CHILD_IF(!open_as(0), 2);
                  return walk();
              }),
              0);

    std::mt19937 random(20261217);
    const auto below = [&random](int32_t n) { return std::uniform_int_distribution<int32_t>(0, n - 1)(random); };
    for (int32_t trial = 0; trial < kTrials; ++trial) {
        std::vector<int32_t> words = saved;
        switch (trial % 3) {
            case 0:  // a few words anywhere
                for (int32_t n = 1 + below(8); n > 0; --n) {
                    words[static_cast<std::size_t>(below(static_cast<int32_t>(words.size())))] =
                        static_cast<int32_t>(random());
                }
                break;
            case 1: {  // a run of words
                const int32_t length = 10 + below(300);
                const int32_t first = below(static_cast<int32_t>(words.size()) - length);
                const int32_t value = below(2) == 0 ? 0 : static_cast<int32_t>(random());
                std::fill_n(words.begin() + first, length, value);
                break;
            }
            default:  // the file cut at a block
                words.resize(static_cast<std::size_t>(below(pages)) * kPageWords);
                break;
        }
        const std::string name = "damaged" + std::to_string(trial) + ".db";
        write_file_words(path(name), words);
        const int status = run_in_child([&] {
            ::alarm(kWalkSeconds);
            restart_kernel();
            if (!open_as(0, name)) return take_error() != 0 ? 0 : kFailedWithoutCode;
            return walk();
        });
        EXPECT_EQ(status, 0) << name << " trial " << trial;
    }
}

}  // namespace
}  // namespace krv::testing
