// The numbers PRTSRT gives part entries made on the sample's components, read
// back from the model: identical elbows of two branches one after another,
// shop parts spool by spool before the field parts, and a bolt item's number
// at its index in PTNB.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "database/access/family_registration.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "drawings/spool/prtnum/number_assignment.h"
#include "drawings/spool/prtnum/numbering_record.h"
#include "drawings/spool/prtnum/part_entries.h"
#include "numbering_work.h"
#include "project_commands_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

constexpr int32_t kComponentNumber = name_code("PTNO");
constexpr int32_t kBoltNumbers = name_code("PTNB");

struct Part {
    std::string_view name;
    int32_t part_class;
    int32_t group;
    int32_t spool;
    int32_t bore;
    int32_t position;
    int32_t branch;
};

void component_entry(const Part& part) {
    const std::array<int32_t, 2> element = sample_element(part.name);
    static int32_t id = 0;
    const std::array<int32_t, kComponentEntryWords> words{
        ++id, kPartComponent, element[0], element[1], part.part_class, part.group, part.spool, part.bore, 0, 0,
        part.position, part.branch, 0};
    PRTCSE(words);
}

std::string numbers_of(std::initializer_list<std::string_view> names) {
    std::string text;
    for (const std::string_view name : names) {
        go_to_reference(sample_element(name));
        int32_t number = 0;
        DGETI(kComponentNumber, number);
        db_clear_error();
        text += std::string(text.empty() ? "" : " ") + std::string(name) + "=" + std::to_string(number);
    }
    return text;
}

std::string bolt_numbers_of(std::string_view name) {
    go_to_reference(sample_element(name));
    std::array<int32_t, kMaxBoltItems> values{};
    int32_t count = kMaxBoltItems;
    DGETIA(kBoltNumbers, values, count);
    db_clear_error();
    std::string text = std::string(name) + " PTNB";
    for (int32_t i = 0; i < count; ++i) text += " " + std::to_string(values[static_cast<std::size_t>(i)]);
    return text;
}

void number_from(int32_t highest, bool per_spool, int32_t highest_spool) {
    NumberingRecord& record = numbering_record();
    record.highest_number = highest;
    record.per_spool = logical_word(per_spool);
    record.highest_spool = highest_spool;
    PRTSRT();
    check_output_line("highest " + std::to_string(record.highest_number));
    PRTDEL();
}

int number_write_checks() {
    KRVPPG();
    CATPPG();
    start_numbering_work();
    check_output_line("--- checks");
    numbering_record().mode = kModeNumber;
    // Three elbows of one specification, the last in branch 2 but listed
    // first, and a tee, which is numbered before elbows.
    component_entry({"/P2-E1", kClassShop, 3, 1, 50, 1, 2});
    component_entry({"/T1", kClassShop, 2, 1, 50, 3, 1});
    component_entry({"/EL2", kClassShop, 3, 1, 50, 2, 1});
    component_entry({"/EL1", kClassShop, 3, 1, 50, 1, 1});
    number_from(40, false, 0);
    check_output_line(numbers_of({"/T1", "/EL1", "/EL2", "/P2-E1"}));
    // Per spool: spool 1, spool 2, the shop part without a spool, then the
    // field part.
    component_entry({"/V1", kClassField, 6, 1, 50, 6, 1});
    component_entry({"/P2-E3", kClassShop, 3, 0, 50, 1, 3});
    component_entry({"/P2-E2", kClassShop, 3, 2, 50, 8, 2});
    component_entry({"/P2-E4", kClassShop, 3, 1, 50, 3, 3});
    number_from(0, true, 2);
    check_output_line(numbers_of({"/P2-E4", "/P2-E2", "/P2-E3", "/V1"}));
    // Bolt items of /FL1: index word 1003 is index 3; an index past the 20
    // numbers is refused, nothing written past them, and its number given
    // back (7 + 1).
    const std::array<int32_t, 2> flange = sample_element("/FL1");
    const std::array<int32_t, kBoltEntryWords> bolt{1, kPartBolt, flange[0], flange[1], kClassField, 5, 1, 16, 45, 4,
                                                    1, 1003};
    const std::array<int32_t, kBoltEntryWords> past{2, kPartBolt, flange[0], flange[1], kClassField, 5, 1, 16, 45, 4,
                                                    1, 21};
    PRTCSE(past);
    PRTCSE(bolt);
    number_from(7, false, 0);
    check_output_line(bolt_numbers_of("/FL1"));
    return 0;
}

// The same entries numbered with the elements' types taken from the sort and
// read again for each reference and number: an entry whose element is gone
// among them, which the sort drops with its message.
std::string typed_round(bool from_sort) {
    group_types_from_sort() = from_sort;
    component_entry({"/P2-E1", kClassShop, 3, 1, 50, 1, 2});
    const std::array<int32_t, 2> elbow = sample_element("/EL1");
    static int32_t id = 100;
    const std::array<int32_t, kComponentEntryWords> gone{
        ++id, kPartComponent, elbow[0], 999999, kClassShop, 3, 1, 50, 0, 0, 2, 2, 0};
    PRTCSE(gone);
    component_entry({"/EL2", kClassShop, 3, 1, 50, 2, 1});
    component_entry({"/T1", kClassShop, 2, 1, 50, 3, 1});
    component_entry({"/EL1", kClassShop, 3, 1, 50, 1, 1});
    number_from(10, false, 0);
    group_types_from_sort() = true;
    return numbers_of({"/T1", "/EL1", "/EL2", "/P2-E1"});
}

int typed_checks() {
    KRVPPG();
    CATPPG();
    start_numbering_work();
    numbering_record().mode = kModeNumber;
    check_output_line("--- read");
    check_output_line(typed_round(false));
    check_output_line("--- sorted");
    check_output_line(typed_round(true));
    check_output_line("--- end");
    return 0;
}

class NumberWrites : public ProjectCommands {};

TEST_F(NumberWrites, TypesFromTheSortNumberAsTypesReadAgain) {
    const Outcome outcome = check_on_design(typed_checks);
    const std::string out = checks_of(outcome.out);
    const std::size_t read = out.find("--- read\n");
    const std::size_t sorted = out.find("--- sorted\n");
    const std::size_t end = out.find("--- end\n");
    ASSERT_TRUE(read != std::string::npos && sorted != std::string::npos && end != std::string::npos) << out;
    // A message's line is written when the next one begins: the rounds are
    // compared without the message lines.
    const auto without_messages = [](const std::string& text) {
        std::string kept;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t next = std::min(text.find('\n', at), text.size() - 1);
            if (text[at] != '(') kept += text.substr(at, next - at + 1);
            at = next + 1;
        }
        return kept;
    };
    const std::string first = without_messages(out.substr(read + 9, sorted - read - 9));
    EXPECT_EQ(first, without_messages(out.substr(sorted + 11, end - sorted - 11))) << out;
    EXPECT_NE(first.find("highest 14\n/T1=11 /EL1=12 /EL2=13 /P2-E1=14\n"), std::string::npos) << out;
    // The gone element's message.
    EXPECT_NE(outcome.out.find("(61,282)  The bolt catalogue element =8193/999999 cannot be reached"), std::string::npos)
        << outcome.out;
}

TEST_F(NumberWrites, GroupsClassesAndSpoolsAreNumberedInTurn) {
    const Outcome outcome = check_on_design(number_write_checks);
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "highest 44\n"
              "/T1=41 /EL1=42 /EL2=43 /P2-E1=44\n"
              "highest 4\n"
              "/P2-E4=1 /P2-E2=2 /P2-E3=3 /V1=4\n"
              "highest 8\n"
              "/FL1 PTNB 0 0 8\n");
}

}  // namespace
}  // namespace krv::testing
