// Bundles and device attribute tables from keyword texts: the pairs and
// records sent, and every refused text sending nothing.
#include <bit>

#include "graphics/kernel/interface/kernel_bundles.h"
#include "graphics/kernel/interface/interface_fixture.h"
#include "system/memory/memory_areas.h"

namespace krv::testing {
namespace {

// A driver of slot 7 that answers "Query device PRN" with fixed pairs.
std::vector<int32_t>& answered_pairs() {
    // A static behind a function, because the driver is handed over as a plain function and can't
    // carry data of its own. The pairs outlast a test, so set them before each query.
    static std::vector<int32_t> pairs;
    return pairs;
}

void answering_driver(int32_t& /*instance*/, int32_t klass, int32_t operation, std::span<int32_t> ints,
                      std::span<float> /*reals*/) {
    // Other requests reach this driver as well and must leave their arguments untouched.
    if (klass != 10 || operation != 23) return;
    HLENIR(ints[3], 0);
    // The element was emptied first, and position 0 appends, so the words end up in the order of
    // the vector.
    for (const int32_t w : answered_pairs()) HPUTI1(ints[3], 0, w);
    // The first word tells the caller whether there is anything to describe.
    ints[0] = answered_pairs().empty() ? 0 : 1;
}

// Joins the recorded requests to the words they point at. A request carries element numbers and
// not the words themselves, so words_of and reals_of read the elements as they stand when called;
// look before another request refills them.
class BundleRoutines : public InterfaceTest {
protected:
    // The words of the element a request named in ints word k (from 1).
    static std::vector<int32_t> words_of(const DriverCall& call, std::size_t k) {
        const std::span<const int32_t> w = HQIXIR(call.ints[k - 1]);
        return {w.begin(), w.end()};
    }
    static std::vector<float> reals_of(const DriverCall& call, std::size_t k) {
        std::vector<float> out;
        for (const int32_t w : words_of(call, k)) out.push_back(std::bit_cast<float>(w));
        return out;
    }
    // The pairs GDFPRN sent for a kind and text, or nothing with its errors.
    std::vector<int32_t> bundle(std::string_view kind, std::string_view text, std::vector<int32_t>* errors = nullptr) {
        driver_calls().clear();
        GDFPRN(7, kind, 5, text);
        // Looking at the errors also clears them, so the codes are taken once and kept for both
        // the caller and the check below.
        const std::vector<int32_t> got = codes();
        if (errors != nullptr) *errors = got;
        const std::vector<DriverCall> sent = calls_of(10, 22);
        // An empty result means that nothing was sent, but a bundle without attributes looks the
        // same. Tests that need the difference count the requests.
        if (sent.empty()) return {};
        EXPECT_TRUE(got.empty());
        return words_of(sent[0], 3);
    }
};

TEST_F(BundleRoutines, BundlePairsInTheOrderGiven) {
    // Each keyword gives an attribute number and a value: COLOUR 3 is 1, 3 and WIDTH 2 is 2, 2.
    // DASH names a value itself and gives 4, 8193.
    EXPECT_EQ(bundle("LINEAR", "COLOUR 3,DASH,WIDTH 2"), (std::vector<int32_t>{1, 3, 4, 8193, 2, 2}));
    // bundle() cleared the record before its request, so the first match is the one just sent.
    const DriverCall call = calls_of(10, 22)[0];
    EXPECT_EQ(call.slot, 7);
    EXPECT_EQ(call.ints[0], 3);
    EXPECT_EQ(call.ints[1], 5);
    // QUALITY 2 and CHAR both give 8, 2, and both are sent: repeated attributes are not merged.
    // COL is accepted for COLOUR, and 0 is a valid colour here.
    EXPECT_EQ(bundle("TEXT", "QUALITY 2,CHAR,NOBOXING,COL 0"), (std::vector<int32_t>{8, 2, 8, 2, 10, 8291, 1, 0}));
    EXPECT_EQ(bundle("MARKER", "GLYPH 4,STAR,SCALE 3"), (std::vector<int32_t>{9, 4, 9, 8194, 7, 3}));
    EXPECT_EQ(bundle("FILL", "HATCH 4,COLOUR 2"), (std::vector<int32_t>{6, 4, 1, 2}));
    // A blank text is a bundle without attributes.
    driver_calls().clear();
    GDFPRN(7, "LINEAR", 5, "   ");
    ASSERT_EQ(calls_of(10, 22).size(), 1u);
    EXPECT_TRUE(words_of(calls_of(10, 22)[0], 3).empty());
}

TEST_F(BundleRoutines, RefusedBundleTexts) {
    struct Case {
        const char* kind;
        const char* text;
        int32_t error;
        const char* message;  // the start of the error's text
    };
    // Code 34 stands for a text that can't be parsed or a keyword that does not belong to the
    // kind, 60 for a number out of range and 22 for an empty kind. Several texts start with a good
    // keyword, which shows that the whole text is checked before anything is sent.
    const Case cases[] = {
        {"FILL", "WIDTH 2", 34, "FE Keyword not recognised"},
        {"FILL", "PIXEL 3,COLOUR 2", 34, "FE Keyword not recognised"},
        {"FILL", "COLOUR 1,WIDTH 3", 34, "FE Keyword not recognised"},
        {"LINEAR", "LPATTERN 0", 60, "FE (LPATTERN 0)"},
        {"LINEAR", "WIDTH 8192", 60, "FE"},
        {"LINEAR", "COLOUR 3,GLORP", 34, "FE Keyword not recognised    (GLORP)"},
        {"LINEAR", "COLOUR X", 34, "FE Integer required"},
        {"LINEAR", "COLOUR 3 'RED'", 34, "FE Too many arguments"},
        {"TEXT", "DASH", 34, "FE Keyword not recognised"},
        {"", "COLOUR 1", 22, "FE"},
        {"LIX", "COLOUR 1", 34, "FE Keyword not recognised    (LIX)"},
    };
    for (const Case& c : cases) {
        driver_calls().clear();
        GDFPRN(7, c.kind, 5, c.text);
        ASSERT_FALSE(kernel_reports().empty()) << c.text;
        // The text is copied before codes() takes the errors.
        const std::string text = kernel_reports().back().texts[0];
        EXPECT_EQ(codes(), (std::vector<int32_t>{c.error})) << c.text;
        // Compared over the length of the expected start, so a bare FE checks the prefix alone.
        EXPECT_EQ(text.substr(0, std::string_view(c.message).size()), c.message) << c.text;
        EXPECT_TRUE(driver_calls().empty()) << c.text;
    }
    GDFPRN(7, "LINEAR", 5, "COLOUR 0");
    EXPECT_TRUE(codes().empty());
    // Slots 0 and 8 give code 12 although the text itself is good.
    GDFPRN(0, "LINEAR", 5, "COLOUR 1");
    EXPECT_EQ(codes(), (std::vector<int32_t>{12}));
    GDFPRN(8, "LINEAR", 5, "COLOUR 1");
    EXPECT_EQ(codes(), (std::vector<int32_t>{12}));
}

TEST_F(BundleRoutines, ABundleDescribedAsText) {
    std::array<int32_t, 5> parameters{77, 1, 0, 7, 0};
    GFIWKS("");
    GKDINS(answering_driver, parameters);
    // The result comes back in the first parameter, in place of the 77.
    ASSERT_EQ(parameters[0], 1);
    answered_pairs() = {1, 3, 4, 8193};
    std::array<char, 30> text{};
    GQUDPR(7, "LINEAR", 2, text);
    EXPECT_TRUE(codes().empty());
    // Each pair takes a field of 15 characters: a keyword with its number, or the name of the
    // value alone, as for 4, 8193. Two pairs fill the 30 exactly.
    EXPECT_EQ(std::string(text.begin(), text.end()), "COLOUR       3 DASH           ");
    // The last kind word counts; a text too short for the fields is refused.
    answered_pairs() = {8, 3, 10, 8291, 9, 8196};
    // Three fields need 45 characters, so 46 is enough and leaves one blank, while the 44 further
    // down is one short.
    std::array<char, 46> longer{};
    GQUDPR(7, "MARKER,TEXT", 2, longer);
    std::string expected = "QUALITY      3 NOBOXING       CROSS";
    expected.resize(longer.size(), ' ');
    EXPECT_EQ(std::string(longer.begin(), longer.end()), expected);
    std::array<char, 44> shorter{};
    // The filling shows that a refused query still blanks the caller's text.
    shorter.fill('x');
    GQUDPR(7, "TEXT", 2, shorter);
    EXPECT_EQ(codes(), (std::vector<int32_t>{131}));
    EXPECT_EQ(std::string(shorter.begin(), shorter.end()), std::string(44, ' '));
    GQUDPR(7, "CIRCLE", 2, text);
    EXPECT_EQ(codes(), (std::vector<int32_t>{34}));
    GQUDPR(0, "TEXT", 2, text);
    EXPECT_EQ(codes(), (std::vector<int32_t>{12}));
}

TEST_F(BundleRoutines, PrimitiveAttributesOfTheDevice) {
    driver_calls().clear();
    // Records start with their length. DEVICE makes none of its own: its numbers 1.5 and 2 are
    // held and end the record of the next keyword, giving 5, 26, 6, 1.5, 2 for HATCH 6.
    GDFDPA(7, "WIDTH 3,DEVICE 'GDI' 1.5 2,HATCH 6,THICK");
    EXPECT_TRUE(codes().empty());
    ASSERT_EQ(calls_of(10, 21).size(), 1u);
    EXPECT_EQ(reals_of(calls_of(10, 21)[0], 1),
              (std::vector<float>{3, 2, 3, 5, 26, 6, 1.5f, 2, 3, 2, 8193}));
    driver_calls().clear();
    GDFDPA(7, "DEVICE 'GDI' X,WIDTH 3");
    EXPECT_EQ(codes(), (std::vector<int32_t>{34}));
    // With no keyword after it, DEVICE has nothing to attach to and the text is refused.
    GDFDPA(7, "WIDTH 3,DEVICE 'GDI'");
    EXPECT_EQ(codes(), (std::vector<int32_t>{34}));
    GDFDPA(7, "COLOUR 3");
    EXPECT_EQ(codes(), (std::vector<int32_t>{34}));
    GDFDPA(7, "HATCH 0");
    EXPECT_EQ(codes(), (std::vector<int32_t>{60}));
    GDFDPA(9, "HATCH 1");
    EXPECT_EQ(codes(), (std::vector<int32_t>{12}));
    // Covers every refused text since the record was cleared above.
    EXPECT_TRUE(driver_calls().empty());
}

TEST_F(BundleRoutines, TableEntriesBecomeItemRecords) {
    // The records are read where the requests leave them; the driver's
    // tables answer for what the records define.
    auto scratch_words = [] {
        // Copied out, because the next definition reuses the scratch element.
        const std::span<const int32_t> w = HQIXIR(kernel_state().scratch);
        return std::vector<int32_t>(w.begin(), w.end());
    };
    GDFLPA(12, "DASH,BITPAT 0,REPEAT 4");
    EXPECT_TRUE(codes().empty());
    // Three records of length, keyword number and value; a keyword without a value, such as BITPAT
    // 0 beside DASH, is told apart by its number.
    EXPECT_EQ(scratch_words(), (std::vector<int32_t>{3, 1, 8193, 3, 3, 0, 3, 6, 4}));
    // Code 99 is for a bad value inside the text, while 60 below is for a table index out of
    // range.
    GDFLPA(12, "MARK 0");
    EXPECT_EQ(codes(), (std::vector<int32_t>{99}));
    GDFLPA(0, "DEFAULT");
    EXPECT_EQ(codes(), (std::vector<int32_t>{60}));
    // -360 is still accepted, and 361 is the first whole angle beyond the other end.
    GDFHAT(3, "HATCH 2,DEFAULT,ANGLE -360");
    EXPECT_EQ(scratch_words(), (std::vector<int32_t>{3, 1, 2, 3, 2, 0, 3, 5, -360}));
    GDFHAT(3, "ANGLE 361");
    EXPECT_EQ(codes(), (std::vector<int32_t>{99}));
    GDFGLY(4, "PCONIC -5 0 0 5 5 5 0,FILL");
    EXPECT_EQ(codes(), (std::vector<int32_t>{123}));  // the glyph's extent grows to 5
    // The record is its length 10, keyword 6, the count 7 and the seven numbers: a start point,
    // then a middle point, a shape value and an end point. The bulge 5 is exactly half the chord
    // from (-5, 0) to (5, 0), so it is allowed.
    EXPECT_EQ(scratch_words(), (std::vector<int32_t>{10, 6, 7, -5, 0, 0, 5, 5, 5, 0, 3, 7, 0}));
    GDFGLY(4, "PCONIC 1 2 3 4 5 6 7");
    EXPECT_EQ(codes(), (std::vector<int32_t>{122}));  // glyph 4 goes on from its last point: spans only
    // BREAK makes the numbers begin with a start point again. From (1, 2) to (6, 7) the chord is
    // about 7.07, and the bulge 5 exceeds its half of about 3.54.
    GDFGLY(4, "BREAK,PCONIC 1 2 3 4 5 6 7");
    EXPECT_EQ(codes(), (std::vector<int32_t>{99}));  // a bulge beyond half its chord
    // Eight numbers fit neither whole spans of five nor a start point followed by spans.
    GDFGLY(4, "PCONIC 1 2 3 4 5 6 7 8");
    EXPECT_EQ(codes(), (std::vector<int32_t>{122}));
    // An odd count leaves an x without its y.
    GDFGLY(4, "PLINE 1 2 3 4 5");
    EXPECT_EQ(codes(), (std::vector<int32_t>{122}));
    GDFGLY(4, "EXTENT 0");
    EXPECT_EQ(codes(), (std::vector<int32_t>{99}));
    GDFGLY(4, "GLYPH 7 '2',BREAK");
    // The quoted 2 is stored as a number in the same record as the 7. The records are complete
    // even though the definition then fails with 124.
    EXPECT_EQ(scratch_words(), (std::vector<int32_t>{4, 1, 7, 2, 3, 4, 0}));
    EXPECT_EQ(codes(), (std::vector<int32_t>{124}));  // no glyph 7 to start from
    GDFGLY(4, "GLYPH 7 'two'");
    EXPECT_EQ(codes(), (std::vector<int32_t>{34}));
    GDFBOX(5, "NOBOXING,CHBODY,EMPTY");
    EXPECT_EQ(scratch_words(), (std::vector<int32_t>{3, 1, 8291, 3, 7, 0, 3, 12, 0}));
    GDFBOX(5, "SOMETIMES");
    EXPECT_EQ(codes(), (std::vector<int32_t>{34}));

    // Line pictures are reals in the primitive data element, REPEAT last.
    GDFLPI(6, "REPEAT 2.5,SIZE 1.5,LPICTURE 3");
    EXPECT_EQ(codes(), (std::vector<int32_t>{124}));  // no line picture 3 to start from
    const KestroRealWords held = HQRXIR(kernel_state().primitive_data);
    std::vector<float> reals;
    for (std::size_t i = 0; i < held.size(); ++i) reals.push_back(held[i]);
    // REPEAT came first in the text but its record, 3, 4, 2.5, is written last; SIZE and LPICTURE
    // keep their order.
    EXPECT_EQ(reals, (std::vector<float>{3, 3, 1.5f, 3, 1, 3, 3, 4, 2.5f}));
    GDFLPI(6, "REPEAT 0,MODE 3");
    EXPECT_EQ(codes(), (std::vector<int32_t>{99}));
    GDFLPI(6, "REPEAT 0,MODE 4");
    EXPECT_EQ(codes(), (std::vector<int32_t>{99}));  // and no SIZE above 0
    // MODE 4 is accepted once a SIZE above 0 comes with it.
    GDFLPI(6, "SIZE 2,MODE 4");
    EXPECT_TRUE(codes().empty());
    GDFLPI(6, "SIZE 0");
    EXPECT_EQ(codes(), (std::vector<int32_t>{99}));
    GDFLPI(6, "MODE 7");
    EXPECT_EQ(codes(), (std::vector<int32_t>{99}));

    // Starts at 5 so that the 0 read for OFFSET is seen to be written.
    int32_t value = 5;
    GQUHAT(3, "OFFSET", value);
    EXPECT_EQ(value, 0);
    GQUHAT(3, "SEPARATION", value);
    EXPECT_EQ(value, 55);
    // WIDTH is a keyword for lines, not for hatches, so the query is refused.
    GQUHAT(3, "WIDTH", value);
    EXPECT_EQ(codes(), (std::vector<int32_t>{34}));
    GQUHAT(8192, "ANGLE", value);
    EXPECT_EQ(codes(), (std::vector<int32_t>{60}));
}

}  // namespace
}  // namespace krv::testing
