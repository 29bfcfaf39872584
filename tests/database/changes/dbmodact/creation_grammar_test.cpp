// The creation command NEW and the attribute operands in the main grammar,
// pinned through the trace harness: each line's delivered list or its
// error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_trace.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// Covers two parts of the main grammar: the NEW command, read from the root, and the attribute
// operand graphs, each started on its own. NEW delivers its type, then an optional name, reference
// and place, and finishes with CREATD/8. The operand graphs share one pattern of step numbers, so
// a single set of lines is run over all of them with the graph name filled in.
class CreationGrammar : public TypeWordTraceTest {};

// The place decides the step before CREATD/8: CREATD/2 after BEFORE or AFTER with an element,
// CREATD/3 when no place is given. BEFORE also delivers CREATD/6 ahead of its element; AFTER has
// no step of its own.
TEST_F(CreationGrammar, NewTakesATypeANameAReferenceAndAPlace) {
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    ASSERT_TRUE(grammar.compiled());
    install(grammar);
    // The type code is a literal here, not computed by the packing routine, so a change in how
    // names are packed shows up as a failing case.
    const std::string pipe = "NOC/1 <ELEMTYPE>641779 NOC/2 NOUN/2 CREATD/5";
    const std::string equi = "NOC/1 <ELEMTYPE>724361 NOC/2 NOUN/2 CREATD/5";
    // Name, REF and place are accepted in that order, and a second place is refused. AFT and AFTER
    // lead to the same steps. An unknown type such as FOO passes through NOUN/1 in place of the
    // NOC steps and NOUN/2.
    expect_cases({
        {"NEW PIPE /P1 REF =12/345",
         "<WORD>NEW CREATD/1 " + pipe + " <NAME>/P1 CREATD/4 <WORD>REF <REF>12,345 CREATD/7 CREATD/3 CREATD/8 <NEWLINE>",
         ""},
        {"NEW ZONE", "<WORD>NEW CREATD/1 NOC/1 <ELEMTYPE>640493 NOC/2 NOUN/2 CREATD/5 CREATD/3 CREATD/8 <NEWLINE>", ""},
        {"NEW EQUI BEFORE /E1",
         "<WORD>NEW CREATD/1 " + equi + " <WORD>BEFORE CREATD/6 GID/1 <NAME>/E1 ID/2 GID/2 CREATD/2 CREATD/8 <NEWLINE>",
         ""},
        {"NEW EQUI AFT /E2",
         "<WORD>NEW CREATD/1 " + equi + " <WORD>AFT GID/1 <NAME>/E2 ID/2 GID/2 CREATD/2 CREATD/8 <NEWLINE>", ""},
        {"NEW EQUI /E9 REF =1/2 AFTER /E1",
         "<WORD>NEW CREATD/1 " + equi +
             " <NAME>/E9 CREATD/4 <WORD>REF <REF>1,2 CREATD/7 <WORD>AFTER GID/1 <NAME>/E1 ID/2 GID/2 CREATD/2 "
             "CREATD/8 <NEWLINE>",
         ""},
        // Any word is taken as the type; the action refuses one that is none.
        {"NEW FOO", "<WORD>NEW CREATD/1 <WORD>FOO NOUN/1 CREATD/5 CREATD/3 CREATD/8 <NEWLINE>", ""},
        {"NEW", "", "The command is not complete"},
        {"NEW EQUI REF", "", "The command is not complete"},
        {"NEW EQUI BEFORE", "", "The command is not complete"},
        {"NEW 12", "", "Command not recognised here"},
        {"NEW EQUI BEFORE /E1 AFTER /E2", "", "Command not recognised here"},
    });
}

// Every operand graph takes an attribute of its token class, an index and a
// range end.
TEST_F(CreationGrammar, AttributeOperandsTakeAnIndexAndARangeEnd) {
    // Loaded once and reused for every graph; only the starting point changes between passes.
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    struct Graph {
        const char* name;
        const char* line;
        // Token class and packed code as the trace prints them. It is built at run time, so it
        // owns its text, while the other two fields point at literals.
        std::string token;
    };
    const auto code = [](int32_t value) { return std::to_string(value); };
    // One attribute can arrive under different token classes, depending on what the graph asks
    // for: POS comes as <ATT>, <POSATT>, <ANYATT> and <ANYPOS> in the first four rows.
    const std::vector<Graph> graphs{
        {"ATCNUM", "POS", "<ATT>" + code(name_code("POS"))},
        {"ATCPOS", "POS", "<POSATT>" + code(name_code("POS"))},
        {"ATQNUM", "POS", "<ANYATT>" + code(name_code("POS"))},
        {"ATQPOS", "POS", "<ANYPOS>" + code(name_code("POS"))},
        {"ATCINT", "OBST", "<INTATT>" + code(name_code("OBST"))},
        {"ATCREA", "XLEN", "<REALATT>" + code(name_code("XLEN"))},
        {"ATCLOG", "LOCK", "<LOGATT>" + code(name_code("LOCK"))},
        {"ATCTXT", "DESC", "<TEXTATT>" + code(name_code("DESC"))},
        {"ATCWRD", "PURP", "<WORDATT>" + code(name_code("PURP"))},
        {"ATCRFN", "OWNER", "<REFATT>" + code(name_code("OWNER"))},
        {"ATQRFN", "OWNER", "<ANYREF>" + code(name_code("OWNER"))},
        {"ATCORI", "ORI", "<ORIATT>" + code(name_code("ORI"))},
        {"ATQORI", "ORI", "<ANYORI>" + code(name_code("ORI"))},
    };
    for (const Graph& g : graphs) {
        // The start is set before the grammar is installed, so the lines below are read by this
        // graph and not by the root or the graph of the previous pass.
        grammar.start_at(g.name);
        install(grammar);
        // A string and not a pointer, so that the step names can be joined with +.
        const std::string name = g.name;
        // Step 2 follows the attribute, 4 the index and 6 the range end. For ATCINT, "OBST NUM 1
        // TO 3" passes ATCINT/1, 2, 4 and 6. No <NEWLINE> is expected, as the operand graph ends
        // before the command line does. TO without a number is incomplete.
        expect_cases({
            {g.line, name + "/1 " + g.token + " " + name + "/2", ""},
            {std::string(g.line) + " NUMBER 2",
             name + "/1 " + g.token + " " + name + "/2 <WORD>NUMBER VAL/1 <SDIGIT>2 VAL/5 VAL/8 INT/9 " + name + "/4",
             ""},
            {std::string(g.line) + " NUM 1 TO 3",
             name + "/1 " + g.token + " " + name +
                 "/2 <WORD>NUM VAL/1 <SDIGIT>1 VAL/5 VAL/8 INT/9 " + name +
                 "/4 <WORD>TO VAL/1 <SDIGIT>3 VAL/5 VAL/8 INT/9 " + name + "/6",
             ""},
            {std::string(g.line) + " NUM 1 TO", "", "The command is not complete"},
        });
    }
}

}  // namespace
}  // namespace krv::testing
