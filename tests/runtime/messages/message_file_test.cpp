// The reader of the message file: texts across record ends, the module and
// message walks, the record cache, and files that are missing, cut short or
// damaged, which must give the reader's report and never a crash.
#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/os/faults.h"
#include "runtime/messages/message_file.h"
#include "runtime/messages/message_file_layout.h"
#include "runtime/messages/message_fixture.h"
#include "runtime/messages/message_routines.h"

namespace krv::testing {
namespace {

namespace layout = message_file;
using Lines = std::vector<std::string>;

// The 0-based position in the file's words of word (1-based) of a record.
std::size_t at(int32_t record, int32_t word) {
    // Records and words count from 1 and the vector from 0. at(2, 3) is 1 * 120 + 2 = 122, the
    // base of module 3.
    return static_cast<std::size_t>(record - 1) * layout::kRecordWords + static_cast<std::size_t>(word - 1);
}

// Message (module, number)'s entry: its two words' positions in the file.
std::size_t entry_at(const std::vector<int32_t>& words, int32_t module, int32_t number) {
    // Follows the links as they stand, without checking them: the module must be defined and the
    // index still intact, or the position found lies outside the vector. The first word of an
    // entry is the record of the text and the second the word in that record, both counted from 1.
    const int32_t base = words[at(layout::index_record(module), layout::index_word(module) + 1)];
    return at(layout::entry_record(base, number), layout::entry_word(number) + 1);
}

// Where the length word of message (module, number)'s text lies.
std::size_t length_at(const std::vector<int32_t>& words, int32_t module, int32_t number) {
    // Needs an intact entry as well. For (3, 2) in the sample the entry gives word 120, so the
    // length is the last word of its record and the characters start in the next one.
    const std::size_t entry = entry_at(words, module, number);
    return at(words[entry], words[entry + 1]);
}

// The alphabet repeats every 26 characters, so a word lost or read twice at a record end shifts
// the rest and shows in the comparison. Start with 'a' or 'A' to stay within letters.
std::string letters(std::size_t length, char first) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i) text.push_back(static_cast<char>(first + i % 26));
    return text;
}

// Gives the tests one sample whose texts cross record ends, and a way to open it after changing
// single words. The tests that damage it rely on where its texts lie, so a change to the sample's
// texts can move what they damage.
class MessageFile : public MessageTest {
protected:
    // Two modules; the first text fills its record up to word 119, so the
    // second text's length word is word 120.
    std::string compile_sample() {
        // A text takes one word for its length and one for each character: 1 + 118 = 119 words for
        // the first. The second has 130 characters, which fill the whole next record and 10 words
        // of the one after, where "last" and "high module" follow.
        const std::string source = "3 1 \"" + letters(118, 'a') + "\"\n" +
                                   "3 2 \"" + letters(130, 'A') + "\"\n"
                                   "3 900 \"last\"\n"
                                   "200 7 \"high module\"\n";
        return compile(source);
    }

    // Damages the sample with change and opens it.
    void open_changed(const std::function<void(std::vector<int32_t>&)>& change) {
        // The sample is compiled anew on each call, so changes do not add up from one case to the
        // next. The change may also shorten the vector, which cuts the file short.
        const std::string file = compile_sample();
        std::vector<int32_t> words = read_words(file);
        change(words);
        write_words(file, words);
        MR_Message::Open(file);
    }
};

TEST_F(MessageFile, TextsRunOnAcrossRecordEnds) {
    const std::string file = compile_sample();
    const std::vector<int32_t> words = read_words(file);
    // If the layout or the sample changed so that this length moved off word 120, the lookups
    // below could still pass without crossing a record end at this place.
    EXPECT_EQ(words[entry_at(words, 3, 2) + 1], 120);  // the case this test is about
    MR_Message::Open(file);
    EXPECT_EQ(MR_Message::GetMessage(3, 1), letters(118, 'a'));
    EXPECT_EQ(MR_Message::GetMessage(3, 2), letters(130, 'A'));
    EXPECT_EQ(MR_Message::GetMessage(3, 900), "last");
    EXPECT_EQ(MR_Message::GetMessage(200, 7), "high module");
    EXPECT_EQ(requests.lines, Lines{});
}

TEST_F(MessageFile, ModulesAndMessagesAreWalkedInOrder) {
    // The walks must skip gaps: from module 3 to 200, and from message 2 to 900. Module 240 is a
    // valid start although nothing can follow it, while 241 is refused as an argument.
    MR_Message::Open(compile_sample());
    EXPECT_EQ(MR_Message::NextModuleNumber(0), 3);
    EXPECT_EQ(MR_Message::NextModuleNumber(3), 200);
    EXPECT_EQ(MR_Message::NextModuleNumber(200), 0);
    EXPECT_EQ(MR_Message::NextModuleNumber(240), 0);
    EXPECT_EQ(MR_Message::NextMessageNumber(3, 0), 1);
    EXPECT_EQ(MR_Message::NextMessageNumber(3, 2), 900);
    EXPECT_EQ(MR_Message::NextMessageNumber(3, 900), 0);
    EXPECT_EQ(requests.lines, Lines{});

    struct Case {
        std::function<int()> call;
        Lines report;
    };
    // A module walk has no message number to report, so its pair ends in 0. An argument out of
    // range is told apart from module 4, which is in range but has no messages.
    const Case cases[] = {
        {[] { return MR_Message::NextModuleNumber(241); }, {"Invalid Argument", "Message number : (241:0)"}},
        {[] { return MR_Message::NextModuleNumber(-1); }, {"Invalid Argument", "Message number : (-1:0)"}},
        {[] { return MR_Message::NextMessageNumber(0, 1); }, {"Invalid Argument", "Message number : (0:1)"}},
        {[] { return MR_Message::NextMessageNumber(3, 901); }, {"Invalid Argument", "Message number : (3:901)"}},
        {[] { return MR_Message::NextMessageNumber(4, 0); }, {"Module not defined in file", "Message number : (4:0)"}},
    };
    for (const Case& c : cases) {
        requests.lines.clear();
        EXPECT_EQ(c.call(), 0);
        EXPECT_EQ(requests.lines, c.report);
    }
    MR_Message::Close();
    requests.lines.clear();
    EXPECT_EQ(MR_Message::NextModuleNumber(0), 0);
    EXPECT_EQ(MR_Message::NextMessageNumber(3, 0), 0);
    // Two calls give three lines: the module walk reports the state alone, and the message walk
    // adds its pair.
    EXPECT_EQ(requests.lines, (Lines{"System not initialized", "System not initialized", "Message number : (3:0)"}));
}

TEST_F(MessageFile, WithNoFileOpenModuleFiveIsSilentAndOthersReported) {
    // With no file open, module 5 gives an empty text without a report, while module 6 gives the
    // same empty text with one.
    EXPECT_EQ(MR_Message(5, 1).Format(), "");
    EXPECT_EQ(requests.lines, Lines{});
    EXPECT_EQ(MR_Message(6, 1).Format(), "");
    EXPECT_EQ(requests.lines, (Lines{"Message System not initialized", "Message number : (6:1)"}));
}

TEST_F(MessageFile, RepeatedLookupsAreServedFromTheCache) {
    MR_Message::Open(compile_sample());
    EXPECT_EQ(MR_Message::GetMessage(3, 900), "last");
    // From here a read of the file fails, so the text of (3, 900) can come only from what the
    // first lookup kept.
    os::inject_fault(os::FaultedCall::read, 1, EIO, true);
    EXPECT_EQ(MR_Message::GetMessage(3, 900), "last");
    EXPECT_EQ(requests.lines, Lines{});
    // A record not cached must be read: the failure is reported with the pair.
    EXPECT_EQ(MR_Message::GetMessage(200, 7), "");
    ASSERT_EQ(requests.lines.size(), 2u);
    // rfind with position 0 tests for a prefix. The rest of the line comes from the system's
    // error, so the test checks its start and its length, at most 31 characters after "Reading
    // File:".
    EXPECT_EQ(requests.lines[0].rfind("Reading File:MCD:", 0), 0u) << requests.lines[0];
    EXPECT_LE(requests.lines[0].size(), std::string("Reading File:").size() + 31);
    EXPECT_EQ(requests.lines[1], "Message number : (200:7)");
    os::clear_faults();
    // The failed read must not be kept as an answer: once reading works again, the same pair is
    // found.
    EXPECT_EQ(MR_Message::GetMessage(200, 7), "high module");
}

// The texts found are kept with the open file: none may survive into the next
// one, nor into the same file opened again after it changed.
TEST_F(MessageFile, KeptTextsNeverOutliveTheirFile) {
    // This one message is used across all the openings. Its slot keeps the 5 while the text around
    // it changes with the file, so "first 5" becomes "other 5".
    MR_Message message(3, 1);
    message.Int(1, 5);
    // Looks up one text by formatting and one by GetMessage, so both ways are checked at each
    // step. The elements of a braced list are evaluated from left to right, which fixes the order
    // of the reports: (3, 1) before (3, 2).
    const auto seen = [&message] { return Lines{message.Format(), MR_Message::GetMessage(3, 2)}; };
    const std::string file = compile("3 1 \"first #I\"\n3 2 \"kept\"\n", "texts.bin");
    MR_Message::Open(file);
    EXPECT_EQ(seen(), (Lines{"first 5", "kept"}));
    // The second look may be answered from the kept texts and must not differ from the first.
    EXPECT_EQ(seen(), (Lines{"first 5", "kept"}));

    // There is no Close before this Open, so opening must itself drop what was kept from the
    // former file.
    MR_Message::Open(compile("3 1 \"other #I\"\n", "other.bin"));
    EXPECT_EQ(seen(), (Lines{"other 5", ""}));
    EXPECT_EQ(requests.lines, (Lines{"Message not defined in file", "Message number : (3:2)"}));

    // Changed while closed, then while open: each opening reads it afresh.
    MR_Message::Close();
    requests.lines.clear();
    EXPECT_EQ(seen(), (Lines{"", ""}));
    EXPECT_EQ(requests.lines, (Lines{"Message System not initialized", "Message number : (3:1)",
                                     "Message System not initialized", "Message number : (3:2)"}));
    compile("3 1 \"third #I\"\n3 2 \"changed\"\n", "texts.bin");
    MR_Message::Open(file);
    EXPECT_EQ(seen(), (Lines{"third 5", "changed"}));
    // Written under the same name while the file is open. The next Open gets the path it already
    // has, and must still not take the file for unchanged.
    compile("3 1 \"fourth #I\"\n", "texts.bin");
    MR_Message::Open(file);
    requests.lines.clear();
    EXPECT_EQ(seen(), (Lines{"fourth 5", ""}));
    EXPECT_EQ(requests.lines, (Lines{"Message not defined in file", "Message number : (3:2)"}));

    // A file that cannot be opened leaves nothing of the one before.
    MR_Message::Open(path("absent.bin"));
    requests.lines.clear();
    EXPECT_EQ(seen(), (Lines{"", ""}));
    EXPECT_EQ(requests.lines, (Lines{"Message System not initialized", "Message number : (3:1)",
                                     "Message System not initialized", "Message number : (3:2)"}));
}

// Every message of two modules looked up twice over: texts that push each
// other out of the kept ones are read again as they stand in the file.
TEST_F(MessageFile, EveryKeptTextIsItsOwnMessages) {
    // Each text spells its own pair, such as "3/17", so a text returned for the wrong message
    // cannot pass.
    const auto text = [](int module, int number) { return std::to_string(module) + "/" + std::to_string(number); };
    std::string source;
    for (const int module : {3, 200}) {
        for (int number = 1; number <= layout::kMessagesPerModule; ++number) {
            source += std::to_string(module) + " " + std::to_string(number) + " \"" + text(module, number) + "\"\n";
        }
    }
    MR_Message::Open(compile(source));
    // Each number is asked for in both modules in turn, and the second round comes back to texts
    // that were either kept or pushed out since. Both must give the same answer.
    for (int round = 0; round < 2; ++round) {
        for (int number = 1; number <= layout::kMessagesPerModule; ++number) {
            for (const int module : {3, 200}) EXPECT_EQ(MR_Message::GetMessage(module, number), text(module, number));
        }
    }
    EXPECT_EQ(requests.lines, Lines{});
}

TEST_F(MessageFile, AMissingFileLeavesTheLayerClosedAndMessagesAsTheirPair) {
    int32_t status = -1;
    // The path starts with a blank, and the report is still that of a missing file. The status
    // starts at -1, so the 1 must come from the call.
    MROPEN(" " + path("absent.bin"), status);
    EXPECT_EQ(status, 1);
    ASSERT_EQ(requests.lines.size(), 2u);
    EXPECT_EQ(requests.lines[0], "Initializing Message System");
    EXPECT_EQ(requests.lines[1], "Opening File:FNF:File not found");
    requests.lines.clear();
    // Without a file there is no text, but the error is still raised, with the pair standing in
    // for it.
    MR_Message(3, 1).OutputError();
    EXPECT_EQ(raised_lines(), Lines{"(3,1) "});
    EXPECT_EQ(requests.lines, (Lines{"Message System not initialized", "Message number : (3:1)"}));
}

TEST_F(MessageFile, AFileCutShortOrDamagedGivesTheReadersReport) {
    struct Case {
        std::string name;
        std::function<void(std::vector<int32_t>&)> change;
        bool opens;
        Lines report;  // of the opening, or of looking (3, 2) up after it
        bool others_intact = true;
    };
    // The report tells where the chain of links broke. A module base that fails its check loses
    // the module, an entry or length that fails its check loses the message, and a link that looks
    // valid but leads past the end of the file gives the read error.
    const Lines not_defined{"Message not defined in file", "Message number : (3:2)"};
    const Lines read_error{"Reading File:EOF:End of file", "Message number : (3:2)"};
    const Lines module_lost{"Module not defined in file", "Message number : (3:2)"};
    // at(2, 60) leaves 179 words, which ends inside the index, so opening fails. at(4, 1) leaves
    // 360 words, three whole records: enough to open, but the first lookup finds no entry table.
    // Cutting the last record takes the last 10 characters of (3, 2) and all of (3, 900). A base
    // equal to the number of records passes the base check, and the table after it is past the
    // end.
    const Case cases[] = {
        {"no index", [](auto& w) { w.resize(at(2, 60)); }, false,
         {"Initializing Message System", "Reading File:EOF:End of file"}},
        {"no entry tables", [](auto& w) { w.resize(at(4, 1)); }, true, read_error, false},
        {"text cut", [](auto& w) { w.resize(w.size() - layout::kRecordWords); }, true, read_error, false},
        {"position 0", [](auto& w) { w[entry_at(w, 3, 2) + 1] = 0; }, true, not_defined},
        {"position 121", [](auto& w) { w[entry_at(w, 3, 2) + 1] = 121; }, true, not_defined},
        {"position -3", [](auto& w) { w[entry_at(w, 3, 2) + 1] = -3; }, true, not_defined},
        {"record 0", [](auto& w) { w[entry_at(w, 3, 2)] = 0; }, true, not_defined},
        {"record beyond", [](auto& w) { w[entry_at(w, 3, 2)] = 5000; }, true, read_error},
        {"record negative", [](auto& w) { w[entry_at(w, 3, 2)] = -9; }, true,
         {"Reading File:BBN:Bad block number", "Message number : (3:2)"}},
        {"length negative", [](auto& w) { w[length_at(w, 3, 2)] = -130; }, true, not_defined},
        {"length huge", [](auto& w) { w[length_at(w, 3, 2)] = 2000000000; }, true, read_error},
        {"base beyond", [](auto& w) { w[at(2, 3)] = 900000; }, true, module_lost, false},
        {"base -1", [](auto& w) { w[at(2, 3)] = -1; }, true, module_lost, false},
        {"base highest", [](auto& w) { w[at(2, 3)] = 2147483647; }, true, module_lost, false},
        {"base last record", [](auto& w) { w[at(2, 3)] = static_cast<int32_t>(w.size() / 120); }, true, read_error,
         false},
    };
    for (const Case& c : cases) {
        // Closing and clearing first keep the former case's texts and reports from passing for
        // this one's.
        MR_Message::Close();
        requests.lines.clear();
        open_changed(c.change);
        // A case that opens must do so without a report. The report compared below is then that of
        // the lookup, otherwise that of the opening.
        Lines report = requests.lines;
        if (c.opens) {
            EXPECT_TRUE(report.empty()) << c.name;
            EXPECT_EQ(MR_Message::GetMessage(3, 2), "") << c.name;
            report = requests.lines;
        }
        EXPECT_EQ(message_file_is_open(), c.opens) << c.name;
        EXPECT_EQ(report, c.report) << c.name;
        // The other messages are still there when the file is.
        if (c.opens && c.others_intact) {
            EXPECT_EQ(MR_Message::GetMessage(3, 900), "last") << c.name;
        }
    }
}

TEST_F(MessageFile, AModuleBaseBeyondTheFileDefinesNoModule) {
    // Three records of zeros but for module 1's base, 2147483647: counting
    // its entry records on from there would run past 32 bits.
    const std::string file = path("damaged.bin");
    // A zero base means that a module is not defined, so module 1 is the only one with a table to
    // look for, and that table lies far outside the three records.
    std::vector<int32_t> words(3 * layout::kRecordWords, 0);
    words[at(2, 1)] = 2147483647;
    write_words(file, words);
    MR_Message::Open(file);
    ASSERT_TRUE(message_file_is_open());
    EXPECT_TRUE(requests.lines.empty());
    const Lines lost{"Module not defined in file", "Message number : (1:1)"};

    // The same pair goes through each way of looking it up: the plain text, formatting, the
    // routine layer and the message walk. All must refuse the base before counting on from it.
    EXPECT_EQ(MR_Message::GetMessage(1, 1), "");
    EXPECT_EQ(requests.lines, lost);
    requests.lines.clear();
    EXPECT_EQ(MR_Message().Format(1, 1), "");
    EXPECT_EQ(requests.lines, lost);
    requests.lines.clear();
    std::array<char, 8> text{};
    EXPECT_EQ(MRMESS(1, 1, text), 0);
    EXPECT_EQ(requests.lines, lost);
    requests.lines.clear();
    EXPECT_EQ(MR_Message::NextMessageNumber(1, 0), 0);
    EXPECT_EQ(requests.lines, (Lines{"Module not defined in file", "Message number : (1:0)"}));
    // The module walk must pass over module 1 too, although its base is not zero.
    EXPECT_EQ(MR_Message::NextModuleNumber(0), 0);
}

TEST_F(MessageFile, AFileOfNoiseNeverCrashesTheReader) {
    // The seed is fixed and the generator's sequence is set by the C++ standard, so a failing
    // round can be repeated exactly.
    std::mt19937 random(20261216);
    for (int round = 0; round < 4; ++round) {
        std::vector<int32_t> words(layout::kRecordWords * 40);
        for (int32_t& word : words) {
            // Mostly small numbers, so that links often point inside the file.
            word = static_cast<int32_t>(random() % 4 == 0 ? random() : random() % 60);
        }
        const std::string file = path("noise.bin");
        write_words(file, words);
        MR_Message::Open(file);
        // Opening must succeed on noise, since a file that stays closed would let the lookups
        // below return without following a link.
        ASSERT_TRUE(message_file_is_open());
        MR_Message message;
        // Steps of 7 and 61 give 35 modules with 15 numbers each, 525 lookups a round. Their
        // results are not compared: what counts is that each call returns.
        for (int module = 1; module <= layout::kModules; module += 7) {
            for (int number = 1; number <= layout::kMessagesPerModule; number += 61) message.Format(module, number);
            MR_Message::NextMessageNumber(module, 0);
        }
        MR_Message::NextModuleNumber(0);
    }
}

TEST_F(MessageFile, ReopeningClosesTheFormerFileAndRenewsTheSharedMessage) {
    MR_Message::Open(compile_sample());
    MRSINT(1, 42);
    MR_Message::Open(compile("3 1 \"other #I\"", "other.bin"));
    // The former file had a message (3, 2) and this one has none, so an empty text shows that the
    // former file is gone.
    EXPECT_EQ(MR_Message::GetMessage(3, 2), "");
    std::array<char, 20> text;
    EXPECT_EQ(MRMESS(3, 1, text), 10);
    EXPECT_EQ(std::string(text.data(), 10), "other 1111");
    MRCLOS();
    EXPECT_FALSE(message_file_is_open());
    EXPECT_EQ(MR_Message::routine_mess, nullptr);
}

}  // namespace
}  // namespace krv::testing
