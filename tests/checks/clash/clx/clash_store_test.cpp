// The clash list of the clash store: covering and mirroring of entries as a
// table of additions, the codes, the buckets and the order kept by a delete,
// and the numbering and marks of the report walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "checks/clash/clash_start.h"
#include "checks/clash/clx_action/clash_settings.h"
#include "checks/clash/clx_clash/clash_list.h"
#include "checks/clash/clx_clash/clash_store.h"
#include "system/memory/memory_areas.h"

namespace krv::testing {
namespace {

using Key = std::array<int32_t, 2>;
constexpr std::array<float, 3> kAt{1.0F, 2.0F, 3.0F};

// The entries of a key's record as "other:code:number" words.
std::string entries(const Key& key) {
    int32_t record = 0;
    if (!CLISTT(clash_store().lists[kClashList], key, record)) return "none";
    std::string text;
    for (int32_t word = 3; word + 7 <= HQLNIR(record); word += kClashEntryWords) {
        if (!text.empty()) text += " ";
        text += std::to_string(HGETI1(record, word + 1)) + ":" + std::to_string(HGETI1(record, word + 3)) + ":" +
                std::to_string(HGETI1(record, word + 4));
    }
    return text;
}

class ClashStoreList : public ::testing::Test {
protected:
    void SetUp() override { DCXINI(); }
    void TearDown() override { CLRNON(); }
};

TEST_F(ClashStoreList, CodesCoverAndConvertAsTheirDigitsSay) {
    struct Case {
        int32_t a, b;
        bool covered;
    };
    // b covers a when it is not proven, the same, or no worse in kind and in
    // each representation (0 hard, 1 insulation, 2 soft).
    for (const Case& c : std::vector<Case>{{3, 1, true},    // HS is covered by HH
                                           {1, 3, false},   // HH is not covered by HS
                                           {4, 3, false},   // IH and HS cover neither
                                           {3, 4, false},
                                           {11, 1, true},   // a touch by the clash of the pair
                                           {1, 11, false},
                                           {5, 0, true},    // not proven covers all
                                           {0, 1, false},
                                           {0, 0, true},
                                           {29, 9, true}}) {
        EXPECT_EQ(CLTYPE(c.a, c.b), c.covered) << c.a << " by " << c.b;
    }
    for (const auto& [code, converted] : std::vector<std::array<int32_t, 2>>{
             {0, 0}, {1, 1}, {3, 7}, {13, 17}, {26, 28}, {24, 22}, {9, 9}, {15, 15}}) {
        int32_t out = -1;
        CLCVRT(code, out);
        EXPECT_EQ(out, converted) << code;
    }
}

TEST_F(ClashStoreList, AdditionsKeepOneEntryPerCoveringCodeInBothRecords) {
    struct Step {
        int32_t code;
        std::string first;   // the first element's record afterwards
        std::string second;  // the second's
    };
    const Key a{100, 7};
    const Key b{200, 9};
    struct Case {
        std::string name;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases{
        {"the same clash twice", {{1, "9:1:0", "7:1:0"}, {1, "9:1:0", "7:1:0"}}},
        {"a weaker one after a stronger", {{1, "9:1:0", "7:1:0"}, {3, "9:1:0", "7:1:0"}}},
        {"a stronger one replaces the weaker in both",
         {{3, "9:3:0", "7:7:0"}, {11, "9:3:0 9:11:0", "7:7:0 7:11:0"}, {1, "9:1:0", "7:1:0"}}},
        {"HS and IH coexist, in code order", {{4, "9:4:0", "7:2:0"}, {3, "9:3:0 9:4:0", "7:2:0 7:7:0"}}},
        {"not proven covers what follows", {{0, "9:0:0", "7:0:0"}, {1, "9:0:0", "7:0:0"}}},
        {"not proven replaces what was there", {{3, "9:3:0", "7:7:0"}, {4, "9:3:0 9:4:0", "7:2:0 7:7:0"},
                                                 {0, "9:0:0", "7:0:0"}}},
    };
    for (const Case& c : cases) {
        CLRNON();
        for (const Step& step : c.steps) {
            CLRADD(a, b, step.code, 0, kAt);
            EXPECT_EQ(entries(a), step.first) << c.name << ", code " << step.code;
            EXPECT_EQ(entries(b), step.second) << c.name << ", code " << step.code;
        }
    }
    // A tube key is a key of its own.
    CLRNON();
    CLRADD(a, b, 1, 0, kAt);
    CLRADD(Key{-100, 7}, b, 1, 0, kAt);
    EXPECT_EQ(entries(b), "7:1:0 7:1:0");
    EXPECT_TRUE(CLRTES(a, b, 3));
    EXPECT_FALSE(CLRTES(a, Key{300, 9}, 3));
}

TEST_F(ClashStoreList, KeysFallIntoTheirBucketsAndADeleteKeepsTheOrder) {
    EXPECT_EQ(clash_bucket(Key{1, 500}), 1);
    EXPECT_EQ(clash_bucket(Key{1, 499}), 500);
    EXPECT_EQ(clash_bucket(Key{1, 0}), 1);
    ClashRecordList list;
    // Second words 1,501,1001... share bucket 2; filed out of order, the walk
    // meets each once, and deleting records on the way loses none.
    const std::vector<int32_t> seconds{2001, 501, 3001, 1, 1501, 1001, 2501};
    for (const int32_t second : seconds) {
        int32_t record = 0;
        bool found = true;
        CLISTA(list, Key{5, second}, record, found);
        EXPECT_FALSE(found);
        HPUTIA(record, 1, Key{5, second}, 2);
    }
    int32_t again = 0;
    bool found = false;
    CLISTA(list, Key{5, 1501}, again, found);
    EXPECT_TRUE(found);
    for (const int32_t gone : {2001, 501}) {
        int32_t record = 0;
        ASSERT_TRUE(CLISTT(list, Key{5, gone}, record));
        CLISTD(record);
        EXPECT_EQ(record, 0);
    }
    std::vector<int32_t> walked;
    for (int32_t record = 0; CLISTN(list, record);) walked.push_back(HGETI1(record, 2));
    std::sort(walked.begin(), walked.end());
    EXPECT_EQ(walked, (std::vector<int32_t>{1, 1001, 1501, 2501, 3001}));
    for (const int32_t second : walked) {
        int32_t record = 0;
        EXPECT_TRUE(CLISTT(list, Key{5, second}, record)) << second;
    }
    int32_t none = 0;
    EXPECT_FALSE(CLISTT(list, Key{5, 2001}, none));
    clash_list_release(list);
}

// The lists' indexes against the search of the trees alone: keys filed in
// rising, falling and scattered order, tubes among them, found again,
// deleted and filed again, and a list's buckets copied into another, leave
// the same trees (the walk meets the keys in the same order) and the same
// answers.
TEST_F(ClashStoreList, TheIndexesAnswerAsTheTreesDo) {
    const auto run = [](bool indexed) {
        set_clash_record_indexes(indexed);
        ClashStore& store = clash_store();
        ClashRecordList& list = store.lists[kObstructionList];
        ClashRecordList& copy = store.lists[kCheckedObstructionList];
        std::vector<std::string> answers;
        const auto walk = [&answers](const ClashRecordList& walked) {
            std::string keys = "walk";
            for (int32_t record = 0; CLISTN(walked, record);) {
                keys += " " + std::to_string(HGETI1(record, 1)) + ":" + std::to_string(HGETI1(record, 2));
            }
            answers.push_back(keys);
        };
        std::mt19937 random(20270102);
        std::vector<Key> filed;
        int32_t rising = 0;
        int32_t falling = 40000;
        for (int step = 0; step < 4000; ++step) {
            const int32_t first = step % 7 == 0 ? -8193 : step % 11 == 0 ? 8194 : 8193;
            const uint32_t choice = random() % 10;
            const Key key = choice < 4   ? Key{first, rising += 1 + static_cast<int32_t>(random() % 3) * 250}
                            : choice < 6 ? Key{first, falling -= 1 + static_cast<int32_t>(random() % 600)}
                                         : Key{first, static_cast<int32_t>(random() % 40000)};
            int32_t record = 0;
            bool found = false;
            CLISTA(list, key, record, found);
            if (!found) {
                HPUTIA(record, 1, key, 2);
                filed.push_back(key);
            }
            answers.push_back(std::to_string(key[0]) + ":" + std::to_string(key[1]) + (found ? " found" : " filed"));
            if (step % 9 == 0 && !filed.empty()) {
                const Key gone = filed[random() % filed.size()];
                if (CLISTT(list, gone, record)) CLISTD(record);
                answers.push_back("deleted " + std::to_string(gone[1]));
            }
            const Key asked{first, static_cast<int32_t>(random() % 40000)};
            answers.push_back(CLISTT(list, asked, record) ? "present" : "absent");
            if (step % 1000 == 999) {
                walk(list);
                clash_list_release(copy);
                for (std::size_t b = 0; b < list.buckets.size(); ++b) {
                    if (list.buckets[b] != 0) CHCOPY(list.buckets[b], copy.buckets[b]);
                }
                int32_t present = 0;
                for (const Key& k : filed) present += CLISTT(copy, k, record) ? 1 : 0;
                answers.push_back("copied " + std::to_string(present));
                walk(copy);
            }
        }
        clash_list_release(list);
        clash_list_release(copy);
        return answers;
    };
    const std::vector<std::string> indexed = run(true);
    EXPECT_EQ(indexed, run(false));
    set_clash_record_indexes(true);
}

TEST_F(ClashStoreList, TheReportWalkNumbersAndMarksBothEntries) {
    const Key a{100, 7};
    const Key b{200, 9};
    const Key c{300, 11};
    CLRADD(a, b, 1, 0, kAt);
    CLRADD(a, c, 13, 0, kAt);
    ClashStore& store = clash_store();
    store.report_series_base += 10;
    std::array<int32_t, 2> other{};
    bool other_tube = false;
    int32_t code = 0;
    int32_t number = 0;
    std::array<float, 3> at{};
    int32_t times = -1;
    bool end = false;
    std::vector<std::string> seen;
    for (bool start = true;; start = false) {
        CLROUT(start, a, false, other, other_tube, code, number, at, times, end);
        if (end) break;
        seen.push_back(std::to_string(other[0]) + " " + std::to_string(code) + " #" + std::to_string(number) + " x" +
                       std::to_string(times));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"200 1 #1 x0", "300 13 #2 x0"}));
    EXPECT_EQ(entries(b), "7:1:-1");
    EXPECT_EQ(entries(c), "7:17:-2");
    // Reported again from the other element in the same series: once more.
    CLROUT(true, c, false, other, other_tube, code, number, at, times, end);
    ASSERT_FALSE(end);
    EXPECT_EQ(code, 17);
    EXPECT_EQ(number, 2);
    EXPECT_EQ(times, 1);
    // The save walk leaves out the mirrors of numbered entries.
    std::vector<std::string> saved;
    std::array<int32_t, 2> first{};
    bool first_tube = false;
    for (bool start = true;; start = false) {
        CLROU2(start, first, first_tube, other, other_tube, code, number, at, end);
        if (end) break;
        saved.push_back(std::to_string(first[0]) + "-" + std::to_string(other[0]) + " " + std::to_string(code));
        EXPECT_EQ(at[2], 3.0F);
    }
    std::sort(saved.begin(), saved.end());
    EXPECT_EQ(saved, (std::vector<std::string>{"100-200 1", "100-300 13"}));
    // A new series makes every entry new to it.
    store.report_series_base += 10;
    CLROUT(true, a, false, other, other_tube, code, number, at, times, end);
    EXPECT_EQ(times, 0);
}

}  // namespace
}  // namespace krv::testing
