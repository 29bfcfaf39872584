// What welds weld and what spools hold as a whole, on ABC's spooling
// database: welds, a joint, a single weld and a weld-data element made in
// the child at the elbow /P2-E1 and the tee /P2-T1 of /P2/B1 (specification /A1),
// the owners of /P2-SP1's elements, and its box that the spatial map does
// not hold. Each row reads the weld's bore, specification, shop flag and
// position through the getters and through the family.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "database/access/family_registration.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/access/spool_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "project_commands_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// Turns a reference into text that can stand in an expected line. Null is tested before the names,
// so a getter that hands back a null reference prints "null", while a reference outside these four
// elements prints "?". An element that a new check expects by name must be added to this list.
std::string known_name(std::span<const int32_t, 2> reference) {
    if (is_null_reference(reference)) return "null";
    for (const char* name : {"/A1", "/P2/B1", "/P2-E1", "/P2-T1"}) {
        const ElementRef r = sample_element(name);
        if (r[0] == reference[0] && r[1] == reference[1]) return name;
    }
    return "?";
}

// Rounds to one decimal so that small float differences do not change the compared text. A value
// such as -0.04 would otherwise print as "-0.0"; below 0.05 in size it is replaced by plain zero
// first.
std::string figure(float value) {
    std::array<char, 32> text{};
    // What rounds to zero reads 0.0 whatever its sign.
    const double shown = std::fabs(value) < 0.05F ? 0.0 : static_cast<double>(value);
    // snprintf cuts at 31 characters and still ends the text, so even a huge float cannot run past
    // the buffer.
    std::snprintf(text.data(), text.size(), "%.1f", shown);
    return text.data();
}

// A weld element made in the drawing, with its ends (reference, type, end
// number) or its welded element.
ElementRef made_weld(int32_t type, const std::vector<int32_t>& ends) {
    // Creation works from the current element, so the drawing is made current again for each weld,
    // wherever the previous step left off. The new element is then current, which is how its
    // reference is obtained and why the puts below need no target.
    go_to_reference(sample_element("/P2-SD"));
    DCREAT(kDbDirectionFromEnd, type);
    const ElementRef weld = current_reference();
    if (type == name_code("RWELD")) {
        const std::array<int32_t, 1> data{0};
        // A single weld keeps its element as the key of table row 1: two key words, the reference,
        // and one data word. Type and end number are not stored for it.
        DPUTIT(name_code("RWDTBL"), 1, ends, 2, data, 1);
    } else if (!ends.empty()) {
        // The whole end list goes in as one array, four words an end, so two ends give a count of
        // 8. An empty list stores nothing, which is how the weld without ends is made.
        DPUTIA(name_code("WLDP"), ends, static_cast<int32_t>(ends.size()));
    }
    // A failed put is reported as an output line instead of stopping the run. The error is then
    // cleared so that it is not still standing when the next element is made.
    if (db_last_error() != 0) check_output_line("(weld not made: " + std::to_string(db_last_error()) + ")");
    db_clear_error();
    return weld;
}

// A weld as the spooling makes it: no end list, its ends the two rows
// (reference, tube flag, end number) of its table.
ElementRef spooled_weld(const std::vector<int32_t>& first, const std::vector<int32_t>& second) {
    go_to_reference(sample_element("/P2-SD"));
    DCREAT(kDbDirectionFromEnd, name_code("IWELD"));
    const ElementRef weld = current_reference();
    const std::array<int32_t, 1> data{99};
    // Each end is one table row whose key is the four words from row_words; the first end must go
    // to row 1 and the second to row 2.
    DPUTIT(name_code("IWDTBL"), 1, first, 4, data, 1);
    DPUTIT(name_code("IWDTBL"), 2, second, 4, data, 1);
    if (db_last_error() != 0) check_output_line("(weld not made: " + std::to_string(db_last_error()) + ")");
    db_clear_error();
    return weld;
}

// Key of one row for spooled_weld. The third word is 1 when the end lies on the element's tube and
// 0 when it lies on the element itself.
std::vector<int32_t> row_words(std::string_view name, int32_t tube_flag, int32_t end) {
    const ElementRef r = sample_element(name);
    return {r[0], r[1], tube_flag, end};
}

// One end for made_weld's list. It differs from row_words in its third word, a packed type name:
// "TUBI" beside the elbow's reference means the elbow's tube, where the table row uses a flag.
std::vector<int32_t> end_words(std::string_view name, std::string_view type, int32_t end) {
    const ElementRef r = sample_element(name);
    return {r[0], r[1], pack_name(type), end};
}

// Puts the second end's words behind the first's. The first list is taken by value, so the
// caller's stays unchanged.
std::vector<int32_t> joined(std::vector<int32_t> a, const std::vector<int32_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The four welded-element getters, then the same through the family.
std::string weld_row(const ElementRef& weld, int32_t type) {
    // Results start at values the checks do not expect, so a getter that leaves its output
    // untouched shows in the row. The status variable is shared by all eight calls and must be
    // added to the text before the next call overwrites it.
    float bore = -1.0F;
    int32_t status = -1;
    GATWBO(weld, type, bore, status);
    std::string row = "bore " + figure(bore) + " " + std::to_string(status);
    std::array<int32_t, 2> specification{-1, -1};
    bool found = true;
    GATWSP(weld, type, specification, found, status);
    row += ", spec " + known_name(specification) + (found ? " found " : " not found ") + std::to_string(status);
    // Starts true so that "false 201" in an expected row proves the getter wrote false although it
    // failed.
    bool shop = true;
    GATWSH(weld, type, shop, status);
    row += std::string(", shop ") + (shop ? "true " : "false ") + std::to_string(status);
    std::array<float, 3> position{-1, -1, -1};
    GATWPO(weld, type, position, status);
    row += ", at (" + figure(position[0]) + " " + figure(position[1]) + " " + figure(position[2]) + ") " +
           std::to_string(status);

    GATRE1(weld, type, name_code("WBORE"), bore, status);
    row += " | " + figure(bore) + " " + std::to_string(status);
    GATRF1(weld, type, name_code("WSPEC"), specification, status);
    row += ", " + known_name(specification) + " " + std::to_string(status);
    // The family returns the logical as an integer. Any value but zero counts as true, since true
    // is stored as -1 in these checks.
    int32_t flag = 0;
    GATLG1(weld, type, name_code("WSHOP"), flag, status);
    row += std::string(", ") + (flag != 0 ? "true " : "false ") + std::to_string(status);
    GATPS1(weld, type, name_code("WJPOS"), position, status);
    row += ", (" + figure(position[0]) + " " + figure(position[1]) + " " + figure(position[2]) + ") " +
           std::to_string(status);
    return row;
}

// Room is counted in references and each takes two words, so 10 gives a buffer of 20. With room 0
// the buffer is empty and the expected count is 0, so the loop reads nothing; it relies on the
// count never exceeding the room.
std::string spool_owners(std::string_view name, int32_t type, std::size_t room) {
    std::vector<int32_t> references(2 * room);
    int32_t count = -1;
    int32_t status = -1;
    GATSBR(sample_element(name), type, 0, references, count, status);
    std::string text = "status " + std::to_string(status) + " count " + std::to_string(count);
    for (int32_t i = 0; i < count; ++i) {
        text += " " + known_name(std::span<const int32_t, 2>(references.data() + 2 * i, 2));
    }
    return text;
}

// Only status and count are printed. The extents are passed because the call needs somewhere to
// put them.
std::string spool_box(std::string_view name, int32_t type) {
    std::array<float, 3> extents{};
    int32_t count = -1;
    int32_t status = -1;
    GATSPV(sample_element(name), type, extents, count, status);
    return "status " + std::to_string(status) + " count " + std::to_string(count);
}

// Stores true as -1 and leaves the element current. The change stays for the rest of the run, so
// the order of the calls in weld_checks decides what later rows read.
void set_shop(std::string_view name) {
    go_to_reference(sample_element(name));
    DPUTL(name_code("SHOP"), -1);
    db_clear_error();
}

int weld_checks() {
    ISOPPG();
    KRVPPG();
    const int32_t weld = name_code("IWELD");
    const int32_t joint = name_code("IJOINT");
    const ElementRef both_ends = made_weld(weld, joined(end_words("/P2-E1", "ELBO", 2), end_words("/P2-T1", "TEE", 1)));
    // End number -1 takes the tee out of the weld: the expected position is the elbow's p2 at
    // 50.8, not the mid point.
    const ElementRef one_end = made_weld(weld, joined(end_words("/P2-E1", "ELBO", 2), end_words("/P2-T1", "TEE", -1)));
    // End number 0 does the same for the first end, leaving the tee's p1 at 436.5. With both ends
    // in play the position is (50.8 + 436.5) / 2, about 243.6.
    const ElementRef second_only = made_weld(joint, joined(end_words("/P2-E1", "ELBO", 0), end_words("/P2-T1", "TEE", 1)));
    const ElementRef on_tube = made_weld(joint, joined(end_words("/P2-E1", "TUBI", 2), end_words("/P2-T1", "TEE", 1)));
    const ElementRef without_ends = made_weld(weld, {});
    const ElementRef single = made_weld(name_code("RWELD"), {sample_element("/P2-E1")[0], sample_element("/P2-E1")[1]});
    const ElementRef data = made_weld(name_code("AWELD"), {});
    // The expected text begins with this line, so the seven elements above are made before it.
    check_output_line("--- checks");
    check_output_line("elbow p2 " + weld_row(one_end, weld));
    check_output_line("elbow p2, tee p1 " + weld_row(both_ends, weld));
    check_output_line("tee p1 " + weld_row(second_only, joint));
    check_output_line("elbow's tube, tee p1 " + weld_row(on_tube, joint));
    check_output_line("no ends " + weld_row(without_ends, weld));
    // The spooled welds are made while the line is being built, so a message about a failed put
    // would come out just ahead of its row.
    check_output_line("rows elbow p2, tee p1 " +
                      weld_row(spooled_weld(row_words("/P2-E1", 0, 2), row_words("/P2-T1", 0, 1)), weld));
    check_output_line("rows elbow's tube, tee p1 " +
                      weld_row(spooled_weld(row_words("/P2-E1", 1, 2), row_words("/P2-T1", 0, 1)), weld));
    check_output_line("single " + weld_row(single, name_code("RWELD")));
    check_output_line("weld data " + weld_row(data, name_code("AWELD")));
    // A spool is no weld, so all eight reads are expected to give 201 with zero, null or false
    // results.
    check_output_line("spool " + weld_row(sample_element("/P2-SP1"), name_code("SPOOL")));
    // The two flags are set one after the other to show that the elbow's alone is not enough: the
    // weld still reads false here and turns true only once the tee is set as well.
    set_shop("/P2-E1");
    check_output_line("elbow shop " + weld_row(both_ends, weld));
    set_shop("/P2-T1");
    check_output_line("both shop " + weld_row(both_ends, weld));
    // The weld-data element has no name for set_shop to look up, so it is made current by
    // reference. Its shop flag is its own, readable with status 0 even though bore, specification
    // and position give 201.
    go_to_reference(data);
    DPUTL(name_code("SHOP"), -1);
    db_clear_error();
    check_output_line("weld data shop " + weld_row(data, name_code("AWELD")));

    check_output_line("owners of the spool " + spool_owners("/P2-SP1", name_code("SPOOL"), 10));
    check_output_line("owners of the drawing " + spool_owners("/P2-SD", name_code("SPLDRG"), 10));
    // No room gives status 154, distinct from the 201 of an element type that is not accepted, as
    // in the next check.
    check_output_line("owners, no room " + spool_owners("/P2-SP1", name_code("SPOOL"), 0));
    check_output_line("owners of a register " + spool_owners("/P2-ISO", name_code("ISOREG"), 10));
    // Zeroed so that the first reference prints as "null" if the family call fills in nothing.
    std::array<int32_t, 20> words{};
    int32_t count = -1;
    int32_t status = -1;
    GATREF(sample_element("/P2-SP1"), name_code("SPOOL"), name_code("SPLPAR"), 0, 0, name_code("BRAN"), words, count,
           status);
    check_output_line("family owners status " + std::to_string(status) + " count " + std::to_string(count) + " " +
                      known_name(std::span<const int32_t, 2>(words.data(), 2)));
    check_output_line("box of the spool " + spool_box("/P2-SP1", name_code("SPOOL")));
    // A field is refused by type with 201, whereas the spool above is accepted and gives 223
    // because it has no box to return.
    check_output_line("box of the field " + spool_box("/P2-FW1", name_code("FIELD")));
    return 0;
}

class WeldGettersOnAbc : public ProjectCommands {};

TEST_F(WeldGettersOnAbc, WeldedElementsAndSpoolsAsAWhole) {
    const Outcome outcome = check_on_design(weld_checks);
    // Checked first and fatally, so a child that failed shows its own output instead of a long
    // text mismatch.
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // All rows are compared as one text, so a check added, removed or moved in weld_checks needs
    // the same change here. In a weld row the part left of the bar comes from the direct getters
    // and the part right of it from the family; each value is followed by its status.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "elbow p2 bore 50.0 0, spec /A1 found 0, shop false 0, at (50.8 2000.0 1000.0) 0 | 50.0 0, /A1 0, false 0, (50.8 2000.0 1000.0) 0\n"
              // Both ends: the mid point of the elbow's p2 and the tee's p1.
              "elbow p2, tee p1 bore 50.0 0, spec /A1 found 0, shop false 0, at (243.6 2000.0 1000.0) 0 | 50.0 0, /A1 0, false 0, (243.6 2000.0 1000.0) 0\n"
              "tee p1 bore 50.0 0, spec /A1 found 0, shop false 0, at (436.5 2000.0 1000.0) 0 | 50.0 0, /A1 0, false 0, (436.5 2000.0 1000.0) 0\n"
              "elbow's tube, tee p1 bore 50.0 0, spec /A1 found 0, shop false 0, at (243.6 2000.0 1000.0) 0 | 50.0 0, /A1 0, false 0, (243.6 2000.0 1000.0) 0\n"
              "no ends bore 0.0 201, spec null not found 201, shop false 201, at (0.0 0.0 0.0) 201 | 0.0 201, null 201, false 201, (0.0 0.0 0.0) 201\n"
              // Without an end list the rows of the weld's table are its ends.
              "rows elbow p2, tee p1 bore 50.0 0, spec /A1 found 0, shop false 0, at (243.6 2000.0 1000.0) 0 | 50.0 0, /A1 0, false 0, (243.6 2000.0 1000.0) 0\n"
              "rows elbow's tube, tee p1 bore 50.0 0, spec /A1 found 0, shop false 0, at (243.6 2000.0 1000.0) 0 | 50.0 0, /A1 0, false 0, (243.6 2000.0 1000.0) 0\n"
              // A single weld's element is read as an attachment at its end
              // 1: the elbow's bore and origin there, its branch's
              // specification and its own shop flag (stored true).
              "single bore 50.0 0, spec /A1 found 0, shop true 0, at (0.0 2000.0 1000.0) 0 | 50.0 0, /A1 0, true 0, (0.0 2000.0 1000.0) 0\n"
              "weld data bore 0.0 201, spec null not found 201, shop false 0, at (0.0 0.0 0.0) 201 | 0.0 201, null 201, false 0, (0.0 0.0 0.0) 201\n"
              "spool bore 0.0 201, spec null not found 201, shop false 201, at (0.0 0.0 0.0) 201 | 0.0 201, null 201, false 201, (0.0 0.0 0.0) 201\n"
              "elbow shop bore 50.0 0, spec /A1 found 0, shop false 0, at (243.6 2000.0 1000.0) 0 | 50.0 0, /A1 0, false 0, (243.6 2000.0 1000.0) 0\n"
              "both shop bore 50.0 0, spec /A1 found 0, shop true 0, at (243.6 2000.0 1000.0) 0 | 50.0 0, /A1 0, true 0, (243.6 2000.0 1000.0) 0\n"
              "weld data shop bore 0.0 201, spec null not found 201, shop true 0, at (0.0 0.0 0.0) 201 | 0.0 201, null 201, true 0, (0.0 0.0 0.0) 201\n"
              "owners of the spool status 0 count 1 /P2/B1\n"
              "owners of the drawing status 0 count 1 /P2/B1\n"
              "owners, no room status 154 count 0\n"
              "owners of a register status 201 count 0\n"
              "family owners status 0 count 1 /P2/B1\n"
              "box of the spool status 223 count 0\n"
              "box of the field status 201 count 0\n") << outcome.err;
}

}  // namespace
}  // namespace krv::testing
