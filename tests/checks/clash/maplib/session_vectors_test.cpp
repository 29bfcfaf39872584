// Session vectors compared and copied: triples of database, extract and
// session numbers, never read past the words given.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/clash/mapupdate/map_state_records.h"

namespace krv {
namespace {

// One row of the table that MUCCSV is run against. The result is 0 for equal, 1 for A newer, 2 for
// A older, 3 for mixed, 4 for a differing extract and 5 for databases that do not match. The mode
// says which surplus is passed over: none in mode 0, databases found in A alone in mode 1, those
// found in B alone in mode 2.
struct Comparison {
    std::string note;
    std::vector<int32_t> a;
    std::vector<int32_t> b;
    int32_t mode;
    int32_t result;
};

TEST(SessionVectors, ComparisonsSayWhichSideIsNewer) {
    const std::vector<Comparison> cases{
        {"the same triples in another order", {2, 1, 5, 3, 1, 7}, {3, 1, 7, 2, 1, 5}, 0, 0},
        {"A newer", {2, 1, 6, 3, 1, 7}, {2, 1, 5, 3, 1, 7}, 0, 1},
        {"A older", {2, 1, 4, 3, 1, 7}, {2, 1, 5, 3, 1, 7}, 0, 2},
        {"newer for one, older for another", {2, 1, 6, 3, 1, 6}, {2, 1, 5, 3, 1, 7}, 0, 3},
        {"another extract outweighs the sessions", {2, 2, 5, 3, 1, 9}, {2, 1, 5, 3, 1, 7}, 0, 4},
        {"one database more in A, mode 0", {2, 1, 5, 3, 1, 7}, {2, 1, 5}, 0, 5},
        {"one database more in A, mode 1 passes it over", {2, 1, 5, 3, 1, 7}, {2, 1, 5}, 1, 0},
        {"one database fewer in A, mode 2", {2, 1, 5}, {2, 1, 4, 3, 1, 7}, 2, 1},
        {"one database fewer in A, mode 1", {2, 1, 5}, {2, 1, 4, 3, 1, 7}, 1, 5},
        {"a database B lacks, mode 2", {4, 1, 5}, {2, 1, 4, 3, 1, 7}, 2, 5},
        {"two empty vectors", {}, {}, 0, 0},
    };
    for (const Comparison& c : cases) {
        // Starting from -1, which no row expects, makes a call that leaves the result alone fail.
        int32_t result = -1;
        MUCCSV(static_cast<int32_t>(c.a.size() / 3), c.a, static_cast<int32_t>(c.b.size() / 3), c.b, c.mode, result);
        EXPECT_EQ(result, c.result) << c.note;
    }
}

TEST(SessionVectors, CountsBeyondTheWordsGivenAreNotTrusted) {
    const std::vector<int32_t> a{2, 1, 5, 3, 1};  // a triple and a half
    const std::vector<int32_t> b{2, 1, 5};
    int32_t result = -1;
    // The count claims 300 triples but five words hold one, {2, 1, 5}, which equals B. Had the
    // loose 3, 1 been taken for a second database, mode 0 would answer 5.
    MUCCSV(300, a, 1, b, 0, result);
    EXPECT_EQ(result, 0) << "A holds one whole triple";
    // Filled with -1 so that anything written beyond the one copied triple shows.
    std::vector<int32_t> copy(6, -1);
    int32_t copied = 0;
    MUCOPC(300, a, copied, copy);
    EXPECT_EQ(copied, 1);
    EXPECT_EQ(copy, (std::vector<int32_t>{2, 1, 5, -1, -1, -1}));
}

}  // namespace
}  // namespace krv
