// The 3D and comparison view lines of a form's body and of EDIT, and the 3D
// view query, through the main grammar: each line's steps pinned by the
// trace harness.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/ui/forms/imsyntax/forms_grammar_fixture.h"

namespace krv::testing {
namespace {

// These tests pin which steps a line gives, not what the steps do. Q VOLUME after EXIT shows the
// difference: it passes here with all its steps, while running it without a current view reports
// an error.
class VolumeGrammar : public MainGrammarTrace {};

TEST_F(VolumeGrammar, ViewsInAFormBodyEndAtTheirExit) {
    // The step run after the kind words tells the three kinds apart: KRVVDF/1 for VOLUME, 2 for
    // VOLUME FORMS and 3 for COMPARE. It decides whether the body's lines are read by FVOLU or
    // FCOMP, so SIZE ends in FVOLU/2 in one body and FCOMP/2 in the other. FILE is refused in a
    // volume view without any steps and leaves the body open, as the EXIT after it still gives
    // FVIEW/6. SHEET with a reference runs FCOMP/7 before the FCOMP/6 that it runs alone.
    check("", {
        {"SETUP FORM !!A", "<WORD>SETUP <WORD>FORM <GLOBVAR>A FNAME/7 FSETUP/1 <NEWLINE>", ""},
        {"VIEW .v VOLUME SIZE 50 26 SHADED BACKGROUND 206",
         "<WORD>VIEW FVIEW/1 <PTNAME>V GNAME/8 FVIEW/2 <WORD>VOLUME KRVVDF/1 <WORD>SIZE FVOLU/1 XYPOS/1 VAL/1 "
         "<SDIGIT>50 VAL/5 VAL/8 XYPOS/2 VAL/1 <SDIGIT>26 VAL/5 VAL/8 XYPOS/3 XYPOS/4 FVOLU/2 <WORD>SHADED FVOLU/3 "
         "<WORD>BACKGROUND VAL/1 <SDIGIT>206 VAL/5 VAL/8 INT/9 COLNO/1 FVOLU/12 <NEWLINE>", ""},
        {"BORDERS OFF", "<WORD>BORDERS <WORD>OFF FVOLU/6 <NEWLINE>", ""},
        {"FILE /p", "", "(47,15)"},
        {"EXIT", "<WORD>EXIT FVIEW/6 <NEWLINE>", ""},
        {"VIEW .f VOLUME FORMS", "<WORD>VIEW FVIEW/1 <PTNAME>F GNAME/8 FVIEW/2 <WORD>VOLUME <WORD>FORMS KRVVDF/2 <NEWLINE>", ""},
        {"EXIT", "<WORD>EXIT FVIEW/6 <NEWLINE>", ""},
        {"VIEW .c COMPARE", "<WORD>VIEW FVIEW/1 <PTNAME>C GNAME/8 FVIEW/2 <WORD>COMPARE KRVVDF/3 <NEWLINE>", ""},
        {"SIZE 20 10",
         "<WORD>SIZE FCOMP/1 XYPOS/1 VAL/1 <SDIGIT>20 VAL/5 VAL/8 XYPOS/2 VAL/1 <SDIGIT>10 VAL/5 VAL/8 XYPOS/3 "
         "XYPOS/4 FCOMP/2 <NEWLINE>", ""},
        {"SHEET", "<WORD>SHEET FCOMP/6 <NEWLINE>", ""},
        {"SHEET =77/1", "<WORD>SHEET <REF>77,1 FCOMP/7 FCOMP/6 <NEWLINE>", ""},
        {"EXIT", "<WORD>EXIT FVIEW/6 <NEWLINE>", ""},
        {"EXIT", "<WORD>EXIT FSETUP/8 <NEWLINE>", ""},
    });
}

TEST_F(VolumeGrammar, EveryVolumeLine) {
    // The lines missing here, such as SIZE, SHADED and BACKGROUND, are pinned in the form body
    // test above. Colours pass through COLNO/1 after INT/9, but CLIP MODE does not, so the grammar
    // takes any whole number as a mode and the refusal of a mode such as 4 is left to FVOLU/19.
    check("FVOLU", {
        {"WIRELINE", "<WORD>WIRELINE FVOLU/4", ""},
        {"BORDERS ON", "<WORD>BORDERS <WORD>ON FVOLU/5", ""},
        {"AUTOLIMITS ON", "<WORD>AUTOLIMITS <WORD>ON FVOLU/9", ""},
        {"AUTOLIMITS OFF", "<WORD>AUTOLIMITS <WORD>OFF FVOLU/10", ""},
        {"HIGHLIGHT 4", "<WORD>HIGHLIGHT VAL/1 <SDIGIT>4 VAL/5 VAL/8 INT/9 COLNO/1 FVOLU/13", ""},
        {"CLIP HINT OFF", "<WORD>CLIP <WORD>HINT <WORD>OFF FVOLU/14", ""},
        {"CLIP HINT ON", "<WORD>CLIP <WORD>HINT <WORD>ON FVOLU/15", ""},
        {"CLIP ON", "<WORD>CLIP <WORD>ON FVOLU/16", ""},
        {"CLIP OFF", "<WORD>CLIP <WORD>OFF FVOLU/17", ""},
        {"CLIP COLOUR 5", "<WORD>CLIP <WORD>COLOUR VAL/1 <SDIGIT>5 VAL/5 VAL/8 INT/9 COLNO/1 FVOLU/18", ""},
        {"CLIP COLOUR OFF", "<WORD>CLIP <WORD>COLOUR <WORD>OFF FVOLU/21", ""},
        {"CLIP MODE 3", "<WORD>CLIP <WORD>MODE VAL/1 <SDIGIT>3 VAL/5 VAL/8 INT/9 FVOLU/19", ""},
    });
}

TEST_F(VolumeGrammar, ComparisonLines) {
    // Colours are read as in a volume view but end in FCOMP's own steps, 4 and 5 in place of 12
    // and 13.
    check("FCOMP", {
        {"BACKGROUND 3", "<WORD>BACKGROUND VAL/1 <SDIGIT>3 VAL/5 VAL/8 INT/9 COLNO/1 FCOMP/4", ""},
        {"HIGHLIGHT 4", "<WORD>HIGHLIGHT VAL/1 <SDIGIT>4 VAL/5 VAL/8 INT/9 COLNO/1 FCOMP/5", ""},
    });
}

TEST_F(VolumeGrammar, EditingAViewChecksItsKindBeforeItsLines) {
    // In an edit each line names the kind again, and KRVVED checks it before the first setting
    // runs, with the same numbers 1 to 3 as KRVVDF. FEDGDT/1 opens such a line, and FEDVEW/5 and
    // FEDGDT/2 close it even when no setting follows. Q VOLUME runs outside that bracket, and its
    // steps are the same within the edit and after it.
    check("", {
        {"EDIT !!A.v", "<WORD>EDIT <GLOBVAR>A FNAME/7 <PTNAME>V GNAME/8 EDIT/2 <NEWLINE>", ""},
        {"VOLUME BORDERS OFF CLIP ON",
         "FEDGDT/1 <WORD>VOLUME KRVVED/1 <WORD>BORDERS <WORD>OFF FVOLU/6 <WORD>CLIP <WORD>ON FVOLU/16 FEDVEW/5 "
         "FEDGDT/2 <NEWLINE>", ""},
        {"VOLUME FORMS", "FEDGDT/1 <WORD>VOLUME <WORD>FORMS KRVVED/2 FEDVEW/5 FEDGDT/2 <NEWLINE>", ""},
        {"COMPARE HIGHLIGHT 2",
         "FEDGDT/1 <WORD>COMPARE KRVVED/3 <WORD>HIGHLIGHT VAL/1 <SDIGIT>2 VAL/5 VAL/8 INT/9 COLNO/1 FCOMP/5 FEDVEW/5 "
         "FEDGDT/2 <NEWLINE>", ""},
        {"Q VOLUME",
         "<WORD>Q QUERY/1 <WORD>VOLUME QDEVOL/1 QDEVOL/2 QDEVOL/3 QDEVOL/4 QDEVOL/5 QDEVOL/6 QDEVOL/7 QDEVOL/8 "
         "QDEVOL/9 QDEVOL/10 QDEVOL/11 QDEVOL/12 QDEVOL/13 QDEVOL/14 QDEVOL/15 QDEVOL/16 QDEVOL/17 QDEVOL/18 "
         "QDEVOL/19 QDEVOL/20 QDEVOL/21 QUERY/2 <NEWLINE>", ""},
        {"EXIT", "<WORD>EXIT EDIT/3 <NEWLINE>", ""},
        {"Q VOLUME", "<WORD>Q QUERY/1 <WORD>VOLUME QDEVOL/1 QDEVOL/2 QDEVOL/3 QDEVOL/4 QDEVOL/5 QDEVOL/6 QDEVOL/7 "
         "QDEVOL/8 QDEVOL/9 QDEVOL/10 QDEVOL/11 QDEVOL/12 QDEVOL/13 QDEVOL/14 QDEVOL/15 QDEVOL/16 QDEVOL/17 "
         "QDEVOL/18 QDEVOL/19 QDEVOL/20 QDEVOL/21 QUERY/2 <NEWLINE>", ""},
    });
}

}  // namespace
}  // namespace krv::testing
