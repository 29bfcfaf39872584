// The graph interpreter over hand-built graph words, through the real parse
// entry: lines read from the line source, scanned, walked and delivered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/sp/command_fixture.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_records.h"

namespace krv::testing {
namespace {

using W = GraphWords;

// These graph numbers come back in the delivered list as the first half of each step pair.
constexpr int32_t kRoot = 1;
constexpr int32_t kMake = 2;
constexpr int32_t kList = 3;

// MAKE, a newline, then two parenthesised word lists and a newline: the
// lists are nested output lists of their own.
void make_command(GraphWords& g) {
    // ROOT calls MAKE and jumps back to its own start, so a finished command leaves the walk ready
    // for the next one.
    g.graph("ROOT", kRoot);
    g.label("start");
    g.node(W::call("MAKE"), {}, W::jump("start"));
    g.end_of_alternatives();

    // The last argument is a step recorded on entering the graph, before any token: the delivered
    // list begins with step 1 and only then holds the word MAKE.
    g.graph("MAKE", kMake, 1);
    g.node(W::keyword("MAKE", 4), {2}, W::jump("m1"));
    g.end_of_alternatives();
    g.label("m1");
    // This newline falls inside the command. The first line ends here with the walk waiting at m2,
    // which is why it is reported as incomplete.
    g.node(W::token_class(1), {}, W::jump("m2"));
    g.end_of_alternatives();
    g.label("m2");
    g.node(W::call("LIST"), {}, W::jump("m3"));
    g.end_of_alternatives();
    g.label("m3");
    g.node(W::call("LIST"), {}, W::jump("m4"));
    g.end_of_alternatives();
    g.label("m4");
    g.node(W::token_class(1), {9}, W::back());
    g.end_of_alternatives();

    // The entry step opens a nested output list and kCloseListStep, recorded after the closing
    // parenthesis, ends it. Both must stay paired on every way through the graph.
    g.graph("LIST", kList, kOpenListStep);
    g.node(W::token_class(8), {}, W::jump("l1"));
    g.end_of_alternatives();
    g.label("l1");
    // The word test loops on l1 and the closing parenthesis is the other choice there, so a list
    // may hold no words at all.
    g.node(W::token_class(2), {4}, W::jump("l1"));
    g.node(W::token_class(9), {kCloseListStep}, W::back());
    g.end_of_alternatives();
}

// Token items as the delivered list holds them.
std::vector<int32_t> word_item(std::string_view word) {
    // An item is the negated class, the count of integers that follow, then the payload. For "A"
    // the payload is the length 1 and one packed word, so the item has four integers and item[1]
    // becomes 4 - 2 = 2.
    std::vector<int32_t> item{-2, 0, static_cast<int32_t>(word.size())};
    for (int32_t w : pack_text(word)) item.push_back(w);
    item[1] = static_cast<int32_t>(item.size()) - 2;
    return item;
}

void append(std::vector<int32_t>& list, std::initializer_list<std::vector<int32_t>> items) {
    for (const auto& item : items) list.insert(list.end(), item.begin(), item.end());
}

const std::vector<int32_t> kNewline{-1, 0};
const std::vector<int32_t> kOpen{-8, 0};
const std::vector<int32_t> kClose{-9, 0};
// A step pair starts with a positive graph number, while a token item starts with a negative
// class, so the two can be told apart in one flat list.
std::vector<int32_t> step(int32_t graph, int32_t s) { return {graph, s}; }

class GraphInterpreter : public CommandPathTest {
protected:
    void SetUp() override {
        CommandPathTest::SetUp();
        make_command(words);
        install(words.tables());
    }
    GraphWords words;
};

TEST_F(GraphInterpreter, NestedListsOfTheSecondLineComeLastOpenedFirst) {
    ParsedLine first = parse("MAKE");
    std::vector<int32_t> expected;
    append(expected, {step(kMake, 1), word_item("MAKE"), step(kMake, 2), kNewline});
    EXPECT_EQ(first.delivered, expected);
    EXPECT_TRUE(first.incomplete);

    // The list of (C) was opened last and is delivered first, then the list of (A B). The items of
    // MAKE itself, the newline and step 9, follow both.
    ParsedLine second = parse("(A B) (C)");
    expected.clear();
    append(expected, {step(kList, kOpenListStep), kOpen, word_item("C"), step(kList, 4), kClose,
                      step(kList, kCloseListStep)});
    append(expected, {step(kList, kOpenListStep), kOpen, word_item("A"), step(kList, 4), word_item("B"),
                      step(kList, 4), kClose, step(kList, kCloseListStep)});
    append(expected, {kNewline, step(kMake, 9)});
    EXPECT_EQ(second.delivered, expected);
    EXPECT_TRUE(ci_at_root_start());
    EXPECT_EQ(errors(), "");
}

TEST_F(GraphInterpreter, AFailingSecondLineDeliversNothingAndCanBeRetyped) {
    parse("MAKE");
    const ParsedLine failed = parse("(A B) X");
    EXPECT_TRUE(failed.delivered.empty());
    // Reading the errors also clears them, so the empty report expected after the retyped line
    // covers that line alone.
    const std::string report = errors();
    EXPECT_NE(report.find("(47,15)"), std::string::npos) << report;
    EXPECT_NE(report.find("(A B) ^^X"), std::string::npos) << report;

    // This line can only pass if the failed one put the walk back to m2, where the first list is
    // expected, although (A B) had already been accepted.
    const ParsedLine retyped = parse("(A) (B)");
    ASSERT_FALSE(retyped.delivered.empty());
    EXPECT_EQ(retyped.delivered.back(), 9);
    EXPECT_EQ(errors(), "");
}

TEST_F(GraphInterpreter, ANewlineWhereNoneFitsIsReportedAsAnIncompleteCommand) {
    parse("MAKE");
    // After one list the walk stands at m3, where LIST must begin with a parenthesis. The end of
    // the line gets its own message there, not the one for an unexpected word.
    EXPECT_TRUE(parse("(A)").delivered.empty());
    EXPECT_NE(errors().find("(47,62)"), std::string::npos);
}

TEST_F(GraphInterpreter, AnEmptyLineLeavesTheCommandWhereItWas) {
    parse("MAKE");
    // Nothing at m2 takes a newline either, yet a line with no tokens does not end the command:
    // the two lists are still accepted afterwards.
    const ParsedLine empty = parse("");
    EXPECT_TRUE(empty.delivered.empty());
    EXPECT_TRUE(empty.incomplete);
    EXPECT_FALSE(parse("(A) (B)").delivered.empty());
}

TEST_F(GraphInterpreter, DeliveredItemsPastTheCapacityDeliverNothing) {
    parse("MAKE");
    std::string words_line = "(";
    // Each A delivers a four-integer item and a two-integer step pair, so the 600 words alone need
    // 3600 integers.
    for (int i = 0; i < 600; ++i) words_line += " A";
    words_line += ") (B)";
    const ParsedLine line = parse(words_line);
    EXPECT_TRUE(line.delivered.empty());
    EXPECT_NE(errors().find("(47,19)"), std::string::npos);
}

// A keyword entry with minimum 3 and 7 letters, and one whose negative
// minimum makes the match carry the whole keyword.
class Keywords : public CommandPathTest {
protected:
    void SetUp() override {
        CommandPathTest::SetUp();
        words.graph("ROOT", kRoot);
        words.label("start");
        words.node(W::call("WORDS"), {}, W::jump("start"));
        words.end_of_alternatives();
        words.graph("WORDS", 2);
        words.node(W::keyword("ABCDEFG", 3), {1}, W::jump("nl"));
        // The size of the negative minimum still counts as the shortest abbreviation, so LONG,
        // with four letters, matches.
        words.node(W::keyword("LONGWORD", -4), {2}, W::jump("nl"));
        words.end_of_alternatives();
        words.label("nl");
        words.node(W::token_class(1), {}, W::back());
        words.end_of_alternatives();
        install(words.tables());
    }
    GraphWords words;
};

TEST_F(Keywords, AbbreviationsFromTheMinimumToTheFullLengthMatch) {
    const struct {
        std::string_view line;
        bool matches;
    } cases[] = {
        {"ABC", true},  {"ABCD", true},  {"abcde", true}, {"ABCDEF", true},
        {"ABCDEFG", true}, {"AB", false},  {"ABCDEFGH", false}, {"ABCDX", false}, {"ABD", false},
    };
    // The refused lines fail in different ways: AB is too short, ABCDEFGH is longer than the
    // keyword, and ABCDX and ABD differ in a letter. A refused line must leave the walk at the
    // root for the next case.
    for (const auto& c : cases) {
        const ParsedLine line = parse(c.line);
        EXPECT_EQ(!line.delivered.empty(), c.matches) << c.line;
        errors();
    }
}

TEST_F(Keywords, ANegativeMinimumPutsTheWholeKeywordIntoTheToken) {
    const ParsedLine line = parse("LONG");
    std::vector<int32_t> expected;
    append(expected, {word_item("LONGWORD"), step(2, 2), kNewline});
    EXPECT_EQ(line.delivered, expected);
}

// A graph that calls itself before taking any token.
TEST_F(CommandPathTest, AGraphStackDeeperThanTheLimitFailsTheLine) {
    GraphWords words;
    words.graph("ROOT", kRoot);
    words.label("start");
    words.node(W::call("DEEP"), {}, W::jump("start"));
    words.end_of_alternatives();
    words.graph("DEEP", 2);
    // The self-call comes before the word test, so the walk goes deeper without using up the A and
    // meets the limit before it can try the alternative that would take it.
    words.node(W::call("DEEP"), {}, W::back());
    words.node(W::token_class(2), {}, W::back());
    words.end_of_alternatives();
    install(words.tables());
    EXPECT_TRUE(parse("A").delivered.empty());
    EXPECT_NE(errors().find("(47,14)"), std::string::npos);
    // The overflow must also unwind the graph stack, or the next line would start deep inside
    // DEEP.
    EXPECT_EQ(ci_interpreter().depth, 0);
}

}  // namespace
}  // namespace krv::testing

namespace krv::testing {
namespace {

TEST_F(CommandPathTest, UntilAModuleInstallsItsEntriesTheDummiesAnnounceThemselves) {
    ::testing::internal::CaptureStdout();
    // No tables or entries are installed here, so the parse itself reaches the SPSYN2 dummy.
    // ACTION is then called by hand.
    parse("A");
    int32_t graph = 1;
    int32_t step = 1;
    ACTION(graph, step);
    const std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("Dummy sp/SPSYN2 called"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Dummy sp/ACTION called"), std::string::npos) << printed;
    errors();
}

}  // namespace
}  // namespace krv::testing

#include "database/dictionary/attlib.h"

namespace krv::testing {
namespace {

// A class test for element types converts a word through the build's
// dictionary; the token item then carries the type's class and code.
TEST_F(CommandPathTest, AWordNamingAnElementTypePassesAnElementTypeTest) {
    int32_t status = -1;
    // The dictionary must be open before the parse, since the class 29 test looks the word up in
    // it.
    ATTOPE("/" KRV_ATTLIB_FILE, status);
    ASSERT_EQ(status, 0);
    GraphWords words;
    words.graph("ROOT", 1);
    words.label("start");
    words.node(GraphWords::token_class(29), {}, GraphWords::jump("start"));
    words.node(GraphWords::token_class(1), {}, GraphWords::jump("start"));
    words.end_of_alternatives();
    install(words.tables());
    // The item has class 29 and one payload integer, the type's code, followed by the newline
    // item. No step pairs appear because neither node records a step.
    EXPECT_EQ(parse("ZONE").delivered, (std::vector<int32_t>{-29, 1, 640'493, -1, 0}));
    EXPECT_TRUE(parse("NOTATYPE").delivered.empty());
    errors();
}

}  // namespace
}  // namespace krv::testing
