// The network model on the sample project ABC, in a child process with the
// project open: the piece sets of the sample drawing /P2-SD, whose spool
// /P2-SP1 and field /P2-FW1 have /P2-G1, /P2-V1 and /P2-G2 between them in no
// piece, and a drawing built by the editor on /P2/B2. Each check prints a
// line; the test compares them.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "database/access/family_registration.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_names.h"
#include "drawings/spool/engine/spool_checked_drawings.h"
#include "drawings/spool/engine/spool_drawing_editor.h"
#include "drawings/spool/engine/spool_editor_elements.h"
#include "drawings/spool/engine/spool_exceptions.h"
#include "drawings/spool/engine/spool_item.h"
#include "drawings/spool/engine/spool_item_set.h"
#include "drawings/spool/engine/spool_name_codes.h"
#include "drawings/spool/engine/spool_piece_set.h"
#include "drawings/spool/krv_spool/spool_piece.h"
#include "model/elements/objects/db_current_element.h"
#include "model/elements/objects/db_object.h"
#include "project_commands_fixture.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/tracer.h"
#include "tests/runtime/trace/trace_resets.h"

namespace krv::testing {
namespace {

DB_Object* object_of(std::string_view name) {
    const auto words = sample_element(name);
    return DB_Object::find(DB_Ref(words[0], words[1]));
}

SpoolItem component_item(std::string_view name) { return SpoolItem(object_of(name), false); }

std::string name_of(const DB_Ref& reference) {
    if (reference.isNull()) return "null";
    std::string name;
    MDDECO(std::span<const int32_t, 2>(reference.asPointer(), 2), name);
    db_clear_error();
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

std::string first_items_of(const SpoolPieceSet& pieces) {
    std::string text;
    for (const SpoolPiece& piece : pieces) {
        text += " " + (piece.items().empty() ? std::string("empty") : name_of(piece.firstItem().componentRef()));
    }
    return text;
}

// The code of the engine failure the step throws, 0 when none.
template <typename Step>
int code_of(Step&& step) {
    try {
        step();
    } catch (const SPOOL_Exception& failure) {
        return spoolExceptionCode(failure);
    }
    return 0;
}

void show(const std::string& line) { check_output_line(line); }

// The catalogue's families plugged as at the module's start-up, so that the
// items' connections and p-points are read as the module reads them.
void plug_families() {
    KRVPPG();
    CATPPG();
    ISOPPG();
}

void sample_drawing_lines() {
    DB_Object* spool = object_of("/P2-SP1");
    DB_Object* field = object_of("/P2-FW1");
    if (spool == nullptr || field == nullptr) return show("the sample drawing's pieces are missing");
    const SpoolPiece spool_piece(spool);
    const SpoolPiece field_piece(field);

    SpoolPieceSet one;
    one.insert(spool_piece);
    SpoolPieceSet apart;
    apart.insert(field_piece);
    apart.insert(spool_piece);
    show("connected one " + std::to_string(one.isConnected()) + " apart " + std::to_string(apart.isConnected()));

    // The items between the two pieces, as a piece of their own, join them.
    SpoolPiece between;
    for (const char* name : {"/P2-G1", "/P2-V1", "/P2-G2"}) between.addItem(component_item(name));
    SpoolPieceSet joined = apart;
    joined.insert(between);
    show("connected with the gap filled " + std::to_string(joined.isConnected()));

    // Walked from the first elbow: the spool, then what its exits reach in
    // walk order; with the gap left open the walk stops at the spool and the
    // pieces it does not reach come after it.
    SpoolPiece last;
    last.addItem(component_item("/P2-E2"));
    SpoolPieceSet walk;
    walk.insert(last);
    walk.insert(field_piece);
    walk.insert(spool_piece);
    SpoolPieceSet gap = walk;
    walk.insert(between);
    walk.reorderFrom(component_item("/P2-E1"), 1);
    gap.reorderFrom(component_item("/P2-E1"), 1);
    show("walk order" + first_items_of(walk) + " with the gap" + first_items_of(gap));
    show("still held " + std::to_string(walk.contains(spool_piece)) + std::to_string(walk.contains(field_piece)) +
         std::to_string(walk.contains(last)) + std::to_string(walk.contains(between)));

    checkedDrawings().clear();
    DB_Object* drawing = object_of("/P2-SD");
    show("editor code " + std::to_string(code_of([&] { SpoolDrawingEditor editor(drawing, false); })) + " remembered " +
         std::to_string(checkedDrawings().contains(drawing->getRef())));
}

int sample_drawing_checks() {
    plug_families();
    show("--- checks");
    const int code = code_of(sample_drawing_lines);
    if (code != 0) show("failed " + std::to_string(code));
    DB_Object::clearCache();
    return 0;
}

// One request as an entry makes it: a fresh cache, one editor, the code.
template <typename Step>
int request(std::string_view drawing_name, bool skip_paths, Step&& step) {
    DB_Object::clearCache();
    const int code = code_of([&] {
        SpoolDrawingEditor editor(object_of(drawing_name), skip_paths);
        step(editor);
    });
    DB_Object::clearCache();
    return code;
}

// The types of the owner's members in the database, objects or not.
std::string member_types(const DB_Ref& owner) {
    std::string text;
    for (const DB_Ref& member : memberRefs(owner)) {
        DB_CurrentElement current;
        if (current.gotoElement(member)) text += " " + nameCodeText(current.currentType());
    }
    return text;
}

std::string members_of(std::string_view owner_name) {
    const auto words = sample_element(owner_name);
    return member_types(DB_Ref(words[0], words[1]));
}

// The members of the drawing's temporary element.
std::string superseded_of(std::string_view drawing_name) {
    DB_Object::clearCache();
    const DB_Object* temporary = spoolFirstMemberOfType(object_of(drawing_name), spool_names::kSpoolTemp);
    const std::string text = temporary == nullptr ? " none" : member_types(temporary->getRef());
    DB_Object::clearCache();
    return text;
}

int built_drawing_checks() {
    plug_families();
    // The elbows shop-made, the valve between them field work: three pieces.
    for (const char* name : {"/P2-E3", "/P2-E4"}) {
        type_command_line(name);
        type_command_line("SHOP true");
    }
    type_command_line("/P2-ISO");
    type_command_line("NEW SPLDRG /P2-SDB");
    type_command_line("NEW AITEMS");
    show("--- checks");
    spoolForgetChecks();
    // Without spools or fields there is no path: the check passes, there is
    // no extremity, and a re-root only drops the attachment holders.
    const std::string before = members_of("/P2-SDB");
    std::size_t paths = 9;
    bool found = true;
    const int empty = request("/P2-SDB", false, [&](SpoolDrawingEditor& editor) {
        paths = editor.paths().size();
        editor.checkPaths();
        found = editor.extremity(1).isValid();
        editor.reroot(SpoolItem(), 1);
    });
    DB_Object::clearCache();
    show("empty " + std::to_string(empty) + " paths " + std::to_string(paths) + " extremity " + std::to_string(found) +
         " remembered " + std::to_string(checkedDrawings().contains(object_of("/P2-SDB")->getRef())) + " members" +
         before + " ->" + members_of("/P2-SDB"));
    spoolForgetChecks();
    std::string codes;
    for (const char* name : {"/P2-E3", "/P2-V2", "/P2-E4"}) {
        codes += " " + std::to_string(request("/P2-SDB", false, [&](SpoolDrawingEditor& editor) {
                     editor.addItem(component_item(name), spool_names::kNoConstraint, false, 1);
                 }));
    }
    show("added" + codes + " members" + members_of("/P2-SDB"));
    const int check = request("/P2-SDB", false, [&](SpoolDrawingEditor& editor) {
        paths = editor.paths().size();
        editor.checkPaths();
    });
    DB_Object::clearCache();
    show("paths " + std::to_string(paths) + " check " + std::to_string(check) + " remembered " +
         std::to_string(checkedDrawings().contains(object_of("/P2-SDB")->getRef())));
    const int again = request("/P2-SDB", false, [&](SpoolDrawingEditor& editor) {
        editor.addItem(component_item("/P2-E3"), spool_names::kNoConstraint, false, 1);
    });
    const int middle = request("/P2-SDB", false, [&](SpoolDrawingEditor& editor) {
        editor.removePiece(SpoolPiece(component_item("/P2-V2"), 0), false, 1);
    });
    show("add again " + std::to_string(again) + " remove the middle " + std::to_string(middle));
    const int update = request("/P2-SDB", false,
                               [&](SpoolDrawingEditor& editor) { editor.update(editor.extremity(1), 1, true, true); });
    show("update " + std::to_string(update) + " members" + members_of("/P2-SDB"));
    DB_Object::clearCache();
    const DB_Object* sdb = object_of("/P2-SDB");
    const DB_Ref drawing = sdb->getRef();
    const std::size_t welds = memberRefs(spoolWeldGroupOf(sdb)->getRef()).size();
    const std::size_t joints = memberRefs(spoolJointGroupOf(sdb)->getRef()).size();
    DB_Object::clearCache();
    // No flange on the branch: welds only.
    show("welds made " + std::to_string(welds > 0) + " joints " + std::to_string(joints) + " remembered " +
         std::to_string(weldCheckedDrawings().contains(drawing)) +
         std::to_string(jointCheckedDrawings().contains(drawing)));
    // Regenerated again, the first groups wait in the temporary element.
    const int again_update = request(
        "/P2-SDB", false, [&](SpoolDrawingEditor& editor) { editor.update(editor.extremity(1), 1, true, false); });
    show("update again " + std::to_string(again_update) + " members" + members_of("/P2-SDB") + " superseded" +
         superseded_of("/P2-SDB"));
    const int clear = request("/P2-SDB", true, [&](SpoolDrawingEditor& editor) { editor.clearTemporary(); });
    show("clear " + std::to_string(clear) + " members" + members_of("/P2-SDB"));
    DB_Object::clearCache();
    return 0;
}

// Every item of /P2's two branches (their head tubes, the components and
// their tubes), what each meets at each of its points and its neighbours,
// and whether pieces cut from them in runs, with one run left out or the
// runs of the two branches apart, are connected.
std::vector<SpoolItem> branch_items() {
    std::vector<SpoolItem> items;
    for (const char* branch : {"/P2/B1", "/P2/B2"}) {
        DB_Object* owner = object_of(branch);
        if (SpoolItem(owner, false).hasImpliedTube()) items.emplace_back(owner, true);
        for (DB_Object* member = owner->firstMember(); member != nullptr; member = member->nextMember()) {
            const SpoolItem component(member, false);
            items.push_back(component);
            if (component.hasImpliedTube()) items.emplace_back(member, true);
        }
    }
    return items;
}

std::string item_text(const SpoolItem& item) {
    return item.isValid() ? name_of(item.componentRef()) + (item.isImpliedTube() ? "~" : "") : "open";
}

std::string network_text() {
    DB_Object::clearCache();
    const std::vector<SpoolItem> items = branch_items();
    std::string text;
    for (const SpoolItem& item : items) {
        text += item_text(item) + ":";
        std::vector<int32_t> points;
        item.allPoints(points, 0);
        for (const int32_t point : points) {
            SpoolItem far;
            OptionalNumber far_point;
            item.connectionAt(point, far, far_point);
            text += " " + std::to_string(point) + ">" + item_text(far) +
                    (far_point.isSet() ? "@" + std::to_string(far_point.value()) : "");
        }
        SpoolItemSet around;
        item.neighbours(around, 0, true);
        text += " |";
        for (const SpoolItem& next : around) text += " " + item_text(next);
        text += "\n";
    }
    const auto pieces_of = [&](std::size_t run, std::size_t left_out) {
        SpoolPieceSet pieces;
        for (std::size_t first = 0, number = 0; first < items.size(); first += run, ++number) {
            if (number == left_out) continue;
            SpoolPiece piece;
            for (std::size_t at = first; at < items.size() && at < first + run; ++at) piece.addItem(items[at]);
            pieces.insert(piece);
        }
        return pieces;
    };
    for (const std::size_t run : {1, 2, 3, 5}) {
        text += "runs of " + std::to_string(run) + " " + std::to_string(pieces_of(run, items.size()).isConnected());
        for (const std::size_t left_out : {0, 1, 4}) text += " " + std::to_string(pieces_of(run, left_out).isConnected());
        text += "\n";
    }
    // An item in two pieces counts twice, so the pieces are never connected.
    SpoolPieceSet twice = pieces_of(3, items.size());
    SpoolPiece again;
    again.addItem(items[1]);
    twice.insert(again);
    text += "twice " + std::to_string(twice.isConnected()) + "\n";
    DB_Object::clearCache();
    return text;
}

struct NetworkShown {
    std::string text;
    std::string trace;
};

NetworkShown network_shown(bool kept_ways, bool traced) {
    SpoolItem::trustMeasuredTubes(kept_ways);
    SpoolPieceSet::connectByPositions(kept_ways);
    NetworkShown shown;
    if (traced) {
        reset_tracer();
        MTRSEN(true);
        MTRSCP(false);
        MTRSTB(false);
        MTRSOU(false);
        MTRSSV(true);
        MTRSFL(kDatabaseAccessFlag, 1);
    }
    shown.text = network_text();
    if (traced) {
        MTRSFL(kDatabaseAccessFlag, 0);
        shown.trace = MTR_Entry::GetSavedTrace();
        reset_trace_flags();
        reset_tracer();
    }
    SpoolItem::trustMeasuredTubes(true);
    SpoolPieceSet::connectByPositions(true);
    return shown;
}

int both_ways_checks() {
    plug_families();
    show("--- checks");
    const int code = code_of([] {
        for (const bool traced : {false, true}) {
            const NetworkShown quick = network_shown(true, traced);
            const NetworkShown plain = network_shown(false, traced);
            const std::string how = traced ? "traced" : "untraced";
            show(how + " answers " + (quick.text == plain.text ? "alike" : "differ:\n" + quick.text + plain.text));
            show(how + " traces " + (quick.trace == plain.trace ? "alike" : "differ") +
                 (quick.trace.empty() ? "" : " and hold lines"));
            if (!traced) check_output_line(quick.text);
        }
    });
    if (code != 0) show("failed " + std::to_string(code));
    return 0;
}

class SpoolNetworkOnAbc : public ProjectCommands {};

// The tube the connected-item attribute answers is taken without its length
// read again, and the connection test marks the members it meets in a
// table: items, points, neighbours, connection answers and the traces are
// those of the tube read again and of the sets the test kept before.
TEST_F(SpoolNetworkOnAbc, NeighboursAndConnectionsAreAlikeWithTheQuickWaysAndWithout) {
    const Outcome outcome = check_on_design(both_ways_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string checks = checks_of(outcome.out);
    EXPECT_NE(checks.find("untraced answers alike\n"), std::string::npos) << checks;
    EXPECT_NE(checks.find("untraced traces alike\n"), std::string::npos) << checks;
    EXPECT_NE(checks.find("traced answers alike\n"), std::string::npos) << checks;
    EXPECT_NE(checks.find("traced traces alike and hold lines\n"), std::string::npos) << checks;
    EXPECT_EQ(checks.find("failed"), std::string::npos) << checks;
    // What the walk is compared on: the second branch's head tube meets the
    // tee's third point; runs of one item stay connected without the first
    // and come apart without one in the middle.
    EXPECT_NE(checks.find("/P2/B2~: 2>/P2-E3@1 1>/P2-T1@3"), std::string::npos) << checks;
    EXPECT_NE(checks.find("runs of 1 1 1 0 0\n"), std::string::npos) << checks;
    EXPECT_NE(checks.find("twice 0\n"), std::string::npos) << checks;
    EXPECT_NE(checks.find("/P2-T1"), std::string::npos) << checks;
}

TEST_F(SpoolNetworkOnAbc, TheSampleDrawingsPiecesAreTwoPathsUntilTheGapIsFilled) {
    const Outcome outcome = check_on_design(sample_drawing_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "connected one 1 apart 0\n"
              "connected with the gap filled 1\n"
              "walk order /P2-E1 /P2-G1 /P2-FL2 /P2-E2 "
              "with the gap /P2-E1 /P2-FL2 /P2-E2\n"
              "still held 1111\n"
              "editor code 6 remembered 0\n")
        << outcome.err;
}

TEST_F(SpoolNetworkOnAbc, ADrawingBuiltOnTheSecondBranchKeepsOnePathAndItsGroups) {
    const Outcome outcome = check_on_design(built_drawing_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "empty 0 paths 0 extremity 0 remembered 1 members AITEMS ->\n"
              "added 0 0 0 members SPOOL FIELD SPOOL\n"
              "paths 1 check 0 remembered 1\n"
              "add again 0 remove the middle 5\n"
              "update 0 members JNTGRP WLDGRP SPLTMP SPOOL FIELD SPOOL\n"
              "welds made 1 joints 0 remembered 11\n"
              "update again 0 members WLDGRP SPLTMP SPOOL FIELD SPOOL superseded "
              "WLDGRP JNTGRP\n"
              "clear 0 members WLDGRP SPOOL FIELD SPOOL\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
