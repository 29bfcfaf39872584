// The commands that manage and edit forms that exist, and the list,
// selector and view lines of a form's body, through the main grammar: each
// line's decoded list of steps pinned by the trace harness. EDIT goes on over
// its lines to EXIT, so its cases follow one another.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/ui/forms/imsyntax/forms_grammar_fixture.h"

namespace krv::testing {
namespace {

// Feeds command lines to the main grammar, or to a named part of it, and compares the steps each
// line decodes to with a list written out in full. A case holds the line, its expected list and,
// for a refused line, the message. In a list, a word in angle brackets is an item read from the
// line, and a name with a number is a step run at that point, so the order is pinned as well.
// Cases under check follow one another, so an open EDIT or SETUP decides how the next line is
// read; check_each names the grammar each case starts from.
class ManagementGrammar : public MainGrammarTrace {};

// FORMAN/1 runs before anything after the command's own word is read, and FNAME/7 and FORMAN/2
// follow the form's name in SHOW, HIDE and KILL. What comes last is the command's own: 3 and 4 for
// SHOW, 6 and 7 for HIDE, 16 for KILL.
TEST_F(ManagementGrammar, ShowHideKillAndAlert) {
    // Options run their steps where they stand in the line, so CHILD, FREE and the position are
    // done before FORMAN/3 and FORMAN/4. A number is read in pieces: 0.25 gives the digit 0 and
    // VAL/5, the point, the digits 25 and VAL/7, then VAL/8. XYPOS/1 to XYPOS/4 stand round the
    // two numbers of a position and FORMAN/5 follows them; CENTRE differs from AT in running
    // FORMAN/15 first. An alert's position comes before its text, and FORMAN/12 runs once the text
    // is read.
    check("", {
        {"SHOW !!DEMO",
         "<WORD>SHOW FORMAN/1 <GLOBVAR>DEMO FNAME/7 FORMAN/2 FORMAN/3 FORMAN/4 <NEWLINE>", ""},
        {"SHOW !!DEMO CHILD FREE AT 0.5 0.25",
         "<WORD>SHOW FORMAN/1 <GLOBVAR>DEMO FNAME/7 FORMAN/2 <WORD>CHILD FORMAN/8 <WORD>FREE "
         "FORMAN/13 <WORD>AT XYPOS/1 VAL/1 <SDIGIT>0 VAL/5 <XPOINT> <XDIGIT>5 VAL/7 VAL/8 XYPOS/2 "
         "VAL/1 <SDIGIT>0 VAL/5 <XPOINT> <XDIGIT>25 VAL/7 VAL/8 XYPOS/3 XYPOS/4 FORMAN/5 FORMAN/3 "
         "FORMAN/4 <NEWLINE>", ""},
        {"SHOW !!DEMO WAIT CENTRE 0.5 0.5",
         "<WORD>SHOW FORMAN/1 <GLOBVAR>DEMO FNAME/7 FORMAN/2 <WORD>WAIT FORMAN/9 <WORD>CENTRE "
         "FORMAN/15 XYPOS/1 VAL/1 <SDIGIT>0 VAL/5 <XPOINT> <XDIGIT>5 VAL/7 VAL/8 XYPOS/2 VAL/1 "
         "<SDIGIT>0 VAL/5 <XPOINT> <XDIGIT>5 VAL/7 VAL/8 XYPOS/3 XYPOS/4 FORMAN/5 FORMAN/3 "
         "FORMAN/4 <NEWLINE>", ""},
        {"HIDE !!DEMO",
         "<WORD>HIDE FORMAN/1 <GLOBVAR>DEMO FNAME/7 FORMAN/2 FORMAN/6 FORMAN/7 <NEWLINE>", ""},
        {"KILL !!DEMO",
         "<WORD>KILL FORMAN/1 <GLOBVAR>DEMO FNAME/7 FORMAN/2 FORMAN/16 <NEWLINE>", ""},
        {"ALERT ERROR 'Oops'",
         "<WORD>ALERT FORMAN/1 <WORD>ERROR FORMAN/10 <TEXT>Oops FORMAN/12 <NEWLINE>", ""},
        {"ALERT CONFIRM AT 0.2 0.3 'Sure?'",
         "<WORD>ALERT FORMAN/1 <WORD>CONFIRM FORMAN/11 <WORD>AT XYPOS/1 VAL/1 <SDIGIT>0 VAL/5 "
         "<XPOINT> <XDIGIT>2 VAL/7 VAL/8 XYPOS/2 VAL/1 <SDIGIT>0 VAL/5 <XPOINT> <XDIGIT>3 VAL/7 "
         "VAL/8 XYPOS/3 XYPOS/4 FORMAN/5 <TEXT>Sure? FORMAN/12 <NEWLINE>", ""},
    });
}

// EDIT/1 runs for a form alone and EDIT/2 once a gadget's name has followed, and the lines after
// it are read accordingly: FOCUS takes a gadget's name under a form and stands alone under a
// gadget. The cases therefore depend on their order, with the EXIT in the middle closing the
// form's edit before the gadget's begins.
TEST_F(ManagementGrammar, EditingAFormThenAGadgetToExit) {
    // FEDGDT/1 and FEDGDT/2 stand round the gadget lines, the first even ahead of the line's own
    // word, but INMODE and EXIT run without them. The one gadget .name takes button, alpha and
    // plot lines in turn, because the grammar accepts them for any name; a gadget of the wrong
    // kind is refused when the command runs, with (61,562). ALPHA and PLOT part at FEDVEW/3 and
    // FEDVEW/4 and meet again at FEDVEW/5.
    check("", {
        {"EDIT !!DEMO",
         "<WORD>EDIT <GLOBVAR>DEMO FNAME/7 EDIT/1 <NEWLINE>", ""},
        {"TITLE 'New'",
         "<WORD>TITLE <TEXT>New FEDFRM/1 <NEWLINE>", ""},
        {"ICONTITLE 'Icon'",
         "<WORD>ICONTITLE <TEXT>Icon FEDFRM/2 <NEWLINE>", ""},
        {"FOCUS .name",
         "<WORD>FOCUS <PTNAME>NAME GNAME/8 FEDFRM/3 <NEWLINE>", ""},
        {"INITCALL 'x'",
         "<WORD>INITCALL <TEXT>x FEDFRM/4 <NEWLINE>", ""},
        {"EXIT",
         "<WORD>EXIT EDIT/3 <NEWLINE>", ""},
        {"EDIT !!DEMO.name",
         "<WORD>EDIT <GLOBVAR>DEMO FNAME/7 <PTNAME>NAME GNAME/8 EDIT/2 <NEWLINE>", ""},
        {"FOCUS",
         "FEDGDT/1 <WORD>FOCUS FEDGAD/7 FEDGAD/10 FEDGDT/2 <NEWLINE>", ""},
        {"NEXTFOCUS",
         "FEDGDT/1 <WORD>NEXTFOCUS FEDGAD/9 FEDGAD/10 FEDGDT/2 <NEWLINE>", ""},
        {"PREVFOCUS",
         "FEDGDT/1 <WORD>PREVFOCUS FEDGAD/8 FEDGAD/10 FEDGDT/2 <NEWLINE>", ""},
        {"ACTIVE",
         "FEDGDT/1 <WORD>ACTIVE FEDGAD/11 FEDGAD/12 FEDGDT/2 <NEWLINE>", ""},
        {"INACTIVE",
         "FEDGDT/1 <WORD>INACTIVE FEDGAD/11 FEDGAD/13 FEDGDT/2 <NEWLINE>", ""},
        {"CALLBACK 'c'",
         "FEDGDT/1 <WORD>CALLBACK <TEXT>c FEDGAD/11 FEDGAD/14 FEDGDT/2 <NEWLINE>", ""},
        {"BUTTON CALLBACK 'b'",
         "FEDGDT/1 <WORD>BUTTON FEDGDT/6 <WORD>CALLBACK <TEXT>b FEDBTN/1 FEDGDT/2 <NEWLINE>", ""},
        {"ALPHA SIZE 40 10",
         "FEDGDT/1 <WORD>ALPHA FEDVEW/3 <WORD>SIZE FALPH/1 XYPOS/1 VAL/1 <SDIGIT>40 VAL/5 VAL/8 "
         "XYPOS/2 VAL/1 <SDIGIT>10 VAL/5 VAL/8 XYPOS/3 XYPOS/4 FALPH/2 FEDVEW/5 FEDGDT/2 <NEWLINE>", ""},
        {"ALPHA CHANNEL COMMANDS",
         "FEDGDT/1 <WORD>ALPHA FEDVEW/3 <WORD>CHANNEL <WORD>COMMANDS FALPH/3 FEDVEW/5 FEDGDT/2 "
         "<NEWLINE>", ""},
        {"PLOT FRAME ON",
         "FEDGDT/1 <WORD>PLOT FEDVEW/4 <WORD>FRAME FPLOT/5 <WORD>ON FPLOT/6 FEDVEW/5 FEDGDT/2 "
         "<NEWLINE>", ""},
        {"INMODE .pick 'Pick it'",
         "<WORD>INMODE EDIT/5 <PTNAME>PICK IMNAME/9 FINCRE/1 <TEXT>Pick it FINCRE/2 FINCRE/3 "
         "<NEWLINE>", ""},
        {"INMODE .pick COPY !!OTHER.view",
         "<WORD>INMODE EDIT/5 <PTNAME>PICK IMNAME/9 FINCRE/1 <WORD>COPY <GLOBVAR>OTHER FNAME/7 "
         "<PTNAME>VIEW GNAME/8 FINCRE/4 <NEWLINE>", ""},
        {"EXIT",
         "<WORD>EXIT EDIT/3 <NEWLINE>", ""},
    });
}

// INMODE comes here with no EDIT open and still decodes to the steps it has within one, EDIT/5
// first.
TEST_F(ManagementGrammar, InputModesRefreshMainFormAndPrompt) {
    // The name after REFRESH chooses between RFRSH/1, for none, and RFRSH/2. Each word after
    // PROMPT has its own PRSTA step, run last so that the text or position is already read: PROMPT
    // AT 0.1 0.2 reaches XYPOS/4 and then PRSTA/4. The second word of PROMPT PROMPT is a keyword
    // like the others and gives PRSTA/7. SHOW without a form's name is refused, so its list is
    // empty.
    check("", {
        {"INMODE .m 'p'",
         "<WORD>INMODE EDIT/5 <PTNAME>M IMNAME/9 FINCRE/1 <TEXT>p FINCRE/2 FINCRE/3 <NEWLINE>", ""},
        {"REFRESH",
         "<WORD>REFRESH RFRSH/1 <NEWLINE>", ""},
        {"REFRESH !!DEMO.list",
         "<WORD>REFRESH <GLOBVAR>DEMO FNAME/7 <PTNAME>LIST GNAME/8 RFRSH/2 <NEWLINE>", ""},
        {"SETMAIN !!DEMO",
         "<WORD>SETMAIN <GLOBVAR>DEMO FNAME/7 FSWAPM/1 <NEWLINE>", ""},
        {"PROMPT FIX",
         "<WORD>PROMPT <WORD>FIX PRSTA/1 <NEWLINE>", ""},
        {"PROMPT UNFIX",
         "<WORD>PROMPT <WORD>UNFIX PRSTA/2 <NEWLINE>", ""},
        {"PROMPT HIDE",
         "<WORD>PROMPT <WORD>HIDE PRSTA/3 <NEWLINE>", ""},
        {"PROMPT AT 0.1 0.2",
         "<WORD>PROMPT <WORD>AT XYPOS/1 VAL/1 <SDIGIT>0 VAL/5 <XPOINT> <XDIGIT>1 VAL/7 VAL/8 "
         "XYPOS/2 VAL/1 <SDIGIT>0 VAL/5 <XPOINT> <XDIGIT>2 VAL/7 VAL/8 XYPOS/3 XYPOS/4 PRSTA/4 "
         "<NEWLINE>", ""},
        {"PROMPT SHOW 'Pick'",
         "<WORD>PROMPT <WORD>SHOW <TEXT>Pick PRSTA/5 <NEWLINE>", ""},
        {"PROMPT ESCAPE",
         "<WORD>PROMPT <WORD>ESCAPE PRSTA/6 <NEWLINE>", ""},
        {"PROMPT PROMPT",
         "<WORD>PROMPT <WORD>PROMPT PRSTA/7 <NEWLINE>", ""},
        {"PROMPT ADD 'Next'",
         "<WORD>PROMPT <WORD>ADD <TEXT>Next PRSTA/8 <NEWLINE>", ""},
        {"SHOW", "", "(47,62)"},
    });
}

// The three words differ only in the RECRE step, 1, 2 or 3, which runs after the file name is
// read.
TEST_F(ManagementGrammar, RecreateDeletesSavesAndRestores) {
    // The file name is one item, slash and dot included, and may not be left out.
    check("", {
        {"RECREATE DELETE /forms.bin", "<WORD>RECREATE <WORD>DELETE <NAME>/forms.bin RECRE/1 <NEWLINE>", ""},
        {"RECREATE SAVE /forms.bin", "<WORD>RECREATE <WORD>SAVE <NAME>/forms.bin RECRE/2 <NEWLINE>", ""},
        {"RECREATE RESTORE /forms.bin", "<WORD>RECREATE <WORD>RESTORE <NAME>/forms.bin RECRE/3 <NEWLINE>", ""},
        {"RECREATE SAVE", "", "(47,62)"},
    });
}

// Starting at FORMC puts these lines straight into a form's body, with no SETUP FORM before them.
// Their lists stop without the NEWLINE that ends a whole command.
TEST_F(ManagementGrammar, ListOptionAndSelectorLines) {
    // The closing step follows all the options whatever its number: FLIST/4 comes after FLIST/6,
    // and FSELC/8 after FSELC/13. WIDTH is read in two ways in one OPTION line, first as a whole
    // number through INT/9 for FOPTIO/2, then, after PIXMAP, as a size for VSHAP/1. The texts
    // after MARKERS are told apart by their place alone, as steps 10, 11 and 12. A height without
    // a width runs VSHAP/2 and no VSHAP/1.
    check_each({
        {"FORMC", {"LIST .l 'Rows' MULTIPLE COLUMNS ZEROSELECTION WIDTH 10.5 HEIGHT 4",
                  "<WORD>LIST <PTNAME>L GNAME/8 FLIST/1 <TEXT>Rows FGTAG/1 <WORD>MULTIPLE FLIST/3 "
                   "<WORD>COLUMNS FLIST/5 <WORD>ZEROSELECTION FLIST/6 <WORD>WIDTH VAL/1 <SDIGIT>10 VAL/5 "
                   "<XPOINT> <XDIGIT>5 VAL/7 VAL/8 VSHAP/1 <WORD>HEIGHT VAL/1 <SDIGIT>4 VAL/5 VAL/8 VSHAP/2 "
                   "FLIST/4", ""}},
        {"FORMC", {"LIST .l SINGLE",
                  "<WORD>LIST <PTNAME>L GNAME/8 FLIST/1 <WORD>SINGLE FLIST/2 FLIST/4", ""}},
        {"FORMC", {"OPTION .o 'Pick' WIDTH 6",
                  "<WORD>OPTION <PTNAME>O GNAME/8 FOPTIO/1 <TEXT>Pick FGTAG/1 <WORD>WIDTH VAL/1 <SDIGIT>6 "
                   "VAL/5 VAL/8 INT/9 FOPTIO/2 FOPTIO/3", ""}},
        {"FORMC", {"OPTION .o WIDTH 6 PIXMAP WIDTH 32 HEIGHT 16",
                  "<WORD>OPTION <PTNAME>O GNAME/8 FOPTIO/1 <WORD>WIDTH VAL/1 <SDIGIT>6 VAL/5 VAL/8 INT/9 "
                   "FOPTIO/2 <WORD>PIXMAP FOPTIO/4 <WORD>WIDTH VAL/1 <SDIGIT>32 VAL/5 VAL/8 VSHAP/1 "
                   "<WORD>HEIGHT VAL/1 <SDIGIT>16 VAL/5 VAL/8 VSHAP/2 FOPTIO/3", ""}},
        {"FORMC", {"SELECTOR .s 'Elements' SINGLE STYLE 2 AUTO ATTRIBUTE LOCK MARKERS 'Y' 'N' '?' WIDTH 20 HEIGHT 4",
                  "<WORD>SELECTOR <PTNAME>S GNAME/8 FSELC/1 <TEXT>Elements FGTAG/1 <WORD>SINGLE FSELC/2 "
                   "<WORD>STYLE VAL/1 <SDIGIT>2 VAL/5 VAL/8 INT/9 FSELC/13 <WORD>AUTO FSELC/7 "
                   "<WORD>ATTRIBUTE <ATT>750558 FSELC/9 <WORD>MARKERS <TEXT>Y FSELC/10 <TEXT>N FSELC/11 "
                   "<TEXT>? FSELC/12 <WORD>WIDTH VAL/1 <SDIGIT>20 VAL/5 VAL/8 VSHAP/1 <WORD>HEIGHT VAL/1 "
                   "<SDIGIT>4 VAL/5 VAL/8 VSHAP/2 FSELC/8", ""}},
        {"FORMC", {"SELECTOR .s MULTIPLE HEIGHT 1.6",
                  "<WORD>SELECTOR <PTNAME>S GNAME/8 FSELC/1 <WORD>MULTIPLE FSELC/3 <WORD>HEIGHT VAL/1 "
                   "<SDIGIT>1 VAL/5 <XPOINT> <XDIGIT>6 VAL/7 VAL/8 VSHAP/2 FSELC/8", ""}},
    });
}

// The VIEW case alone ends with NEWLINE, as a view goes on over further lines to its own EXIT. The
// FALPH and FPLOT cases are single lines of such a body.
TEST_F(ManagementGrammar, ViewLines) {
    // SIZE 40 10 gives the same run from FALPH/1 to FALPH/2 as inside an edited gadget's ALPHA
    // line, so a change to that part shows in both tests. BACKGROUND and HIGHLIGHT share their
    // steps up to COLNO/1 and part at FPLOT/8 and FPLOT/9. CURSOR has its word read by VCURS
    // first, so VCURS/3 comes before FPLOT/10.
    check_each({
        {"FORMC", {"VIEW .v 'Plot' PLOT POPUP .menu",
                  "<WORD>VIEW FVIEW/1 <PTNAME>V GNAME/8 FVIEW/2 <TEXT>Plot FGTAG/1 <WORD>PLOT FVIEW/3 "
                   "FVIEW/4 <WORD>POPUP <PTNAME>MENU GNAME/8 FVIEW/7 <NEWLINE>", ""}},
        {"FALPH", {"SIZE 40 10",
                  "<WORD>SIZE FALPH/1 XYPOS/1 VAL/1 <SDIGIT>40 VAL/5 VAL/8 XYPOS/2 VAL/1 <SDIGIT>10 VAL/5 "
                   "VAL/8 XYPOS/3 XYPOS/4 FALPH/2", ""}},
        {"FALPH", {"CHANNEL REQUESTS",
                  "<WORD>CHANNEL <WORD>REQUESTS FALPH/4", ""}},
        {"FPLOT", {"FILE /plot",
                  "<WORD>FILE <NAME>/plot FPLOT/3", ""}},
        {"FPLOT", {"CLEAR",
                  "<WORD>CLEAR FPLOT/4", ""}},
        {"FPLOT", {"FRAME OFF",
                  "<WORD>FRAME FPLOT/5 <WORD>OFF FPLOT/7", ""}},
        {"FPLOT", {"BACKGROUND 3",
                  "<WORD>BACKGROUND VAL/1 <SDIGIT>3 VAL/5 VAL/8 INT/9 COLNO/1 FPLOT/8", ""}},
        {"FPLOT", {"HIGHLIGHT 4",
                  "<WORD>HIGHLIGHT VAL/1 <SDIGIT>4 VAL/5 VAL/8 INT/9 COLNO/1 FPLOT/9", ""}},
        {"FPLOT", {"CURSOR PICK",
                  "<WORD>CURSOR <WORD>PICK VCURS/3 FPLOT/10", ""}},
    });
}

// PICK is not listed here, as the CURSOR PICK line among the view lines pins VCURS/3; with it the
// steps run from 1 to 24 without a gap.
TEST_F(ManagementGrammar, EveryCursorWord) {
    // Words that begin alike must be matched whole to reach their own step: TOP gives 19 and
    // TOPLEFT 15.
    check("VCURS", {
        {"POINTER", "<WORD>POINTER VCURS/1", ""},
        {"NOCURSOR", "<WORD>NOCURSOR VCURS/2", ""},
        {"PICKPLUS", "<WORD>PICKPLUS VCURS/4", ""},
        {"CROSSHAIR", "<WORD>CROSSHAIR VCURS/5", ""},
        {"VERTEX", "<WORD>VERTEX VCURS/6", ""},
        {"EDGE", "<WORD>EDGE VCURS/7", ""},
        {"FACE", "<WORD>FACE VCURS/8", ""},
        {"VERTICALARROW", "<WORD>VERTICALARROW VCURS/9", ""},
        {"HORIZONTALARROW", "<WORD>HORIZONTALARROW VCURS/10", ""},
        {"UPARROW", "<WORD>UPARROW VCURS/11", ""},
        {"DOWNARROW", "<WORD>DOWNARROW VCURS/12", ""},
        {"LEFTARROW", "<WORD>LEFTARROW VCURS/13", ""},
        {"RIGHTARROW", "<WORD>RIGHTARROW VCURS/14", ""},
        {"TOPLEFT", "<WORD>TOPLEFT VCURS/15", ""},
        {"TOPRIGHT", "<WORD>TOPRIGHT VCURS/16", ""},
        {"BOTTOMLEFT", "<WORD>BOTTOMLEFT VCURS/17", ""},
        {"BOTTOMRIGHT", "<WORD>BOTTOMRIGHT VCURS/18", ""},
        {"TOP", "<WORD>TOP VCURS/19", ""},
        {"BOTTOM", "<WORD>BOTTOM VCURS/20", ""},
        {"LEFT", "<WORD>LEFT VCURS/21", ""},
        {"RIGHT", "<WORD>RIGHT VCURS/22", ""},
        {"DOUBLECROSS", "<WORD>DOUBLECROSS VCURS/23", ""},
        {"EXCHANGE", "<WORD>EXCHANGE VCURS/24", ""},
    });
}

// A view's lines go on to its own EXIT inside the form's body, and a view
// of the other type does not take them.
TEST_F(ManagementGrammar, AViewBodyInsideAFormBody) {
    // The order of the cases carries the test. FILE belongs to a plot view, so the open alpha view
    // refuses it, and the EXIT after it still gives FVIEW/6, which shows that the refusal closed
    // nothing. Only the second EXIT reaches the form and gives FSETUP/8.
    check("", {
        {"SETUP FORM !!A", "<WORD>SETUP <WORD>FORM <GLOBVAR>A FNAME/7 FSETUP/1 <NEWLINE>", ""},
        {"VIEW .w ALPHA", "<WORD>VIEW FVIEW/1 <PTNAME>W GNAME/8 FVIEW/2 <WORD>ALPHA FVIEW/5 FVIEW/4 <NEWLINE>", ""},
        {"CHANNEL COMMANDS", "<WORD>CHANNEL <WORD>COMMANDS FALPH/3 <NEWLINE>", ""},
        {"FILE /p", "", "(47,"},
        {"EXIT", "<WORD>EXIT FVIEW/6 <NEWLINE>", ""},
        {"EXIT", "<WORD>EXIT FSETUP/8 <NEWLINE>", ""},
    });
}

}  // namespace
}  // namespace krv::testing
