// The isometric message routines with the message-file switch off and on,
// the key comparisons, the numbered "SP" keys, the digit fields and the
// symbol-key store in both of its forms.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "command_trace.h"
#include "drawings/isometric/iso_util/iso_keys.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/symbols/symbol_store.h"
#include "runtime/messages/message_routines.h"
#include "runtime/messages/mr_message.h"
#include "system/memory/memory_areas.h"

namespace krv::testing {
namespace {

using Key = std::array<int32_t, 4>;

// One character code goes into each word with no length check, so the text must have at least four
// characters; a shorter key is passed already padded, as "EL  " is below.
Key key_words(std::string_view text) { return {text[0], text[1], text[2], text[3]}; }

class IsoMessages : public CommandLineTest {
protected:
    // The first test leaves the message-file switch at -1, so it is put to 0 on both sides of each
    // test, and RQUEST is selected because the first test expects it to be current again after a
    // copy.
    void SetUp() override {
        CommandLineTest::SetUp();
        STLMES(0);
        OCSEL("RQUEST");
    }
    void TearDown() override {
        STLMES(0);
        CommandLineTest::TearDown();
    }
};

TEST_F(IsoMessages, ALineGoesToTheMessageChannelFirstWhileTheSwitchIsOn) {
    const std::string line = "(33:168) The branch connected at p-point 3 cannot be reached\n";
    MRSINT(1, 3);
    MSGERR(168);
    EXPECT_EQ(printed_requests(), line);

    // The message file's channel is made current for the copy only.
    OCADDS("MESSAGE", "COMMANDSTREAM");
    OCREMS("MESSAGE", "REQUESTSTREAM");
    // With MESSAGE taken off the request stream, the copy turns up in reported_lines() and the
    // ordinary line in printed_requests(), so the two can be checked apart.
    STLMES(-1);
    int32_t word = 0;
    GTLMES(word);
    EXPECT_EQ(word, -1);
    MRSINT(1, 3);
    ERRMSG(168);
    EXPECT_EQ(printed_requests(), line);
    EXPECT_EQ(reported_lines(), line);
    EXPECT_EQ(channel_state().current->name, "RQUEST");

    // Raised: the copy, then the error, and no line on the current channel.
    MR_Message::ResetErrorOccurred();
    MRSINT(1, 3);
    ERRFTL(168);
    // The flag was reset just before, so a leftover error cannot satisfy this check.
    EXPECT_TRUE(MR_Message::ErrorOccurred());
    EXPECT_EQ(mr_routine_message()->ModuleNumber(), 33);
    EXPECT_EQ(mr_routine_message()->MessageNumber(), 168);
    EXPECT_EQ(printed_requests(), "");
    const std::string reported = reported_lines();
    // The separators tell the two texts apart: the copied line begins (33:168), while the raised
    // error carries (33,168).
    EXPECT_NE(reported.find(line), std::string::npos) << reported;
    EXPECT_NE(reported.find("(33,168)"), std::string::npos) << reported;
}

TEST_F(IsoMessages, KernelCodesBecomeErrorsOfModuleSix) {
    // Each pair is the kernel code and the message number expected: -45 loses its sign, 300 and
    // 1000 pass unchanged, and 1021 comes out 800 lower as 221.
    const std::array<std::array<int32_t, 2>, 4> cases{{{1021, 221}, {-45, 45}, {300, 300}, {1000, 1000}}};
    for (const auto& [code, number] : cases) {
        KERMES(code);
        EXPECT_EQ(mr_routine_message()->ModuleNumber(), 6) << code;
        EXPECT_EQ(mr_routine_message()->MessageNumber(), number) << code;
    }
    reported_lines();
}

TEST(IsoKeys, CompareFourCharactersOrTheCountGiven) {
    const Key elbo = key_words("ELBO");
    const Key elbw = key_words("ELBW");
    EXPECT_TRUE(EQKEY("ELBO", elbo));
    EXPECT_FALSE(EQKEY("ELBO", elbw));
    EXPECT_TRUE(EQKEY("EL", key_words("EL  ")));  // a short text is blank-padded
    // The keys differ only in their fourth character, so counts 2 and 3 match and 4 does not.
    // Counts outside 1 to 4 must not match here either.
    EXPECT_TRUE(EQKEYN("ELBO", elbw, 2));
    EXPECT_TRUE(EQKEYN("ELBO", elbw, 3));
    for (int32_t count : {0, 7, 4, -1}) EXPECT_FALSE(EQKEYN("ELBO", elbw, count)) << count;
}

TEST(IsoKeys, NumberedSpKeysRunFromOneToThirteen) {
    const std::array<std::pair<std::string_view, int32_t>, 7> cases{
        {{"05SP", 0}, {"13SP", 0}, {"01SP", 0}, {"14SP", 1}, {"00SP", 1}, {"05SX", 1}, {"ABSP", 1}}};
    for (const auto& [key, result] : cases) {
        // The answer is 0 for an accepted key and 1 for a refused one; starting from -1 exposes a
        // call that leaves it unset.
        int32_t answer = -1;
        SPKNUM(key, answer);
        EXPECT_EQ(answer, result) << key;
    }
}

TEST(IsoKeys, DigitFieldsKeepTheValuesSign) {
    // Positions count from 1 at the units digit and the field extends upwards: position 2, width 2
    // of 4567 covers the tens and hundreds, 56.
    EXPECT_EQ(DIGGET(4567, 2, 2), 56);
    EXPECT_EQ(DIGGET(-4567, 2, 2), -56);
    EXPECT_EQ(DIGGET(4567, 1, 1), 7);
    EXPECT_EQ(DIGGET(4567, 5, 2), 0);
    EXPECT_EQ(DIGGET(2147483647, 10, 3), 2);  // no overflow at the top digit
    int32_t value = 4567;
    DIGSET(value, 2, 2, 12);
    // The two middle digits are replaced and the outer ones kept, 4|56|7 to 4|12|7. Setting
    // position 5 next adds a digit the value did not have, giving 34127.
    EXPECT_EQ(value, 4127);
    DIGSET(value, 5, 1, 3);
    EXPECT_EQ(value, 34127);
    value = -4567;
    DIGSET(value, 2, 2, -12);
    EXPECT_EQ(value, -4127);
}

// The store is one shared object, so it is reset before and after each test. A test puts the areas
// it creates in area_ and tree_, where 0 means none, and TearDown deletes them even if an
// assertion ends the test early.
class SymbolStore : public ::testing::Test {
protected:
    void SetUp() override { iso_symbol_store() = IsoSymbolStore{}; }
    void TearDown() override {
        if (area_ != 0) HDLTAR(area_);
        if (tree_ != 0) HDLTAR(tree_);
        iso_symbol_store() = IsoSymbolStore{};
    }
    int32_t area_ = 0;
    int32_t tree_ = 0;
};

TEST_F(SymbolStore, TheAreaIsTaggedAndTheDefinitionsAnswerTheirKeys) {
    // The stale 99 shows that INISYM itself clears the root word.
    iso_symbol_store().words[kSymbolTreeRootWord] = 99;
    INISYM(area_);
    ASSERT_NE(area_, 0);
    std::array<char, 16> tag{};
    HQATAG(area_, tag);
    // The tag fills all sixteen characters and leaves no terminating zero, hence the explicit
    // length.
    EXPECT_EQ(std::string(tag.data(), tag.size()), "Iso Symbols Comm");
    EXPECT_EQ(iso_symbol_store().words[kSymbolAreaWord], area_);
    EXPECT_EQ(iso_symbol_store().words[kSymbolTreeRootWord], 0);
    ISSSYM();
    EXPECT_EQ(iso_symbol_store().words[kSymbolStateWord], -1);

    // Definitions 1 and 2 hold keys; only the first N are asked.
    auto& words = iso_symbol_store().words;
    // Definition n starts at word 25n+1 with its key in the four words after that: definition 2
    // has its first word at 51 and its key at 52 to 55.
    for (int32_t n = 1; n <= 2; ++n) {
        const Key key = key_words(n == 1 ? "01SP" : "KEY2");
        std::copy(key.begin(), key.end(), words.begin() + 25 * n + 2);
        words[static_cast<std::size_t>(25 * n + 1)] = 100 + n;
    }
    STNSKY(1);
    EXPECT_TRUE(SPNCHK(key_words("01SP")));
    EXPECT_FALSE(SPNCHK(key_words("KEY2")));
    STNSKY(2);
    int32_t count = 0;
    GTNSKY(count);
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(SPNCHK(key_words("KEY2")));
    STNSKY(5000);  // more than the store holds: asks the 300 there are
    EXPECT_FALSE(SPNCHK(key_words("NONE")));

    std::array<int32_t, 25> definition{};
    GTSKYP(2, definition);
    EXPECT_EQ(definition[0], 102);
    EXPECT_EQ(definition[1], 'K');
    // The array still holds definition 2, so the 0 shows that a number past the last definition
    // overwrites it.
    GTSKYP(301, definition);
    EXPECT_EQ(definition[0], 0);
    iso_symbol_store().library[30000] = 7;
    EXPECT_EQ(GTSYML(30000), 7);
    EXPECT_EQ(GTSYML(30001), 0);
}

TEST_F(SymbolStore, KeysInTheTreeAreTheStringsTwoOfTheRootsMembers) {
    HCRTAR("TREE", tree_);
    ASSERT_NE(tree_, 0);
    int32_t root = 0;
    HCRTEL(tree_, 1, 2, root);
    IsoSymbolStore& store = iso_symbol_store();
    // This flag turns SPNCHK from the word table to the members under the root element.
    store.keys_in_tree = true;
    store.words[kSymbolTreeRootWord] = root;
    EXPECT_FALSE(SPNCHK(key_words("ELBO")));  // no member yet
    for (std::string_view key : {"TEEX", "ELBO"}) {
        int32_t element = 0;
        HCRTEL(tree_, 1, 2, element);
        // String 1 is the same on both members, so the later search for "name" fails only if
        // string 2 alone is compared.
        HPUTS1(element, 1, "name", 4);
        HPUTS1(element, 2, key, 4);
        HINSEL(element, root, 6);
    }
    EXPECT_TRUE(SPNCHK(key_words("ELBO")));
    EXPECT_TRUE(SPNCHK(key_words("TEEX")));
    EXPECT_FALSE(SPNCHK(key_words("name")));
    // The members still exist, but without a root SPNCHK must answer false.
    store.words[kSymbolTreeRootWord] = 0;
    EXPECT_FALSE(SPNCHK(key_words("ELBO")));
}

}  // namespace
}  // namespace krv::testing
