// The VAR command run by a macro on the sample project ABC at /E1: the
// target's members and index, splitting, appending, deleting, captured query
// output and the multi-key sort, each read back through the engine's name
// entries; and the refusals with the module 41 and 46 errors.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "language/macro/command_engine.h"
#include "language/macro/macro_errors.h"
#include "language/macro/macro_variables.h"
#include "language/macro/scopes/zek_scope.h"
#include "language/macro/sources/file_manager.h"
#include "language/macro/var_command.h"
#include "language/macro/varutil/var_state.h"
#include "module/scmechanism/plug_table.h"
#include "query/selection_results.h"
#include "runtime/output/query_append.h"
#include "project_commands_fixture.h"

namespace krv::testing {
namespace {

void say(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

void run_lines(const std::vector<std::string_view>& lines) {
    SourceIterator held;
    zek_file_manager().newInputBuffer("MAC", held);
    for (const std::string_view line : lines) held.appendLine(CommandText(line));
    auto macro = std::make_unique<ZEKMacroScope>("MAC");
    macro->sourceIterator().attach(*held.buffer());
    if (!zek_push_scope(std::move(macro))) say("macro not started");
    ZEKDRV();
    zek_report_pending_error();
    std::fflush(stdout);
}

std::vector<int32_t> descriptor(std::string_view name, int32_t kind, int32_t index) {
    std::vector<int32_t> words{kind, index, static_cast<int32_t>(name.size())};
    for (const char c : name) words.push_back(c);
    return words;
}

// The STRING a descriptor names, or the status of the read.
struct Read {
    int32_t status = 0;
    std::string text;
};

Read read_text(std::string_view name, int32_t kind, int32_t index) {
    std::array<int32_t, 300> words{};
    Read read;
    ZEKGNV(descriptor(name, kind, index), words, 256, read.status);
    for (int32_t k = 0; read.status == 0 && k < words[0]; ++k) read.text += static_cast<char>(words[static_cast<std::size_t>(k) + 1]);
    return read;
}

// "name: a|b|c" with the set elements of the global array, "-" for a hole
// up to the highest index.
void show_array(std::string_view name) {
    int32_t slots = 0;
    int32_t highest = 0;
    int32_t status = 0;
    ZEKANV(descriptor(name, 1, 0), slots, highest, status);
    if (status != 0) return say(std::string(name) + " status " + std::to_string(status));
    std::string line = std::string(name) + ":";
    for (int32_t i = 1; i <= highest; ++i) {
        const Read element = read_text(name, 2, i);
        line += (i == 1 ? " " : "|") + (element.status == 0 ? element.text : std::string("-"));
    }
    say(line);
}

void show_text(std::string_view name) {
    const Read value = read_text(name, 1, 0);
    say(std::string(name) + (value.status == 0 ? " = '" + value.text + "'" : " status " + std::to_string(value.status)));
}

// The time and date texts change; their lengths do not.
void show_length(std::string_view name) {
    say(std::string(name) + " has " + std::to_string(read_text(name, 1, 0).text.size()) + " characters");
}

int var_checks() {
    say("--- checks");
    type_command_line("/E1");
    run_lines({"VAR !!w SPLIT 'a  b c'", "VAR !!f SPLIT 'x,,y' WITH ','", "VAR !!t[2.9] 'two'",
               "VAR !!n[5] 'five'", "VAR !!n APPEND 'six'", "VAR !!m APPEND 'one'", "VAR !!s 'plain'",
               "VAR !!gone 'x'", "VAR !!gone DELETE", "VAR 7 'seventh'",
               "VAR !!c CLOCK", "VAR !!d DATETIME", "VAR !!h TIME"});
    for (const std::string_view name : {"!!W", "!!F", "!!T", "!!N", "!!M"}) show_array(name);
    for (const std::string_view name : {"!!S", "!!GONE", "!!V7"}) show_text(name);
    for (const std::string_view name : {"!!C", "!!D", "!!H"}) show_length(name);
    say("--- sort");
    run_lines({"VAR !!k SPLIT 'b A a'", "VAR !!byascii SORT !!k ASCII", "VAR !!bycase SORT !!k CIASCII",
               "VAR !!x SPLIT '1.26 1.4 3'", "VAR !!y SPLIT 'q p r'",
               "VAR !!bystep SORT !!x NUMERIC STEP 0.5 !!y", "VAR !!down SORT !!x NUMERIC DESCENDING",
               "VAR !!once SORT UNIQUE !!k CIASCII"});
    for (const std::string_view name : {"!!BYASCII", "!!BYCASE", "!!BYSTEP", "!!DOWN", "!!ONCE"}) show_array(name);
    say("--- sums");
    // Values 10 to 40 taken in the order 4 1 2 3; a group ends where the group
    // array has an element (2 and 4).
    run_lines({"VAR !!v SPLIT '10 20 30 40'", "VAR !!i SPLIT '4 1 2 3'", "VAR !!g[2] 'end'", "VAR !!g[4] 'end'",
               "VAR !!atend SUM !!v !!i !!g", "VAR !!atstart SUM ATSTART !!v !!i !!g"});
    for (const std::string_view name : {"!!ATEND", "!!ATSTART"}) show_array(name);
    say("--- refusals");
    run_lines({"VAR !!s APPEND 'more'"});
    run_lines({"VAR !!s SPLIT 'p q'"});
    run_lines({"VAR !!c COMPOSE !!nosuch"});
    // The name without its marks and the member make 64 characters: one too many.
    run_lines({"VAR !!aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa.bb 'x'"});
    run_lines({"VAR !!aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa.bb 'x'"});
    run_lines({"VAR !!t[!!unset] 'x'"});
    say("--- end");
    return 0;
}

class VarCommand : public ProjectCommands {};

TEST_F(VarCommand, SetsSplitsAppendsDeletesCapturesAndSortsThenRefusesWhatCannotBe) {
    const Outcome outcome = check_on_design(var_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::size_t at = outcome.out.find("--- checks\n");
    ASSERT_NE(at, std::string::npos) << outcome.out << outcome.err;
    EXPECT_EQ(outcome.out.substr(at),
              "--- checks\n/E1\n"
              // Blank runs make one break; a separator makes every field a word.
              "!!W: a|b|c\n!!F: x||y\n"
              // Index 2.9 addresses 2; APPEND goes after the highest index, or to 1.
              "!!T: -|two\n!!N: -|-|-|-|five|six\n!!M: one\n"
              "!!S = 'plain'\n!!GONE status 2\n!!V7 = 'seventh'\n"
              "!!C has 5 characters\n!!D has 17 characters\n!!H has 8 characters\n"
              "--- sort\n"
              // b A a: A a b by codes; without case A and a tie in arrival order.
              "!!BYASCII: 2|3|1\n!!BYCASE: 2|3|1\n"
              // 1.26 and 1.4 are equal to a step of 0.5, so the second key decides.
              "!!BYSTEP: 2|1|3\n!!DOWN: 3|2|1\n"
              // UNIQUE keeps the smaller index of A and a.
              "!!ONCE: 2|1\n"
              // 40 + 10 and 20 + 30, at each group's end or its start.
              "--- sums\n!!ATEND: -|50|-|50\n!!ATSTART: 50|-|50\n"
              "--- refusals\n"
              "(41,313)  The variable !!S is not an array\n In line 1 of Macro MAC\nVAR !!s APPEND 'more'\n"
              "(41,313)  The variable !!S is not an array\n In line 1 of Macro MAC\nVAR !!s SPLIT 'p q'\n"
              "(41,312)  The variable !!NOSUCH does not exist\n In line 1 of Macro MAC\nVAR !!c COMPOSE !!nosuch\n"
              "(46,29)   Variable name !!AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA is longer than 64 "
              "characters\n In line 1 of Macro MAC\n"
              "VAR !!aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa.bb 'x'\n"
              // An index that cannot be evaluated is the expression's own error.
              "(2,751)   Variable !!UNSET is not defined\n In line 1 of Macro MAC\nVAR !!t[!!unset] 'x'\n"
              "--- end\n")
        << outcome.err;
}


int var_query_checks() {
    type_command_line("/E1");
    say("--- query");
    run_lines({"VAR !!nm Q NAME", "VAR !!own Q OWNER", "VAR !!two Q NAME TYPE", "VAR !!list[3] Q VAR !!nm", "VAR !!ex (NAME)", "VAR !!sum (1 + 2 * 3)",
               "VAR !!gone 'x'", "VAR !!gone DELETE"});
    show_text("!!EX");
    show_text("!!SUM");
    for (const std::string_view name : {"!!NM", "!!OWN", "!!TWO"}) show_text(name);
    show_array("!!LIST");
    type_command_line("Q NAME");
    say("--- end");
    return 0;
}

// The answer of a query goes into the variable, not to the request channel.
TEST_F(VarCommand, TakesTheAnswerOfAQuery) {
    const Outcome outcome = check_on_design(var_query_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::size_t at = outcome.out.find("--- query\n");
    ASSERT_NE(at, std::string::npos) << outcome.out << outcome.err;
    // The answers' parts joined; the current element stays where it was, and
    // a query after the VAR commands answers on the request channel again.
    EXPECT_EQ(outcome.out.substr(at),
              "--- query\n!!EX = '/E1'\n!!SUM = '7'\n!!NM = '/E1'\n!!OWN = '/Z1'\n!!TWO = '/E1 EQUI'\n"
              "!!LIST: -|-|<STRING> '/E1'\nNAME /E1\n--- end\n")
        << outcome.err;
}

// The module's plug "H": the text it was given, in brackets.
int32_t bracketed(std::span<const int32_t> argument, std::span<int32_t> text) {
    std::string given;
    for (const int32_t code : argument) given += static_cast<char>(code);
    while (!given.empty() && given.back() == ' ') given.pop_back();
    const std::string value = "[" + given + "]";
    for (std::size_t i = 0; i < value.size(); ++i) text[i] = value[i];
    return static_cast<int32_t>(value.size());
}

// What the forms layer was asked to put into a gadget.
std::string& gadget_text() {
    static std::string text;
    return text;
}

int var_more_checks() {
    type_command_line("/E1");
    say("--- more");
    run_lines({"VAR !!stamp MDBDATE", "VAR !!rows COMPOSE TEXT '<' COLUMN 'one two three' WIDTH 7",
               "VAR !!none EXTERNAL 'arg'"});
    STPLUG('H', plug_value(&bracketed));
    run_lines({"VAR !!plug EXTERNAL 'arg'"});
    show_length("!!STAMP");
    show_array("!!ROWS");
    show_text("!!NONE");
    show_text("!!PLUG");
    // The answer of a query into a gadget, trimmed and without its new line.
    var_form_services().set_gadget_value = [](std::string_view, std::string_view, std::string_view text) {
        gadget_text() = std::string(text);
        return 0;
    };
    var_command::start_query_buffer(false);
    query_append_codes(std::vector<int32_t>{' ', 'v', 'a', 'l', ' ', '\n'});
    int32_t status = -1;
    VQUGDT("FORM", "GADGET", status);
    say("gadget '" + gadget_text() + "' status " + std::to_string(status));
    run_lines({"VAR GADGET 'x'"});
    say("--- end");
    return 0;
}

// The MDB's date, the composer's lines, the module's plug (none here) and
// the current gadget, which terminal mode has not.
TEST_F(VarCommand, TakesTheMdbDateComposedLinesAndRefusesTheGadgetInTerminalMode) {
    const Outcome outcome = check_on_design(var_more_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::size_t at = outcome.out.find("--- more\n");
    ASSERT_NE(at, std::string::npos) << outcome.out << outcome.err;
    EXPECT_EQ(outcome.out.substr(at),
              "--- more\n!!STAMP has 24 characters\n"
              // A column of a text laid out in rows of 7, behind the literal.
              "!!ROWS: <one two|<three  \n"
              "!!NONE = ''\n!!PLUG = '[arg]'\ngadget 'val' status 0\n"
              "(61,116)  A VAR into the current gadget needs graphics mode\n In line 1 of Macro MAC\nVAR GADGET 'x'\n"
              "--- end\n")
        << outcome.err;
}

int var_array_checks() {
    // The module's start lends these; the fixture starts no module.
    install_var_query_services();
    type_command_line("/E1");
    say("--- arrays");
    run_lines({"VAR !!e COLLECT ALL EQUI FOR /Z1", "VAR !!n EVALUATE (NAME) FOR ALL EQUI FOR /Z1",
               "VAR !!w SPLIT 'a bb ccc'", "VAR !!w[5] 'e'", "VAR !!at5 EVALUATE (NAME) FOR !!w COUNT !!i",
               "VAR !!none COLLECT ALL PIPE FOR /Z1", "VAR !!at ATTRIBUTES", "VAR !!ty TYPES (1) ('x') (TRUE)",
               "VAR !!nd NONDEFAULT NAME", "VAR !!ez EMPTY",
               "VAR !!ap PROPERTIES NAME ITYP CHANGE", "VAR !!tp PROPERTIES EQUI TOPF"});
    for (const std::string_view name : {"!!E", "!!N", "!!AT5", "!!NONE", "!!TY", "!!ND", "!!EZ", "!!AP", "!!TP"}) show_array(name);
    show_text("!!I");
    const Read first = read_text("!!AT", 2, 1);
    const Read second = read_text("!!AT", 2, 2);
    say("attributes " + first.text + " " + second.text);
    // An error replaced by a text, or skipped by an empty one, and the
    // default entry for any other.
    run_lines({"VAR !!wrong PROPERTIES NAME NOSUCH"});
    run_lines({"VAR !!bad EVALUATE (HBOR) FOR !!w ERROR 'none'",
               "VAR !!skip EVALUATE (HBOR) FOR !!w ERROR", "VAR !!stop EVALUATE (HBOR) FOR !!w"});
    for (const std::string_view name : {"!!BAD", "!!SKIP", "!!STOP"}) show_array(name);
    say("--- end");
    return 0;
}

// The array forms on /Z1 of the sample: its equipment collected and named,
// an expression over an array with its counter, attribute names, result
// types, and the replacements of evaluation errors.
TEST_F(VarCommand, CollectsEvaluatesAndListsIntoArrays) {
    const Outcome outcome = check_on_design(var_array_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::size_t at = outcome.out.find("--- arrays\n");
    ASSERT_NE(at, std::string::npos) << outcome.out << outcome.err;
    EXPECT_EQ(outcome.out.substr(at),
              "--- arrays\n"
              // The equipment of /Z1 in member order, and their names.
              "!!E: =8193/3|=8193/5|=8193/6\n!!N: /E1|/E2|unset\n"
              // Over the set elements of an array, each at its own index.
              "!!AT5: /E1|/E1|/E1|-|/E1\n!!NONE:\n!!TY: REAL|TEXT|LOGICAL\n!!ND: true\n!!EZ:\n"
              "!!AP: 12|true\n!!TP: true\n!!I = '5'\nattributes NAME TYPE\n"
              "(2,67)    NOSUCH is not a property that can be listed here\n In line 1 of Macro MAC\n"
              "VAR !!wrong PROPERTIES NAME NOSUCH\n"
              "(2,201)   Attribute HBOR of EQUI /E1 cannot be read\n In line 3 of Macro MAC\n"
              "VAR !!stop EVALUATE (HBOR) FOR !!w\n"
              "!!BAD: none|none|none|-|none\n!!SKIP:\n!!STOP:\n--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
