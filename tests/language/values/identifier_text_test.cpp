// Identifier texts read back into blocks, the navigation words, and owner
// walks on a corrupt design tree whose owners form a cycle.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "database/changes/navigation_fixture.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/elements/element_storage.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "identifier_blocks.h"
#include "language/values/element_identifiers.h"
#include "runtime/trace/trace_flags.h"
#include "runtime/trace/tracer.h"

namespace krv::testing {
namespace {

std::string text_of(const std::vector<int32_t>& block, int32_t& status, int32_t room = 200) {
    std::vector<char> field(static_cast<std::size_t>(room) + 10, '?');
    int32_t length = -1;
    IDRTXT(block, field, room, length, status);
    return std::string(field.data(), static_cast<std::size_t>(std::max(length, 0)));
}

std::vector<int32_t> codes_of(const std::string& word) {
    return {word.begin(), word.end()};
}

// Reads an identifier's text back into a block by the words the grammar
// reads: keywords, "=" references, NULREF, names after "/", counts, element
// types and attributes of the dictionary.
std::vector<int32_t> parsed(const std::string& text) {
    const std::vector<std::pair<std::string, int32_t>> keywords{
        {"LAST", kind::kLast}, {"FIRST", kind::kFirst}, {"PREV", kind::kPrevious}, {"NEXT", kind::kNext},
        {"TAIL", kind::kTail}, {"HEAD", kind::kHead},   {"MEMBER", kind::kMember},  {"CE", kind::kCurrent},
        {"SAME", kind::kSame}, {"END", kind::kEnd},     {"OF", kind::kOf},          {"TUBE", 19},
        {"IARRIVE", 20},       {"ILEAVE", 21}};
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    int32_t mode = Block::kLook;
    if (!words.empty() && words.front() == "GOTO") {
        mode = Block::kNavigate;
        words.erase(words.begin());
    }
    Block block(mode);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        bool keyword = false;
        for (const auto& [word, k] : keywords) {
            if (w == word) {
                block.word(k);
                keyword = true;
            }
        }
        if (keyword) continue;
        if (w == "NULREF") {
            block.reference(0, 0);
        } else if (w[0] == '=') {
            const std::size_t slash = w.find('/');
            block.reference(std::stoi(w.substr(1, slash - 1)), std::stoi(w.substr(slash + 1)));
        } else if (w[0] == '/') {
            block.name(w);
        } else if (std::isdigit(static_cast<unsigned char>(w[0])) != 0) {
            block.count(std::stoi(w));
        } else {
            const std::vector<int32_t> codes = codes_of(w);
            int32_t code = 0;
            bool found = false;
            ATNSYN(codes, static_cast<int32_t>(codes.size()), code, found);
            if (found) {
                block.type(w);
                continue;
            }
            int32_t data_type = 0;
            ATASYN(codes, static_cast<int32_t>(codes.size()), code, data_type, found);
            if (!found) return {};
            int32_t index = 1;
            if (i + 2 < words.size() && words[i + 1] == "NUM") {
                index = std::stoi(words[i + 2]);
                i += 2;
            }
            block.attribute(w, index);
        }
    }
    return block.words();
}

class IdentifierTexts : public NavigationTree {
protected:
    void TearDown() override {
        IDINIT();
        NavigationTree::TearDown();
    }
};

// The text carries the mode only where GOTO leads a navigating attribute;
// the other blocks of the table look.
TEST_F(IdentifierTexts, EachTextReadsBackToTheSameBlock) {
    using K = Block;
    struct Case {
        K block;
        std::string text;
    };
    const std::vector<Case> cases{
        {K(K::kLook).word(kind::kNext), "NEXT "},
        {K(K::kLook).word(kind::kPrevious).count(2), "PREV 2 "},
        {K(K::kLook).word(kind::kFirst).type("ZONE"), "FIRST ZONE "},
        {K(K::kLook).word(kind::kLast).type("EQUI").word(kind::kOf).name("/Z1"), "LAST EQUI OF /Z1 "},
        {K(K::kLook).word(kind::kFirst).word(kind::kMember).word(kind::kOf).name("/Z1"), "FIRST MEMBER OF /Z1 "},
        {K(K::kLook).type("EQUI").count(2).word(kind::kOf).name("/Z1"), "EQUI 2 OF /Z1 "},
        {K(K::kLook).word(kind::kEnd).word(kind::kOf).word(kind::kCurrent), "END OF CE "},
        {K(K::kLook).word(kind::kHead).word(kind::kOf).name("/B1"), "HEAD OF /B1 "},
        {K(K::kLook).word(kind::kTail).word(kind::kOf).name("/B1"), "TAIL OF /B1 "},
        {K(K::kLook).reference(0, 0), "NULREF "},
        {K(K::kLook).reference(11, 5), "=11/5 "},
        {K(K::kNavigate).attribute("OWNER", 1), "GOTO OWNER "},
        {K(K::kLook).attribute("OWNER", 1).word(kind::kOf).name("/E1"), "OWNER OF /E1 "},
        {K(K::kLook).word(kind::kSame), "SAME "},
    };
    for (const Case& c : cases) {
        const std::vector<int32_t> words = c.block.words();
        int32_t status = -1;
        const std::string text = text_of(words, status);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(parsed(text), words);
    }
}

TEST_F(IdentifierTexts, ABlockThatCannotBeReadAndATextThatDoesNotFitAreRefused) {
    int32_t status = 0;
    EXPECT_EQ(text_of({}, status), "");
    EXPECT_EQ(status, 117);
    EXPECT_EQ(text_of({5, 2, 11}, status), "") << "longer than its words";
    EXPECT_EQ(status, 117);
    EXPECT_EQ(text_of({4, 2, 30, 4}, status), "") << "a name of 30 characters in one word";
    EXPECT_EQ(status, 117);
    EXPECT_EQ(text_of({3, 2, 99}, status), "");
    EXPECT_EQ(status, 117);
    const std::vector<int32_t> long_block = Block(Block::kLook).word(kind::kLast).type("EQUI").word(kind::kOf).name("/Z1").words();
    EXPECT_EQ(text_of(long_block, status, 8), "LAST EQU");
    EXPECT_EQ(status, 221);
    std::array<char, 12> banner{};
    int32_t length = 0;
    IDBANN(banner, length);
    EXPECT_EQ(std::string(banner.data(), banner.size()), "ZODEZ 1.0   ");
    EXPECT_EQ(length, 9);
}

TEST_F(IdentifierTexts, TheNavigationWordsSwapInBackwardMode) {
    IDINIT();
    EXPECT_TRUE(IDQFOR());
    EXPECT_EQ(IDQNXT(), kDbDirectionForward);
    EXPECT_EQ(IDQPRV(), kDbDirectionBackward);
    EXPECT_EQ(IDPOSJ(true), kDbDirectionFromEnd);
    BACKWA();
    EXPECT_FALSE(IDQFOR());
    EXPECT_EQ(IDQNXT(), kDbDirectionBackward);
    EXPECT_EQ(IDQPRV(), kDbDirectionForward);
    EXPECT_EQ(IDPOSJ(false), kDbDirectionForward);
    EXPECT_EQ(IDPOSJ(true), kDbDirectionFromStart);
    FORWAR();
    EXPECT_TRUE(IDQFOR());
    IDSNXT(kDbDirectionBackward);
    EXPECT_FALSE(IDQFOR());
}

TEST_F(IdentifierTexts, OwnerWalksEndOnACycleOfOwnersWithTheCurrentElementBack) {
    // /B1 and /B1C1 owning each other.
    go("/B1");
    ASSERT_TRUE(db4_update_ce());
    const std::span<int32_t> branch = db4_current_entry()->record();
    branch[db4_record::kOwner] = words("/B1C1")[0];
    branch[db4_record::kOwner + 1] = words("/B1C1")[1];
    for (const auto& block : {Block(Block::kLook).type("ZONE"), Block(Block::kNavigate).word(kind::kFirst).type("ZONE"),
                              Block(Block::kNavigate).type("SITE").count(1)}) {
        go("/B1C2");
        const int32_t before = stacks();
        std::array<int32_t, 2> found{};
        int32_t type = 0;
        int32_t status = 0;
        IDEVSF(block.words(), false, found, type, status);
        EXPECT_EQ(status, 151);
        EXPECT_EQ(here(), "/B1C2");
        EXPECT_EQ(stacks(), before);
        EXPECT_EQ(db_last_error(), 0);
    }
}

TEST_F(IdentifierTexts, ReferencesAndCountsFindElementsOfTheDesignTree) {
    using K = Block;
    const auto evaluate = [](const std::vector<int32_t>& block, std::array<int32_t, 2>& found, int32_t& type) {
        int32_t status = -1;
        IDEVST(block, found, type, status);
        return status;
    };
    std::array<int32_t, 2> found{};
    int32_t type = 0;
    go("/P1");
    EXPECT_EQ(evaluate(K(K::kLook).word(kind::kLast).type("BRAN").word(kind::kOf).reference(words("/P1")[0], words("/P1")[1]).words(),
                       found, type),
              0);
    EXPECT_EQ(name_of(found), "/B2");
    EXPECT_EQ(type, pack_name("BRAN"));
    EXPECT_EQ(evaluate(K(K::kLook).word(kind::kPrevious).type("EQUI").words(), found, type), 0)
        << "the member before /P1 in /Z1";
    EXPECT_EQ(name_of(found), "/E2");
    EXPECT_EQ(here(), "/P1");
    EXPECT_EQ(evaluate(K(K::kLook).word(kind::kNext).type("EQUI").words(), found, type), 113);
    EXPECT_EQ(here(), "/P1");
}

TEST_F(IdentifierTexts, EachItemReadIsTracedAboveTraceLevelOne) {
    const bool enabled = MTRSEN(true);
    const bool entries = MTRSTB(false);
    const bool values = MTRSOU(true);
    const bool saved = MTRSSV(true);
    MTRSFL(kDatabaseAccessFlag, 2);
    go("/Z1");
    std::array<int32_t, 2> found{};
    int32_t type = 0;
    int32_t status = -1;
    const std::vector<int32_t> block =
        Block(Block::kLook).word(kind::kNext).word(kind::kOf).reference(words("/E1")[0], words("/E1")[1]).words();
    IDEVSF(block, false, found, type, status);
    MTRSFL(kDatabaseAccessFlag, 0);
    const std::string lines = trace_saved_lines();
    MTRSSV(saved);
    MTRSOU(values);
    MTRSTB(entries);
    MTRSEN(enabled);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(name_of(found), "/E2");
    const std::string reference = "=" + std::to_string(words("/E1")[0]) + "/" + std::to_string(words("/E1")[1]);
    for (const std::string& part : {std::string("pointer position: 7"), "reference   value: " + reference,
                                    std::string("pointer position: 4"), std::string("item: OF"),
                                    std::string("pointer position: 3"), std::string("item: NEXT")}) {
        EXPECT_NE(lines.find(part), std::string::npos) << part << " in\n" << lines;
    }
}

}  // namespace
}  // namespace krv::testing
