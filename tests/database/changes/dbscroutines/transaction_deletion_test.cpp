// Deleting elements of a transaction database: the types the test governs
// and the refusal of all others, reported only when asked.
#include <gtest/gtest.h>

#include <string>

#include "database/changes/dbscroutines/transaction_deletion.h"
#include "database/dictionary/element_types.h"
#include "runtime/messages/mr_message.h"
#include "system/text/name_codes.h"
#include "tests/database/objects/design_fixture.h"

namespace krv::testing {
namespace {

class TransactionDeletion : public DesignDatabase {
protected:
    void TearDown() override {
        MR_Message::SaveLastError(false);
        DesignDatabase::TearDown();
    }
};

TEST_F(TransactionDeletion, TransactionDeletionRefusesOtherTypesAndReportsOnlyWhenAsked) {
    MR_Message::SaveLastError(true);
    MR_Message::ResetErrorOccurred();
    EXPECT_FALSE(LGTRD(words("/S1"), NOUN_SITE->hashValue(), false));
    EXPECT_FALSE(MR_Message::ErrorOccurred()) << "quiet without report";

    EXPECT_FALSE(LGTRD(words("/S1"), NOUN_SITE->hashValue(), true));
    ASSERT_TRUE(MR_Message::ErrorOccurred());
    MR_Message refusal;
    MR_Message::GetLastError(refusal);
    EXPECT_EQ(refusal.ModuleNumber(), 2);
    EXPECT_EQ(refusal.MessageNumber(), 862);
    EXPECT_NE(refusal.Format().find("SITE"), std::string::npos) << refusal.Format();

    // A record whose state cannot be read is not complete, and a level whose
    // count cannot be read holds nothing; the current element stays.
    const ElementWords before = kernel_current();
    EXPECT_TRUE(LGTRD(words("/S1"), name_code("TRINCO"), true));
    EXPECT_TRUE(LGTRD(words("/S1"), name_code("TRDAY"), true));
    EXPECT_EQ(kernel_current(), before);
}

}  // namespace
}  // namespace krv::testing
