// The answers the dictionary keeps from its searches: two files that give
// the same properties other values, opened in turn, each read afresh from the
// file just opened; no kept answer outlives the file's close; while the
// searches are traced every read searches again.
#include <gtest/gtest.h>

#include <filesystem>

#include "database/dictionary/attlib.h"
#include "database/dictionary/attlib_tables.h"
#include "database/dictionary/element_types.h"
#include "dictionary_fixture.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// One file of each value: ALPHA's SIZE and FLAG, NA's COUNT and SHOWN (an
// element type object is made for a type whose VISI can be read).
std::string source(int32_t size, bool flag, int32_t count) {
    return "banner \"two\" \"three\" \"four\" \"five\"\n"
           "property attribute SIZE integer default 1\n"
           "property attribute FLAG logical default false\n"
           "property noun COUNT integer default 7\n"
           "property noun VISI logical default true\n"
           "property noun SHOWN logical default false\n"
           "attribute ALPHA\n    type integer\n    set SIZE=" +
           std::to_string(size) + " FLAG=" + (flag ? "true" : "false") +
           "\n"
           "noun NA\n    set COUNT=" +
           std::to_string(count) + " SHOWN=" + (flag ? "false" : "true") + "\n";
}

struct Values {
    int32_t size = 0;
    bool flag = false;
    int32_t count = 0;
    int32_t noun_count = 0;  // through the element type's object
    bool noun_shown = false;  // the same, NA's SHOWN (not FLAG)

    bool operator==(const Values&) const = default;
};

Values read_values() {
    Values values;
    int32_t status = -1;
    ATAINT(pack_name("ALPHA"), pack_name("SIZE"), values.size, status);
    EXPECT_EQ(status, 0);
    ATALOG(pack_name("ALPHA"), pack_name("FLAG"), values.flag, status);
    EXPECT_EQ(status, 0);
    ATNINT(pack_name("NA"), pack_name("COUNT"), values.count, status);
    EXPECT_EQ(status, 0);
    const DB_Noun* noun = nullptr;
    EXPECT_TRUE(DB_Noun::findNoun(pack_name("NA"), noun));
    if (noun != nullptr) {
        values.noun_count = noun->getInt(pack_name("COUNT"));
        values.noun_shown = noun->getBool(pack_name("SHOWN"));
    }
    return values;
}

class KeptAnswers : public DictionaryTest {
protected:
    void SetUp() override {
        DictionaryTest::SetUp();
        for (const auto& [name, text] : {std::pair{"one", source(5, true, 3)}, std::pair{"two", source(9, false, 4)}}) {
            const std::filesystem::path folder = dir.path() / name;
            std::filesystem::create_directories(folder);
            files.push_back(compile_dictionary(folder.string(), text));
            ASSERT_FALSE(files.back().empty());
        }
    }
    void TearDown() override {
        MTRSFL(kDictionaryFlag, 0);
        DB_Noun::NounDestructor();
        DictionaryTest::TearDown();
    }
    std::vector<std::string> files;
};

TEST_F(KeptAnswers, EachFileOpenedIsReadAfresh) {
    const Values one{5, true, 3, 3, false};
    const Values two{9, false, 4, 4, true};
    for (const auto& [file, expected] : {std::pair{0, one}, std::pair{1, two}, std::pair{0, one}}) {
        ASSERT_EQ(open_dictionary(files[static_cast<std::size_t>(file)]), 0);
        // The second read comes from what the first kept.
        EXPECT_EQ(read_values(), expected) << file;
        EXPECT_EQ(read_values(), expected) << file;
    }
}

TEST_F(KeptAnswers, AfterTheCloseTheReadsSearchAsTheyWouldWithNoneKept) {
    ASSERT_EQ(open_dictionary(files[0]), 0);
    read_values();
    ATCLOS();
    int32_t kept_value = 0;
    int32_t kept_status = 0;
    ATAINT(pack_name("ALPHA"), pack_name("SIZE"), kept_value, kept_status);
    // Traced searches keep nothing and take nothing kept.
    MTRSFL(kDictionaryFlag, 2);
    int32_t value = 0;
    int32_t status = 0;
    ATAINT(pack_name("ALPHA"), pack_name("SIZE"), value, status);
    EXPECT_EQ(kept_status, status);
    EXPECT_EQ(kept_value, value);
}

TEST_F(KeptAnswers, WhileTheSearchesAreTracedEveryReadSearches) {
    ASSERT_EQ(open_dictionary(files[1]), 0);
    read_values();
    const auto searches = [] {
        const int32_t before = attlib_cache().clock;
        int32_t value = 0;
        int32_t status = 0;
        ATAINT(pack_name("ALPHA"), pack_name("SIZE"), value, status);
        EXPECT_EQ(value, 9);
        return attlib_cache().clock - before;
    };
    EXPECT_EQ(searches(), 0) << "an untraced read takes the kept answer";
    MTRSFL(kDictionaryFlag, 1);
    EXPECT_EQ(searches(), 0) << "the routine's own line needs no search";
    MTRSFL(kDictionaryFlag, 2);
    EXPECT_GT(searches(), 0);
    EXPECT_GT(searches(), 0);
}

}  // namespace
}  // namespace krv::testing
