// Spool pieces on the sample drawing /P2-SD: read from the spool tables,
// formed by walking from an item to the spool boundaries, their exits and
// neighbouring pieces, and their elements made, stored and deleted.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "drawings/spool/engine/spool_exceptions.h"
#include "drawings/spool/engine/spool_item_set.h"
#include "drawings/spool/engine/spool_name_codes.h"
#include "drawings/spool/krv_spool/spool_piece.h"
#include "model/elements/objects/db_object.h"
#include "project_commands_fixture.h"
#include "spool_items_fixture.h"

namespace krv::testing {
namespace {

// Names stand in the set's own iteration order, and the expected texts depend on that order as
// well as on the members.
std::string item_list(const SpoolItemSet& items) {
    std::string text;
    for (const SpoolItem& item : items) text += (text.empty() ? "" : ", ") + item_name(item);
    return text;
}

std::string piece_line(const SpoolPiece& piece) {
    return std::string(piece.isSpool() ? "spool" : "field") + (piece.isValid() ? "" : " (invalid)") + " [" +
           item_list(piece.items()) + "] boundary [" + item_list(piece.boundaryItems()) + "]";
}

// Reads three pieces from their stored tables: a filled spool, a field and a spool made here with
// no rows. The typed commands come before the marker line with which the expected text begins.
int stored_piece_checks() {
    plug_spool_catalogue();
    type_command_line("/P2-SD");
    type_command_line("NEW SPOOL /P2-SP9");
    check_output_line("--- checks");
    const SpoolPiece spool(sample_object("/P2-SP1"));
    const SpoolPiece field(sample_object("/P2-FW1"));
    const SpoolPiece empty(sample_object("/P2-SP9"));
    check_output_line("spool: " + piece_line(spool));
    check_output_line("field: " + piece_line(field));
    check_output_line("new spool: " + piece_line(empty) + ", not empty " + std::to_string(empty.isValidAndNotEmpty()));
    // The expected key is worked out again from the items: each adds the remainder of its absolute
    // identity by 23. Identities -50 and 24 would add 4 and 1, giving 5. Taking the absolute value
    // first keeps a negative identity from lowering the sum, and the order of the items does not
    // matter.
    int32_t sum = 0;
    for (const SpoolItem& item : spool.items()) sum += std::abs(item.identity()) % 23;
    check_output_line("key is the checksum " + std::to_string(spool.key() == sum) + ", equal to itself read again " +
                      std::to_string(spool == SpoolPiece(sample_object("/P2-SP1"))) + ", to the field " +
                      std::to_string(spool == field));
    check_output_line("--- end");
    return 0;
}

// Forms pieces from a starting item instead of a stored table. The same run of pipe is reached
// twice, once from the tee's tube and once as a neighbour of the shop elbow, so the two printed
// lists can be compared.
int walked_piece_checks() {
    plug_spool_catalogue();
    check_output_line("--- checks");
    // The walk starts on the implied tube of the tee, not on the tee itself. The first item is
    // where the listed run begins, while the start item stays the one given here. No drawing is
    // involved, so that name prints as "-".
    const SpoolPiece run(sample_item("/P2-T1", true), spool_names::kNoConstraint);
    check_output_line("from the tee's tube: " + piece_line(run));
    check_output_line("first item " + item_name(run.firstItem()) + ", start " + item_name(run.startItem()) +
                      ", drawing " + object_name(run.drawing()));
    // The constraint keeps the walk inside /P2/B2: it stops at the tube at the branch head, which
    // becomes a boundary, and does not go on to the tee as the unconstrained walk does.
    const SpoolPiece branch(sample_item("/P2-V2"), spool_names::kBranchConstraint);
    check_output_line("from /P2-V2 within its branch: " + piece_line(branch));
    check_output_line("branch owner " + object_name(DB_Object::find(branch.constraintOwner(spool_names::kBranchConstraint))));
    const SpoolPiece shop(sample_item("/P2-E1"), spool_names::kNoConstraint);
    check_output_line("from the shop elbow: " + piece_line(shop));
    std::vector<SpoolItem> exits;
    // Exits are items outside the piece. The elbow's piece holds the elbow and its tube, so the
    // items met are the head tube of /P2/B1 on one side and /P2-T1 on the other.
    shop.exits(sample_item("/P2-E1"), 0, exits);
    std::string exit_names;
    for (const SpoolItem& item : exits) exit_names += (exit_names.empty() ? "" : ", ") + item_name(item);
    check_output_line("exits entering at the elbow: " + exit_names);
    std::vector<SpoolPiece> around;
    // Each exit above leads to one neighbour. The longer neighbour holds the same 17 items as the
    // run from the tee's tube, but begins at the tee, so its part along /P2/B1 is listed the other
    // way round.
    shop.adjacentPieces(around);
    for (const SpoolPiece& piece : around) check_output_line("adjacent: " + piece_line(piece));
    check_output_line("--- end");
    return 0;
}

class SpoolPieces : public ProjectCommands {};

// A stored piece is taken as its rows stand: /P2-SP1 holds the tee and a flange, although a walk
// from its elbow stops before the tee. A spool without rows still counts as valid, so the "not
// empty" answer is what tells it apart.
TEST_F(SpoolPieces, APieceReadFromItsTableHoldsItsRowsAndIsKeyedByTheirChecksum) {
    const Outcome outcome = check_on_design(stored_piece_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(check_lines(outcome.out),
              "--- checks\n"
              "spool: spool [/P2-E1, tube of /P2-E1, /P2-T1, tube of /P2-T1, /P2-FL1] "
              "boundary [/P2-E1, tube of /P2-E1, /P2-T1]\n"
              "field: field [/P2-FL2] boundary []\n"
              "new spool: spool [] boundary [], not empty 0\n"
              "key is the checksum 1, equal to itself read again 1, to the field 0\n"
              "--- end\n");
}

TEST_F(SpoolPieces, APieceWalkedFromAnItemEndsAtTheSpoolBoundaries) {
    const Outcome outcome = check_on_design(walked_piece_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The tee's tube is field work like everything but the first elbow:
    // its piece runs from the open tail of /P2/B1 back to the tee, where the
    // shop elbow ends it, and on into /P2/B2 to its open tail.
    EXPECT_EQ(check_lines(outcome.out),
              "--- checks\n"
              "from the tee's tube: field [tube of /P2-E2, /P2-E2, tube of /P2-FL2, /P2-FL2, /P2-G2, /P2-V1, "
              "/P2-G1, /P2-FL1, tube of /P2-T1, /P2-T1, tube of /P2/B2, /P2-E3, tube of /P2-E3, /P2-V2, "
              "tube of /P2-V2, /P2-E4, tube of /P2-E4] boundary [tube of /P2-E2, /P2-T1, tube of /P2-E4]\n"
              "first item tube of /P2-E2, start tube of /P2-T1, drawing -\n"
              "from /P2-V2 within its branch: field [tube of /P2-E4, /P2-E4, tube of /P2-V2, /P2-V2, "
              "tube of /P2-E3, /P2-E3, tube of /P2/B2] boundary [tube of /P2-E4, tube of /P2/B2]\n"
              "branch owner /P2/B2\n"
              "from the shop elbow: spool [/P2-E1, tube of /P2-E1] boundary [/P2-E1, tube of /P2-E1]\n"
              "exits entering at the elbow: tube of /P2/B1, /P2-T1\n"
              "adjacent: field [tube of /P2/B1] boundary [tube of /P2/B1]\n"
              "adjacent: field [/P2-T1, tube of /P2-T1, /P2-FL1, /P2-G1, /P2-V1, /P2-G2, /P2-FL2, tube of /P2-FL2, "
              "/P2-E2, tube of /P2-E2, tube of /P2/B2, /P2-E3, tube of /P2-E3, /P2-V2, tube of /P2-V2, /P2-E4, "
              "tube of /P2-E4] boundary [/P2-T1, tube of /P2-E2, tube of /P2-E4]\n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing
