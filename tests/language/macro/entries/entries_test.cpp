// The routine layer's entries in a started engine: typed values refusing a
// variable of another type, name descriptors, arrays by descriptor.
#include <gtest/gtest.h>

#include <array>
#include <regex>
#include <string>
#include <vector>

#include "command_trace.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "runtime/trace/trace_flags.h"

namespace krv::testing {
namespace {

// kind, index, name length, then the name one character a word.
std::vector<int32_t> descriptor(int32_t kind, int32_t index, std::string_view name) {
    // The name length goes in the third word: descriptor(2, 3, "!!A") gives 2, 3, 3 and then the
    // codes of '!', '!' and 'A', six words in all.
    std::vector<int32_t> words = {kind, index, static_cast<int32_t>(name.size())};
    // Going through unsigned char keeps character codes above 127 positive where plain char is
    // signed.
    for (char c : name) words.push_back(static_cast<unsigned char>(c));
    return words;
}

// A counted word text.
std::vector<int32_t> counted(std::string_view text) {
    // counted("third") gives six words: 5 and then the five character codes.
    std::vector<int32_t> words = {static_cast<int32_t>(text.size())};
    for (char c : text) words.push_back(static_cast<unsigned char>(c));
    return words;
}

// The tests call the entries directly and judge them by return value, status word and reported
// text. Variables live in the engine under tokens, so a test deletes what it creates, and checking
// that ZEKDVT answers true also shows that the variable was still there.
class Entries : public CommandLineTest {};

TEST_F(Entries, TypedValuesLeaveAVariableOfAnotherTypeAlone) {
    const int32_t text = ZEKCV("TXT", 3, "STRING", 6, true);
    ASSERT_GT(text, 0);
    EXPECT_FALSE(ZEKSRV(text, 2.5));
    double real = 7.0;
    EXPECT_FALSE(ZEKGRV(text, real));
    // A refused read leaves the caller's variable as it was: real keeps its 7.0.
    EXPECT_EQ(real, 7.0);
    bool flag = true;
    EXPECT_FALSE(ZEKSBV(text, true));
    EXPECT_FALSE(ZEKGBV(text, flag));
    const std::string shown = reported_lines();
    EXPECT_NE(shown.find("Unhandleable ZEK Internal Error: VARIABLE TYPE ERROR"), std::string::npos) << shown;
    std::array<char, 12> type{};
    ZEKGTY(text, type);
    EXPECT_EQ(std::string(type.data(), 6), "STRING");

    const int32_t number = ZEKCV("NUM", 3, "REAL", 4, true);
    EXPECT_TRUE(ZEKSRV(number, 2.5));
    EXPECT_TRUE(ZEKGRV(number, real));
    EXPECT_EQ(real, 2.5);
    // The earlier reported_lines() took the type errors away, so an empty text here shows that the
    // matching REAL calls reported nothing.
    EXPECT_EQ(reported_lines(), "");
    EXPECT_TRUE(ZEKDVT(text));
    EXPECT_TRUE(ZEKDVT(number));
}

TEST_F(Entries, AMissingMemberIsAnInternalError) {
    const int32_t text = ZEKCV("OBJ", 3, "STRING", 6, true);
    double value = 0.0;
    // The refusal has two parts, the false answer and a report that names the missing member.
    EXPECT_FALSE(ZEKGOR(text, "REF1", value));
    const std::string shown = reported_lines();
    EXPECT_NE(shown.find("STRUCTURE MEMBER NOT FOUND: REF1"), std::string::npos) << shown;
    EXPECT_TRUE(ZEKDVT(text));
}

TEST_F(Entries, DescriptorsNameVariablesAndArrayElements) {
    int32_t status = -1;
    // No array A was made beforehand: setting element 3 creates it. The two exclamation marks make
    // it global, so ZEKGTO finds it under the bare name A when asked for a global and answers 0
    // when asked for a local.
    ZEKSNV(descriptor(2, 3, "!!A"), counted("third"), status);
    EXPECT_EQ(status, 0);
    std::array<char, 12> type{};
    const int32_t array = ZEKGTO("A", 1, true, type);
    ASSERT_GT(array, 0) << "a global array";
    EXPECT_EQ(std::string(type.data(), 5), "ARRAY");
    EXPECT_EQ(ZEKGTO("A", 1, false, type), 0);

    // Twenty words leave room for the count and the 19 characters allowed in the call. The count
    // comes back in the first word, 5 for "third".
    std::vector<int32_t> text(20, 0);
    ZEKGNV(descriptor(2, 3, "!!A"), text, 19, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(text[0], 5);

    struct Case {
        std::vector<int32_t> words;
        int32_t status;
    };
    // Each case breaks one rule of the descriptor. Kinds 0 and 4 give 1 and kind 3 gives 5; index
    // -1 gives 10; an unknown name gives 2 with either kind. A name length of 0 or 81 gives 1, and
    // so does a length of 9 with only three characters behind it.
    const std::vector<Case> reads = {
        {descriptor(0, 0, "!!A"), 1},  {descriptor(4, 0, "!!A"), 1}, {descriptor(3, 0, "!!A"), 5},
        {descriptor(2, -1, "!!A"), 10}, {descriptor(1, 0, "!!NONE"), 2}, {descriptor(2, 1, "!!NONE"), 2},
        {{1, 0, 0}, 1},                 {{1, 0, 81}, 1},                {{1, 0, 9, '!', '!', 'A'}, 1},
    };
    for (const Case& c : reads) {
        SCOPED_TRACE(::testing::PrintToString(c.words));
        ZEKGNV(c.words, text, 19, status);
        EXPECT_EQ(status, c.status);
    }

    ZEKSNV(descriptor(1, 0, "!!A"), counted("x"), status);
    EXPECT_EQ(status, 9) << "an ARRAY is no STRING";

    // A held variable is not deleted; one without holds is.
    ZEKHLD(array);
    // Status 3 refuses the deletion while the hold lasts. After ZEKRLS the same call succeeds, and
    // a further one gives 2, the status of a name that does not exist.
    ZEKKNV(descriptor(1, 0, "!!A"), status);
    EXPECT_EQ(status, 3);
    ZEKRLS(array);
    ZEKKNV(descriptor(1, 0, "!!A"), status);
    EXPECT_EQ(status, 0);
    ZEKKNV(descriptor(1, 0, "!!A"), status);
    EXPECT_EQ(status, 2);
    reported_lines();
}

TEST_F(Entries, AnEmptyArrayHasNoSlotsAndNoHighestIndex) {
    const int32_t array = ZEKCV("EMPTY", 5, "ARRAY", 5, true);
    ASSERT_GT(array, 0);
    // Starting from -1 shows that the zeros were written by the call.
    int32_t slots = -1;
    int32_t highest = -1;
    int32_t status = -1;
    ZEKANV(descriptor(1, 0, "!!EMPTY"), slots, highest, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(slots, 0);
    EXPECT_EQ(highest, 0);
    const int32_t text = ZEKCV("TEXT", 4, "STRING", 6, true);
    ZEKANV(descriptor(1, 0, "!!TEXT"), slots, highest, status);
    // A STRING is refused with status 6, so an empty array and a variable that is no array can be
    // told apart by the status.
    EXPECT_EQ(status, 6);
    EXPECT_TRUE(ZEKDVT(array));
    EXPECT_TRUE(ZEKDVT(text));
}

TEST_F(Entries, NamedStacksPopZeroWhenEmptyOrUnknown) {
    // An unknown stack answers 0 without an error, just as S does below once it is empty.
    EXPECT_EQ(ZEKPOP("NOSUCH"), 0);
    ZEKPSH("S", 12);
    // Numbers and truth values share one stack. ZEKTPB reads the top and leaves it there, so the
    // first pop still finds the marker for true, the second the 12 and the third nothing.
    ZEKPSB("S", true);
    EXPECT_TRUE(ZEKTPB("S"));
    EXPECT_EQ(ZEKPOP("S"), kZekTrueMarker);
    EXPECT_EQ(ZEKPOP("S"), 12);
    EXPECT_EQ(ZEKPOP("S"), 0);
}

// A deletion looks its token up once; before, it asked whether the token may
// go and then looked it up again to release it. Both ways give the same
// answers, messages and trace lines for a temporary, a held variable, a token
// that names nothing and the held one once released.
struct DeletionSeen {
    // In the order of the calls: the temporary, the held variable, the token of nothing, and the
    // held variable after its release.
    std::vector<bool> answers;
    std::string out;
    std::string reported;
    bool gone = false;
};

// Runs the same four deletions with either way of looking up and returns what was answered, traced
// and reported, with the token numbers masked so that two rounds can be compared as text.
class Deletions : public Entries {
protected:
    DeletionSeen delete_each_kind(bool looked_up_once) {
        zek_set_release_looked_up_once(looked_up_once);
        DeletionSeen seen;
        const int32_t temporary = ZEKCV(" ", 1, "REAL", 4, false);
        const int32_t held = ZEKCV("KEPT", 4, "STRING", 6, true);
        ZEKHLD(held);
        // Tracing starts only after the variables are made and held, so the captured text covers
        // the deletions and the release alone.
        MTRSFL(kMacroEngineFlag, 7);
        ::testing::internal::CaptureStdout();
        for (const int32_t token : {temporary, held, -5}) seen.answers.push_back(ZEKDVT(token));
        ZEKRLS(held);
        seen.answers.push_back(ZEKDVT(held));
        MTRSFL(kMacroEngineFlag, 0);
        seen.out = ::testing::internal::GetCapturedStdout();
        // The switch outlives this call, so it is set back to the single lookup for whatever runs
        // next.
        zek_set_release_looked_up_once(true);
        seen.reported = reported_lines();
        seen.gone = !ZEKLIV(temporary) && !ZEKLIV(held);
        // The tokens differ from run to run (the error objects' too); what is
        // said of them may not.
        for (const auto& [token, mark] : {std::pair{temporary, "<TEMPORARY>"}, std::pair{held, "<HELD>"}}) {
            // The word boundaries keep token 12 from being replaced inside a longer number such as
            // 123.
            const std::regex number("\\b" + std::to_string(token) + "\\b");
            seen.out = std::regex_replace(seen.out, number, mark);
            seen.reported = std::regex_replace(seen.reported, number, mark);
        }
        seen.out = std::regex_replace(seen.out, std::regex("for token [0-9]+"), "for token <ERROR>");
        return seen;
    }
};

TEST_F(Deletions, ADeletionAnswersAsWhenItLookedItsTokenUpTwice) {
    // A first round leaves the error objects that the next rounds replace.
    delete_each_kind(true);
    const DeletionSeen before = delete_each_kind(false);
    const DeletionSeen now = delete_each_kind(true);
    EXPECT_EQ(now.answers, before.answers);
    // Only the variable still held is refused. The token of nothing answers true although there
    // was nothing to delete, so a true answer does not prove that a variable existed.
    EXPECT_EQ(now.answers, (std::vector<bool>{true, false, true, true}));
    EXPECT_EQ(now.out, before.out);
    EXPECT_NE(now.out.find("ZEKDVT : delete token <HELD>"), std::string::npos) << now.out;
    EXPECT_EQ(now.reported, before.reported);
    EXPECT_NE(now.reported, "") << "the held variable and the token of nothing are reported";
    EXPECT_TRUE(before.gone);
    EXPECT_TRUE(now.gone);
}

}  // namespace
}  // namespace krv::testing
