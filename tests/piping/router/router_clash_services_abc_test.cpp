// The router's clash check, volume queries, constraint readers and
// connection questions on the sample: the boxes of /ZONEC (/BC1 overlaps
// /BC2, /BC4 touches /BC5, /BC3 is clear), /P2/B1's stored constraints and
// its flange. Each check prints a line; the test compares them.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "checks/clash/clash_start.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/element_changes.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "language/expressions/compiled_results.h"
#include "language/macro/command_engine.h"
#include "module/krvmain/router_state.h"
#include "piping/router/router/router_module_state.h"
#include "query/selection_results.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "language/values/element_identifiers.h"
#include "piping/autorouter/router/clash_check.h"
#include "piping/autorouter/router/connection_queries.h"
#include "piping/autorouter/router/ppoint_queries.h"
#include "piping/autorouter/router/volume_queries.h"
#include "parameter_notes.h"
#include "project_commands_fixture.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

using Box = std::array<float, 6>;

// The six values are two corners, the low x, y, z first and then the high ones, as the volumes
// passed to found_in are also written.
std::string box_text(const Box& b) {
    return triple(std::span<const float, 3>(b.data(), 3)) + "-" + triple(std::span<const float, 3>(b.data() + 3, 3));
}

// A reference is two words and both have to agree. An element outside the list prints as "other",
// so an unexpected find still shows up in the compared text.
std::string clash_name_of(std::span<const int32_t, 2> reference) {
    const std::array<std::string_view, 11> names{"/BC1",   "/BC2",   "/BC3",  "/BC4",  "/BC5", "/EQC1",
                                                 "/EQC2",  "/P2/B1", "/P2-E1", "/P2-T1", "/P2-V1"};
    for (std::string_view n : names) {
        if (element(n)[0] == reference[0] && element(n)[1] == reference[1]) return std::string(n);
    }
    return "other";
}

// The count of the first list is passed separately so that a case can claim more references than
// the vector holds. The count of the second follows from its size, at two words a reference. A
// flag of 1 is a clash.
std::string clash(std::string_view name, const std::vector<int32_t>& first, int32_t first_count,
                  const std::vector<int32_t>& second = {}) {
    // The flags and the status start at -1, a value no expected line has, so a check that returned
    // without setting them would fail the comparison.
    int32_t flags = -1;
    Box arrive{};
    Box leave{};
    int32_t status = -1;
    ROCLCK(element(name), first, first_count, second, static_cast<int32_t>(second.size() / 2), flags, arrive, leave,
           status);
    return std::string(name) + " flags " + std::to_string(flags) + " status " + std::to_string(status) + " boxes " +
           box_text(arrive) + " " + box_text(leave);
}

std::string found_in(const Box& volume) {
    int32_t list = 0;
    ZAPVOL(volume, list);
    std::string text = "found";
    // A list of 0 means that nothing was found and there is no list to measure.
    const int32_t words = list == 0 ? 0 : HQLNIR(list);
    // Entries are three words long and counted from 1; the first two are the reference and the
    // third is passed over. Two finds make six words, read at 1 and 4; at 7 the test 9 <= 6 ends
    // the loop, so a cut-off entry would not be read either.
    for (int32_t at = 1; at + 2 <= words; at += 3) {
        const std::array<int32_t, 2> reference{HGETI1(list, at), HGETI1(list, at + 1)};
        text += " " + clash_name_of(reference);
    }
    // The list belongs to the caller once ZAPVOL has made it, so it is deleted here after its
    // references have been turned into names.
    if (list != 0) HDLTEL(list);
    return text;
}

// The compiled code a query leaves for the command given (a selection or an
// expression), as the rule commands store it.
std::vector<int32_t> compiled_selection(std::string_view text) {
    // The line goes to ZEKDO1 with its newline and its length, so both are made from the same
    // string.
    const std::string typed = "Q " + std::string(text) + "\n";
    ZEKDO1(typed, static_cast<int32_t>(typed.size()));
    std::vector<int32_t> words(2000);
    int32_t status = 0;
    ATGTST(words, status);
    if (status != 0) return {};
    // The first word gives the length of the code, itself included. The rest of the 2,000 words is
    // cut off, because the vector's size is what is later stored as the length of the rule's
    // attribute.
    words.resize(static_cast<std::size_t>(words[0]));
    return words;
}

// Differs from compiled_selection in fetching the result with EXGTST, as an expression. A failure
// gives an empty vector, which excuse_when would store as no test at all.
std::vector<int32_t> compiled_test(std::string_view text) {
    type_command_line("Q " + std::string(text));
    std::vector<int32_t> code(2000);
    int32_t type = 0;
    int32_t status = -1;
    EXGTST(code, type, status);
    if (status != 0) return {};
    code.resize(static_cast<std::size_t>(code[0]));
    return code;
}

// A clash-exception rule for boxes, the only one of the working rule list.
std::array<int32_t, 2> box_clash_exception(const std::vector<int32_t>& boxes) {
    // The rule is made under the current element, so the position has to be on /P2-RULES before
    // CRNOUN.
    go_to_reference(element("/P2-RULES"));
    const std::string name = "/RRCLEX";
    // The name is handed over with one character in each word, not as packed text.
    const std::vector<int32_t> letters(name.begin(), name.end());
    bool done = false;
    CRNOUN(name_code("RRUL"), kDbDirectionFromEnd, letters, static_cast<int32_t>(letters.size()), done);
    db_clear_error();
    const std::array<int32_t, 2> rule = element(name);
    bool ok = false;
    // The selection says which elements the rule is about. No test is stored yet, and without one
    // the rule excuses nothing: the first line for /BC1 still reports its clash.
    BPUTIA(name_code("RRSEL"), boxes, static_cast<int32_t>(boxes.size()), rule, name_code("RRUL"), ok);
    BPUTI(name_code("RKIND"), kClashExceptionPurpose, rule, name_code("RRUL"), ok);
    db_clear_error();
    int32_t area = 0;
    HCRTAR(" ", area);
    int32_t list = 0;
    HCRTEL(area, 1, 0, list);
    // The router's settings point at this list, which is filled afterwards and not deleted here,
    // as the checks go on using it. It starts with 1 and then takes the two words of the rule and
    // 201.
    router_settings().work_elements = {list, 0};
    HLENIR(list, 1);
    HPUTI1(list, 1, 1);
    HPUTI1(list, 0, rule[0]);
    HPUTI1(list, 0, rule[1]);
    HPUTI1(list, 0, 201);
    RTSHIE(0);
    return rule;
}

// Replaces the test stored before, so the rule has one test at a time and the cases do not add up.
// An empty vector takes the test away.
void excuse_when(std::span<const int32_t, 2> rule, const std::vector<int32_t>& test) {
    bool ok = false;
    BPUTIA(name_code("RRTST"), test, static_cast<int32_t>(test.size()), rule, name_code("RRUL"), ok);
    db_clear_error();
}

int clash_service_checks() {
    DCXINI();
    type_command_line("MAP BUILD");
    // The rule and both tests are compiled before the opening line is printed, which keeps what
    // the queries print out of the compared text.
    const std::array<int32_t, 2> exception = box_clash_exception(compiled_selection("ALL BOX"));
    const std::vector<int32_t> at_bc3 = compiled_test("(NAME EQ '/BC3')");
    const std::vector<int32_t> at_bc2 = compiled_test("(NAME EQ '/BC2')");
    put_line("--- checks");
    const std::vector<int32_t> none;
    put_line(clash("/BC1", none, 0));
    // /EQC2 is excluded once through the first list and once through the second, and either has to
    // clear the clash of /BC1.
    const std::array<int32_t, 2> eqc2 = element("/EQC2");
    // /BC2 lies below the excluded equipment.
    put_line(clash("/BC1", {eqc2[0], eqc2[1]}, 1));
    put_line(clash("/BC1", none, 0, {eqc2[0], eqc2[1]}));
    put_line(clash("/BC3", none, 0));
    put_line(clash("/BC4", none, 0));
    // A count beyond the array, and beyond the room, is a clash, never clear.
    put_line(clash("/BC3", {eqc2[0], eqc2[1]}, 2));
    // Here the vector does hold as many references as the count says, so the only thing exceeded
    // is the room for exclusions.
    put_line(clash("/BC3", std::vector<int32_t>(2 * (kClashExclusionRoom + 1)), kClashExclusionRoom + 1));
    // A rule excuses the clash with /BC2 only.
    excuse_when(exception, at_bc3);
    // The test is true at /BC3 alone, so the clash with /BC2 stands; with the other test it goes.
    // The pair shows that the test looks at the element clashed with.
    put_line("not excused " + clash("/BC1", none, 0));
    excuse_when(exception, at_bc2);
    put_line("excused " + clash("/BC1", none, 0));
    excuse_when(exception, {});

    // World boxes: /BC1 spans x 19500 to 20500, /BC2 20400 to 21400.
    put_line(found_in({20450, -100, 400, 20460, 100, 600}));
    put_line(found_in({19000, -100, 400, 19100, 100, 600}));
    put_line(found_in({-90000, -90000, -90000, -89000, -89000, -89000}));
    Box cut{};
    int32_t status = -1;
    // The volume starts inside /BC1 at 20000 and runs past its end, so the common part stops at
    // 20500. In y and z the volume is the smaller and its own limits come back.
    BOXINT(element("/BC1"), name_code("BOX"), Box{20000, -100, 0, 21000, 100, 600}, cut, status);
    put_line("cut " + box_text(cut) + " status " + std::to_string(status));
    // The same box is passed again, still holding the last result, so the zeros expected show that
    // it was reset. Having no geometry is not an error: the status is 0.
    BOXINT(element("/EQC1"), name_code("EQUI"), Box{20000, -100, 0, 21000, 100, 600}, cut, status);
    put_line("no geometry " + box_text(cut) + " status " + std::to_string(status));

    const std::array<int32_t, 2> branch = element("/P2/B1");
    std::array<float, 3> at{};
    std::array<float, 3> first{};
    std::array<float, 3> second{};
    bool has_first = false;
    bool has_second = false;
    int32_t placement = 0;
    std::array<int32_t, 2> after{};
    bool stored = false;
    // The two flags print side by side: "10" means that the first vector is given and the second
    // is not.
    QIPPNT(branch, 1, at, has_first, first, has_second, second, placement, after, stored, status);
    put_line("point 1 " + triple(at) + " " + std::to_string(has_first) + std::to_string(has_second) + " kind " +
             std::to_string(placement) + " after " + clash_name_of(after) + " status " + std::to_string(status));
    // The outputs still hold the values of point 1 here, so nothing but the status is printed. A
    // number past the stored points and an element without constraints both give 565.
    QIPPNT(branch, 9, at, has_first, first, has_second, second, placement, after, stored, status);
    put_line("point 9 status " + std::to_string(status));
    QIPPNT(element("/BC1"), 1, at, has_first, first, has_second, second, placement, after, stored, status);
    put_line("point of a box status " + std::to_string(status));

    // The flag picks the end: true is the leave end of a component but the head of a branch, false
    // the arrive end or the tail. A box has neither and gives 0.
    put_line("fit E1 arrive " + std::to_string(QCONTY(element("/P2-E1"), false)) + " FL1 leave " +
             std::to_string(QCONTY(element("/P2-FL1"), true)) + " branch head " +
             std::to_string(QCONTY(branch, true)) + " tail " + std::to_string(QCONTY(branch, false)) + " box " +
             std::to_string(QCONTY(element("/BC1"), true)));
    // The gasket meets the valve's arrive end whatever the types say; a box
    // is no branch member.
    put_line("connect G1 " + std::to_string(ROBRCN(element("/P2-G1"), true)) + " box " +
             std::to_string(ROBRCN(element("/BC1"), true)) + " forward " + std::to_string(IDQFOR()));
    put_line("--- end");
    return 0;
}

class RouterClashServicesOnAbc : public ProjectCommands {};

// The results come back as one text, so one changed check fails the whole comparison. The status
// tells the two kinds of 1 apart: 0 goes with a clash that was found, 584 with a check that could
// not take its exclusions.
TEST_F(RouterClashServicesOnAbc, ClashesVolumesConstraintsAndFits) {
    const Outcome outcome = check_on_design(clash_service_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // Touches, excluded elements and those below an excluded one do not
    // count; a check given more than it holds is a clash.
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "/BC1 flags 1 status 0 boxes (0 0 0)-(0 0 0) (0 0 0)-(0 0 0)\n"
              "/BC1 flags 0 status 0 boxes (0 0 0)-(0 0 0) (0 0 0)-(0 0 0)\n"
              "/BC1 flags 0 status 0 boxes (0 0 0)-(0 0 0) (0 0 0)-(0 0 0)\n"
              "/BC3 flags 0 status 0 boxes (0 0 0)-(0 0 0) (0 0 0)-(0 0 0)\n"
              "/BC4 flags 0 status 0 boxes (0 0 0)-(0 0 0) (0 0 0)-(0 0 0)\n"
              "/BC3 flags 1 status 584 boxes (0 0 0)-(0 0 0) (0 0 0)-(0 0 0)\n"
              "/BC3 flags 1 status 584 boxes (0 0 0)-(0 0 0) (0 0 0)-(0 0 0)\n"
              "not excused /BC1 flags 1 status 0 boxes (0 0 0)-(0 0 0) (0 0 0)-(0 0 0)\n"
              "excused /BC1 flags 0 status 0 boxes (0 0 0)-(0 0 0) (0 0 0)-(0 0 0)\n"
              "found /BC1 /BC2\n"
              "found\n"
              "found\n"
              "cut (20000 -100 0)-(20500 100 600) status 0\n"
              "no geometry (0 0 0)-(0 0 0) status 0\n"
              "point 1 (250 2000 1000) 10 kind 106 after /P2-E1 status 0\n"
              "point 9 status 565\n"
              "point of a box status 565\n"
              "fit E1 arrive 1 FL1 leave 1 branch head 1 tail 1 box 0\n"
              "connect G1 0 box 0 forward 1\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
