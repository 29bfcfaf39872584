// The item ends, the paths and the membership walks of the spool engine on
// ABC's drawing /P2-SD: its spool /P2-SP1 (/P2-E1, its tube, /P2-T1, its
// tube, /P2-FL1) and its field /P2-FW1 (/P2-FL2), with /P2-G1, /P2-V1 and
// /P2-G2 between them in no piece. Each check runs in a child on the sample
// and prints one line a check.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "database/access/family_registration.h"
#include "database/objects/db_ref.h"
#include "drawings/spool/engine/spool_connection.h"
#include "drawings/spool/engine/spool_exceptions.h"
#include "drawings/spool/engine/spool_item.h"
#include "drawings/spool/engine/spool_item_end.h"
#include "drawings/spool/engine/spool_item_set.h"
#include "drawings/spool/engine/spool_name_codes.h"
#include "drawings/spool/engine/spool_path.h"
#include "drawings/spool/engine/spool_record_bridges.h"
#include "drawings/spool/engine/spool_piece_set.h"
#include "drawings/spool/krv_spool/spool_piece.h"
#include "model/elements/objects/db_object.h"
#include "project_commands_fixture.h"

namespace krv::testing {
namespace {

void plug_families() {
    KRVPPG();
    CATPPG();
    ISOPPG();
}

DB_Object* object_of(std::string_view name) {
    const auto words = sample_element(name);
    return DB_Object::find(DB_Ref(words[0], words[1]));
}

SpoolItem item_of(std::string_view name, bool tube = false) { return SpoolItem(object_of(name), tube); }

const std::vector<std::pair<std::string, std::array<int32_t, 2>>>& known_names() {
    // Built at the first use and kept for the rest of the process, so each name is looked up once.
    // Elements that a check creates are not in it and print as their bare reference, which is why
    // element_checks gives them labels of its own.
    static const std::vector<std::pair<std::string, std::array<int32_t, 2>>> names = [] {
        std::vector<std::pair<std::string, std::array<int32_t, 2>>> list;
        for (const char* name : {"/P2-E1", "/P2-T1", "/P2-FL1", "/P2-G1", "/P2-V1", "/P2-G2", "/P2-FL2", "/P2-E2",
                                 "/P2-E3", "/P2-V2", "/P2-E4", "/P2-SP1", "/P2-FW1", "/P2-SD", "/P2-WG", "/P2-JG", "/P2-TMP", "/P2-W1", "/P2-W2",
                                 "/P2-W3", "/P2/B1",
                                 "/P2/B2"}) {
            list.emplace_back(name, sample_element(name));
        }
        return list;
    }();
    return names;
}

std::string name_of(const DB_Ref& reference) {
    if (reference.isNull()) return "-";
    for (const auto& [name, words] : known_names()) {
        if (words[0] == reference[0] && words[1] == reference[1]) return name;
    }
    return reference.asPrintString();
}

std::string name_of(const DB_Object* object) { return object == nullptr ? "-" : name_of(object->getRef()); }

std::string name_of(const SpoolItem& item) {
    if (!item.isValid()) return "-";
    return (item.isImpliedTube() ? "tube of " : "") + name_of(item.componentRef());
}

std::string name_of(const SpoolItemEnd& end) {
    if (!end.isValid()) return "none";
    return name_of(end.item()) + " @" + std::to_string(end.point().value());
}

std::string names_of(const SpoolPieceSet& pieces) {
    std::string text;
    for (const SpoolPiece& piece : pieces) {
        SpoolPiece copy = piece;
        text += (text.empty() ? "" : " ") + name_of(copy.element());
    }
    return "[" + text + "]";
}

std::string yes(bool value) { return value ? "yes" : "no"; }

// Turns what the action throws into text. The internal error is caught before the general one, so
// it keeps its own wording even when it is also a SPOOL_Exception. Anything of another type passes
// through to the caller.
template <typename Action>
std::string throws_internal(Action action) {
    try {
        action();
    } catch (const SPOOL_InternalError&) {
        return "internal error";
    } catch (const SPOOL_Exception& failure) {
        return "code " + std::to_string(failure.code());
    }
    return "nothing thrown";
}

// A failure of the engine ends the checks with its code on a line of its own.
template <typename Body>
int run_checks(Body body) {
    // The result is 0 even after a failure, so the tests cannot rely on the status alone. They see
    // a failure in the compared text, where the thrown line appears and the lines after it, the
    // closing --- end among them, are absent. Exceptions of other types are not caught here.
    try {
        body();
    } catch (const SPOOL_Exception& failure) {
        check_output_line("thrown " + std::to_string(failure.code()));
    }
    return 0;
}

int item_end_checks() {
    return run_checks([] {
    plug_families();
    check_output_line("--- checks");
    const SpoolItem elbow = item_of("/P2-E1");
    const SpoolItemEnd arrive(elbow, elbow.arrivePoint());
    const SpoolItemEnd leave(elbow, elbow.leavePoint());
    check_output_line("arrive " + name_of(arrive) + " arrive end " + yes(arrive.isArriveEnd()) + " leave end " +
                      yes(arrive.isLeaveEnd()) + " leads " + yes(arrive.isLeading()));
    check_output_line("leave " + name_of(leave) + " leads " + yes(leave.isLeading()) + " connected to " +
                      name_of(leave.connectedEnd()));
    // The tube has two points: 1 where it leaves the elbow and 2 where it meets the tee.
    const SpoolItemEnd tube_end(item_of("/P2-E1", true), OptionalNumber(2));
    check_output_line("tube end connected to " + name_of(tube_end.connectedEnd()));
    const D3_Point at = leave.position();
    const D3_Point tube_start = SpoolItemEnd(item_of("/P2-E1", true), OptionalNumber(1)).position();
    const D3_Point tube_end_at = tube_end.position();
    check_output_line("positions " + std::to_string(at.x()) + " " + std::to_string(tube_start.x()) + " " +
                      std::to_string(tube_end_at.x()));
    // The branch flowing backwards makes the leave end lead.
    type_command_line("/P2/B1");
    // The two ends were made before this command and are asked again after it. Their answers
    // change over, so which end leads is worked out from the branch at the time of asking and not
    // kept in the end.
    type_command_line("FLOW BACK");
    check_output_line("backwards arrive leads " + yes(arrive.isLeading()) + " leave leads " + yes(leave.isLeading()));
    // Order: by item, then by point; the component before its tube.
    check_output_line("order " + yes(arrive < leave) + yes(leave < tube_end) + yes(tube_end < arrive) +
                      yes(arrive == SpoolItemEnd(elbow, OptionalNumber(arrive.point().value()))));
    // An end needs an item and a point, and the constructor throws when either is missing. A
    // default end, made below, is allowed and answers no to both questions.
    check_output_line("unset point " + throws_internal([&] { SpoolItemEnd(elbow, OptionalNumber()); }));
    check_output_line("empty item " + throws_internal([&] { SpoolItemEnd(SpoolItem(), OptionalNumber(1)); }));
    const SpoolItemEnd empty;
    check_output_line("empty end connected " + yes(empty.isConnected()) + " arrive " + yes(empty.isArriveEnd()));
    check_output_line("--- end");
    });
}

int end_set_checks() {
    return run_checks([] {
    plug_families();
    check_output_line("--- checks");
    SpoolItemEndSet set;
    std::vector<SpoolItemEnd> ends;
    for (const char* name : {"/P2-E1", "/P2-T1", "/P2-FL1", "/P2-G1", "/P2-V1", "/P2-G2", "/P2-FL2", "/P2-E2",
                             "/P2-E3", "/P2-V2", "/P2-E4"}) {
        const SpoolItem item = item_of(name);
        ends.emplace_back(item, item.arrivePoint());
    }
    for (const SpoolItemEnd& end : ends) set.insert(end);
    std::string found;
    // One digit for each end, in the order of insertion. These look-ups come before the erase so
    // that the erase meets an index that is already built; without them a stale index would go
    // unnoticed.
    for (const SpoolItemEnd& end : ends) found += set.contains(end) ? "1" : "0";
    const SpoolItem elbow = item_of("/P2-E1");
    // The elbow is in the set by its arrive end, and its leave end must still be missing: an item
    // alone is no match, the point counts too.
    check_output_line("found " + found + " leave end " + yes(set.contains(SpoolItemEnd(elbow, elbow.leavePoint()))));
    // An erase moves every later end down; each must still be found.
    set.erase(2);
    found.clear();
    for (const SpoolItemEnd& end : ends) found += set.contains(end) ? "1" : "0";
    check_output_line("after erase " + found + " size " + std::to_string(set.size()));
    // Inserts after a look-up go into the built index.
    set.insert(ends[2]);
    // The copy is searched after its source was cleared, which fails if the two share their ends
    // or their index.
    SpoolItemEndSet copy = set;
    set.clear();
    found.clear();
    for (const SpoolItemEnd& end : ends) found += copy.contains(end) ? "1" : "0";
    check_output_line("copy " + found + " cleared " + yes(set.contains(ends[0])) + " " + std::to_string(set.size()));
    // One set is empty and the other has eleven, so the sizes prove the exchange; the look-up of
    // the last end proves that the index went along with the ends.
    copy.swap(set);
    check_output_line("swapped " + std::to_string(set.size()) + " " + std::to_string(copy.size()) + " " +
                      yes(set.contains(ends[10])));
    check_output_line("--- end");
    });
}

int sample_path_checks() {
    return run_checks([] {
    plug_families();
    check_output_line("--- checks");
    DB_Object* spool = object_of("/P2-SP1");
    DB_Object* field = object_of("/P2-FW1");
    const SpoolPath from_spool(spool, 0);
    check_output_line("path of spool " + names_of(from_spool.pieces()) + " owner " + name_of(from_spool.owner()));
    // The set is a pool to draw from: both pieces are offered, but the path keeps the field alone,
    // as the gaskets and the valve between it and the spool are in no piece.
    SpoolPieceSet members;
    members.insert(SpoolPiece(spool));
    members.insert(SpoolPiece(field));
    const SpoolPath from_field(SpoolPiece(field), members);
    check_output_line("path of field " + names_of(from_field.pieces()) + " owner " + name_of(from_field.owner()));
    check_output_line("holds spool " + yes(from_spool.pieces().holdsElement(spool)) + " field " +
                      yes(from_spool.pieces().holdsElement(field)));
    std::vector<DB_Object*> drawings;
    members.collectDrawings(drawings);
    std::string listed;
    for (const DB_Object* drawing : drawings) listed += " " + name_of(drawing);
    check_output_line("drawings" + listed);
    // No route leads from the field to the spool: the paths stay apart.
    SpoolPieceSet spools = from_spool.pieces();
    // A join without a route returns false and leaves the set as it was, so the list printed after
    // it is still the spool alone.
    const bool was_joined = spools.joinSet(from_field.pieces(), false, true);
    check_output_line("joined " + yes(was_joined) + " " + names_of(spools));
    check_output_line("--- end");
    });
}

int extremity_checks() {
    return run_checks([] {
    plug_families();
    check_output_line("--- checks");
    SpoolPieceSet spool;
    spool.insert(SpoolPiece(object_of("/P2-SP1")));
    for (const auto& [name, tube] : std::vector<std::pair<std::string, bool>>{
             {"/P2-E1", false}, {"/P2-E1", true}, {"/P2-T1", false}, {"/P2-T1", true}, {"/P2-FL1", false}}) {
        for (const int32_t order : {0, 1}) {
            // Made anew in each round, so a search that set nothing would print a dash and not the
            // answer of the round before.
            SpoolItem extremity;
            spool.findExtremity(item_of(name, tube), order, extremity);
            check_output_line("from " + name_of(item_of(name, tube)) + " order " + std::to_string(order) + ": " +
                              name_of(extremity));
        }
    }
    // The valve is in no piece of the set. Starting there is an error for the caller, reported by
    // a throw and not by an empty extremity.
    check_output_line("outside " + throws_internal([&] {
                          SpoolItem extremity;
                          spool.findExtremity(item_of("/P2-V1"), 0, extremity);
                      }));
    check_output_line("--- end");
    });
}

int connection_count_checks() {
    return run_checks([] {
    plug_families();
    check_output_line("--- checks");
    SpoolPieceSet spool;
    spool.insert(SpoolPiece(object_of("/P2-SP1")));
    const SpoolItem flange = item_of("/P2-FL1");
    const SpoolItem gasket = item_of("/P2-G1");
    const SpoolItem elbow = item_of("/P2-E1");
    const SpoolItem tee = item_of("/P2-T1");
    const auto counts = [&](const SpoolItemEnd& a, const SpoolItemEnd& b) {
        return yes(spool.connectionCounts(SpoolConnection(a, b)));
    };
    const SpoolItemEnd elbow_leave(elbow, elbow.leavePoint());
    check_output_line("inside " + counts(elbow_leave, elbow_leave.connectedEnd()));
    // The flange is in the spool and the gasket in no piece, so this connection crosses the edge
    // of the set. It does not count from either side while the branch flows forwards, but from
    // flange to gasket it counts once the flow is turned below.
    const SpoolItemEnd flange_leave(flange, flange.leavePoint());
    const SpoolItemEnd gasket_arrive(gasket, gasket.arrivePoint());
    check_output_line("flange to gasket " + counts(flange_leave, gasket_arrive) + " gasket to flange " +
                      counts(gasket_arrive, flange_leave));
    std::vector<int32_t> points;
    tee.allPoints(points, 2);
    std::string side = "none";
    if (!points.empty()) {
        // Three outcomes are kept apart: none for a tee without such a point, open for one with
        // nothing connected, else the answer. The expected no therefore means that something is
        // connected there and does not count for this set.
        const SpoolItemEnd branch_end(tee, OptionalNumber(points.front()));
        side = branch_end.connectedEnd().isValid() ? counts(branch_end, branch_end.connectedEnd()) : "open";
    }
    check_output_line("tee side " + side);
    const SpoolItem valve = item_of("/P2-V1");
    const SpoolItemEnd valve_arrive(valve, valve.arrivePoint());
    check_output_line("outside " + counts(valve_arrive, valve_arrive.connectedEnd()));
    type_command_line("/P2/B1");
    type_command_line("FLOW BACK");
    check_output_line("backwards flange to gasket " + counts(flange_leave, gasket_arrive));
    check_output_line("--- end");
    });
}

// /P2/B2 made into three pieces: the elbows shop-made, the valve between
// them field work.
struct BranchPieces {
    // Named in the order in which they follow each other from /P2-E3 to /P2-E4, with the field in
    // the middle as the link between the two spools.
    SpoolPiece first;
    SpoolPiece middle;
    SpoolPiece last;
};

// Changes the design of the child that calls it, then builds the pieces. The commands have to come
// first, because the shop setting decides where one piece ends and the next begins. The checks
// call it before they print --- checks, which keeps the echo of its commands out of the compared
// text.
BranchPieces branch_pieces() {
    for (const char* name : {"/P2-E3", "/P2-E4"}) {
        type_command_line(name);
        type_command_line("SHOP true");
    }
    return {SpoolPiece(item_of("/P2-E3"), 0), SpoolPiece(item_of("/P2-V2"), 0), SpoolPiece(item_of("/P2-E4"), 0)};
}

std::string items_of(const SpoolPiece& piece) {
    std::string text;
    for (const SpoolItem& item : piece.items()) text += (text.empty() ? "" : ", ") + name_of(item);
    return (piece.isSpool() ? "spool {" : "field {") + text + "}";
}

// The pieces of /P2/B2 by their elbow or valve, any other by its items.
std::string labels_of(const SpoolPieceSet& set, const BranchPieces& b2) {
    std::string text;
    for (const SpoolPiece& piece : set) {
        const std::string label = piece == b2.first ? "E3" : piece == b2.middle ? "V2" : piece == b2.last ? "E4"
                                                                                                : items_of(piece);
        text += " " + label;
    }
    return std::to_string(set.size()) + ":" + text;
}

// Puts the pieces in by plain insert, in the order given and without looking for a route between
// them, unlike addPiece and joinSet. A set made this way need not be connected.
SpoolPieceSet set_of(std::initializer_list<const SpoolPiece*> pieces) {
    SpoolPieceSet set;
    for (const SpoolPiece* piece : pieces) set.insert(*piece);
    return set;
}

int route_checks() {
    return run_checks([] {
    plug_families();
    const BranchPieces b2 = branch_pieces();
    check_output_line("--- checks");
    check_output_line("pieces " + items_of(b2.first) + " " + items_of(b2.middle) + " " + items_of(b2.last));
    const int32_t world = spool_names::kNoConstraint;
    SpoolPieceSet adjacent = set_of({&b2.first});
    const bool adjacent_added = adjacent.addPiece(b2.middle, world, DB_Ref(), false, false);
    check_output_line("adjacent " + yes(adjacent_added) + " " + labels_of(adjacent, b2));
    // The last elbow reaches the first through the valve's field.
    SpoolPieceSet routed = set_of({&b2.first});
    // Asking for one piece adds two: the set then lists E4, the piece asked for, before V2, the
    // field that links it to E3.
    const bool routed_added = routed.addPiece(b2.last, world, DB_Ref(), false, false);
    check_output_line("routed " + yes(routed_added) + " " + labels_of(routed, b2));
    // Held to /P2/B1, the pieces of /P2/B2 may not join.
    const auto b1 = sample_element("/P2/B1");
    SpoolPieceSet held = set_of({&b2.first});
    // The route exists but runs along /P2/B2, so the constraint refuses it. The refusal leaves the
    // set with its one piece, where the same call without a constraint gave three.
    const bool held_added =
        held.addPiece(b2.last, spool_names::kBranchConstraint, DB_Ref(b1[0], b1[1]), false, false);
    check_output_line("held to B1 " + yes(held_added) + " " + std::to_string(held.size()));
    // A field added first brings the spools on both sides.
    SpoolPieceSet fields;
    // The last argument is true in this call and the set starts empty. Asking for the field yields
    // both spools as well, and they stand before the field in the set.
    const bool field_added = fields.addPiece(b2.middle, world, DB_Ref(), false, true);
    check_output_line("field first " + yes(field_added) + " " + labels_of(fields, b2));
    SpoolPieceSet joined = set_of({&b2.first});
    // Neither set holds the valve's field, and the result does: a join brings in the piece that
    // links the two sets.
    const bool was_joined = joined.joinSet(set_of({&b2.last}), false, false);
    check_output_line("join " + yes(was_joined) + " " + labels_of(joined, b2));
    check_output_line("--- end");
    });
}

int removal_checks() {
    return run_checks([] {
    plug_families();
    const BranchPieces b2 = branch_pieces();
    check_output_line("--- checks");
    SpoolPieceSet chain = set_of({&b2.first, &b2.middle, &b2.last});
    SpoolPieceSet removed;
    // Taking out the middle would leave two spools with no link, so the call refuses, and both the
    // chain and the removed set stay as they were.
    const bool middle_removed = chain.tryRemovePiece(b2.middle, false, removed);
    check_output_line("middle " + yes(middle_removed) + " left " + std::to_string(chain.size()) + " removed " +
                      std::to_string(removed.size()));
    // The end piece goes alone. The field stays, although it now has a spool of the set on one
    // side only.
    const bool end_removed = chain.tryRemovePiece(b2.last, false, removed);
    check_output_line("end " + yes(end_removed) + " left " + labels_of(chain, b2) + " removed " + labels_of(removed, b2));
    // With fields included the field goes with the spools only it touches.
    SpoolPieceSet with_fields = set_of({&b2.first, &b2.middle, &b2.last});
    SpoolPieceSet gone;
    // Same pieces as in the refused call above; true in the second argument lets it through. The
    // set ends empty, and the removed one lists the field before its two spools.
    const bool field_removed = with_fields.tryRemovePiece(b2.middle, true, gone);
    check_output_line("field " + yes(field_removed) + " left " + std::to_string(with_fields.size()) + " removed " +
                      labels_of(gone, b2));
    SpoolItem extremity;
    // The search runs on across the borders of the pieces in the set: from the valve it reaches
    // the tube that ends the last elbow's spool.
    set_of({&b2.first, &b2.middle, &b2.last}).findExtremity(item_of("/P2-V2"), 0, extremity);
    check_output_line("extremity from the valve " + name_of(extremity));
    check_output_line("--- end");
    });
}

int element_checks() {
    return run_checks([] {
    plug_families();
    const BranchPieces b2 = branch_pieces();
    check_output_line("--- checks");
    DB_Object* drawing = object_of("/P2-SD");
    SpoolPieceSet chain = set_of({&b2.first, &b2.middle, &b2.last});
    // The new elements are put after the members the drawing already has, in the order of the set.
    chain.createMissingElements(drawing);
    const auto members = [&] {
        std::string text;
        for (const DB_Ref& member : memberRefs(drawing->getRef())) {
            std::string name = name_of(member);
            // New elements have no name in known_names, so they are labelled by their place in
            // chain. The labels stay tied to chain when the order changes later, so the second
            // list shows where each element went.
            for (std::size_t at = 0; at < chain.size(); ++at) {
                SpoolPiece piece = chain[at];
                if (piece.element() != nullptr && piece.element()->getRef() == member) name = "B2#" + std::to_string(at + 1);
            }
            text += " " + name;
        }
        return text;
    };
    check_output_line("created" + members());
    check_output_line("holds " + yes(chain.holdsElement(SpoolPiece(chain[1]).element())));
    SpoolPieceSet reversed;
    // Counts down with an unsigned index: the test compares before it subtracts, so a size of
    // three gives 2, 1 and 0, and an empty set gives no round.
    for (std::size_t at = chain.size(); at-- > 0;) reversed.insert(chain[at]);
    reversed.orderElements(drawing);
    check_output_line("reversed" + members());
    check_output_line("--- end");
    });
}

// The welds and joints along /P2/B2's three pieces, made under the sample's
// groups: the check fails before they are made and passes after.
int weld_walk_checks() {
    return run_checks([] {
    plug_families();
    const BranchPieces b2 = branch_pieces();
    check_output_line("--- checks");
    const SpoolPieceSet chain = set_of({&b2.first, &b2.middle, &b2.last});
    DB_Object* drawing = object_of("/P2-SD");
    DB_Object* welds = object_of("/P2-WG");
    DB_Object* joints = object_of("/P2-JG");
    SpoolItem start;
    // Gives the tube after the last elbow, as in removal_checks, so the walk below runs from that
    // end of the chain towards /P2-E3.
    chain.findExtremity(item_of("/P2-V2"), 0, start);
    const SpoolCheckContext check(drawing, joints);
    const auto checked = [&] {
        bool weld_ok = false;
        bool joint_ok = false;
        // The two answers are separate: the joints pass even before the walk, which then makes
        // none, while the welds do not.
        chain.checkAttachments(start, check, weld_ok, joint_ok);
        return "welds " + yes(weld_ok) + " joints " + yes(joint_ok);
    };
    check_output_line("before: " + checked());
    // The weld group already holds members, so the counts before the walk are subtracted from
    // those after it. The sample's three welds therefore do not show in the four made.
    const std::size_t weld_count = memberRefs(welds->getRef()).size();
    const std::size_t joint_count = memberRefs(joints->getRef()).size();
    SpoolGenerationContext context(welds, joints);
    SpoolItemSet visited;
    // Starts from the same item that the check uses and fills visited as it goes. Three pieces
    // with a component and its tube each make the six items expected.
    chain.walkConnections(start, 0, true, true, context, visited);
    context.finish();
    const std::size_t made_welds = memberRefs(welds->getRef()).size() - weld_count;
    const std::size_t made_joints = memberRefs(joints->getRef()).size() - joint_count;
    check_output_line("made " + std::to_string(made_welds) + " welds " + std::to_string(made_joints) +
                      " joints, walked " + std::to_string(visited.size()) + " items");
    check_output_line("after: " + checked());
    // The new welds come first, in walk order; the sample's own follow.
    chain.orderMembers(start, 0, welds, joints);
    std::string order;
    int read_back = 0;
    for (const DB_Ref& member : memberRefs(welds->getRef())) {
        SpoolItemEnd first;
        SpoolItemEnd second;
        DB_Object* weld = DB_Object::find(member);
        // The tests run from left to right, so the type is asked of a weld that was found and the
        // ends are read from an implied weld; a result of 0 means that they were read. The
        // sample's welds fail one of these and print by their own name.
        const bool read = weld != nullptr && weld->elementType() == spool_names::kImpliedWeld &&
                          spoolReadJointEnds(weld, first, second) == 0;
        // Each new weld by the component it welds.
        if (read && first.isValid() && second.isValid()) ++read_back;
        // Either end may be the tube. If the first is a tube or empty, the second is taken, so the
        // line names the elbow and not the tube welded to it.
        const SpoolItemEnd& welded = first.isValid() && !first.item().isImpliedTube() ? first : second;
        order += " " + (read ? name_of(welded.item()) : name_of(member));
    }
    check_output_line("weld order" + order);
    // The weld at the branch head has the head tube as one end.
    check_output_line("both ends read back of " + std::to_string(read_back) + " welds");
    check_output_line("--- end");
    });
}

class SpoolMembership : public ProjectCommands {};

// The text is compared whole, so a line added to item_end_checks needs its counterpart here. The
// bare /P2/B1 is the echo of the command typed between the checks; FLOW BACK leaves no line.
TEST_F(SpoolMembership, ItemEndsKnowTheirSideWhatIsConnectedAndWhichLeads) {
    const Outcome outcome = check_on_design(item_end_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "arrive /P2-E1 @1 arrive end yes leave end no leads yes\n"
              "leave /P2-E1 @2 leads no connected to tube of /P2-E1 @1\n"
              "tube end connected to /P2-T1 @1\n"
              "positions 50.799999 50.799999 436.500000\n"
              "/P2/B1\n"
              "backwards arrive leads no leave leads yes\n"
              "order yesyesnoyes\n"
              "unset point internal error\n"
              "empty item internal error\n"
              "empty end connected no arrive no\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(SpoolMembership, EndSetsFindTheirEndsAfterEraseCopyAndSwap) {
    const Outcome outcome = check_on_design(end_set_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "found 11111111111 leave end no\n"
              "after erase 11011111111 size 10\n"
              "copy 11111111111 cleared no 0\n"
              "swapped 11 0 yes\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(SpoolMembership, TheSampleDrawingFallsIntoTwoPaths) {
    const Outcome outcome = check_on_design(sample_path_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "path of spool [/P2-SP1] owner /P2-SD\n"
              "path of field [/P2-FW1] owner /P2-SD\n"
              "holds spool yes field no\n"
              "drawings /P2-SD\n"
              "joined no [/P2-SP1]\n"
              "--- end\n")
        << outcome.err;
}

// In this spool a component is its own answer and a tube gives the component that follows it,
// whichever order is asked for.
TEST_F(SpoolMembership, TheExtremityIsTheItemAtTheOpenEndOfTheSpool) {
    const Outcome outcome = check_on_design(extremity_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "from /P2-E1 order 0: /P2-E1\n"
              "from /P2-E1 order 1: /P2-E1\n"
              "from tube of /P2-E1 order 0: /P2-T1\n"
              "from tube of /P2-E1 order 1: /P2-T1\n"
              "from /P2-T1 order 0: /P2-T1\n"
              "from /P2-T1 order 1: /P2-T1\n"
              "from tube of /P2-T1 order 0: /P2-FL1\n"
              "from tube of /P2-T1 order 1: /P2-FL1\n"
              "from /P2-FL1 order 0: /P2-FL1\n"
              "from /P2-FL1 order 1: /P2-FL1\n"
              "outside internal error\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(SpoolMembership, AConnectionCountsForASetByItsEndsAndTheFlow) {
    const Outcome outcome = check_on_design(connection_count_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "inside yes\n"
              "flange to gasket no gasket to flange no\n"
              "tee side no\n"
              "outside no\n"
              "/P2/B1\n"
              "backwards flange to gasket yes\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing

namespace krv::testing {
namespace {

TEST_F(SpoolMembership, ANewPieceJoinsThroughJoinablePiecesOnly) {
    const Outcome outcome = check_on_design(route_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "pieces spool {/P2-E3, tube of /P2-E3} field {/P2-V2, tube of /P2-V2} spool {/P2-E4, tube of /P2-E4}\n"
              "adjacent yes 2: E3 V2\n"
              "routed yes 3: E3 E4 V2\n"
              "held to B1 no 1\n"
              "field first yes 3: E3 E4 V2\n"
              "join yes 3: E3 E4 V2\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(SpoolMembership, RemovalKeepsThePathConnected) {
    const Outcome outcome = check_on_design(removal_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "middle no left 3 removed 0\n"
              "end yes left 2: E3 V2 removed 1: E4\n"
              "field yes left 0 removed 3: V2 E3 E4\n"
              "extremity from the valve tube of /P2-E4\n"
              "--- end\n")
        << outcome.err;
}

// The drawing has five members of its own, and they come first in both lists; the three new
// elements follow in set order, then reversed.
TEST_F(SpoolMembership, PiecesGetTheirElementsUnderTheDrawingInSetOrder) {
    const Outcome outcome = check_on_design(element_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "created /P2-SP1 /P2-FW1 /P2-WG /P2-JG /P2-TMP B2#1 B2#2 B2#3\n"
              "holds yes\n"
              "reversed /P2-SP1 /P2-FW1 /P2-WG /P2-JG /P2-TMP B2#3 B2#2 B2#1\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing

namespace krv::testing {
namespace {

// The four new welds are two at each elbow. The walk starts at the last elbow's end, so /P2-E4
// comes before /P2-E3.
TEST_F(SpoolMembership, TheWeldsMadeAlongThePathPassTheAttachmentCheck) {
    const Outcome outcome = check_on_design(weld_walk_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "before: welds no joints yes\n"
              "made 4 welds 0 joints, walked 6 items\n"
              "after: welds yes joints yes\n"
              "weld order /P2-E4 /P2-E4 /P2-E3 /P2-E3 /P2-W1 /P2-W2 /P2-W3\n"
              "both ends read back of 4 welds\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
