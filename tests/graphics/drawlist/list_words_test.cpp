// The walk and change lists' triples, and the temporary segment numbers.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "graphics/drawlist/change/change_list.h"
#include "system/memory/reference_table.h"
#include "graphics/drawlist/css/element_segments.h"
#include "project_commands_fixture.h"
#include "system/memory/memory_areas.h"

namespace krv::testing {
namespace {

// The steps of one list: each recording, then the list's words.
void record_steps(int32_t list) {
    const std::array<int32_t, 2> a{17, 5};
    const std::array<int32_t, 2> b{17, 6};
    const struct {
        std::array<int32_t, 2> element;
        int32_t kind;
    } steps[] = {
        {a, 3},       // appended
        {a, 4},       // raised
        {a, 3},       // a smaller kind keeps the larger
        {b, 4},       // another element goes after it
        {b, 4},       // the same kind again
        {{0, 0}, 4},  // the null reference is never recorded
    };
    for (const auto& step : steps) {
        const bool changed = EVALST(list, step.element, step.kind);
        check_output_line(std::to_string(step.element[1]) + " " + std::to_string(step.kind) +
                          (changed ? " changed" : " kept"));
    }
}

void show_words(int32_t list) {
    std::string words = "words";
    for (int32_t w = 1; w <= HQLNIR(list); ++w) words += " " + std::to_string(HGETI1(list, w));
    check_output_line(words);
}

// The checks run in a child, whose memory areas the project's opening made.
// The module's change list is searched through its index: it must answer
// as any other list, also once emptied and filled again.
int change_list_checks() {
    check_output_line("--- checks");
    int32_t area = 0;
    HCRTAR(" ", area);
    int32_t list = 0;
    HCRTEL(area, 0, 0, list);
    HCRTEL(area, 0, 0, change_list_record().change_list);
    for (const int32_t each : {list, change_list_record().change_list}) {
        record_steps(each);
        show_words(each);
    }
    const int32_t changes = change_list_record().change_list;
    HLENIR(changes, 0);
    EVALCD(std::array<int32_t, 2>{17, 6}, 3);
    EVALCD(std::array<int32_t, 2>{17, 5}, 4);
    EVALCD(std::array<int32_t, 2>{17, 6}, 4);
    show_words(changes);
    return 0;
}

class ChangeListTriples : public ProjectCommands {};

TEST_F(ChangeListTriples, AnElementStandsOnceWithTheLargestKind) {
    const Outcome outcome = check_on_design(change_list_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The same answers from the plain list and from the module's change list.
    const std::string steps =
        "5 3 changed\n"
        "5 4 changed\n"
        "5 3 kept\n"
        "6 4 changed\n"
        "6 4 kept\n"
        "0 4 kept\n"
        "words 17 5 4 17 6 4\n";
    EXPECT_EQ(checks_of(outcome.out), "--- checks\n" + steps + steps + "words 17 6 4 17 5 4\n");
}

TEST(ReferenceTable, FindsWhatWasPutThroughGrowthAndAfterEmptying) {
    // Keys as the lists make them: both reference words, either negative,
    // many sharing one half, enough to grow the slots several times; values
    // of either sign and 0, the first one put for a key kept.
    const auto key = [](int32_t first, int32_t second) {
        return (static_cast<int64_t>(first) << 32) | static_cast<uint32_t>(second);
    };
    const auto value = [](int32_t k, int round) { return (k % 5 - 2) * (k + round); };
    ReferenceTable table;
    EXPECT_EQ(table.find(key(8193, 1)), nullptr) << "nothing put";
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        constexpr int32_t kElements = 3000;
        for (int32_t k = 0; k < kElements; ++k) {
            const int32_t first = k % 3 == 0 ? -8193 : 8193;
            table.insert(key(first, k), value(k, round));
            table.insert(key(first, k), 77);
        }
        int32_t wrong = 0;
        for (int32_t k = 0; k < kElements; ++k) {
            const int32_t first = k % 3 == 0 ? -8193 : 8193;
            const int32_t* found = table.find(key(first, k));
            if (found == nullptr || *found != value(k, round)) ++wrong;
            if (table.find(key(-first, k)) != nullptr) ++wrong;
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(table.find(key(0, 0)), nullptr);
        table.clear();
        EXPECT_EQ(table.find(key(8193, 1)), nullptr) << "emptied";
    }
}

TEST(TemporarySegmentNumbers, CountDownFromTheResetAndStopAtTheSmallestName) {
    EXPECT_EQ(css_reset_segment_number(-100), -100);
    EXPECT_EQ(css_next_segment_number(), -101);
    EXPECT_EQ(css_next_segment_number(), -102);
    EXPECT_EQ(css_next_segment_number(), -103);
    constexpr int32_t kSmallest = std::numeric_limits<int32_t>::min() + 1;
    css_reset_segment_number(kSmallest + 1);
    EXPECT_EQ(css_next_segment_number(), kSmallest);
    EXPECT_EQ(css_next_segment_number(), kSmallest);
    css_reset_segment_number(-100);
}

}  // namespace
}  // namespace krv::testing
