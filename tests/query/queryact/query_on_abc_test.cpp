// The QUERY command on the sample project ABC (/S1 SITE > /Z1 ZONE > /E1, /E2
// and an unnamed EQUI), opened by the project commands in a child process.
// Values are set through the guarded puts; each query line is run as typed
// and its answer printed after the line, as a terminal shows it.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "database/changes/element_changes.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/mdblib/mdb_names.h"
#include "database/project/sysdblib/database_modes.h"
#include "language/macro/command_engine.h"
#include "module/current_element.h"
#include "language/expressions/operand_list.h"
#include "project_commands_fixture.h"
#include "query/attribute_queries.h"
#include "query/query_actions.h"
#include "query/query_frame.h"
#include "query/query_state.h"
#include "query/value_formatting.h"
#include "runtime/messages/mr_message.h"
#include "runtime/output/query_record.h"
#include "runtime/output/query_routines.h"
#include "runtime/output/channels.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// The copy gives fputs the terminating zero that a string_view need not have. The flushes empty
// the stdio buffer on both sides, so text that reaches the same output by another route keeps its
// place.
void say(std::string_view text) {
    std::fflush(stdout);
    std::fputs(std::string(text).c_str(), stdout);
    std::fflush(stdout);
}

// The line after "* ", then its answer.
void run(std::string_view line) {
    // The "* " in front is what answer searches for, both to find a line and to find where its
    // answer ends.
    say("* " + std::string(line) + "\n");
    ZEKDO1(line, static_cast<int32_t>(line.size()));
    std::fflush(stdout);
}

// The error state is cleared after the lookup, so a failed one is not found by the next kernel
// call. The array starts as two zeros.
std::array<int32_t, 2> reference_of(std::string_view name) {
    std::array<int32_t, 2> reference{};
    MDENCO(name, reference);
    db_clear_error();
    return reference;
}

// DGOTO moves the kernel alone; NEWCE then makes the module's current element follow. Code that
// wants the two to differ, as the empty query in value_checks does, calls DGOTO without NEWCE.
void go(std::string_view name) {
    const std::array<int32_t, 2> reference = reference_of(name);
    DGOTO(reference);
    db_clear_error();
    NEWCE();
}

// Reading the type moves to the element and leaves it current, which is why the puts call this
// before writable and not after it.
int32_t type_of(std::string_view name) {
    go(name);
    int32_t type = 0;
    DGETI(name_code("TYPE"), type);
    db_clear_error();
    return type;
}

// The element current with its database open for the next change, as a
// user's write mode has it.
void writable(std::string_view element) {
    // The move comes first because SWOVWR works on the element that is current. Each error is
    // cleared, so that the change that follows starts without one.
    DGOTO(reference_of(element));
    db_clear_error();
    SWOVWR();
    db_clear_error();
}

// A new member of the element of that type, at the end of its members
// (unnamed for an empty name).
void make(std::string_view owner, std::string_view type, std::string_view name) {
    writable(owner);
    // The name is passed as one character code a word: "/BX1" becomes 47, 66, 88, 49.
    const std::vector<int32_t> letters(name.begin(), name.end());
    bool done = false;
    CRNOUN(pack_name_or_key(type), kDbDirectionFromEnd, letters, static_cast<int32_t>(letters.size()), done);
    // Reported before the error is cleared, since the text quotes the last error. The run goes on,
    // and the expectations on later answers show that the element is missing.
    if (!done)
        say("(" + std::string(type) + " " + std::string(name) + " not made: " + std::to_string(db_last_error()) +
            ")\n");
    db_clear_error();
}

// The type is fetched first, then the element is made writable, then the value is put; type_of
// moves the current element, so the order matters. A refusal is printed and not returned, and the
// checks go on. The other puts follow the same steps.
void put_real(std::string_view element, std::string_view attribute, float value) {
    const int32_t type = type_of(element);
    writable(element);
    bool ok = false;
    BPUTR(pack_name_or_key(attribute), value, reference_of(element), type, ok);
    if (!ok) say("(put of " + std::string(attribute) + " refused)\n");
}

void put_integer(std::string_view element, std::string_view attribute, int32_t value) {
    const int32_t type = type_of(element);
    writable(element);
    bool ok = false;
    BPUTI(pack_name_or_key(attribute), value, reference_of(element), type, ok);
    if (!ok) say("(put of " + std::string(attribute) + " refused)\n");
}

// The count given to BPUTRA has to agree with the three values of the array.
void put_reals(std::string_view element, std::string_view attribute, std::array<float, 3> values) {
    const int32_t type = type_of(element);
    writable(element);
    bool ok = false;
    BPUTRA(pack_name_or_key(attribute), values, 3, reference_of(element), type, ok);
    if (!ok) say("(put of " + std::string(attribute) + " refused)\n");
}

// Member n (from 1) of the element.
std::array<int32_t, 2> member_of(std::string_view name, int32_t n) {
    // The search starts from the owner, so the owner is made current first. DFIND then moves the
    // kernel to member n, and the REF read there is the member's; the module's current element
    // remains the owner.
    go(name);
    DFIND(kDbDirectionFromStart, n);
    std::array<int32_t, 2> member{};
    DGETF(name_code("REF"), member);
    db_clear_error();
    return member;
}

// What was printed, without the empty lines that end each command.
std::string after_marker(const std::string& out) {
    // The marker is 11 characters long with its newline. What the set-up printed before it is
    // dropped; when the marker is missing, the whole output is kept so that a failing test shows
    // why.
    const std::size_t at = out.find("--- checks\n");
    return at == std::string::npos ? "(no checks ran)\n" + out : out.substr(at + 11);
}

// What was printed after the line, up to the next line.
std::string answer(const std::string& shown, const std::string& line, std::size_t from = 0) {
    // The newline belongs to the search text, so "Q XLEN" does not match "Q XLEN YLEN". A line
    // that was run several times is found at its first place after from.
    const std::string asked = "* " + line + "\n";
    const std::size_t at = shown.find(asked, from);
    // Told apart from the empty string, which several tests expect as the answer of a line that
    // did run.
    if (at == std::string::npos) return "<not asked>";
    const std::size_t start = at + asked.size();
    // The answer ends at the next "* " wherever it stands, even inside a line. Printed text that
    // is no part of an answer therefore needs a "* " line before it.
    const std::size_t end = shown.find("* ", start);
    // Trailing newlines are then cut down to one: "XLEN 500mm\n\n" becomes "XLEN 500mm\n".
    std::string text = shown.substr(start, end == std::string::npos ? std::string::npos : end - start);
    while (text.ends_with("\n\n")) text.pop_back();
    return text;
}

// Each test hands one function to a child process and then examines the text that came back. No
// other result crosses over, so a check has to print whatever the test is to see.
class QueryOnAbc : public ProjectCommands {
protected:
    std::string run_checks(int (*checks)()) {
        RunOptions options;
        options.check = checks;
        options.batch = false;  // a batch session opens the model for reading only
        const Outcome outcome =
            run_script("PROJECT ABC\nUSER SYSTEM/" + std::string(kPassword) + "\nMDB /DESIGN\nEXIT\n", "", options);
        // An expectation and not an assertion, so the text is still returned and the caller's own
        // checks add their detail. The error output is appended after everything else, not mixed
        // in where it arose.
        EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
        return after_marker(outcome.out) + outcome.err;
    }
};

// Declared ahead because value_checks uses both before their definitions further down.
std::string formatted(const ValueBlock& block, int32_t mode);
std::string buffer_text();

// The current element's attribute as QATTTX gives it in the mode:
// "[text] status".
std::string attribute_text(int32_t attribute, int32_t mode) {
    // One character code a word, with room for 1000. The status is kept beside the text because an
    // unset value also has a text: PURP in mode 5 gives "[unset] 223".
    std::array<int32_t, 1000> text{};
    int32_t length = 0;
    int32_t status = 0;
    const std::array<int32_t, 3> operand{0, 1, 0};
    QATTTX(attribute, operand, false, mode, text, length, status);
    std::string shown;
    for (int32_t i = 0; i < length; ++i) shown.push_back(static_cast<char>(text[static_cast<std::size_t>(i)]));
    return "[" + shown + "] " + std::to_string(status);
}

int value_checks() {
    make("/E1", "BOX", "/BX1");
    say("--- checks\n");
    // Put after the marker, so that a refusal would show in the text the test prints.
    put_real("/BX1", "XLEN", 500.0f);
    go("/BX1");
    for (const std::string_view line :
         {"Q XLEN", "QUERY XLEN OF /BX1", "Q VALUE XLEN", "Q VALUE XLEN YLEN", "Q (XLEN * 2)", "Q XLEN YLEN", "Q OWNER",
          "Q TYPE", "Q FUNC", "Q /E1", "Q =0", "Q NOSUCH", "Q VALUE NOSUCH", "Q", "Q ALL", "Q /NOSUCH XLEN"}) {
        run(line);
    }
    go("/E1");
    for (const std::string_view line : {"Q NAME DESC", "Q PURP", "Q ID /E2", "Q ('a' * 2)"}) run(line);
    // The kernel left on another element: an empty query puts it back.
    DGOTO(reference_of("/E2"));
    // The line is run without go, since go would bring the kernel and the module together and
    // leave the query nothing to restore.
    run("QUERY");
    std::array<int32_t, 2> here{};
    // Read straight from the kernel, with no move before it, so the reference is that of the
    // element the query went back to.
    DGETF(name_code("REF"), here);
    // This line starts with "* " so that the answer of QUERY ends before it and can be compared
    // with the empty string.
    say(std::string("* back on /E1: ") + (here == reference_of("/E1") ? "yes" : "no") + "\n");
    // The number of values alone, and the raw-output flag: set by a value
    // that is not one attribute's, left by one that is.
    go("/BX1");
    say("* raw\n");
    // Lowered first, so the 0 printed below shows that neither evaluation of the single attribute
    // raised it.
    QURAW(false);
    {
        std::array<int32_t, kQueryPlugWords> stream{};
        int32_t kind = 0;
        int32_t status = 0;
        // One compiled stream for XLEN serves both evaluations below.
        EXPLUG(name_code("XLEN"), 0, 1, 0, stream, kind, status);
        QUINI();
        // With -1 the evaluation writes how many values there are, here "1" and a newline; with 1
        // it writes the value.
        QEXPGO(stream, false, kind, -1, status);
        // The text is taken before QUFIN ends the level that holds it.
        const std::string count = buffer_text();
        QUFIN();
        QUINI();
        // The text of this second evaluation is thrown away; it is run for its effect on the flag
        // alone.
        QEXPGO(stream, false, kind, 1, status);
        QUFIN();
        say("count: [" + count + "] raw after one attribute: " + std::to_string(QUXRAW()) + "\n");
    }
    run("Q (XLEN * 2)");
    say("* raw after an expression: " + std::to_string(QUXRAW()) + "\n");
    say("* texts\n");
    go("/BX1");
    say("mode 3 XLEN: " + attribute_text(name_code("XLEN"), 3) + "\n");
    run("UNITS INCH");
    // The put takes millimetres whatever units are set: 254 / 25.4 = 10, which the query shows as
    // 10in.
    put_real("/BX1", "XLEN", 254.0f);
    go("/BX1");
    run("Q XLEN");
    say("* reals in inches\n");
    say("mode 3 XLEN in inches: " + attribute_text(name_code("XLEN"), 3) + "\n");
    // Each value comes to a round figure: 645.16 is 25.4 squared and 16387.0625 is close to 25.4
    // cubed, so both print as 1. The value without a unit stays 2.5, and only the length carries a
    // suffix.
    for (const auto& [label, value, unit] :
         {std::tuple{"area", 645.16f, name_code("SQIN")}, std::tuple{"volume", 16387.0625f, name_code("CUIN")},
          std::tuple{"plain", 2.5f, name_code("NONE")}, std::tuple{"length", 254.0f, name_code("MM")}}) {
        const std::array<float, 1> reals{value};
        say(std::string(label) + ": [" + formatted(ValueBlock{value_code::kReal, reals, unit, {}, {}, 1, 0}, 1) +
            "]\n");
    }
    // This list keeps its millimetres although UNITS INCH is in force, unlike the single length
    // above. Nine values are one more than a line takes, so the ninth shows the break.
    const std::array<float, 9> nine{1, 2, 3, 4, 5, 6, 7, 8, 9};
    say("bracketed: [" + formatted(ValueBlock{49, nine, name_code("MM"), {}, {}, 9, 0}, 1) + "]\n");
    run("UNITS FINCH");
    // 381 / 25.4 = 15 inches, or one foot three. The line is then spelled QUERY, so that answer
    // does not find one of the earlier "Q XLEN" lines instead.
    put_real("/BX1", "XLEN", 381.0f);
    go("/BX1");
    run("QUERY XLEN");
    // Ends the answer of the query above, because the text that follows does not start with "* ".
    say("* texts\n");
    say("mode 3 XLEN in feet and inches: " + attribute_text(name_code("XLEN"), 3) + "\n");
    return 0;
}

// Reads the output of value_checks. Refusals are recognised by the numbers of their message, not
// by its wording, and the whole output is added to each failure.
TEST_F(QueryOnAbc, ValuesPrintWithTheirNamesUnitsAndErrors) {
    const std::string shown = run_checks(value_checks);
    EXPECT_EQ(answer(shown, "Q XLEN"), "XLEN 500mm\n") << shown;
    EXPECT_EQ(answer(shown, "QUERY XLEN OF /BX1"), "XLEN 500mm\n") << shown;
    EXPECT_EQ(answer(shown, "Q VALUE XLEN"), "500\n") << "the value alone: " << shown;
    EXPECT_EQ(answer(shown, "Q VALUE XLEN YLEN"), "500\nYLEN 0mm\n") << "the next part as before: " << shown;
    EXPECT_EQ(answer(shown, "Q (XLEN * 2)"), "1000mm\n") << "an expression prints no name: " << shown;
    EXPECT_EQ(answer(shown, "Q XLEN YLEN"), "XLEN 500mm\nYLEN 0mm\n") << shown;
    EXPECT_NE(answer(shown, "Q FUNC").find("(2,201)"), std::string::npos) << "a box has no function: " << shown;
    EXPECT_EQ(answer(shown, "Q NAME DESC"), "NAME /E1\nDESC \n") << "an empty description is shown empty: " << shown;
    EXPECT_EQ(answer(shown, "Q PURP"), "PURP unset\n") << shown;
    EXPECT_EQ(answer(shown, "Q ID /E2"), "/E2\n") << "an element as a value: " << shown;
    const std::string refused = answer(shown, "Q ('a' * 2)");
    EXPECT_NE(refused.find("(2,409)"), std::string::npos) << "a text times a number is refused: " << shown;
    EXPECT_EQ(refused.find("unset"), std::string::npos) << "and nothing else is answered: " << shown;
    EXPECT_EQ(answer(shown, "QUERY"), "") << shown;
    EXPECT_NE(shown.find("* back on /E1: yes\n"), std::string::npos) << shown;
    EXPECT_EQ(answer(shown, "Q OWNER"), "OWNER /E1\n") << shown;
    EXPECT_EQ(answer(shown, "Q TYPE"), "TYPE BOX\n") << shown;
    EXPECT_EQ(answer(shown, "Q /E1"), "/E1\n") << shown;
    // The null reference is named, and the kernel's refusal to go to it is
    // not left for the next call to find.
    EXPECT_EQ(answer(shown, "Q =0"), "Nulref\n") << shown;
    EXPECT_NE(answer(shown, "Q NOSUCH").find("(47,15)"), std::string::npos) << shown;
    EXPECT_NE(answer(shown, "Q VALUE NOSUCH").find("(2,"), std::string::npos) << shown;
    EXPECT_EQ(answer(shown, "Q"), "") << "a query of nothing writes nothing: " << shown;
    // The selection compiles; ALL alone is refused by the evaluation.
    EXPECT_NE(answer(shown, "Q ALL").find("(2,556)"), std::string::npos) << shown;
    const std::string missing = answer(shown, "Q /NOSUCH XLEN");
    EXPECT_NE(missing.find("(2,"), std::string::npos) << shown;
    EXPECT_EQ(missing.find("XLEN 500"), std::string::npos) << "nothing after the failed identification: " << shown;
    EXPECT_NE(shown.find("mode 3 XLEN: [500] 0\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("count: [1\n] raw after one attribute: 0\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("* raw after an expression: 1\n"), std::string::npos) << shown;
    // The search starts at the change of units, because the first "Q XLEN" of the run was answered
    // in millimetres.
    const std::size_t inches = shown.find("* UNITS INCH\n");
    EXPECT_EQ(answer(shown, "Q XLEN", inches), "XLEN 10in\n") << shown;
    // Areas and volumes in square and cubic inches; a length in its own unit;
    // a bracketed list in the unit of its values, eight a line.
    for (const char* text : {"area: [1]", "volume: [1]", "plain: [2.5]", "length: [10in]",
                             "bracketed: [(1mm 2mm 3mm 4mm 5mm 6mm 7mm 8mm\n9mm )]"}) {
        EXPECT_NE(shown.find(std::string(text) + "\n"), std::string::npos) << text << "\n" << shown;
    }
    // Feet and inches for a person, inches as command text.
    EXPECT_EQ(answer(shown, "QUERY XLEN"), "XLEN 1'3\n") << shown;
    EXPECT_NE(shown.find("mode 3 XLEN in feet and inches: [15in] 0\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("mode 3 XLEN in inches: [10in] 0\n"), std::string::npos) << shown;
}

// The current query buffer as text.
std::string buffer_text() {
    std::array<int32_t, 4000> codes{};
    // Goes in as the room in codes and is used afterwards as the number of characters written.
    int32_t n = static_cast<int32_t>(codes.size());
    QUXSTA(codes, n);
    std::string text;
    for (int32_t i = 0; i < n; ++i) text.push_back(static_cast<char>(codes[static_cast<std::size_t>(i)]));
    return text;
}

// What the formatter appends for the block in the mode, in a buffer of its
// own.
std::string formatted(const ValueBlock& block, int32_t mode) {
    // QUINI and QUFIN enclose a level of the buffer, so the block is formatted apart from any text
    // already being composed. The two must stay paired, with the reading between them.
    QUINI();
    // The buffer knows only modes 1 and 3 here; the formatter itself still gets the mode that was
    // asked for, such as 2.
    QUMODE(mode == 3 ? 3 : 1);
    int32_t status = 0;
    QFORMT(block, mode, status);
    std::string text = buffer_text();
    QUFIN();
    return text;
}

// Does for any appending routine what formatted does for a block. It is a template so that lambdas
// with captures can be passed.
template <typename Append>
std::string appended(Append append) {
    QUINI();
    append();
    std::string text = buffer_text();
    QUFIN();
    return text;
}

// Writes the form that the line lambda of the listing test reads back, so the two have to change
// together.
void show(std::string_view label, const std::string& text) { say(std::string(label) + ": [" + text + "]\n"); }

int listing_checks() {
    make("/E1", "BOX", "/BX1");
    make("/E1", "CYLI", "/C1");
    // The second box has no name: it shows that the count goes on within a type, as BOX 2, and
    // that an unnamed member is listed by its reference.
    make("/E1", "BOX", "");
    go("/E1");
    say("--- checks\n");
    for (const std::string_view line : {"Q ATT", "Q RULES", "Q RULE XLEN"}) run(line);
    // The saved element: /E1 saved as the current element, then named.
    show("saved element", appended([] {
             int32_t step = 5;
             // Step 5 saves the current element and step 3 writes the name of the saved one.
             QUERYX(step);
             step = 3;
             QUERYX(step);
         }));
    // Another command's answer through the query buffer.
    say("* other command\n");
    int32_t step = 1;
    // Step 1 begins the other command's answer and step 2 ends it; the text added in between is
    // what appears.
    QGCAL(step);
    QADCHS("from another command");
    QADNL();
    step = 2;
    QGCAL(step);
    say("* members\n");
    // The members of /E1 after its view section as a member list.
    std::array<int32_t, 9> members{};
    for (std::size_t i = 0; i < 3; ++i) {
        // Member 1 is the view section, so the new elements are members 2 to 4.
        const std::array<int32_t, 2> member = member_of("/E1", static_cast<int32_t>(i + 2));
        // Three words a member, the third left at zero: for i = 1 the reference goes into words 3
        // and 4.
        members[i * 3] = member[0];
        members[i * 3 + 1] = member[1];
    }
    show("members", formatted(ValueBlock{value_code::kMembers, {}, 0, members, {}, 3, 0}, 1));
    // Thirty types counted already: a member of a further type has no count.
    QGENIN();
    // The slots are filled with made-up type codes that do not include the one of /E1, so its type
    // finds neither a slot of its own nor a free one.
    for (std::size_t i = 0; i < kMemberCountSlots; ++i) {
        query_state().member_counts[i] = MemberCount{static_cast<int32_t>(600000 + i), 1};
    }
    query_state().member_types = kMemberCountSlots;
    const std::array<int32_t, 2> e1_reference = reference_of("/E1");
    // The member is still written, only without a number: "EQUI /E1" where a counted one would
    // read "EQUI 1".
    show("member of a 31st type", appended([&] { QMENAM(e1_reference); }));
    go("/BX1");
    run("Q RULE XLEN");
    // The implied tube of the element current: it has no rules.
    current_element_record().current_type = kImpliedTubeType;
    run("Q RULE XLEN");
    run("Q RULES");
    say("* tube done\n");
    current_element_record().current_type = 0;
    // A reference list keeps the numbers of the references it skips.
    const std::array<int32_t, 2> e1 = reference_of("/E1");
    const std::array<int32_t, 2> e2 = reference_of("/E2");
    // Three words a reference, the middle one null. Mode 1 leaves it out but still numbers /E2 as
    // 3; mode 3 writes it as Nulref and ends the lines to be continued with "$".
    const std::array<int32_t, 9> three{e1[0], e1[1], 0, 0, 0, 0, e2[0], e2[1], 0};
    show("references mode 1", formatted(ValueBlock{value_code::kReferences, {}, 0, three, {}, 3, 0}, 1));
    show("references mode 3", formatted(ValueBlock{value_code::kReferences, {}, 0, three, {}, 3, 0}, 3));
    // The count claims 1000 references where the block holds three; the formatter has to stop with
    // the words it was given.
    show("references count beyond the block",
         formatted(ValueBlock{value_code::kReferences, {}, 0, three, {}, 1000, 0}, 2));
    // The values lie around the range of name codes: 531442 is read as a name, 531441 just below
    // it as a number, and 400000000 is beyond the range and a number again.
    const std::array<float, 3> mixed{531442.0f, 531441.0f, 400000000.0f};
    show("mixed", appended([&] { QADMIX(mixed, 3); }));
    // The digits of the first number each name an axis, and 7 names none, so nothing is written.
    // The message is read at once, before another call can replace it.
    show("axis 17", appended([] { QPTAXI(17, 45); }));
    say("axis 17 message: " + std::to_string(mr_routine_message()->ModuleNumber()) + " " +
        std::to_string(mr_routine_message()->MessageNumber()) + "\n");
    // Digits 1 and 3 are X and Z with the angle between them in degrees. With a minus the angle is
    // in hundredths, so 4500 also reads 45.
    show("axis 13", appended([] { QPTAXI(13, 45); }));
    show("axis -13", appended([] { QPTAXI(-13, 4500); }));
    show("axis 2 of 1", appended([] { QPTAXI(2, 1); }));
    // With 3 as the first number the second is a p-point, and 1005 is point 5 reversed.
    show("p-point axis", appended([] { QPTAXI(3, 1005); }));
    // The hundreds choose the word: 30 is an angle, 150 a slope, 230 a bearing. An amount above 50
    // loses 50 and is reversed, so 80 reads "reversed angle 30" and 390 "reversed elevation 40".
    // The bar after each keeps trailing blanks visible.
    show("arguments", appended([] {
             for (const int32_t argument : {0, -1, -3, -25, 30, 80, 150, 230, 390, 1545}) {
                 QPTARG(argument);
                 QADAS1('|');
             }
         }));
    show("relations", appended([] { QPTREL(133); }));
    // 3 prints as P3 and 104 as T4. The list stops at 1000, so the 7 behind it does not appear.
    const std::array<int32_t, 4> points{3, 104, 1000, 7};
    show("p-points", formatted(ValueBlock{value_code::kPpoints, {}, 0, points, {}, 4, 0}, 1));
    // Any -1 is true and 0 false. The same array serves the switch below, where a count of 1 takes
    // the first value alone.
    const std::array<int32_t, 2> logicals{-1, 0};
    show("logicals", formatted(ValueBlock{value_code::kLogicals, {}, 0, {}, logicals, 2, 0}, 1));
    show("selection", formatted(ValueBlock{value_code::kSelection, {}, 0, points, {}, 4, 0}, 1));
    show("no selection", formatted(ValueBlock{value_code::kSelection, {}, 0, points, {}, 0, 0}, 1));
    // Four words a connection: the reference, a type and a point. The first gives "P3 of /E1", and
    // the second, with the tube's type and -1, names no point. With a count of 2 the block is a
    // bare reference.
    const std::array<int32_t, 8> connected{e1[0], e1[1], 0, 3, e2[0], e2[1], kImpliedTubeType, -1};
    show("connections", formatted(ValueBlock{44, {}, 0, connected, {}, 8, 0}, 1));
    show("connected reference", formatted(ValueBlock{44, {}, 0, connected, {}, 2, 0}, 1));
    // The same four words are read in three ways by the kind and the count: kind 47 takes 12 as
    // the part number, kind 46 takes the third word as the weld's, and kind 41 writes the
    // reference as numbers.
    const std::array<int32_t, 4> numbered{e1[0], e1[1], 0, 12};
    show("part numbers", formatted(ValueBlock{47, {}, 0, numbered, {}, 4, 0}, 1));
    show("weld", formatted(ValueBlock{46, {}, 0, numbered, {}, 3, 0}, 1));
    show("reference words", formatted(ValueBlock{41, {}, 0, numbered, {}, 2, 0}, 1));
    const std::array<int32_t, 2> names{name_code("EQUI"), name_code("ZONE")};
    show("names", formatted(ValueBlock{value_code::kWords, {}, 0, names, {}, 2, 0}, 1));
    show("switch", formatted(ValueBlock{36, {}, 0, {}, logicals, 1, 0}, 1));
    // As characters in mode 3 the text is left unquoted, because it is a bracketed list. As text
    // with a count of 3 only "( A" is taken, and that is quoted.
    const std::string word_text = "( A B )";
    const std::vector<int32_t> characters(word_text.begin(), word_text.end());
    show(
        "bracketed text mode 3",
        formatted(
            ValueBlock{value_code::kCharacters, {}, 0, characters, {}, static_cast<int32_t>(characters.size()), 0}, 3));
    show("quoted text", formatted(ValueBlock{value_code::kText, {}, 0, characters, {}, 3, 0}, 3));
    // Far from unit length, yet it still prints as plain Y: only the direction counts.
    const std::array<float, 3> scaled{0.0f, 100000.0f, 0.0f};
    show("scaled direction", formatted(ValueBlock{40, scaled, 0, {}, {}, 3, 0}, 1));
    // Kind 23 writes a whole number, so 7.4 becomes 7. With a count of 0, kind 24 writes "unset"
    // and does not look at the value.
    const std::array<float, 1> seven{7.4f};
    show("special 23", formatted(ValueBlock{23, seven, 0, {}, {}, 1, 0}, 1));
    show("special 24 unset", formatted(ValueBlock{24, seven, 0, {}, {}, 0, 0}, 1));
    return 0;
}

TEST_F(QueryOnAbc, AttributeRuleAndMemberListings) {
    const std::string shown = run_checks(listing_checks);
    // The heading, then each attribute of the type in the order of its
    // list, the full name for the name; then the rules, without a heading.
    EXPECT_EQ(answer(shown, "Q ATT"),
              "Attributes:\n"
              "FLNM /E1\n"
              "TYPE EQUI\n"
              "LOCK false\n"
              "OWNER /Z1\n"
              "DESC \n"
              "PURP unset\n"
              "POS unset\n"
              "ORI Y is N and Z is U\n"
              "FUNC unset\n"
              "OBST 0\n"
              "LEVE unset\n"
              "CLASW unset\n"
              "LCLAIM false\n"
              "BUIL false\n"
              "CMPOPT unset\n"
              "TSPE Nulref\n"
              // The user-defined attributes that the sample's dictionary
              // gives equipment, with their defaults.
              ":TAG unset\n"
              ":WEIGHT 2.7\n"
              ":RATED -2\n")
        << shown;
    EXPECT_EQ(answer(shown, "Q RULES"), "Rules:\n  none\n") << shown;
    EXPECT_NE(answer(shown, "Q RULE XLEN").find("XLEN has no rule"), std::string::npos) << shown;
    // The third rule query is the tube's.
    std::size_t tube = 0;
    // Steps from one "Q RULE XLEN" to the next: the first was run on /E1, the second on /BX1 and
    // the third on the tube. Starting one character further on keeps the search from finding the
    // same line again.
    for (int i = 0; i < 3 && tube != std::string::npos; ++i)
        tube = shown.find("* Q RULE XLEN\n", tube + (i > 0 ? 1 : 0));
    EXPECT_NE(answer(shown, "Q RULE XLEN", tube).find("(2,228)"), std::string::npos) << shown;
    EXPECT_EQ(answer(shown, "Q RULES", tube), "") << "an implied tube lists no rules: " << shown;
    const auto line = [&shown](std::string_view label) {
        const std::string start = std::string(label) + ": [";
        const std::size_t at = shown.find(start);
        if (at == std::string::npos) return std::string("<none>");
        const std::size_t end = shown.find("]\n", at);
        return shown.substr(at + start.size(), end - at - start.size());
    };
    // Compared only as far as the "=", since the unnamed box's reference depends on the database.
    EXPECT_TRUE(line("members").starts_with("\n 1 BOX 1  /BX1\n 2 CYLI 1  /C1\n 3 BOX 2  ="))
        << "each type counted apart: " << shown;
    EXPECT_EQ(line("member of a 31st type"), "EQUI /E1\n") << shown;
    EXPECT_EQ(line("saved element"), "Name /E1\n") << shown;
    EXPECT_EQ(answer(shown, "other command"), "\nfrom another command\n") << "the open line ended first: " << shown;
    EXPECT_EQ(line("references mode 1"), "\n 1 /E1\n 3 /E2") << shown;
    EXPECT_EQ(line("references mode 3"), " /E1$\n Nulref$\n /E2") << shown;
    EXPECT_EQ(line("references count beyond the block"), "/E1 Nulref /E2") << shown;
    const std::string mixed = line("mixed");
    EXPECT_EQ(mixed.find("531442"), std::string::npos) << "a name code prints as its name: " << mixed;
    EXPECT_NE(mixed.find(" 531441 "), std::string::npos) << mixed;
    EXPECT_NE(mixed.find("400000000"), std::string::npos) << mixed;
    EXPECT_EQ(line("axis 17"), "") << shown;
    EXPECT_NE(shown.find("axis 17 message: 62 330\n"), std::string::npos) << "a digit 7 is reported: " << shown;
    EXPECT_EQ(line("axis 13"), "X angle 45 Z") << shown;
    EXPECT_EQ(line("axis -13"), "X 45 Z") << "an angle in hundredths: " << shown;
    EXPECT_EQ(line("axis 2 of 1"), "-X") << shown;
    EXPECT_EQ(line("p-point axis"), "-P5") << shown;
    EXPECT_EQ(line("arguments"),
              "0|0 |nearest |2.5|angle 30|reversed angle 30|slope 50|bearing 30|reversed elevation 40|"
              "opposite mirrored angle 45|")
        << shown;
    EXPECT_EQ(line("relations"), "above inside ") << "bits 1 and 32 of 133: " << shown;
    EXPECT_EQ(line("p-points"), "P3 T4") << shown;
    EXPECT_EQ(line("logicals"), "true false") << shown;
    EXPECT_EQ(line("selection"), "The selection cannot be written as text ") << shown;
    EXPECT_EQ(line("no selection"), "unset") << shown;
    EXPECT_EQ(line("connections"), "\nP3 of /E1\nILeave tube of /E2") << shown;
    EXPECT_EQ(line("part numbers"), "/E1 Partnumber 12\nEND") << shown;
    EXPECT_EQ(line("weld"), "/E1 weld 0") << shown;
    EXPECT_TRUE(line("reference words").starts_with("=8193/")) << shown;
    EXPECT_EQ(line("connected reference"), "/E1") << shown;
    EXPECT_EQ(line("names"), "EQUI ZONE ") << shown;
    EXPECT_EQ(line("switch"), "On") << shown;
    EXPECT_EQ(line("bracketed text mode 3"), "( A B )") << "a bracketed list is not quoted: " << shown;
    EXPECT_EQ(line("quoted text"), "'( A'") << shown;
    EXPECT_EQ(line("scaled direction"), "Y") << shown;
    EXPECT_EQ(line("special 23"), "7") << shown;
    EXPECT_EQ(line("special 24 unset"), "unset") << shown;
}

int geometry_checks() {
    put_reals("/Z1", "POS", {1000.0f, 0.0f, 0.0f});
    put_reals("/E1", "POS", {100.0f, 0.0f, 0.0f});
    // A turn of -90 about the vertical takes Y from north to east, which the query words as "Y is
    // E and Z is U".
    put_reals("/E1", "ORI", {0.0f, 0.0f, -90.0f});
    make("/Z1", "PIPE", "/PX1");
    make("/PX1", "BRAN", "/PX1/BX1");
    // Equal north and up parts make a 45 degree rise from north, written "N 45 U".
    put_reals("/PX1/BX1", "HDIR", {0.0f, 0.7071068f, 0.7071068f});

    put_integer("/E1", "OBST", 2);
    {
        const std::array<int32_t, 2> levels{3, 7};
        const int32_t type = type_of("/E1");
        writable("/E1");
        bool ok = false;
        BPUTIA(name_code("LEVE"), levels, 2, reference_of("/E1"), type, ok);
        if (!ok) say("(put of LEVE refused)\n");
    }
    {
        const std::string description = "Feed pump's";
        // The first word holds the length and the characters follow: 11 characters make 12 words.
        // The count passed to BPUTTX is that of the characters alone.
        std::vector<int32_t> text{static_cast<int32_t>(description.size())};
        text.insert(text.end(), description.begin(), description.end());
        const int32_t type = type_of("/E1");
        writable("/E1");
        bool ok = false;
        BPUTTX(name_code("DESC"), text, static_cast<int32_t>(description.size()), reference_of("/E1"), type, ok);
        if (!ok) say("(put of DESC refused)\n");
    }
    go("/PX1/BX1");
    say("--- checks\n");
    run("Q HDIR");
    say("mode 3 HDIR: " + attribute_text(name_code("HDIR"), 3) + "\n");
    go("/E1");
    // The report query comes last, so that the channel printed after the loop is the one it left
    // current.
    for (const std::string_view line :
         {"Q POS", "Q (POS WRT /* )", "Q ORI", "Q OBST", "Q DESC", "Q LEVE", "Q LEVE[2]", "Q OBST REPORT"}) {
        run(line);
    }
    // The current channel is the one it was before the query to the report.
    say("channel after report: " + channel_state().current->name + "\n");
    // The texts the data listing writes, which the assignment reads back.
    for (const char* attribute : {"POS", "ORI", "OBST", "DESC", "OWNER", "TYPE", "LOCK", "LEVE", "MEMB"}) {
        say(std::string("mode 3 ") + attribute + ": " + attribute_text(pack_name_or_key(attribute), 3) + "\n");
    }
    // Kept in a variable so that the call is over before the flag is read; within one
    // concatenation the order of the two would not be fixed.
    const std::string unset = attribute_text(name_code("PURP"), 5);
    say("mode 5 PURP: " + unset + " raw " + std::to_string(QUXRAW()) + "\n");
    return 0;
}

TEST_F(QueryOnAbc, PositionsOrientationsAndTheReportChannel) {
    const std::string shown = run_checks(geometry_checks);
    EXPECT_EQ(answer(shown, "Q POS"), "POS E 100mm N 0mm U 0mm\n") << shown;
    EXPECT_EQ(answer(shown, "Q (POS WRT /* )"), "POS E 1100mm N 0mm U 0mm\n") << shown;
    EXPECT_EQ(answer(shown, "Q ORI"), "ORI Y is E and Z is U\n") << shown;
    EXPECT_EQ(answer(shown, "Q OBST"), "OBST 2\n") << shown;
    EXPECT_EQ(answer(shown, "Q DESC"), "DESC Feed pump's\n") << shown;
    // Only the start is compared, because the "mode 3 HDIR" line printed next has no "* " in front
    // and so counts as part of this answer.
    EXPECT_TRUE(answer(shown, "Q HDIR").starts_with("HDIR N 45 U\n")) << "a direction: " << shown;
    EXPECT_EQ(answer(shown, "Q LEVE"), "LEVE 3 7\n") << shown;
    // The subscript counts from 1, so [2] is the 7 of 3 and 7.
    EXPECT_EQ(answer(shown, "Q LEVE[2]"), "LEVE 7\n") << "one value of an integer array: " << shown;
    // Makes sure the line was printed at all; without this the check for REPORT below would pass
    // on missing output.
    EXPECT_NE(shown.find("channel after report: "), std::string::npos) << shown;
    EXPECT_EQ(shown.find("channel after report: REPORT"), std::string::npos) << shown;
    // The command texts of each kind, as the assignment reads them back.
    for (const char* text : {"mode 3 POS: [E 100 N 0 U 0] 0", "mode 3 ORI: [Y is E and Z is U] 0", "mode 3 OBST: [2] 0",
                             "mode 3 DESC: ['Feed pump''s'] 0", "mode 3 HDIR: [N 45 U] 0", "mode 3 OWNER: [/Z1] 0",
                             "mode 3 TYPE: [EQUI] 0", "mode 3 LOCK: [false] 0", "mode 3 LEVE: [3 7] 0"}) {
        // Besides the plain values, this covers the description, which is quoted with its
        // apostrophe doubled so that it can be read back as one text.
        EXPECT_NE(shown.find(std::string(text) + "\n"), std::string::npos) << text << "\n" << shown;
    }
    EXPECT_NE(shown.find("mode 5 PURP: [unset] 223 raw 1"), std::string::npos) << "unset answered in mode 5: " << shown;
}

// After each line: how many levels of the query buffer are suspended, and
// the text of the current one.
int abandoned_query_checks() {
    make("/E1", "BOX", "/BX1");
    say("--- checks\n");
    put_real("/BX1", "XLEN", 500.0f);
    go("/BX1");
    // Prints both signs of an unfinished query: levels still on the stack and text left in the
    // current buffer.
    const auto levels = [] {
        say("levels " + std::to_string(HQLNIR(query_buffer_record().level_stack)) + " current [" + buffer_text() +
            "]\n");
    };
    // The state before any query, with which the lines printed after each query are compared.
    levels();
    // A qualifier the attribute takes none of abandons the command; so does
    // a refused expression. The second line has composed part of its answer
    // by then.
    for (const std::string_view line : {"Q XLEN (XLEN 1)", "Q YLEN XLEN (XLEN 1)", "Q ('a' * 2)", "Q XLEN"}) {
        run(line);
        levels();
    }
    return 0;
}

// A query abandoned half way writes nothing of its answer and leaves the
// buffer as it found it, so the next query answers as after a clean one.
TEST_F(QueryOnAbc, AnAbandonedQueryLeavesNoLevelBehind) {
    // The three refused lines run before a plain one in the same session, so anything they left
    // behind would show in the levels or in the last answer.
    const std::string shown = run_checks(abandoned_query_checks);
    EXPECT_NE(shown.find("levels 0 current []\n* Q XLEN (XLEN 1)\n"), std::string::npos) << shown;
    for (const std::string line : {"Q XLEN (XLEN 1)", "Q YLEN XLEN (XLEN 1)", "Q ('a' * 2)"}) {
        const std::string answered = answer(shown, line);
        EXPECT_NE(answered.find("("), std::string::npos) << line << ": refused with a message\n" << shown;
        // "LEN 500" would be the value of XLEN, and "LEN 0" below that of YLEN, which the second
        // line has already composed when it is refused.
        EXPECT_EQ(answered.find("LEN 500"), std::string::npos) << line << ": nothing of the answer\n" << shown;
        EXPECT_EQ(answered.find("LEN 0"), std::string::npos) << line << ": nothing of the answer\n" << shown;
        // The error shows the line; the levels follow it.
        EXPECT_NE(shown.find(line + "\nlevels 0 current []\n"), std::string::npos) << line << "\n" << shown;
    }
    // No "* " line follows the last query, so its levels line belongs to the answer and is part of
    // the expected text.
    EXPECT_EQ(answer(shown, "Q XLEN"), "XLEN 500mm\nlevels 0 current []\n") << shown;
}

}  // namespace
}  // namespace krv::testing
