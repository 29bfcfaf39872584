// Formatting messages from a compiled message file: the # escapes with their
// counters and explicit slots, the placeholders of unset slots, the errors of
// the formatter, and raising a message as an error.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "database/dictionary/attlib.h"
#include "runtime/messages/message_fixture.h"
#include "runtime/output/query_buffer.h"
#include "runtime/output/query_routines.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using Lines = std::vector<std::string>;

// What a fresh query buffer makes of the appends: the expected renderings of
// numbers and lengths, whatever the buffer's precisions are.
std::string rendered(const std::function<void(QU_Buffer&)>& appends) {
    QU_Buffer buffer;
    appends(buffer);
    return buffer.c_str();
}

// A digit after # names a slot; without one, the escape takes the next slot of its kind. Several
// texts mix kinds to show which ones share a count.
constexpr std::string_view kSource = R"(# inserts of each kind
1 1 "a=#I b=#2I c=#I"
1 2 "[#S]"
1 3 "#R/#D"
1 4 "#B/#R"
1 5 "100##"
1 6 "#H and #H"
1 7 "#N, #N, #3N"
1 8 "<#T|#T>"
1 9 "#F|#X|#F"
1 10 "#2X #X"
1 11 "one\ntwo"
1 12 "#I #2I #3R #N #T #H"
1 13 "#F#F#F#F#F#F#F#F#F#F"
1 14 "#R #D"
1 15 "Twenty-five characters ok"
)";

class MessageFormat : public MessageTest {
protected:
    void SetUp() override {
        MessageTest::SetUp();
        // If the texts fail to open, the fatal failure raised during set-up keeps the test body
        // from running.
        open(kSource);
    }
};

TEST_F(MessageFormat, EscapesTakeTheirKindsInTurnOrByExplicitSlot) {
    const int tubi[2] = {5, 7};
    const int other[2] = {8, 9};
    const int tenth[2] = {1, 10};
    struct Case {
        int number;
        std::function<void(MR_Message&)> set;
        std::string expected;
    };
    const Case cases[] = {
        {1, [](MR_Message& m) { m.Int(1, 7); m.Int(2, 9); }, "a=7 b=9 c=9"},
        {2, [](MR_Message& m) { m.Int(1, 3); }, "[   ]"},
        {2, [](MR_Message& m) { m.Int(1, -4); }, "[]"},
        {3, [](MR_Message& m) { m.Real(1, 1.5); m.Real(2, 2.5); },
         rendered([](QU_Buffer& b) { b.Append(1.5); b.Append('/'); b.AppendDistance(2.5); })},
        {4, [](MR_Message& m) { m.Real(1, 3.25); m.Real(2, 99.0); },
         rendered([](QU_Buffer& b) { b.AppendBore(3.25); b.Append('/'); b.Append(3.25); })},
        {5, [](MR_Message&) {}, "100#"},
        {6, [](MR_Message& m) { m.Hash(1, name_code("PIPE")); m.Hash(2, MUVO_Hash(name_code("ELBO"))); },
         "PIPE and ELBO"},
        {7, [](MR_Message& m) { m.Name(1, "one"); m.Name(2, std::string("two")); m.Name(3, "three"); },
         "one, two, three"},
        {8, [](MR_Message& m) {
             QU_Buffer text;
             text.Append("inserted");
             m.Text(1, text);
         },
         "<inserted|Unset>"},
        {9, [&](MR_Message& m) { m.Refno(1, tubi); m.Refno(2, other); }, "=5/7|=8/9| MISSING SUBSTITUTION"},
        {10, [&](MR_Message& m) { m.Refno(1, tubi); m.Refno(2, other, true); }, "=8/9 =5/7"},
        {11, [](MR_Message&) {}, "one\ntwo"},
        {12, [](MR_Message&) {},
         rendered([](QU_Buffer& b) { b.Append("1111 2222 "); b.Append(333.33); b.Append(" --- Unset UNSET"); })},
        {13, [&](MR_Message& m) { m.Refno(10, tenth); },
         " MISSING SUBSTITUTION MISSING SUBSTITUTION MISSING SUBSTITUTION MISSING SUBSTITUTION"
         " MISSING SUBSTITUTION MISSING SUBSTITUTION MISSING SUBSTITUTION MISSING SUBSTITUTION"
         " MISSING SUBSTITUTION=1/10"},
        {14, [](MR_Message& m) { m.Real(1, 2.125, 2, -1, -1); m.Real(2, 2.125, 1, 2, 16); },
         rendered([](QU_Buffer& b) {
             b.Append(2.125, 2, true);
             b.Append(' ');
             b.AppendDistance(2.125, 1, 2, 16, true);
         })},
    };
    for (const Case& c : cases) {
        // A new message for each case, so a slot set by one case cannot fill an unset slot in the
        // next.
        MR_Message message(1, c.number);
        c.set(message);
        EXPECT_EQ(message.Format(), c.expected) << "message " << c.number;
    }
    // Unset slots show placeholders in the text but are not reported.
    EXPECT_EQ(requests.lines, Lines{});
}

TEST_F(MessageFormat, AnImpliedTubeShowsItsPrefixByNameAndByReference) {
    // The tube keeps its mark only while the dictionary gives TUBI as a
    // pseudo type; no database is open, so its name is its reference.
    int32_t status = -1;
    ATTOPE("/" + std::string(KRV_ATTLIB_FILE), status);
    ASSERT_EQ(status, 0);
    const int tube[2] = {8193, 57};
    const int other[2] = {8, 9};
    // The third argument marks the reference as a tube. The test above passes it too, with no
    // dictionary loaded, and gets the plain "=8/9".
    MR_Message by_name(1, 9);
    by_name.Refno(1, tube, true);
    by_name.Refno(2, other);
    EXPECT_EQ(by_name.Format(), "ileave Tube of =8193/57|=8/9| MISSING SUBSTITUTION");
    MR_Message by_reference(1, 10);
    by_reference.Refno(1, other);
    // The text is "#2X #X", so the tube in slot 2 comes first and slot 1 follows.
    by_reference.Refno(2, tube, true);
    EXPECT_EQ(by_reference.Format(), "ileave Tube of =8193/57 =8/9");
}

TEST_F(MessageFormat, FormatIntoAFieldIsBlankFilledAndCut) {
    MR_Message message;
    std::array<char, 10> field;
    // The 'x' filling shows any character the call leaves unwritten. The field gets no terminator,
    // so it is compared by its full size.
    field.fill('x');
    // The answer is the number of text characters placed, without the blanks: 10 when the text of
    // 25 is cut, 25 in the wider field, and 0 for a message that is not there, which still blanks
    // the whole field.
    EXPECT_EQ(message.Format(field.data(), static_cast<int>(field.size()), 1, 15), 10);
    EXPECT_EQ(std::string(field.data(), field.size()), "Twenty-fiv");

    std::array<char, 30> wide;
    wide.fill('x');
    EXPECT_EQ(message.Format(wide.data(), static_cast<int>(wide.size()), 1, 15), 25);
    EXPECT_EQ(std::string(wide.data(), wide.size()), "Twenty-five characters ok     ");

    wide.fill('x');
    EXPECT_EQ(message.Format(wide.data(), static_cast<int>(wide.size()), 1, 99), 0);
    EXPECT_EQ(std::string(wide.data(), wide.size()), std::string(30, ' '));
}

TEST_F(MessageFormat, OutputAppendsToABufferAndWritesToAStream) {
    MR_Message message(1, 1);
    message.Int(1, 4);
    QU_Buffer buffer;
    buffer.Append("> ");
    message.Output(buffer);
    // A pair given to Output is used in place of the message's own. Both calls append, so "100#"
    // follows the first text directly.
    message.Output(buffer, 1, 5);
    EXPECT_EQ(buffer.c_str(), "> a=4 b=2222 c=2222100#");

    MR_Message lines(1, 11);
    // Without a stream name the text goes to the request stream. The line break in the text makes
    // two lines on either stream.
    lines.Output();
    lines.Output(std::string(kCommandStream));
    EXPECT_EQ(requests.lines, (Lines{"one", "two"}));
    EXPECT_EQ(commands.lines, (Lines{"one", "two"}));
}

// Texts the compiler refuses reach the formatter only from a damaged or
// foreign file: made here by patching a compiled text.
TEST_F(MessageFormat, EscapesTheCompilerRefusesAreMarkedAndReported) {
    // Set-up has opened a file under the same default name, so it is closed before compiling over
    // it.
    MR_Message::Close();
    const std::string file = compile(R"(1 1 "#I#I#I#I#I#I#I#I#I@@"
1 2 "x @@ y"
1 3 "ends@"
1 4 "digit @@"
)");
    // The "@@" that the compiler took as plain text becomes a tenth #I, one more than it allows.
    // The replacement has the same length, so the text's length word still fits.
    patch_text(file, "#I@@", "#I#I");
    patch_text(file, "x @@ y", "x #Q y");
    patch_text(file, "ends@", "ends#");
    patch_text(file, "digit @@", "digit #5");
    MR_Message::Open(file);
    MR_Message message;
    // Each slot holds its own number, so "123456789" shows that all nine were taken in turn before
    // the tenth was refused.
    for (int slot = 1; slot <= 9; ++slot) message.Int(slot, slot);
    struct Case {
        int number;
        std::string expected;
        std::string report;
    };
    // An escape that cannot be resolved is shown between asterisks and the rest of the text goes
    // on, as in "x *Q* y". A '#' at the very end has no letter to show and stays as it is.
    const Case cases[] = {
        {1, "123456789*I*", "Too many inserts"},
        {2, "x *Q* y", "Unknown escape character after #"},
        {3, "ends#", "Unknown escape character after #"},
        {4, "digit *5*", "Unknown escape character after #"},
    };
    for (const Case& c : cases) {
        requests.lines.clear();
        EXPECT_EQ(message.Format(1, c.number), c.expected);
        EXPECT_EQ(requests.lines, (Lines{c.report, "Message number : (1:" + std::to_string(c.number) + ")"}));
    }
}

TEST_F(MessageFormat, AMessageNotInTheFileIsEmptyAndReported) {
    struct Case {
        int module;
        int number;
        Lines report;
    };
    // The module is checked before the message number. Values outside the valid ranges, even
    // negative ones, get the same report as a pair that is merely not defined.
    const Case cases[] = {
        {1, 99, {"Message not defined in file", "Message number : (1:99)"}},
        {7, 1, {"Module not defined in file", "Message number : (7:1)"}},
        {0, 3, {"Module not defined in file", "Message number : (0:3)"}},
        {1, 0, {"Message not defined in file", "Message number : (1:0)"}},
        {1, 901, {"Message not defined in file", "Message number : (1:901)"}},
        {241, 1, {"Module not defined in file", "Message number : (241:1)"}},
        {-1, 1, {"Module not defined in file", "Message number : (-1:1)"}},
    };
    for (const Case& c : cases) {
        requests.lines.clear();
        EXPECT_EQ(MR_Message(c.module, c.number).Format(), "");
        EXPECT_EQ(requests.lines, c.report);
    }
}

TEST_F(MessageFormat, ARaisedErrorCarriesThePairTheExtraTextAndTheText) {
    MR_Message message(1, 1);
    message.Int(1, 7);
    message.Int(2, 9);
    // Despite the name, each call adds behind the extra text already there: "first " and then
    // "second " give "first second ", which goes between the pair and the message text.
    MR_Message::PrependExtraText("first ");
    MR_Message::PrependExtraText("second ");
    message.OutputError();
    EXPECT_EQ(raised_lines(), Lines{"(1,1) first second a=7 b=9 c=9"});
    EXPECT_TRUE(MR_Message::ErrorOccurred());
    EXPECT_EQ(MR_Message::extraText, "first second ");  // the routine layer clears it

    MR_Message::ClearExtraText();
    // The argument moves the text to a fixed place, expected here through MoveOn(11), where the
    // plain form puts one blank after the pair.
    message.OutputError(10);
    EXPECT_EQ(raised_lines(), Lines{rendered([](QU_Buffer& b) {
                  b.Append("(1,1)");
                  b.MoveOn(11);
                  b.Append("a=7 b=9 c=9");
              })});

    // Without a text the pair alone stands for the message.
    MR_Message(1, 99).OutputError();
    EXPECT_EQ(raised_lines(), Lines{"(1,99) "});
    // Module 0 is no message: nothing is raised.
    MR_Message(0, 4).OutputError();
    EXPECT_EQ(raised_lines(), Lines{});
}

TEST_F(MessageFormat, EmbeddedMessagesAreRaisedAfterTheirMessageInOrder) {
    // The order is depth first: the outer message, then inner, then the message embedded in inner,
    // and only then the next one embedded in outer.
    MR_Message inner(1, 5);
    inner.EmbedMessage(MR_Message(1, 15));
    MR_Message outer(1, 11);
    outer.EmbedMessages({inner, MR_Message(1, 6)});
    // Each raise puts the pending one out first.
    outer.OutputError();
    // The pair stands before the first line of a message alone, so "two" comes without one. The
    // last error is still pending after OutputError, and raised_lines puts it out.
    EXPECT_EQ(raised_lines(), (Lines{"(1,11) one", "two", "(1,5) 100#", "(1,15) Twenty-five characters ok",
                                     "(1,6) UNSET and UNSET"}));
}

TEST_F(MessageFormat, TheRoutineLayersMessageIsLeftAsItWasByFormatting) {
    MR_Message* shared = mr_routine_message();
    shared->Int(1, 42);
    MR_Message message(1, 1);
    // A message has slots of its own: this one shows the placeholder 1111 although slot 1 of the
    // shared message holds 42.
    EXPECT_EQ(message.Format(), "a=1111 b=2222 c=2222");
    EXPECT_EQ(mr_routine_message(), shared);
    EXPECT_EQ(shared->Int(1), 42);
    EXPECT_EQ(shared->Format(1, 1), "a=42 b=2222 c=2222");
}

// Inserts are composed as a new buffer would compose them, apart from the
// caller's query buffer: its text and its mode stay as they were.
TEST_F(MessageFormat, InsertsAreComposedApartFromTheCurrentLevel) {
    MR_Message lengths(1, 3);
    lengths.Real(1, 1.5);
    lengths.Real(2, 2.5);
    MR_Message bore(1, 4);
    bore.Real(1, 3.25);
    // Both expected texts are made before the loop sets a mode, so the loop shows that the
    // caller's mode does not reach the inserts.
    const std::string expected_lengths =
        rendered([](QU_Buffer& b) { b.Append(1.5); b.Append('/'); b.AppendDistance(2.5); });
    const std::string expected_bore = rendered([](QU_Buffer& b) { b.AppendBore(3.25); b.Append('/'); b.Append(3.25); });
    for (const int32_t mode : {1, 2, 3}) {
        // Starts a level with its own mode and text, which both Format calls must leave alone. The
        // text is checked through a buffer on that same level, declared inside the loop so that
        // the level ends before the next mode is set.
        QUINI();
        QUMODE(mode);
        QADCHN("kept");
        EXPECT_EQ(lengths.Format(), expected_lengths) << "mode " << mode;
        EXPECT_EQ(bore.Format(), expected_bore) << "mode " << mode;
        int32_t now = 0;
        QUXMOD(now);
        EXPECT_EQ(now, mode);
        const QU_Buffer current(true);  // ends the level made here when it goes
        EXPECT_EQ(current.c_str(), "kept") << "mode " << mode;
    }
    EXPECT_EQ(requests.lines, Lines{});
}

}  // namespace
}  // namespace krv::testing
