// The part-numbering routines on elements of the sample project: the work
// lists emptied after a run, the spool number read from spool texts, the
// take-off settings and ignored elements, the number arrays, and the check
// over collected tuples.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "database/access/family_registration.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/error_state.h"
#include "drawings/spool/prtnum/number_check.h"
#include "drawings/spool/prtnum/numbering_messages.h"
#include "drawings/spool/prtnum/numbering_name_codes.h"
#include "drawings/spool/prtnum/numbering_record.h"
#include "drawings/spool/prtnum/numbering_services.h"
#include "drawings/spool/prtnum/part_entries.h"
#include "project_commands_fixture.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using namespace numbering_names;

// The lists the module start-up makes, made here in an area of the test's.
void make_work_lists() {
    // The area has to exist before the lists, since each HCRTEL call names the area its element
    // goes into.
    NumberingLists& lists = numbering_lists();
    int32_t area = 0;
    HCRTAR(" ", area);
    lists.area = area;
    // The loop runs over pointers so that each new handle lands in the shared record's own field;
    // copies of the fields would leave the record without its lists.
    for (int32_t* list : {&lists.part_list, &lists.branch_list, &lists.joint_list, &lists.extra_item_list}) {
        HCRTEL(area, 0, 0, *list);
    }
    for (int32_t& list : lists.group_lists) HCRTEL(area, 0, 0, list);
    PCRTAR();
}

// Reads the list from word 1 up to its length. The brackets keep an empty list, [], apart from one
// holding a single zero, [0], a difference the entry test relies on.
std::string words_of(int32_t list) {
    std::string text;
    for (int32_t i = 1; i <= HQLNIR(list); ++i) text += (i > 1 ? " " : "") + std::to_string(HGETI1(list, i));
    return "[" + text + "]";
}

// Begins a run as the routines expect to find it. The reset comes first, as it would otherwise
// undo the fields set below. The element and its type belong together and appear in messages, such
// as PIPE /PDC. Numbering is per spool unless the caller changes it afterwards.
void start_run(std::string_view element, int32_t type) {
    reset_numbering_record();
    NumberingRecord& record = numbering_record();
    record.identified_element = sample_element(element);
    record.identified_type = type;
    record.per_spool = kRoutineTrue;
    SPRTEL();
}

int entry_checks() {
    KRVPPG();
    make_work_lists();
    check_output_line("--- checks");
    reset_numbering_record();
    // The two entry kinds differ in length, 12 words against 11, which shows that PRTCSE keeps
    // each entry's own size. Word 2 is the kind, read back below as 4 for the extra item.
    const std::array<int32_t, kTubeEntryWords> tube{1, kPartTube, 8193, 5, kClassShop, 1, 1, 50, 1, 1, 0, 0};
    const std::array<int32_t, kExtraEntryWords> extra{2, kPartExtraItem, 8193, 5, kClassField, 0, 1, 3, 1, 1, -1};
    PRTCSE(tube);
    PRTCSE(extra);
    const NumberingLists& lists = numbering_lists();
    // The handles are taken before PRTDEL empties the part list. Only with them can the check ask
    // whether the entries themselves are gone and not merely unlisted.
    const int32_t first = HGETI1(lists.part_list, 1);
    const int32_t second = HGETI1(lists.part_list, 2);
    check_output_line("entries " + std::to_string(numbering_record().entry_count) + ", words " +
                      std::to_string(HQLNIR(first)) + " and " + std::to_string(HQLNIR(second)) + ", kind " +
                      std::to_string(HGETI1(second, entry_word::kKind)));
    // Content is put into a branch list and a group list so that their emptying can be seen. Index
    // 2 is group 3, as the array counts from 0. PRTDEL leaves the branch list with no words but
    // cuts the group list from 7 8 to a single 0.
    HPUTI1(lists.branch_list, 1, 99);
    HPUTI1(lists.group_lists[2], 1, 7);
    HPUTI1(lists.group_lists[2], 2, 8);
    PRTDEL();
    check_output_line(std::string("after: entries ") + (HQEXST(first) || HQEXST(second) ? "kept" : "gone") +
                      ", count " + std::to_string(numbering_record().entry_count) + ", parts " +
                      words_of(lists.part_list) + ", branches " + words_of(lists.branch_list) + ", group 3 " +
                      words_of(lists.group_lists[2]) + ", extra " + words_of(lists.extra_item_list));
    // Groups 3 and 4 swap places among the fields.
    NumberingRecord& record = numbering_record();
    // group_count takes the group's number, group_counts the field's place. Setting 30 for group 3
    // and 40 for group 4 therefore prints 40 30 from places 2 and 3.
    record.group_count(3) = 30;
    record.group_count(4) = 40;
    check_output_line("group fields " + std::to_string(record.group_counts[2]) + " " +
                      std::to_string(record.group_counts[3]));
    check_output_line("--- end");
    return 0;
}

int spool_text_checks() {
    KRVPPG();
    make_work_lists();
    check_output_line("--- checks");
    const std::array<int32_t, 2> flange = sample_element("/PDC-F1");
    struct SpoolCase {
        std::string_view text;
        int32_t part_class;
        bool per_spool;
    };
    // The trailing digits make the number: AB-012 gives 12. No digits, or a value of 0, sets the
    // stop flag, while a blank text gives spool 0 without stopping. For X12345678901 the tail
    // 2345678901 exceeds 2147483647, so the next shorter one, 345678901, is taken. The last two
    // cases turn to class 2 and to one sequence for all, and both give spool 1.
    for (const SpoolCase& c : {SpoolCase{"AB-012", 1, true}, SpoolCase{"AB-", 1, true}, SpoolCase{"AB-0", 1, true},
                               SpoolCase{"   ", 1, true}, SpoolCase{"-5", 1, true},
                               SpoolCase{"X12345678901", 1, true}, SpoolCase{"AB-012", 2, true},
                               SpoolCase{"AB-", 1, false}}) {
        // The flange is made current before SPLT is typed, as that command names no element.
        // Typing also writes out an error still waiting from the case before, which is why a
        // 61,295 message stands after its own result line.
        type_command_line("/PDC-F1");
        type_command_line("SPLT '" + std::string(c.text) + "'");
        // A fresh start for each case puts the highest spool back to 0; without it the 12 of the
        // first case would show in the second. The per-spool flag has to be set after this call,
        // which turns it on.
        start_run("/PDC", kPipe);
        numbering_record().per_spool = logical_word(c.per_spool);
        const int32_t spool = PRTSPL(flange, kTubeSpoolText, c.part_class);
        check_output_line("'" + std::string(c.text) + "' class " + std::to_string(c.part_class) +
                          (c.per_spool ? "" : " all") + ": spool " + std::to_string(spool) + ", stop " +
                          (is_true_word(numbering_record().stop_flag) ? "T" : "F") + ", highest " +
                          std::to_string(numbering_record().highest_spool));
    }
    check_output_line("--- end");
    return 0;
}

int setting_checks() {
    KRVPPG();
    make_work_lists();
    check_output_line("--- checks");
    const std::array<int32_t, 2> flange = sample_element("/PDC-F1");
    type_command_line("/PDC-F1");
    std::string line = "MTOT:";
    // OFF and DOTU come back as stored, while NOMD and an unset 0 both read as the normal setting.
    // PRTMTO is given no element, so the flange must be current throughout the loop.
    for (const int32_t word : {name_code("OFF"), name_code("DOTU"), name_code("NOMD"), 0}) {
        bool ok = false;
        BPUTI(kTubeMto, word, flange, name_code("FLAN"), ok);
        int32_t value = 0;
        PRTMTO(kTubeMto, value);
        line += " " + std::string(value == kMtoNormal ? "normal" : value == word ? "kept" : "other");
    }
    check_output_line(line);
    type_command_line("/H1-A1");
    bool ok = false;
    BPUTI(kAttachmentKind, name_code("HANG"), sample_element("/H1-A1"), kAttachment, ok);
    // The answer is kept now because the next write replaces HANG by FLAG on the same attachment.
    // PRTIGN receives only a type, so for attachments the result depends on the current element's
    // kind, whereas PCLA is ignored by its type alone.
    const bool hanger_ignored = PRTIGN(kAttachment);
    BPUTI(kAttachmentKind, name_code("FLAG"), sample_element("/H1-A1"), kAttachment, ok);
    check_output_line(std::string("ignored: hanger attachment ") + (hanger_ignored ? "T" : "F") + ", flag " +
                      (PRTIGN(kAttachment) ? "T" : "F") + ", PCLA " + (PRTIGN(kIgnoredComponent) ? "T" : "F") +
                      ", flange " + (PRTIGN(name_code("FLAN")) ? "T" : "F"));
    // An array of more than 20 values is written as its first 20.
    start_run("/PDC", kPipe);
    std::array<int32_t, kMaxBoltItems> numbers{};
    // Values 1 to 20 equal their places, so a last value of 20 proves that the array came back
    // whole and in order.
    for (int32_t i = 0; i < kMaxBoltItems; ++i) numbers[static_cast<std::size_t>(i)] = i + 1;
    // The count deliberately exceeds the array's 20 places. PRTPTA must cut it down, and the read
    // count of 20 shows that it did.
    int32_t count = 25;
    const std::array<int32_t, 2> branch = sample_element("/PDC/B2");
    PRTPTA(kBoltNumbers, branch, kBranch, numbers, count);
    type_command_line("/PDC/B2");
    std::array<int32_t, kMaxBoltItems> read{};
    int32_t read_count = 0;
    PRTGTA(kBoltNumbers, branch, kBranch, read, read_count);
    check_output_line("bolt numbers " + std::to_string(read_count) + ", last " + std::to_string(read[19]));
    check_output_line("--- end");
    return 0;
}

int check_checks() {
    KRVPPG();
    make_work_lists();
    check_output_line("--- checks");
    start_run("/PDC", kPipe);
    NumberingRecord& record = numbering_record();
    record.mode = kModeCheck;
    // The limit the tuples are measured against: 12 and 11 lie above it, and 10 itself is still
    // allowed.
    record.highest_number = 10;
    const std::array<int32_t, 2> flange = sample_element("/PDC-F1");
    const std::array<int32_t, 2> branch = sample_element("/PDC/B2");
    // A tuple gives the attribute, the number, the element and the index, with 0 where the
    // attribute holds a single number. These five are each wrong in one way: too high, missing,
    // negative, negative in an array, and too high in an array. The index appears in the message
    // only when it is not 0.
    add_check_tuple(kComponentNumber, 12, flange, 0);
    add_check_tuple(kBoltNumbers, 0, branch, 3);
    add_check_tuple(kTubeNumber, -2, flange, 0);
    add_check_tuple(kBoltNumbers, -4, branch, 2);
    add_check_tuple(kExtraNumbers, 11, flange, 5);
    // The same number on two parts of a pipe is no duplicate: identical
    // parts share their numbers.
    add_check_tuple(kComponentNumber, 7, flange, 0);
    add_check_tuple(kHeadTubeNumber, 7, branch, 0);
    PRTCHK();
    // The next command line writes out the error the check raised last.
    type_command_line("/PDC");
    // The count is 5, one for each bad number; the closing error 61,299 is not among them. It is
    // read before the next start_run, which begins a new count.
    check_output_line("stored " + std::to_string(numbering_message_count()));
    PRTDEL();
    // A consistent set checks silently.
    start_run("/PDC", kPipe);
    // These fields are set again because start_run has reset the record. Tuples left from the
    // first check would spoil the silent result expected here.
    numbering_record().mode = kModeCheck;
    numbering_record().highest_number = 10;
    add_check_tuple(kComponentNumber, 4, flange, 0);
    // A number equal to the highest is valid, so this tuple guards the upper bound against being
    // tested with >= in place of >.
    add_check_tuple(kBoltNumbers, 10, branch, 1);
    PRTCHK();
    check_output_line("consistent: stored " + std::to_string(numbering_message_count()));
    check_output_line("--- end");
    return 0;
}

// The check functions assert nothing themselves: they print lines, and the tests compare the text
// from the "--- checks" marker on. Adding, dropping or moving an output line in a check therefore
// means changing its expected text too.
class PartNumberingRoutines : public ProjectCommands {};

TEST_F(PartNumberingRoutines, EntriesAndListsAreEmptiedByTheEndOfARun) {
    const Outcome outcome = check_on_design(entry_checks);
    // The status is tested before the text, so a run that broke off shows its full output and
    // errors instead of a confusing text difference.
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "entries 2, words 12 and 11, kind 4\n"
              "after: entries gone, count 0, parts [], branches [], group 3 [0], extra [0]\n"
              "group fields 40 30\n"
              "--- end\n");
}

TEST_F(PartNumberingRoutines, SpoolNumbersFromSpoolTexts) {
    const Outcome outcome = check_on_design(spool_text_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "/PDC-F1\n"
              "'AB-012' class 1: spool 12, stop F, highest 12\n"
              "'AB-' class 1: spool 0, stop T, highest 0\n"
              "(61,295)  SPLT of FLAN /PDC-F1 is AB-, which ends in no spool number\n"
              "/PDC-F1\n"
              "'AB-0' class 1: spool 0, stop T, highest 0\n"
              "(61,295)  SPLT of FLAN /PDC-F1 is AB-0, which ends in no spool number\n"
              "/PDC-F1\n"
              "'   ' class 1: spool 0, stop F, highest 0\n"
              // The sign is not part of a spool number.
              "'-5' class 1: spool 5, stop F, highest 5\n"
              // Eleven digits: the longest tail that a 32-bit integer holds.
              "'X12345678901' class 1: spool 345678901, stop F, highest 345678901\n"
              // Field parts and numbering in one sequence never read the text.
              "'AB-012' class 2: spool 1, stop F, highest 0\n"
              "'AB-' class 1 all: spool 1, stop F, highest 0\n"
              "--- end\n");
}

TEST_F(PartNumberingRoutines, TakeOffSettingsIgnoredElementsAndNumberArrays) {
    const Outcome outcome = check_on_design(setting_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "/PDC-F1\n"
              "MTOT: kept kept normal normal\n"
              "/H1-A1\n"
              "ignored: hanger attachment T, flag F, PCLA T, flange F\n"
              "/PDC/B2\n"
              "bolt numbers 20, last 20\n"
              "--- end\n");
}

// The messages are expected in the order in which the tuples were added, followed by a single
// error for the whole run. The pair of sevens leaves no line.
TEST_F(PartNumberingRoutines, TheCheckReportsEachBadNumberAndEndsInOneError) {
    const Outcome outcome = check_on_design(check_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "PTNO of FLAN /PDC-F1 holds 12, above the highest number 10 of PIPE /PDC\n"
              "PTNB of BRAN /PDC/B2 has no number at index 3\n"
              "PTNT of FLAN /PDC-F1 holds the negative number -2\n"
              "PTNB of BRAN /PDC/B2 holds the negative number -4 at index 2\n"
              "PTNX of FLAN /PDC-F1 holds 11 at index 5, above the highest number 10\n"
              "(61,299)  Checking the numbers of PIPE /PDC found problems\n"
              "/PDC\n"
              "stored 5\n"
              "consistent: stored 0\n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing
