// Spool numbering typed into krvhost on a fresh sample project: the prefix
// setting and its query, the element types refused, and a component's SPLN
// answered as spool numbering stored it, else as its spool's name.
#include <gtest/gtest.h>

#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

using SpoolNumberingOnTheSample = ErrorsOnTheSample;

TEST_F(SpoolNumberingOnTheSample, APrefixOverFortyCharactersIsRefusedAndTheOldOneKept) {
    const std::string forty(40, 'P');
    expect_answers({
        {"Q SPOOLPREFIX", "Spoolnumbers prefix OFF\n"},
        {"SPOOLNUMBER NUMBER /P2 PREFIX '" + forty + "'", ""},
        {"Q SPOOLPREFIX", "Spoolnumbers prefix " + forty + "\n"},
        {"SPOOLNUMBER /P2 PREFIX '" + forty + "Q'", "(41,79)   The text is longer than 40 characters: it is cut"},
        {"Q SPOOLPREFIX", "Spoolnumbers prefix " + forty + "\n"},
        {"SPOOLNUMBER /P2 PREFIX OFF", ""},
        {"Q SPOOLPREFIX", "Spoolnumbers prefix OFF\n"},
    });
}

TEST_F(SpoolNumberingOnTheSample, SPLNIsTheStoredTextWhenSetElseTheSpoolsName) {
    expect_answers({
        {"Q SPLN OF /P2-E1", "SPLN P2-SD12\n"},
        {"/P2-E1", "/P2-E1\n"},
        {"SPLN 'AB-3'", ""},
        {"Q SPLN", "SPLN AB-3\n"},
        // An empty text is no spool number: the spool's name again.
        {"SPLN ''", ""},
        {"Q SPLN", "SPLN P2-SD12\n"},
    });
}

TEST_F(SpoolNumberingOnTheSample, OnlyPipesBranchesAndListsAreNumberedAndAClearRemovesTheTexts) {
    expect_answers({
        {"SPOOLNUMBER /P2-E1", "(61,281)  ELBO /P2-E1 cannot be numbered: it is not a branch, pipe, list or spool drawing"},
        {"/P2-E1", "/P2-E1\n"},
        {"SPLN 'AB-3'", ""},
        {"/P2", "/P2\n"},
        {"SMAX 5", ""},
        // An update keeps the highest number the pipe holds.
        {"SPOOLNUMBER UPDATE /P2", ""},
        {"Q SMAX", "SMAX 5\n"},
        {"SPOOLNUMBER NUMBER /P2 CLEAR", ""},
        {"Q SMAX", "SMAX 0\n"},
        {"Q SPLN OF /P2-E1", "SPLN P2-SD12\n"},
    });
}

// The command's own run over /P2's branches: the flanged run made shop parts
// is one spool between the field elbows; the elbow keeps its spool name.
TEST_F(SpoolNumberingOnTheSample, ThePipesSpoolsAreNumberedFromTheCommand) {
    expect_answers({
        {"/P2-FL1", "/P2-FL1\n"}, {"SHOP true", ""},
        {"/P2-G1", "/P2-G1\n"}, {"SHOP true", ""},
        {"/P2-V1", "/P2-V1\n"}, {"SHOP true", ""},
        {"/P2-G2", "/P2-G2\n"}, {"SHOP true", ""},
        {"/P2-FL2", "/P2-FL2\n"}, {"SHOP true", ""},
        {"SPOOLNUMBER NUMBER /P2 PREFIX 'AB-'", ""},
        {"Q SMAX OF /P2", "SMAX 1\n"},
        {"Q SPLN OF /P2-E1", "SPLN P2-SD12\n"},
        {"Q SPLN OF /P2-FL1", "SPLN AB-1\n"},
        {"Q SPLN OF /P2-V1", "SPLN AB-1\n"},
        {"Q SPLN OF /P2-FL2", "SPLN AB-1\n"},
        {"SPOOLNUMBER UPDATE /P2", ""},
        {"Q SMAX OF /P2", "SMAX 1\n"},
        {"Q SPLN OF /P2-V1", "SPLN AB-1\n"},
    });
}

}  // namespace
}  // namespace krv::testing
