// Counted finds and member lists on the design tree: the n-th member of a
// type, the n-th counted member, and members listed into a memory area.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "database/changes/dbgenlib/navigation_settings.h"
#include "database/changes/krvdblib/counted_finds.h"
#include "database/changes/navigation_fixture.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"
#include "tests/database/changes/dbgenlib/dbgenlib_resets.h"
#include "tests/database/changes/krvdblib/list_directions.h"

namespace krv::testing {
namespace {

// Checks ELFDTY, which finds the n-th member of a type, ELFIND, which finds the n-th counted
// member, and GATMEM, which writes a member list into a memory element. Most cases run on the zone
// /Z1, whose members are /E1, /E2 and /P1 in that order: its list position is set, the routine is
// called, and the element then current is compared. Two settings choose between ways of doing the
// same work, the kNumberingValuesFlag flag and the one-write switch for lists, and the results
// must be the same under either. Both settings have to be put back, since they hold beyond a
// single call.
constexpr int32_t kFirst = kDbDirectionFromStart;
constexpr int32_t kLast = kDbDirectionFromEnd;
const int32_t kEquipment = name_code("EQUI");

class CountedFinds : public NavigationTree {
protected:
    // The flag and the navigation settings are put back even when a test stops early at a failed
    // assertion.
    void TearDown() override {
        MTRSFL(kNumberingValuesFlag, 0);
        reset_navigation_settings();
        NavigationTree::TearDown();
    }
    // /Z1 current with its list position on the member (none: at the start).
    void zone_on(std::string_view member) {
        if (member.empty()) {
            go("/Z1");
            return;
        }
        // Going down to the member and returning once is what leaves the zone's list position on
        // it.
        descend({"/S1", "/Z1", member});
        ASSERT_NE(db_return(), 0);
    }
};

struct FindCase {
    std::string_view label;
    std::string_view position;  // the member of /Z1 the list position rests on
    int32_t direction;
    int32_t n;
    int32_t flags;
    std::string_view found;  // empty: not found
};

TEST_F(CountedFinds, TheNthElementOfATypeIsCountedFromTheListPosition) {
    // Only /E1 and /E2 are equipment, so a third is missing. From /P1 a count of -2 going next
    // runs backwards over /E2 to /E1. With flags 1 on /E2, going previous counts /E2 itself as the
    // first, so /E1 becomes the second. First and last count from the ends of the list wherever
    // the position rests.
    const FindCase cases[] = {
        {"next from the start", "", kNext, 1, 0, "/E1"},
        {"second next", "", kNext, 2, 0, "/E2"},
        {"third next is missing", "", kNext, 3, 0, ""},
        {"first, twice", "/P1", kFirst, 2, 0, "/E2"},
        {"last", "", kLast, 1, 0, "/E2"},
        {"second last", "", kLast, 2, 0, "/E1"},
        {"negative count reverses next", "/P1", kNext, -2, 0, "/E1"},
        {"previous from a member", "/E2", kPrevious, 1, 0, "/E1"},
        {"previous counting the member at the position", "/E2", kPrevious, 1, 1, "/E2"},
        {"previous counting it as one of two", "/E2", kPrevious, 2, 1, "/E1"},
        {"a count of 0", "", kNext, 0, 0, ""},
    };
    for (const FindCase& c : cases) {
        SCOPED_TRACE(c.label);
        zone_on(c.position);
        // Starts as the opposite of the expected answer, so the check fails if the call leaves it
        // unset.
        bool found = c.found.empty();
        ELFDTY(kEquipment, c.direction, c.n, c.flags, found);
        EXPECT_EQ(found, !c.found.empty());
        if (!c.found.empty()) {
            EXPECT_EQ(here(), c.found);
            EXPECT_EQ(below(), "/Z1") << "moved down to it";
        }
        EXPECT_EQ(db_last_error(), 0);
    }
    go("/P1");
    bool found = true;
    ELFDTY(kEquipment, kFirst, 1, 0, found);
    EXPECT_FALSE(found) << "no equipment in a pipe";
}

TEST_F(CountedFinds, ImpliedTubesCountOnlyWhenTheirLengthCanBeReadAboveTheTolerance) {
    // The tube flag is set on /B1 and /B1C1, but no tube length is computed
    // yet, so no tube is long enough to count.
    for (const int32_t direction : {kFirst, kNext, kLast}) {
        go("/B1");
        bool found = true;
        ELFDTY(name_code("TUBI"), direction, 1, 0, found);
        EXPECT_FALSE(found);
        // A find that fails must leave the current element where it was and raise no kernel error.
        EXPECT_EQ(here(), "/B1");
        EXPECT_EQ(db_last_error(), 0);
    }
}

TEST_F(CountedFinds, TheNthCountedMemberIsFoundByStepsOrByOneKernelMove) {
    // All three members count here, whatever their type. From /P1 the second previous is /E1, by
    // way of /E2, and a fourth from the start runs off the list.
    const FindCase cases[] = {
        {"second next", "", kNext, 2, 0, "/E2"},
        {"last", "/E1", kLast, 1, 0, "/P1"},
        {"first beyond the list", "", kFirst, 4, 0, ""},
        {"previous", "/P1", kPrevious, 2, 0, "/E1"},
        {"previous counting the member at the position", "/E2", kPrevious, 1, 1, "/E2"},
        {"a count of 0", "", kNext, 0, 0, ""},
    };
    // The flag selects how ELFIND gets to the member, step by step or in one kernel move. The same
    // table runs under both, so a difference between them fails with its way named in the trace.
    for (const int32_t one_move : {0, 1}) {
        MTRSFL(kNumberingValuesFlag, one_move);
        for (const FindCase& c : cases) {
            SCOPED_TRACE(std::string(c.label) + (one_move != 0 ? " in one kernel move" : " by steps"));
            zone_on(c.position);
            bool found = c.found.empty();
            ELFIND(c.direction, c.n, c.flags, found);
            EXPECT_EQ(found, !c.found.empty());
            if (!c.found.empty()) {
                EXPECT_EQ(here(), c.found);
            }
            EXPECT_EQ(db_last_error(), 0);
        }
    }
}

TEST_F(CountedFinds, MembersAreListedIntoAMemoryAreaElementAndTheCurrentElementStays) {
    int32_t area = 0;
    HCRTAR(" ", area);
    ASSERT_NE(area, 0);
    // Any error reported for the area becomes a test failure, so the calls on it below need no
    // checks of their own.
    HPLGER(area, [](int32_t, int32_t, std::string_view message) { ADD_FAILURE() << message; });
    // Lists the members of one element into a fresh, empty memory element and returns them as
    // text, a name followed by 1 for EQUI, 2 for PIPE and 0 for another type. The memory element
    // is deleted again before returning.
    const auto listed = [&](std::string_view at, int32_t direction, int32_t type) {
        int32_t element = 0;
        HCRTEL(area, 0, 0, element);
        go(at);
        int32_t count = -1;
        GATMEM(direction, type, element, count);
        EXPECT_EQ(here(), at);
        // Each member takes three words: the two of its reference and then its type. The three
        // members of /Z1 make a length of 9.
        EXPECT_EQ(HQLNIR(element), 3 * count);
        std::vector<std::string> entries;
        for (int32_t k = 0; k < count; ++k) {
            std::array<int32_t, 3> words{};
            // Words are numbered from 1, so the first member is read from word 1, the second from
            // word 4 and the third from word 7.
            HGETIA(element, 3 * k + 1, words, 3);
            entries.push_back(name_of({words[0], words[1]}) + " " +
                              std::to_string(words[2] == name_code("EQUI") ? 1 : words[2] == name_code("PIPE") ? 2 : 0));
        }
        HDLTEL(element);
        return entries;
    };
    EXPECT_EQ(listed("/Z1", kNext, 0), (std::vector<std::string>{"/E1 1", "/E2 1", "/P1 2"}));
    EXPECT_EQ(listed("/Z1", kFirst, kEquipment), (std::vector<std::string>{"/E1 1", "/E2 1"}));
    EXPECT_EQ(listed("/Z1", kPrevious, kEquipment), (std::vector<std::string>{"/E2 1", "/E1 1"}));
    EXPECT_EQ(listed("/Z1", kLast, 0), (std::vector<std::string>{"/P1 2", "/E2 1", "/E1 1"}));
    EXPECT_EQ(listed("/E1X", kNext, 0), std::vector<std::string>{}) << "an element without members";
    HDLTAR(area);
    EXPECT_EQ(db_last_error(), 0);
}

// Gathered and written at once, or found with ELFIND and written a member at
// a time as before: the same words in the element, over words it held
// before, the same count, the same element current, in every direction and
// with the counted members found by steps or in one kernel move.
TEST_F(CountedFinds, MemberListsWrittenAtOnceHoldWhatAWriteAMemberGave) {
    int32_t area = 0;
    HCRTAR(" ", area);
    ASSERT_NE(area, 0);
    HPLGER(area, [](int32_t, int32_t, std::string_view message) { ADD_FAILURE() << message; });
    // Holds everything in which the two ways of writing must agree; the defaulted comparison
    // covers count, words and current element together.
    struct Listed {
        int32_t count = -1;
        std::vector<int32_t> words;
        std::string current;
        bool operator==(const Listed&) const = default;
    };
    // Runs one listing in the chosen way, into an element that already holds the given number of
    // words, and restores writing at once before returning. The switch is set anew for each call,
    // so the two runs of a comparison do not influence each other.
    const auto listed = [&](std::string_view at, int32_t direction, int32_t type, int32_t held, bool at_once) {
        set_member_list_in_one_write(at_once);
        int32_t element = 0;
        HCRTEL(area, held, 0, element);
        // The old words are negative and all different, so one left standing in the result can be
        // told from a written one by value and place.
        for (int32_t k = 1; k <= held; ++k) HPUTI1(element, k, -k);
        go(at);
        Listed out;
        GATMEM(direction, type, element, out.count);
        out.current = here();
        // Sized by the element's own length and not by three times the count, so that words
        // remaining behind the list, or cut off, take part in the comparison.
        out.words.resize(static_cast<std::size_t>(HQLNIR(element)));
        HGETIA(element, 1, out.words, HQLNIR(element));
        HDLTEL(element);
        set_member_list_in_one_write(true);
        return out;
    };
    for (const int32_t one_move : {0, 1}) {
        MTRSFL(kNumberingValuesFlag, one_move);
        for (const std::string_view at : {"/Z1", "/E1X", "/P1"}) {
            // With both settings of the flag, three elements, two types and two held lengths, this
            // makes 96 comparisons of one listing against the other.
            for (const int32_t direction : {kNext, kFirst, kPrevious, kLast}) {
                for (const int32_t type : {0, kEquipment}) {
                    for (const int32_t held : {0, 20}) {
                        SCOPED_TRACE(std::string(at) + " direction " + std::to_string(direction) + " type " +
                                     std::to_string(type) + " held " + std::to_string(held) + " one move " +
                                     std::to_string(one_move));
                        const Listed now = listed(at, direction, type, held, true);
                        EXPECT_EQ(now, listed(at, direction, type, held, false));
                        EXPECT_EQ(db_last_error(), 0);
                    }
                }
            }
        }
    }
    // The element held 20 words, more than the 9 the list needs. The comparisons above would also
    // pass if both ways were wrong alike, so this pins the count to a known value.
    EXPECT_EQ(listed("/Z1", kNext, 0, 20, true).count, 3) << "the zone's three members over the words held";
    HDLTAR(area);
}

}  // namespace
}  // namespace krv::testing
