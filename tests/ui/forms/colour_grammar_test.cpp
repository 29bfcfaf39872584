// The colour commands' graphs in the main grammar, pinned by the trace
// harness: each line's decoded list, or its error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_trace.h"

namespace krv::testing {
namespace {

class ColourGrammar : public TypeWordTraceTest {
protected:
    void check(const std::vector<TraceCase>& cases) {
        TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
        ASSERT_TRUE(grammar.compiled());
        install(grammar);
        std::vector<TraceCase> expanded = cases;
        // "INT:n" stands for the steps of a whole number n.
        for (TraceCase& c : expanded) {
            for (std::size_t at = c.items.find("INT:"); at != std::string::npos; at = c.items.find("INT:", at)) {
                const std::size_t end = c.items.find(' ', at);
                const std::string digits = c.items.substr(at + 4, end - at - 4);
                const std::string steps = "VAL/1 <SDIGIT>" + digits + " VAL/5 VAL/8 INT/9";
                c.items.replace(at, end - at, steps);
                at += steps.size();
            }
        }
        expect_cases(expanded);
    }
};

TEST_F(ColourGrammar, DefinitionsMixesAndTheBell) {
    check({
        {"COLOUR 5 NAME plum", "<WORD>COLOUR INT:5 SETCL/1 <WORD>NAME <WORD>PLUM SETCL/2 <NEWLINE>", ""},
        {"COL 5 plum", "<WORD>COL INT:5 SETCL/1 <WORD>PLUM SETCL/2 <NEWLINE>", ""},
        {"COLOUR 5 MIX RED 100 GREEN 50 BLUE 0",
         "<WORD>COLOUR INT:5 SETCL/1 <WORD>MIX MIXCL/1 <WORD>RED INT:100 MIXCL/2 MIXCL/3 <WORD>GREEN INT:50 MIXCL/2 "
         "MIXCL/4 <WORD>BLUE INT:0 MIXCL/2 MIXCL/5 SETCL/3 <NEWLINE>",
         ""},
        {"COLOUR 7 COPY 3", "<WORD>COLOUR INT:7 SETCL/1 <WORD>COPY INT:3 SETCL/4 <NEWLINE>", ""},
        {"COLOUR FORMBACKGROUND COPY 3", "<WORD>COLOUR <WORD>FORMBACKGROUND SYSCL/5 <WORD>COPY INT:3 SETCL/4 <NEWLINE>", ""},
        {"COLOUR FIELDB red", "<WORD>COLOUR <WORD>FIELDB SYSCL/6 <WORD>RED SETCL/2 <NEWLINE>", ""},
        {"COLOUR ERRORB red", "<WORD>COLOUR <WORD>ERRORB SYSCL/7 <WORD>RED SETCL/2 <NEWLINE>", ""},
        {"COLOUR MODIF red", "<WORD>COLOUR <WORD>MODIF SYSCL/8 <WORD>RED SETCL/2 <NEWLINE>", ""},
        {"COLOUR SHADOW red", "<WORD>COLOUR <WORD>SHADOW COLSYN/5 SYSCL/9 <WORD>RED SETCL/2 <NEWLINE>", ""},
        {"ALARM ON", "<WORD>ALARM <WORD>ON AALARM/1 <NEWLINE>", ""},
        {"ALARM OFF", "<WORD>ALARM <WORD>OFF AALARM/2 <NEWLINE>", ""},
        {"COLOUR 5", "", "The command is not complete"},
        {"COLOUR 5 MIX RED 10 BLUE 3", "", "not recognised"},
    });
}

TEST_F(ColourGrammar, QueriesAndTheDrawingColours) {
    check({
        {"Q COLOUR NUMBER plum", "<WORD>Q QUERY/1 <WORD>COLOUR <WORD>NUMBER <WORD>PLUM QCOL/2 QCOL/3 QCOL/1 QUERY/2 <NEWLINE>", ""},
        {"Q COL NUM plum USER", "<WORD>Q QUERY/1 <WORD>COL <WORD>NUM <WORD>PLUM QCOL/2 <WORD>USER QCOL/4 QCOL/1 QUERY/2 <NEWLINE>", ""},
        {"Q COL NUM plum TOOLKIT", "<WORD>Q QUERY/1 <WORD>COL <WORD>NUM <WORD>PLUM QCOL/2 <WORD>TOOLKIT QCOL/5 QCOL/1 QUERY/2 <NEWLINE>", ""},
        {"Q COL NUM plum ALL", "<WORD>Q QUERY/1 <WORD>COL <WORD>NUM <WORD>PLUM QCOL/2 <WORD>ALL QCOL/6 QCOL/1 QUERY/2 <NEWLINE>", ""},
        {"Q COLOUR DEFINITION 9", "<WORD>Q QUERY/1 <WORD>COLOUR <WORD>DEFINITION INT:9 QCOL/8 QCOL/7 QUERY/2 <NEWLINE>", ""},
        {"Q COLOUR 5", "<WORD>Q QUERY/1 <WORD>COLOUR INT:5 COLNO/1 QCOL/10 QUERY/2 <NEWLINE>", ""},
        {"Q COLOUR plum", "<WORD>Q QUERY/1 <WORD>COLOUR <WORD>PLUM COLNO/13 QCOL/10 QUERY/2 <NEWLINE>", ""},
        {"Q COLOUR BACKGROUND", "<WORD>Q QUERY/1 <WORD>COLOUR <WORD>BACKGROUND COLSYN/2 QCOL/10 QUERY/2 <NEWLINE>", ""},
        {"Q COLOUR FOREG", "<WORD>Q QUERY/1 <WORD>COLOUR <WORD>FOREG COLSYN/3 QCOL/10 QUERY/2 <NEWLINE>", ""},
        {"Q COLOUR HIGHL", "<WORD>Q QUERY/1 <WORD>COLOUR <WORD>HIGHL COLSYN/4 QCOL/10 QUERY/2 <NEWLINE>", ""},
        {"Q COLOUR LIGHTEDGE", "<WORD>Q QUERY/1 <WORD>COLOUR <WORD>LIGHTEDGE COLSYN/6 QCOL/10 QUERY/2 <NEWLINE>", ""},
        {"Q COLOUR DARKE", "<WORD>Q QUERY/1 <WORD>COLOUR <WORD>DARKE COLSYN/7 QCOL/10 QUERY/2 <NEWLINE>", ""},
        {"Q COLOUR SELECTED", "<WORD>Q QUERY/1 <WORD>COLOUR <WORD>SELECTED COLSYN/8 QCOL/10 QUERY/2 <NEWLINE>", ""},
        {"Q COLOUR INACTIVE", "<WORD>Q QUERY/1 <WORD>COLOUR <WORD>INACTIVE COLSYN/9 QCOL/10 QUERY/2 <NEWLINE>", ""},
        {"Q COLOUR LABEL", "<WORD>Q QUERY/1 <WORD>COLOUR <WORD>LABEL COLSYN/10 QCOL/10 QUERY/2 <NEWLINE>", ""},
        {"Q COLOUR BORDER", "<WORD>Q QUERY/1 <WORD>COLOUR <WORD>BORDER COLSYN/11 QCOL/10 QUERY/2 <NEWLINE>", ""},
        {"Q COLOUR POPUP", "<WORD>Q QUERY/1 <WORD>COLOUR <WORD>POPUP COLSYN/12 QCOL/10 QUERY/2 <NEWLINE>", ""},
        {"Q COLOUR TIP", "<WORD>Q QUERY/1 <WORD>COLOUR <WORD>TIP COLSYN/14 QCOL/10 QUERY/2 <NEWLINE>", ""},
    });
}

}  // namespace
}  // namespace krv::testing
