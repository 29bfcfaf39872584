// The kept attribute words answer only while nothing they were resolved from
// moved and no trace would show the look-up they leave out.
#include <gtest/gtest.h>

#include <string>

#include "database/dictionary/attlib_memo.h"
#include "database/kernel/control/change_counter.h"
#include "language/expressions/attribute_shortcuts.h"
#include "language/values/zizoz/library_record.h"
#include "runtime/trace/trace_flags.h"

namespace krv::testing {
namespace {

class AttributeShortcuts : public ::testing::Test {
protected:
    // The setting outlives a test, and the last test turns it off on its way, so it is put back on
    // both before and after each one.
    void SetUp() override { set_attribute_shortcuts(true); }
    void TearDown() override { set_attribute_shortcuts(true); }
    // Checks the code and the handle as well as the presence, so a word answered with another
    // word's values fails.
    static bool kept(const std::string& word, int32_t code) {
        const CxAttributeWord* found = cx_kept_attribute_word(word);
        return found != nullptr && found->code == code && found->handle == "DBATT";
    }
};

TEST_F(AttributeShortcuts, AWordIsKeptUntilTheDictionaryOrADatabaseMoves) {
    cx_keep_attribute_word("DESC", 17, "DBATT");
    EXPECT_TRUE(kept("DESC", 17));
    EXPECT_EQ(cx_kept_attribute_word("FUNC"), nullptr);
    db_raise_change_count(0);
    EXPECT_EQ(cx_kept_attribute_word("DESC"), nullptr);

    // The word is kept afresh before each kind of move, as the move before has already dropped it.
    cx_keep_attribute_word("DESC", 17, "DBATT");
    db_raise_every_change_count();
    EXPECT_EQ(cx_kept_attribute_word("DESC"), nullptr);

    cx_keep_attribute_word("DESC", 17, "DBATT");
    attlib_memo_forget();
    EXPECT_EQ(cx_kept_attribute_word("DESC"), nullptr);
}

TEST_F(AttributeShortcuts, TracesAndTheTestSettingPutTheWordsAside) {
    cx_keep_attribute_word("DESC", 17, "DBATT");
    // A trace only hides the words: once the flag is back at 0 the same word answers again without
    // being kept anew.
    MTRSFL(kDictionaryFlag, 1);
    EXPECT_FALSE(cx_attribute_shortcuts_usable());
    EXPECT_EQ(cx_kept_attribute_word("DESC"), nullptr);
    MTRSFL(kDictionaryFlag, 0);
    EXPECT_TRUE(kept("DESC", 17));

    nx_record().trace_word |= 1;
    EXPECT_EQ(cx_kept_attribute_word("DESC"), nullptr);
    nx_record().trace_word &= ~1;
    EXPECT_TRUE(kept("DESC", 17));

    set_attribute_shortcuts(false);
    EXPECT_FALSE(cx_attribute_shortcuts_usable());
    cx_keep_attribute_word("DESC", 17, "DBATT");
    EXPECT_EQ(cx_kept_attribute_word("DESC"), nullptr);
    set_attribute_shortcuts(true);
    // Nothing answers here, so turning the shortcuts off dropped the word kept earlier, and
    // keeping one while they were off stored nothing.
    EXPECT_EQ(cx_kept_attribute_word("DESC"), nullptr);
}

}  // namespace
}  // namespace krv::testing
