// The terminal writer: wrapping with "$", escapes kept whole across the wrap,
// the number forms, and widths that are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/output/streams_fixture.h"
#include "system/text/charset/char_modes.h"
#include "system/text/terminal_writer.h"

namespace krv::testing {
namespace {

using Lines = std::vector<std::string>;

// Runs the writer against a collector on the request stream, so a test sees both what was sent, in
// screen, and what still waits in the shared line buffer.
class TerminalWriter : public OutputTest {
protected:
    void SetUp() override {
        OutputTest::SetUp();
        collect(kRequestStream, screen);  // RQUEST is the current channel
    }
    void TearDown() override {
        // The byte mode is shared state; the escape test sets it to 2, and later tests need it
        // back at 0.
        USMBYT(0);
        OutputTest::TearDown();
    }

    // The characters waiting in the line buffer.
    static std::string buffered() {
        const TerminalLine& line = terminal_line();
        std::string text;
        for (int32_t i = 0; i < line.count; ++i) text += static_cast<char>(line.buffer[static_cast<std::size_t>(i)]);
        return text;
    }

    // What a writer call puts on the line, the line left empty afterwards.
    template <class Write>
    static std::string written(Write write) {
        // Starting afresh keeps text and widths from earlier calls out of the result.
        TTYINI();
        write();
        std::string text = buffered();
        // Drops the text without sending it, so screen gets no extra line from this.
        terminal_line().count = 0;
        return text;
    }

    RegisteredCollector screen;
};

TEST_F(TerminalWriter, WrapsWithADollarInTheLastPlace) {
    ASSERT_TRUE(TTYSWD(10));
    // The last place is kept for the mark, so nine of the fifteen characters go out with "$" in
    // the tenth and six stay waiting.
    TTYTXT("abcdefghijklmno");
    EXPECT_EQ(screen.lines, Lines{"abcdefghi$"});
    EXPECT_EQ(buffered(), "jklmno");

    TTYEOL();
    EXPECT_EQ(screen.lines.back(), "jklmno");
    // The "$" would be ninth, right before the mark. A blank takes its place, and the "$" opens
    // the next line.
    TTYTXT("abcdefgh$x");  // the "$" would look like the wrap mark: it moves on
    EXPECT_EQ(screen.lines.back(), "abcdefgh $");
    EXPECT_EQ(buffered(), "$x");

    TTYFLS();
    TTYFLS();  // an empty buffer sends an empty line
    EXPECT_EQ(screen.lines.back(), "");
    TTYLIN("one\ntwo");
    EXPECT_EQ(screen.lines, (Lines{"abcdefghi$", "jklmno", "abcdefgh $", "$x", "", "one", "two"}));
}

TEST_F(TerminalWriter, TextForms) {
    TTYTRM("ab   ");
    TTYTXT("cd  ");
    TTYCHR('!');
    // The first word is the count, so two characters are written and the "z" is left out.
    const int32_t counted[] = {2, 'x', 'y', 'z'};
    TTYCNT(counted);
    const int32_t bad_count[] = {99, 'q'};
    TTYCNT(bad_count);  // never beyond the words given
    TTYTRL("end   ");
    EXPECT_EQ(screen.lines, Lines{"abcd  !xyqend"});

    const int32_t words[] = {'w', 'o', 'r', 'd'};
    TTYIAR(words, 3);
    TTYIAR(words, -1);
    // A length beyond the array is cut to its four words, and the negative one before it writes
    // nothing: "wor" and "word" make the line.
    TTYIAR(words, 40);
    TTYEOL();
    EXPECT_EQ(screen.lines.back(), "worword");

    // Byte texts are cut to 1,000 characters.
    ASSERT_TRUE(TTYSWD(256));
    TTYTXT(std::string(1200, 'a'));
    TTYEOL();
    std::size_t total = 0;
    // The first two lines belong to the checks above. Wrap marks are not part of the text, so they
    // are taken off the count.
    for (std::size_t i = 2; i < screen.lines.size(); ++i) {
        const std::string& line = screen.lines[i];
        total += line.size() - (line.back() == '$' ? 1 : 0);
    }
    EXPECT_EQ(total, 1000u);
}

TEST_F(TerminalWriter, WidthsOutsideTheLineAreRefused) {
    class Handler : public RIO_ErrorHandler {
    public:
        void warning(const char* text, int32_t length) override { seen.assign(text, static_cast<std::size_t>(length)); }
        std::string seen;
    } handler;
    // The handler is a local object, so the previous one must be put back before the test ends, or
    // a later warning would call through a dangling pointer.
    RIO_ErrorHandler* previous = RIO_ErrorHandler::replace(&handler);
    EXPECT_FALSE(TTYSWD(257));
    EXPECT_EQ(handler.seen, "Terminal line width 257 is outside 2 to 256");
    EXPECT_FALSE(TTYSTW(1));
    EXPECT_FALSE(TTYSTW(-5));
    RIO_ErrorHandler::replace(previous);
    // The refused widths changed nothing: the width is still 120.
    EXPECT_EQ(TTYQWD(), 120);
    EXPECT_TRUE(TTYSTW(256));
    EXPECT_EQ(TTYQWD(), 256);
    EXPECT_TRUE(TTYSWD(2));

    // Narrowing the width under a long line wraps it at once.
    TTYINI();
    // This relies on TTYINI having restored a wide line; at the width of 2 set above, these
    // characters would have wrapped already.
    TTYTXT(std::string(50, 'a'));
    ASSERT_TRUE(TTYSWD(10));
    TTYTXT("b");
    // The long line goes out whole with its mark, 51 characters, rather than being cut into pieces
    // of the new width.
    EXPECT_EQ(screen.lines.back(), std::string(50, 'a') + "$");
    EXPECT_EQ(buffered(), "b");

    // A full buffer never overflows, whatever the width.
    TTYINI();
    ASSERT_TRUE(TTYSWD(256));
    TTYTXT(std::string(600, 'c'));
    for (const std::string& line : screen.lines) EXPECT_LE(line.size(), 256u);
}

TEST_F(TerminalWriter, Integers) {
    struct Case {
        int32_t value;
        int32_t width;
        std::string text;
    };
    // A number too wide for its field becomes stars, and a width of zero or less writes nothing.
    // Width 25 goes beyond the 20-place digit field, so the extra blanks must come from elsewhere.
    // INT32_MIN has no positive 32-bit counterpart, so plain negation can't produce its digits.
    for (const Case& c : {Case{-123, 3, "***"}, {-123, 6, "  -123"}, {-123, 0, ""}, {-123, -2, ""}, {7, 1, "7"},
                          {5, 25, std::string(24, ' ') + "5"}, {INT32_MIN, 11, "-2147483648"}}) {
        EXPECT_EQ(written([&] { TTYINT(c.value, c.width); }), c.text) << c.value << " " << c.width;
    }
    EXPECT_EQ(written([] { TTYIN1(-40); }), "-40");
    EXPECT_EQ(written([] { TTYIN1(0); }), "0");
    const int32_t zero[] = {0, 0};
    const int32_t ref[] = {12, 345};
    EXPECT_EQ(written([&] { TTYREF(zero); }), "=0");
    EXPECT_EQ(written([&] { TTYREF(ref); }), "=12/345");

    std::array<char, kDigitFieldSize> field{};
    int32_t start = 0;
    TTYDIG(-45, field, start);
    EXPECT_EQ(std::string(field.data(), field.size()), std::string(17, ' ') + "-45");
    // The start counts from one: 17 blanks come first, so the sign is in place 18.
    EXPECT_EQ(start, 18);
    // The answer is the number of blanks that would pad the value to four digits, not its digit
    // count.
    EXPECT_EQ(TTYNDG(5), 3);
    EXPECT_EQ(TTYNDG(50), 2);
    EXPECT_EQ(TTYNDG(500), 1);
    EXPECT_EQ(TTYNDG(5000), 0);
}

TEST_F(TerminalWriter, Reals) {
    struct Case {
        float value;
        int32_t width;
        int32_t decimals;
        std::string text;
    };
    // Width 0 means as long as needed, and it keeps the sign of a value that rounds to zero; a
    // real width drops that sign, and with no decimals it still writes the point. -1.24495 becomes
    // -1.25 because rounding goes in steps, by way of 1.245; a single rounding would give -1.24.
    // The last case prints the exact value of the float nearest to 1e20.
    for (const Case& c : {Case{2.5f, 0, 0, "3"}, {2.5f, 5, 1, "  2.5"}, {-0.01f, 6, 1, "   0.0"},
                          {-0.01f, 0, 0, "-0"}, {-1.24495f, 7, 2, "  -1.25"}, {123.4f, 4, 1, "****"},
                          {1.0f, 3, 0, " 1."}, {-0.04f, 0, 1, "-0.0"}, {5.0f, 2, 3, "**"}, {1.0f, 4, -1, ""},
                          {1.0e20f, 0, 0, "100000002004087734272"}}) {
        EXPECT_EQ(written([&] { TTYREL(c.value, c.width, c.decimals); }), c.text)
            << c.value << " " << c.width << " " << c.decimals;
    }
    EXPECT_EQ(written([] { TTYRRL(2.5f, 0); }), "3");
    EXPECT_EQ(written([] { TTYRRL(-2.4f, 4); }), "  -2");
    EXPECT_EQ(written([] { TTYRRL(12345.0f, 3); }), "***");
    float fraction = 0.375f;
    EXPECT_EQ(written([&] { TTYFRC(fraction, 3); }), "375");
}

TEST_F(TerminalWriter, FeetAndInches) {
    struct Case {
        float millimetres;
        int32_t width;
        int32_t denominator;
        std::string text;
    };
    // Width -1 gives the compact form and 0 the column form. 1000 mm is 39.37 inches, or 3 feet
    // 3.37; 0.37 is nearest to 24/64, which is reduced to 3/8. 303 mm is 11.93 inches, which
    // rounds to 24 halves, so the carry must run through the inches into the feet: 1'0.
    // Denominator 0 rounds to whole inches.
    for (const Case& c : {Case{1000.0f, -1, 64, "3'3.3/8"}, {1000.0f, 0, 64, "    3' 3.3/8  "},
                          {-1000.0f, -1, 64, "-3'3.3/8"}, {-1000.0f, 0, 64, "   -3' 3.3/8  "},
                          {304.8f, -1, 16, "1'0"}, {304.8f, 0, 16, "    1' 0      "},
                          {3657.6f, 0, 64, "   12' 0      "}, {303.0f, -1, 2, "1'0"},
                          {25.4f * 131.5f, 0, 8, "   10'11.1/2  "}, {1000.0f, -1, 0, "3'3"},
                          {1.0e13f, 0, 64, "********      "}}) {
        EXPECT_EQ(written([&] { TTYFTI(c.millimetres, c.width, c.denominator); }), c.text) << c.millimetres;
    }
    // Ten thousand feet and above: four-digit groups and trailing blanks.
    const std::string big = written([] { TTYFIN(304.8f * 12345.0f, 0); });
    EXPECT_EQ(big.substr(0, 8), " 12345' ");
    EXPECT_EQ(big.substr(big.size() - 5), std::string(5, ' '));
    EXPECT_EQ(written([] { TTYFIN(304.8f * 12345.0f, -1); }).substr(0, 6), "12345'");
}

TEST_F(TerminalWriter, EscapesAreClosedBeforeTheWrapAndReopenedAfter) {
    USMBYT(2);
    ASSERT_TRUE(TTYSWD(10));
    TTYTXT("abc&~0!1\"2#3$4% &");
    // Inside an escape, characters go in pairs that are never split. Each wrap adds the closing "
    // &" before its mark and a new "&~" on the next line, so both must be counted: after 1"2# the
    // line has nine characters, and another pair would make eleven.
    EXPECT_EQ(screen.lines, (Lines{"abc&~0! &$", "&~1\"2# &$", "&~3$4% &$"}));
    EXPECT_EQ(buffered(), "");

    // An opener near the end of the line moves to the next line.
    screen.lines.clear();
    ASSERT_TRUE(TTYSWD(12));
    // The text is exactly 12 characters, which leaves no place for the mark. Even one pair with
    // its closer doesn't fit, so the whole escape moves on instead of leaving an empty one behind.
    TTYTXT("abcdef&~0! &");
    EXPECT_EQ(screen.lines, Lines{"abcdef$"});
    EXPECT_EQ(buffered(), "&~0! &");

    // An empty escape is not printed.
    TTYFLS();
    TTYTXT("x&~ &y");
    EXPECT_EQ(buffered(), "xy");
}

}  // namespace
}  // namespace krv::testing
