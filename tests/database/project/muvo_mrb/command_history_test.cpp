// The command-line history: 21 kept lines, the current line, the password mask.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "database/project/muvo_mrb/command_history.h"
#include "support/texts.h"

namespace {

using krv::testing::words_of;

void put(const std::string& line) {
    const auto words = words_of(line);
    krv::CMDPUT(words, static_cast<int32_t>(words.size()));
}

std::string previous(int32_t n) {
    std::array<char, 256> text{};
    int32_t length = -1;
    krv::CMDPRV(n, text, length);
    return std::string(text.data(), static_cast<std::size_t>(length));
}

std::string latest() {
    std::array<char, 256> text{};
    int32_t length = -1;
    krv::CMDLST(text, length);
    return std::string(text.data(), static_cast<std::size_t>(length));
}

std::string current() {
    std::array<char, 256> text{};
    int32_t length = -1;
    krv::CMDCUR(text, length);
    return std::string(text.data(), static_cast<std::size_t>(length));
}

// Each case starts from a session that has stored no line yet.
class CommandHistory : public ::testing::Test {
protected:
    void SetUp() override { krv::command_line_history() = krv::CommandLineHistory{}; }
};

TEST_F(CommandHistory, KeepsTheLast21LinesWrappingThroughSlot21) {
    EXPECT_EQ(latest(), "");
    EXPECT_EQ(current(), "");
    for (int i = 1; i <= 22; ++i) {
        put("LINE " + std::to_string(i));
    }
    EXPECT_EQ(latest(), "LINE 22");
    EXPECT_EQ(previous(0), "LINE 22");
    EXPECT_EQ(previous(1), "LINE 21");
    EXPECT_EQ(previous(20), "LINE 2");
    for (const int32_t n : {-1, 21, 1000}) {
        EXPECT_EQ(previous(n), "") << n;
    }
}

TEST_F(CommandHistory, GivesLinesFromTheirFirstNonBlankAndCutsLongOnes) {
    put("   NEW PIPE /P1  ");
    EXPECT_EQ(latest(), "NEW PIPE /P1  ");
    EXPECT_EQ(current(), "NEW PIPE /P1  ");
    put("     ");
    EXPECT_EQ(latest(), "");
    EXPECT_EQ(previous(1), "NEW PIPE /P1  ");
    put(std::string(300, 'X'));
    EXPECT_EQ(latest(), std::string(256, 'X'));
    EXPECT_EQ(previous(5), "");  // a slot never used
}

TEST_F(CommandHistory, NeverGivesAPasswordBack) {
    put("USER SYSTEM/secret");
    EXPECT_EQ(latest(), "USER SYSTEM/***");
    EXPECT_EQ(current(), "USER SYSTEM/***");
    const std::string set_line = "user admin /other";
    krv::CMDSET(set_line, static_cast<int32_t>(set_line.size()));
    EXPECT_EQ(current(), "user admin/***");
    // CMDSET touches the current line only.
    EXPECT_EQ(latest(), "USER SYSTEM/***");
    EXPECT_EQ(previous(1), "");
}

}  // namespace

namespace {

// Stores kept to be copied later leave the history as the same stores made
// at once, however many there were, and come before a store made at once.
TEST_F(CommandHistory, StoresLeftWaitingLeaveWhatStoresMadeAtOnceLeave) {
    for (const int kept : {3, 21, 22, 50}) {
        SCOPED_TRACE(kept);
        std::vector<std::string> texts;
        for (int i = 1; i <= kept; ++i) {
            const auto words = words_of("KEPT " + std::to_string(i) + " USER A/secret");
            texts.push_back(krv::command_history_text(words, static_cast<int32_t>(words.size())));
        }
        const auto at_once = [&] {
            krv::command_line_history() = krv::CommandLineHistory{};
            put("FIRST");
            for (int i = 1; i <= kept; ++i) put("KEPT " + std::to_string(i) + " USER A/secret");
            put("LAST");
            return krv::command_line_history();
        }();
        krv::command_line_history() = krv::CommandLineHistory{};
        put("FIRST");
        for (const std::string& text : texts) krv::CMDPUT_KEPT(text);
        put("LAST");
        const krv::CommandLineHistory& waited = krv::command_line_history();
        EXPECT_EQ(waited.slots, at_once.slots);
        EXPECT_EQ(waited.latest, at_once.latest);
        EXPECT_EQ(waited.current, at_once.current);
        // Read while they still wait: the query copies them first.
        krv::command_line_history() = krv::CommandLineHistory{};
        for (const std::string& text : texts) krv::CMDPUT_KEPT(text);
        EXPECT_EQ(latest(), "KEPT " + std::to_string(kept) + " USER A/***");
        EXPECT_EQ(current(), "KEPT " + std::to_string(kept) + " USER A/***");
    }
}

// Waiting stores copied in by a read start their ring again: batches of
// every size around the slots' count, read between, leave the history as
// the same stores made at once.
TEST_F(CommandHistory, WaitingStoresReadBetweenBatchesKeepTheirOrder) {
    for (const std::vector<int>& batches : std::vector<std::vector<int>>{{5, 30}, {22, 4, 43}, {21, 21, 1}, {1, 20, 2}}) {
        SCOPED_TRACE(testing::PrintToString(batches));
        std::vector<std::vector<std::string>> texts;
        int line = 0;
        for (const int size : batches) {
            texts.emplace_back();
            for (int i = 0; i < size; ++i) {
                const auto words = words_of("LINE " + std::to_string(++line));
                texts.back().push_back(krv::command_history_text(words, static_cast<int32_t>(words.size())));
            }
        }
        krv::command_line_history() = krv::CommandLineHistory{};
        for (int i = 1; i <= line; ++i) put("LINE " + std::to_string(i));
        const krv::CommandLineHistory at_once = krv::command_line_history();
        krv::command_line_history() = krv::CommandLineHistory{};
        for (const std::vector<std::string>& batch : texts) {
            for (const std::string& text : batch) krv::CMDPUT_KEPT(text);
            static_cast<void>(krv::command_line_history());
        }
        const krv::CommandLineHistory& waited = krv::command_line_history();
        EXPECT_EQ(waited.slots, at_once.slots);
        EXPECT_EQ(waited.latest, at_once.latest);
        EXPECT_EQ(waited.current, at_once.current);
    }
}

}  // namespace
