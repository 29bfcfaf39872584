// The ring of cached parameter lists: which slot a store takes, what a
// lookup answers, and the IPARAM switch.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "model/catalogue/catalogue_context.h"
#include "model/catalogue/catalogue_names.h"
#include "model/catalogue/catalogue_parameters.h"

namespace krv {
namespace {

namespace names = catalogue_names;

// The type is part of a cached list's key, together with the element and the list's attribute.
constexpr int32_t kComponentType = name_code("ELBO");
// Three different values, so that an answer shows which index was read.
constexpr std::array<float, 3> kThree{25.4F, 60.3F, 50.8F};

// A lookup of value index of a list of element n, and its answer.
struct Lookup {
    const char* what;
    int32_t n;
    int32_t attribute;
    int32_t index;
    float value;
    int32_t status;
};

// The cache and the catalogue context are shared by the whole process, so both are cleared before
// and after each test; otherwise lists stored by one test could answer the lookups of another.
class ParameterCache : public ::testing::Test {
protected:
    // No evaluation in progress: a list index beyond the list keeps its 223.
    void SetUp() override {
        parameter_cache() = ParameterCacheRecord{};
        catalogue_context() = CatalogueContextRecord{};
        GTPINI();
    }
    void TearDown() override {
        parameter_cache() = ParameterCacheRecord{};
        catalogue_context() = CatalogueContextRecord{};
    }

    static std::array<int32_t, 2> element(int32_t n) { return {100, n}; }

    // Stores a list of one value, the element's own number, so that a hit also shows whose list
    // answered.
    static void store(int32_t n, int32_t attribute = names::kParam) {
        const std::array<float, 1> values{static_cast<float>(n)};
        GTSETP(element(n), kComponentType, attribute, values, 1);
    }
    // True only for a hit with status 0. GTGETP also returns true for an index beyond a cached
    // list, with 223 in the status, and that does not count here.
    static bool cached(int32_t n, float& value, int32_t attribute = names::kParam) {
        int32_t status = -1;
        return GTGETP(element(n), kComponentType, attribute, 1, value, status) && status == 0;
    }
};

// Ten slots are filled in turn and the eleventh store comes round to slot 1, leaving slot 2 as the
// next to be taken. keys[0][1] is the second word of the reference in slot 1, here the 11 of {100,
// 11}.
TEST_F(ParameterCache, TheEleventhListOverwritesTheFirstSlotAndTheFirstListIsThenMissed) {
    for (int32_t n = 1; n <= 11; ++n) store(n);
    float value = 0.0F;
    EXPECT_FALSE(cached(1, value)) << "the first list was overwritten";
    for (int32_t n = 2; n <= 11; ++n) {
        ASSERT_TRUE(cached(n, value)) << "list " << n;
        EXPECT_EQ(value, static_cast<float>(n));
    }
    EXPECT_EQ(parameter_cache().keys[0][1], 11) << "slot 1 holds the eleventh";
    EXPECT_EQ(parameter_cache().next_slot, 2);
}

TEST_F(ParameterCache, AfterAResetNoListMatchesAndTheFirstStoreGoesToSlotOne) {
    for (int32_t n = 1; n <= 4; ++n) store(n);
    // Four stores have moved the next slot on to 5; the reset takes it back to 1 as well as
    // dropping the lists.
    GTPINI();
    float value = 0.0F;
    for (int32_t n = 1; n <= 4; ++n) EXPECT_FALSE(cached(n, value)) << "list " << n;
    store(9);
    EXPECT_EQ(parameter_cache().keys[0][1], 9);
    EXPECT_TRUE(cached(9, value));
}

// GTGETP and GATPAR alike; in this order each lookup finds its list in
// another slot than the one before, or in the same one.
TEST_F(ParameterCache, ALookupAnswersByIndexAndListWhicheverSlotWasHitLast) {
    // With the enable word clear, GATPAR answers an IPARAM lookup without looking for a list, so
    // it is set before the cases.
    GATINS(-1);
    GTSETP(element(1), kComponentType, names::kParam, kThree, 3);
    GTSETP(element(1), kComponentType, names::kIparam, kThree, 3);
    store(2);
    GTSETP(element(3), kComponentType, names::kAparam, kThree, 3);
    // The alias finds the list stored under PARAM. An index outside the list gives 223 for PARAM,
    // for 0 as for 4 of three values, but IPARAM 4 gives the value 0 with status 0.
    const Lookup cases[] = {
        {"PARAM 3", 1, names::kParam, 3, 50.8F, 0},
        {"PARAM 2 again", 1, names::kParam, 2, 60.3F, 0},
        {"element 2 PARAM 1", 2, names::kParam, 1, 2.0F, 0},
        {"PARAM 1 under the alias", 1, names::kParamAlias, 1, 25.4F, 0},
        {"element 3 APARAM 2", 3, names::kAparam, 2, 60.3F, 0},
        {"PARAM 4 of three values", 1, names::kParam, 4, 0.0F, 223},
        {"PARAM 0", 1, names::kParam, 0, 0.0F, 223},
        {"IPARAM 4 of three values", 1, names::kIparam, 4, 0.0F, 0},
        {"element 3 APARAM 1", 3, names::kAparam, 1, 25.4F, 0},
    };
    // GATPAR can read a list itself when the cache has none, so right answers alone would not
    // prove a hit; the unchanged count of lists read does.
    const int32_t reads = parameter_cache().lists_read;
    for (const bool through_gatpar : {false, true}) {
        for (const Lookup& c : cases) {
            // Starting from -1 shows that an expected 0 was written by the call.
            float value = -1.0F;
            int32_t status = -1;
            if (through_gatpar) {
                GATPAR(element(c.n), kComponentType, c.attribute, c.index, value, status);
            } else {
                EXPECT_TRUE(GTGETP(element(c.n), kComponentType, c.attribute, c.index, value, status)) << c.what;
            }
            EXPECT_FLOAT_EQ(value, c.value) << c.what << (through_gatpar ? " (GATPAR)" : "");
            EXPECT_EQ(status, c.status) << c.what << (through_gatpar ? " (GATPAR)" : "");
        }
    }
    EXPECT_EQ(parameter_cache().lists_read, reads) << "every answer came from the cache";
}

TEST_F(ParameterCache, AListIsCachedForItsElementTypeAndListAlone) {
    // One list is stored, and each of the next three lookups differs from its key in a single
    // part: the type, the element or the attribute.
    GTSETP(element(1), kComponentType, names::kParam, kThree, 3);
    float value = 0.0F;
    int32_t status = 0;
    EXPECT_FALSE(GTGETP(element(1), name_code("TEE"), names::kParam, 1, value, status)) << "another type";
    EXPECT_FALSE(GTGETP(element(2), kComponentType, names::kParam, 1, value, status)) << "another element";
    EXPECT_FALSE(GTGETP(element(1), kComponentType, names::kAparam, 1, value, status)) << "another list";
    EXPECT_FALSE(GTGETP(std::array<int32_t, 2>{0, 0}, 0, 0, 1, value, status)) << "a cleared key";
}

TEST_F(ParameterCache, ASlotKeepsAtMostAHundredValues) {
    // Of the 150 values offered, the first 100 are kept. Index 101 still finds the list, so GTGETP
    // returns true, but its status is 223.
    std::vector<float> long_list(150, 7.0F);
    GTSETP(element(1), kComponentType, names::kParam, long_list, 150);
    EXPECT_EQ(parameter_cache().counts[0], 100);
    float value = 0.0F;
    int32_t status = 0;
    ASSERT_TRUE(GTGETP(element(1), kComponentType, names::kParam, 101, value, status));
    EXPECT_EQ(status, 223);
}

// Nothing is stored for the element, so a lookup that went on would have to read its list. The
// answer is 0 with status 0, and the count of lists read stays the same.
TEST_F(ParameterCache, IparamListsAreNotReadWhileTheEnableWordIsClear) {
    GATINS(0);
    const int32_t reads = parameter_cache().lists_read;
    float value = -1.0F;
    int32_t status = -1;
    GATPAR(element(1), kComponentType, names::kIparam, 1, value, status);
    EXPECT_EQ(value, 0.0F);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(parameter_cache().lists_read, reads);
    // Set to a value other than the one expected, so that QATINS is seen to write it.
    int32_t word = 5;
    QATINS(word);
    EXPECT_EQ(word, 0);
}

TEST_F(ParameterCache, AnIparamValueFoundNonZeroIsSeenUntilCleared) {
    GATINS(-1);
    GTSETP(element(1), kComponentType, names::kIparam, kThree, 3);
    float value = 0.0F;
    int32_t status = -1;
    int32_t seen = 0;
    // The second value, 60.3, is not zero, so this lookup sets the word that GTGINS reads to -1,
    // where it stays until GTSINS clears it.
    GATPAR(element(1), kComponentType, names::kIparam, 2, value, status);
    EXPECT_FLOAT_EQ(value, 60.3F);
    GTGINS(seen);
    EXPECT_EQ(seen, -1);
    GTSINS();
    GTGINS(seen);
    EXPECT_EQ(seen, 0);
}

}  // namespace
}  // namespace krv
