// The answer table: bounded at 20 answers, bores kept as nominal sizes, and
// the two finds that read answers back, latest first.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "model/catalogue/specification_search.h"
#include "search_words.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// One character to each word, the form in which SPATX takes its text.
std::vector<int32_t> words(const std::string& text) { return {text.begin(), text.end()}; }

class AnswerTable : public ::testing::Test {
protected:
    // The answer table is shared by all callers, so it is emptied before and after each test; the
    // counts checked below rely on starting from none.
    void SetUp() override { SPINI(); }
    void TearDown() override { SPINI(); }

    // Adds a text answer that must be accepted; status starts at -1 so that a call that leaves it
    // unset fails too.
    static void text(int32_t attribute, const std::string& answer, int32_t qualifier) {
        int32_t status = -1;
        const std::vector<int32_t> letters = words(answer);
        SPATX(attribute, letters, static_cast<int32_t>(letters.size()), qualifier, status);
        EXPECT_EQ(status, 0);
    }
};

TEST_F(AnswerTable, ABoreIsStoredAndHandedBackAsItsNominalSize) {
    float bore = 50.8F;
    int32_t status = -1;
    // SPATT changes its argument in place, so the value has to be a variable: 50.8 goes in and 50
    // comes back.
    SPATT(kBore, bore, 1, status);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(bore, 50.0F) << "converted in the caller's argument";
    float angle = 50.8F;
    SPATT(kAngle, angle, 0, status);
    EXPECT_FLOAT_EQ(angle, 50.8F) << "only bores are made nominal";
    float found = 0.0F;
    ASSERT_TRUE(SPFIND(kBore, 1, found));
    EXPECT_FLOAT_EQ(found, 50.0F);
    EXPECT_EQ(SPNUMB(), 2);
}

TEST_F(AnswerTable, TheTwentyFirstAnswerIsRefusedAndTheTableKept) {
    int32_t status = -1;
    // Value and qualifier are both i, so a later find shows by its value which answer it took.
    for (int i = 1; i <= kMaximumAnswers; ++i) {
        float value = static_cast<float>(i);
        SPATT(kAngle, value, i, status);
        ASSERT_EQ(status, 0) << i;
    }
    float value = 99.0F;
    SPATT(kAngle, value, 21, status);
    EXPECT_EQ(status, kAnswerTableFull);
    // Text answers count against the same limit as numeric ones.
    const std::vector<int32_t> letters = words("LR");
    SPATX(kKind, letters, 2, 0, status);
    EXPECT_EQ(status, kAnswerTableFull);
    EXPECT_EQ(SPNUMB(), kMaximumAnswers);
    float found = 0.0F;
    // Qualifier 21 was used only by the refused answer, so finding it would mean that something
    // had been stored.
    EXPECT_FALSE(SPFIND(kAngle, 21, found));
    ASSERT_TRUE(SPFIND(kAngle, -1, found));
    EXPECT_FLOAT_EQ(found, 20.0F) << "the latest answer of any qualifier";
}

TEST_F(AnswerTable, FindsTakeTheLatestMatchingAnswer) {
    text(kKind, "LR", 0);
    text(kKind, "SR", kSearchAppended);
    text(kKind, "XR", 3);
    std::array<int32_t, 8> got{};
    int32_t count = 0;
    // A text answer matches its own qualifier or one the search appended.
    ASSERT_TRUE(SPFNDX(kKind, 2, got, count));
    // XR is later but has qualifier 3, so a find for 2 passes over it and takes the appended SR.
    EXPECT_EQ(std::string(got.begin(), got.begin() + count), "SR");
    ASSERT_TRUE(SPFNDX(kKind, 3, got, count));
    EXPECT_EQ(std::string(got.begin(), got.begin() + count), "XR");
    // The caller's room bounds the text.
    std::array<int32_t, 1> small{};
    ASSERT_TRUE(SPFNDX(kKind, 0, small, count));
    // The count is the number of letters handed over, here 1, not the 2 letters of the stored
    // answer.
    EXPECT_EQ(count, 1);
    float value = -1.0F;
    EXPECT_FALSE(SPFIND(kKind, 2, value)) << "a numeric find takes the qualifier exactly";
    EXPECT_TRUE(SPFIND(kKind, -1, value));
    // A text answer carries the number 0; value starts at -1 so that the 0 must come from the
    // find.
    EXPECT_FLOAT_EQ(value, 0.0F);
}

TEST_F(AnswerTable, TheMarkSeparatesPresetAnswersFromThoseAddedLater) {
    text(kKind, "LR", 0);
    SPUSER();
    text(kKind, "SR", 0);
    float value = 1.0F;
    int32_t status = -1;
    SPATT(kAngle, value, 0, status);
    EXPECT_EQ(SPNUMB(), 3);
    // The mark is the count when SPUSER was called, and the two answers added since have not moved
    // it.
    EXPECT_EQ(answer_table().mark, 1);
    SPRUSR();
    EXPECT_EQ(SPNUMB(), 1);
    std::array<int32_t, 8> got{};
    int32_t count = 0;
    // SR had the same attribute and qualifier and was later, so it would be found first if SPRUSR
    // had left it in reach.
    ASSERT_TRUE(SPFNDX(kKind, 0, got, count));
    EXPECT_EQ(std::string(got.begin(), got.begin() + count), "LR");
}

}  // namespace
}  // namespace krv::testing
