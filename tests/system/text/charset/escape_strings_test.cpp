#include "system/text/charset/escape_strings.h"

#include <random>
#include <string>
#include <vector>

#include "charset_fixture.h"

namespace krv::testing {
namespace {

using EscapeStrings = CharsetTest;

std::vector<int32_t> codes_of(std::span<const int32_t> text) {
    std::vector<int32_t> codes(text.size() + 4);
    codes.resize(static_cast<std::size_t>(CHMBT6(text, codes)));
    return codes;
}

std::vector<int32_t> text_of_codes(std::span<const int32_t> codes, std::size_t capacity) {
    std::vector<int32_t> text(capacity);
    text.resize(static_cast<std::size_t>(CHMB6T(codes, text)));
    return text;
}

TEST_F(EscapeStrings, CodesAndDisplayLength) {
    const std::vector<int32_t> text = internal_text("A&~0! &B");
    const std::vector<int32_t> codes = codes_of(text);
    EXPECT_EQ(codes, (std::vector<int32_t>{65, 12321, 66}));
    EXPECT_EQ(CHMBLG(text), 4);
    EXPECT_EQ(CHMBCL("A&~0! &B"), 4);
    EXPECT_EQ(byte_text(text_of_codes(codes, 20)), "A&~0! &B");
    EXPECT_EQ(CHMBDW(codes), 4);

    // Short texts are what they are, whatever they hold.
    EXPECT_EQ(CHMBLG({}), 0);
    EXPECT_EQ(CHMBCL("&"), 1);
    EXPECT_EQ(codes_of(internal_text("&")), (std::vector<int32_t>{38}));
    // Outside an escape " &" is two characters; a last word in an escape is a code.
    EXPECT_EQ(codes_of(internal_text("A &")), (std::vector<int32_t>{65, 32, 38}));
    EXPECT_EQ(codes_of(internal_text("&~0!0")), (std::vector<int32_t>{12321, 48}));
    EXPECT_EQ(CHMBCL("&~0!0"), 3);

    // A capacity below the number of codes keeps the first ones.
    std::vector<int32_t> two(2);
    EXPECT_EQ(CHMBT6(text, two), 2);
    EXPECT_EQ(two, (std::vector<int32_t>{65, 12321}));
}

TEST_F(EscapeStrings, WidestLineOfCodes) {
    EXPECT_EQ(CHMBDW(std::vector<int32_t>{65, 12321, 10, 66, 67, 68, 69, 70}), 5);
    EXPECT_EQ(CHMBDW(std::vector<int32_t>{12321, 12321, 10, 66}), 4);
    EXPECT_EQ(CHMBDW(std::vector<int32_t>{}), 0);
}

TEST_F(EscapeStrings, EscapeProblemsAreReportedOnlyFromLevelOne) {
    const std::vector<int32_t> empty = internal_text("&~ &");
    std::string quiet = console_of(0, [&] {
        EXPECT_TRUE(codes_of(empty).empty());
        EXPECT_EQ(CHMBLG(empty), 0);
    });
    EXPECT_EQ(quiet, "");
    std::string loud = console_of(1, [&] { EXPECT_TRUE(codes_of(empty).empty()); });
    EXPECT_EQ(loud, " **** CHMBT6: Empty FECS string\n");

    loud = console_of(1, [&] { EXPECT_EQ(codes_of(internal_text("A&~0!")), (std::vector<int32_t>{65, 12321})); });
    EXPECT_EQ(loud, " **** CHMBT6: string ended whilst in FECS\n");
    loud = console_of(1, [&] { EXPECT_EQ(CHMBCL("A&~0!"), 3); });
    EXPECT_EQ(loud, " **** CHMBCL: string ended whilst in FECS\n");
}

TEST_F(EscapeStrings, CodesToInternalWithinCapacity) {
    const std::vector<int32_t> codes{65, 12321, 12322, 66};
    struct Case {
        std::size_t capacity;
        std::string expected;
    };
    for (const Case& c : {
             Case{20, "A&~0!0\" &B"},
             Case{10, "A&~0!0\" &B"},
             Case{9, "A&~0!0\" &"},  // B does not fit
             Case{8, "A&~0! &"},     // the second pair does not leave room for the closer
             Case{7, "A&~0! &"},
             Case{4, "A"},           // an opener needs its first pair with it
             Case{0, ""},
         }) {
        EXPECT_EQ(byte_text(text_of_codes(codes, c.capacity)), c.expected) << c.capacity;
    }
    // Codes up to 256 are single characters; a run of pairs shares one escape.
    EXPECT_EQ(text_of_codes(std::vector<int32_t>{256, 12321, 12321}, 20),
              (std::vector<int32_t>{256, '&', '~', 48, 33, 48, 33, ' ', '&'}));
}

TEST_F(EscapeStrings, RandomCodeTextsRoundTrip) {
    std::mt19937 random(20240117);
    std::uniform_int_distribution<int> kind(0, 2);
    std::uniform_int_distribution<int32_t> byte(33, 126);
    for (int round = 0; round < 500; ++round) {
        std::vector<int32_t> codes(static_cast<std::size_t>(round % 40));
        for (int32_t& code : codes) code = kind(random) == 0 ? 256 * byte(random) + byte(random) : byte(random);
        const std::vector<int32_t> text = text_of_codes(codes, 4 * codes.size() + 4);
        EXPECT_EQ(codes_of(text), codes);
        EXPECT_EQ(CHMBLG(text), CHMBDW(codes));
        EXPECT_EQ(CHMBCL(byte_text(text)), CHMBDW(codes));
    }
}

struct Segment {
    int32_t start;
    int32_t end;
    int32_t kind;
    bool operator==(const Segment&) const = default;
};

std::vector<Segment> segments(std::string_view text, int32_t wanted) {
    const std::vector<int32_t> words = internal_text(text);
    std::vector<Segment> out;
    int32_t position = 1;
    Segment s{};
    while (CHMBXA(words, position, s.start, s.end, wanted, s.kind)) {
        out.push_back(s);
        EXPECT_EQ(position, s.end + 1);
    }
    EXPECT_EQ(s, (Segment{0, 0, 0}));
    return out;
}

TEST_F(EscapeStrings, SegmentWalk) {
    EXPECT_EQ(segments("HELLO", kSegmentAny), (std::vector<Segment>{{1, 5, kSegmentPlain}}));
    EXPECT_EQ(segments("AB&~0! &C", kSegmentAny),
              (std::vector<Segment>{{1, 2, kSegmentPlain}, {3, 8, kSegmentEscape}, {9, 9, kSegmentPlain}}));
    EXPECT_EQ(segments("AB&~0! &C&~1! &", kSegmentEscape),
              (std::vector<Segment>{{3, 8, kSegmentEscape}, {10, 15, kSegmentEscape}}));
    EXPECT_EQ(segments("AB&~0! &C&~1! &", kSegmentPlain),
              (std::vector<Segment>{{1, 2, kSegmentPlain}, {9, 9, kSegmentPlain}}));
    EXPECT_EQ(segments("", kSegmentAny), (std::vector<Segment>{}));
    std::string out = console_of(1, [] {
        EXPECT_EQ(segments("A&~0!0", kSegmentAny), (std::vector<Segment>{{1, 1, kSegmentPlain}, {2, 6, kSegmentEscape}}));
    });
    EXPECT_EQ(out, " **** CHMBXA: string ended whilst in FECS\n");

    // The last character on its own is a plain segment.
    const std::vector<int32_t> words = internal_text("&~0! &Z");
    int32_t position = 7, start = 0, end = 0, kind = 0;
    EXPECT_TRUE(CHMBXA(words, position, start, end, kSegmentAny, kind));
    EXPECT_EQ((Segment{start, end, kind}), (Segment{7, 7, kSegmentPlain}));
    position = 7;
    EXPECT_FALSE(CHMBXA(words, position, start, end, kSegmentEscape, kind));
}

struct Word {
    bool found;
    int32_t start;
    int32_t end;
    int32_t width;
    bool operator==(const Word&) const = default;
};

Word byte_word(std::string_view text) {
    Word w{};
    w.found = CHMBXW(text, w.start, w.end, w.width);
    Word a{};
    a.found = CHMBAW(internal_text(text), a.start, a.end, a.width);
    EXPECT_EQ(w, a) << text;  // the byte and word forms agree
    return w;
}

TEST_F(EscapeStrings, FirstWord) {
    EXPECT_EQ(byte_word("  AB CD"), (Word{true, 3, 4, 2}));
    EXPECT_EQ(byte_word("XYZ"), (Word{true, 1, 3, 3}));
    EXPECT_EQ(byte_word("    "), (Word{false, 0, 0, 0}));
    // Single-byte text knows no escapes: the closer's blank ends the word.
    EXPECT_EQ(byte_word(" A&~0! &B C"), (Word{true, 2, 6, 5}));

    USMBYT(2);
    EXPECT_EQ(byte_word(" A&~0! &B C"), (Word{true, 2, 9, 4}));
    EXPECT_EQ(byte_word("&~0!1\" & X"), (Word{true, 1, 8, 4}));
    std::string out = console_of(1, [] { EXPECT_EQ(byte_word(" A&~0!"), (Word{false, 0, 0, 0})); });
    EXPECT_EQ(out, " **** CHMBXW: string ended whilst in FECS\n **** CHMBAW: string ended whilst in FECS\n");
}

TEST_F(EscapeStrings, CutToALimit) {
    const std::string text = "A&~0!0\" &";  // 9 words, two pairs
    struct Case {
        int32_t limit;
        std::string expected;
    };
    USMBYT(2);
    for (const Case& c : {
             Case{9, text}, Case{20, text},
             Case{7, "A&~0! &"},  // the cut falls in the escape: its last pair kept becomes the closer
             Case{8, "A&~0! &"},
             Case{6, "A"},        // opener, a pair and a closer do not fit after A
             Case{1, "A"},
             Case{0, ""},
             Case{-4, ""},
         }) {
        std::vector<int32_t> words = internal_text(text);
        int32_t length = CHMBTR(words, c.limit);
        EXPECT_EQ(byte_text(std::span(words).first(static_cast<std::size_t>(length))), c.expected) << c.limit;
    }
    std::vector<int32_t> words = internal_text("AB&~ &CD");
    EXPECT_EQ(CHMBTR(words, 6), 6);  // an empty escape goes whole
    EXPECT_EQ(CHMBTR(words, 5), 2);

    USMBYT(0);
    words = internal_text(text);
    EXPECT_EQ(CHMBTR(words, 4), 4);
    EXPECT_EQ(byte_text(words), text);
}

struct Split {
    bool ok;
    std::string result;
    int32_t next;
    int32_t taken;
    std::string source_after;
    bool operator==(const Split&) const = default;
};

Split split(std::string source, int32_t columns, std::size_t room = 20) {
    std::string result(room, '#');
    int32_t next = -1, written = -1, taken = -1;
    Split s{};
    s.ok = CHMBSS(source, columns, next, result, written, taken);
    EXPECT_EQ(result.find_first_not_of(' ', static_cast<std::size_t>(written)), s.ok ? std::string::npos : 0);
    s.result = result.substr(0, static_cast<std::size_t>(written));
    s.next = next;
    s.taken = taken;
    s.source_after = source;
    return s;
}

TEST_F(EscapeStrings, SplitOffColumns) {
    USMBYT(2);
    EXPECT_EQ(split("A&~0! &B", 3), (Split{true, "A&~0! &", 8, 3, "A&~0! &B"}));
    // The cut escape is closed in the result and reopened in the source.
    EXPECT_EQ(split("&~0!0\" &", 2), (Split{true, "&~0! &", 3, 2, "&~&~0\" &"}));
    EXPECT_EQ(split("XY&~0!0\"1# &Z", 5), (Split{true, "XY&~0! &", 5, 4, "XY&~&~0\"1# &Z"}));
    // No escape within the columns: a plain copy; the "&" of an opener just past it stays behind.
    EXPECT_EQ(split("ABCD", 2), (Split{true, "AB", 3, 2, "ABCD"}));
    EXPECT_EQ(split("AB&~0! &", 3), (Split{true, "AB", 3, 2, "AB&~0! &"}));
    // One column is not room for a pair.
    EXPECT_EQ(split("A&~0!0\" &", 2), (Split{true, "A", 2, 1, "A&~0!0\" &"}));
    // A result field too small for the escape stops before it.
    EXPECT_EQ(split("A&~0! &B", 3, 3), (Split{true, "A", 2, 1, "A&~0! &B"}));
    // Refused requests.
    EXPECT_EQ(split("ABC", 0), (Split{false, "", 0, 0, "ABC"}));
    EXPECT_EQ(split("ABC", 4), (Split{false, "", 0, 0, "ABC"}));
    EXPECT_EQ(split("", 1), (Split{false, "", 0, 0, ""}));

    USMBYT(0);
    EXPECT_EQ(split("AB&~0! &", 3), (Split{true, "AB&", 4, 3, "AB&~0! &"}));
}

}  // namespace
}  // namespace krv::testing
