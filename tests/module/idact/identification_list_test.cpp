// The identification list and the save stack its identifiers nest on: the
// list's bounds, nesting, and what a command's action gets back.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "command_trace.h"
#include "language/expressions/expression_evaluation.h"
#include "language/expressions/save_stack.h"
#include "language/macro/macro_errors.h"
#include "module/idact/identification_list.h"

namespace krv::testing {
namespace {

class IdentificationList : public CommandLineTest {
protected:
    void SetUp() override {
        CommandLineTest::SetUp();
        MLAINI();
    }
    // A reference to the shared record, which the tests also change directly to reach the end of
    // the list without filling it.
    static IdentificationListRecord& list() { return identification_list(); }
    // Gives the negated status on failure; otherwise as many words as the first one says.
    static std::vector<int32_t> finished() {
        std::array<int32_t, kIdentificationListWords> words{};
        int32_t status = 0;
        IDGTST(words, status);
        if (status != 0) return {-status};
        return {words.begin(), words.begin() + words[0]};
    }
};

TEST_F(IdentificationList, SingleWordsFillPositionsUpTo499AndAMultiWordAppendPosition500) {
    // A single word is refused at position 500, although a one-word IDBSTK may still use it. A
    // refusal sets the error word and leaves next_free alone. The status stays at kNoIdentifier,
    // because no identifier was finished.
    for (int32_t i = 1; i <= 499; ++i) IDBST1(i);
    EXPECT_EQ(list().error, 0);
    EXPECT_EQ(list().next_free, 500);
    IDBST1(500);
    EXPECT_EQ(list().error, kListFull);
    EXPECT_EQ(list().next_free, 500);
    EXPECT_EQ(list().status, kNoIdentifier);

    // Cleared by hand so that the next check shows the result of IDBSTK and not the earlier
    // refusal.
    list().error = 0;
    IDBSTK(std::array{7}, 1);
    EXPECT_EQ(list().error, 0);
    EXPECT_EQ(list().words[500], 7);
    IDBSTK(std::array{8}, 1);
    EXPECT_EQ(list().error, kListFull);
    EXPECT_EQ(list().next_free, 501);

    // Two words that would end past 500 are refused whole.
    IDAINI();
    list().next_free = 500;
    IDBSTK(std::array{1, 2}, 2);
    EXPECT_EQ(list().error, kListFull);
    EXPECT_EQ(list().next_free, 500);
}

TEST_F(IdentificationList, AnIdentifierIsHandedOutWithItsLengthAndKind) {
    EXPECT_EQ(finished(), std::vector<int32_t>{-kNoIdentifier});  // none given
    IDDINI(-1, 0);
    append_item(std::array{12, 345}, kItemReference);
    EXPECT_EQ(finished(), std::vector<int32_t>{-kNoIdentifier});  // not finished
    IDDFIN();
    // The length 5 counts itself, the kind, the two reference words and the item word. IDDINI(-1,
    // 0) gives kind 1, and IDDINI(0, -1) further down gives kind 2.
    EXPECT_EQ(finished(), (std::vector<int32_t>{5, 1, 12, 345, kItemReference}));
    // The next command starts afresh.
    IDAINI();
    EXPECT_EQ(finished(), std::vector<int32_t>{-kNoIdentifier});
    IDDINI(0, -1);
    IDBST1(kItemCurrentElement);
    IDDFIN();
    EXPECT_EQ(finished(), (std::vector<int32_t>{3, 2, kItemCurrentElement}));
}

TEST_F(IdentificationList, AnInnerIdentifiersFailureReachesOnlyTheStatus) {
    IDDINI(-1, 0);
    IDBST1(kItemNext);
    // Opens a second identifier inside the first, which already holds one item.
    IDDINI(0, -1);
    set_identifier_error(kNullNotAllowed);
    IDDFIN();
    EXPECT_EQ(finished(), std::vector<int32_t>{-kNullNotAllowed});
    // The outer one goes on with its own error word, over the inner one.
    EXPECT_EQ(list().error, 0);
    // Lands directly after kItemNext, where the inner identifier began, so the outer one ends with
    // four words and its success replaces the inner failure.
    IDBST1(kItemMember);
    IDDFIN();
    EXPECT_EQ(finished(), (std::vector<int32_t>{4, 1, kItemNext, kItemMember}));
}

TEST_F(IdentificationList, AnIdentifierWithoutRoomForItsTwoWordsIsRefused) {
    // Length and kind need two positions. From 500 the second would be 501, past the end, so
    // neither is written and the 99 survives. IDDFIN is still called and turns the refusal into
    // the status.
    for (int32_t start : {500, 501}) {
        IDAINI();
        list().next_free = start;
        list().words[500] = 99;
        IDDINI(-1, 0);
        EXPECT_EQ(list().next_free, start);
        EXPECT_EQ(list().words[500], 99) << start;
        IDDFIN();
        EXPECT_EQ(finished(), std::vector<int32_t>{-kListFull}) << start;
    }
    // 499 still has its two positions.
    IDAINI();
    list().next_free = 499;
    IDDINI(-1, 0);
    IDDFIN();
    // An identifier without items consists of just its length and its kind.
    EXPECT_EQ(finished(), (std::vector<int32_t>{2, 1}));
}

TEST_F(IdentificationList, TheSaveStackPopsOnlyWhatItsTagNames) {
    int32_t value = 0;
    int32_t status = 0;
    ATPOP(value, kStartPositionTag, status);
    EXPECT_EQ(status, kSaveStackEmpty);
    ATPUSH(41, kErrorWordTag);
    ATPOP(value, kStartPositionTag, status);
    // A wrong tag leaves the entry on the stack, so the next pop with the right tag still gets 41.
    EXPECT_EQ(status, kSaveStackWrongTag);
    ATPOP(value, kErrorWordTag, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(value, 41);
}

TEST_F(IdentificationList, APushBeyondTheStackIsRefusedAndTheCommandAbandoned) {
    for (int32_t i = 0; i < kSaveStackEntries; ++i) ATPUSH(i, kErrorWordTag);
    EXPECT_EQ(reported_lines(), "");
    ATPUSH(1000, kStartPositionTag);
    const std::string report = reported_lines();
    EXPECT_NE(report.find("Command too deeply nested"), std::string::npos) << report;
    int32_t value = 0;
    int32_t status = 0;
    ATPOP(value, kErrorWordTag, status);
    EXPECT_EQ(status, 0);
    // The refused 1000 was not stored: the top is still the last value the loop pushed.
    EXPECT_EQ(value, kSaveStackEntries - 1);
}

}  // namespace
}  // namespace krv::testing
