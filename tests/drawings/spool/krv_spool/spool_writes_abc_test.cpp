// What pieces and handles write on the sample drawing /P2-SD: a piece's
// element made under the drawing takes its items over from the spool and
// field that held them and is deleted again; weld records put and taken
// away; an item's part number and attachment values kept and put back.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "database/access/spool_getters.h"
#include "drawings/spool/engine/spool_exceptions.h"
#include "drawings/spool/engine/spool_item_end.h"
#include "drawings/spool/engine/spool_name_codes.h"
#include "drawings/spool/engine/spool_record_bridges.h"
#include "drawings/spool/krv_spool/spool_element_handles.h"
#include "drawings/spool/krv_spool/spool_piece.h"
#include "model/elements/objects/db_current_element.h"
#include "model/elements/objects/db_object.h"
#include "project_commands_fixture.h"
#include "spool_items_fixture.h"

namespace krv::testing {
namespace {

// Gives the number of rows in a piece's table, or the negated status when the read fails, so that
// a status of 3 would print as -3 and not pass for a count. The buffers hold 1000 reference words
// and 500 flags, which is two words and one flag for each of 500 rows.
int table_rows(const DB_Object* spool) {
    const DB_Ref reference = spool->getRef();
    const std::array<int32_t, 2> words{reference[0], reference[1]};
    std::vector<int32_t> references(1000);
    std::vector<int32_t> flags(500);
    int32_t count = 0;
    int32_t status = 0;
    SPLGET(words, references, flags, count, status);
    return status == 0 ? count : -status;
}

// An item that belongs to no piece gives "-".
std::string holder_of(const SpoolItem& item) { return object_name(item.piece()); }

// Lists the related elements in stored order. The result is "[]" both for an empty list and for an
// element that cannot be reached.
std::string related_of(const DB_Object* piece) {
    DB_CurrentElement current;
    std::vector<DB_Ref> related;
    if (current.gotoElement(piece->getRef())) current.getRefArrayAttribute(spool_names::kRelatedElements, related);
    std::string text;
    for (const DB_Ref& reference : related) text += (text.empty() ? "" : ", ") + object_name(DB_Object::find(reference));
    return "[" + text + "]";
}

// False also when the element cannot be reached, since the flag is then not read.
bool partial(const DB_Object* piece) {
    DB_CurrentElement current;
    return current.gotoElement(piece->getRef()) && current.getLogicalAttribute(spool_names::kPartialFlag);
}

// Follows one piece through its life: walked from /P2-FL1, stored under the drawing, asked for a
// second time and deleted. After each step the sample's own pieces are read again, because storing
// the new piece changes their tables too.
int store_checks() {
    plug_spool_catalogue();
    check_output_line("--- checks");
    DB_Object* drawing = sample_object("/P2-SD");
    SpoolPiece run(sample_item("/P2-FL1"), spool_names::kNoConstraint);
    // Counted before the element is made, so the stored row count is compared with what the walk
    // found.
    const std::size_t items = run.items().size();
    const int32_t status = run.createUnder(drawing);
    DB_Object* made = run.heldElement();
    check_output_line("created " + std::to_string(status) + " a " + (made ? name_text(made->elementType()) : "-") +
                      " of " + std::to_string(items) + " items, its table " +
                      std::to_string(made ? table_rows(made) : -1) + " rows");
    check_output_line("/P2-FL1 now in the new piece " + std::to_string(sample_item("/P2-FL1").piece() == made) +
                      ", /P2-E1 still in " + holder_of(sample_item("/P2-E1")));
    // /P2-SP1 began with five rows. The new piece takes the tee, its tube and /P2-FL1, which
    // leaves the first elbow and its tube: two rows, and the spool is marked partial.
    check_output_line("/P2-SP1 keeps " + std::to_string(table_rows(sample_object("/P2-SP1"))) + " rows, partial " +
                      std::to_string(partial(sample_object("/P2-SP1"))) + ", related " +
                      related_of(sample_object("/P2-SP1")));
    // /P2-FW1 held just /P2-FL2, which the new piece also takes, so its table is left empty while
    // the element itself stays. The relation is compared with the new element's name, which keeps
    // that name out of the expected text.
    check_output_line("/P2-FW1 keeps " + std::to_string(table_rows(sample_object("/P2-FW1"))) + " rows, related to the new one " +
                      std::to_string(related_of(sample_object("/P2-FW1")) == "[" + object_name(made) + "]") +
                      ", the new one related " + related_of(made));
    // Creating again changes nothing: the piece has its element.
    check_output_line("created again " + std::to_string(run.createIfMissing(drawing)) + ", same element " +
                      std::to_string(run.heldElement() == made));
    // The reference is taken while the element still exists, because it is needed after the
    // deletion to show that nothing can be reached by it.
    const DB_Ref gone = made->getRef();
    run.deleteElement();
    DB_CurrentElement current;
    check_output_line("deleted: element left " + std::to_string(current.gotoElement(gone)) + ", held " +
                      std::to_string(run.heldElement() != nullptr) + ", /P2-FL1 in " +
                      holder_of(sample_item("/P2-FL1")));
    check_output_line("--- end");
    return 0;
}

// Gives the welded item and its point as "item@point". The point's value is read without asking
// whether it is set, so a valid end is expected to carry one.
std::string weld_end(const SPOOL_RealWeldHandle& weld) {
    const SpoolItemEnd end = weld.end();
    return end.isValid() ? item_name(end.item()) + "@" + std::to_string(end.point().value()) : "none";
}

// Unlike the real weld, this handle returns its end through arguments, together with the value
// stored beside it.
std::string additional_end(const SPOOL_AdditionalWeldHandle& weld) {
    SpoolItemEnd end;
    int32_t value = 0;
    weld.end(end, value);
    return end.isValid() ? item_name(end.item()) + " value " + std::to_string(value) : "none";
}

// Turns a call into text so that a refusal can be printed like a result. A returned 499 gives
// "499" and a thrown one "throws 499", which keeps the two ways of refusing apart. Exceptions of
// other types pass through.
template <typename Call>
std::string outcome_of(Call call) {
    try {
        return std::to_string(call());
    } catch (const SPOOL_Exception& failure) {
        return "throws " + std::to_string(failure.code());
    }
}

// Takes a real, an additional and an implied weld through their writes in turn. For the first two,
// a put is read back, a put at an implied tube is refused, and the record is taken away again.
int weld_record_checks() {
    plug_spool_catalogue();
    check_output_line("--- checks");
    SPOOL_RealWeldHandle real(sample_object("/P2-W1"));
    const SpoolItem weld_item = sample_item("/ISO-W1");
    // Each write comes before its read-back: the operands of one line are
    // evaluated in no fixed order.
    std::string answer = outcome_of([&] { return real.putAtEnd(SpoolItemEnd(weld_item, weld_item.arrivePoint())); });
    check_output_line("real weld put " + answer + ", welds " + weld_end(real));
    const SpoolItem tube = sample_item("/P2-E1", true);
    // A real weld refuses a tube by throwing, and the record put before must survive: the
    // read-back still shows /ISO-W1.
    answer = outcome_of([&] { return real.putAtEnd(SpoolItemEnd(tube, OptionalNumber(1))); });
    check_output_line("real weld at a tube " + answer + ", still welds " + weld_end(real));
    answer = outcome_of([&] { return real.unput(); });
    check_output_line("real weld unput " + answer + ", welds " + weld_end(real));

    SPOOL_AdditionalWeldHandle additional(sample_object("/P2-W3"));
    const SpoolItem flange = sample_item("/P2-FL1");
    answer = outcome_of([&] { return additional.putAt(SpoolItemEnd(flange, OptionalNumber(1)), 2); });
    check_output_line("additional weld put " + answer + ", at " + additional_end(additional));
    // The additional weld refuses the same tube by returning 499 instead of throwing. Nothing is
    // read back in this line, so the call can stand inside the expression.
    check_output_line("additional weld at a tube " +
                      outcome_of([&] { return additional.putAt(SpoolItemEnd(tube, OptionalNumber(1)), 1); }));
    answer = outcome_of([&] { return additional.unput(); });
    check_output_line("additional weld unput " + answer + ", at " + additional_end(additional));

    // Giving the weld group and a weld kind makes a new element in the group, whereas a handle
    // built on an existing weld, as for /P2-W2 below, refers to that weld.
    SPOOL_ImpliedHandle implied(sample_object("/P2-WG"), spool_names::kImpliedWeld);
    implied.setNumber(7);
    check_output_line("implied weld number " + std::to_string(implied.number()));
    implied.link({SPOOL_ImpliedHandle(sample_object("/P2-W2"))});
    DB_CurrentElement current;
    std::vector<DB_Ref> links;
    if (current.gotoElement(implied.element()->getRef())) current.getRefArrayAttribute(spool_names::kLinks, links);
    check_output_line("linked to " + std::to_string(links.size()) + " element(s), the first /P2-W2 " +
                      std::to_string(!links.empty() && links[0] == sample_object("/P2-W2")->getRef()));
    // Counted after the new weld was made, so it is included: 4 members before the deletion and 3
    // after it.
    const int before = static_cast<int>(memberRefs(sample_object("/P2-WG")->getRef()).size());
    implied.deleteElement();
    check_output_line("deleted: weld group members " + std::to_string(before) + " -> " +
                      std::to_string(memberRefs(sample_object("/P2-WG")->getRef()).size()));
    check_output_line("--- end");
    return 0;
}

std::string numbers(const std::vector<int32_t>& values) {
    std::string text;
    for (const int32_t value : values) text += (text.empty() ? "" : " ") + std::to_string(value);
    return "[" + text + "]";
}

// Saves the tee's values, writes others and then empties them, reading back each time into the
// same data object. The last read shows empty lists where [5 6] and [9] stood, so saving replaces
// the lists and does not add to them. The tee is left with part 0, not the 3 it began with.
int item_data_checks() {
    plug_spool_catalogue();
    check_output_line("--- checks");
    const SpoolItem tee = sample_item("/P2-T1");
    SpoolItemData data;
    tee.saveData(data);
    check_output_line("tee saved: part " + std::to_string(data.part_number) + ", bolts " + numbers(data.bolt_numbers) +
                      ", material " + numbers(data.extra_numbers));
    // The values stand in the order part number, bolt numbers, extra numbers; the last are printed
    // as material.
    tee.restoreData(SpoolItemData{7, {5, 6}, {9}});
    tee.saveData(data);
    check_output_line("tee written back: part " + std::to_string(data.part_number) + ", bolts " +
                      numbers(data.bolt_numbers) + ", material " + numbers(data.extra_numbers));
    // Default data is written like any other: it clears the stored values and does not mean "leave
    // as they are".
    tee.restoreData(SpoolItemData{});
    tee.saveData(data);
    check_output_line("tee emptied: part " + std::to_string(data.part_number) + ", bolts " +
                      numbers(data.bolt_numbers) + ", material " + numbers(data.extra_numbers));
    check_output_line("--- end");
    return 0;
}

// Tries to make a weld in a group locked beforehand, and counts the members on both sides of the
// attempt to show that none was left behind.
int locked_group_checks() {
    type_command_line("/P2-WG");
    type_command_line("LOCK true");
    check_output_line("--- checks");
    const int before = static_cast<int>(memberRefs(sample_object("/P2-WG")->getRef()).size());
    // The exception comes from building the handle, so the validity test is not reached. "throws
    // 0" also differs from the plain "0" that an invalid handle would give. The attempt is a
    // statement of its own so that it precedes the second count.
    const std::string answer =
        outcome_of([] { return SPOOL_RealWeldHandle(sample_object("/P2-WG")).isValid() ? 1 : 0; });
    check_output_line("real weld in the locked group " + answer + ", members " + std::to_string(before) + " -> " +
                      std::to_string(memberRefs(sample_object("/P2-WG")->getRef()).size()));
    check_output_line("--- end");
    return 0;
}

// The ends are used just when the status is 0; otherwise the status itself is printed, as in "none
// (499)" for an element without a joint record.
std::string joint_ends(DB_Object* element) {
    SpoolItemEnd first;
    SpoolItemEnd second;
    const int32_t status = spoolReadJointEnds(element, first, second);
    if (status != 0) return "none (" + std::to_string(status) + ")";
    return item_name(first.item()) + "@" + optional_text(first.point()) + " and " + item_name(second.item()) + "@" +
           optional_text(second.point());
}

// Uses the general element handle for both kinds of weld: an implied weld is filled with two ends,
// linked and released, then a real weld is filled with one item and released.
int regeneration_checks() {
    plug_spool_catalogue();
    check_output_line("--- checks");
    const SpoolItem tube = sample_item("/P2-E1", true);
    const SpoolItem tee = sample_item("/P2-T1");
    // The inner handle makes the weld and is gone after this line; the element it made stays in
    // the database, and the outer handle works on that.
    SpoolElementHandle implied(SPOOL_ImpliedHandle(sample_object("/P2-WG"), spool_names::kImpliedWeld).element());
    // The vector type is written out because fill is also called with a list of items, further
    // down.
    implied.fill(std::vector<SpoolItemEnd>{SpoolItemEnd(tube, OptionalNumber(2)), SpoolItemEnd(tee, OptionalNumber(1))});
    check_output_line("new implied weld joins " + joint_ends(implied.element()));
    implied.link({SpoolElementHandle(sample_object("/P2-W2"))});
    DB_CurrentElement current;
    std::vector<DB_Ref> links;
    if (current.gotoElement(implied.element()->getRef())) current.getRefArrayAttribute(spool_names::kLinks, links);
    check_output_line("linked to /P2-W2 " + std::to_string(links.size() == 1 && links[0] == sample_object("/P2-W2")->getRef()));
    // Releasing takes away the joined ends but not the element, which is still there to be asked
    // for them.
    implied.release();
    check_output_line("released: joins " + joint_ends(implied.element()));
    // A real weld goes to its own record, never to the weld-and-joint table.
    SpoolElementHandle real(sample_object("/P2-W1"));
    // Here an item is given without a point, yet the weld reads back as /ISO-W1@1, so the point is
    // supplied by the fill. The read-back goes through a new handle and so does not rest on what
    // this one holds.
    real.fill(std::vector<SpoolItem>{sample_item("/ISO-W1")});
    check_output_line("real weld given its component welds " + weld_end(SPOOL_RealWeldHandle(sample_object("/P2-W1"))));
    real.release();
    check_output_line("released: welds " + weld_end(SPOOL_RealWeldHandle(sample_object("/P2-W1"))));
    check_output_line("--- end");
    return 0;
}

class SpoolWrites : public ProjectCommands {};

TEST_F(SpoolWrites, RegenerationGivesNewElementsTheirKeysAndTakesThemFromOldOnes) {
    const Outcome outcome = check_on_design(regeneration_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(check_lines(outcome.out),
              "--- checks\n"
              "new implied weld joins tube of /P2-E1@2 and /P2-T1@1\n"
              "linked to /P2-W2 1\n"
              "released: joins none (499)\n"
              "real weld given its component welds /ISO-W1@1\n"
              "released: welds none\n"
              "--- end\n");
}

// The group has 3 members before and after, so the refusal comes before any element is added.
TEST_F(SpoolWrites, AGroupThatMayNotChangeGetsNoNewWeld) {
    const Outcome outcome = check_on_design(locked_group_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The refused modify check stops the handle with code 0.
    EXPECT_EQ(check_lines(outcome.out),
              "--- checks\n"
              "real weld in the locked group throws 0, members 3 -> 3\n"
              "--- end\n");
}

// Deleting the new piece does not hand its items back: /P2-FL1 then belongs to no piece, and not
// to /P2-SP1, which held it at first.
TEST_F(SpoolWrites, ANewPieceTakesItsItemsOverAndItsDeletionLeavesThemInNone) {
    const Outcome outcome = check_on_design(store_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(check_lines(outcome.out),
              "--- checks\n"
              "created 0 a FIELD of 17 items, its table 17 rows\n"
              "/P2-FL1 now in the new piece 1, /P2-E1 still in /P2-SP1\n"
              "/P2-SP1 keeps 2 rows, partial 1, related []\n"
              "/P2-FW1 keeps 0 rows, related to the new one 1, the new one related [/P2-FW1]\n"
              "created again 0, same element 1\n"
              "deleted: element left 0, held 0, /P2-FL1 in -\n"
              "--- end\n");
}

// A refused put must leave the earlier record as it was, and a taken-away record must read back as
// none.
TEST_F(SpoolWrites, WeldHandlesPutAndTakeAwayTheirOneRecord) {
    const Outcome outcome = check_on_design(weld_record_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(check_lines(outcome.out),
              "--- checks\n"
              "real weld put 0, welds /ISO-W1@1\n"
              "real weld at a tube throws 499, still welds /ISO-W1@1\n"
              "real weld unput 0, welds none\n"
              "additional weld put 0, at /P2-FL1 value 2\n"
              "additional weld at a tube 499\n"
              "additional weld unput 0, at none\n"
              "implied weld number 7\n"
              "linked to 1 element(s), the first /P2-W2 1\n"
              "deleted: weld group members 4 -> 3\n"
              "--- end\n");
}

TEST_F(SpoolWrites, AnItemsPartNumberAndAttachmentValuesGoBackAsSaved) {
    const Outcome outcome = check_on_design(item_data_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(check_lines(outcome.out),
              "--- checks\n"
              "tee saved: part 3, bolts [], material []\n"
              "tee written back: part 7, bolts [5 6], material [9]\n"
              "tee emptied: part 0, bolts [], material []\n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing
