// Selections evaluated on the sample project ABC, opened by the project
// commands in a child process: under /E1 the boxes /X1, /X2, /X3 (XLEN 100,
// 200, 300), under /E2 /X4 and /X5 (120, 180), made through the puts. Each
// query runs as typed with each scan engine (trace flag 29), and the tests of
// single elements through LSELCE.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "database/changes/element_changes.h"
#include "language/expressions/expression_text.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/mdblib/mdb_names.h"
#include "database/project/sysdblib/database_modes.h"
#include "language/expressions/operand_list.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_variables.h"
#include "module/current_element.h"
#include "project_commands_fixture.h"
#include "module/scmechanism/plug_table.h"
#include "query/element_selection.h"
#include "query/selection_plugs.h"
#include "query/selection_results.h"
#include "query/stored_selection.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// Runs selections in a child process and judges them in the parent: a plain function does the work
// and prints what it saw, and a test searches that text. Only text and an exit status come back,
// so a label changed in a printing function must change in its test too. run_checks cuts the
// output at the checks marker, dropping what the preparations printed. Lines go out through say,
// which flushes before and after to keep them in order among the commands' own output. The steps
// share the kernel's current element, the last compiled selection, the results and the trace
// flags, so their order matters.
void say(std::string_view text) {
    std::fflush(stdout);
    std::fputs(std::string(text).c_str(), stdout);
    std::fflush(stdout);
}

// Clears the error after the lookup, so a name that is not found is not reported here; the
// reference starts as 0/0.
std::array<int32_t, 2> reference_of(std::string_view name) {
    std::array<int32_t, 2> reference{};
    MDENCO(name, reference);
    db_clear_error();
    return reference;
}

// Moves the kernel's current element to the named one and leaves it there, so a caller that needs
// its place must go back itself.
int32_t type_of(std::string_view name) {
    DGOTO(reference_of(name));
    int32_t type = 0;
    DGETI(name_code("TYPE"), type);
    db_clear_error();
    return type;
}

// Creates the box as the last member of its owner, then sets its length by reference and type.
// Both are looked up by name, which works only once the box exists.
void make_box(std::string_view owner, std::string_view name, float length) {
    DGOTO(reference_of(owner));
    db_clear_error();
    SWOVWR();
    db_clear_error();
    // CRNOUN takes the name as one integer for each letter, with the count passed separately.
    const std::vector<int32_t> letters(name.begin(), name.end());
    bool done = false;
    CRNOUN(pack_name_or_key("BOX"), kDbDirectionFromEnd, letters, static_cast<int32_t>(letters.size()), done);
    db_clear_error();
    const int32_t type = type_of(name);
    bool put = false;
    BPUTR(pack_name_or_key("XLEN"), length, reference_of(name), type, put);
    // A failure is only printed, ahead of the checks marker, so run_checks cuts this line off and
    // the test notices the box by its absence from a listing.
    if (!done || !put) say("(" + std::string(name) + " not made)\n");
}

// Each box goes to the end of its owner, so the listings show them in this order. The lengths lie
// on both sides of the 150 used in the queries: 200, 300 and 180 pass, 100 and 120 do not.
void make_boxes() {
    make_box("/E1", "/X1", 100.0F);
    make_box("/E1", "/X2", 200.0F);
    make_box("/E1", "/X3", 300.0F);
    make_box("/E2", "/X4", 120.0F);
    make_box("/E2", "/X5", 180.0F);
}

// Queries that every scan engine answers alike; those with MEMBERS or
// EXCLUDE engine 2 cannot answer.
struct Query {
    const char* line;
    // False for the lines that engine 2 is not asked. The test works this out again from the words
    // MEMBERS and EXCLUDE, so the two must agree, or answer returns its not asked text.
    bool raw_engine_too;
};
// The text of a line is also the key under which the test finds its answer, so both places must
// spell it alike.
const std::vector<Query> kQueries{
    {"Q ALL BOX WITH XLEN GT 150 FOR /S1", true},
    {"Q ALL BOX FOR /Z1 EXCLUDE /E2", false},
    {"Q ALL BOX FOR /E1 EXCLUDE /Z1", false},
    {"Q ALL BOX FOR /X2", true},
    {"Q ALL BOX WITH XLEN GT 1000 FOR /S1", true},
    {"Q ALL EQUI MEMBERS FOR /S1", false},
    {"Q ALL BOX WITH XLEN GT 150", true},
    {"Q ALL", true},
    {"Q ALL BOX WITHIN E 0 N 0 U 0 TO E 100 N 100 U 100", true},
    {"Q ALL BOX WITHIN VOLUME /E1", true},
};

int engine_queries() {
    make_boxes();
    say("--- checks\n");
    for (const int32_t engine : {0, 1, 2}) {
        // The flag stays set until changed, so all the queries of this round run with the same
        // engine.
        MTRSFL(kModelSelectorFlag, engine);
        for (const Query& query : kQueries) {
            if (engine == 2 && !query.raw_engine_too) continue;
            // The heading carries the engine number because the same line is asked up to three
            // times, for example "* 2 Q ALL".
            say("* " + std::to_string(engine) + " " + query.line + "\n");
            const std::string line = std::string(query.line) + "\n";
            ZEKDO1(line, static_cast<int32_t>(line.size()));
            std::fflush(stdout);
        }
    }
    // Back to engine 0 before the traced query, which would otherwise run with engine 2, the last
    // of the loop.
    MTRSFL(kModelSelectorFlag, 0);
    MTRSFL(kSelectionAttributesFlag, 1);
    say("* shown\n");
    const std::string_view line = "Q ALL BOX FOR /X2\n";
    ZEKDO1(line, static_cast<int32_t>(line.size()));
    MTRSFL(kSelectionAttributesFlag, 0);
    // Closes the traced answer. run_checks appends the error stream after the output, and without
    // this heading that text would count as part of the answer and spoil the check of its ending.
    say("* end\n");
    return 0;
}

// What was printed after the line, up to the next line, empty lines left out.
std::string answer(const std::string& shown, const std::string& line) {
    // The line end makes the match exact: "Q ALL BOX WITH XLEN GT 150" also begins the query that
    // goes on with "FOR /S1", and must not find that one's answer.
    const std::string asked = "* " + line + "\n";
    const std::size_t at = shown.find(asked);
    if (at == std::string::npos) return "<not asked>";
    const std::size_t start = at + asked.size();
    // The answer ends at the next star and blank wherever they stand, not only at the start of a
    // line, so a listing compared here must not contain them.
    const std::size_t end = shown.find("* ", start);
    std::string text;
    for (char c : shown.substr(start, end == std::string::npos ? std::string::npos : end - start)) {
        // Drops a line end that would start the text or follow another one. A line holding a
        // single blank is kept, so " \n\n/X2\n" becomes " \n/X2\n", which is why the expected
        // listings start with a blank line.
        if (c == '\n' && (text.empty() || text.back() == '\n')) continue;
        text.push_back(c);
    }
    return text;
}

class SelectionsOnAbc : public ProjectCommands {
protected:
    // Takes a plain function, since the work happens in the child process and can capture nothing
    // from the test.
    std::string run_checks(int (*checks)()) {
        const Outcome outcome = check_on_design(checks);
        // An expectation and not an assertion, because a fatal assertion cannot be used in a
        // function that returns a value. The text is still returned after a failure.
        EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
        const std::size_t at = outcome.out.find("--- checks\n");
        // Without the marker the whole output is returned, so a child that stopped early still
        // shows how far it came.
        return (at == std::string::npos ? outcome.out : outcome.out.substr(at)) + outcome.err;
    }
};

TEST_F(SelectionsOnAbc, EveryScanEngineListsWhatTheSelectionSelects) {
    const std::string shown = run_checks(engine_queries);
    // The listing begins on a line of its own, one element a line.
    const std::vector<std::pair<std::string, std::string>> expected{
        // The report zone's boxes come after /Z1's.
        {"Q ALL BOX WITH XLEN GT 150 FOR /S1", " \n/X2\n/X3\n/X5\n/RB1\n/RB3\n"},
        {"Q ALL BOX FOR /Z1 EXCLUDE /E2", " \n/X1\n/X2\n/X3\n"},
        {"Q ALL BOX FOR /E1 EXCLUDE /Z1", " \n/X1\n/X2\n/X3\n"},
        {"Q ALL BOX FOR /X2", " \n/X2\n"},
        {"Q ALL BOX WITH XLEN GT 1000 FOR /S1", "None\n"},
        // /E1's view section is a member of equipment too.
        {"Q ALL EQUI MEMBERS FOR /S1", " \n/VS1\n/X1\n/X2\n/X3\n/X4\n/X5\n/RB1\n/RB2\n/RB3\n"},
        // Over the whole model: the piping site's obstacle, the turned
        // site's box and the boxes of the site of unturned boxes as well.
        {"Q ALL BOX WITH XLEN GT 150",
         " \n/X2\n/X3\n/X5\n/RB1\n/RB3\n/AOB1\n/BOXA\n/BC1\n/BC2\n/BC3\n/PLT1\n/CUBE\n/BC4\n/BC5\n/BC6\n/ROB1\n"},
    };
    for (const int32_t engine : {0, 1, 2}) {
        for (const auto& [line, listing] : expected) {
            const bool raw_too = line.find("MEMBERS") == std::string::npos && line.find("EXCLUDE") == std::string::npos;
            if (engine == 2 && !raw_too) continue;
            EXPECT_EQ(answer(shown, std::to_string(engine) + " " + line), listing)
                << "engine " << engine << ": " << shown;
        }
        // Only the message number is looked for, so its wording may change. It is the same number
        // as the status that the bare ALL gets from EVAATT in the table of damaged words.
        EXPECT_NE(answer(shown, std::to_string(engine) + " Q ALL").find("(2,556)"), std::string::npos) << shown;
        // The spatial map finds nothing yet, and no element has a box.
        EXPECT_EQ(answer(shown, std::to_string(engine) + " Q ALL BOX WITHIN E 0 N 0 U 0 TO E 100 N 100 U 100"),
                  "None\n")
            << shown;
        EXPECT_NE(answer(shown, std::to_string(engine) + " Q ALL BOX WITHIN VOLUME /E1").find("(2,536)"),
                  std::string::npos)
            << shown;
    }
    // Under trace flag 34 the banner and the text come first (ATTRTX adds
    // its own trace of the words on the debug stream).
    const std::string traced = answer(shown, "shown");
    EXPECT_TRUE(traced.starts_with("SELECT 1.1\n")) << shown;
    EXPECT_TRUE(traced.ends_with("\n ALL BOX FOR /X2 \n \n/X2\n")) << shown;
}

// The words that the line's selection compiled to.
std::vector<int32_t> compiled(std::string_view selection) {
    // The selection is compiled by running it as a query, so its listing or message is printed
    // too, between the lines that found writes.
    const std::string line = "Q " + std::string(selection) + "\n";
    ZEKDO1(line, static_cast<int32_t>(line.size()));
    std::vector<int32_t> words(10000);
    int32_t status = 0;
    // Fetches the selection compiled last, so no other command may run between the query and this
    // call. A status other than 0 gives the caller an empty vector.
    ATGTST(words, status);
    if (status != 0) return {};
    // The first word is the length of the selection, itself included, so this cuts the buffer to
    // the words in use.
    words.resize(static_cast<std::size_t>(words[0]));
    return words;
}

// The fixed prefix and the line end let a test match a whole line, so that "handed 4" cannot be
// met by a longer number.
void found(const std::string& what) { say("FOUND " + what + "\n"); }

// Gives the current element and the stack depth as one text, so that comparing two texts shows
// whether a call moved the kernel or left something on its stack.
std::string kernel_place() {
    std::array<int32_t, 2> here{};
    DGETF(name_code("REF"), here);
    int32_t depth = 0;
    DQNSTK(depth);
    db_clear_error();
    return std::to_string(here[0]) + "/" + std::to_string(here[1]) + " depth " + std::to_string(depth);
}

int single_elements() {
    make_boxes();
    say("--- checks\n");
    const std::vector<int32_t> in_e1 = compiled("ALL BOX FOR /E1");
    // The kernel a level down from /Z1, as a caller may have it.
    DGOTO(reference_of("/Z1"));
    DFIND(kDbDirectionFromStart, 2);
    db_clear_error();
    // Taken once, before the first test, so a move left behind by one LSELCE would show in the
    // lines of the later ones as well.
    const std::string before = kernel_place();
    for (const auto& [label, element] :
         {std::pair{"/X2", reference_of("/X2")}, std::pair{"/X4", reference_of("/X4")},
          std::pair{"missing", std::array<int32_t, 2>{reference_of("/X2")[0], 999999}}}) {
        // Starts at -1, so a call that never sets the status cannot pass for one that reports 0.
        int32_t status = -1;
        const bool selected = LSELCE(in_e1, element, name_code("BOX"), status);
        found(std::string(label) + " " + (selected ? "true" : "false") + " " + std::to_string(status) +
              (kernel_place() == before ? " kept" : " moved to " + kernel_place()));
    }
    // A test nested in an evaluation keeps the outer counts and flags.
    const std::vector<int32_t> outer_words = compiled("ALL BOX WITH XLEN GT 150 FOR /S1 EXCLUDE /E2");
    const std::vector<int32_t> inner_words = compiled("ALL EQUI");
    int32_t status = 0;
    // Leaves the counts of the outer selection in the library, where the nested test will
    // overwrite them; the next line keeps a copy to compare with, not a reference.
    EVAATT(outer_words, false, status);
    const DecodedSelectionCounts outer = selection_library().decoded;
    // Has to come before the nested LSELCE, and SELRES after it, because both evaluations decode
    // into the same library state.
    SELSAV();
    LSELCE(inner_words, reference_of("/E1"), name_code("EQUI"), status);
    // Proves that the inner selection did overwrite the counts. Without it, "back yes" would also
    // appear if nothing had needed restoring.
    const bool changed = selection_library().decoded.roots != outer.roots;
    SELRES();
    const DecodedSelectionCounts& back = selection_library().decoded;
    found(std::string("nested ") + (changed ? "changed" : "same") + ", back " +
          (back.roots == outer.roots && back.exclusions == outer.exclusions && back.types == outer.types &&
                   back.expression == outer.expression
               ? "yes"
               : "no") +
          " " + std::to_string(outer.roots) + " " + std::to_string(outer.exclusions));
    // The results by number, and handed over.
    std::array<int32_t, 2> reference{-1, -1};
    int32_t type = -1;
    // Still the results of the outer EVAATT: of the boxes over 150 under /S1, /X5 falls out with
    // /E2, which leaves /X2, /X3, /RB1 and /RB3, so 4.
    const int32_t count = EVACNT();
    // One number below the first entry and one above the last. The reference and type start at -1,
    // so the zeros expected for entry 0 must have been written by EVAGET.
    for (const int32_t n : {0, count + 1}) {
        EVAGET(n, reference, type);
        found(std::string("entry ") + (n == 0 ? "0" : "beyond") + " " + std::to_string(reference[0]) + "/" +
              std::to_string(reference[1]) + " " + std::to_string(type));
    }
    int32_t handle = 0;
    int32_t handed = 0;
    // Hands the list over to the caller, after which the count is expected to be 0; the count was
    // therefore read beforehand.
    EVASPL(handle, handed);
    found("handed " + std::to_string(handed) + " of " + std::to_string(count) + ", left " + std::to_string(EVACNT()) +
          (handle != 0 ? ", a list" : ", no list"));
    return 0;
}

TEST_F(SelectionsOnAbc, OneElementIsTestedWithTheCallersKernelKept) {
    const std::string shown = run_checks(single_elements);
    EXPECT_NE(shown.find("FOUND /X2 true 0 kept\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("FOUND /X4 false 0 kept\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("FOUND missing false 557 kept\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("FOUND nested changed, back yes 1 1\n"), std::string::npos) << shown;
    // Both lines are matched as one text, so nothing may be printed between them.
    EXPECT_NE(shown.find("FOUND entry 0 0/0 0\nFOUND entry beyond 0/0 0\n"), std::string::npos) << shown;
    // /X2 and /X3, and the report zone's /RB1 and /RB3.
    EXPECT_NE(shown.find("FOUND handed 4 of 4, left 0, a list\n"), std::string::npos) << shown;
}

// Sets one element of the array and returns the status, which the caller may add to others to
// check several calls at once.
int set_array(int32_t index, std::string_view value) { return set_macro_string("!!S", value, 2, index); }

int array_variables() {
    make_boxes();
    say("--- checks\n");
    // The elements of !!S: the variable's record behind item 100018.
    const std::vector<int32_t> words{10, kSelectionMarker, kSelectionVersion, kItemArray, 1, 0, 3, '!', '!', 'S'};
    for (const std::string_view bad : {"=0/5", "=3", "=3/-1", "=3/x", "/NOSUCH"}) {
        // A good element stands before the bad one and index 2 stays unset, so the 550 must come
        // from the entry at index 3, not from an empty array.
        set_array(1, "/E1");
        set_array(3, bad);
        int32_t status = 0;
        EVAATT(words, false, status);
        found(std::string(bad) + " " + std::to_string(status));
    }
    set_array(3, "/X5");
    int32_t status = 0;
    EVAATT(words, false, status);
    std::string listed;
    for (int32_t n = 1; n <= EVACNT(); ++n) {
        std::array<int32_t, 2> reference{};
        int32_t type = 0;
        EVAGET(n, reference, type);
        // Turns each reference back into a name in the order of the results, so the expected text
        // also checks that the elements come in order of their index.
        listed += (reference == reference_of("/E1") ? " /E1" : reference == reference_of("/X5") ? " /X5" : " other");
    }
    found("good " + std::to_string(status) + listed);
    // An index far beyond the others is read as quickly as its neighbours.
    const int32_t set_status = set_array(3, "/X4") + set_array(99'999, "/X2");
    found("set " + std::to_string(set_status));
    EVAATT(words, false, status);
    found("far " + std::to_string(status) + " " + std::to_string(EVACNT()));
    return 0;
}

TEST_F(SelectionsOnAbc, AnArrayVariableNamesItsElementsAndABadEntryIsRefused) {
    const std::string shown = run_checks(array_variables);
    for (const std::string bad : {"=0/5", "=3", "=3/-1", "=3/x", "/NOSUCH"}) {
        EXPECT_NE(shown.find("FOUND " + bad + " 550\n"), std::string::npos) << bad << ": " << shown;
    }
    EXPECT_NE(shown.find("FOUND good 0 /E1 /X5\n"), std::string::npos) << "index 2 is unset: " << shown;
    EXPECT_NE(shown.find("FOUND set 0\nFOUND far 0 3\n"), std::string::npos) << shown;
}

// Words that come back damaged from an attribute: each gives its status and
// nothing is read outside the array.
struct Damaged {
    // Printed by the child and searched for by the test, so each text must be unique in the table.
    const char* what;
    std::vector<int32_t> words;
    // The status of EVAATT; the one expected from LSELCE is derived from it in the test.
    int32_t status;
};

// Called in the child to run the rows and again in the test to look for them, so a new row is
// checked without further code.
std::vector<Damaged> damaged_words() {
    constexpr int32_t M = kSelectionMarker;
    // Its lengths agree with each other, 7 words before the name and 70 letters making 77, so the
    // name's length alone is the reason for the refusal.
    std::vector<int32_t> long_record{77, M, 1, kItemArray, 2, 0, 70};
    long_record.resize(77, '!');
    // The first word counts the whole selection and the word after a class item counts that item's
    // part, itself included. In the row for ALL alone, 2 covers itself and kSubAll, and 6 covers
    // everything; a class length of 1 therefore holds nothing.
    return {
        {"no words", {}, 553},
        {"another marker", {3, 100017, 1}, 553},
        {"another version", {3, M, 2}, 538},
        {"a length below 3", {2, M, 1}, 551},
        {"a length past the array", {9, M, 1}, 551},
        {"a sub-array past the end", {5, M, 1, kItemClass, 9}, 551},
        {"an unknown item", {4, M, 1, 99999}, 551},
        {"an empty class", {5, M, 1, kItemClass, 1}, 551},
        {"an unknown class item", {6, M, 1, kItemClass, 2, 100099}, 551},
        {"an unknown hierarchy item", {6, M, 1, kItemHierarchy, 2, 100099}, 537},
        {"an unknown volume item", {7, M, 1, kItemVolume, 3, 100099, 0}, 540},
        {"a volume never defined", {6, M, 1, kItemVolume, 2, kSubVolumeEnd}, 551},
        {"a volume without its end", {6, M, 1, kItemVolume, 2, kSubExclusive}, 551},
        {"a DB item cut short", {5, M, 1, kItemDatabase, 0}, 551},
        {"a variable record past the end", {7, M, 1, kItemArray, 1, 0, 9}, 551},
        {"a variable record too long", long_record, 522},
        {"FROM without a plug", {5, M, 1, kItemFrom, 0}, 555},
        {"ALL alone", {6, M, 1, kItemClass, 2, kSubAll}, 556},
        {"no criteria", {3, M, 1}, 0},
    };
}

// A module's FROM list of its own: its one word says how many of /E1 and
// /E2 it names; 99 claims more words than the selection holds.
void named_equipment(std::span<const int32_t> selection, std::size_t& index, int32_t area, int32_t& list,
                     int32_t& count, int32_t& status) {
    const int32_t n = selection[index];
    // The index must end up behind the words the plug has used. With 2 it goes from 4 to 5, the
    // end of the five words; with 99 it goes to 104, which the evaluation must refuse although the
    // status here is 0.
    index += n == 99 ? 100 : 1;
    HCRTEL(area, 0, 0, list);
    for (const char* name : {"/E1", "/E2"}) {
        if (count >= n) break;
        const std::array<int32_t, 2> reference = reference_of(name);
        const std::array<int32_t, 3> triple{reference[0], reference[1], name_code("EQUI")};
        // Positions in the list count from 1 and each element takes three, so the first triple
        // goes to 1 and the second to 4. The count may only rise after the put.
        HPUTIA(list, 3 * count + 1, triple, 3);
        ++count;
    }
    status = 0;
}

int damaged_selections() {
    say("--- checks\n");
    for (const Damaged& d : damaged_words()) {
        int32_t status = -1;
        // A copy of exactly its size, so that a read past it is caught.
        const std::vector<int32_t> words = d.words;
        EVAATT(words, false, status);
        int32_t test_status = -1;
        // The same words go through the second reader, which tests a single element instead of
        // collecting results.
        const bool selected = LSELCE(words, reference_of("/E1"), name_code("EQUI"), test_status);
        found(std::string(d.what) + " " + std::to_string(status) + " " + std::to_string(test_status) +
              (selected ? " selected" : ""));
    }
    // Set only after the loop, because the row "FROM without a plug" expects 555 from the missing
    // plug.
    STPLUG(kSpecialListEvaluatePlug, plug_value(&named_equipment));
    for (const int32_t n : {2, 99}) {
        int32_t status = -1;
        EVAATT(std::vector<int32_t>{5, kSelectionMarker, 1, kItemFrom, n}, false, status);
        found("FROM " + std::to_string(n) + ": " + std::to_string(status) + " " + std::to_string(EVACNT()));
    }
    STPLUG(kSpecialListEvaluatePlug, PlugValue{});
    const std::vector<std::pair<const char*, std::vector<int32_t>>> plain{
        {"plain ALL", {6, kSelectionMarker, 1, kItemClass, 2, kSubAll}},
        {"ALL BOX", {7, kSelectionMarker, 1, kItemClass, 3, kSubType, name_code("BOX")}},
        {"old ALL", {6, kSelectionMarker, 2, kItemClass, 2, kSubAll}},
    };
    // LEVALL should say yes only for ALL with nothing further. The words with version 2 must give
    // 538, as they do in the table above, and not just a no.
    for (const auto& [label, words] : plain) {
        int32_t status = -1;
        const bool all = LEVALL(words, status);
        found(std::string(label) + (all ? " yes " : " no ") + std::to_string(status));
    }
    return 0;
}

TEST_F(SelectionsOnAbc, DamagedWordsGiveTheirStatusesFromEveryReader) {
    const std::string shown = run_checks(damaged_selections);
    for (const Damaged& d : damaged_words()) {
        // LSELCE refuses the bare ALL only by selecting: it needs no roots.
        const int32_t tested = d.status == 556 || d.status == 0 ? 0 : d.status;
        const std::string selected = d.status == 556 ? " selected" : "";
        EXPECT_NE(shown.find("FOUND " + std::string(d.what) + " " + std::to_string(d.status) + " " +
                             std::to_string(tested) + selected + "\n"),
                  std::string::npos)
            << d.what << ": " << shown;
    }
    EXPECT_NE(shown.find("FOUND FROM 2: 0 2\nFOUND FROM 99: 551 0\n"), std::string::npos)
        << "the module's plug names the list: " << shown;
    EXPECT_NE(shown.find("FOUND plain ALL yes 0\nFOUND ALL BOX no 0\nFOUND old ALL no 538\n"), std::string::npos)
        << shown;
}

}  // namespace
}  // namespace krv::testing
