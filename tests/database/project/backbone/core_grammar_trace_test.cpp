// The core system commands' graphs in the main grammar, pinned through the
// trace harness: each line's decoded list, or its error.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "command_trace.h"

namespace krv::testing {
namespace {

// Each case holds a line, the list it decodes to and the error expected, empty for none. In a
// list, marks such as <WORD>, <TEXT> and <NAME> show the tokens read, and a name with a number,
// such as KLOK/7, shows an action and its step at the place where the graph reaches it. A changed
// step number or order therefore fails here, even where a command's visible result would stay the
// same.
class CoreGrammarTrace : public CommandTraceTest {};

// The first error is for a word that the graph does not take at that point, as in RETURN STATUS
// OK; the second is for a line that ends too early, as CLOCK alone does. In both cases the
// expected list is empty.
constexpr std::string_view kNotRecognised = "Command not recognised here";
constexpr std::string_view kNotComplete = "The command is not complete";

TEST_F(CoreGrammarTrace, SystemCommandActionsAndErrorWords) {
    // The word token keeps the spelling typed: ACT and CONT are taken for ACTIONS and CONTINUE but
    // stay short in the list, so the step number is what tells the action which word was meant.
    // The five error words run from step 3 to step 7. An empty graph name, as here, stands for a
    // whole command line, whose list ends with <NEWLINE>.
    expect_main_grammar_cases("", {
        {"SYSCOM 'ls -l'", "<WORD>SYSCOM <TEXT>ls -l SYSCO/1 <NEWLINE>", ""},
        {"ACTIONS ON", "<WORD>ACTIONS <WORD>ON ACTSET/1 <NEWLINE>", ""},
        {"ACT OFF", "<WORD>ACT <WORD>OFF ACTSET/2 <NEWLINE>", ""},
        {"ERRORS IGNORE", "<WORD>ERRORS <WORD>IGNORE ACTSET/3 <NEWLINE>", ""},
        {"ERRORS CONT", "<WORD>ERRORS <WORD>CONT ACTSET/4 <NEWLINE>", ""},
        {"ERRORS SKIP", "<WORD>ERRORS <WORD>SKIP ACTSET/5 <NEWLINE>", ""},
        {"ERRORS PAUSE", "<WORD>ERRORS <WORD>PAUSE ACTSET/6 <NEWLINE>", ""},
        {"ERRORS RETURN", "<WORD>ERRORS <WORD>RETURN ACTSET/7 <NEWLINE>", ""},
        // The macro language's statement, to which the error words hand on;
        // on the way the navigation graphs look for a type word, which needs
        // attribute data that these tests do not load.
        {"ONERROR PAUSE", "<WORD>ONERROR <WORD>PAUSE ZEK/43 <NEWLINE>", "(2,66)"},
        {"SYSCOM", "", std::string(kNotComplete)},
    });
}

TEST_F(CoreGrammarTrace, ClocksAndDateParts) {
    // RESET without a clock's name ends in KLOK/6, while a name puts its own step there: 3 for
    // ELAPSED, 4 for CPU and 5 for COUNT. WAIT 1.5 shows how a number is read: VAL/5 follows the
    // digits before the point, VAL/7 those after it, and VAL/8 closes the number before KLOK/8
    // uses it. TIMESTAMP is complete on its own, because its steps 11 and 10 frame whatever parts
    // come between, even none.
    expect_main_grammar_cases("", {
        {"CLOCK RESET", "<WORD>CLOCK <WORD>RESET KLOK/1 KLOK/6 <NEWLINE>", ""},
        {"CLOCK SHOW ELAPSED", "<WORD>CLOCK <WORD>SHOW KLOK/2 <WORD>ELAPSED KLOK/3 <NEWLINE>", ""},
        {"CLO RES CPU", "<WORD>CLO <WORD>RES KLOK/1 <WORD>CPU KLOK/4 <NEWLINE>", ""},
        {"CLOCK SHOW COUNT", "<WORD>CLOCK <WORD>SHOW KLOK/2 <WORD>COUNT KLOK/5 <NEWLINE>", ""},
        {"CLOCK DATE", "<WORD>CLOCK <WORD>DATE KLOK/7 <NEWLINE>", ""},
        {"WAIT 1.5", "<WORD>WAIT VAL/1 <SDIGIT>1 VAL/5 <XPOINT> <XDIGIT>5 VAL/7 VAL/8 KLOK/8 <NEWLINE>", ""},
        {"TIMESTAMP DATE TIME DMY MDY YMD AMPM DAY MONTH YEAR WEEKDAY",
         "DATXTR/11 <WORD>TIMESTAMP <WORD>DATE DATXTR/1 <WORD>TIME DATXTR/4 <WORD>DMY "
         "DATXTR/2 <WORD>MDY DATXTR/3 <WORD>YMD DATXTR/12 <WORD>AMPM DATXTR/5 <WORD>DAY "
         "DATXTR/6 <WORD>MONTH DATXTR/7 <WORD>YEAR DATXTR/8 <WORD>WEEKDAY DATXTR/9 "
         "DATXTR/10 <NEWLINE>",
         ""},
        {"TIMESTAMP", "DATXTR/11 <WORD>TIMESTAMP DATXTR/10 <NEWLINE>", ""},
        {"CLOCK", "", std::string(kNotComplete)},
    });
}

TEST_F(CoreGrammarTrace, AlphaLogAndReportFile) {
    // A log without a mode word takes the OVERWRITE step, ALPHA/2. A report has a default of its
    // own, ALPHA/8, and ends in ALPHA/14 when no WIDTH is given or in ALPHA/13 when one is; the
    // width passes through INT/9 first. After LOG or REPORT, the words END and TERMINAL are read
    // as words and not as file names, so they reach their own steps without a <NAME>.
    expect_main_grammar_cases("", {
        {"ALPHA LOG /tmp/a.log", "<WORD>ALPHA <WORD>LOG <NAME>/tmp/a.log ALPHA/1 ALPHA/2 <NEWLINE>", ""},
        {"ALPHA LOG /tmp/a.log APPEND",
         "<WORD>ALPHA <WORD>LOG <NAME>/tmp/a.log ALPHA/1 <WORD>APPEND ALPHA/3 <NEWLINE>",
         ""},
        {"ALPHA LOG /tmp/a.log NEW", "<WORD>ALPHA <WORD>LOG <NAME>/tmp/a.log ALPHA/1 <WORD>NEW ALPHA/4 <NEWLINE>", ""},
        {"ALPHA LOG /tmp/a.log OVERWRITE",
         "<WORD>ALPHA <WORD>LOG <NAME>/tmp/a.log ALPHA/1 <WORD>OVERWRITE ALPHA/2 <NEWLINE>",
         ""},
        {"ALPHA LOG END", "<WORD>ALPHA <WORD>LOG <WORD>END ALPHA/6 <NEWLINE>", ""},
        {"ALPHA REPORT /tmp/r.txt", "<WORD>ALPHA <WORD>REPORT <NAME>/tmp/r.txt ALPHA/7 ALPHA/8 ALPHA/14 <NEWLINE>", ""},
        {"ALPHA REPORT /tmp/r.txt APPEND WIDTH 80",
         "<WORD>ALPHA <WORD>REPORT <NAME>/tmp/r.txt ALPHA/7 <WORD>APPEND ALPHA/9 "
         "<WORD>WIDTH VAL/1 <SDIGIT>80 VAL/5 VAL/8 INT/9 ALPHA/13 <NEWLINE>",
         ""},
        {"ALPHA REPORT /tmp/r.txt NEW",
         "<WORD>ALPHA <WORD>REPORT <NAME>/tmp/r.txt ALPHA/7 <WORD>NEW ALPHA/10 ALPHA/14 "
         "<NEWLINE>",
         ""},
        {"ALPHA REPORT END", "<WORD>ALPHA <WORD>REPORT <WORD>END ALPHA/11 <NEWLINE>", ""},
        {"ALPHA REPORT TERMINAL", "<WORD>ALPHA <WORD>REPORT <WORD>TERMINAL ALPHA/12 <NEWLINE>", ""},
        {"ALPHA CLEAR COMMANDS", "<WORD>ALPHA <WORD>CLEAR <WORD>COMMANDS ALPHA/15 <NEWLINE>", ""},
        {"ALPHA CLEAR REQUESTS", "<WORD>ALPHA <WORD>CLEAR <WORD>REQUESTS ALPHA/16 <NEWLINE>", ""},
        {"ALPHA LOG", "", std::string(kNotComplete)},
    });
}

TEST_F(CoreGrammarTrace, ListingPrecisionAndReturnStatus) {
    // The kind is settled before the value: QUERY gives PRECI/6, OUTPUT gives 5, and ALL or no
    // word gives 7. DECIMALS and FRACTION share PRECI/2 and part at 3 and 4, while INCREMENT has
    // the single step 8. BORE has no kind step at all. The digits after the point keep their
    // leading zero, <XDIGIT>01, without which 0.01 could not be told from 0.1.
    expect_main_grammar_cases("", {
        {"LIST /tmp/f.txt", "<WORD>LIST <NAME>/tmp/f.txt SLST/1 <NEWLINE>", ""},
        {"PRECISION DEFAULT", "<WORD>PRECISION PRECI/7 <WORD>DEFAULT PRECI/1 <NEWLINE>", ""},
        {"PREC QUERY DECIMALS 3",
         "<WORD>PREC <WORD>QUERY PRECI/6 <WORD>DECIMALS VAL/1 <SDIGIT>3 VAL/5 VAL/8 "
         "PRECI/2 PRECI/3 <NEWLINE>",
         ""},
        {"PRECISION OUTPUT FRACTION 16",
         "<WORD>PRECISION <WORD>OUTPUT PRECI/5 <WORD>FRACTION VAL/1 <SDIGIT>16 VAL/5 VAL/8 "
         "PRECI/2 PRECI/4 <NEWLINE>",
         ""},
        {"PRECISION ALL INCREMENT 0.01",
         "<WORD>PRECISION <WORD>ALL PRECI/7 <WORD>INCREMENT VAL/1 <SDIGIT>0 VAL/5 <XPOINT> "
         "<XDIGIT>01 VAL/7 VAL/8 PRECI/8 <NEWLINE>",
         ""},
        {"PRECISION BORE NOMINAL", "<WORD>PRECISION <WORD>BORE <WORD>NOMINAL PRECI/9 <NEWLINE>", ""},
        {"PRECISION BORE ACTUAL", "<WORD>PRECISION <WORD>BORE <WORD>ACTUAL PRECI/10 <NEWLINE>", ""},
        {"RETURN STATUS COMMENT", "<WORD>RETURN <WORD>STATUS <WORD>COMMENT RETCOD/1 <NEWLINE>", ""},
        {"RETURN STATUS WARNING", "<WORD>RETURN <WORD>STATUS <WORD>WARNING RETCOD/2 <NEWLINE>", ""},
        {"RETURN STATUS ERROR", "<WORD>RETURN <WORD>STATUS <WORD>ERROR RETCOD/3 <NEWLINE>", ""},
        {"RETURN STATUS OK", "", std::string(kNotRecognised)},
    });
}

TEST_F(CoreGrammarTrace, TextFilesAndComposition) {
    // A variable is read as <LOCALVAR> with VARID/1 after one exclamation mark and as <GLOBVAR>
    // with VARID/2 after two, and its name is put in capitals. The steps that finish a command
    // come last, after all its options: TXFIL/6 for OPENFILE, 10 for CLOSEFILE, 28 for COPYFILE
    // and CMPOSE/7 for COMPOSE. CLOSEFILE without DELETE takes step 8 in place of 9. OPENFILE
    // needs a mode, so a TO straight after the name is not recognised.
    expect_main_grammar_cases("", {
        {"OPENFILE /tmp/t.txt READ TO !n",
         "<WORD>OPENFILE <NAME>/tmp/t.txt TXFIL/1 <WORD>READ TXFIL/2 <WORD>TO <LOCALVAR>N VARID/1 "
         "VARID/5 TXFIL/6 <NEWLINE>",
         ""},
        {"OPENFILE /tmp/t.txt WRITE LOCKED PAGELENGTH 20 HEADER !!h TO !n",
         "<WORD>OPENFILE <NAME>/tmp/t.txt TXFIL/1 <WORD>WRITE TXFIL/3 <WORD>LOCKED TXFIL/13 "
         "<WORD>PAGELENGTH VAL/1 <SDIGIT>20 VAL/5 VAL/8 INT/9 TXFIL/14 <WORD>HEADER <GLOBVAR>H "
         "VARID/2 VARID/5 TXFIL/15 <WORD>TO <LOCALVAR>N VARID/1 VARID/5 TXFIL/6 <NEWLINE>",
         ""},
        {"OPENFILE /tmp/t.txt OVERWRITE TO !n",
         "<WORD>OPENFILE <NAME>/tmp/t.txt TXFIL/1 <WORD>OVERWRITE TXFIL/4 <WORD>TO <LOCALVAR>N "
         "VARID/1 VARID/5 TXFIL/6 <NEWLINE>",
         ""},
        {"OPENFILE /tmp/t.txt APPEND TO !n",
         "<WORD>OPENFILE <NAME>/tmp/t.txt TXFIL/1 <WORD>APPEND TXFIL/5 <WORD>TO <LOCALVAR>N VARID/1 "
         "VARID/5 TXFIL/6 <NEWLINE>",
         ""},
        {"CLOSEFILE 2 DELETE",
         "<WORD>CLOSEFILE VAL/1 <SDIGIT>2 VAL/5 VAL/8 INT/9 TXFIL/18 <WORD>DELETE TXFIL/9 TXFIL/10 "
         "<NEWLINE>",
         ""},
        {"CLOSEFILE 2", "<WORD>CLOSEFILE VAL/1 <SDIGIT>2 VAL/5 VAL/8 INT/9 TXFIL/18 TXFIL/8 TXFIL/10 <NEWLINE>", ""},
        {"READFILE 1 TO !line",
         "<WORD>READFILE VAL/1 <SDIGIT>1 VAL/5 VAL/8 INT/9 TXFIL/18 <WORD>TO <LOCALVAR>LINE VARID/1 "
         "VARID/5 TXFIL/11 <NEWLINE>",
         ""},
        {"WRITEFILE 1 'text'",
         "<WORD>WRITEFILE VAL/1 <SDIGIT>1 VAL/5 VAL/8 INT/9 TXFIL/18 EXPRT/1 <TEXT>text EXPRT/2 "
         "TXFIL/19 <NEWLINE>",
         ""},
        {"COUNTLINES ON", "<WORD>COUNTLINES <WORD>ON TXFIL/16 <NEWLINE>", ""},
        {"COUNTLINES OFF", "<WORD>COUNTLINES <WORD>OFF TXFIL/17 <NEWLINE>", ""},
        {"DELETEFILE /tmp/t.txt", "<WORD>DELETEFILE <NAME>/tmp/t.txt TXFIL/1 TXFIL/22 <NEWLINE>", ""},
        {"COPYFILE /tmp/a.txt TO /tmp/b.txt NEW REMOVE",
         "<WORD>COPYFILE <NAME>/tmp/a.txt TXFIL/1 <WORD>TO <NAME>/tmp/b.txt TXFIL/25 <WORD>NEW "
         "TXFIL/27 <WORD>REMOVE TXFIL/24 TXFIL/28 <NEWLINE>",
         ""},
        {"COPYFILE /tmp/a.txt TO /tmp/b.txt OVERWRITE KEEP",
         "<WORD>COPYFILE <NAME>/tmp/a.txt TXFIL/1 <WORD>TO <NAME>/tmp/b.txt TXFIL/25 <WORD>OVERWRITE "
         "TXFIL/26 <WORD>KEEP TXFIL/23 TXFIL/28 <NEWLINE>",
         ""},
        {"OUTPUTFILE 1", "<WORD>OUTPUTFILE VAL/1 <SDIGIT>1 VAL/5 VAL/8 INT/9 TXFIL/18 TXFIL/29 <NEWLINE>", ""},
        {"COMPOSE !a WIDTH 8 CENTRE QUOTE DELIMITER ',' TEXT '|' SPACE 2 !!b RIGHT LEFT",
         "<WORD>COMPOSE CMPOSE/1 <LOCALVAR>A VARID/1 VARID/5 CMPOSE/26 CMPOSE/4 CMPOSE/13 CMPOSE/9 "
         "<WORD>WIDTH VAL/1 <SDIGIT>8 VAL/5 VAL/8 INT/9 CMPOSE/21 <WORD>CENTRE CMPOSE/19 <WORD>QUOTE "
         "CMPOSE/16 <WORD>DELIMITER EXPRT/1 <TEXT>, EXPRT/2 CMPOSE/22 <WORD>TEXT EXPRT/1 <TEXT>| "
         "EXPRT/2 CMPOSE/23 <WORD>SPACE VAL/1 <SDIGIT>2 VAL/5 VAL/8 INT/9 CMPOSE/24 <GLOBVAR>B "
         "VARID/2 VARID/5 CMPOSE/26 CMPOSE/4 CMPOSE/13 CMPOSE/9 <WORD>RIGHT CMPOSE/18 <WORD>LEFT "
         "CMPOSE/17 CMPOSE/7 <NEWLINE>",
         ""},
        {"COMPOSE COLUMN 'one two' WIDTH 4",
         "<WORD>COMPOSE CMPOSE/1 <WORD>COLUMN EXPRT/1 <TEXT>one two EXPRT/2 CMPOSE/5 <WORD>WIDTH "
         "VAL/1 <SDIGIT>4 VAL/5 VAL/8 INT/9 CMPOSE/21 CMPOSE/25 CMPOSE/7 <NEWLINE>",
         ""},
        {"OPENFILE /tmp/t.txt TO !n", "", std::string(kNotRecognised)},
    });
    // A named graph is entered on its own: its texts start with a space and its lists have no
    // <NEWLINE>. The file number is read before the word after it, so the QTXFI step comes last; a
    // number alone gives step 2.
    expect_main_grammar_cases("QTXFI", {
        {" OPENFILES", "<WORD>OPENFILES QTXFI/1", ""},
        {" OPENFILE 3", "<WORD>OPENFILE VAL/1 <SDIGIT>3 VAL/5 VAL/8 INT/9 QTXFI/2", ""},
        {" OPENFILE 3 NAME", "<WORD>OPENFILE VAL/1 <SDIGIT>3 VAL/5 VAL/8 INT/9 <WORD>NAME QTXFI/3", ""},
        {" OPENFILE 3 MODE", "<WORD>OPENFILE VAL/1 <SDIGIT>3 VAL/5 VAL/8 INT/9 <WORD>MODE QTXFI/4", ""},
        {" OPENFILE 3 FULLNAME", "<WORD>OPENFILE VAL/1 <SDIGIT>3 VAL/5 VAL/8 INT/9 <WORD>FULLNAME QTXFI/5", ""},
        {" OPENFILE 3 FILENAME", "<WORD>OPENFILE VAL/1 <SDIGIT>3 VAL/5 VAL/8 INT/9 <WORD>FILENAME QTXFI/6", ""},
        {" OPENFILE 3 SIZE", "<WORD>OPENFILE VAL/1 <SDIGIT>3 VAL/5 VAL/8 INT/9 <WORD>SIZE QTXFI/7", ""},
        {" OPENFILE 3 DTM", "<WORD>OPENFILE VAL/1 <SDIGIT>3 VAL/5 VAL/8 INT/9 <WORD>DTM QTXFI/8", ""},
        {" OPENFILE 3 OWNER", "<WORD>OPENFILE VAL/1 <SDIGIT>3 VAL/5 VAL/8 INT/9 <WORD>OWNER QTXFI/9", ""},
        {" OPENFILE 3 LOCKED", "<WORD>OPENFILE VAL/1 <SDIGIT>3 VAL/5 VAL/8 INT/9 <WORD>LOCKED QTXFI/10", ""},
    });
}

TEST_F(CoreGrammarTrace, OnOff) {
    expect_main_grammar_cases("ONOFF", {
        {" ON", "<WORD>ON ONOFF/1", ""},
        {" OFF", "<WORD>OFF ONOFF/2", ""},
    });
}

TEST_F(CoreGrammarTrace, CommandDates) {
    // A month given by name goes through the MONTH graph and then DATET/4, a month given as a
    // number through DATET/5. The year may be left out, which drops step 6, and 24 is passed on as
    // typed, not widened to 2024.
    expect_main_grammar_cases("DATET", {
        {" 10:30 5 MAR 2024",
         "DATET/1 <TIME>10,30 DATET/2 VAL/1 <SDIGIT>5 VAL/5 VAL/8 INT/9 DATET/3 <WORD>MAR "
         "MONTH/3 DATET/4 VAL/1 <SDIGIT>2024 VAL/5 VAL/8 INT/9 DATET/6",
         ""},
        {" 5 12 24",
         "DATET/1 VAL/1 <SDIGIT>5 VAL/5 VAL/8 INT/9 DATET/3 VAL/1 <SDIGIT>12 VAL/5 VAL/8 "
         "INT/9 DATET/5 VAL/1 <SDIGIT>24 VAL/5 VAL/8 INT/9 DATET/6",
         ""},
        {" 5 MAY", "DATET/1 VAL/1 <SDIGIT>5 VAL/5 VAL/8 INT/9 DATET/3 <WORD>MAY MONTH/5 DATET/4", ""},
    });
    // DATEF numbers its steps as DATET does but takes the time after the date, so step 2 comes
    // last.
    expect_main_grammar_cases("DATEF", {
        {" 5 MAR 2024 10:30",
         "DATEF/1 VAL/1 <SDIGIT>5 VAL/5 VAL/8 INT/9 DATEF/3 <WORD>MAR MONTH/3 DATEF/4 "
         "VAL/1 <SDIGIT>2024 VAL/5 VAL/8 INT/9 DATEF/6 <TIME>10,30 DATEF/2",
         ""},
        {" 31 DEC", "DATEF/1 VAL/1 <SDIGIT>31 VAL/5 VAL/8 INT/9 DATEF/3 <WORD>DEC MONTH/12 DATEF/4", ""},
    });
    expect_main_grammar_cases("DATES", {{" SESSION 12", "<WORD>SESSION VAL/1 <SDIGIT>12 VAL/5 VAL/8 INT/9 DATES/1", ""}});
    expect_main_grammar_cases("DATE", {{" NOW", "<WORD>NOW DATE/1", ""}});
    expect_main_grammar_cases("DATED", {{" TODAY", "<WORD>TODAY DATED/1", ""}});
    // The step is the month's number, 1 to 12, whether the name is typed short or in full.
    expect_main_grammar_cases("MONTH", {
        {" JAN", "<WORD>JAN MONTH/1", ""}, {" FEB", "<WORD>FEB MONTH/2", ""}, {" MARCH", "<WORD>MARCH MONTH/3", ""}, {" APR", "<WORD>APR MONTH/4", ""},
        {" MAY", "<WORD>MAY MONTH/5", ""}, {" JUNE", "<WORD>JUNE MONTH/6", ""}, {" JUL", "<WORD>JUL MONTH/7", ""}, {" AUG", "<WORD>AUG MONTH/8", ""},
        {" SEPT", "<WORD>SEPT MONTH/9", ""}, {" OCT", "<WORD>OCT MONTH/10", ""}, {" NOV", "<WORD>NOV MONTH/11", ""}, {" DECEMBER", "<WORD>DECEMBER MONTH/12", ""},
    });
}

}  // namespace
}  // namespace krv::testing
