// The message-file compiler: the source format, its refusals (which fail the
// build), and the message file the build compiles from data/messages.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "runtime/messages/message_file_layout.h"
#include "runtime/messages/message_fixture.h"
#include "runtime/messages/message_routines.h"

namespace krv::testing {
namespace {

using Lines = std::vector<std::string>;

class MessageCompiler : public MessageTest {};

// The raw string hands the backslashes to the compiler untouched, so the escapes are resolved
// there and not by C++. A line that starts with a quote after a blank or tab continues the message
// above it, while " 240 900" is indented too but starts with a number and so opens a new message.
// The pairs need not ascend: (1, 1) comes after (240, 900).
TEST_F(MessageCompiler, TheSourceFormat) {
    open(R"(# a comment line, then a blank one

7 1 "quote \" backslash \\ new\nline"   # a comment after the text
7 2 "continued "
    "over "
	"lines"
7 3 "trailing blanks   "
7 4 ""
 240 900 "last pair"
1 1 "first pair"
)");
    EXPECT_EQ(MR_Message::GetMessage(7, 1), "quote \" backslash \\ new\nline");
    EXPECT_EQ(MR_Message::GetMessage(7, 2), "continued over lines");
    EXPECT_EQ(MR_Message::GetMessage(7, 3), "trailing blanks   ");
    EXPECT_EQ(MR_Message::GetMessage(7, 4), "");
    EXPECT_EQ(MR_Message::GetMessage(240, 900), "last pair");
    EXPECT_EQ(MR_Message::GetMessage(1, 1), "first pair");
    EXPECT_EQ(requests.lines, Lines{});
    // Message 4 has an empty text but still counts as defined, and the walk ends there with 0
    // without running on into module 240.
    EXPECT_EQ(MR_Message::NextMessageNumber(7, 4), 0);
}

// Each source is compiled over an output file that already holds "left alone". A refusal must give
// status 1, name the source line and leave that file as it was, so a failed build does not replace
// a good message file.
TEST_F(MessageCompiler, DuplicatesAndMalformedTextsAreRefused) {
    struct Case {
        std::string source;
        std::string error;
    };
    const Case cases[] = {
        {"1 1 \"a\"\n1 2 \"b\"\n1 1 \"c\"\n", ":3: message (1, 1) is defined again (first at line 1)"},
        {"1 1 \"#Q\"\n", ":1: message (1, 1): unknown insert escape #Q"},
        {"1 1 \"#i\"\n", ":1: message (1, 1): unknown insert escape #i"},
        {"1 1 \"#0I\"\n", ":1: message (1, 1): unknown insert escape #0"},
        {"1 1 \"ends #\"\n", ":1: message (1, 1): the text ends with a lone '#'"},
        {"1 1 \"ends #5\"\n", ":1: message (1, 1): unknown insert escape #5"},
        {"1 1 \"#3#\"\n", ":1: message (1, 1): #3# names a slot for a plain '#'"},
        {"1 1 \"#I#S#I#S#I#S#I#S#I #S\"\n", ":1: message (1, 1): more than 9 inserts of the kind of #S"},
        {"1 1 \"#R#D#R#D#R#D#R#D#R #B\"\n", ":1: message (1, 1): more than 9 inserts of the kind of #B"},
        {"1 1 \"#N\"\n  \"#N#N#N#N#N#N#N#N#N\"\n", ":1: message (1, 1): more than 9 inserts of the kind of #N"},
        {"0 1 \"x\"\n", ":1: module 0 is outside 1 to 240"},
        {"241 1 \"x\"\n", ":1: module 241 is outside 1 to 240"},
        {"1 901 \"x\"\n", ":1: message number 901 is outside 1 to 900"},
        {"1 \"x\"\n", ":1: expected the message number as a whole number"},
        {"x 1 \"x\"\n", ":1: expected the module number as a whole number"},
        {"1 1 x\n", ":1: expected the text in double quotes"},
        {"1 1 \"open\n", ":1: the text has no closing quote"},
        {"1 1 \"a\" b\n", ":1: unexpected characters after the closing quote"},
        {"1 1 \"a\\tb\"\n", ":1: unknown backslash escape \\t"},
        {"1 1 \"tab\there\"\n", ":1: the text holds a character that is not printable ASCII (code 9)"},
        {"1 1 \"\xC3\xA9\"\n", ":1: the text holds a character that is not printable ASCII (code 195)"},
        {"\"no message\"\n", ":1: a text that continues a message must be indented"},
        {"  \"no message\"\n", ":1: a continued text follows no message"},
        {"1 1 \"" + std::string(1025, 'x') + "\"\n", ":1: message (1, 1) is longer than 1024 characters"},
    };
    const std::string source = path("bad.txt");
    const std::string output = path("bad.bin");
    write_whole_file(output, "left alone");
    for (const Case& c : cases) {
        write_whole_file(source, c.source);
        const CompilerRun run = run_msgc(source, output);
        EXPECT_EQ(run.status, 1) << c.source;
        // The expected error is searched for as a part of the output, since some entries leave out
        // the end of the message, such as the hint that follows "a lone '#'".
        EXPECT_NE(run.errors.find(source + c.error), std::string::npos) << c.source << "\n" << run.errors;
        EXPECT_EQ(read_whole_file(output), "left alone") << c.source;
    }

    // Every error of a source is reported, in line order.
    write_whole_file(source, "1 1 \"#Q\"\n1 1 \"b\"\n2 2 \"#\"\n");
    const CompilerRun run = run_msgc(source, output);
    EXPECT_EQ(run.errors, source + ":1: message (1, 1): unknown insert escape #Q\n" + source +
                              ":2: message (1, 1) is defined again (first at line 1)\n" + source +
                              ":3: message (2, 2): the text ends with a lone '#' (write ## for one '#')\n");
    EXPECT_EQ(run_msgc(path("absent.txt"), output).status, 1);
}

TEST_F(MessageCompiler, TheFileIsLaidOutAsTheReaderExpects) {
    // Module 2 has messages on both sides of module 121 in the source, so its entries must be
    // gathered into one table whatever the source order.
    const std::string file = compile("2 61 \"b\"\n121 1 \"c\"\n2 1 \"a\"\n");
    const std::vector<int32_t> words = read_words(file);
    namespace layout = message_file;
    // The reader works in whole records, so the last one must be filled up to its full length.
    ASSERT_EQ(words.size() % layout::kRecordWords, 0u);
    // Two modules, each with its entry table after the index records.
    EXPECT_EQ(words[layout::kRecordWords + 1], 3);                   // record 2, word 2: module 2
    // A base is the number of the record just before the module's entry table. Module 2's table
    // follows record 3, and module 121's follows that table. Module 121 is the first one indexed
    // in record 3, since record 2 has room for 120 modules.
    EXPECT_EQ(words[2 * layout::kRecordWords], 3 + layout::kEntryRecords);  // record 3, word 1: module 121
    // Three leading records, two entry tables and one record of texts. Each of the three texts
    // takes a length word and one word for its character, six words in all, so one record is
    // enough.
    EXPECT_EQ(words.size(), static_cast<std::size_t>(layout::kRecordWords) * (3 + 2 * layout::kEntryRecords + 1));
}

// The texts of the build's message file: every source line is in it, and the
// messages that the routines of these layers raise have a text.
TEST_F(MessageCompiler, TheBuildsMessageFileHoldsEverySourceMessage) {
    MR_Message::Open(KRV_MESSAGE_FILE);
    ASSERT_TRUE(requests.lines.empty());
    std::ifstream source(KRV_MESSAGE_SOURCE);
    // Matches a line that opens a message: two numbers and a quote. Comments and continued texts
    // do not match, so a message over several lines is listed once.
    const std::regex message_line(R"(^\s*(\d+)\s+(\d+)\s+")");
    std::set<std::pair<int, int>> listed;
    std::string line;
    while (std::getline(source, line)) {
        std::smatch match;
        if (!std::regex_search(line, match, message_line)) continue;
        listed.emplace(std::stoi(match[1]), std::stoi(match[2]));
    }
    std::set<std::pair<int, int>> found;
    // Both walks start from 0 and take 0 as the end, which works because modules and message
    // numbers start at 1.
    for (int module = MR_Message::NextModuleNumber(0); module != 0; module = MR_Message::NextModuleNumber(module)) {
        for (int number = MR_Message::NextMessageNumber(module, 0); number != 0;
             number = MR_Message::NextMessageNumber(module, number)) {
            found.emplace(module, number);
        }
    }
    // Comparing whole sets catches both a source message that the file lacks and one in the file
    // that the source does not list.
    EXPECT_EQ(found, listed);
    const std::pair<int, int> raised[] = {
        {2, 152}, {2, 491}, {41, 1}, {41, 29}, {41, 35}, {41, 41}, {41, 54}, {41, 66}, {41, 340},
        {99, 300}, {99, 301}, {99, 330}, {99, 331},
    };
    for (const auto& pair : raised) EXPECT_TRUE(found.contains(pair)) << pair.first << "," << pair.second;
    for (int number = 1; number <= 36; ++number) EXPECT_TRUE(found.contains({44, number})) << number;

    MRSNCH(1, "/work/plant.db", -1);
    std::array<char, 80> text;
    // The buffer is not initialised, so the returned length decides how much of it may be read: 34
    // of the 80 characters here.
    const int32_t length = MRMESS(44, 15, text);
    EXPECT_EQ(std::string(text.data(), static_cast<std::size_t>(length)), "File /work/plant.db already exists");
    EXPECT_EQ(requests.lines, Lines{});
}

}  // namespace
}  // namespace krv::testing
