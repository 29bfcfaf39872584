// The index of user-defined attributes read from a dictionary database that
// the test writes as the defining module would: names found by their
// abbreviations, the definitions' properties, the element types' lists, a
// second dictionary merged into the first, the record cache compacted when
// full, and damaged definitions kept out.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/changes/element_changes.h"
#include "database/dictionary/attribute_texts.h"
#include "database/dictionary/udalib/uda_routines.h"
#include "database/dictionary/udalib/uda_tables.h"
#include "database/dictionary/user_attributes.h"
#include "fuzz/dictionary_database.h"

namespace krv::testing {
namespace {

using fuzzing::UdaSpec;

// kSample uses kEqui and kPipe in its type lists but not kBran, so kBran serves as the element
// type that carries none of the sample attributes.
constexpr int32_t kEqui = name_code("EQUI");
constexpr int32_t kPipe = name_code("PIPE");
constexpr int32_t kBran = name_code("BRAN");

// Gives one word per character, the form in which the dictionary routines take and return text.
std::vector<int32_t> characters(std::string_view text) { return {text.begin(), text.end()}; }

// The colon is part of what is packed, so callers pass the bare name. A key can be made for a name
// that no dictionary defines, such as NONE or GONE, to test refusals.
int32_t key_of(std::string_view name) { return pack_name_or_key(":" + std::string(name)); }

// The tests depend on these figures and on the order. The number before the type list is the
// shortest abbreviation accepted, so RATED answers to RATE. WEIGHT stands second, which is the
// index LXANAM must report, and the attribute list of EQUI comes back in this same order.
const std::vector<UdaSpec> kSample{
    {"TAG", kUdaText, 20, {}, "", 3, {kEqui, kPipe}},
    {"WEIGHT", kUdaReal, 1, 2.7f, "", 6, {kEqui}},
    {"RATED", kUdaInteger, 1, -2.7f, "", 4, {kEqui}},
};

// The database is made once for the suite, while a test writes its definitions into a world of its
// own through dictionary() and then brings them into the shared tables with load(). Because those
// tables outlive a test, load() empties them unless told otherwise. The routines under test then
// answer from the tables or act on the current element.
class UserAttributes : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        int32_t master = 0;
        // Kept in a static member because no test object exists yet. SetUp asserts it, so a test
        // body does not run on a database that could not be made.
        ready_ = fuzzing::new_dictionary_database(5, master);
    }
    void SetUp() override { ASSERT_TRUE(ready_); }

    // A new world of the database holding the definitions and their index.
    static std::array<int32_t, 2> dictionary(const std::vector<UdaSpec>& udas) {
        // A further world per call lets two dictionaries stand side by side in the one database,
        // as the merge test needs.
        DCREAT(kDbDirectionNoList, name_code("WORL"));
        return fuzzing::write_dictionary(udas);
    }
    // Loads the index into emptied tables (first) or into what they hold.
    static void load(std::array<int32_t, 2> index, bool first = true) {
        // Skipped for a second dictionary, which must meet the entries of the first to be compared
        // with them.
        if (first) LXINI2();
        // LXLOAD takes no argument and works from the current element, so the move to the index
        // has to come before it.
        DGOTO(index);
        LXLOAD();
    }
    // LXNAME returns the type before the key, whereas this helper takes the key first. Keep the
    // swap in mind when changing either call.
    static bool named(std::string_view text, int32_t& key, int32_t& type) {
        const std::vector<int32_t> words = characters(text);
        return LXNAME(words, static_cast<int32_t>(words.size()), type, key);
    }
    // Counts the definitions accepted under a key: 2 when two dictionaries agree on it, 0 when it
    // was refused or never defined. There is room for ten positions.
    static int32_t records_of(int32_t key) {
        std::array<int32_t, 10> positions{};
        int32_t count = 0;
        LXKEYS(key, positions, count);
        return count;
    }
    // Whether the first definition of the key is in table 3 now.
    static bool cached(int32_t key) {
        // A negative first word in the locator marks a record held in table 3. Otherwise the
        // locator refers to the element in the database, and DGOTO accepts it.
        std::array<int32_t, 2> locator{};
        int32_t count = 0;
        int32_t position = 0;
        LXTAB2(key, locator, count, position);
        return count == 1 && locator[0] < 0;
    }

    static inline bool ready_ = false;
};

TEST_F(UserAttributes, NamesAreFoundByTheirAbbreviationsNotShorter) {
    load(dictionary(kSample));
    struct Case {
        const char* typed;
        const char* uda;  // nullptr: not found
    };
    // Both limits are tried. WEIGHT needs all 6 letters, so WEIGH fails, while RATED needs 4, so
    // RATE is found and RAT is not. Letters beyond the full name, as in TAGX, fail too, and lower
    // case matches upper case.
    for (const Case& c : {Case{"WEIGHT", "WEIGHT"}, Case{"weight", "WEIGHT"}, Case{"WEIGH", nullptr},
                          Case{"TAG", "TAG"}, Case{"TA", nullptr}, Case{"TAGX", nullptr}, Case{"RATE", "RATED"},
                          Case{"RAT", nullptr}, Case{"RATEDX", nullptr}}) {
        int32_t key = 0;
        int32_t type = 0;
        const bool found = named(c.typed, key, type);
        EXPECT_EQ(found, c.uda != nullptr) << c.typed;
        // EXPECT_EQ does not stop the test, so the second condition keeps key_of away from a null
        // name when something is found that should not be.
        if (found && c.uda) {
            EXPECT_EQ(key, key_of(c.uda)) << c.typed;
        }
    }
    int32_t key = 0;
    int32_t type = 0;
    ASSERT_TRUE(named("WEIGHT", key, type));
    EXPECT_EQ(type, kUdaReal);
}

TEST_F(UserAttributes, DefinitionsAnswerTheDictionarysQuestions) {
    load(dictionary(kSample));
    int32_t value = 0;
    // Starts at a value other than success, so the 0 expected below must have been written by the
    // call.
    int32_t status = -1;
    LXALEN(key_of("TAG"), value, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(value, 20);
    LXATYP(key_of("RATED"), value, status);
    EXPECT_EQ(value, kUdaInteger);
    std::array<int32_t, 12> name{};
    int32_t length = 0;
    int32_t index = 0;
    // LXANAM gives the name without its colon, and LXRPTX further down gives it with the colon.
    // The index counts from 1.
    LXANAM(key_of("WEIGHT"), name, length, index, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(std::vector<int32_t>(name.begin(), name.begin() + length), characters("WEIGHT"));
    EXPECT_EQ(index, 2);
    std::array<int32_t, 20> report{};
    LXRPTX(key_of("WEIGHT"), report, length, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(std::vector<int32_t>(report.begin(), report.begin() + length), characters(":WEIGHT"));

    struct Property {
        const char* uda;
        int32_t property;
        int32_t value;
        int32_t status;
    };
    for (const Property& p : {Property{"WEIGHT", name_code("ITYP"), 3, 0}, Property{"TAG", name_code("ITYP"), 12, 0},
                              Property{"TAG", name_code("ATYPE"), 10, 0}, Property{"RATED", name_code("ATYPE"), 3, 0},
                              Property{"TAG", name_code("SIZE"), 20, 0}, Property{"RATED", name_code("TYPE"), 1, 0},
                              Property{"WEIGHT", name_code("DTYP"), 2, 0}, Property{"TAG", name_code("UNIT"), -7, 2},
                              Property{"NONE", name_code("ITYP"), -7, 1}}) {
        // The value is preset so that a failed question can be told from an answered one: for UNIT
        // on TAG (status 2) and for the unknown key NONE (status 1) the -7 must still be there
        // afterwards.
        value = -7;
        LXATTI(key_of(p.uda), p.property, value, status);
        EXPECT_EQ(status, p.status) << p.uda << " " << p.property;
        EXPECT_EQ(value, p.value) << p.uda << " " << p.property;
    }
    // LXATYP reports the same unknown key with kUdaUndefined.
    LXATYP(key_of("NONE"), value, status);
    EXPECT_EQ(status, kUdaUndefined);
}

TEST_F(UserAttributes, ElementTypesCarryTheAttributesTheirDefinitionsList) {
    load(dictionary(kSample));
    bool carried = false;
    for (const auto& [type, uda, expected] : {std::tuple{kEqui, "TAG", true}, std::tuple{kPipe, "TAG", true},
                                              std::tuple{kPipe, "WEIGHT", false}, std::tuple{kBran, "TAG", false}}) {
        LXTEST(type, key_of(uda), carried);
        EXPECT_EQ(carried, expected) << uda;
    }
    std::array<int32_t, 3> keys{};
    // On entry the count is the room in the array, on return the number of keys. EQUI carries
    // three attributes, so room for 2 must give kUdaTooLong, a count of 0 and an untouched array,
    // not a partial list.
    int32_t count = 2;
    int32_t status = 0;
    LXEATT(kEqui, keys, count, status);
    EXPECT_EQ(status, kUdaTooLong);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(keys, (std::array<int32_t, 3>{}));
    // The refused call set the count to 0, so the room has to be stated again.
    count = 3;
    LXEATT(kEqui, keys, count, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(keys, (std::array<int32_t, 3>{key_of("TAG"), key_of("WEIGHT"), key_of("RATED")}));
    int32_t position = 0;
    LXATT(kBran, key_of("TAG"), position, status);
    EXPECT_EQ(status, kUdaUndefined);
    LXATT(kPipe, key_of("TAG"), position, status);
    EXPECT_EQ(status, 0);
}

TEST_F(UserAttributes, ASecondDictionaryAddsWhatAgreesAndLeavesOutWhatDoesNot) {
    const auto first = dictionary({{"TAG", kUdaText, 20, {}, "", 3, {kEqui}}, {"RATED", kUdaInteger, 1, {}, "", 4, {kEqui}}});
    UdaSpec usurper{"TAG", kUdaReal, 1, {}, "", 3, {kBran}};
    // The definition keeps the name TAG but sits under the key of TGX. The clash is therefore over
    // the name alone, not over two definitions of one key.
    usurper.key = key_of("TGX");
    const auto second = dictionary({{"TAG", kUdaText, 20, {}, "", 3, {kPipe}},  // the same, on other types
                                    {"RATED", kUdaReal, 1, {}, "", 4, {kPipe}},  // disagrees: refused
                                    usurper});                                    // another key's name
    load(first);
    // Merges into the tables as the first dictionary left them. Loading in the other order would
    // make the second dictionary's definitions the ones that stand.
    load(second, false);
    bool carried = false;
    LXTEST(kPipe, key_of("TAG"), carried);
    EXPECT_TRUE(carried);
    // The agreeing TAG adds a second record, which is how PIPE comes to carry it. RATED stays at
    // one record because real disagrees with integer, and TGX gets none.
    EXPECT_EQ(records_of(key_of("TAG")), 2);
    EXPECT_EQ(records_of(key_of("RATED")), 1);
    EXPECT_EQ(records_of(key_of("TGX")), 0);
    int32_t key = 0;
    int32_t type = 0;
    // The name must still lead to the key and text type of the first dictionary, not to the real
    // attribute that claimed the same name.
    ASSERT_TRUE(named("TAG", key, type));
    EXPECT_EQ(key, key_of("TAG"));
    EXPECT_EQ(type, kUdaText);
}

TEST_F(UserAttributes, AFullCacheDropsTheRecordsUsedLeastRecently) {
    // Sixty-one records of 499 words overfill the 30,000 words of table 3.
    std::vector<UdaSpec> udas;
    for (int i = 0; i < 61; ++i) {
        // The default text takes 480 of the 499 words. Sixty records fill 29,940 words and still
        // fit; the sixty-first would bring the total to 30,439. The names run from T100 to T160,
        // all four letters long with a minimum of 4, so none abbreviates another.
        udas.push_back({"T" + std::to_string(100 + i), kUdaText, 480, {}, std::string(480, 'x'), 4, {kEqui}});
    }
    load(dictionary(udas));
    int32_t position = 0;
    int32_t status = 0;
    for (const UdaSpec& uda : udas) {
        // Using the keys in order makes T100 the least recently used and T160 the latest.
        LXANY(key_of(uda.name), position, status);
        ASSERT_EQ(status, 0) << uda.name;
        // next_free is the position after the last word used, counted from 1, so it may reach one
        // more than the size when the table is exactly full.
        ASSERT_LE(uda_tables().next_free, kUdaCacheWords + 1);
    }
    // Reading T160 drops the older half in one go: T100 to T129 leave and T130 to T159 stay. The
    // checks sit on both sides of that border, so they change if the share that is dropped
    // changes.
    EXPECT_FALSE(cached(key_of("T100")));
    EXPECT_FALSE(cached(key_of("T129")));
    EXPECT_TRUE(cached(key_of("T130")));
    EXPECT_TRUE(cached(key_of("T160")));
    // A dropped record is read again on its next use.
    LXANY(key_of("T100"), position, status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(cached(key_of("T100")));
    int32_t length = 0;
    LXALEN(key_of("T100"), length, status);
    EXPECT_EQ(length, 480);
}

TEST_F(UserAttributes, DamagedDefinitionsAndIndexesAreNotBelieved) {
    const auto index = dictionary(kSample);
    load(index);
    // A record whose length word claims more words than it holds.
    std::array<int32_t, 2> locator{};
    int32_t count = 0;
    int32_t position = 0;
    // The locator is taken before TAG is used. Once the record was in table 3 it would be negative
    // and no longer lead to the element.
    LXTAB2(key_of("TAG"), locator, count, position);
    ASSERT_EQ(count, 1);
    {
        DGOTO(locator);
        // Only the first word is set, to 25, and the other 18 are zero. The record thus claims 25
        // words but holds 19.
        std::array<int32_t, 19> record{25};
        DPUTIA(name_code("CMDF"), record, 19);
        ASSERT_EQ(db_last_error(), 0);
    }
    load(index);
    int32_t status = 0;
    LXANY(key_of("TAG"), position, status);
    EXPECT_EQ(status, kUdaUndefined);
    // The damage stays with its own key, and the other definitions go on working.
    LXANY(key_of("WEIGHT"), position, status);
    EXPECT_EQ(status, 0);
    // A name index that does not span its names leaves the tables empty.
    DGOTO(index);
    DFIND(kDbDirectionForward, 1);
    std::array<int32_t, kUdaBuckets + 1> starts{};
    // With all the starts at 1 the buckets cover none of the three names.
    starts.fill(1);
    DPUTIA(name_code("QUA"), starts, kUdaBuckets + 1);
    ASSERT_EQ(db_last_error(), 0);
    load(index);
    // Names and keys must both be gone: a load refused halfway may not leave one table filled
    // without the other.
    EXPECT_EQ(uda_tables().name_count, 0);
    EXPECT_EQ(uda_tables().key_count, 0);
    int32_t key = 0;
    int32_t type = 0;
    EXPECT_FALSE(named("WEIGHT", key, type));
}

// The definition elements are of type UDA, so a UDA carried by that type
// can be read and set on one of them.
TEST_F(UserAttributes, ValuesComeFromTheElementOrElseFromTheDefault) {
    constexpr int32_t kUda = name_code("UDA");
    const auto index = dictionary({{"LOAD", kUdaReal, 1, 2.7f, "", 4, {kUda}},
                                   {"CLASS", kUdaInteger, 1, -2.7f, "", 4, {kUda}}});
    load(index);
    DGOTO(index);
    std::array<int32_t, 2> world{};
    // The owner of the index is the world. DBEFOR then places the position ahead of its members,
    // so that the forward find stops at the first one.
    DGETF(name_code("OWNER"), world);
    DGOTO(world);
    DBEFOR();
    DFIND(kDbDirectionForward, 1);  // the definition of :LOAD
    ASSERT_EQ(db_last_error(), 0);
    std::array<float, 1> real{};
    std::array<int32_t, 1> whole{};
    // The count goes in as room and comes back as the number of values, which is why it is set
    // again before the reads below.
    int32_t count = 1;
    int32_t status = -1;
    LXGETR(key_of("LOAD"), real, count, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(count, 1);
    EXPECT_FLOAT_EQ(real[0], 2.7f);
    count = 1;
    LXGETI(key_of("CLASS"), whole, count, status);
    // The default -2.7 of an integer attribute is cut towards zero, giving -2 and not -3.
    EXPECT_EQ(whole[0], -2);
    count = 1;
    LXGETI(key_of("LOAD"), whole, count, status);
    EXPECT_EQ(status, kUdaWrongKind);
    EXPECT_TRUE(LXDFLT(key_of("LOAD"), kUda, status));
    DPUTR(key_of("LOAD"), 5.0f);
    ASSERT_EQ(db_last_error(), 0);
    EXPECT_FALSE(LXDFLT(key_of("LOAD"), kUda, status));
    count = 1;
    LXGETR(key_of("LOAD"), real, count, status);
    EXPECT_FLOAT_EQ(real[0], 5.0f);
    // The value differs from the default 2.7 by only 0.00001 and still counts as the default, so
    // the comparison has a tolerance.
    DPUTR(key_of("LOAD"), 2.70001f);
    EXPECT_TRUE(LXDFLT(key_of("LOAD"), kUda, status));
    // With no room given, the count comes back as 0.
    count = 0;
    LXGETR(key_of("LOAD"), real, count, status);
    EXPECT_EQ(count, 0);
}

// The purge after the dictionary changed: a value under a renamed key moves
// to the new key, one the type does not carry and one equal to its default
// go, a text longer than its definition is cut, and a locked element keeps
// everything.
TEST_F(UserAttributes, ThePurgeBringsTheValuesInLineWithTheDictionary) {
    constexpr int32_t kUda = name_code("UDA");
    const auto index = dictionary({{"LOAD", kUdaReal, 1, 2.7f, "", 4, {kUda}},
                                   {"NOTE", kUdaText, 5, {}, "", 4, {kUda}}});
    load(index);
    DGOTO(index);
    std::array<int32_t, 2> world{};
    DGETF(name_code("OWNER"), world);
    DGOTO(world);
    DBEFOR();
    DFIND(kDbDirectionForward, 1);  // the definition of :LOAD, itself a UDA element
    ASSERT_EQ(db_last_error(), 0);
    const auto held = [](std::string_view name) {
        std::array<int32_t, 20> keys{};
        std::array<int32_t, 20> kinds{};
        int32_t count = static_cast<int32_t>(keys.size());
        // Lists what is stored on the current element itself, so a default that is merely
        // inherited does not count as held. The error state is cleared afterwards to keep this
        // query out of later checks.
        DGETUL(keys, count, kinds);
        db_clear_error();
        return std::find(keys.begin(), keys.begin() + count, key_of(name)) != keys.begin() + count;
    };
    // Eight characters for an attribute defined with 5, so the purge must leave ABCDE.
    const std::vector<int32_t> note = characters("ABCDEFGH");
    const auto put_all = [&] {
        // Neither OLD nor GONE is in the dictionary. OLD has a partner in the list of renamed keys
        // and GONE has none, which decides whether the value moves or goes.
        DPUTR(key_of("OLD"), 5.0f);
        DPUTR(key_of("GONE"), 1.0f);
        DPUTA(key_of("NOTE"), note, static_cast<int32_t>(note.size()));
        ASSERT_EQ(db_last_error(), 0);
    };
    put_all();
    const std::vector<int32_t> old_keys{key_of("OLD")};
    const std::vector<int32_t> new_keys{key_of("LOAD")};
    // The locked run comes first because it must change nothing, which leaves the same values in
    // place for the unlocked run.
    DPUTL(name_code("LOCK"), -1);
    LXPURE(old_keys, new_keys, 1);
    EXPECT_TRUE(held("OLD") && held("GONE") && held("NOTE")) << "a locked element is left alone";
    DPUTL(name_code("LOCK"), 0);
    LXPURE(old_keys, new_keys, 1);
    EXPECT_FALSE(held("OLD"));
    EXPECT_FALSE(held("GONE"));
    std::array<float, 1> real{};
    int32_t count = 1;
    int32_t status = -1;
    LXGETR(key_of("LOAD"), real, count, status);
    EXPECT_EQ(count, 1);
    EXPECT_FLOAT_EQ(real[0], 5.0f) << "moved to the renamed key";
    std::array<int32_t, 20> text{};
    count = static_cast<int32_t>(text.size());
    LXGETT(key_of("NOTE"), text, count, status);
    EXPECT_EQ(std::vector<int32_t>(text.begin(), text.begin() + count), characters("ABCDE"));
    // Stores the default explicitly, so the attribute is held until the purge finds it equal to
    // the definition's 2.7.
    DPUTR(key_of("LOAD"), 2.7f);
    LXPURE(old_keys, new_keys, 1);
    EXPECT_FALSE(held("LOAD")) << "the default is not stored";
}

// A compiled expression that reads one attribute of the current element.
std::vector<int32_t> reading(int32_t attribute) { return {10, 1, 106, 2, attribute, 1, 1, 0, 1601, 1701}; }

// The integer array under the key of the current element; empty when none.
std::vector<int32_t> read_words(int32_t key) {
    std::vector<int32_t> words(40, 0);
    int32_t count = static_cast<int32_t>(words.size());
    DGETIA(key, words, count);
    // An error is taken to mean that nothing is stored under the key, and the words are dropped.
    if (db_last_error() != 0) count = 0;
    db_clear_error();
    // A negative count would turn into a huge size in the cast, so it is raised to 0 first.
    words.resize(static_cast<std::size_t>(std::max(count, 0)));
    return words;
}

// The rules of user-defined attributes, kept under their negated keys, read
// the renamed attributes afterwards; the rule of an attribute the dictionary
// no longer has goes with its value.
TEST_F(UserAttributes, ThePurgeBringsExpressionsInLineWithTheDictionary) {
    constexpr int32_t kUda = name_code("UDA");
    const auto index = dictionary({{"LOAD", kUdaReal, 1, 2.7f, "", 4, {kUda}}});
    load(index);
    DGOTO(index);
    std::array<int32_t, 2> world{};
    DGETF(name_code("OWNER"), world);
    DGOTO(world);
    DBEFOR();
    DFIND(kDbDirectionForward, 1);
    ASSERT_EQ(db_last_error(), 0);
    const std::vector<int32_t> old_keys{key_of("OLD")};
    const std::vector<int32_t> new_keys{key_of("LOAD")};
    // A stored rule has two words ahead of its expression. They must come through the purge
    // unchanged.
    std::vector<int32_t> rule{0, 0};
    const std::vector<int32_t> expression = reading(key_of("OLD"));
    rule.insert(rule.end(), expression.begin(), expression.end());
    DPUTR(key_of("LOAD"), 5.0f);
    DPUTIA(-key_of("LOAD"), rule, static_cast<int32_t>(rule.size()));
    // The same rule is stored under a key that is neither defined nor renamed, so only the key
    // decides that it goes.
    DPUTIA(-key_of("GONE"), rule, static_cast<int32_t>(rule.size()));
    ASSERT_EQ(db_last_error(), 0);
    LXPURE(old_keys, new_keys, 1);
    std::vector<int32_t> upgraded{0, 0};
    const std::vector<int32_t> renamed = reading(key_of("LOAD"));
    upgraded.insert(upgraded.end(), renamed.begin(), renamed.end());
    EXPECT_EQ(read_words(-key_of("LOAD")), upgraded) << "the rule reads the renamed attribute";
    EXPECT_TRUE(read_words(-key_of("GONE")).empty()) << "the rule of an attribute no longer defined goes";
}

// The world the walk of the dictionary databases finds: one database.
std::array<int32_t, 2> walked_world{};

bool first_top_of_the_world(int32_t direction, int32_t /*type*/) {
    // Refusing any other direction ends the walk after this one database.
    if (direction != kDbDirectionFromStart) return false;
    DGOTO(walked_world);
    DBEFOR();
    DFIND(kDbDirectionForward, 1);
    return db_last_error() == 0;
}

TEST_F(UserAttributes, EveryDefinitionElementOfTheDictionariesIsListed) {
    const auto index = dictionary(kSample);
    DGOTO(index);
    // The walk function receives only a direction and a type, so the world reaches it through this
    // variable, which must be set before LCKEYS runs.
    DGETF(name_code("OWNER"), walked_world);
    install_uda_database_walk({first_top_of_the_world, nullptr, nullptr});
    std::array<int32_t, 10> keys{};
    std::array<int32_t, 10> old{};
    int32_t count = 0;
    LCKEYS(true, keys, old, count);
    // The walk is installed globally. Taking it out again keeps later tests from walking this
    // world.
    install_uda_database_walk({});
    EXPECT_EQ(std::vector<int32_t>(keys.begin(), keys.begin() + count),
              (std::vector<int32_t>{key_of("TAG"), key_of("WEIGHT"), key_of("RATED")}));
}

}  // namespace
}  // namespace krv::testing
