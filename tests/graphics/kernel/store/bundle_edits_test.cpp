// Bundle edit lists: an item that fails binds none of the list, the records
// reserved before it left free and reused by the next list; a full table
// refuses a reservation whose three words would pass its limit; and a
// bundle record updated from its items, with a value out of range refused.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/store/bundle_edits.h"
#include "graphics/kernel/store/store_fixture.h"
#include "system/memory/memory_areas.h"

namespace krv::testing {
namespace {

class BundleEdits : public StoreTest {
protected:
    int32_t element_of(const std::vector<int32_t>& words, int32_t type = 0) {
        int32_t e = 0;
        HCRTEL(kernel_state().area, 0, 0, e);
        if (!words.empty()) HPUTIA(e, 1, words, static_cast<int32_t>(words.size()));
        if (type != 0) HTYPEL(e, type);
        return e;
    }
    int32_t list_of(const std::vector<float>& words) {
        int32_t e = 0;
        HCRTEL(kernel_state().area, 0, 0, e);
        HPUTRA(e, 1, words, static_cast<int32_t>(words.size()));
        return e;
    }
    std::vector<int32_t> words_of(int32_t e) {
        std::vector<int32_t> w(static_cast<std::size_t>(HQLNIR(e)));
        if (!w.empty()) HGETIA(e, 1, w, static_cast<int32_t>(w.size()));
        return w;
    }
    int32_t run(int32_t list, int32_t limit) {
        limits = {limit};
        const BundleEditTables t{bundles, definitions, least, most, limits};
        return GKEDLS(
            list, t, [](const BundleEditItem&) { return true; },
            [](const BundleEditItem&, int32_t& record) { record = 0; }, "EDLS");
    }
    int32_t last_error() const {
        const KernelState& k = kernel_state();
        return k.error_count == 0 ? 0 : k.error_pairs[static_cast<std::size_t>(2 * (k.error_count - 1))];
    }

    std::array<int32_t, 1> bundles{};
    std::array<int32_t, 1> definitions{};
    std::array<int32_t, 1> least{3};
    std::array<int32_t, 1> most{4};
    std::array<int32_t, 1> limits{-2};
};

TEST_F(BundleEdits, AFailingItemBindsNoneAndLeavesItsReservationsFree) {
    definitions[0] = element_of({2, 5, 2, 6}, 1);
    bundles[0] = element_of({});
    EXPECT_EQ(run(list_of({3, 1, 5, 3, 1, 6, 3, 1, 7}), -2), 0);
    EXPECT_EQ(last_error(), 124);
    EXPECT_EQ(words_of(bundles[0]), (std::vector<int32_t>{3, 0, -1, 3, 0, -2}));
    // The free records are taken by the next list and bound.
    EXPECT_EQ(run(list_of({3, 1, 5, 3, 1, 6}), -2), 2);
    EXPECT_EQ(words_of(bundles[0]), (std::vector<int32_t>{3, 5, -1, 3, 6, -2}));
}

TEST_F(BundleEdits, FaultsOfTheItemsAndAFullTable) {
    definitions[0] = element_of({2, 5, 2, 6}, 1);
    bundles[0] = element_of({3, 5, -1});
    struct Case {
        std::vector<float> list;
        int32_t limit;
        int32_t code;
    };
    const Case cases[] = {
        {{2, 1, 6}, -2, 99},     // shorter than the kind's least
        {{5, 1, 6, 1, 0}, -2, 99},  // longer than the kind's most
        {{3, 1, 6}, 0, 125},     // the kind cannot be defined
        {{4, 1, 6, 9}, -2, 124}, // no bundle record keyed 9 to bind to
        {{3, 1, 6}, -1, 118},    // a second record would pass one record's words
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(list_of(c.list), c.limit), 0);
        EXPECT_EQ(last_error(), c.code) << c.code;
        EXPECT_EQ(words_of(bundles[0]), (std::vector<int32_t>{3, 5, -1})) << c.code;
    }
}

TEST_F(BundleEdits, ARecordIsUpdatedFromItsItems) {
    const int32_t table = element_of({});
    const int32_t items = element_of({2, 7, 3, 40});
    const std::array<int32_t, 6> ranges{0, 0, 1, 10, 1, 100};
    const std::array<int32_t, 3> counts{1, 2, 3};
    EXPECT_TRUE(GKBTUP(table, 1, 8, items, ranges, counts, {}, "BTUP"));
    EXPECT_EQ(words_of(table), (std::vector<int32_t>{4, 8, 7, 40}));
    const int32_t bad = element_of({2, 11});
    EXPECT_FALSE(GKBTUP(table, 1, 8, bad, ranges, counts, {}, "BTUP"));
    EXPECT_EQ(last_error(), 60);
    EXPECT_EQ(words_of(table), (std::vector<int32_t>{4, 8, 7, 40}));
}

}  // namespace
}  // namespace krv::testing
