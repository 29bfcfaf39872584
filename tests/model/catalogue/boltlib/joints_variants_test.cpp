// The bolting of joints that ABC does not hold, in a copy of the sample
// with further catalogue and design data: jacking bolts, a joint of eleven
// gaskets, a wafer, a joint run past a branch head into the branch there, a
// specification of the old bolting style, and bolt catalogue elements that
// fit lengths to a table and to no table.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "bolting_fixture.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "model/catalogue/bolting.h"
#include "model/catalogue/specification_search.h"
#include "project_commands_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using Reference = std::array<int32_t, 2>;

std::string replaced(std::string text, std::string_view from, std::string_view to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The catalogue: bolt sets with jacking bolts, of another diameter and of
// none; M20 studs whose extra items are a washer and nuts the specification
// lacks; 12 mm jacking bolts; a wafer; the bolt catalogue elements of the
// length checks; and a specification of the old style.
std::string variant_catalogue(const std::string& text) {
    std::string edited = replaced(text, "            CATE /C-REDU\n",
                                  "                BTSE /C-JACK-BS  NOFF 8  BDIA 16  BTYP \"STUD\"  BTHK 18\n"
                                  "                    BLTP  NUMB 0  BTYP \"JACK\"  BDIA 12  BTHK 60\n"
                                  "                    BLTP  NUMB 0  BTYP \"JACK\"  BDIA 12  BTHK 60\n"
                                  "                BTSE /C-EIGHT-BS  NOFF 8  BDIA 16  BTYP \"STUD\"  BTHK 20\n"
                                  "                BTSE /C-D20-BS  NOFF 4  BDIA 20  BTYP \"STUD\"  BTHK 18\n"
                                  "                BTSE /C-D0-BS  NOFF 4  BDIA 0  BTYP \"STUD\"  BTHK 18\n"
                                  "                BLTC /C-BOLT-M20  BITM (\"WASH\" \"NUTS\")  BILN (3 2)  BLRT /C-BOLT-LEN\n"
                                  "                BLTC /C-BOLT-NW  BITM (\"NUTS\" \"WASH\")  BILN (2 3)  BLRT /C-BOLT-LEN\n"
                                  "                BLTC /C-BOLT-T  BLRT /C-LEN-3\n"
                                  "                BLTC /C-BOLT-F  BFLN 120\n"
                                  "                BLTB /C-LEN-3  BLNS (90 100 110)\n"
                                  "            CATE /C-WAFR\n"
                                  "                PTSE /C-WAFR-PTS\n"
                                  "                    PTAX  NUMB 1  PAXI (2 1)  PDIS (0 0 0 0)  PBOR (40 1 1 0)  "
                                  "PCON (40 7 535 865)\n"
                                  "                    PTAX  NUMB 2  PAXI (1 1)  PDIS (40 1 3 0)  PBOR (40 1 1 0)  "
                                  "PCON (40 7 535 865)\n"
                                  "                SCOM /C-WAFR-50  GTYP \"VALV\"  PARA (50 60.3 30 50 165)  PTRE "
                                  "/C-WAFR-PTS\n"
                                  "            CATE /C-REDU\n");
    edited = replaced(edited, "PTRE /C-FLAN-PTS  GMRE /C-FLAN-GMS\n                SCOM /C-FLAN-100",
                      "PTRE /C-FLAN-PTS  GMRE /C-FLAN-GMS  BLRF (/C-D20-BS)\n                SCOM /C-FLAN-100");
    edited = replaced(edited, "                        SPCO /A1-WASH-16  TANS \"WASH\"\n",
                      "                        SPCO /A1-WASH-16  TANS \"WASH\"\n"
                      "                SELE /A1-BOLT-20  ANSW 20  MAXA 20  QUES \"TEMP\"\n"
                      "                    SELE /A1-BOLT-20-T  ANSW -273  MAXA 400  QUES \"BTYP\"\n"
                      "                        SPCO /A1-STUD-20  TANS \"STUD\"  BLCR /C-BOLT-M20\n"
                      "                        SPCO /A1-WASH-20  TANS \"WASH\"\n"
                      "                SELE /A1-BOLT-12  ANSW 12  MAXA 12  QUES \"TEMP\"\n"
                      "                    SELE /A1-BOLT-12-T  ANSW -273  MAXA 400  QUES \"BTYP\"\n"
                      "                        SPCO /A1-JACK-12  TANS \"JACK\"\n"
                      "            SELE /A1-WAFR  TANS \"WAFR\"  QUES \"PBOR\"\n"
                      "                SPCO /A1-WAFR-50  CATR /C-WAFR-50  ANSW 50  MAXA 50\n"
                      "        SPEC /OLDS  QUES \"TYPE\"  BSTY \"OLD\"\n"
                      "            SPCO /OLDS-FLAN  CATR /C-FLAN-50\n");
    return edited;
}

// The design: joints of their own in branches of a further pipe.
std::string variant_design(const std::string& text) {
    return replaced(text, "            RLST /P2-RULES\n",
                    "            PIPE /P9  PSPE /A1\n"
                    // Eleven gaskets between two flanges.
                    "                BRAN /B9  PSPE /A1  HPOS (0 9000 0)  HDIR (1 0 0)  TPOS (900 9000 0)  TDIR (1 0 0)\n"
                    "                    FLAN /F9A  POS (0 9000 0)  SPRE /A1-FLAN-50\n" +
                        [] {
                            std::string gaskets;
                            for (int i = 0; i < 11; ++i) gaskets += "                    GASK  SPRE /A1-GASK-50\n";
                            return gaskets;
                        }() +
                        "                    FLAN /F9B  SPRE /A1-FLAN-50  ARRI 2  LEAV 1\n"
                        // A wafer without bolt sets between two flanges.
                        "                BRAN /B8  PSPE /A1  HPOS (0 8000 0)  HDIR (1 0 0)  TPOS (900 8000 0)  TDIR (1 0 0)\n"
                        "                    FLAN /F8A  SPRE /A1-FLAN-50\n"
                        "                    VALV /W8  SPRE /A1-WAFR-50\n"
                        "                    FLAN /F8B  SPRE /A1-FLAN-50  ARRI 2  LEAV 1\n"
                        // /B7B's head meets /B7A's tail: its first flange is
                        // bolted to /V7 at the end of /B7A.
                        "                BRAN /B7A  PSPE /A1  HPOS (0 7000 0)  HDIR (1 0 0)  TPOS (500 7000 0)  TDIR (1 0 0)"
                        "  TREF /B7B\n"
                        "                    VALV /V7  SPRE /A1-VALV-50\n"
                        "                    GASK /G7  SPRE /A1-GASK-50\n"
                        "                BRAN /B7B  PSPE /A1  HPOS (500 7000 0)  HDIR (1 0 0)  TPOS (900 7000 0)  TDIR (1 0 0)"
                        "  HREF /B7A\n"
                        "                    FLAN /F7B  SPRE /A1-FLAN-50  ARRI 2  LEAV 1\n"
                        // Two M20 flanges face each other directly.
                        "                BRAN /B5  PSPE /A1  HPOS (0 5000 0)  HDIR (1 0 0)  TPOS (900 5000 0)  TDIR (1 0 0)\n"
                        "                    FLAN /F5A  SPRE /A1-FLAN-80\n"
                        "                    FLAN /F5B  SPRE /A1-FLAN-80  ARRI 2  LEAV 1\n"
                        // A flange of the old-style specification.
                        "                BRAN /B6  PSPE /A1  HPOS (0 6000 0)  HDIR (1 0 0)  TPOS (900 6000 0)  TDIR (1 0 0)\n"
                        "                    FLAN /F6  SPRE /OLDS-FLAN\n"
                        "                    FLAN /F6B  SPRE /A1-FLAN-50  ARRI 2  LEAV 1\n"
                        "            RLST /P2-RULES\n");
}

class BoltingVariants : public ProjectCommands {
protected:
    void SetUp() override {
        set_up_with_edits({{"abc002.txt", variant_catalogue}, {"abc001.txt", variant_design}});
    }
};

void print(const std::string& line) { check_output_line(line); }

void know_variant_names() {
    know_names({"/FL1", "/V1", "/F9A", "/F9B", "/F8A", "/W8", "/F8B", "/V7", "/F7B", "/F5A", "/F5B", "/F6",
                "/A1-STUD-16", "/A1-WASH-16", "/A1-STUD-20", "/A1-WASH-20", "/A1-JACK-12", "/C-FLAN-50-BS",
                "/C-VALV-50-BS", "/C-JACK-BS", "/C-EIGHT-BS", "/C-D20-BS", "/C-D0-BS", "/A1"});
}

// The bolt length that the bolt catalogue element fits the computed length to.
void show_length(std::string_view catref, float computed) {
    BoltingRecord& record = BLTCOM();
    record.length = computed;
    int32_t status = 0;
    BPPXTR(sample_element(catref), status);
    print(std::string(catref) + " " + bolting_number(computed) + ": " + bolting_number(record.length) + " " +
          std::to_string(status));
}

void length_checks() {
    print("--- lengths");
    for (const float computed : {97.5F, 100.6F, 101.2F, 110.8F, 111.0F}) show_length("/C-BOLT-T", computed);
    for (const float computed : {20.0F, 300.0F}) show_length("/C-BOLT-F", computed);
}

// The extra items listed from the specification searched last, for an M20.
void extra_item_checks() {
    print("--- extra items");
    for (const std::string_view catref : {"/C-BOLT-M20", "/C-BOLT-NW"}) {
        BLTDSE();
        BPPINI(0);
        BoltingRecord& record = BLTCOM();
        record.search_root = sample_element("/A1-BOLTING");
        record.diameter = 20.0F;
        record.design1 = 0.0F;
        record.length = 40.0F;
        int32_t status = 0;
        BPPXTR(sample_element(catref), status);
        std::string line = std::string(catref) + ": " + std::to_string(status) + ", length " +
                           bolting_number(record.length);
        for (int32_t i = 1; i <= record.entry_count; ++i) {
            BoltEntry entry;
            bolt_entry(i, entry);
            line += "; " + bolting_name(entry.component) + " x " + bolting_number(entry.length);
        }
        print(line);
    }
}

void diameter_checks() {
    print("--- diameters");
    const Reference flange = sample_element("/FL1");
    for (const auto& [start, end] : {std::pair{"/C-FLAN-50-BS", "/C-D20-BS"}, std::pair{"/C-D0-BS", "/C-D0-BS"},
                                     std::pair{"/C-JACK-BS", "/C-EIGHT-BS"}}) {
        int32_t status = -1;
        BPPDIA(sample_element(start), flange, sample_element(end), flange, 1, status);
        int32_t count = -1;
        int32_t count_status = -1;
        BPPMEM(sample_element(start), flange, sample_element(end), flange, count, count_status);
        print(std::string(start) + " " + end + ": " + std::to_string(status) + " diameter " +
              bolting_number(BLTCOM().diameter) + ", bolts " + std::to_string(count) + " " +
              std::to_string(count_status));
    }
}

// A deferring end selects by the other end's type; both deferring give the
// search no type.
void type_checks() {
    print("--- types");
    const int32_t stud = name_code("STUD");
    const int32_t deferring = name_code("DEFR");
    for (const auto& [start, end] : {std::pair{deferring, stud}, std::pair{stud, deferring},
                                     std::pair{deferring, deferring}, std::pair{0, stud}}) {
        BPPINI(0);
        BoltingRecord& record = BLTCOM();
        record.diameter = 16.0F;
        record.design1 = 0.0F;
        record.start_type = start;
        record.end_type = end;
        int32_t status = -1;
        BPPSEL(sample_element("/A1"), 1, status);
        bool typed = false;
        const AnswerTableRecord& answers = answer_table();
        for (int32_t i = 0; i < answers.count; ++i) {
            const Answer& answer = answers.answers[static_cast<std::size_t>(i)];
            typed = typed || (answer.attribute == name_code("BTYP") && answer.qualifier != kSearchAppended);
        }
        print("types " + std::to_string(start == deferring) + std::to_string(end == deferring) + ": " +
              std::to_string(status) + " " + bolting_name(record.selected) + (typed ? " typed" : " untyped"));
    }
}

int variant_checks() {
    start_bolting();
    know_variant_names();
    print("--- checks");
    print(joint_line("/F9A", 2));
    print(joint_line("/F8A", 2));
    print(joint_line("/F7B", 2));
    print(joint_line("/F6", 2));
    // The M20 joint fails on its nuts after listing a washer and a stud:
    // asked again it is set up again and still lists nothing.
    print(joint_line("/F5A", 2));
    print(joint_line("/F5A", 2));
    length_checks();
    extra_item_checks();
    diameter_checks();
    type_checks();
    return 0;
}

int jacking_checks() {
    start_bolting();
    know_variant_names();
    print("--- checks");
    print(joint_line("/FL1", 2));
    return 0;
}

TEST_F(BoltingVariants, WalksAcrossGasketsWafersAndBranchEndsAndFitsLengths) {
    const Outcome outcome = check_on_design(variant_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string out = without_debug_lines(checks_of(outcome.out));
    // The eleventh gasket is counted once in the message, in the total
    // (11 x 3) and not in the list: 18 + 18 + 33 + 4.5 fits 80.
    EXPECT_NE(out.find("--- checks\n"
                       "More than 10 gaskets in one joint: the further ones are not listed\n"
                       "/F9A 2: 0 start /F9A /C-FLAN-50-BS to /F9B /C-FLAN-50-BS, gaskets 10 33; /A1-WASH-16 16 x 3 off "
                       "4 kind 1; /A1-STUD-16 16 x 80 off 4 kind 0\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("More than 10 gaskets", out.find("More than 10 gaskets") + 1), std::string::npos) << out;
    // The wafer without bolt sets adds its length (30): 18 + 18 + 30 + 4.5
    // is 0.5 above the standard 70.
    EXPECT_NE(out.find("/F8A 2: 0 start /F8A /C-FLAN-50-BS to /F8B /C-FLAN-50-BS, gaskets 0 0, wafers 30; "
                       "/A1-WASH-16 16 x 3 off 4 kind 1; /A1-STUD-16 16 x 70 off 4 kind 0\n"),
              std::string::npos)
        << out;
    // Past /B7B's head into /B7A at its tail member.
    EXPECT_NE(out.find("/F7B 2: 0 end /V7 /C-VALV-50-BS to /F7B /C-FLAN-50-BS, gaskets 1 3; /A1-WASH-16 16 x 3 off 4 "
                       "kind 1; /A1-STUD-16 16 x 45 off 4 kind 0\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("/F6 2: 246, entries 0 (no bolt selection)\n"), std::string::npos) << out;
    // The M20 studs' nuts are not in the specification: the joint fails
    // after its first bolt, and asked again it is bolted again, never read
    // from a half list.
    const std::size_t first = out.find("/F5A 2: 1, entries 0\n");
    EXPECT_NE(first, std::string::npos) << out;
    EXPECT_NE(out.find("/F5A 2: 1, entries 0\n", first + 1), std::string::npos) << out;
    EXPECT_NE(out.find("No component of DEFR fits the answers given"), std::string::npos) << out;
    const std::size_t lengths = out.find("--- lengths\n");
    ASSERT_NE(lengths, std::string::npos) << out;
    EXPECT_EQ(out.substr(lengths),
              "--- lengths\n"
              "/C-BOLT-T 97.5: 100 0\n"
              "/C-BOLT-T 100.6: 100 0\n"
              "/C-BOLT-T 101.2: 110 0\n"
              "/C-BOLT-T 110.8: 110 0\n"
              "No standard bolt length fits the bolt length 111: it is kept\n"
              "/C-BOLT-T 111: 111 0\n"
              "/C-BOLT-F 20: 120 0\n"
              "/C-BOLT-F 300: 120 0\n"
              "--- extra items\n"
              // A missing last item fails, a missing earlier one is left out.
              "(42,64)   No component of DEFR fits the answers given\n"
              "/C-BOLT-M20: 1, length 45; /A1-WASH-20 x 3\n"
              "(42,64)   No component of DEFR fits the answers given\n"
              "/C-BOLT-NW: 0, length 45; /A1-WASH-20 x 3\n"
              "--- diameters\n"
              "The bolt diameters of the bolt sets BTSE /C-FLAN-50-BS and BTSE /C-D20-BS differ\n"
              "/C-FLAN-50-BS /C-D20-BS: 1 diameter 0, bolts 4 0\n"
              "Bolt 0 of the bolt set BTSE /C-D0-BS has no diameter\n"
              "/C-D0-BS /C-D0-BS: 1 diameter 0, bolts 4 0\n"
              // Jacking bolt points do not count.
              "/C-JACK-BS /C-EIGHT-BS: 0 diameter 16, bolts 8 0\n"
              "--- types\n"
              "types 10: 0 /A1-STUD-16 typed\n"
              "types 01: 0 /A1-STUD-16 typed\n"
              "types 11: 0 /A1-STUD-16 untyped\n"
              "An end of the joint has no bolt type: NONE and STUD\n"
              "types 00: 1 =0/0 untyped\n");
}

class JackingBolts : public ProjectCommands {
protected:
    void SetUp() override {
        set_up_with_edits({{"abc002.txt",
                            [](const std::string& text) {
                                std::string edited = replaced(variant_catalogue(text), "BLRF (/C-FLAN-50-BS)",
                                                              "BLRF (/C-JACK-BS)");
                                return replaced(edited, "BLRF (/C-VALV-50-BS)", "BLRF (/C-EIGHT-BS)");
                            }},
                           {"abc001.txt", variant_design}});
    }
};

// Eight bolts and two jacking bolt points at /FL1's end, eight bolts at
// /V1's: the jacking bolts are 12 mm, 60 long, two off.
TEST_F(JackingBolts, JackingBoltsOfOneEndMakeAnEntryOfTheirOwn) {
    const Outcome outcome = check_on_design(jacking_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(without_debug_lines(checks_of(outcome.out)),
              "--- checks\n"
              "/FL1 2: 0 start /FL1 /C-JACK-BS to /V1 /C-EIGHT-BS, gaskets 1 3; /A1-WASH-16 16 x 3 off 8 kind 1; "
              "/A1-STUD-16 16 x 45 off 8 kind 0; /A1-JACK-12 12 x 60 off 2 kind 0\n");
}

}  // namespace
}  // namespace krv::testing
