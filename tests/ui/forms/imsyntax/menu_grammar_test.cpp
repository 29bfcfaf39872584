// The menu commands of a form's definition through the main grammar: the bar
// with its entries, a menu with its fields, and the POPUP of a gadget's
// line, each step pinned by the trace harness.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/forms/imsyntax/forms_grammar_fixture.h"

namespace krv::testing {
namespace {

// Feeds one form definition, line by line, to the check inherited from MainGrammarTrace and
// compares the tokens and numbered steps each line gives with the expected string beside it. The
// fixture adds nothing of its own. The rows form a single session, so a row's meaning depends on
// the blocks opened above it and cannot be moved or dropped alone.
class MenuGrammar : public MainGrammarTrace {};

// The same word traces differently by open block: EXIT gives FBAR/7 in the bar, MENU/5 in a menu
// and FSETUP/8 for the form, so each block needs its own EXIT before the next row. Steps follow
// the order of the words, with the closing step last: in ADD .sep SEPARATOR COMMAND the name gives
// FMENU/9, COMMAND gives FMENU/12, and only then comes FMENU/2, where entries with a text end in
// FMENU/7 instead. Names come out in capitals without their prefix, as .file becomes FILE, while
// quoted text keeps its case.
TEST_F(MenuGrammar, ABarAndAMenuInsideAFormDefinition) {
    check("", {
        {"SETUP FORM !!M",
         "<WORD>SETUP <WORD>FORM <GLOBVAR>M FNAME/7 FSETUP/1 <NEWLINE>", ""},
        {"BAR",
         "<WORD>BAR FBAR/1 <NEWLINE>", ""},
        {"ADD 'File' MENU .file",
         "<WORD>ADD <TEXT>File FBAR/2 <WORD>MENU <PTNAME>FILE GNAME/8 FBAR/3 FBAR/6 <NEWLINE>", ""},
        {"ADD HELP",
         "<WORD>ADD <WORD>HELP FBAR/4 FBAR/6 <NEWLINE>", ""},
        {"ADD 'Windows' WINDOW",
         "<WORD>ADD <TEXT>Windows FBAR/2 <WORD>WINDOW FBAR/5 FBAR/6 <NEWLINE>", ""},
        {"EXIT",
         "<WORD>EXIT FBAR/7 <NEWLINE>", ""},
        {"MENU .file",
         "<WORD>MENU MENU/1 <PTNAME>FILE GNAME/8 MENU/2 <NEWLINE>", ""},
        {"ADD 'New' CALLBACK '$P new'",
         "<WORD>ADD FMENU/1 <TEXT>New FMENU/3 <WORD>CALLBACK <TEXT>$P new FMENU/4 FMENU/7 <NEWLINE>", ""},
        {"ADD SEPARATOR",
         "<WORD>ADD FMENU/1 <WORD>SEPARATOR FMENU/2 <NEWLINE>", ""},
        {"ADD .sep SEPARATOR COMMAND",
         "<WORD>ADD FMENU/1 <PTNAME>SEP GNAME/8 FMENU/9 <WORD>SEPARATOR <WORD>COMMAND FMENU/12 FMENU/2 <NEWLINE>", ""},
        {"ADD 'Shaded' .shade TOGGLE '$P shaded' SELECTED",
         "<WORD>ADD FMENU/1 <TEXT>Shaded FMENU/3 <PTNAME>SHADE GNAME/8 FMENU/9 <WORD>TOGGLE FMENU/10 <TEXT>$P shaded FMENU/4 <WORD>SELECTED FMENU/11 FMENU/7 <NEWLINE>", ""},
        {"ADD 'More' FORM !!CHILD",
         "<WORD>ADD FMENU/1 <TEXT>More FMENU/3 <WORD>FORM <GLOBVAR>CHILD FNAME/7 FMENU/6 FMENU/7 <NEWLINE>", ""},
        {"ADD 'Recent' MENU .recent",
         "<WORD>ADD FMENU/1 <TEXT>Recent FMENU/3 <WORD>MENU <PTNAME>RECENT GNAME/8 FMENU/5 FMENU/7 <NEWLINE>", ""},
        {"ADD 'Nothing' SELECTED COMMAND",
         "<WORD>ADD FMENU/1 <TEXT>Nothing FMENU/3 <WORD>SELECTED FMENU/11 <WORD>COMMAND FMENU/12 FMENU/7 <NEWLINE>", ""},
        {"EXIT",
         "<WORD>EXIT MENU/5 <NEWLINE>", ""},
        {"MENU .pop POPUP",
         "<WORD>MENU MENU/1 <PTNAME>POP GNAME/8 <WORD>POPUP MENU/3 MENU/2 <NEWLINE>", ""},
        {"EXIT",
         "<WORD>EXIT MENU/5 <NEWLINE>", ""},
        {"MENU .main MAIN",
         "<WORD>MENU MENU/1 <PTNAME>MAIN GNAME/8 <WORD>MAIN MENU/4 MENU/2 <NEWLINE>", ""},
        {"EXIT",
         "<WORD>EXIT MENU/5 <NEWLINE>", ""},
        {"PARAGRAPH .p TEXT 'a' POPUP .pop",
         "<WORD>PARAGRAPH <PTNAME>P GNAME/8 FPARA/1 <WORD>TEXT <TEXT>a FPARA/2 <WORD>POPUP <PTNAME>POP GNAME/8 FPARA/6 FPARA/3 <NEWLINE>", ""},
        {"TOGGLE .t POPUP .pop",
         "<WORD>TOGGLE <PTNAME>T GNAME/8 FTOGL/1 <WORD>POPUP <PTNAME>POP GNAME/8 FTOGL/5 FTOGL/4 <NEWLINE>", ""},
        {"EXIT",
         "<WORD>EXIT FSETUP/8 <NEWLINE>", ""},
    });
}

}  // namespace
}  // namespace krv::testing
