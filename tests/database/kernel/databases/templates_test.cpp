// Template files opened, read back and refused.
#include <gtest/gtest.h>

#include "database/kernel/interface/value_files.h"
#include "kernel_files.h"

namespace krv::testing {
namespace {

// Writes template files word by word and opens them as template databases, to see which ones the
// kernel reads back and which it refuses. write_and_open stores the words under a fresh name and
// returns the token of the opened file; the token then goes with a type code to
// db_open_template_db or db2_open_template_db, after which db2_find_template finds the entry by
// that type. A refused file must give its error code through take_error and leave no entry behind.
// Files are addressed in blocks of kPageWords words counted from 1, so block 3 starts at word 2 *
// kPageWords.
class Templates : public KernelFiles {
protected:
    // Each file a new one, as the tokens of earlier ones stay open.
    int32_t write_and_open(std::span<const int32_t> words) {
        const std::string name = path("schema" + std::to_string(++files) + ".dat");
        write_file_words(name, words);
        int32_t token = 0;
        // EXPECT and not ASSERT, because a gtest ASSERT can only return from a void function;
        // after a failed open the test goes on with whatever token holds.
        EXPECT_TRUE(FHFIND(name, "OLD,READ", "DB,BL 512", token)) << FLSTXT();
        return token;
    }
    int files = 0;
};

TEST_F(Templates, ALookupReadsAcrossItsChainOfBlocks) {
    // An entry takes 7 words and a block holds 511 of them before its link: 73 entries fill one
    // block exactly (511 words), 100 need a second, and 147 (1029 words) run 7 words into a third.
    for (const int32_t count : {1, 73, 100, 147}) {
        const std::vector<int32_t> file = template_words(kKorv, 3, count);
        const int32_t token = write_and_open(file);
        ASSERT_TRUE(db_open_template_db(kKorv, token)) << count << " " << db_last_error();
        const Db2Template* schema = db2_find_template(kKorv);
        ASSERT_NE(schema, nullptr);
        EXPECT_EQ(schema->count, count);
        EXPECT_EQ(schema->version, 3);
        EXPECT_EQ(schema->locns.size(), static_cast<std::size_t>(count));
        ASSERT_EQ(schema->tlu.size(), static_cast<std::size_t>(count) * 7);
        for (int32_t i = 0; i < count; ++i) EXPECT_EQ(schema->entry(i)[0], kBlankNameCode + 1 + i);
        // The next round opens the same type again, which is refused with 518 while this one is
        // still open.
        ASSERT_TRUE(db_close_template_db(kKorv));
    }
    // 100 types: 511 words and a link in block 2, 189 words in block 3.
    const std::vector<int32_t> file = template_words(kKorv, 3, 100);
    ASSERT_EQ(file.size(), 3u * kPageWords);
    EXPECT_EQ(file[kPageWords + 511], 3);
    EXPECT_EQ(file[2 * kPageWords + 188], 0);
    // The last entry starts at lookup word 99 * 7 = 693, which is word 693 - 511 = 182 of block 3.
    EXPECT_EQ(file[2 * kPageWords + 182], kBlankNameCode + 100);
}

TEST_F(Templates, TheHeaderItemIsTheSchemasSubversion) {
    const int32_t token = write_and_open(template_words(kKorv, 3, 2));
    int32_t value = 0;
    ASSERT_TRUE(db_get_template_header_info(token, kDbSubversionItem, value));
    EXPECT_EQ(value, 3);
    EXPECT_FALSE(db_get_template_header_info(token, kDbAccessItem, value));
    EXPECT_EQ(db_error_detail(), "Item name is ACCESS");
    EXPECT_EQ(take_error(), 507);
}

TEST_F(Templates, WrongAndDamagedTemplatesAreRefused) {
    const std::vector<int32_t> sound = template_words(kKorv, 3, 100);
    struct Damage {
        const char* what;
        int32_t word, value, code;
    };
    // Each row spoils one word of a sound three-block file. Words 0, 2, 5 and 7 lie in the header;
    // those from kPageWords on belong to the first lookup entry, and word 511 of that block is its
    // link. A count of 300 needs 2100 lookup words, more than the 1022 that the two blocks after
    // the header can hold, and 2147483647 times 7 does not fit in 32 bits.
    for (const Damage& d : {Damage{"not a template", 0, 5, 517},
                            Damage{"another type", 2, name_code("CATA"), 548},
                            Damage{"negative type count", 5, -1, 517},
                            Damage{"lookup longer than the file", 5, 300, 517},
                            Damage{"huge type count", 5, 2147483647, 517},
                            Damage{"lookup before the file", 7, 0, 517},
                            Damage{"lookup after the file", 7, 9, 517},
                            Damage{"link outside the file", kPageWords + 511, 4, 517},
                            Damage{"definition outside the file", kPageWords + 1, 99, 517},
                            Damage{"definition too long", kPageWords + 2, 5000, 517},
                            Damage{"negative size", kPageWords + 4, -7, 517}}) {
        std::vector<int32_t> damaged = sound;
        damaged[static_cast<std::size_t>(d.word)] = d.value;
        // Location and length of the definition are set as a pair, so that just one of them is
        // wrong: ten words at block 99, or 5000 words from block 2, which does exist.
        if (d.word == kPageWords + 1) damaged[kPageWords + 2] = 10;
        if (d.word == kPageWords + 2) damaged[kPageWords + 1] = 2;
        const int32_t token = write_and_open(damaged);
        EXPECT_FALSE(db2_open_template_db(kKorv, token)) << d.what;
        EXPECT_EQ(take_error(), d.code) << d.what;
        EXPECT_EQ(db2_find_template(kKorv), nullptr) << d.what;
    }
    // An empty file has its own code, 38. One block is a header whose lookup is cut off, and two
    // blocks end where the link leads on to block 3.
    for (const std::size_t blocks : {0u, 1u, 2u}) {
        const int32_t token = write_and_open(std::span(sound).first(blocks * kPageWords));
        EXPECT_FALSE(db2_open_template_db(kKorv, token)) << blocks;
        EXPECT_EQ(take_error(), blocks == 0 ? 38 : 517) << blocks;
    }
}

// A header of eight words is no template: the header block must be whole, and
// the type must not be the mark of a free entry, which would leave an open
// template that no look-up finds.
TEST_F(Templates, AHeaderWithoutItsBlockOrTypeIsRefused) {
    struct Case {
        const char* what;
        int32_t type;
        std::size_t words;
    };
    // Length and type are varied separately and together, so that a short header is refused with a
    // good type too, and type -1 with a whole block too.
    for (const Case& c : {Case{"eight words", kKorv, 8}, Case{"eight words of type -1", -1, 8},
                          Case{"a block short of one word", kKorv, kPageWords - 1},
                          Case{"a whole block of type -1", -1, kPageWords}}) {
        std::vector<int32_t> words(c.words, 0);
        words[0] = kDbTemplateHeaderKind;
        words[1] = static_cast<int32_t>(0xfffcfbffu);
        words[2] = c.type;
        words[3] = -196;
        const int32_t token = write_and_open(words);
        EXPECT_FALSE(db2_open_template_db(c.type, token)) << c.what;
        EXPECT_EQ(take_error(), 517) << c.what;
        EXPECT_EQ(db2_find_template(c.type), nullptr) << c.what;
    }
    // Nothing was taken: the table's entries are all free.
    for (const Db2Template& entry : db2_state().otdbt) EXPECT_FALSE(entry.in_use());
}

TEST_F(Templates, ATypeOpensOnceAndClosesOnce) {
    const int32_t token = write_and_open(template_words(kKorv, 3, 2));
    ASSERT_TRUE(db_open_template_db(kKorv, token)) << db_last_error() << " " << db_error_detail();
    // The type is what may be open just once: the second call is refused with 518 although its
    // token is good, and the first opening stays in force, as the close below shows.
    EXPECT_FALSE(db_open_template_db(kKorv, token));
    EXPECT_EQ(take_error(), 518);
    ASSERT_TRUE(db_close_template_db(kKorv));
    EXPECT_FALSE(db_close_template_db(kKorv));
    EXPECT_EQ(take_error(), 519);
}

TEST_F(Templates, TheTemplateTableGrowsBeyondItsFirstTenEntries) {
    for (int32_t i = 0; i < 25; ++i) {
        const int32_t type = kBlankNameCode + 1000 + i;
        const int32_t token = write_and_open(template_words(type, 1, 1));
        ASSERT_TRUE(db2_open_template_db(type, token)) << i << " " << db_last_error();
    }
    // 1024 is the last type opened (i = 24), so the look-up must reach the 25th entry.
    EXPECT_NE(db2_find_template(kBlankNameCode + 1024), nullptr);
}

}  // namespace
}  // namespace krv::testing
