// Values of the current element: fixed ones in its record, dynamic and
// user-defined ones in its da list, its settings, lock flag and defaults.
#include <bit>

#include "attribute_fixture.h"

namespace krv::testing {
namespace {

using AttributeValues = AttributeFiles;

// Reads, writes, removes and defaults attribute values of the current element, which go() selects
// first; without one a read fails with 538. Fixed attributes live in the element's record and have
// a set size, while dynamic and user-defined ones are entries of the da list that come, go, grow
// and move. Several tests destroy the stacks and go to the element again, so that what they then
// read has come through the database and not from the stack entry. Failures show as codes taken by
// take_error, which the get helper gives back as a negative count.
TEST_F(AttributeValues, FixedValuesReadInTheFormOfTheirType) {
    EXPECT_EQ(get("INTA", kDbTypeInteger).count, -538);
    go(kK1);
    EXPECT_EQ(get("INTA", kDbTypeInteger), (Read{{-7}, 1}));
    EXPECT_EQ(get("INTS", kDbTypeIntegerArray), (Read{{1, 2, 3}, 3}));
    EXPECT_EQ(get("LOGA", kDbTypeLogical), (Read{{1}, 1}));
    EXPECT_EQ(get("LOGB", kDbTypeLogical), (Read{{0}, 1}));
    EXPECT_EQ(get("REALA", kDbTypeReal), (Read{{std::bit_cast<int32_t>(1.5f)}, 1}));
    // The count of a text is in characters: six of them here, held in two words.
    EXPECT_EQ(get("TEXA", kDbTypeText), (Read{text_words("abc de"), 6}));
    // An unset reference is a value of its own: count 1, with two words of zero.
    EXPECT_EQ(get("REFT", kDbTypeReference), (Read{{0, 0}, 1}));

    struct Refused {
        const char* name;
        int32_t type;
        int32_t size;
        int32_t code;
        std::string_view detail;
    };
    // The rows are a wrong type, no room at all, room for two of three values, and a name that
    // KALL does not have. The last is told by 4GAD, the others by 4GCEA itself.
    for (const Refused& refused : {
             Refused{"INTA", kDbTypeReal, 4, 17, "4GCEA:Actual type is 3"},
             Refused{"LOGA", kDbTypeLogical, 0, 23, "4GCEA:Given size is 0"},
             Refused{"INTS", kDbTypeIntegerArray, 2, 23, "4GCEA:Given size is 2"},
             Refused{"DESC", kDbTypeText, 20, 18, "4GAD:Attribute name is DESC, current element type is KALL"},
         }) {
        std::vector<int32_t> values(8, 77);
        int32_t count = -1;
        EXPECT_FALSE(db4_get_ce_att(pack_name(refused.name), refused.type, refused.size, values, count)) << refused.name;
        EXPECT_EQ(db_error_detail(), refused.detail);
        EXPECT_EQ(take_error(), refused.code) << refused.name;
    }
}

TEST_F(AttributeValues, SettingsAnswerFromTheEntryTheRecordAndTheDefinition) {
    go(kK1);
    std::array<int32_t, 2> values{};
    int32_t count = 0;
    // Gives both words when the count is 2, and otherwise the first word paired with the count, so
    // that an expected {x, 1} checks the count too. The -1 fill shows up if a call leaves a word
    // unwritten.
    const auto setting = [&](int32_t code) {
        values = {-1, -1};
        EXPECT_TRUE(db4_get_ce_settings(code, values, count)) << db_last_error();
        return count == 2 ? values : std::array<int32_t, 2>{values[0], count};
    };
    EXPECT_EQ(setting(kDbSettingReference), kK1);
    EXPECT_EQ(setting(kDbSettingOwnerReference), kW1);
    EXPECT_EQ(setting(kDbSettingRecordAddress), addresses[kK1]);
    EXPECT_EQ(setting(kDbSettingSession), (std::array<int32_t, 2>{top().sesno, 1}));
    EXPECT_EQ(setting(kDbLockAttribute), (std::array<int32_t, 2>{0, 1}));
    EXPECT_EQ(setting(kDbSettingSoftType), (std::array<int32_t, 2>{name_code("KALL"), 1}));
    EXPECT_EQ(setting(kDbSettingOwnedMembers), (std::array<int32_t, 2>{1, 1}));
    EXPECT_NE(setting(kDbSettingPrimary)[0], 0);
    go(kH1);
    // KALH is a type based on KALL: the soft type names the element's own type, the hard type the
    // one beneath it.
    EXPECT_EQ(setting(kDbSettingSoftType)[0], name_code("KALH"));
    EXPECT_EQ(setting(kDbSettingHardType)[0], name_code("KALL"));

    EXPECT_FALSE(db4_get_ce_settings(name_code("INTA"), values, count));
    EXPECT_EQ(db_error_detail(), "4GCES:Attribute name is INTA");
    EXPECT_EQ(take_error(), 507);
    // A reference needs two words, so a span of one is refused with 23.
    EXPECT_FALSE(db4_get_ce_settings(kDbSettingReference, std::span<int32_t>(values).first(1), count));
    EXPECT_EQ(take_error(), 23);
}

TEST_F(AttributeValues, FixedValuesChangeInTheRecordAndRefuseWhatDoesNotFit) {
    go(kK1);
    set_ok("INTA", kDbTypeInteger, {42}, 1);
    set_ok("INTS", kDbTypeIntegerArray, {9, 8}, 2);
    // Any non-zero logical counts as true: -1 goes in here and 1 is read back below.
    set_ok("LOGB", kDbTypeLogical, {-1}, 1);
    set_ok("LOGA", kDbTypeLogical, {0}, 1);
    int32_t code = 0;
    int32_t count = 5;
    // count is passed by reference: the refusal overwrites the 5 with 4, the most values the
    // record has room for.
    EXPECT_FALSE(db4_set_ce_att(name_code("INTS"), kDbTypeIntegerArray, std::vector<int32_t>(5, 1), count));
    EXPECT_EQ(db_error_detail(), "4SCEA:Given size is 5, required size is 4");
    EXPECT_EQ(take_error(), 23);
    EXPECT_EQ(count, 4);
    EXPECT_FALSE(set(name_code("INTA"), kDbTypeReal, {1}, 1, code));
    EXPECT_EQ(code, 17);
    // A count that the words given cannot hold is refused before anything.
    EXPECT_FALSE(set(name_code("INTS"), kDbTypeIntegerArray, {1}, 3, code));
    EXPECT_EQ(code, 23);

    // The refused writes above have left no trace; these are the last accepted values. INTS now
    // counts two values where it had three.
    EXPECT_EQ(get("INTA", kDbTypeInteger), (Read{{42}, 1}));
    EXPECT_EQ(get("INTS", kDbTypeIntegerArray), (Read{{9, 8}, 2}));
    EXPECT_EQ(get("LOGA", kDbTypeLogical), (Read{{0}, 1}));
    EXPECT_EQ(get("LOGB", kDbTypeLogical), (Read{{1}, 1}));

    // The lock flag is bit 28 of the list counts word.
    std::array<int32_t, 2> lock{};
    ASSERT_TRUE(db4_set_ce_lock(1));
    ASSERT_TRUE(db4_get_ce_settings(kDbLockAttribute, lock, count));
    EXPECT_EQ(lock[0], 1);
    EXPECT_NE(top().record()[db4_record::kListCounts] & (1 << 28), 0);
    ASSERT_TRUE(db4_set_ce_lock(0));
    ASSERT_TRUE(db4_get_ce_settings(kDbLockAttribute, lock, count));
    EXPECT_EQ(lock[0], 0);

    // The changes outlive the stack.
    ASSERT_TRUE(db4_destroy_stacks_for_db(kDbno));
    go(kK1);
    EXPECT_EQ(get("INTS", kDbTypeIntegerArray), (Read{{9, 8}, 2}));
}

TEST_F(AttributeValues, ADynamicValueOfZeroLosesItsEntryAUserDefinedOneKeepsIt) {
    go(kK1);
    // Absent: empty, the value zeroed.
    std::array<int32_t, 1> absent{9};
    int32_t absent_count = -1;
    // A dynamic attribute of the type that has no entry is not an error: the read succeeds with
    // count 0. A user-defined one without an entry fails with 18, as further down.
    ASSERT_TRUE(db4_get_ce_att(name_code("INTD"), kDbTypeInteger, 1, absent, absent_count));
    EXPECT_EQ(absent_count, 0);
    EXPECT_EQ(absent[0], 0);
    set_ok("INTD", kDbTypeInteger, {5}, 1);
    set_ok(kUda1, kDbTypeInteger, {0}, 1);
    EXPECT_EQ(get("INTD", kDbTypeInteger), (Read{{5}, 1}));
    EXPECT_EQ(da_names(), (std::vector<int32_t>{name_code("INTD"), kUda1}));

    set_ok("INTD", kDbTypeInteger, {0}, 1);
    EXPECT_EQ(da_names(), (std::vector<int32_t>{kUda1}));
    EXPECT_EQ(get(kUda1, kDbTypeInteger), (Read{{0}, 1}));
    // The helper works out the number of words from the type asked for, so type 0 yields none
    // although the count is 1.
    EXPECT_EQ(get(kUda1, 0), (Read{{}, 1}));  // type 0: whatever it holds

    // An absent user-defined attribute zeroes the caller's array and is 18.
    std::vector<int32_t> values(3, 9);
    int32_t count = -1;
    EXPECT_FALSE(db4_get_ce_att(kUda2, kDbTypeIntegerArray, 3, values, count));
    EXPECT_EQ(take_error(), 18);
    EXPECT_EQ(values, (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(count, 0);
    // A user-defined attribute keeps its type.
    int32_t code = 0;
    EXPECT_FALSE(set(kUda1, kDbTypeReal, {1}, 1, code));
    EXPECT_EQ(code, 17);
    // A new user-defined attribute takes its type from its first value, so a type that cannot be
    // stored is refused with 17 before an entry is made.
    for (const int32_t type : {0, 1, 11, 17}) {
        EXPECT_FALSE(set(kUda2, type, {1}, 1, code)) << type;
        EXPECT_EQ(code, 17) << type;
    }
    EXPECT_EQ(get(kUda1, kDbTypeReal).count, -17);

    // Through a release and a fresh read of the list.
    ASSERT_TRUE(db4_destroy_stacks_for_db(kDbno));
    go(kK1);
    EXPECT_EQ(da_names(), (std::vector<int32_t>{kUda1}));
}

TEST_F(AttributeValues, ALongerTextMovesToTheEndAShorterOneShrinksInPlace) {
    go(kK1);
    set_text("TEXB", "abcdef");
    set_ok("INTD", kDbTypeInteger, {7}, 1);
    const std::size_t used = da_words().size();
    // Six letters take two words and four take one, so the list gets one word shorter while the
    // entry stays ahead of INTD.
    set_text("TEXB", "abcd");
    EXPECT_EQ(da_names(), (std::vector<int32_t>{name_code("TEXB"), name_code("INTD")}));
    EXPECT_EQ(da_words().size(), used - 1);
    EXPECT_EQ(get("TEXB", kDbTypeText), (Read{text_words("abcd"), 4}));

    // 27 letters need seven words, more than the entry has, so it is taken out and put at the end;
    // INTD moves up and must keep its value.
    set_text("TEXB", "a longer text of 27 letters");
    EXPECT_EQ(da_names(), (std::vector<int32_t>{name_code("INTD"), name_code("TEXB")}));
    EXPECT_EQ(get("TEXB", kDbTypeText), (Read{text_words("a longer text of 27 letters"), 27}));
    EXPECT_EQ(get("INTD", kDbTypeInteger), (Read{{7}, 1}));

    // An empty text counts as no value, so the entry goes, as it does for an integer of zero.
    set_text("TEXB", "");
    EXPECT_EQ(da_names(), (std::vector<int32_t>{name_code("INTD")}));
}

TEST_F(AttributeValues, AnOwnPageElementResizesItsEntriesInPlaceWithinItsPage) {
    go(kO1);
    set_text("TEXA", "abc");
    set_ok("INTA", kDbTypeInteger, {5}, 1);
    // Longer, then shorter: the entry keeps its place and its neighbour its
    // value.
    set_text("TEXA", "abcdefghij");
    EXPECT_EQ(da_names(), (std::vector<int32_t>{name_code("TEXA"), name_code("INTA")}));
    EXPECT_EQ(get("INTA", kDbTypeInteger), (Read{{5}, 1}));
    EXPECT_EQ(get("TEXA", kDbTypeText), (Read{text_words("abcdefghij"), 10}));
    set_text("TEXA", "ab");
    EXPECT_EQ(get("TEXA", kDbTypeText), (Read{text_words("ab"), 2}));
    EXPECT_EQ(get("INTA", kDbTypeInteger), (Read{{5}, 1}));
    // An empty value keeps the entry on such a page.
    set_ok("INTA", kDbTypeInteger, {0}, 1);
    EXPECT_EQ(get("INTA", kDbTypeInteger), (Read{{0}, 1}));

    // The room left on the page: page size, the record, the chunk's header
    // and its end word, and the list's words.
    const auto room = [] {
        return 512 - top().length - 1 - 5 - static_cast<int32_t>(top().da->used);
    };
    // An entry costs two words for name and length, one for the count, and then its values. With
    // room for 100 words, fill_words is 98, the array has 97 values, and 97 + 3 fills the page
    // exactly.
    const int32_t fill_words = room() - 2;
    set_ok(kUda1, kDbTypeIntegerArray, std::vector<int32_t>(static_cast<std::size_t>(fill_words - 1), 3),
           fill_words - 1);
    EXPECT_EQ(room(), 0);
    const std::vector<int32_t> before = da_words();
    int32_t code = 0;
    // Eight letters need one word more than the entry has, and a new entry needs three; with no
    // room left both give 628, and the list must stay word for word as it was.
    EXPECT_FALSE(set(name_code("TEXA"), kDbTypeText, text_words("abcdefgh"), 8, code));
    EXPECT_EQ(code, 628);
    EXPECT_FALSE(set(kUda2, kDbTypeInteger, {1}, 1, code));
    EXPECT_EQ(code, 628);
    EXPECT_EQ(da_words(), before);
    set_text("TEXA", "a");  // shrinking needs no room
    EXPECT_EQ(get("TEXA", kDbTypeText), (Read{text_words("a"), 1}));

    // A list already beyond its page has no room for a new entry or a larger
    // one.
    Db4List& list = *top().da;
    list.words.resize(list.words.size() + 40, 0);
    list.capacity += 40;
    std::fill_n(list.words.begin() + list.used, 12, 0);
    list.words[static_cast<std::size_t>(list.used)] = kUda2 + 1;
    // The type sits above bit 26 and the number of data words below it: 10 data words, being the
    // count 9 and nine values, make an entry of 12 words with its two leading ones. The room falls
    // from 0 to -12.
    list.words[static_cast<std::size_t>(list.used) + 1] = (kDbTypeIntegerArray << 26) | 10;
    list.words[static_cast<std::size_t>(list.used) + 2] = 9;
    list.used += 12;
    ASSERT_LT(room(), 0);
    const std::vector<int32_t> beyond = da_words();
    EXPECT_FALSE(set(kUda2, kDbTypeInteger, {1}, 1, code));
    EXPECT_EQ(code, 628);
    EXPECT_FALSE(set(name_code("TEXA"), kDbTypeText, text_words("abcde"), 5, code));
    EXPECT_EQ(code, 628);
    EXPECT_EQ(da_words(), beyond);
}

TEST_F(AttributeValues, ADaListOf16383WordsIsRefusedAndLeftAsItWas) {
    go(kK1);
    // 16,000 data words in one entry, then entries that would reach 16,383.
    set_ok(kUda1, kDbTypeIntegerArray, std::vector<int32_t>(15997, 1), 15997);
    EXPECT_EQ(da_words().size(), 16000u);
    set_ok(kUda2, kDbTypeIntegerArray, std::vector<int32_t>(379, 2), 379);  // 16,382 words
    const std::vector<int32_t> before = da_words();
    ASSERT_EQ(before.size(), 16382u);
    int32_t code = 0;
    EXPECT_FALSE(set(name_code("INTD"), kDbTypeInteger, {4}, 1, code));
    EXPECT_EQ(code, 628);
    // One value more would make exactly 16383 words, which is already too many.
    EXPECT_FALSE(set(kUda2, kDbTypeIntegerArray, std::vector<int32_t>(380, 2), 380, code));
    EXPECT_EQ(code, 628);
    EXPECT_EQ(da_words(), before);
    // Shrinking is always allowed, and the list is stored and read back whole.
    set_ok(kUda2, kDbTypeIntegerArray, {2, 0, 0}, 3);
    ASSERT_TRUE(db4_destroy_stacks_for_db(kDbno));
    go(kK1);
    // 16000 words and an entry of 3 + 3.
    EXPECT_EQ(da_words().size(), 16006u);
    EXPECT_EQ(get(kUda2, kDbTypeIntegerArray), (Read{{2, 0, 0}, 3}));
}

TEST_F(AttributeValues, RemovingTakesOnlyDynamicEntriesThatExist) {
    go(kK1);
    set_ok("INTD", kDbTypeInteger, {5}, 1);
    set_ok(kUda1, kDbTypeReal, {5}, 1);
    struct Case {
        int32_t name;
        int32_t type;
        int32_t code;
    };
    // A fixed attribute cannot be removed (539), a type that differs from the entry's is refused
    // with 17, and a name without an entry gives 18, whether it is user-defined or unknown to
    // KALL. Type 0 accepts whatever type the entry has.
    for (const Case& refused : {Case{name_code("INTA"), 0, 539}, Case{name_code("INTD"), kDbTypeReal, 17},
                                Case{kUda2, 0, 18}, Case{name_code("DESC"), 0, 18}}) {
        EXPECT_FALSE(db4_remove_ce_dyn_att(refused.name, refused.type));
        EXPECT_EQ(take_error(), refused.code) << refused.name;
    }
    EXPECT_TRUE(db4_remove_ce_dyn_att(name_code("INTD"), kDbTypeInteger));
    EXPECT_TRUE(db4_remove_ce_dyn_att(kUda1, 0));
    EXPECT_EQ(da_words(), std::vector<int32_t>{});
    EXPECT_FALSE(db4_remove_ce_dyn_att(kUda1, 0));
    EXPECT_EQ(db_error_detail(), "4RCEDA:Attribute name is " + name_text(kUda1) +
                                     ", current element type is KALL");
    EXPECT_EQ(take_error(), 18);
}

TEST_F(AttributeValues, AnAttributeNotHeldReadsWithItsDetailWhenTheDetailIsAsked) {
    go(kK1);
    std::vector<int32_t> values(4, 5);
    int32_t count = -1;
    const std::string detail = "4GCEA:Attribute name is " + name_text(kUda1) + ", current element type is KALL";
    // The error is left untaken on purpose, so that there is one to save and restore.
    EXPECT_FALSE(db4_get_ce_att(kUda1, 0, 4, values, count));
    // The saved error keeps the text, and so does the one put back.
    DSVERR();
    EXPECT_EQ(db_error_detail(), "");
    DRSERR();
    EXPECT_EQ(db_error_detail(), detail);
    EXPECT_EQ(take_error(), 18);
    EXPECT_FALSE(db4_get_ce_att(kUda1, 0, 4, values, count));
    // A later error's text replaces one never read.
    db_set_error(23, "4TEST:Given size is 0");
    EXPECT_EQ(db_error_detail(), "4TEST:Given size is 0");
    EXPECT_EQ(take_error(), 23);
}

TEST_F(AttributeValues, DefaultsComeFromTheSkeletonsOfTheType) {
    go(kK1);
    // The default must stay -7 although the element itself now holds 42.
    set_ok("INTA", kDbTypeInteger, {42}, 1);
    std::vector<int32_t> values(16, 5);
    int32_t count = -1;
    ASSERT_TRUE(db4_get_ce_att_default(name_code("INTA"), kDbTypeInteger, 16, values, count));
    EXPECT_EQ(values[0], -7);
    ASSERT_TRUE(db4_get_ce_att_default(name_code("INTS"), kDbTypeIntegerArray, 16, values, count));
    EXPECT_EQ(count, 3);
    EXPECT_EQ(std::vector<int32_t>(values.begin(), values.begin() + 3), (std::vector<int32_t>{1, 2, 3}));
    ASSERT_TRUE(db4_get_ce_att_default(name_code("TEXB"), kDbTypeText, 16, values, count));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(values[0], text_words("xy")[0]);
    ASSERT_TRUE(db4_get_ce_att_default(name_code("LOGD"), kDbTypeLogical, 16, values, count));
    EXPECT_EQ(count, 1);
    EXPECT_NE(values[0], 0);
    // INTD has no default: the call succeeds with count 0 and clears the first word, which the
    // logical before it had left non-zero.
    ASSERT_TRUE(db4_get_ce_att_default(name_code("INTD"), kDbTypeInteger, 16, values, count));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(values[0], 0);
    EXPECT_FALSE(db4_get_ce_att_default(name_code("INTA"), kDbTypeReal, 16, values, count));
    EXPECT_EQ(db_error_detail(), "4GCEAD:Actual type is 3");
    EXPECT_EQ(take_error(), 17);
}

}  // namespace
}  // namespace krv::testing
