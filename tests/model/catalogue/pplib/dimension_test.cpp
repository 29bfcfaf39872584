// Four-word dimensions over argument words that need no element, and the
// context's own switches.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "model/catalogue/catalogue_context.h"
#include "model/catalogue/catalogue_names.h"
#include "model/catalogue/catalogue_values.h"

namespace krv {
namespace {

// Checks the arithmetic of catalogue dimensions and the switches of the one context record that
// the routines share. SetUp puts in a fresh record, starts it with PPINI and inhibits reports with
// PPIHIB, in that order, and TearDown replaces it again so that nothing reaches the next test. The
// tests then call SPARAM, DECARG or DEMES, or set fields of the record directly, and read the
// outcome back through PPQERR and the record itself.
class CatalogueContext : public ::testing::Test {
protected:
    void SetUp() override {
        catalogue_context() = CatalogueContextRecord{};
        PPINI();
        PPIHIB(true);
    }
    void TearDown() override { catalogue_context() = CatalogueContextRecord{}; }
};

// The value is the first word over 40, times the operation on the last two: (80, 4, -100, -50) is
// 2 x (10 + 5) = 30. The trigonometric operations halve their angle, so -600 is 60 degrees and is
// used as 30. Operation 7 takes its words as they stand, 534 x 1000 + 980. Cases without a value
// give 0 and raise no error.
TEST_F(CatalogueContext, FourWordDimensionsTakeTheirFactorOperationAndHalfAngles) {
    struct Case {
        std::array<int32_t, 4> words;
        float value;
    };
    const Case cases[] = {
        {{40, 1, -2, 0}, 1.0F},           // ONE
        {{20, 1, -2, 0}, 0.5F},           // the factor m / 40
        {{0, 1, -2, 0}, 0.0F},            // multiplier 0
        {{40, 5, -1000, -600}, 50.0F},    // 100 sin(30 degrees)
        {{40, 6, -1000, -1200}, 50.0F},   // 100 cos(60 degrees)
        {{40, 2, -1000, -450}, 41.42136F},  // 100 tan(22.5 degrees)
        {{40, 2, -1000, -1800}, 0.0F},    // tan(90 degrees) has no value
        {{40, 3, -100, -50}, 5.0F},
        {{80, 4, -100, -50}, 30.0F},
        {{80, 8, -20, -30}, 12.0F},
        {{40, 9, -1000, 0}, 0.0F},        // no division by 0
        {{40, 9, -1000, -40}, 25.0F},
        {{40, 7, 534, 980}, 534980.0F},   // a name code split over two words
        {{3, 7, 2, 15}, 2015.0F},         // whatever the multiplier
        {{40, 10, -2, 0}, 0.0F},          // no such operation
        {{40, 0, -2, 0}, 0.0F},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(SPARAM(c.words), c.value, 1e-4F)
            << c.words[0] << " " << c.words[1] << " " << c.words[2] << " " << c.words[3];
    }
    EXPECT_EQ(PPQERR(), 0);
}

TEST_F(CatalogueContext, LiteralArgumentWordsAreTenthsAndTheFixedWordsZeroAndOne) {
    EXPECT_FLOAT_EQ(DECARG(0), 0.0F);
    EXPECT_FLOAT_EQ(DECARG(-1), 0.0F);
    EXPECT_FLOAT_EQ(DECARG(-2), 1.0F);
    EXPECT_FLOAT_EQ(DECARG(-6), 0.6F);
    EXPECT_FLOAT_EQ(DECARG(-125), 12.5F);
    // The magnitude of INT32_MIN does not fit an int32_t, so negating the word in its own type
    // would overflow before the tenths are taken.
    EXPECT_FLOAT_EQ(DECARG(INT32_MIN), 214748364.8F);
    EXPECT_EQ(PPQERR(), 0);
}

TEST_F(CatalogueContext, AWordThatNamesNoListIsZeroWithErrorStateOne) {
    for (const int32_t word : {401, 450, 500, 1000, 1500}) {
        // Without a fresh start for each word, the error left by the one before could pass for
        // this word's own.
        PPIHIB(true);
        EXPECT_FLOAT_EQ(DECARG(word), 0.0F) << word;
        EXPECT_EQ(PPQERR(), 1) << word;
    }
}

TEST_F(CatalogueContext, StartAndInhibitSetTheirFields) {
    catalogue_context().design = {3, 4};
    catalogue_context().suppress = 1;
    PPINI();
    EXPECT_EQ(catalogue_context().design, (std::array<int32_t, 2>{0, 0}));
    EXPECT_EQ(catalogue_context().type, catalogue_names::kImpliedTube);
    int32_t word = -1;
    CATFGT(word);
    EXPECT_EQ(word, 0);
    CATFSV(3);
    CATFGT(word);
    EXPECT_EQ(word, 3);

    catalogue_context().error = 3;
    catalogue_context().catalogue = {5, 6};
    PPIHIB(false);
    EXPECT_FALSE(catalogue_context().inhibit);
    EXPECT_EQ(PPQERR(), 0);
    EXPECT_EQ(catalogue_context().catalogue, (std::array<int32_t, 2>{0, 0}));

    const std::array<int32_t, 2> design{7, 8};
    CSTCT2(design, 99);
    std::array<int32_t, 2> read{};
    int32_t type = 0;
    CGTCT2(read, type);
    EXPECT_EQ(read, design);
    EXPECT_EQ(type, 99);
}

// Modes 1 and 2 are hidden by flag bits 1 and 2: flags 3 hide mode 2, but flags 1 do not. Mode 3
// stays visible even with both bits set.
TEST_F(CatalogueContext, VisibilityHidesAModeWhoseFlagBitIsSet) {
    struct Case {
        int32_t mode;
        int32_t flags;
        bool seen;
    };
    const Case cases[] = {{1, 0, true}, {1, 1, false}, {1, 2, true}, {2, 1, true},
                          {2, 2, false}, {2, 3, false}, {3, 3, true}};
    for (const Case& c : cases) EXPECT_EQ(LPPSEE(c.mode, c.flags), c.seen) << c.mode << " " << c.flags;
}

TEST_F(CatalogueContext, AFailedLookupIsReportedOnlyDuringAnEvaluation) {
    int32_t status = 223;
    DEMES(catalogue_names::kParam, 4, status);
    EXPECT_EQ(status, 223) << "no evaluation in progress";
    EXPECT_EQ(PPQERR(), 0);

    // A catalogue reference other than zero is what marks an evaluation in progress. DEMES then
    // takes over the failure, clearing the status and setting error state 1, but only once the
    // suppress word is back at 0.
    catalogue_context().catalogue = {5, 6};
    CATFSV(1);
    DEMES(catalogue_names::kParam, 4, status);
    EXPECT_EQ(status, 223) << "reports suppressed";
    EXPECT_EQ(PPQERR(), 0);

    CATFSV(0);
    DEMES(catalogue_names::kIparam, 4, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(PPQERR(), 1);
}

}  // namespace
}  // namespace krv
