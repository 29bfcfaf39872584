// The forms definition commands through the main grammar: each line's
// decoded list of steps pinned by the trace harness. A form's definition
// goes on over lines to EXIT, so its cases follow one another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/forms/imsyntax/forms_grammar_fixture.h"

namespace krv::testing {
namespace {

// Decodes forms command lines through the main grammar and holds each line to a pinned string of
// steps, or to a pinned error. A check from "" starts at the root, so its lines are whole commands
// that end in <NEWLINE>; a check from a graph's name starts inside the grammar, where most lines
// stop without one. Each check loads and installs the grammar itself, then runs its list in order
// on one state. Order therefore matters within a list, where SETUP FORM stays open until EXIT,
// while separate checks each set their own starting point.
class FormsGrammar : public MainGrammarTrace {};

TEST_F(FormsGrammar, FormSetupTypesOptionsAndBody) {
    // The list has to keep its order. TITLE, FOCUS and HDIST give FORMC steps because they follow
    // the open SETUP FORM !!D, and EXIT (FSETUP/8) closes that form before the window lines. SETUP
    // WINDOW opens nothing that needs closing, so two of them stand next to each other with no
    // EXIT between. The bare SETUP WINDOW shows that title, position and size can all be left out:
    // WSETUP/1 is followed at once by WSETUP/2, the step that also ends the full line.
    check("", {
        {"SETUP FORM !!DEMO DIALOG RESIZABLE",
         "<WORD>SETUP <WORD>FORM <GLOBVAR>DEMO FNAME/7 FSETUP/1 <WORD>DIALOG FSETUP/11 FSETUP/2 <WORD>RESIZABLE "
         "FSETUP/3 <NEWLINE>", ""},
        {"EXIT", "<WORD>EXIT FSETUP/8 <NEWLINE>", ""},
        {"SETUP FORM !!D DIALOG DOCKING LEFT MAIN AT 0.1 0.2 SIZE 30 10 NOQUIT CONTROLLED",
         "<WORD>SETUP <WORD>FORM <GLOBVAR>D FNAME/7 FSETUP/1 <WORD>DIALOG <WORD>DOCKING FSETUP/15 <WORD>LEFT "
         "FSETUP/16 FSETUP/11 FSETUP/2 <WORD>MAIN FSETUP/13 FSETUP/2 <WORD>AT XYPOS/1 VAL/1 <SDIGIT>0 VAL/5 <XPOINT> "
         "<XDIGIT>1 VAL/7 VAL/8 XYPOS/2 VAL/1 <SDIGIT>0 VAL/5 <XPOINT> <XDIGIT>2 VAL/7 VAL/8 XYPOS/3 XYPOS/4 FSETUP/4 "
         "<WORD>SIZE VAL/1 <SDIGIT>30 VAL/5 VAL/8 FSETUP/5 VAL/1 <SDIGIT>10 VAL/5 VAL/8 FSETUP/6 <WORD>NOQUIT "
         "FSETUP/7 <WORD>CONTROLLED FSETUP/20 <NEWLINE>", ""},
        {"TITLE 'Hello'", "<WORD>TITLE <TEXT>Hello FORMC/1 <NEWLINE>", ""},
        {"FOCUS .name", "<WORD>FOCUS <PTNAME>NAME GNAME/8 FORMC/17 <NEWLINE>", ""},
        {"HDIST 2", "<WORD>HDIST VAL/1 <SDIGIT>2 VAL/5 VAL/8 FORMC/11 <NEWLINE>", ""},
        {"EXIT", "<WORD>EXIT FSETUP/8 <NEWLINE>", ""},
        {"SETUP WINDOW 'T' AT 0.5 0.5 SIZE 0.3 0.4",
         "<WORD>SETUP <WORD>WINDOW WSETUP/1 <TEXT>T WSETUP/3 <WORD>AT XYPOS/1 VAL/1 <SDIGIT>0 VAL/5 <XPOINT> <XDIGIT>5 "
         "VAL/7 VAL/8 XYPOS/2 VAL/1 <SDIGIT>0 VAL/5 <XPOINT> <XDIGIT>5 VAL/7 VAL/8 XYPOS/3 XYPOS/4 WSETUP/4 <WORD>SIZE "
         "VAL/1 <SDIGIT>0 VAL/5 <XPOINT> <XDIGIT>3 VAL/7 VAL/8 WSETUP/5 VAL/1 <SDIGIT>0 VAL/5 <XPOINT> <XDIGIT>4 VAL/7 "
         "VAL/8 WSETUP/6 WSETUP/2 <NEWLINE>", ""},
        {"SETUP WINDOW", "<WORD>SETUP <WORD>WINDOW WSETUP/1 WSETUP/2 <NEWLINE>", ""},
    });
}

// Words that qualify a form's type have their steps before the step of the type itself. For DIALOG
// DOCKING RIGHT the trace runs FSETUP/15 for DOCKING, FSETUP/17 for the side, and only then
// FSETUP/11 for the dialog; TOP and BOTTOM put 18 and 19 in the same place. DOCUMENT KEEP likewise
// gives FSETUP/14 before FSETUP/10. BACKGROUND 3 differs from the other types: its number passes
// through INT/9 and COLNO/1 to FSETUP/9, and no FSETUP/2 follows. DOC reaches the same FSETUP/10
// as DOCUMENT, so the abbreviation changes only the word shown.
TEST_F(FormsGrammar, TypeWordsEachBeforeTheirTypeStep) {
    // All these cases share one state, so each SETUP FORM needs the EXIT after it; without it the
    // next SETUP line would be decoded inside a definition that is still open. A new case should
    // be added as such a pair.
    check("", {
        {"SETUP FORM !!A DIALOG DOCKING RIGHT", "<WORD>SETUP <WORD>FORM <GLOBVAR>A FNAME/7 FSETUP/1 <WORD>DIALOG <WORD>DOCKING FSETUP/15 <WORD>RIGHT FSETUP/17 FSETUP/11 FSETUP/2 <NEWLINE>", ""},
        {"EXIT", "<WORD>EXIT FSETUP/8 <NEWLINE>", ""},
        {"SETUP FORM !!A DIALOG DOCKING TOP", "<WORD>SETUP <WORD>FORM <GLOBVAR>A FNAME/7 FSETUP/1 <WORD>DIALOG <WORD>DOCKING FSETUP/15 <WORD>TOP FSETUP/18 FSETUP/11 FSETUP/2 <NEWLINE>", ""},
        {"EXIT", "<WORD>EXIT FSETUP/8 <NEWLINE>", ""},
        {"SETUP FORM !!A DIALOG DOCKING BOTTOM", "<WORD>SETUP <WORD>FORM <GLOBVAR>A FNAME/7 FSETUP/1 <WORD>DIALOG <WORD>DOCKING FSETUP/15 <WORD>BOTTOM FSETUP/19 FSETUP/11 FSETUP/2 <NEWLINE>", ""},
        {"EXIT", "<WORD>EXIT FSETUP/8 <NEWLINE>", ""},
        {"SETUP FORM !!A BLOCKINGDIALOG", "<WORD>SETUP <WORD>FORM <GLOBVAR>A FNAME/7 FSETUP/1 <WORD>BLOCKINGDIALOG FSETUP/12 FSETUP/2 <NEWLINE>", ""},
        {"EXIT", "<WORD>EXIT FSETUP/8 <NEWLINE>", ""},
        {"SETUP FORM !!A DOCUMENT KEEP", "<WORD>SETUP <WORD>FORM <GLOBVAR>A FNAME/7 FSETUP/1 <WORD>DOCUMENT <WORD>KEEP FSETUP/14 FSETUP/10 FSETUP/2 <NEWLINE>", ""},
        {"EXIT", "<WORD>EXIT FSETUP/8 <NEWLINE>", ""},
        {"SETUP FORM !!A BACKGROUND 3",
         "<WORD>SETUP <WORD>FORM <GLOBVAR>A FNAME/7 FSETUP/1 <WORD>BACKGROUND VAL/1 <SDIGIT>3 VAL/5 "
                   "VAL/8 INT/9 COLNO/1 FSETUP/9 <NEWLINE>", ""},
        {"EXIT", "<WORD>EXIT FSETUP/8 <NEWLINE>", ""},
        {"SETUP FORM !!A DOC", "<WORD>SETUP <WORD>FORM <GLOBVAR>A FNAME/7 FSETUP/1 <WORD>DOC FSETUP/10 FSETUP/2 <NEWLINE>", ""},
        {"EXIT", "<WORD>EXIT FSETUP/8 <NEWLINE>", ""},
    });
}

// Starting at FORMC lets attribute lines decode without an open SETUP FORM, and it is why no trace
// here ends in <NEWLINE>. The step depends on the attribute and its value together: LEFT gives
// FORMC/5 after PATH but FORMC/7 after HALIGN, and CENTRE gives 20 for HALIGN but 21 for VALIGN. A
// distance has two steps, one for a number and one for DEFAULT: VDISTANCE 0.5 ends in FORMC/13,
// VDISTANCE DEF in FORMC/14.
TEST_F(FormsGrammar, FormAttributeLines) {
    // The last case is a refusal. PATH is a known word but SIDEWAYS is not one of its directions,
    // so the case carries an empty step string and the error (47,15) in the third field, which is
    // empty for the lines that decode.
    check("FORMC", {
        {"INITCALL 'a'", "<WORD>INITCALL <TEXT>a FORMC/2", ""},
        {"OKCALL 'a'", "<WORD>OKCALL <TEXT>a FORMC/18", ""},
        {"CANCELCALL 'a'", "<WORD>CANCELCALL <TEXT>a FORMC/19", ""},
        {"ICONTITLE 'a'", "<WORD>ICONTITLE <TEXT>a FORMC/15", ""},
        {"REVISION 'a'", "<WORD>REVISION <TEXT>a FORMC/16", ""},
        {"PATH UP", "<WORD>PATH <WORD>UP FORMC/3", ""},
        {"PATH DOWN", "<WORD>PATH <WORD>DOWN FORMC/4", ""},
        {"PATH LEFT", "<WORD>PATH <WORD>LEFT FORMC/5", ""},
        {"PATH RIGHT", "<WORD>PATH <WORD>RIGHT FORMC/6", ""},
        {"HALIGN LEFT", "<WORD>HALIGN <WORD>LEFT FORMC/7", ""},
        {"HALIGN RIGHT", "<WORD>HALIGN <WORD>RIGHT FORMC/8", ""},
        {"HALIGN CENTRE", "<WORD>HALIGN <WORD>CENTRE FORMC/20", ""},
        {"VALIGN TOP", "<WORD>VALIGN <WORD>TOP FORMC/9", ""},
        {"VALIGN BOTTOM", "<WORD>VALIGN <WORD>BOTTOM FORMC/10", ""},
        {"VALIGN CENTRE", "<WORD>VALIGN <WORD>CENTRE FORMC/21", ""},
        {"HDISTANCE DEFAULT", "<WORD>HDISTANCE <WORD>DEFAULT FORMC/12", ""},
        {"VDISTANCE 0.5", "<WORD>VDISTANCE VAL/1 <SDIGIT>0 VAL/5 <XPOINT> <XDIGIT>5 VAL/7 VAL/8 FORMC/13", ""},
        {"VDISTANCE DEF", "<WORD>VDISTANCE <WORD>DEF FORMC/14", ""},
        {"MAXIMISED", "<WORD>MAXIMISED FORMC/22", ""},
        {"PATH SIDEWAYS", "", "(47,15)"},
    });
}

// Each sub-command and gadget command from its own graph.
TEST_F(FormsGrammar, GadgetCommandsAndSubCommands) {
    // The FGPOS rows are the densest. X words repeat FGPOS/1 when an edge or centre is named, Y
    // words give FGPOS/6, and MIN, MAX and CEN then give FGPOS/4, 5 and 7. The reference follows:
    // FGPRL/1 for a named gadget, 2 for FORM, 3 for LAST. A sign has its own step, 4 for plus and
    // 5 for minus, before the offset: a number ends in FGPRL/6, SIZE in 7, and SIZE with a factor
    // in 8. So "XMIN .a + 1" runs FGPOS/4, FGPRL/1, 4, 6. A star has no step of its own; its
    // number ends in FGPRL/9.
    const std::vector<std::pair<std::string, TraceCase>> cases = {
        {"FGANCH", {"ANCHOR NONE LEFT RIGHT TOP BOTTOM ALL",
                   "<WORD>ANCHOR FGANCH/1 <WORD>NONE FGANCH/1 <WORD>LEFT FGANCH/2 <WORD>RIGHT FGANCH/3 "
                   "<WORD>TOP FGANCH/4 <WORD>BOTTOM FGANCH/5 <WORD>ALL FGANCH/6", ""}},
        {"FGDOCK", {"DOCK NONE",
                   "<WORD>DOCK <WORD>NONE FGDOCK/7", ""}},
        {"FGDOCK", {"DOCK TOP",
                   "<WORD>DOCK <WORD>TOP FGDOCK/8", ""}},
        {"FGDOCK", {"DOCK BOTTOM",
                   "<WORD>DOCK <WORD>BOTTOM FGDOCK/9", ""}},
        {"FGDOCK", {"DOCK LEFT",
                   "<WORD>DOCK <WORD>LEFT FGDOCK/10", ""}},
        {"FGDOCK", {"DOCK RIGHT",
                   "<WORD>DOCK <WORD>RIGHT FGDOCK/11", ""}},
        {"FGDOCK", {"DOCK FILL",
                   "<WORD>DOCK <WORD>FILL FGDOCK/12", ""}},
        {"FGTAG", {"TAG 'a'",
                   "<WORD>TAG <TEXT>a FGTAG/1", ""}},
        {"FGTAG", {"'a'",
                   "<TEXT>a FGTAG/1", ""}},
        {"FGTIP", {"TOOLTIP 'a'",
                   "<WORD>TOOLTIP <TEXT>a FGTIP/1", ""}},
        {"FGCBK", {"CALLBACK 'a' TYPE 2",
                   "<WORD>CALLBACK <TEXT>a FGCBK/1 <WORD>TYPE VAL/1 <SDIGIT>2 VAL/5 VAL/8 INT/9 FCBTY/1", ""}},
        {"FGCTRL", {"CONTROLLED",
                   "<WORD>CONTROLLED FGCTRL/1", ""}},
        {"VSHAP", {"WIDTH 3",
                   "<WORD>WIDTH VAL/1 <SDIGIT>3 VAL/5 VAL/8 VSHAP/1", ""}},
        {"VSHAP", {"HEIGHT 2",
                   "<WORD>HEIGHT VAL/1 <SDIGIT>2 VAL/5 VAL/8 VSHAP/2", ""}},
        {"VSHAP", {"WIDTH ASPECT 1.5",
                   "<WORD>WIDTH <WORD>ASPECT VAL/1 <SDIGIT>1 VAL/5 <XPOINT> <XDIGIT>5 VAL/7 VAL/8 VSHAP/3", ""}},
        {"VSHAP", {"HEIGHT ASPECT 2",
                   "<WORD>HEIGHT <WORD>ASPECT VAL/1 <SDIGIT>2 VAL/5 VAL/8 VSHAP/4", ""}},
        {"FGLABL", {"PIXMAP /a /b",
                   "<WORD>PIXMAP FGLABL/1 FGLABL/2 <NAME>/a FGLABL/6 <NAME>/b FGLABL/6", ""}},
        {"FGPOS", {"AT X 1 Y 2",
                   "<WORD>AT FGPOS/1 <WORD>X VAL/1 <SDIGIT>1 VAL/5 VAL/8 FGPOS/2 <WORD>Y FGPOS/6 VAL/1 "
                   "<SDIGIT>2 VAL/5 VAL/8 FGPOS/3", ""}},
        {"FGPOS", {"AT XMIN .a + 1 YMAX FORM - SIZE",
                   "<WORD>AT FGPOS/1 <WORD>XMIN FGPOS/1 FGPOS/4 <PTNAME>A GNAME/8 FGPRL/1 <PLUS> FGPRL/4 VAL/1 "
                   "<SDIGIT>1 VAL/5 VAL/8 FGPRL/6 <WORD>YMAX FGPOS/6 FGPOS/5 <WORD>FORM FGPRL/2 <MINUS> "
                   "FGPRL/5 <WORD>SIZE FGPRL/7", ""}},
        {"FGPOS", {"AT XCEN LAST * 2 YCEN .b - SIZE 0.5",
                   "<WORD>AT FGPOS/1 <WORD>XCEN FGPOS/1 FGPOS/7 <WORD>LAST FGPRL/3 <STAR> VAL/1 <SDIGIT>2 "
                   "VAL/5 VAL/8 FGPRL/9 <WORD>YCEN FGPOS/6 FGPOS/7 <PTNAME>B GNAME/8 FGPRL/1 <MINUS> FGPRL/5 "
                   "<WORD>SIZE VAL/1 <SDIGIT>0 VAL/5 <XPOINT> <XDIGIT>5 VAL/7 VAL/8 FGPRL/8", ""}},
        {"FGPOS", {"AT XMAX LAST YMIN LAST + 2",
                   "<WORD>AT FGPOS/1 <WORD>XMAX FGPOS/1 FGPOS/5 <WORD>LAST FGPRL/3 <WORD>YMIN FGPOS/6 FGPOS/4 "
                   "<WORD>LAST FGPRL/3 <PLUS> FGPRL/4 VAL/1 <SDIGIT>2 VAL/5 VAL/8 FGPRL/6", ""}},
        {"FMIXNM", {"_ABC.DEF.GHI",
                   "<USCNAME>ABC FMIXNM/1 <PTNAME>DEF FMIXNM/2 <PTNAME>GHI FMIXNM/2", ""}},
        {"FBUTN", {"BUTTON .b OK CANCEL RESET APPLY HELP NORMAL FORM !!C TOGGLE 'T'",
                   "<WORD>BUTTON <PTNAME>B GNAME/8 FBUTN/1 <WORD>OK FBUTN/3 <WORD>CANCEL FBUTN/4 <WORD>RESET "
                   "FBUTN/5 <WORD>APPLY FBUTN/6 <WORD>HELP FBUTN/7 <WORD>NORMAL FBUTN/8 <WORD>FORM <GLOBVAR>C "
                   "FNAME/7 FBUTN/2 <WORD>TOGGLE FBUTN/10 <TEXT>T FGTAG/1 FBUTN/9", ""}},
        {"FTEXT", {"TEXT .t 'T' WIDTH 5 NOECHO SCROLL 20 FORMAT !!FMT IS STRING",
                   "<WORD>TEXT <PTNAME>T GNAME/8 FTEXT/1 <TEXT>T FGTAG/1 <WORD>WIDTH VAL/1 <SDIGIT>5 VAL/5 "
                   "VAL/8 INT/9 FTEXT/2 <WORD>NOECHO FTEXT/3 <WORD>SCROLL VAL/1 <SDIGIT>20 VAL/5 VAL/8 INT/9 "
                   "FTEXT/4 <WORD>FORMAT <GLOBVAR>FMT FTEXT/5 <WORD>IS <WORD>STRING FTEXT/6 FTEXT/10", ""}},
        {"FTEXT", {"TEXT .t IS REAL",
                   "<WORD>TEXT <PTNAME>T GNAME/8 FTEXT/1 <WORD>IS <WORD>REAL FTEXT/7 FTEXT/10", ""}},
        {"FTEXT", {"TEXT .t IS BOOLEAN",
                   "<WORD>TEXT <PTNAME>T GNAME/8 FTEXT/1 <WORD>IS <WORD>BOOLEAN FTEXT/8 FTEXT/10", ""}},
        {"FTEXT", {"TEXT .t IS POINTVECTOR",
                   "<WORD>TEXT <PTNAME>T GNAME/8 FTEXT/1 <WORD>IS <WORD>POINTVECTOR FTEXT/9 FTEXT/10", ""}},
        {"FTEXT", {"TEXT .t CODE TEXT",
                   "<WORD>TEXT <PTNAME>T GNAME/8 FTEXT/1 <WORD>CODE <WORD>TEXT FTEXT/21 FTEXT/29", ""}},
        {"FTEXT", {"TEXT .t CODE WORD",
                   "<WORD>TEXT <PTNAME>T GNAME/8 FTEXT/1 <WORD>CODE <WORD>WORD FTEXT/22 FTEXT/29", ""}},
        {"FTEXT", {"TEXT .t CODE DISTANCE",
                   "<WORD>TEXT <PTNAME>T GNAME/8 FTEXT/1 <WORD>CODE <WORD>DISTANCE FTEXT/23 FTEXT/29", ""}},
        {"FTEXT", {"TEXT .t CODE REAL RANGE -1 TO 2.5",
                   "<WORD>TEXT <PTNAME>T GNAME/8 FTEXT/1 <WORD>CODE <WORD>REAL FTEXT/24 <WORD>RANGE VAL/1 "
                   "<SDIGIT>-1 VAL/5 VAL/8 FTEXT/27 <WORD>TO VAL/1 <SDIGIT>2 VAL/5 <XPOINT> <XDIGIT>5 VAL/7 "
                   "VAL/8 FTEXT/28 FTEXT/29", ""}},
        {"FTEXT", {"TEXT .t CODE INTEGER",
                   "<WORD>TEXT <PTNAME>T GNAME/8 FTEXT/1 <WORD>CODE <WORD>INTEGER FTEXT/25 FTEXT/29", ""}},
        {"FTEXT", {"TEXT .t CODE BORE",
                   "<WORD>TEXT <PTNAME>T GNAME/8 FTEXT/1 <WORD>CODE <WORD>BORE FTEXT/26 FTEXT/29", ""}},
        {"FTOGL", {"TOGGLE .t ON 'a' OFF 'b' 'Tag'",
                   "<WORD>TOGGLE <PTNAME>T GNAME/8 FTOGL/1 <WORD>ON <TEXT>a FTOGL/3 <WORD>OFF <TEXT>b FTOGL/2 "
                   "<TEXT>Tag FGTAG/1 FTOGL/4", ""}},
        {"FPARA", {"PARAGRAPH .p TEXT 'a'",
                   "<WORD>PARAGRAPH <PTNAME>P GNAME/8 FPARA/1 <WORD>TEXT <TEXT>a FPARA/2 FPARA/3", ""}},
        {"FPARA", {"PARAGRAPH .p PIXMAP /p.png COLOUR 2",
                   "<WORD>PARAGRAPH <PTNAME>P GNAME/8 FPARA/1 <WORD>PIXMAP FPARA/5 <NAME>/p.png FPARA/4 "
                   "<WORD>COLOUR VAL/1 <SDIGIT>2 VAL/5 VAL/8 INT/9 COLNO/1 FGCOL/1 FPARA/3", ""}},
        {"FRDIO", {"RADIO",
                   "<WORD>RADIO FRDIO/1 <NEWLINE>", ""}},
        {"FMINFO", {"FMINFO VERSION '2.1'",
                   "<WORD>FMINFO <WORD>VERSION <TEXT>2.1 FMINFO/2", ""}},
        {"FMINFO", {"FMINFO HELPFILE /h",
                   "<WORD>FMINFO <WORD>HELPFILE <NAME>/h FMINFO/3", ""}},
        {"FMINFO", {"FMINFO HELPINDEX /i",
                   "<WORD>FMINFO <WORD>HELPINDEX <NAME>/i FMINFO/4", ""}},
        {"FMINFO", {"FMINFO ONVERSION '$P v'",
                   "<WORD>FMINFO <WORD>ONVERSION <TEXT>$P v FMINFO/8", ""}},
        {"FMINFO", {"FMINFO DEBUG",
                   "<WORD>FMINFO <WORD>DEBUG FMINFO/5", ""}},
        {"FVAR", {"MEMBER .m IS BOOLEAN",
                   "<WORD>MEMBER <PTNAME>M GNAME/8 <WORD>IS <WORD>BOOLEAN FVAR/3 FVAR/7", ""}},
        {"FVAR", {"MEMBER .m IS ARRAY",
                   "<WORD>MEMBER <PTNAME>M GNAME/8 <WORD>IS <WORD>ARRAY FVAR/5 FVAR/7", ""}},
        {"FVAR", {"MEMBER .m IS POINT",
                   "<WORD>MEMBER <PTNAME>M GNAME/8 <WORD>IS <WORD>POINT FVAR/6 FVAR/7", ""}},
        {"FNRDIO", {"RGROUP .g 'Pick' VERTICAL ADD TAG 'A' ADD TAG 'B' VALUE 'b' CALLBACK 'c'",
                   "<WORD>RGROUP <PTNAME>G GNAME/8 FNRDIO/1 <TEXT>Pick FGTAG/1 <WORD>VERTICAL FNRDIO/7 "
                   "<WORD>ADD <WORD>TAG <TEXT>A FNRDIO/2 FNRDIO/5 <WORD>ADD <WORD>TAG <TEXT>B FNRDIO/2 "
                   "<WORD>VALUE <TEXT>b FNRDIO/3 FNRDIO/5 <WORD>CALLBACK <TEXT>c FGCBK/1 FNRDIO/9 FNRDIO/4", ""}},
        {"FNRDIO", {"RGROUP .g HORIZONTAL FRAME SPACING 2",
                   "<WORD>RGROUP <PTNAME>G GNAME/8 FNRDIO/1 <WORD>HORIZONTAL FNRDIO/6 <WORD>FRAME FNRDIO/8 "
                   "<WORD>SPACING VAL/1 <SDIGIT>2 VAL/5 VAL/8 FNRDIO/10 FNRDIO/4", ""}},
        {"FTXED", {"TEXTPANE .p 'Notes' WIDTH 30",
                   "<WORD>TEXTPANE <PTNAME>P GNAME/8 FTXED/1 <TEXT>Notes FGTAG/1 <WORD>WIDTH VAL/1 "
                   "<SDIGIT>30 VAL/5 VAL/8 VSHAP/1 FTXED/2", ""}},
        {"FTRACK", {"TRACK 'CE' CALL 'x'",
                   "<WORD>TRACK <TEXT>CE FTRACK/1 <WORD>CALL <TEXT>x FTRACK/2", ""}},
        {"FGCOL", {"COLOUR 5",
                   "<WORD>COLOUR VAL/1 <SDIGIT>5 VAL/5 VAL/8 INT/9 COLNO/1 FGCOL/1", ""}},
        {"FFRAME", {"FRAME .box 'Box' AT X 1 Y 1",
                   "<WORD>FRAME <PTNAME>BOX GNAME/8 FFRAME/1 FFRAME/5 <TEXT>Box FGTAG/1 <WORD>AT FGPOS/1 "
                   "<WORD>X VAL/1 <SDIGIT>1 VAL/5 VAL/8 FGPOS/2 <WORD>Y FGPOS/6 VAL/1 <SDIGIT>1 VAL/5 VAL/8 "
                   "FGPOS/3 FFRAME/2 FFRAME/3 <NEWLINE>", ""}},
        {"FFRAME", {"FRAME .bar TOOLBAR",
                   "<WORD>FRAME <PTNAME>BAR GNAME/8 FFRAME/1 <WORD>TOOLBAR FFRAME/6 FFRAME/2 FFRAME/3 "
                   "<NEWLINE>", ""}},
        {"FFRAME", {"FRAME .set TABSET WIDTH 20",
                   "<WORD>FRAME <PTNAME>SET GNAME/8 FFRAME/1 <WORD>TABSET FFRAME/7 <WORD>WIDTH VAL/1 "
                   "<SDIGIT>20 VAL/5 VAL/8 VSHAP/1 FFRAME/2 FFRAME/3 <NEWLINE>", ""}},
    };
    for (const auto& [graph, c] : cases) {
        // Many rows share a graph and some lines, such as 'a' alone, do not show which command
        // they belong to, so a failure has to name the graph.
        SCOPED_TRACE(graph);
        // The braces make a list of one case, so every row gets its own check: the grammar is
        // loaded again and started at that row's graph. Passing several rows to one check would
        // run them on one state and from one graph, which does not suit rows such as the three
        // FRAME lines, which follow one another with no EXIT between them.
        check(graph, {c});
    }
}

// FORM outside a definition takes the words of a definition's lines; FORMULA
// keeps its longer abbreviations.
TEST_F(FormsGrammar, TheFormCommandAndItsAttributes) {
    // These two lines start at the root because that is where FORM and FORMULA are told apart;
    // starting at the FORM graph would skip the choice. Four letters go to the FORM steps, and one
    // letter more, FORMU, goes to FORMU/1. The first line also shows two attributes on one line,
    // FORM/1 for the title and then FORM/22.
    check("", {
        {"FORM TITLE 'T' MAXIMISED", "<WORD>FORM <WORD>TITLE <TEXT>T FORM/1 <WORD>MAXIMISED FORM/22 <NEWLINE>", ""},
        {"FORMU CLEAR", "<WORD>FORMU <WORD>CLEAR FORMU/1 <NEWLINE>", ""},
    });
    // The step numbers are those of the FORMC lines under another name: INITCALL is 2 in both,
    // HALIGN CENTRE 20, VDIST with a number 13. A change to one set that misses the other shows up
    // as a difference between this test and FormAttributeLines. Unlike a definition's lines, one
    // FORM command takes attributes one after another, even the same one again: HDIST 2 HDIST
    // DEFAULT gives FORM/11 and then FORM/12.
    check("FORM", {
        {"FORM INITCALL 'a'", "<WORD>FORM <WORD>INITCALL <TEXT>a FORM/2", ""},
        {"FORM OKCALL 'a' CANCELCALL 'b'", "<WORD>FORM <WORD>OKCALL <TEXT>a FORM/18 <WORD>CANCELCALL <TEXT>b FORM/19", ""},
        {"FORM ICONTITLE 'a' REVISION 'b'", "<WORD>FORM <WORD>ICONTITLE <TEXT>a FORM/15 <WORD>REVISION <TEXT>b FORM/16", ""},
        {"FORM PATH UP PATH DOWN PATH LEFT PATH RIGHT",
         "<WORD>FORM <WORD>PATH <WORD>UP FORM/3 <WORD>PATH <WORD>DOWN FORM/4 <WORD>PATH <WORD>LEFT FORM/5 "
         "<WORD>PATH <WORD>RIGHT FORM/6", ""},
        {"FORM HALIGN LEFT HALIGN RIGHT HALIGN CENTRE",
         "<WORD>FORM <WORD>HALIGN <WORD>LEFT FORM/7 <WORD>HALIGN <WORD>RIGHT FORM/8 <WORD>HALIGN <WORD>CENTRE FORM/20", ""},
        {"FORM VALIGN TOP VALIGN BOTTOM VALIGN CENTRE",
         "<WORD>FORM <WORD>VALIGN <WORD>TOP FORM/9 <WORD>VALIGN <WORD>BOTTOM FORM/10 <WORD>VALIGN <WORD>CENTRE FORM/21", ""},
        {"FORM HDIST 2 HDIST DEFAULT VDIST 1 VDIST DEFAULT",
         "<WORD>FORM <WORD>HDIST VAL/1 <SDIGIT>2 VAL/5 VAL/8 FORM/11 <WORD>HDIST <WORD>DEFAULT FORM/12 <WORD>VDIST VAL/1 "
         "<SDIGIT>1 VAL/5 VAL/8 FORM/13 <WORD>VDIST <WORD>DEFAULT FORM/14", ""},
        {"FORM FOCUS .name", "<WORD>FORM <WORD>FOCUS <PTNAME>NAME GNAME/8 FORM/17", ""},
    });
}

// The names by underscore: a form's, a gadget's or an input mode's, and a
// form's with its gadget's.
TEST_F(FormsGrammar, UnderscoreNamesOfFormsGadgetsAndInputModes) {
    // FMIXNM/1 follows the underscore name and FMIXNM/2 a part after a point, so _DEMO.OK gives
    // both. IMNAME adds one closing step that tells the kinds apart: 4 for a bare name, 5 after
    // GADGET, 6 after MODE. FGNAME/1 comes after the first name in either form of the line, and
    // what follows decides: a second name gives FGNAME/2, the end of the line gives FGNAME/3. The
    // DEBUG rows work the same way, with FMINFO/5 at DEBUG itself and then 6 for ON or 7 for OFF.
    const std::vector<std::pair<std::string, TraceCase>> cases = {
        {"IMNAME", {"_DEMO", "<USCNAME>DEMO FMIXNM/1 IMNAME/4", ""}},
        {"IMNAME", {"GADGET _DEMO.OK", "<WORD>GADGET <USCNAME>DEMO FMIXNM/1 <PTNAME>OK FMIXNM/2 IMNAME/5", ""}},
        {"IMNAME", {"MODE _PICK", "<WORD>MODE <USCNAME>PICK FMIXNM/1 IMNAME/6", ""}},
        {"FGNAME", {"_DEMO _OK", "<USCNAME>DEMO FMIXNM/1 FGNAME/1 <USCNAME>OK FMIXNM/1 FGNAME/2", ""}},
        {"FGNAME", {"_OK", "<USCNAME>OK FMIXNM/1 FGNAME/1 FGNAME/3", ""}},
        {"FMINFO", {"FMINFO DEBUG ON", "<WORD>FMINFO <WORD>DEBUG FMINFO/5 <WORD>ON FMINFO/6", ""}},
        {"FMINFO", {"FMINFO DEBUG OFF", "<WORD>FMINFO <WORD>DEBUG FMINFO/5 <WORD>OFF FMINFO/7", ""}},
    };
    for (const auto& [graph, c] : cases) {
        SCOPED_TRACE(graph);
        // One check per row again, since the rows start from three different graphs and a check
        // has a single start.
        check(graph, {c});
    }
}

}  // namespace
}  // namespace krv::testing
