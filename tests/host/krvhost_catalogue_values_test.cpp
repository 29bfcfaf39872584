// The catalogue commands typed into krvhost on the sample with the catalogue
// open for writing: plain values and expressions replace each other (the
// design elbow /EL1 reads its first p-point through the elbows' p-point set),
// the checks that refuse expressions reading more than the component's own
// parameters, the reuse flag they keep, the lists of parameters, and what a
// later session reads back after SAVEWORK.
#include <gtest/gtest.h>

#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

class CatalogueValuesOnTheSample : public ::testing::Test {
protected:
    HostRun expect_answers(const Exchange& typed, const std::string& after = "") {
        const Exchange exchange = with_line_reports(typed);
        const HostRun run = run_on_design(project, typed_lines(exchange) + after);
        EXPECT_EQ(run.status, 0) << run.err;
        testing::expect_answers(run, exchange);
        return run;
    }
    void SetUp() override { ASSERT_TRUE(project.built()) << project.build_errors(); }

    SampleProject project{SampleProject::password(), catalogue_written()};
};

// The elbows' first p-point lies PDIS along the axis: PARAM 3 x tan(ANGLE / 2),
// 50.8 for /EL1.
TEST_F(CatalogueValuesOnTheSample, AnExpressionAndAPlainValueReplaceEachOtherAndTheExpressionIsSaved) {
    expect_answers(
        {
            {"/C-ELBO-PTS", "/C-ELBO-PTS\n"},
            {"FIRST MEMBER", "PTAX 1 of PTSE /C-ELBO-PTS\n"},
            {"CATSET PDIS (PARA[3] * 2)", ""},
            // The plain value stays beside the expression, which is read first.
            {"Q PDIS", "PDIS 40 2 3 -4\n"},
            {"/EL1", "/EL1\n"},
            {"Q PPOS 1", "PPOS E 102mm N 0mm U 0mm\n"},
            {"CATSET PDIS (PARA[3] +)", "(47,15)   Command not recognised here\n In line 10 of Command/Form Input\n"
                                        "CATSET PDIS (PARA[3] +^^)\n"},
        },
        "SAVEWORK\n");
    expect_answers({
        {"/EL1", "/EL1\n"},
        {"Q PPOS 1", "PPOS E 102mm N 0mm U 0mm\n"},
        {"/C-ELBO-PTS", "/C-ELBO-PTS\n"},
        {"FIRST MEMBER", "PTAX 1 of PTSE /C-ELBO-PTS\n"},
        {"CATSET PDIS DIMENSION PARAM 3", ""},
        {"Q PDIS", "PDIS 40 1 3 0\n"},
        {"/EL1", "/EL1\n"},
        {"Q PPOS 1", "PPOS E 51mm N 0mm U 0mm\n"},
    });
}

TEST_F(CatalogueValuesOnTheSample, PlainValuesOfEachForm) {
    expect_answers({
        {"/C-ELBO-50-SR", "/C-ELBO-50-SR\n"},
        {"CATSET GTYP WORD BEND", ""},
        {"Q GTYP", "GTYP BEND\n"},
        {"CATSET DESC TEXT 'short radius'", ""},
        {"Q DESC", "DESC short radius\n"},
        {"CATSET PARA LENGTHS 10 2.5 INCH", ""},
        {"Q PARA", "PARA 10 63.5\n"},
        {"/C-ELBO-PTS", "/C-ELBO-PTS\n"},
        {"NEW PTCA", "PTCA 1 of PTSE /C-ELBO-PTS\n"},
        {"CATSET NUMB SWITCH 2", ""},
        {"Q NUMB", "NUMB 2\n"},
        {"CATSET NUMB SWITCH 3", "(16,207)  The value must be 0, 1 or 2"},
        {"CATSET PTCD RANGE 3 5", ""},
        {"Q PTCD", "PTCD 3 5\n"},
        {"CATSET PTCD RANGE 5 3", "(16,208)  The upper bound lies below the lower bound"},
        {"CATSET NUMB ANGLE 30", ""},
        {"Q NUMB", "NUMB 3000\n"},
        {"CATSET NUMB ANGLE 95", "(61,84)   A shear angle must lie between -89 and 89 degrees"},
        // Six codes fill the list; fewer end with 1000; a seventh is refused.
        {"CATSET PTCD CODES 1 2 3 4 5 6", ""},
        {"Q PTCD", "PTCD 1 2 3 4 5 6\n"},
        {"CATSET PTCD CODES 101 2 3", ""},
        {"Q PTCD", "PTCD 101 2 3 1000\n"},
        {"CATSET PTCD CODES 1 2 3 4 5 6 7", "(16,2)    A code list holds at most six codes"},
        // A value the attribute cannot hold is refused by the put.
        {"CATSET PCON CODES 1 2 3 4 5", "(41,303)  Too many values, or a text too long, for PCON"},
    });
}

// The targets the command names by a keyword of their own: the units of a
// component's dimensions and bores, its four weights (expressions, kept in
// the rule form of each weight and checked as every other target's), a
// p-point's connection as a dimension, and codes given as IPARAM numbers.
TEST_F(CatalogueValuesOnTheSample, KeywordsNameTheUnitsWeightsConnectionDimensionAndCodes) {
    expect_answers({
        {"/C-ELBO-50-SR", "/C-ELBO-50-SR\n"},
        {"CATSET DUNITS INCH", ""},
        {"CATSET BUNITS FINCH", ""},
        {"Q DUNIT", "DUNIT INCH\n"},
        {"Q BUNIT", "BUNIT FINC\n"},
        {"CATSET DUNITS MM", ""},
        {"Q DUNIT", "DUNIT MM\n"},
        {"Q RULE CWEI", "(2,29)    CWEI has no rule"},
        {"CATSET WEIGHT (PARA[2] / 50)", ""},
        {"CATSET IWEIGHT (PARA[2] / 100)", ""},
        {"CATSET UWEIGHT (PARA[1] / 1000)", ""},
        {"CATSET UIWEIGHT (PARA[1] / 2000)", ""},
        {"Q RULE CWEI", "CWEI Static Rule  \n"},
        {"Q RULE CIWE", "CIWE Static Rule  \n"},
        {"Q RULE UWEI", "UWEI Static Rule  \n"},
        {"Q RULE UIWE", "UIWE Static Rule  \n"},
        {"CATSET CHECKS ON", ""},
        {"CATSET IWEIGHT (DESC)", "(16,39)   The expression gives a text: it is not kept"},
        {"CATSET UIWEIGHT (PARA[2] / 50)", ""},
        {"CATSET CHECKS OFF", ""},
        {"/C-ELBO-PTS", "/C-ELBO-PTS\n"},
        {"FIRST MEMBER", "PTAX 1 of PTSE /C-ELBO-PTS\n"},
        {"CATSET CONNECTION DIMENSION PARAM 3", ""},
        {"Q PCON", "PCON 40 1 3 0\n"},
        {"NEW PTPOS", "PTPOS 1 of PTSE /C-ELBO-PTS\n"},
        {"CATSET PTCD CODES IPARAM 1 2 IPARAM 3", ""},
        {"Q PTCD", "PTCD 101 2 103 1000\n"},
    });
}

// The compiled position and direction of a p-point are read as code under
// their own names; given as a position or direction, each takes only its own
// kind.
TEST_F(CatalogueValuesOnTheSample, APointsCompiledPositionAndDirectionAreHeldUnderTheirOwnNames) {
    expect_answers({
        {"/C-ELBO-PTS", "/C-ELBO-PTS\n"},
        {"NEW PTPOS", "PTPOS 1 of PTSE /C-ELBO-PTS\n"},
        {"CATSET PTCD (PARA[1])", ""},
        {"Q PTCD", "PTCD 10 1 106 2 564289 1 1 0 1601 1701\n"},
        {"CATSET PTCD CLEAR", ""},
        {"Q PTCD", "PTCD unset\n"},
        {"CATSET PDIRECTION N", ""},
        {"Q PTCD", "PTCD 6 5 2 21 13 61\n"},
        {"CATSET PDIRECTION E 100", "(2,561)   A position is given where a direction is needed, or a direction "
                                    "where a position is needed"},
        {"CATSET PPOSITION E 100", ""},
        {"Q PTCP", "PTCP 16 5 1 31 11 9 1 101 6 25600 0 7 0 6 61 71\n"},
        {"CATSET PPOSITION AT /EL1", "(16,33)   The value reads an attribute of another element: it is not kept"},
        {"Q PTCP", "PTCP 16 5 1 31 11 9 1 101 6 25600 0 7 0 6 61 71\n"},
        {"CATSET PTCP CATALOGUE (PARA[1])", ""},
        {"/EL1", "/EL1\n"},
        {"CATSET PTCD CATALOGUE (PARA[1])", "(16,255)  The expression may be given only in a catalogue database"},
    });
}

TEST_F(CatalogueValuesOnTheSample, TheConnectionExpressionReadsOnlyItsOwnElementUnlessItGivesAText) {
    expect_answers({
        {"/C-ELBO-PTS", "/C-ELBO-PTS\n"},
        {"CATSET CONNECTION ('BWD')", "(41,232)  PCON is not an attribute of this element"},
        // Only a p-point holds a connection type.
        {"CATSET CONNECTION TYPE GBD", "(16,302)  PTSE takes no connection type: nothing is written"},
        {"FIRST MEMBER", "PTAX 1 of PTSE /C-ELBO-PTS\n"},
        {"CATSET CONNECTION (CWEI OF /C-ELBO-50-LR )",
         "(16,33)   The value reads an attribute of another element: it is not kept"},
        {"CATSET CONNECTION (NAME OF /C-ELBO-50-LR )",
         "(16,40)   NAME is not a catalogue parameter: the expression is not kept"},
        {"/EL1", "/EL1\n"},
        {"Q PPCO 1", "PPCO BWD\n"},
        {"/C-ELBO-PTS", "/C-ELBO-PTS\n"},
        {"FIRST MEMBER", "PTAX 1 of PTSE /C-ELBO-PTS\n"},
        // The design elbow reads the expression first, which gives a text
        // where the connection type is evaluated as a number.
        {"CATSET CONNECTION ('FBD')", ""},
        {"/EL1", "/EL1\n"},
        {"Q PPCO 1", "Attribute PCON of catalogue element PTAX =8194/18 cannot be evaluated for ELBO /EL1\nPPCO unset\n"},
        {"/C-ELBO-PTS", "/C-ELBO-PTS\n"},
        {"FIRST MEMBER", "PTAX 1 of PTSE /C-ELBO-PTS\n"},
        {"CATSET CONNECTION TYPE GBD", ""},
        {"Q PCON", "PCON 40 7 534 418\n"},
        {"/EL1", "/EL1\n"},
        {"Q PPCO 1", "PPCO GBD\n"},
        {"/C-ELBO-PTS", "/C-ELBO-PTS\n"},
        {"FIRST MEMBER", "PTAX 1 of PTSE /C-ELBO-PTS\n"},
        {"CATSET CONNECTION ('FBD')", ""},
        {"CATSET CONNECTION CLEAR", ""},
        {"/EL1", "/EL1\n"},
        {"Q PPCO 1", "PPCO GBD\n"},
    });
}

TEST_F(CatalogueValuesOnTheSample, ChecksRefuseWhatReadsMoreThanTheParametersAndTheReuseFlagFollows) {
    expect_answers({
        {"/C-ELBO-50-SR", "/C-ELBO-50-SR\n"},
        {"Q REUSE", "REUSE 0\n"},
        {"CATSET REUSE A (PARA[1] GT 2)", ""},
        {"Q REUSE", "REUSE 1\n"},
        {"CATSET REUSE B (NAME OF /C-ELBO-50-LR EQ 'X')", ""},
        {"Q REUSE", "REUSE 0\n"},
        {"CATSET CHECKS ON",
         "(16,34)   A reuse expression reads an attribute of another element: checks stay off"},
        {"Q ECHK", "ECHK 0\n"},
        // Unchecked, anything goes.
        {"CATSET CWEI (CWEI OF /C-ELBO-50-LR )", ""},
        {"CATSET REUSE B CLEAR", ""},
        {"Q REUSE", "REUSE 1\n"},
        {"CATSET CHECKS ON", ""},
        {"Q ECHK", "ECHK 1\n"},
        {"CATSET CWEI (CWEI OF /C-ELBO-50-LR )",
         "(16,35)   The expression reads an attribute of another element: it is not kept"},
        {"CATSET CWEI (DESC)", "(16,39)   The expression gives a text: it is not kept"},
        {"CATSET CWEI (ABOR)", "(16,40)   ABOR is not a catalogue parameter: the expression is not kept"},
        {"CATSET CWEI (PARA[2] / 50)", ""},
        {"CATSET CHECKS OFF", ""},
        {"Q ECHK", "ECHK 0\n"},
        {"CATSET CWEI (DESC)", ""},
    });
}

TEST_F(CatalogueValuesOnTheSample, ParameterListsAreWrittenEditedAndComputedFromGivenValues) {
    // A command line holds fewer values than PARA does (100): they are given
    // in two.
    std::string fifty;
    for (int i = 1; i <= 50; ++i) fifty += " " + std::to_string(i % 10);
    expect_answers({
        {"/C-ELBO-50-SR", "/C-ELBO-50-SR\n"},
        {"CATSET PARAMETERS EDIT POSITION 2 7", ""},
        {"Q PARA", "PARA 50 7 50.8\n"},
        {"CATSET PARAMETERS POSITION 2 1", "(16,206)  There is no entry 2 in the list"},
        {"CATSET PARAMETERS 1 2", ""},
        {"Q PARA", "PARA 1 2\n"},
        {"CATSET GIVEN 10 20", ""},
        {"Q PARA", "PARA 10 20\n"},
        {"CATSET PARAMETERS CLEAR", ""},
        {"Q PARA", "PARA unset\n"},
        {"CATSET PARAMETERS" + fifty, ""},
        {"CATSET PARAMETERS EDIT POSITION 51" + fifty, ""},
        {"Q PARA[100]", "PARA 0\n"},
        {"CATSET PARAMETERS EDIT POSITION 100 5", ""},
        {"Q PARA[100]", "PARA 5\n"},
        {"CATSET PARAMETERS EDIT POSITION 101 1", "(41,303)  Too many values, or a text too long, for PARA"},
        {"CATSET PARAMETERS EDIT POSITION 102 1", "(16,206)  There is no entry 102 in the list"},
        {"Q PARA[100]", "PARA 5\n"},
    });
}

// Without write access to the catalogue nothing is written.
TEST(CatalogueValuesOnTheReadOnlySample, AWriteIsRefused) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    const Exchange exchange = with_line_reports({
        {"/C-ELBO-50-SR", "/C-ELBO-50-SR\n"},
        {"CATSET GTYP WORD BEND", "(2,25)    The database is open for reading only"},
        {"CATSET CWEI (PARA[1])", "(2,25)    The database is open for reading only"},
        {"Q GTYP", "GTYP ELBO\n"},
    });
    const HostRun run = run_on_design(project, typed_lines(exchange));
    EXPECT_EQ(run.status, 0) << run.err;
    expect_answers(run, exchange);
}

}  // namespace
}  // namespace krv::testing
