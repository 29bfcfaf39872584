// The kernel's fixture schemas as the build compiles them: every kernel data
// type in its place with its initial value, the three table kinds, targets,
// an own-page type, and stretches that need a second block.
#include <gtest/gtest.h>

#include <bit>
#include <string>

#include "system/text/name_codes.h"
#include "template_reader.h"

namespace krv::testing {
namespace {

TemplateReader fixture(const char* name) { return TemplateReader(std::string(KRV_FIXTURE_SCHEMA_DIR) + "/" + name); }

// The schema stores a real as its bit pattern in an integer word, so the tests compare bits and
// not values: 1.5f is 0x3FC00000.
int32_t real_word(float value) { return std::bit_cast<int32_t>(value); }

TEST(FixtureSchemas, EveryKernelTypeWithItsPlaceAndValue) {
    const TemplateReader file = fixture("kerna.dat");
    EXPECT_EQ(file.word(1, 2), name_code("KTSA"));
    const std::vector<int32_t> definition = file.definition(name_code("KALL"));
    const auto attributes = descriptors(definition);
    const std::vector<int32_t> skeleton = file.element_skeleton(name_code("KALL"));
    // Record word w is skeleton word w - 11.
    auto at = [&](int32_t offset) { return skeleton.at(static_cast<std::size_t>(offset - 11)); };
    struct Expected {
        std::string_view name;
        int32_t type, size, words;
        std::vector<int32_t> value;  // from the attribute's place on
    };
    // An array or text starts with a count word, and room for its full size follows. INTS has room
    // for 4 integers in 1 + 4 = 5 words; three are given, so the count is 3 and the last slot
    // stays 0. TEXA packs 10 characters four to a word, 1 + 3 = 4 words, first character in the
    // top byte. LOGS packs 40 bits into two words behind its count. A reference takes two words,
    // which makes REFS 1 + 3 * 2 = 7.
    const Expected expected[] = {
        {"INTA", 3, 1, 1, {-7}},
        {"INTS", 7, 4, 5, {3, 1, 2, 3, 0}},
        {"WRDA", 3, 1, 1, {name_code("KALL")}},
        {"REALA", 2, 1, 1, {real_word(1.5f)}},
        {"REALS", 6, 3, 4, {2, real_word(0.5f), real_word(-2.0f), 0}},
        {"LOGS", 9, 40, 3, {3, 0b101, 0}},
        {"REFA", 4, 1, 2, {0, 0}},
        {"REFS", 8, 3, 7, {0, 0, 0, 0, 0, 0, 0}},
        {"TEXA", 10, 10, 4, {6, 'a' << 24 | 'b' << 16 | 'c' << 8 | ' ', 'd' << 24 | 'e' << 16, 0}},
        {"POSA", 6, 3, 4, {3, real_word(1), real_word(2), real_word(3)}},
        {"ORIA", 6, 3, 4, {0, 0, 0, 0}},
        {"NOCL", 3, 1, 1, {0}},
    };
    // Starting from 0 with a strict comparison also proves that none of these attributes is
    // dynamic, since a dynamic one has place 0.
    int32_t previous_place = 0;
    for (const Expected& e : expected) {
        SCOPED_TRACE(std::string(e.name));
        const Descriptor& descriptor = attributes.at(pack_name(e.name));
        EXPECT_EQ(descriptor.type, e.type);
        EXPECT_EQ(descriptor.size, e.size);
        EXPECT_EQ(descriptor.words, e.words);
        EXPECT_GT(descriptor.place, previous_place) << "fixed attributes lie in the order declared";
        previous_place = descriptor.place;
        // Each value lists as many words as the attribute occupies, so the unused tail is checked
        // to be zero too.
        for (std::size_t i = 0; i < e.value.size(); ++i) EXPECT_EQ(at(descriptor.place + static_cast<int32_t>(i)), e.value[i]);
    }
    EXPECT_EQ(attributes.at(name_code("NOCL")).extra, 1);
    EXPECT_EQ(attributes.at(name_code("INTA")).extra, 0);
    EXPECT_EQ(attributes.at(name_code("INTA")).place, 11);

    // Two logicals share a word: bit 0 set (true), bit 1 clear (false).
    const Descriptor& first = attributes.at(name_code("LOGA"));
    const Descriptor& second = attributes.at(name_code("LOGB"));
    EXPECT_EQ(first.type, 5);
    // The place of a logical packs two numbers: the low 20 bits are the record word, the bits
    // above them the bit within that word. LOGB's place is therefore 1 << 20 plus the word it
    // shares with LOGA.
    EXPECT_EQ(first.place & 0xFFFFF, second.place & 0xFFFFF);
    EXPECT_EQ(first.place >> 20, 0);
    EXPECT_EQ(second.place >> 20, 1);
    EXPECT_EQ(at(first.place & 0xFFFFF), 1);

    // Targets: any, or the listed types.
    EXPECT_EQ(attributes.at(name_code("REFA")).length, 10);
    // A count of -1 stands for any type and adds no codes. REFT's two codes lengthen its
    // descriptor from 10 words to 12.
    EXPECT_EQ(attributes.at(name_code("REFA")).target_count, -1);
    const Descriptor& restricted = attributes.at(name_code("REFT"));
    EXPECT_EQ(restricted.length, 12);
    EXPECT_EQ(restricted.target_count, 2);
    EXPECT_EQ(restricted.targets, (std::vector<int32_t>{name_code("KALL"), name_code("TABS")}));

    // Dynamic attributes: place 0, and in the da skeleton only with a value.
    const Descriptor& dynamic_text = attributes.at(name_code("TEXB"));
    EXPECT_EQ(dynamic_text.place, 0);
    EXPECT_EQ(dynamic_text.words, 3);
    EXPECT_EQ(attributes.at(name_code("INTD")).place, 0);
    // Each entry is the attribute's code, then type << 26 with the number of value words in the
    // low bits, then the value. TEXB has type 10 and 3 words: count 2, "xy" and an empty word.
    // INTD has no initial value and so no entry.
    EXPECT_EQ(file.da_skeleton(name_code("KALL")),
              (std::vector<int32_t>{name_code("TEXB"), 10 << 26 | 3, 2, 'x' << 24 | 'y' << 16, 0,
                                    name_code("LOGD"), 5 << 26 | 1, 1}));
    EXPECT_EQ(definition[9], 19);
    // Offset 10 leads to the member list, offset 12 to the owners; -1 as a member means any type.
    EXPECT_EQ(definition_list(definition, 10), std::vector<int32_t>{-1});
    EXPECT_EQ(definition_list(definition, 12), std::vector<int32_t>{name_code("WORL")});
}

TEST(FixtureSchemas, TablesOwnPagesAndHardTypes) {
    const TemplateReader file = fixture("kerna.dat");
    const auto tables = descriptors(file.definition(name_code("TABS")));
    // Types 14, 15 and 16 are tables keyed by integer, name and reference; their definitions start
    // with 2, 1 and 3, a different order.
    EXPECT_EQ(tables.at(name_code("KNAM")).type, 15);
    EXPECT_EQ(tables.at(name_code("KNAM")).words, 6);
    EXPECT_EQ(tables.at(name_code("KINT")).type, 14);
    EXPECT_EQ(tables.at(name_code("KINT")).size, 3);
    EXPECT_EQ(tables.at(name_code("KINT")).words, 7);
    EXPECT_EQ(tables.at(name_code("KREF")).type, 16);
    EXPECT_EQ(tables.at(name_code("KREF")).targets, std::vector<int32_t>{name_code("KALL")});
    EXPECT_EQ(tables.at(name_code("KNAF")).place, 0);

    const std::vector<int32_t> skeleton = file.element_skeleton(name_code("TABS"));
    const auto integer_table = static_cast<std::size_t>(tables.at(name_code("KINT")).place - 11);
    EXPECT_EQ(skeleton.at(integer_table), 3) << "count of entries";
    // Empty table entries are filled with -2147483647, one above the least 32-bit integer, and not
    // with 0.
    for (std::size_t i = 1; i <= 6; ++i) EXPECT_EQ(skeleton.at(integer_table + i), -2147483647);

    const std::vector<int32_t> name_keyed = file.definition(name_code("KNAM"));
    EXPECT_EQ(std::vector<int32_t>(name_keyed.begin(), name_keyed.begin() + 3),
              (std::vector<int32_t>{1, name_code("KNAM"), 9}));
    EXPECT_EQ(file.definition(name_code("KNAF"))[2], 0);
    const std::vector<int32_t> integer = file.definition(name_code("KINT"));
    EXPECT_EQ(std::vector<int32_t>(integer.begin(), integer.begin() + 5),
              (std::vector<int32_t>{2, name_code("KINT"), 1, 2, 1}));
    const std::vector<int32_t> reference = file.definition(name_code("KREF"));
    EXPECT_EQ(std::vector<int32_t>(reference.begin(), reference.begin() + 4),
              (std::vector<int32_t>{3, name_code("KREF"), 0, 2}));
    for (const std::vector<int32_t>* table : {&name_keyed, &integer, &reference}) {
        EXPECT_NE((*table)[0] & 63, 0) << "the kernel never makes a table definition current";
        EXPECT_EQ(file.row((*table)[1]).sizes[1], 0);
    }

    const std::vector<int32_t> own_page = file.definition(name_code("OWNP"));
    // 64 is bit 6, so the low six bits stay clear and still mark this as an element definition,
    // not a table.
    EXPECT_EQ(own_page[0], 64);
    EXPECT_EQ(own_page[3], 0);
    EXPECT_EQ(file.row(name_code("OWNP")).blocks[1], 0) << "no fixed attribute: no element skeleton";
    EXPECT_EQ(file.definition(name_code("TABS"))[3], 2) << "members free";
    // Word 2 of a definition names the base type: KALH points to KALL, and KALL, being no variant,
    // to itself.
    EXPECT_EQ(file.definition(name_code("KALH"))[2], name_code("KALL"));
    EXPECT_EQ(file.definition(name_code("KALL"))[2], name_code("KALL"));
}

TEST(FixtureSchemas, TypesOfOneSchemaOnlyAndListsWithinIt) {
    const TemplateReader second = fixture("kernb.dat");
    EXPECT_EQ(second.word(1, 2), name_code("KTSB"));
    EXPECT_EQ(second.word(1, 3), 2);
    EXPECT_EQ(second.lookup().size(), 2u);
    EXPECT_EQ(second.definition(name_code("ONLYB"))[1], name_code("ONLYB"));
    // The world lists only the members that its own schema defines.
    EXPECT_EQ(definition_list(second.definition(name_code("WORL")), 10), std::vector<int32_t>{name_code("ONLYB")});
}

TEST(FixtureSchemas, StretchesLongerThanABlockAreChained) {
    const TemplateReader file = fixture("kernc.dat");
    EXPECT_EQ(file.word(1, 5), 100);
    EXPECT_EQ(file.word(1, 7), 2);
    EXPECT_EQ(file.word(2, 511), 3) << "700 lookup words: 511 and a link, then 189";
    EXPECT_EQ(file.lookup().size(), 100u);

    const LookupRow one_block = file.row(name_code("LONGA"));
    EXPECT_EQ(one_block.sizes[0], 511);
    EXPECT_EQ(file.word(one_block.blocks[0], 511), 0) << "no link after exactly 511 words";
    const LookupRow two_blocks = file.row(name_code("LONGB"));
    ASSERT_EQ(two_blocks.sizes[0], 512);
    // A block has 511 words of data and a link in word 511, with 0 for the end. One word more than
    // that needs a second block, which here directly follows the first.
    EXPECT_EQ(file.word(two_blocks.blocks[0], 511), two_blocks.blocks[0] + 1);
    const std::vector<int32_t> definition = file.definition(name_code("LONGB"));
    EXPECT_EQ(definition.back(), name_code("WORL")) << "the 512th word, the one owner, in the second block";
    EXPECT_EQ(descriptors(definition).size(), 71u);
}

}  // namespace
}  // namespace krv::testing
