#pragma once
// A multiwrite master of the kernel's fixture schema whose saved claim table
// lists its primary elements, and the processes that share it: each test
// child starts its own kernel under a user number of its own, and a further
// process reads what the file holds afterwards.
//
// The tree: W1 (WORL) with members K1 to K5 (KALL, primary) and T1 (TABS,
// not primary); K2 with member H1 (KALH, not primary). Saved claim entries (holder, claim session): W1, K1, K2 and
// K3 (0, 1); K4 (0, 2), a claim counting from a session not yet saved; K5
// has none.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <string>
#include <vector>

#include "database/kernel/claims/claim_lists.h"
#include "database/kernel/control/error_list.h"
#include "database/kernel/elements/reference_cache.h"
#include "database/kernel/interface/control_calls.h"
#include "database/kernel/saving/saving_fixture.h"

namespace krv::testing {

inline constexpr Ref kK2 = ref_of(6);
inline constexpr Ref kK3 = ref_of(7);
inline constexpr Ref kK4 = ref_of(8);
inline constexpr Ref kK5 = ref_of(9);

// A claim entry: the element, its holder and claim session words.
struct ClaimRow {
    Ref element;
    int32_t holder = 0;
    int32_t session = 0;
    bool operator==(const ClaimRow&) const = default;
};

// One entry of the kernel's error list.
struct Refusal {
    Ref element;
    int32_t code = 0;
    int32_t claim_value = 0;
    bool operator==(const Refusal&) const = default;
};

// A child that hangs on a lock it should not wait for ends with SIGALRM.
inline constexpr unsigned kHangSeconds = 60;

class ClaimFiles : public SavingFiles {
protected:
    void SetUp() override {
        ElementFiles::SetUp();
        make_claim_database(kDbAccessMultiwrite);
    }

    void make_claim_database(int32_t kind) {
        access = kind;
        const int32_t worl = name_code("WORL");
        const int32_t kall = name_code("KALL");
        make_database(kind, {
                                {kW1, worl, kNull, {kK1, kK2, kK3, kK4, kK5, kT1}},
                                {kK1, kall, kW1, {}},
                                {kK2, kall, kW1, {kH1}},
                                {kK3, kall, kW1, {}},
                                {kK4, kall, kW1, {}},
                                {kK5, kall, kW1, {}},
                                {kT1, name_code("TABS"), kW1, {}},
                                {kH1, name_code("KALH"), kK2, {}},
                            });
        poke(path("master.db"), kDbMasterFirstSessionPage, db_session_page::kLastPage, kElementPage);
        write_leaf(kDbMasterClaimTablePage, {{kW1[0], kW1[1], 0, 1},
                                             {kK1[0], kK1[1], 0, 1},
                                             {kK2[0], kK2[1], 0, 1},
                                             {kK3[0], kK3[1], 0, 1},
                                             {kK4[0], kK4[1], 0, 2}});
    }

    // In a child: the kernel started again as the user, the database opened
    // (open mode 0 read, 1 write).
    bool start_as(int32_t user, int32_t open_mode = 1, const std::string& name = "master.db") {
        ::alarm(kHangSeconds);
        restart_kernel();
        if (::testing::Test::HasFatalFailure()) return false;
        DSTUSR("USER" + std::to_string(user), user);
        return db_last_error() == 0 && open_as(open_mode, name);
    }

    // The list operation on the elements; false with the kernel error kept.
    static bool claim(std::vector<Ref> elements, int32_t mode = kDb5Claim) {
        std::vector<int32_t> words;
        for (const Ref& element : elements) words.insert(words.end(), element.begin(), element.end());
        return db5_claim_release_refs(kDbno, words, mode, static_cast<int32_t>(elements.size()));
    }
    static bool release(std::vector<Ref> elements) { return claim(std::move(elements), kDb5Release); }

    static std::vector<Refusal> refusals() {
        std::vector<Refusal> seen;
        int32_t count = 0;
        if (!db5_get_no_of_errors(count)) return {{kNull, -1, db_last_error()}};
        for (int32_t i = 0; i < count; ++i) {
            Refusal refusal;
            if (!db5_get_next_claim_error(refusal.element, refusal.code, refusal.claim_value)) {
                return {{kNull, -1, db_last_error()}};
            }
            seen.push_back(refusal);
        }
        return seen;
    }

    // The entries of the claim table of the database's current block.
    static std::vector<ClaimRow> claim_rows() {
        std::vector<ClaimRow> rows;
        const std::array<int32_t, 2> lowest{kDbLowKeyMarker, kDbLowKeyMarker};
        int32_t token = 0;
        if (!db3_start_table_search(kDbno, kDbClaimTable, lowest, 0, token)) return {{kNull, -1, db_last_error()}};
        for (;;) {
            ClaimRow row;
            std::array<int32_t, 2> data{};
            int32_t key_size = 2;
            int32_t data_size = 2;
            int32_t end = 0;
            if (!db3_get_next_table_entry(token, row.element, key_size, data, data_size, end)) {
                return {{kNull, -1, db_last_error()}};
            }
            if (end == 1) return rows;
            row.holder = data[0];
            row.session = data[1];
            rows.push_back(row);
        }
    }

    // What another process opening the file for reading finds in the shared
    // claim table, compared in a child with expected.
    void expect_shared_rows(const std::vector<ClaimRow>& expected, const std::string& name = "master.db") {
        EXPECT_EQ(shared_rows_are(expected, name), 0) << name;
    }
    int shared_rows_are(const std::vector<ClaimRow>& expected, const std::string& name = "master.db") {
        return run_in_child([&] {
            FAIL_CHILD_IF(!start_as(99, 0, name), 2);
            const std::vector<ClaimRow> seen = claim_rows();
            for (const ClaimRow& row : seen) {
                std::fprintf(stderr, "shared claim %d/%d: holder %d, session %d\n", row.element[0], row.element[1],
                             row.holder, row.session);
            }
            FAIL_CHILD_IF(seen != expected, 3);
            return 0;
        });
    }

    int32_t header_word(int32_t word) { return page_of(path("master.db"), kDbHeaderPage).at(static_cast<std::size_t>(word)); }
};

}  // namespace krv::testing
