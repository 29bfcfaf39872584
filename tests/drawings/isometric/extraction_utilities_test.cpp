// The extraction's small helpers: bores, numbers as texts, display widths
// and cuts of sheet texts, delimiter cuts, p-point tables, points on
// segments and lines, the double-precision transforms and the message file.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "command_trace.h"
#include "drawings/isometric/extraction/dp_transforms.h"
#include "drawings/isometric/extraction/iso_shortcuts.h"
#include "drawings/isometric/extraction/message_file.h"
#include "drawings/isometric/extraction/ppoint_geometry.h"
#include "drawings/isometric/extraction/transfer_texts.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/trace_flags.h"
#include "model/catalogue/bore_settings.h"
#include "system/text/charset/char_modes.h"

namespace krv::testing {
namespace {

std::vector<int32_t> words(std::string_view text) { return {text.begin(), text.end()}; }

std::vector<int32_t> counted(std::string_view text) {
    std::vector<int32_t> result{static_cast<int32_t>(text.size())};
    result.insert(result.end(), text.begin(), text.end());
    result.resize(121, 0);
    return result;
}

std::string counted_text(const std::vector<int32_t>& text) {
    std::string result;
    for (int32_t i = 1; i <= text[0]; ++i) result.push_back(static_cast<char>(text[static_cast<std::size_t>(i)]));
    return result;
}

class ExtractionUtilities : public CommandLineTest {
protected:
    void SetUp() override {
        CommandLineTest::SetUp();
        iso_option_defaults();
        OCSEL("RQUEST");
    }
    void TearDown() override {
        USMBYT(0);
        int32_t status = 0;
        MESCLS(status);
        STLMES(0);
        ISOOPT() = IsoOptions{};
        iso_shared() = IsoSharedRecord{};
        CommandLineTest::TearDown();
    }
    static std::string cut(std::string_view text, int32_t width) {
        std::vector<int32_t> w = words(text);
        w.resize(w.size() + 8, 0);
        int32_t count = static_cast<int32_t>(text.size());
        TXTRUN(w, count, width);
        return std::string(w.begin(), w.begin() + count);
    }
};

TEST_F(ExtractionUtilities, BoresAndNumbersAsTransferTexts) {
    struct BoreCase {
        float bore;
        int32_t units;
        int32_t result;
    };
    const bool nominal = XNOMBR(false);
    for (const BoreCase& c : {BoreCase{25.4F, 0, 16}, {12.7F, 0, 8}, {100.0F, 0, 63}, {50.0F, 0, 31}, {101.6F, 2, 102}}) {
        ISOOPT().IOPT[41] = c.units;
        EXPECT_EQ(NOMBOR(c.bore), c.result) << c.bore;
    }
    // Shown as nominal sizes: 100 mm is the 4 inch bore.
    XNOMBR(true);
    ISOOPT().IOPT[41] = 0;
    EXPECT_EQ(NOMBOR(100.0F), 64);
    ISOOPT().IOPT[41] = 2;
    EXPECT_EQ(NOMBOR(101.6F), 100);
    XNOMBR(nominal);
    struct RealCase {
        float value;
        std::string text;
    };
    for (const RealCase& c : {RealCase{2.5F, "2.5"}, {3.0F, "3"}, {12345.0F, "12345"}, {0.125F, "0.125"}, {-2.5F, "-2.5"},
                              {0.0F, "0"}}) {
        std::array<char, 20> text{};
        int32_t count = 0;
        REANUM(c.value, text, count);
        EXPECT_EQ(std::string(text.data(), static_cast<std::size_t>(count)), c.text) << c.value;
    }
    std::array<char, 20> big{};
    int32_t count = 0;
    REANUM(3.0e9F, big, count);
    EXPECT_NE(std::string(big.data(), static_cast<std::size_t>(count)).find("E"), std::string::npos);

    std::array<int32_t, 12> text{};
    DECNUM(-2147483647, text, count);
    EXPECT_EQ(count, 11);
    EXPECT_EQ(text[0], 11);
    EXPECT_EQ(text[1], '-');
    EXPECT_EQ(RDINT4("  42"), 42);
    EXPECT_EQ(RDINT4("    "), 0);
    EXPECT_EQ(RDINT1("7"), 7);
    EXPECT_EQ(LOGDIG(std::array<int32_t, 7>{-1, 0, -1, -1, 0, -1, 0}), 1010010);
    // The record trace writes the record as its line of the current version.
    std::array<int32_t, 14> record{};
    record[0] = 42;
    TRACEI(record);
    EXPECT_EQ(printed_requests(), "");
    MTRSFL(15, 1);
    TRACEI(record);
    MTRSFL(15, 0);
    EXPECT_EQ(printed_requests().substr(0, 16), "   42          0");
    std::array<int32_t, 4> blanks{};
    FILL4(blanks);
    EXPECT_EQ(blanks, (std::array<int32_t, 4>{' ', ' ', ' ', ' '}));
}

TEST_F(ExtractionUtilities, TextsAreMeasuredAndCutLineByLine) {
    EXPECT_EQ(TXTLEN(words("AB\nCDEF\nG"), 9), 4);
    EXPECT_EQ(cut("ABCDEF\nGH", 3), "ABC\nGH");
    EXPECT_EQ(cut("", 3), " ");
    // Outside the multibyte edition "&" is a character like others.
    EXPECT_EQ(TXTLEN(words("&~AB &"), 6), 6);

    USMBYT(2);
    EXPECT_EQ(TXTLEN(words("X&~ABCD &Y"), 10), 6);
    struct Case {
        std::string_view text;
        int32_t width;
        std::string_view result;
    };
    for (const Case& c : {
             Case{"X&~ABCD &Y", 10, "X&~ABCD &Y"},
             // A pair cut in half loses its first half; the segment is closed.
             {"X&~ABCD &Y", 4, "X&~AB &"},
             {"X&~ABCD &Y", 3, "X&~AB &"},
             // An opening that no longer fits ends the line's copy.
             {"XY&~AB &", 2, "XY"},
             // Nothing of the segment fits: no empty segment, one blank.
             {"&~AB &", 1, " "},
             {"&~AB &\n&~CD &", 2, "&~AB &\n&~CD &"},
         }) {
        EXPECT_EQ(cut(c.text, c.width), c.result) << c.text << " " << c.width;
    }
}

// Plain lines are measured and cut in one piece: random texts of marks,
// blanks and line ends give what the character by character scan gives.
TEST_F(ExtractionUtilities, PlainLinesInOnePieceAsCharacterByCharacter) {
    std::mt19937 random(3);
    constexpr std::string_view kAlphabet = "AB&~ \n";
    for (const int32_t mode : {0, 2}) {
        USMBYT(mode);
        for (int n = 0; n < 3000; ++n) {
            std::string text(random() % 40, ' ');
            for (char& c : text) c = kAlphabet[random() % (n % 3 == 0 ? 2 : kAlphabet.size())];
            const auto width = static_cast<int32_t>(random() % 14) - 1;
            std::array<std::string, 2> cuts;
            std::array<int32_t, 2> widths{};
            for (const bool short_way : {true, false}) {
                iso_set_shortcuts(short_way);
                widths[short_way] = TXTLEN(words(text), static_cast<int32_t>(text.size()));
                cuts[short_way] = cut(text, width);
            }
            iso_set_shortcuts(true);
            ASSERT_EQ(widths[0], widths[1]) << mode << " '" << text << "'";
            ASSERT_EQ(cuts[0], cuts[1]) << mode << " '" << text << "' " << width;
        }
    }
}

TEST_F(ExtractionUtilities, DelimitersCutOnlyWithinTheText) {
    std::vector<int32_t> text = counted("PIPE:A@B");
    STRIP(text);  // delimiter kind 2 is ":"
    EXPECT_EQ(counted_text(text), "PIPE");
    ISOOPT().delimiterKind = 1;
    text = counted("PIPE:A@B");
    STRIP(text);
    EXPECT_EQ(counted_text(text), "PIPE:A");
    // A count beyond the capacity is searched within the capacity only.
    text = counted(std::string(120, 'A'));
    text[0] = 100000;
    STRIP(text);
    EXPECT_EQ(text[0], 100000);

    text = counted("/SITE/PIPE");
    SSTRIP(text);
    EXPECT_EQ(counted_text(text), "SITE/PIPE");
    text = counted("PIPE");
    SSTRIP(text);
    EXPECT_EQ(counted_text(text), "PIPE");
    EXPECT_EQ(iso_shared().pipeFailed, -1);
    EXPECT_NE(printed_requests().find("(33:248)"), std::string::npos);
}

TEST_F(ExtractionUtilities, PpointTablesSegmentsAndLines) {
    int32_t out1 = -1;
    int32_t out2 = -1;
    FWPPTS(2, 4, out1, out2);
    EXPECT_EQ(out1, 1);
    EXPECT_EQ(out2, 3);
    FWPPTS(3, 3, out1, out2);
    EXPECT_EQ(out1, 0);
    EXPECT_EQ(out2, 0);
    FWPPTS(5, 1, out1, out2);
    EXPECT_EQ(out1, 0);
    EXPECT_EQ(out2, 0);
    EXPECT_NE(printed_requests().find("(33:184)"), std::string::npos);
    EXPECT_EQ(LASTPP(1, 3), 2);

    const std::array<float, 3> a{0, 0, 0};
    const std::array<float, 3> b{100, 0, 0};
    float d = -1;
    EXPECT_TRUE(ONSEGM(a, b, std::array<float, 3>{0.5F, 0, 0}, d));
    EXPECT_EQ(d, 0.0F);
    EXPECT_TRUE(ONSEGM(a, b, std::array<float, 3>{50, 0.01F, 0}, d));
    EXPECT_FLOAT_EQ(d, std::hypot(50.0F, 0.01F));
    EXPECT_FALSE(ONSEGM(a, b, std::array<float, 3>{50, 20, 0}, d));
    EXPECT_TRUE(ONSEGM(a, b, std::array<float, 3>{99.5F, 0.5F, 0}, d));

    std::array<float, 3> p{100, 0.4F, 0};
    std::array<float, 3> dir{1, 1e-7F, 0};
    ADJUST(a, p, dir);
    EXPECT_EQ(p, (std::array<float, 3>{100, 0, 0}));
    EXPECT_EQ(dir[1], 0.0F);
    p = {100, 5, 0};  // beyond the length tolerance of the line: kept
    ADJUST(a, p, dir);
    EXPECT_EQ(p, (std::array<float, 3>{100, 5, 0}));
    std::array<float, 3> none{0, 0, 0};
    p = {0.5F, 0.2F, 0};  // no direction, within the tolerance: A
    ADJUST(a, p, none);
    EXPECT_EQ(p, a);
    p = {100, 0.05F, 0};  // no direction: the near-equal coordinate takes A's
    ADJUST(a, p, none);
    EXPECT_EQ(p, (std::array<float, 3>{100, 0, 0}));
}

TEST(DoubleTransforms, ComposeAndInvertRigidTransforms) {
    // A quarter turn about z, then a move.
    const std::array<double, 12> turn{0, 1, 0, -1, 0, 0, 0, 0, 1, 10, 20, 30};
    std::array<double, 12> inverse = turn;
    DPINTR(inverse);
    std::array<double, 12> product{};
    DPCONC(product, turn, inverse);
    for (std::size_t k = 0; k < 12; ++k) EXPECT_NEAR(product[k], (k == 0 || k == 4 || k == 8) ? 1.0 : 0.0, 1e-12) << k;
    std::array<double, 3> v{};
    DPMVMU(v, std::span<const double, 12>(turn).first<9>(), std::array<double, 3>{1, 0, 0});
    EXPECT_EQ(v, (std::array<double, 3>{0, 1, 0}));
    DPVMUL(v, 3.0);
    EXPECT_EQ(v[1], 3.0);
    DPVUNI(v, 3);
    EXPECT_EQ(v, (std::array<double, 3>{0, 0, 1}));
    DPVUNI(v, 0);
    EXPECT_EQ(v, (std::array<double, 3>{0, 0, 0}));
    std::array<float, 12> reals{};
    DTRCPY(reals, turn);
    std::array<double, 12> back{};
    RTDCPY(back, reals);
    EXPECT_EQ(back, turn);
}

TEST_F(ExtractionUtilities, TheMessageFileTakesTheMessageChannelWhileOpen) {
    // A name relative to the test's folder fits the name's 120 characters
    // whatever the temporary root.
    const WorkingFolder here(dir.path());
    const std::string file = "iso.msg";
    std::vector<int32_t> name = counted(file);
    int32_t status = -1;
    MESOPN(name, kMessageFileAppend, status);
    EXPECT_EQ(status, 7);  // no such file to append to
    MESOPN(name, kMessageFileNew, status);
    ASSERT_EQ(status, 0);
    STLMES(-1);
    MRSINT(1, 3);
    MSGERR(168);
    MESWRT(33, 172, 0);
    MESCLS(status);
    EXPECT_EQ(status, 0);
    std::string written = read_whole_file(path(file));
    std::erase(written, '\r');
    EXPECT_EQ(written.substr(0, 62), "(33:168) The branch connected at p-point 3 cannot be reached\nT");
    // The channel writes to the request stream again.
    printed_requests();
    MESWRT(33, 168, -1);
    EXPECT_EQ(printed_requests().substr(0, 9), "(33:168) ");
}

}  // namespace
}  // namespace krv::testing
