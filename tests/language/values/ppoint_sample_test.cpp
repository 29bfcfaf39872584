// P-point and p-line operands evaluated on the sample project ABC, whose
// branch /B1 runs from its head through the elbows /EL1 and /EL2, the tee
// /T1 and on to the reducer /R1 (arrived at by its p-point 2). Each child
// prints one line per evaluation; the test compares the lines.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdio>
#include <string>
#include <vector>

#include "database/kernel/interface/kernel_name_codes.h"
#include "command_trace.h"
#include "identifier_blocks.h"
#include "language/expressions/expression_evaluation.h"
#include "language/macro/command_engine.h"
#include "language/expressions/evaluation_stacks.h"
#include "language/values/pline_operands.h"
#include "language/values/position_operands.h"
#include "language/values/ppoint_operands.h"
#include "model/catalogue/ppoint_results.h"
#include "project_commands_fixture.h"
#include "database/access/family_registration.h"
#include "runtime/output/query_routines.h"
#include "sample_checks.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// A p-point block as the phrase compiles it: its form, the number of the
// numbered forms, then its items.
class Ppoint {
public:
    explicit Ppoint(int32_t form) : words_{0, form} {}
    Ppoint& number(int32_t n) { return add({n}); }
    Ppoint& of(std::string_view name) {
        const std::vector<int32_t> element = Block(Block::kLook).name(name).words();
        add({2});
        words_.insert(words_.end(), element.begin(), element.end());
        return *this;
    }
    Ppoint& attribute(int32_t code) { return add({20, code}); }
    Ppoint& qualifier(int32_t q) { return add({21, q}); }
    Ppoint& word(int32_t w) { return add({w}); }
    std::vector<int32_t> words() const {
        std::vector<int32_t> done = words_;
        done[0] = static_cast<int32_t>(done.size());
        return done;
    }

private:
    Ppoint& add(std::initializer_list<int32_t> more) {
        words_.insert(words_.end(), more);
        return *this;
    }
    std::vector<int32_t> words_;
};

// "label: status number element attribute | here".
void show_ppoint(std::string_view label, const Ppoint& block, bool tube = false) {
    int32_t number = 0;
    int32_t qualifier = 0;
    std::array<int32_t, 2> element{};
    int32_t type = 0;
    int32_t attribute = 0;
    int32_t status = -1;
    PPEVST(block.words(), tube, number, qualifier, element, type, attribute, status);
    std::printf("%s: %d %d %s %d | %s\n", std::string(label).c_str(), status, number, name_of(element).c_str(),
                attribute, here().c_str());
}

class PpointsOnAbc : public ProjectCommands {
protected:
    Outcome run_checks(int (*checks)()) { return check_on_design(checks); }
};

// The p-point attributes are computed by the modelling and catalogue
// families, which the module registers as it starts.
void register_families() {
    KRVPPG();
    CATPPG();
}

int ppoint_request_checks() {
    marker();
    go("/EL2");
    show_ppoint("PA implied tube", Ppoint(1), true);
    show_ppoint("PA", Ppoint(1));
    show_ppoint("PL", Ppoint(2));
    show_ppoint("PA of /R1", Ppoint(1).of("/R1"));
    show_ppoint("PP 2 OF /EL2", Ppoint(7).number(2).of("/EL2"));
    show_ppoint("DPP 3", Ppoint(8).number(3));
    show_ppoint("DPP 3 N", Ppoint(8).number(3).attribute(name_code("N")));
    show_ppoint("DPP 3 PPOS", Ppoint(8).number(3).attribute(name_code("PPOS")));
    show_ppoint("PH OF /EL2", Ppoint(3).of("/EL2"));
    show_ppoint("PT", Ppoint(5));
    show_ppoint("PREVPP", Ppoint(9));
    show_ppoint("NEXTPP", Ppoint(10));
    show_ppoint("PREVPP of /EL1", Ppoint(9).of("/EL1"));
    show_ppoint("NEXTPP of /R1", Ppoint(10).of("/R1"));
    show_ppoint("qualifier", Ppoint(7).number(1).qualifier(2).attribute(name_code("BSPRE")));
    show_ppoint("PA of /B1", Ppoint(1).of("/B1"));
    show_ppoint("PH of /Z1", Ppoint(3).of("/Z1"));
    show_ppoint("no such element", Ppoint(7).number(1).of("/NOSUCH"));
    show_ppoint("form 11", Ppoint(11));
    show_ppoint("item 99", Ppoint(1).word(99).word(0));
    return 0;
}

TEST_F(PpointsOnAbc, BlocksNameTheirElementAndPpointAndLeaveTheCurrentElement) {
    const Outcome outcome = run_checks(ppoint_request_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string pp = std::to_string(name_code("PP"));
    EXPECT_EQ(after_marker(outcome.out),
              // The implied tube is arrived at by its p-point 1 without a read.
              "PA implied tube: 0 1 /EL2 " + pp + " | /EL2\n"
              "PA: 0 1 /EL2 " + pp + " | /EL2\n"
              "PL: 0 2 /EL2 " + pp + " | /EL2\n"
              "PA of /R1: 0 2 /R1 " + pp + " | /EL2\n"
              "PP 2 OF /EL2: 0 2 /EL2 " + pp + " | /EL2\n"
              "DPP 3: 0 3 /EL2 " + std::to_string(name_code("DPP")) + " | /EL2\n"
              "DPP 3 N: 0 -3 /EL2 " + std::to_string(name_code("N")) + " | /EL2\n"
              "DPP 3 PPOS: 0 3 /EL2 " + std::to_string(name_code("DPPS")) + " | /EL2\n"
              "PH OF /EL2: 0 1 /B1 " + pp + " | /EL2\n"
              "PT: 0 2 /B1 " + pp + " | /EL2\n"
              "PREVPP: 0 2 /EL1 " + pp + " | /EL2\n"
              "NEXTPP: 0 1 /T1 " + pp + " | /EL2\n"
              "PREVPP of /EL1: 0 1 /B1 " + pp + " | /EL2\n"
              "NEXTPP of /R1: 0 2 /B1 " + pp + " | /EL2\n"
              "qualifier: 0 1 /EL2 " + std::to_string(name_code("BSPRE")) + " | /EL2\n"
              "PA of /B1: 252 0 /B1 " + pp + " | /EL2\n"
              "PH of /Z1: 253 0 /Z1 " + pp + " | /EL2\n"
              "no such element: 109 1 /EL2 " + pp + " | /EL2\n"
              "form 11: 259 0 /EL2 " + pp + " | /EL2\n"
              "item 99: 259 0 /EL2 " + pp + " | /EL2\n")
        << outcome.err;
}

// A point or direction stream of one p-point operand.
std::vector<int32_t> ppoint_position_stream(int32_t kind, const Ppoint& ppoint) {
    std::vector<int32_t> words{0, 5, kind, 34, 82};
    const std::vector<int32_t> block = ppoint.words();
    words.insert(words.end(), block.begin(), block.end());
    words[0] = static_cast<int32_t>(words.size());
    return words;
}

int ppoint_position_checks() {
    register_families();
    marker();
    go("/Z1");
    const std::array<int32_t, 2> world = element_named("/*");
    for (const int32_t kind : {1, 2}) {
        int32_t got = 0;
        std::array<float, 3> value{};
        std::array<int32_t, 3> flags{};
        int32_t status = -1;
        DOEVST(ppoint_position_stream(kind, Ppoint(7).number(2).of("/EL2")), world, name_code("WORL"), got, value, flags,
               status);
        std::printf("%d: %d %d %.4f %.4f %.4f %d %d %d | %s\n", kind, status, got, value[0], value[1], value[2],
                    flags[0], flags[1], flags[2], here().c_str());
    }
    int32_t got = 0;
    std::array<float, 3> value{};
    std::array<int32_t, 3> flags{};
    int32_t status = -1;
    DOEVST(ppoint_position_stream(1, Ppoint(11)), world, name_code("WORL"), got, value, flags, status);
    std::printf("bad block: %d\n", status);
    return 0;
}

TEST_F(PpointsOnAbc, APpointIsAPointAndADirectionInTheFrame) {
    const Outcome outcome = run_checks(ppoint_position_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(after_marker(outcome.out),
              "1: 0 1 985.1210 14.8790 0.0000 -1 -1 -1 | /Z1\n"
              "2: 0 2 -0.7071 0.7071 0.0000 0 0 0 | /Z1\n"
              "bad block: 259\n")
        << outcome.err;
}

std::string ppoint_popped_text() {
    std::array<int32_t, 2000> text{};
    int32_t count = 0;
    int32_t status = -1;
    EXPOTE(text, count, status);
    std::string out = "[" + std::to_string(status) + "] ";
    for (int32_t i = 0; i < count; ++i) out.push_back(static_cast<char>(text[static_cast<std::size_t>(i)]));
    return out;
}

int ppoint_description_checks() {
    register_families();
    marker();
    go("/EL2");
    const std::array<int32_t, 2> world = element_named("/*");
    const auto describe = [&](const Ppoint& block) {
        EXINIE();
        int32_t list = 0;
        int32_t before = 0;
        QULENG(before);
        EXPPOI(block.words(), 0, world, name_code("WORL"), list);
        int32_t after = 0;
        QULENG(after);
        std::printf("%s\nbuffer %s\n", ppoint_popped_text().c_str(), before == after ? "kept" : "changed");
    };
    QUINI();
    QUMODE(1);
    describe(Ppoint(7).number(2).of("/EL2"));
    QUMODE(2);
    describe(Ppoint(7).number(2).of("/EL2"));
    // A failure leaves the buffer as it was too: an element that cannot be
    // found, and a p-point none of whose values can be read.
    QADCHN("kept");
    describe(Ppoint(7).number(2).of("/NOSUCH"));
    describe(Ppoint(7).number(9).of("/EL2"));
    // An attribute of the p-point, and a bolting value of an end that is not
    // flanged (610641).
    EXINIE();
    int32_t list = 0;
    EXPPOI(Ppoint(7).number(2).of("/EL2").attribute(name_code("PPBO")).words(), 0, world, name_code("WORL"), list);
    float bore = 0.0F;
    int32_t unit = 0;
    int32_t status = -1;
    EXPORE(bore, unit, status);
    std::printf("bore %d %.1f\n", status, bore);
    EXINIE();
    EXPPOI(Ppoint(7).number(2).of("/EL2").qualifier(1).attribute(name_code("BBDIA")).words(), 0, world,
           name_code("WORL"), list);
    EXPORE(bore, unit, status);
    std::printf("bolt diameter %d\n", status);
    EXINIE();
    EXPPOI(Ppoint(7).number(2).of("/NOSUCH").attribute(name_code("PPBO")).words(), 0, world, name_code("WORL"), list);
    const int32_t error = evaluation_stacks().error;
    EXPORE(bore, unit, status);
    std::printf("no such element %d %d\n", error, status);
    QUFIN();
    return 0;
}

TEST_F(PpointsOnAbc, TheDescriptionHasALineAPartWhenLabelledAndOneLineOtherwise) {
    const Outcome outcome = run_checks(ppoint_description_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string out = after_marker(outcome.out);
    const std::size_t labelled = out.find("[0] Ppoint 2 of /EL2\nBore ");
    ASSERT_NE(labelled, std::string::npos) << out;
    const std::size_t direction = out.find("\nDirection ", labelled);
    const std::size_t position = out.find("\nPosition ", labelled);
    const std::size_t connect = out.find("\nConnect BWD\nbuffer kept\n", labelled);
    EXPECT_TRUE(direction < position && position < connect && connect != std::string::npos) << out;
    // Unlabelled: the header and the values on one line, no labels.
    const std::size_t unlabelled = out.find("[0] Ppoint 2 /EL2 ", connect);
    ASSERT_NE(unlabelled, std::string::npos) << out;
    const std::size_t line_end = out.find('\n', unlabelled);
    EXPECT_EQ(out.substr(line_end, 14), "\nbuffer kept\n[") << out;
    EXPECT_EQ(out.substr(line_end - 4, 4), " BWD") << out;
    EXPECT_NE(out.find("[109] \nbuffer kept\n[0] Ppoint 9 /EL2\nbuffer kept\n"), std::string::npos) << out;
    EXPECT_NE(out.find("bore 0 50.0\n"), std::string::npos) << out;
    EXPECT_NE(out.find("bolt diameter 610641\n"), std::string::npos) << out;
    // An element that cannot be found gives its status with the value.
    EXPECT_NE(out.find("no such element 0 109\n"), std::string::npos) << out;
}

// A p-line block: 11, the key, then the items.
std::vector<int32_t> pline(std::initializer_list<int32_t> items, int32_t form = 11) {
    std::vector<int32_t> words{0, form, name_code("NA")};
    words.insert(words.end(), items);
    words[0] = static_cast<int32_t>(words.size());
    return words;
}

int ppoint_pline_checks() {
    marker();
    go("/EL2");
    const auto request = [](std::string_view label, const std::vector<int32_t>& block) {
        std::array<int32_t, kPlineRequestWords> r{};
        int32_t status = -1;
        PLEVST(block, r, status);
        namespace w = pline_request;
        std::printf("%s: %d end %d point %d from-end %d distance %.1f proportion %.2f | %s\n",
                    std::string(label).c_str(), status, r[w::kWhichEnd], r[w::kPointCode], r[w::kFromEnd],
                    std::bit_cast<float>(r[w::kDistance]), std::bit_cast<float>(r[w::kProportion]), here().c_str());
    };
    const int32_t x = name_code("X");
    request("plain", pline({}));
    request("minus before X", pline({27, 25, x}));
    request("minus after X", pline({25, x, 27}));
    request("cutback from end", pline({22, 24}));
    request("distance without value", pline({29}));
    request("normal", pline({32, 28}));
    // Word 2 decides before any item is read: an item list that would fail
    // otherwise still gives 259.
    request("form 12", pline({2, 0}, 12));
    request("unknown item", pline({99}));
    request("nearest point", pline({35}));
    // THRU E PI and NEAR E THRU E PI: read in the frame of /EL2's owner and
    // carried into /EL2's own system, which stands at E 1000.
    const auto line = [](std::string_view label, std::initializer_list<int32_t> items) {
        std::array<int32_t, kPlineRequestWords> r{};
        int32_t status = -1;
        PLEVST(pline(items), r, status);
        namespace w = pline_request;
        const auto real = [&r](std::size_t at) { return std::bit_cast<float>(r[at]); };
        std::printf("%s: %d (%.4f %.4f %.4f) (%.1f %.1f %.1f) | %s\n", std::string(label).c_str(), status,
                    real(w::kLinePosition), real(w::kLinePosition + 1), real(w::kLinePosition + 2),
                    real(w::kLineDirection), real(w::kLineDirection + 1), real(w::kLineDirection + 2),
                    here().c_str());
    };
    line("thru", {37, 10, 5, 1, 31, 11, 3, 1, 111, 61, 71});
    line("near", {34, 6, 5, 2, 21, 11, 61, 10, 5, 1, 31, 11, 3, 1, 111, 61, 71});
    // A position where the direction belongs.
    line("near a position", {34, 10, 5, 1, 31, 11, 3, 1, 111, 61, 71, 10, 5, 1, 31, 11, 3, 1, 111, 61, 71});
    // THRU E PI on /BEAM1, which runs east from its start: the nearest
    // point of a named p-line, or of the beam's own key, is a distance
    // along it from the start; a key it has not is 261.
    go("/BEAM1");
    const auto nearest = [](std::string_view label, std::vector<int32_t> block, int32_t key) {
        block[2] = key;
        std::array<int32_t, kPlineRequestWords> r{};
        int32_t status = -1;
        PLEVST(block, r, status);
        namespace w = pline_request;
        std::printf("%s: %d key %d distance %.2f proportion %.2f | %s\n", std::string(label).c_str(), status,
                    r[w::kKey], std::bit_cast<float>(r[w::kDistance]),
                    std::bit_cast<float>(r[w::kProportion]), here().c_str());
    };
    const std::initializer_list<int32_t> thru_pi{37, 10, 5, 1, 31, 11, 3, 1, 111, 61, 71};
    std::vector<int32_t> unbound = pline(thru_pi);
    unbound.push_back(36);
    unbound[0] = static_cast<int32_t>(unbound.size());
    nearest("NA thru", unbound, name_code("NA"));
    nearest("TOS thru", unbound, name_code("TOS"));
    nearest("XYZ thru", unbound, name_code("XYZ"));
    // ANY takes the p-line nearest the point, 3000 below the beam's axis:
    // its bottom, 100 below.
    nearest("ANY thru", unbound, name_code("ANY"));
    return 0;
}

TEST_F(PpointsOnAbc, PlineBlocksDecodeIntoTheirRequest) {
    const Outcome outcome = run_checks(ppoint_pline_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string y = std::to_string(name_code("Y"));
    const std::string minus_x = std::to_string(-name_code("X"));
    EXPECT_EQ(after_marker(outcome.out),
              "plain: 0 end 1 point " + y + " from-end 0 distance 0.0 proportion 0.00 | /EL2\n"
              "minus before X: 0 end 1 point " + minus_x + " from-end 0 distance 0.0 proportion 0.00 | /EL2\n"
              "minus after X: 0 end 1 point " + minus_x + " from-end 0 distance 0.0 proportion 0.00 | /EL2\n"
              "cutback from end: 0 end 2 point " + y + " from-end 1 distance 0.0 proportion 0.00 | /EL2\n"
              "distance without value: 0 end 1 point " + y + " from-end 0 distance 0.0 proportion 0.00 | /EL2\n"
              "normal: 0 end 0 point " + y + " from-end 0 distance 0.0 proportion 0.00 | /EL2\n"
              "form 12: 259 end 1 point " + y + " from-end 0 distance 0.0 proportion 0.00 | /EL2\n"
              "unknown item: 259 end 1 point " + y + " from-end 0 distance 0.0 proportion 0.00 | /EL2\n"
              // An elbow has no p-line vectors.
              "nearest point: 132 end 1 point " + y + " from-end 0 distance 0.0 proportion 0.00 | /EL2\n"
              "thru: 0 (-996.8584 0.0000 0.0000) (0.0 0.0 0.0) | /EL2\n"
              "near: 0 (-996.8584 0.0000 0.0000) (1.0 0.0 0.0) | /EL2\n"
              "near a position: 259 (0.0000 0.0000 0.0000) (0.0 0.0 0.0) | /EL2\n"
              "NA thru: 0 key " + std::to_string(name_code("NA")) + " distance 3.14 proportion 0.00 | /BEAM1\n"
              "TOS thru: 0 key " + std::to_string(name_code("TOS")) + " distance 3.14 proportion 0.00 | /BEAM1\n"
              "XYZ thru: 261 key " + std::to_string(name_code("XYZ")) + " distance 0.00 proportion 0.00 | /BEAM1\n"
              "ANY thru: 0 key " + std::to_string(name_code("BOS")) + " distance 3.14 proportion 0.00 | /BEAM1\n")
        << outcome.err;
}

// The phrase read from text by the main grammar, each step through the
// module's own actions, as a command would compile it.
void compile_phrase(std::string_view text, std::string_view graph) {
    static TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    grammar.start_at(graph);
    install_trace_grammar(grammar, true);
    const std::string line = std::string(text) + "\n";
    ZEKDO1(line, static_cast<int32_t>(line.size()));
}

int phrase_value_checks() {
    marker();
    MLAINI();
    go("/EL2");
    const auto ppoint = [](std::string_view label) {
        int32_t number = -1;
        std::array<int32_t, 2> element{};
        int32_t type = 0;
        int32_t status = -1;
        PPGTPP(number, element, type, status);
        std::printf("%s: %d %d %s | %s\n", std::string(label).c_str(), status, number, name_of(element).c_str(),
                    here().c_str());
    };
    const auto pline = [](std::string_view label) {
        std::array<int32_t, kPlineRequestWords> r{};
        int32_t status = -1;
        PPGTL2(r, status);
        namespace w = pline_request;
        std::printf("%s: %d %s key %d end %d from-end %d | %s\n", std::string(label).c_str(), status,
                    name_of(std::span<const int32_t, 2>(r.data() + w::kElement, 2)).c_str(), r[w::kKey],
                    r[w::kWhichEnd], r[w::kFromEnd], here().c_str());
    };
    PPAINI();
    ppoint("nothing compiled");
    pline("nothing compiled");
    compile_phrase("PP 2 OF /EL2 ", "PPOI");
    ppoint("PP 2 OF /EL2");
    compile_phrase("PA OF /R1 ", "PPOI");
    ppoint("PA OF /R1");
    compile_phrase("PP -1", "PPOI");
    ppoint("PP -1");
    compile_phrase("PPLINE NA OF /EL2 CUTBACK FROM END", "PLINE");
    pline("PPLINE NA OF /EL2 CUTBACK FROM END");
    // A p-point phrase is no p-line.
    compile_phrase("PT", "PPOI");
    pline("PT");
    return 0;
}

// PPGTPP and PPGTL2 take the phrase a command compiled last and evaluate it
// at once, leaving the current element where it was.
TEST_F(PpointsOnAbc, TheLastPhraseIsEvaluatedAtOnce) {
    const Outcome outcome = run_checks(phrase_value_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string na = std::to_string(name_code("NA"));
    EXPECT_EQ(after_marker(outcome.out),
              "nothing compiled: 260 -1 null | /EL2\n"
              "nothing compiled: 260 null key 0 end 0 from-end 0 | /EL2\n"
              "PP 2 OF /EL2: 0 2 /EL2 | /EL2\n"
              // /R1 is arrived at by its p-point 2.
              "PA OF /R1: 0 2 /R1 | /EL2\n"
              // The phrase's own error, and nothing evaluated.
              "PP -1: 251 -1 null | /EL2\n"
              "PPLINE NA OF /EL2 CUTBACK FROM END: 0 /EL2 key " + na + " end 2 from-end 1 | /EL2\n"
              "PT: 259 /EL2 key 0 end 1 from-end 0 | /EL2\n")
        << outcome.err;
}

TEST(PpointLibrary, BannerIsItsNameAndVersion) {
    std::array<char, 16> text{};
    int32_t length = 0;
    PPBANN(text, length);
    EXPECT_EQ(std::string(text.data(), 16), "PPOINTLIB 2.1   ");
    EXPECT_EQ(length, 13);
}

}  // namespace
}  // namespace krv::testing
