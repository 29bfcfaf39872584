// The pieces of the clash report written to a channel of the test's own:
// distances in each unit, positions, the pair and kind words, the old
// format's lines, and report names of the sample's elements with their
// prefixes, stop types, references and line breaks. The checks run in a
// child and print each channel line.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "checks/clash/clash_name_codes.h"
#include "checks/clash/clash_start.h"
#include "checks/clash/clx_action/clash_settings.h"
#include "checks/clash/clx_prim/primitive_failures.h"
#include "checks/clash/clx_report/report_formatting.h"
#include "clash_child_checks.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/tree_calls.h"
#include "model/catalogue/unit_settings.h"
#include "project_commands_fixture.h"
#include "runtime/output/channels.h"
#include "runtime/output/streams_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using ClashReportFormat = ProjectCommands;

// /BC1's reference as the report shows it, which the lines show by name.
std::string bc1_reference() {
    const std::array<int32_t, 2> bc1 = sample_element("/BC1");
    // The same form REFOUT gives a reference whose first word is not 0, as in =9/12; the two must
    // agree or the replacement in written finds nothing.
    return "=" + std::to_string(bc1[0]) + "/" + std::to_string(bc1[1]);
}

// Runs the writer with a channel of its own current and prints each line
// the channel sent, between bars.
template <typename Write>
void written(const std::string& label, Write write) {
    // Declared before the stream that sends to it, and still alive when that stream is erased
    // below, so the destination is never left dangling.
    RegisteredCollector collector;
    // The stream and the channel are made anew on each call and removed at the end, so the same
    // names can serve every call.
    RIO_StreamRegistry::create("S_CLFMT");
    OCOPEN("CLFMT");
    RIO_StreamRegistry::find("S_CLFMT")->addDestination(collector.destination());
    OCADDS("CLFMT", "S_CLFMT");
    // The channel that was current is kept here and comes back with OCPOP, which must run before
    // OCDELE so that the channel being deleted is no longer the current one.
    OCPUSH();
    OCSELN("CLFMT");
    write();
    int32_t column = 0;
    OCQCOL(column);
    // Some writers, such as CRTYPE, leave their line open, and its text would be lost without this
    // flush. At column 1 nothing is pending, so a writer that wrote nothing, as in "no position",
    // prints no line at all.
    if (column > 1) OCFLSH();
    OCPOP();
    OCDELE("CLFMT");
    RIO_StreamRegistry::erase("S_CLFMT");
    // Printing waits until the test's channel is gone. Only line ends are stripped, not blanks, so
    // the bars show trailing spaces such as the one after "with" in the narrow line.
    for (std::string text : collector.lines) {
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        // The numbers of the reference belong to the database, not to the format under test, so a
        // fixed text stands in for them. Only the first occurrence in a line is replaced.
        if (const auto at = text.find(bc1_reference()); at != std::string::npos) {
            text.replace(at, bc1_reference().size(), "=<ref of /BC1>");
        }
        line(label + ": |" + text + "|");
    }
}

// Names one element through CRNEW in a channel of its own. The stops are owner types at which the
// chain of names ends; with none given it runs up to the named owner.
void name_of_element(const std::string& label, const char* name, bool tube, bool show_reference,
                     std::vector<int32_t> stops = {}) {
    written(label, [&] {
        // CRNEW gets the reference as an argument too, but the element is also made current before
        // each call of it in these checks.
        go_to_reference(sample_element(name));
        CRNEW(sample_element(name), tube, show_reference, stops);
    });
}

// Each setting changed here is put back before the next piece that depends on it, since all pieces
// share the settings of one process.
int values_are_formatted() {
    DCXINI();
    line("--- checks");
    struct Distance {
        float value;
        int32_t unit;
        bool with_unit;
    };
    // Values are in millimetres. 1600 is 62.99 inches, nearest 32nd 63, hence 5'3; 40 is 1.575
    // inches, nearest 50/32, reduced to 1.9/16; 0.3 is under half of 1/32 and gives 0. Plain
    // inches keep one decimal at most, so 1000 gives 39.4, and a unit that is not known gives an
    // empty text.
    const std::vector<Distance> distances{
        {1600.0F, name_code("FINC"), true},  {40.0F, name_code("FINC"), true},   {-40.0F, name_code("FINC"), false},
        {0.3F, name_code("FINC"), true},     {304.8F, name_code("FINC"), true},  {12.6F, kMillimetreUnit, true},
        {12.4F, kMillimetreUnit, false},     {25.4F, kInchUnit, true},           {38.1F, kInchUnit, true},
        {1000.0F, kInchUnit, false},         {5.0F, name_code("FOO"), true}};
    std::string units = "distances:";
    for (const Distance& d : distances) {
        std::string text;
        UNICON(d.value, d.unit, d.with_unit, text);
        units += " [" + text + "]";
    }
    line(units);
    std::string position;
    // The letter is chosen after rounding: -0.4 becomes 0 and shows as E0, not W0, while -0.6
    // becomes S1.
    POSOUT(std::array<float, 3>{-0.4F, -0.6F, 0.0F}, position);
    line("position: [" + position + "]");
    // POSOUT takes its unit from this shared setting, not from an argument: -1000 mm becomes
    // D39.4. It is set back to millimetres below, because the CRPOS positions further down are
    // expected in them.
    unit_settings().distance_unit = kInchUnit;
    POSOUT(std::array<float, 3>{2540.0F, -25.4F, -1000.0F}, position);
    line("in inches: [" + position + "]");
    unit_settings().distance_unit = kMillimetreUnit;

    ClashSettings& settings = clash_settings();
    written("types", [] {
        // The arguments are the clash number, the kind and the pair: kind 1 with pair 3 gives HS
        // TOU. The number 7 stays unseen until numbering is switched on. The last argument decides
        // whether a clash is spelt out.
        CRTYPE(7, 1, 3, false);
        OCFLSH();
        CRTYPE(7, 0, 1, true);
        OCFLSH();
        CRTYPE(7, 0, 0, false);
        // The bar marks where the text ends, so the blanks left for the missing kind can be seen
        // in the expected line.
        OCTEXT("|");
        OCFLSH();
        CRTYPE(7, 2, 9, false);
    });
    settings.reportNumbering = true;
    written("numbered", [] { CRTYPE(7, 1, 3, false); });
    // For a template the number is followed by two blanks instead of being padded to a column: "7
    // HS" against "7    HS".
    clash_report_output().templateOutput = true;
    written("numbered for a template", [] { CRTYPE(7, 1, 3, false); });
    clash_report_output().templateOutput = false;
    settings.reportNumbering = false;
    written("result", [] {
        // Each call writes its result and then a line with a single blank, so the three calls give
        // six lines. Pair 0 stands for not proven and has its own wording.
        CROLDT(1, 3);
        CROLDT(2, 5);
        CROLDT(0, 0);
    });
    settings.reportPosition = 1;
    // Nine numbers of an unturned frame, then the shift that takes world to site: E 20450 - 20000
    // = 450. At position setting 1 the matrix is passed but not used, and the world position is
    // written.
    constexpr std::array<float, 12> kSite{1, 0, 0, 0, 1, 0, 0, 0, 1, -20000, 0, 0};
    written("world", [&] { CRPOS(std::array<float, 3>{20450, 0, 500}, kSite); });
    settings.reportPosition = 2;
    written("site", [&] { CRPOS(std::array<float, 3>{20450, 0, 500}, kSite); });
    settings.reportPosition = 0;
    written("no position", [&] { CRPOS(std::array<float, 3>{20450, 0, 500}, kSite); });
    written("reference", [] {
        // A first word of 0 is left out along with its slash, giving =5.
        REFOUT(std::array<int32_t, 2>{0, 5});
        OCTEXT(" ");
        REFOUT(std::array<int32_t, 2>{9, 12});
    });
    line("--- end");
    return 0;
}

TEST_F(ClashReportFormat, DistancesPositionsAndWordsAreWrittenAsTheReportShowsThem) {
    const Outcome outcome = check_on_design(values_are_formatted);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // One exact comparison of the child's whole text, so the order of the lines is checked as well
    // as their wording.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              // Feet and inches to the 32nd, the fraction reduced; within
              // half a step of 0 it is 0.
              "distances: [5'3 ] [1.9/16 ] [-1.9/16 ] [0] [1'] [13mm] [12] [1ins] [1.5ins] [39.4] []\n"
              "position: [ E0 S1 U0]\n"
              "in inches: [ E100 S1 D39.4]\n"
              "types: |HS  TOU|\n"
              "types: |HH  CLASH|\n"
              // An unspelt clash leaves its kind blank.
              "types: |NP     ||\n"
              "types: |SS  CLE|\n"
              "numbered: |7    HS  TOU|\n"
              "numbered for a template: |7  HS  TOU|\n"
              "result: |               *** HARD/SOFT TOUCH *** |\n"
              "result: | |\n"
              "result: |               *** INSULATION/INSULATION CLEARANCE *** |\n"
              "result: | |\n"
              "result: |               *** CLEARANCE NOT PROVEN *** |\n"
              "result: | |\n"
              "world: |         AT WORLD COORDINATES E20450 N0 U500|\n"
              "site: |         AT SITE COORDINATES E450 N0 U500|\n"
              "reference: |=5 =9/12|\n"
              "--- end\n")
        << outcome.err;
}

int names_are_formatted() {
    DCXINI();
    line("--- checks");
    // The chain stops at different owners: a box is named up to its equipment, an elbow up to its
    // branch, and a branch by itself alone.
    name_of_element("box", "/BC1", false, false);
    name_of_element("elbow", "/P100/EL1", false, false);
    name_of_element("elbow in its branch", "/P100/EL1", false, false, {clash_codes::kBranchType});
    name_of_element("branch", "/P100/B1", false, false);
    name_of_element("head tube", "/P100/B1", true, false);
    // The tube flag means a different tube by element: on a branch the head tube, on a component
    // the tube that leaves it.
    name_of_element("leave tube", "/P100/EL1", true, false);
    clash_settings().reportPlainPrefixes = false;
    // Only this name is written with the prefix setting off; it goes back on at once because the
    // later names expect the plain form.
    name_of_element("bracketed", "/P100/B1", true, false);
    clash_settings().reportPlainPrefixes = true;
    name_of_element("with reference", "/BC1", false, true);
    // An unnamed member: its type, its place and " of ", then the named
    // owner; with the owner's type a stop the chain ends without " of ".
    go_to_reference(sample_element("/DECK-L"));
    DFIND(name_code("FIRST"), 1);
    // The vertex has no name to look it up by, so its reference is kept here while it is current,
    // for the two writers below.
    const ElementRef vertex = current_reference();
    // An error left by the move must not reach the naming: as the pending error case below shows,
    // a name made with an error pending comes out as UNKNOWN REF.
    db_clear_error();
    written("unnamed", [&] {
        go_to_reference(vertex);
        CRNEW(vertex, false, false, {});
    });
    written("unnamed below a stop", [&] {
        go_to_reference(vertex);
        const std::array<int32_t, 1> stops{name_code("PLOO")};
        CRNEW(vertex, false, false, stops);
    });
    {
        go_to_reference(sample_element("/BC1"));
        std::string text;
        // The full name, BOX /BC1 of EQUI /EQC1, has 22 characters. The owner is therefore
        // replaced by dots, which leaves 15, rather than being cut in the middle.
        CRNAME(text, 20, {});
        line("within 20: [" + text + "]");
        // Going to a reference that does not exist leaves an error pending. CRNAME then drops even
        // the prefix already in the text, writes UNKNOWN REF and clears the error, so 0 is left.
        DGOTO(std::array<int32_t, 2>{9999, 9999});
        text = "head tube of ";
        CRNAME(text, 200, {});
        line("pending error: [" + text + "] error left " + std::to_string(db_last_error()));
    }
    written("type, place, name", [] {
        NAMPRT(name_code("BOX"), 3, sample_element("/BC1"));
        OCTEXT("|");
        // A place of 0 is not printed, only the blanks around it.
        NAMPRT(name_code("BOX"), 0, sample_element("/BC1"));
    });
    written("old item", [] { CROLD(sample_element("/P100/EL1"), false); });
    // The old format names a tube by its two ends. /P100/EL1 has no component after it in the
    // branch, so its leave tube ends at TAIL; the head tube in the next case runs from HEAD to the
    // same elbow.
    written("old tube", [] { CROLD(sample_element("/P100/EL1"), true); });
    written("old head tube", [] { CROLD(sample_element("/P100/B1"), true); });
    written("clash line", [] {
        go_to_reference(sample_element("/BC1"));
        // The first three arguments are the number, kind and pair, as for CRTYPE. Kind 0 is not
        // spelt here, so blanks stand between HH and the first name.
        CRTEXT(1, 0, 1, sample_element("/BC1"), false, {}, sample_element("/BC2"), false);
    });
    // A failure of the modelling library names the element as the report
    // does, once per check.
    written("failure", [] {
        // Failures go to the DEBUG channel and not to the current one, so the collecting stream is
        // attached to DEBUG for this case. It must be taken off again before written erases the
        // stream.
        OCADDS("DEBUG", "S_CLFMT");
        const std::array<int32_t, 2> tube_of_b1{-sample_element("/P100/B1")[0], sample_element("/P100/B1")[1]};
        CLRXFS(1, tube_of_b1, 2, -2.5F);
        // The same failure a second time must print nothing, so the expected text has it once. The
        // sign of the distance picks the wording: -2.5 is an overlap, 10 a gap/clearance.
        CLRXFS(1, tube_of_b1, 2, -2.5F);
        CLRXFS(2, sample_element("/BC1"), 1, 10.0F);
        clear_primitive_failures();
        OCREMS("DEBUG", "S_CLFMT");
    });
    // A name that would pass the width goes to a line of its own.
    clash_settings().reportWidth = 40;
    // The first name and "with" take 37 of the 40 columns. The second name needs 22 more, so it
    // moves to the next line, indented by 8.
    written("narrow", [] {
        go_to_reference(sample_element("/BC4"));
        CRTEXT(2, 1, 1, sample_element("/BC4"), false, {}, sample_element("/BC5"), false);
    });
    line("--- end");
    return 0;
}

TEST_F(ClashReportFormat, ElementsAreNamedByTheirChainUpToANamedOwner) {
    const Outcome outcome = check_on_design(names_are_formatted);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The failure texts appear twice: first as DEBUG's own stream shows them, then labelled,
    // because written prints what it collected only after its writer has finished.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "box: |BOX /BC1 of EQUI /EQC1|\n"
              "elbow: |ELBO /P100/EL1 of BRAN /P100/B1|\n"
              "elbow in its branch: |ELBO /P100/EL1|\n"
              "branch: |BRAN /P100/B1|\n"
              "head tube: |head tube of BRAN /P100/B1|\n"
              "leave tube: |leave tube of ELBO /P100/EL1 of BRAN /P100/B1|\n"
              "bracketed: |head tube ofBRAN /P100/B1|\n"
              "with reference: |=<ref of /BC1> BOX /BC1 of EQUI /EQC1|\n"
              "unnamed: |PAVE 1 of PLOO /DECK-L|\n"
              "unnamed below a stop: |PAVE 1|\n"
              "within 20: [BOX /BC1 of ...]\n"
              "pending error: [UNKNOWN REF] error left 0\n"
              "type, place, name: |BOX  3  /BC1|BOX    /BC1|\n"
              "old item: |         BRAN   /P100/B1      ELBO 1  /P100/EL1|\n"
              "old tube: |         BRAN   /P100/B1      TUBE BETWEEN ELBO 1  /P100/EL1  AND  TAIL|\n"
              "old head tube: |         BRAN   /P100/B1      TUBE BETWEEN HEAD  AND  ELBO 1  /P100/EL1|\n"
              "clash line: |HH       BOX /BC1 of EQUI /EQC1 with BOX /BC2 of EQUI /EQC2|\n"
              // The debug channel's own stream shows them too; each
              // report starts on a fresh line.
              "\n"
              "Clasher internal failure  -  head tube of BRAN /P100/B1\n"
              "insulation representation, 2.500 mm overlap, profile expansion failure (in negative)\n"
              "\n"
              "Clasher internal failure  -  BOX /BC1 of EQUI /EQC1\n"
              "hard representation, 10.000 mm gap/clearance, profile contraction failure (in negative)\n"
              "failure: ||\n"
              "failure: |Clasher internal failure  -  head tube of BRAN /P100/B1|\n"
              "failure: |insulation representation, 2.500 mm overlap, profile expansion failure (in negative)|\n"
              "failure: ||\n"
              "failure: |Clasher internal failure  -  BOX /BC1 of EQUI /EQC1|\n"
              "failure: |hard representation, 10.000 mm gap/clearance, profile contraction failure (in negative)|\n"
              "narrow: |HH  TOU  BOX /BC4 of EQUI /EQC4 with |\n"
              "narrow: |        BOX /BC5 of EQUI /EQC5|\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
