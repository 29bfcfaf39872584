// The legal-key tables: where a key is found, whether it suits a component
// type, and the two-way classification of tee and olet keys.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "drawings/isometric/symbols/symbol_keys.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

std::array<int32_t, 4> legal_key_words(std::string_view text) {
    std::array<int32_t, 4> key;
    key.fill(' ');
    for (std::size_t i = 0; i < std::min<std::size_t>(4, text.size()); ++i) key[i] = static_cast<unsigned char>(text[i]);
    return key;
}

// The groups the spool engine names by number come from the same table the
// key checks use.
TEST(LegalSymbolKeys, GroupTypes) {
    const std::pair<int32_t, std::string_view> cases[] = {
        {1, "CROS"}, {3, "BEND"}, {9, "OLET"}, {14, "WELD"}, {15, "ATTA"}, {20, "FLAN"}, {25, "VENT"}};
    for (const auto& [group, noun] : cases) EXPECT_EQ(legal_key_group_type(group), pack_name(noun)) << group;
    EXPECT_EQ(legal_key_group_type(0), 0);
    EXPECT_EQ(legal_key_group_type(26), 0);
}

TEST(LegalSymbolKeys, TablesAndPatterns) {
    struct Case {
        std::string_view key;
        int32_t table;
        int32_t index;  // 0: not checked
    };
    const Case cases[] = {
        {"ELSC", kLegalKeyPattern, 14},   // its own entry among the elbows
        {"ELXX", kLegalKeyNotFound, 75},  // no table has it; the last position tried
        {"FLBL", kLegalKeyMain, 15},      // the blind flange comes before the flange
        {"TRBW", kLegalKeyPattern, 69},   // through TR**
        {"TRXX", kLegalKeyNotFound, 0},   // XX is no end type
        {"X1AB", kLegalKeyMain, 132},     // X@**: any last two after 1 to 4
        {"X9AB", kLegalKeyNotFound, 0},
        {"PB5D", kLegalKeyPattern, 34},   // PB+D: a digit 1 to 9
        {"PB**", kLegalKeyPattern, 34},
        {"PB0D", kLegalKeyNotFound, 0},
        {"L3FL", kLegalKeyPattern, 28},   // L@FL
        {"UNIV", kLegalKeyPattern, 54},
        {"WW  ", kLegalKeyPattern, 74},
        {"VVFL", kLegalKeyMain, 114},     // VV**
        {"Y2BW", kLegalKeyMain, 131},
        {"EXBW", kLegalKeyMain, 54},      // EX** comes before its own entry at 88
        {"INPP", kLegalKeyPattern, 75},   // the last pattern entry
    };
    for (const Case& c : cases) {
        int32_t index = -1;
        int32_t table = -1;
        LGSKEY(legal_key_words(c.key), index, table);
        EXPECT_EQ(table, c.table) << c.key;
        if (c.index != 0) {
            EXPECT_EQ(index, c.index) << c.key;
        }
    }
}

TEST(LegalSymbolKeys, KeysSuitTheirComponentTypes) {
    struct Case {
        std::string_view key;
        std::string_view type;
        std::string_view key_type;
        int32_t result;
    };
    const Case cases[] = {
        {"ELSC", "ELBO", "ELBO", 0},
        {"ELSC", "BEND", "ELBO", 2},  // a bend is strict
        {"TRBW", "TRAP", "TRAP", 0},
        {"TRBW", "VALV", "TRAP", 1},
        {"UNIV", "VALV", "PCOM", 0},  // legal for every type
        {"UNIV", "CROS", "PCOM", 0},
        {"FLBL", "FLAN", "FBLI", 0},  // a flange takes the blind-flange keys
        {"FLBL", "FBLI", "FBLI", 0},
        {"TEBW", "OLET", "TEE", 0},   // tees and olets take each other's keys
        {"WT**", "TEE", "OLET", 0},
        {"Y1BW", "TEE", "TEE", 0},
        {"X2BW", "CROS", "CROS", 0},
        {"RP  ", "PCOM", "PCOM", 0},
        {"FLOW", "VALV", "ATTA", 2},  // an attachment's key suits nothing else
        {"VVFL", "GASK", "VALV", 1},
    };
    for (const Case& c : cases) {
        int32_t index = 0;
        int32_t result = 0;
        LGSKEY(legal_key_words(c.key), index, result);
        int32_t key_type = 0;
        LGGTYP(legal_key_words(c.key), pack_name(c.type), index, key_type, result);
        EXPECT_EQ(key_type, pack_name(c.key_type)) << c.key << " " << c.type;
        EXPECT_EQ(result, c.result) << c.key << " " << c.type;
    }
    int32_t key_type = -1;
    int32_t result = kLegalKeyNotFound;
    LGGTYP(legal_key_words("ELXX"), pack_name("ELBO"), 75, key_type, result);
    EXPECT_EQ(key_type, 0);
    EXPECT_EQ(result, 1);
}

TEST(LegalSymbolKeys, TeeAndOletKeys) {
    EXPECT_EQ(ITEOL(pack_name("TEE"), legal_key_words("TEBW")), 1);
    EXPECT_EQ(ITEOL(pack_name("TEE"), legal_key_words("TPUL")), 1);
    EXPECT_EQ(ITEOL(pack_name("TEE"), legal_key_words("WTCP")), 2);
    EXPECT_EQ(ITEOL(pack_name("TEE"), legal_key_words("ITFL")), 2);
    // Neither list: with no element to read, an olet stays an olet.
    EXPECT_EQ(ITEOL(pack_name("OLET"), legal_key_words("ABCD")), 2);
    EXPECT_EQ(ITEOL(pack_name("TEE"), legal_key_words("ABCD")), 1);
}

}  // namespace
}  // namespace krv
