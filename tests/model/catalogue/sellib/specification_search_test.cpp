// The search of specifications on the sample project ABC, in a child process
// with /DESIGN open: the piping specification /A1 of its catalogue (a type
// selector, bores asked at any connection, elbows searched over their long-
// and short-radius members, tees over their branch bore, reducers by the bore
// at each end), and a copy of ABC whose catalogue holds further small
// specifications for the edges of the search. Each check prints a line; the
// test compares them.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_names.h"
#include "language/macro/macro_errors.h"
#include "model/catalogue/specification_search.h"
#include "model/catalogue/unit_settings.h"
#include "project_commands_fixture.h"
#include "runtime/messages/message_routines.h"
#include "support/temp_dir.h"
#include "search_words.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

constexpr int32_t kCaller = name_code("PIPING");

void print(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

std::string name_of(int32_t code) {
    std::string text;
    for (int32_t rest = code - kBlankNameCode; rest > 0; rest /= 27) text.push_back(static_cast<char>('@' + rest % 27));
    return text;
}

void text_answer(int32_t attribute, std::string_view text, int32_t qualifier) {
    const std::vector<int32_t> letters(text.begin(), text.end());
    int32_t status = 0;
    SPATX(attribute, letters, static_cast<int32_t>(letters.size()), qualifier, status);
    if (status != 0) print("answer refused " + std::to_string(status));
}

void value_answer(int32_t attribute, float value, int32_t qualifier) {
    int32_t status = 0;
    SPATT(attribute, value, qualifier, status);
    if (status != 0) print("answer refused " + std::to_string(status));
}

// "label: status /RESULT" of a search from the named start; the current
// element is put back as callers do.
// The errors raised so far written out, as the command entry does after a
// line.
void report_errors() {
    zek_report_pending_error();
    std::fflush(stdout);
}

void search(std::string_view label, std::string_view start, bool report, int32_t name = kCaller) {
    std::array<int32_t, 2> from{};
    MDENCO(start, from);
    db_clear_error();
    int32_t saved = 0;
    DSAVE(saved);
    std::array<int32_t, 2> result{};
    int32_t status = -1;
    SPSEAR(from, report, name, result, status);
    report_errors();
    DRESTO(saved);
    db_clear_error();
    std::string line = std::string(label) + ": " + std::to_string(status);
    if (status == 0) {
        std::string found;
        MDDECO(result, found);
        line += " " + found;
    } else if (status == kNothingFits || status == kNoDefaultAnswer) {
        // As a caller raises it, with the insert the search left.
        ERROR(42, status, true);
        report_errors();
    }
    db_clear_error();
    print(line);
}

// The answers after the first count: attribute, value, qualifier and text.
void answers_from(int32_t first) {
    const AnswerTableRecord& table = answer_table();
    for (int32_t i = first; i < table.count; ++i) {
        const Answer& a = table.answers[static_cast<std::size_t>(i)];
        std::string line = "  " + name_of(a.attribute) + " " + number(a.value) + " " + std::to_string(a.qualifier);
        if (a.text[0] > 0) line += " '" + std::string(a.text.begin() + 1, a.text.begin() + 1 + a.text[0]) + "'";
        print(line);
    }
}

void elbow(float bore) {
    SPINI();
    text_answer(kType, "ELBO", 0);
    value_answer(kBore, bore, 1);
}

int a1_checks() {
    print("--- checks");
    elbow(50.0F);
    value_answer(kAngle, 45.0F, 0);
    search("elbow 50 at 45", "/A1", false, kQuietSearch);
    std::array<int32_t, 8> kind{};
    int32_t letters = 0;
    if (SPFNDX(kKind, -1, kind, letters)) print("  tried " + std::string(kind.begin(), kind.begin() + letters));
    answers_from(3);

    elbow(50.0F);
    search("elbow 50", "/A1", false, kQuietSearch);
    answers_from(2);

    elbow(50.8F);
    value_answer(kAngle, 45.0F, 0);
    search("elbow 50.8 at 45", "/A1", false, kQuietSearch);

    // The failures, reported and quiet.
    elbow(65.0F);
    search("elbow 65 reported", "/A1", true);
    elbow(65.0F);
    search("elbow 65 quiet", "/A1", true, kQuietSearch);
    print("  answers kept " + std::to_string(SPNUMB()));
    elbow(65.0F);
    search("elbow 65 unreported", "/A1", false);
    unit_settings().bore_unit = kInchUnit;
    elbow(65.0F);
    search("elbow 65 in inches", "/A1", true);
    unit_settings().bore_unit = kMillimetreUnit;
    SPINI();
    text_answer(kType, "BEND", 0);
    search("bend reported", "/A1", true);
    SPINI();
    text_answer(kType, "BEND", 0);
    search("bend quiet", "/A1", true, kQuietSearch);

    // Bores asked at any connection are tried lowest connection first.
    SPINI();
    text_answer(kType, "TEE", 0);
    value_answer(kBore, 80.0F, 2);
    value_answer(kBore, 50.0F, 1);
    search("tee 80 at 2, 50 at 1", "/A1", false);
    SPINI();
    text_answer(kType, "REDU", 0);
    value_answer(kBore, 50.0F, 2);
    value_answer(kBore, 80.0F, 1);
    search("reducer 80 by 50", "/A1", false);

    // Answers given but not needed are reported after a success.
    SPINI();
    text_answer(kType, "TUBE", 0);
    value_answer(kBore, 50.0F, 1);
    value_answer(kBore, 80.0F, 2);
    value_answer(kAngle, 45.0F, 0);
    search("tube with spare answers", "/A1", true);

    // A component is its own result; an element that is none cannot start.
    SPINI();
    search("from a component", "/A1-TUBE-50", false);
    SPINI();
    int32_t status = -1;
    std::array<int32_t, 2> result{};
    SPSEAR(std::array<int32_t, 2>{0, 0}, false, kCaller, result, status);
    report_errors();
    db_clear_error();
    print("from nothing: " + std::to_string(status));

    // A search that must add an answer to a full table stops.
    elbow(50.0F);
    for (int i = 0; i < kMaximumAnswers - 2; ++i) value_answer(name_code("TEMP"), static_cast<float>(i), 0);
    search("elbow with the table full", "/A1", false);
    print("  answers kept " + std::to_string(SPNUMB()));

    // The insulation selection keeps its last answer: /A1 has no insulation.
    std::array<int32_t, 2> a1{};
    MDENCO("/A1", a1);
    float bore = 50.0F;
    SELIPC(a1, 120.0F, bore, result, status);
    print("insulation: " + std::to_string(status) + " answers " + std::to_string(SPNUMB()));
    SPINI();
    SELIPC(a1, 120.0F, bore, result, status);
    print("again: " + std::to_string(status) + " answers " + std::to_string(SPNUMB()));
    SELIPC(a1, 120.5F, bore, result, status);
    print("another value: " + std::to_string(status) + " answers " + std::to_string(SPNUMB()));
    print("--- end");
    return 0;
}

// The edges of the search, on specifications of a further specification
// world: a range of one value, a question without default, two members that
// both take an answer, a text answer "ANY", and member searches nested 20 and
// 21 deep.
int edge_checks() {
    print("--- checks");
    for (const float angle : {20.0005F, 19.9995F, 20.002F}) {
        SPINI();
        value_answer(kAngle, angle, 0);
        search("range at " + number(angle), "/RANGE", false, kQuietSearch);
    }
    SPINI();
    search("no default", "/NODEF", false);
    SPINI();
    search("no default, quiet", "/NODEF", false, kQuietSearch);

    // Both members take 45; the path below the first fails on the kind, so
    // the search comes back to the second.
    SPINI();
    value_answer(kAngle, 45.0F, 0);
    text_answer(kKind, "Y", 0);
    search("alternative", "/ALT", false);
    SPINI();
    value_answer(kAngle, 45.0F, 0);
    text_answer(kKind, "Z", 0);
    search("alternative, neither", "/ALT", false, kQuietSearch);

    // The yes/no attribute takes TRUE for its own name and FALSE for FIELD.
    for (const std::string_view word : {"TRUE", "FALSE", "SHOP", "1"}) {
        SPINI();
        text_answer(name_code("SHOP"), word, 0);
        search("shop " + std::string(word), "/SHOPQ", false, kQuietSearch);
    }

    SPINI();
    text_answer(kKind, "ANY", 0);
    search("any kind", "/ANYKIND", false);
    answers_from(1);

    SPINI();
    search("20 levels", "/DEEP20", false);
    print("  answers " + std::to_string(SPNUMB()));
    SPINI();
    search("21 levels", "/DEEP21", false, kQuietSearch);
    print("  answers " + std::to_string(SPNUMB()));
    print("--- end");
    return 0;
}

class SearchOnAbc : public ProjectCommands {};

TEST_F(SearchOnAbc, TheSpecificationA1SelectsItsComponents) {
    const Outcome outcome = check_on_design(a1_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              // Past the long-radius elbow, which takes 90 only.
              "elbow 50 at 45: 0 /A1-ELBO-50-SR\n"
              "  tried SR\n"
              "  STYP 0 -1 'SR'\n"
              // Without an angle the selector's default 90 is taken, and added.
              "elbow 50: 0 /A1-ELBO-50-LR\n"
              "  STYP 0 -1 'LR'\n"
              "  ANGL 90 -1\n"
              "elbow 50.8 at 45: 0 /A1-ELBO-50-SR\n"
              "(42,66)   Nothing in the specification is selected by PBOR 0 of 65\n"
              "(42,64)   No component of PIPING fits the answers given\n"
              "elbow 65 reported: 64\n"
              "elbow 65 quiet: 66\n"
              "  answers kept 2\n"
              "(42,64)   No component of PIPING fits the answers given\n"
              "elbow 65 unreported: 64\n"
              "(42,66)   Nothing in the specification is selected by PBOR 0 of 2.559\n"
              "(42,64)   No component of PIPING fits the answers given\n"
              "elbow 65 in inches: 64\n"
              "(42,501)  Nothing in the specification is selected by TYPE BEND\n"
              "(42,64)   No component of PIPING fits the answers given\n"
              "bend reported: 64\n"
              "bend quiet: 501\n"
              "tee 80 at 2, 50 at 1: 0 /A1-TEE-50\n"
              "reducer 80 by 50: 0 /A1-REDU-80X50\n"
              "(42,54)   The answer for PBOR 2 was not needed by the selection\n"
              "(42,53)   The answer for ANGL was not needed by the selection\n"
              "tube with spare answers: 0 /A1-TUBE-50\n"
              "from a component: 0 /A1-TUBE-50\n"
              "from nothing: 52\n"
              "(42,51)   No more answers can be given: the selection holds 20\n"
              "elbow with the table full: 51\n"
              "  answers kept 20\n"
              // One search for two equal calls; any change searches again.
              "insulation: 1 answers 3\n"
              "again: 1 answers 0\n"
              "another value: 1 answers 3\n"
              "--- end\n")
        << outcome.err;
}

// A selector asking the kind with member search, nested depth deep, over one
// component; indented from column indent.
std::string nested(const std::string& name, int depth, int indent) {
    std::string text;
    for (int level = 0; level < depth; ++level) {
        text += std::string(static_cast<std::size_t>(indent + 4 * level), ' ') +
                (level == 0 ? "SPEC " + name : "SELE") + "  QUES \"STYP\"  DFLT \"SEARCH\"\n";
    }
    text += std::string(static_cast<std::size_t>(indent + 4 * depth), ' ') + "SPCO " + name + "-END\n";
    return text;
}

class SearchEdges : public ProjectCommands {
protected:
    void SetUp() override {
        set_up_with_catalogue_ending(std::string("    SPWL /EDGES\n"
                                                 "        SPEC /RANGE  QUES \"ANGL\"\n"
                                                 "            TEXT /RANGE-NOTE\n"
                                                 "            SPCO /RANGE-20  ANSW 20  MAXA 20\n"
                                                 "        SPEC /NODEF  QUES \"ANGL\"  DFLT \"NODEF\"\n"
                                                 "            SPCO /NODEF-ANY  TANS \"ALL\"\n"
                                                 "        SPEC /ALT  QUES \"ANGL\"\n"
                                                 "            SELE /ALT-X  ANSW 0  MAXA 90  QUES \"STYP\"\n"
                                                 "                SPCO /ALT-X-X  TANS \"X\"\n"
                                                 "            SELE /ALT-Y  ANSW 30  MAXA 60  QUES \"STYP\"\n"
                                                 "                SPCO /ALT-Y-Y  TANS \"Y\"\n"
                                                 "        SPEC /SHOPQ  QUES \"SHOP\"\n"
                                                 "            SPCO /SHOPQ-YES  TANS \"SHOP\"\n"
                                                 "            SPCO /SHOPQ-NO  TANS \"FIELD\"\n"
                                                 "        SPEC /ANYKIND  QUES \"STYP\"  DFLT \"SR\"\n"
                                                 "            SPCO /ANYKIND-LR  TANS \"LR\"\n"
                                                 "            SPCO /ANYKIND-SR  TANS \"SR\"  ANSW 2\n") +
                                     nested("/DEEP20", 20, 8) + nested("/DEEP21", 21, 8));
    }
};

TEST_F(SearchEdges, RangesDefaultsAlternativesAndTheLevelBound) {
    const Outcome outcome = check_on_design(edge_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              // A note member is passed over; a range holds within 0.001.
              "range at 20.0005: 0 /RANGE-20\n"
              "range at 19.9995: 0 /RANGE-20\n"
              "range at 20.002: 65\n"
              "(42,55)   ANGL must be answered: the specification has no default for it\n"
              "no default: 55\n"
              "(42,55)   ANGL must be answered: the specification has no default for it\n"
              "no default, quiet: 55\n"
              "alternative: 0 /ALT-Y-Y\n"
              "alternative, neither: 501\n"
              "shop TRUE: 0 /SHOPQ-YES\n"
              "shop FALSE: 0 /SHOPQ-NO\n"
              "shop SHOP: 0 /SHOPQ-YES\n"
              "shop 1: 501\n"
              // "ANY" is no answer: the default text is taken and added.
              "any kind: 0 /ANYKIND-SR\n"
              "  STYP 2 -1 'SR'\n"
              "20 levels: 0 /DEEP20-END\n"
              "  answers 20\n"
              "21 levels: 51\n"
              "  answers 20\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
