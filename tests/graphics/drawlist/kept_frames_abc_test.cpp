// The world frames of drawn elements read through the kept levels of their
// owner chains: after a move and after its undo, each update leaves /PUMP's
// structure at the matrix that a rebuild with nothing kept gives, and the
// kept levels follow the database's change count. Updates with the frames,
// owner steps and owner types kept draw and trace as with nothing kept, and
// so do updates of many moves with the draw list's entries kept between them.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/list_tops.h"
#include "database/kernel/control/attribute_put_notice.h"
#include "database/kernel/control/change_counter.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/undo/undo_entries.h"
#include "draw_list_fixture.h"
#include "graphics/drawlist/add/representation_rebuilds.h"
#include "graphics/drawlist/change/change_list.h"
#include "graphics/drawlist/change/change_stack.h"
#include "graphics/drawlist/change/change_support.h"
#include "graphics/drawlist/change/graphics_update.h"
#include "graphics/drawlist/change/type_decided_moves.h"
#include "graphics/drawlist/draw_list.h"
#include "module/module_mode.h"
#include "module/module_plugs.h"
#include "project_commands_fixture.h"
#include "runtime/trace/mtr_tracer.h"
#include "runtime/trace/trace_flags.h"
#include "runtime/trace/tracer.h"
#include "runtime/trace/value_tracers.h"
#include "ui/forms/forms_update.h"

namespace krv::testing {
namespace {

// The matrix of the element's structure segment, as the forest shows it.
std::string structure_matrix_of(const std::array<int32_t, 2>& element) {
    std::istringstream lines(pelvane::pelvane_dump_tree());
    const std::string words = "segment " + std::to_string(element[0]) + " " + std::to_string(element[1]) + " ";
    for (std::string line; std::getline(lines, line);) {
        if (line.find(words) == std::string::npos) continue;
        const std::size_t at = line.find("matrix ");
        return at == std::string::npos ? "no matrix" : line.substr(at);
    }
    return "not drawn";
}

void frame_host_command(std::string_view line) {
    type_command_line(line);
    FZXUPD();
}

// The matrix the update left, then whether a rebuild with nothing kept
// leaves the same one.
void compare_with_rebuild(std::string_view when, const std::array<int32_t, 2>& element) {
    const std::string updated = structure_matrix_of(element);
    set_frame_memos(false);
    REPELE(element);
    const std::string rebuilt = structure_matrix_of(element);
    set_frame_memos(true);
    check_output_line(std::string(when) + ": " + updated + (updated == rebuilt ? ", as rebuilt" : ", rebuilt " + rebuilt));
}

// The whole forest after every drawn element is rebuilt, its levels kept or
// read afresh.
std::string rebuilt_forest(bool kept) {
    set_frame_memos(kept);
    REPALL();
    set_frame_memos(true);
    return pelvane::pelvane_dump_tree();
}

// The trace lines of /PUMP's rebuild with the frame routines traced.
std::string traced_rebuild(const std::array<int32_t, 2>& element, bool kept) {
    static int marks = 0;
    const std::string mark = "@frames " + std::to_string(++marks) + "@";
    MTRSEN(true);
    MTRSCP(false);
    MTRSTB(false);
    MTRSOU(false);
    MTRSSV(true);
    MTRTXT(mark, "", true);
    MTRSFL(kDatabaseAccessFlag, 1);
    MTRSFL(kGeneralCommandsFlag, 1);
    set_frame_memos(kept);
    REPELE(element);
    set_frame_memos(true);
    MTRSFL(kGeneralCommandsFlag, 0);
    MTRSFL(kDatabaseAccessFlag, 0);
    const std::string saved = trace_saved_lines();
    const std::size_t at = saved.rfind(mark);
    return at == std::string::npos ? saved : saved.substr(saved.find('\n', at) + 1);
}

// The world frames, each read twice (the second time from what the first
// kept), of equipment whose orientation is held (/VESSEL) and not held
// (/PUMP, /TANK3), of a cylinder below one, of their zone and of the spine
// of /RAIL, whose owner's level is derived and never kept, as text.
std::string world_frames() {
    const DB_StackGuard keep;
    std::string frames;
    for (const std::string_view name : {"/VESSEL", "/PUMP", "/TANK3", "/CASING", "/ZONEG", "/RAIL"}) {
        for (int round = 0; round < 2; ++round) {
            DGOTO(sample_element(name));
            if (name == "/RAIL") DFIND(kDbDirectionFromStart, 1);
            std::array<float, 12> world{};
            int32_t status = 0;
            WSTRAM(world, status);
            frames += std::string(name) + " " + std::to_string(status);
            for (const float value : world) frames += " " + std::to_string(value);
            frames += "\n";
        }
    }
    return frames;
}

// The forest and the world frames after each update of a move of /PUMP, of
// its undo, of its first orientation and that undo, of a move of its zone,
// of its cylinder and of their undos, the kept frames, owner steps and owner
// types read, the members walked by counting, the changes the moved types
// decide recorded without a climb and their list tops taken from the type,
// or everything read afresh, walked by the tree scan and climbed; the
// database ends where it started.
std::string updated_forests(bool kept) {
    set_frame_memos(kept);
    set_counted_member_walks(kept);
    set_list_tops_by_type(kept);
    set_type_decided_moves(kept);
    set_ending_owner_memos(kept);
    set_change_stack_kept_once(kept);
    std::string forests;
    const auto update = [&forests](std::string_view line) {
        if (line == "UNDO") {
            UMUNDO();
            FZXUPD();
        } else {
            UMMARK();
            frame_host_command(line);
        }
        forests += std::string(line) + "\n" + pelvane::pelvane_dump_tree() + world_frames();
    };
    frame_host_command("/PUMP");
    update("POS E 5250 N 3900 U 100");
    update("UNDO");
    update("ORI Y IS E AND Z IS U");
    update("UNDO");
    frame_host_command("/ZONEG");
    update("POS E 100 N 0 U 0");
    frame_host_command("/PUMP");
    update("UNDO");
    // A primitive current inside the coloured group is lowlit in it.
    frame_host_command("/CASING");
    update("POS E 0 N 0 U 1600");
    update("UNDO");
    frame_host_command("/PUMP");
    set_change_stack_kept_once(true);
    set_ending_owner_memos(true);
    set_type_decided_moves(true);
    set_list_tops_by_type(true);
    set_counted_member_walks(true);
    set_frame_memos(true);
    return forests;
}

// The trace lines of the same updates with the frame and change routines
// traced.
std::string traced_updates(bool kept) {
    static int marks = 0;
    const std::string mark = "@updates " + std::to_string(++marks) + "@";
    MTRSEN(true);
    MTRSCP(false);
    MTRSTB(false);
    MTRSOU(false);
    MTRSSV(true);
    MTRTXT(mark, "", true);
    MTRSFL(kDatabaseAccessFlag, 1);
    MTRSFL(kGeneralCommandsFlag, 1);
    updated_forests(kept);
    MTRSFL(kGeneralCommandsFlag, 0);
    MTRSFL(kDatabaseAccessFlag, 0);
    const std::string saved = trace_saved_lines();
    const std::size_t at = saved.rfind(mark);
    return at == std::string::npos ? saved : saved.substr(saved.find('\n', at) + 1);
}

// Ownership answers, each asked twice with the owner steps kept (the second
// time from the memo) and once with nothing kept, then with the member
// current, where the climb starts without going to it.
std::string ownership_answers(bool kept) {
    set_frame_memos(kept);
    struct Pair {
        std::string_view owner;
        std::string_view member;
    };
    static constexpr std::array<Pair, 6> kPairs{{{"/ZONEG", "/CASING"},
                                                 {"/PUMP", "/CASING"},
                                                 {"/CASING", "/PUMP"},
                                                 {"/PUMP", "/PUMP"},
                                                 {"/ZONEC", "/CASING"},
                                                 {"/ZONEG", "/P100/B1"}}};
    std::string answers;
    for (int round = 0; round < 2; ++round) {
        for (const Pair& pair : kPairs) {
            answers += ISANCE(sample_element(pair.owner), sample_element(pair.member)) ? 'Y' : 'n';
        }
        answers += ' ';
    }
    for (const Pair& pair : kPairs) {
        const std::array<int32_t, 2> member = sample_element(pair.member);
        DGOTO(member);
        const bool inside = ISANCE(sample_element(pair.owner), member);
        answers += inside && current_reference() == ElementRef{member[0], member[1]} ? 'Y' : (inside ? '?' : 'n');
    }
    answers += ' ';
    set_frame_memos(true);
    return answers;
}

// The list tops of a primitive, of equipment, of a pipe component, of a
// section, of a template and of a zone, each asked twice with the owners'
// types kept (the second time from the memo) and once with nothing kept.
std::string list_tops(bool kept) {
    set_frame_memos(kept);
    std::string answers;
    for (int round = 0; round < 2; ++round) {
        for (const std::string_view name : {"/CASING", "/PUMP", "/P100/EL1", "/RAIL", "/LINES1", "/ZONEG"}) {
            const DB_StackGuard keep;
            DGOTO(sample_element(name));
            std::array<int32_t, 2> top{};
            FNDTOP(false, top);
            answers += std::to_string(top[0]) + "/" + std::to_string(top[1]) + " ";
        }
    }
    set_frame_memos(true);
    return answers;
}

int kept_update_checks() {
    start_draw_list();
    SETMOD(QRYMOD() | 1);
    krv_create_graphics_mngr();
    DEMPGI();
    KRVPLG();
    drawlist_add_element(sample_element("/ZONEG"));
    check_output_line("--- checks");
    // The first round leaves the current group where the next ones find it.
    updated_forests(true);
    const std::string fresh = updated_forests(false);
    const std::string kept = updated_forests(true);
    check_output_line(std::string("forests: ") + (kept == fresh ? "same" : "DIFFERENT\n" + kept + "\n" + fresh));
    check_output_line(std::string("moved: ") + (fresh.find("5250 3900 100 1") != std::string::npos ? "shown" : "not shown"));
    check_output_line("owners kept: " + ownership_answers(true) + "fresh: " + ownership_answers(false));
    check_output_line("list tops kept: " + list_tops(true) + "fresh: " + list_tops(false));
    const std::string traced = traced_updates(true);
    check_output_line(std::string("traced: ") + (traced == traced_updates(false) ? "same" : "DIFFERENT") +
                      (traced.find("dbgenlib/ISANCE") != std::string::npos ? ", owners shown" : ", no owners shown"));
    return 0;
}

int kept_frame_checks() {
    start_draw_list();
    SETMOD(QRYMOD() | 1);
    krv_create_graphics_mngr();
    DEMPGI();
    KRVPLG();
    drawlist_add_element(sample_element("/ZONEG"));
    check_output_line("--- checks");
    const std::array<int32_t, 2> pump = sample_element("/PUMP");
    frame_host_command("/PUMP");
    compare_with_rebuild("drawn", pump);

    UMMARK();
    const uint64_t before = db_change_total();
    frame_host_command("POS E 5250 N 3900 U 100");
    check_output_line(std::string("the put ") + (db_change_total() != before ? "moves" : "leaves") + " the change count");
    compare_with_rebuild("after POS", pump);

    const uint64_t put = db_change_total();
    UMUNDO();
    FZXUPD();
    check_output_line(std::string("the undo ") + (db_change_total() != put ? "moves" : "leaves") + " the change count");
    compare_with_rebuild("after UNDO", pump);

    // The owner moved: every level below it is read again.
    frame_host_command("/ZONEG");
    frame_host_command("POS E 100 N 0 U 0");
    frame_host_command("/PUMP");
    compare_with_rebuild("zone moved", pump);

    const std::string forest = rebuilt_forest(true);
    check_output_line(std::string("whole forest: ") + (forest == rebuilt_forest(false) ? "same" : "DIFFERENT"));
    const std::string traced = traced_rebuild(pump, true);
    check_output_line(std::string("traced: ") + (traced == traced_rebuild(pump, false) ? "same" : "DIFFERENT") +
                      (traced.find("dbreflib/") != std::string::npos ? ", frames shown" : ", no frames shown"));

    // What a memo must follow moves the count; a read leaves it. What the
    // element definitions alone decide follows the openings, which no change
    // of an element moves.
    for (const std::string_view line : {"Q POS", "SAVEWORK", "GETWORK", "MARK", "POS E 5300", "UNDO", "REDO"}) {
        if (line == "MARK") {
            UMMARK();
            continue;
        }
        const uint64_t was = db_change_total();
        const uint64_t opened = db_openings();
        type_command_line(line);
        check_output_line(std::string(line) + (db_change_total() != was ? " moves" : " leaves") + " the change count" +
                          (db_openings() != opened ? ", moves" : ", leaves") + " the openings");
    }
    return 0;
}

// Equipment enough in one zone that an update of their moves takes the draw
// list's entries as a map rather than searching the list for each.
constexpr int kManyEquipment = 24;

std::string many_name(int k) { return "/EQMANY" + std::to_string(k); }

constexpr int kEquipmentWithSub = 3;

void make_many_equipment() {
    frame_host_command("/ZONEC");
    for (int k = 1; k <= kManyEquipment; ++k) {
        type_command_line("NEW EQUI " + many_name(k) + " POS E " + std::to_string(1000 * k) + " N 9000 U 0");
        type_command_line("NEW BOX XLEN 300 YLEN 300 ZLEN 300");
        if (k == kEquipmentWithSub) {
            // A list top below a moved one, which its walk must still find.
            type_command_line(many_name(k));
            type_command_line("NEW SUBE POS E 0 N 0 U 500");
            type_command_line("NEW CYLI DIAM 100 HEIG 200");
        }
        type_command_line("/ZONEC");
    }
    FZXUPD();
}

// Every one of the equipment moved in one command (its undo, the same) and
// updated once.
void move_many(int shift, std::string& forests) {
    UMMARK();
    for (int k = 1; k <= kManyEquipment; ++k) {
        type_command_line(many_name(k));
        type_command_line("POS E " + std::to_string(1000 * k + shift) + " N 9000 U 0");
    }
    FZXUPD();
    forests += "moved " + std::to_string(shift) + "\n" + pelvane::pelvane_dump_tree();
}

// The forest after each of several such updates, the draw list's entries
// changing between them (an entry's colour, an entry removed, entries
// coloured by colour rules that change), with the
// frames, owner steps, owner types and drawn entries kept and the moves'
// types deciding their changes, or nothing kept and every move climbed.
std::string many_moved_forests(bool kept) {
    set_frame_memos(kept);
    set_drawn_entry_memos(kept);
    set_counted_member_walks(kept);
    set_list_tops_by_type(kept);
    set_type_decided_moves(kept);
    set_ending_owner_memos(kept);
    set_change_stack_kept_once(kept);
    // Colour rules by position colour the equipment added again between
    // the updates; the rules change between them too.
    type_command_line("AUTOCOLOUR RESET");
    type_command_line("AUTOCOLOUR ALL EQUI COLOUR (POS[1] / 1000)");
    type_command_line("AUTOCOLOUR ON");
    std::string forests;
    move_many(50, forests);
    UMUNDO();
    FZXUPD();
    forests += "undone\n" + pelvane::pelvane_dump_tree();
    const std::array<int32_t, 2> recoloured = sample_element(many_name(5));
    DRWREM(recoloured);
    DRWADD(recoloured, 7, 0, false, true);
    drawlist_remove_element(sample_element(many_name(11)));
    drawlist_add_element(sample_element(many_name(11)));
    move_many(80, forests);
    drawlist_remove_element(sample_element(many_name(9)));
    type_command_line("AUTOCOLOUR RESET");
    type_command_line("AUTOCOLOUR ALL EQUI COLOUR 4");
    type_command_line("AUTOCOLOUR ON");
    drawlist_remove_element(sample_element(many_name(12)));
    drawlist_add_element(sample_element(many_name(12)));
    move_many(120, forests);
    drawlist_add_element(sample_element(many_name(9)));
    type_command_line("AUTOCOLOUR OFF");
    type_command_line("AUTOCOLOUR RESET");
    DRWREM(recoloured);
    DRWADD(recoloured, 2, 0, false, true);
    move_many(0, forests);
    // Their zone moved and that undone: the walk below it sends every
    // equipment's matrix and the sub-equipment's below one of them.
    UMMARK();
    frame_host_command("/ZONEC");
    frame_host_command("POS E 100 N 200 U 300");
    forests += "zone moved\n" + pelvane::pelvane_dump_tree();
    UMUNDO();
    FZXUPD();
    forests += "zone undone\n" + pelvane::pelvane_dump_tree();
    set_change_stack_kept_once(true);
    set_ending_owner_memos(true);
    set_type_decided_moves(true);
    set_list_tops_by_type(true);
    set_counted_member_walks(true);
    set_drawn_entry_memos(true);
    set_frame_memos(true);
    return forests;
}

// The same updates with the frame and change routines traced, every line
// written to the debug stream between the marks.
void traced_many_moves(bool kept, std::string_view mark) {
    write_to_debug_stream(mark);
    MTRSEN(true);
    MTRSCP(false);
    MTRSTB(true);
    MTRSOU(true);
    MTRSSV(false);
    MTRSFL(kDatabaseAccessFlag, 1);
    MTRSFL(kGeneralCommandsFlag, 1);
    many_moved_forests(kept);
    MTRSFL(kGeneralCommandsFlag, 0);
    MTRSFL(kDatabaseAccessFlag, 0);
    MTRSTB(false);
    MTRSOU(false);
    write_to_debug_stream(mark);
}

// One update of a change list that mixes moves with a rebuild, an element
// gone and an element not drawn, walked from a stack three deep, the stack
// kept once around the walk or around each change: the forest, then the
// current element and each one the stack returns to.
std::string mixed_changes(bool kept_once) {
    set_change_stack_kept_once(kept_once);
    const std::array<int32_t, 2> pump = sample_element("/PUMP");
    const std::array<int32_t, 2> gone{pump[0], 999999};
    const std::array<int32_t, 2> changes[][2] = {
        {sample_element("/TANK3"), {kChangeMoved}},  {gone, {kChangeMoved}},
        {sample_element("/VESSEL"), {kChangeRebuild}}, {pump, {kChangeMoved}},
        {sample_element("/CASING"), {kChangeMoved}}, {sample_element("/EQMANY1"), {kChangeMoved}},
        {sample_element("/EQMANY2"), {kChangeRebuild}}, {sample_element("/EQMANY3"), {kChangeMoved}},
        {sample_element("/ZONEG"), {kChangeMoved}},
    };
    DGOTO(sample_element("/ZONEG"));
    DFIND(kDbDirectionFromStart, 1);
    DFIND(kDbDirectionFromStart, 1);
    for (const auto& change : changes) EVALCD(change[0], change[1][0]);
    UPDATD();
    std::string seen = pelvane::pelvane_dump_tree() + "stack:";
    for (;;) {
        const ElementRef here = current_reference();
        seen += " " + std::to_string(here[0]) + "/" + std::to_string(here[1]);
        DRETUR();
        if (db_last_error() != 0) break;
    }
    db_clear_error();
    set_change_stack_kept_once(true);
    return seen;
}

int kept_many_moves_checks() {
    start_draw_list();
    SETMOD(QRYMOD() | 1);
    krv_create_graphics_mngr();
    DEMPGI();
    KRVPLG();
    drawlist_add_element(sample_element("/ZONEC"));
    make_many_equipment();
    check_output_line("--- checks");
    check_output_line("drawn: " + std::to_string(DRLLEN()));
    // The first round leaves the current group where the next ones find it.
    many_moved_forests(true);
    const std::string fresh = many_moved_forests(false);
    const std::string kept = many_moved_forests(true);
    check_output_line(std::string("forests: ") + (kept == fresh ? "same" : "DIFFERENT\n" + kept + "\n" + fresh));
    const std::string moved = "matrix 1 0 0 0 0 1 0 0 0 0 1 0 5080 9000 0 1";
    check_output_line(std::string("moved: ") + (fresh.find(moved) != std::string::npos ? "shown" : "not shown"));
    const std::string sub_moved = "matrix 1 0 0 0 0 1 0 0 0 0 1 0 3050 9000 500 1";
    check_output_line(std::string("below it: ") + (kept.find(sub_moved) != std::string::npos ? "moved" : "not moved"));
    const std::size_t zone_at = kept.find("zone moved\n");
    const std::size_t undone_at = kept.find("zone undone\n");
    const std::string zone_moved = kept.substr(zone_at, undone_at - zone_at);
    const std::string with_zone = "matrix 1 0 0 0 0 1 0 0 0 0 1 0 3100 9200 800 1";
    const std::string sub_back = "matrix 1 0 0 0 0 1 0 0 0 0 1 0 3000 9000 500 1";
    check_output_line(std::string("below the moved zone: ") +
                      (zone_moved.find(with_zone) != std::string::npos ? "moved" : "not moved") +
                      (kept.substr(undone_at).find(sub_back) != std::string::npos ? ", back after its undo"
                                                                                  : ", not back after its undo"));
    // /EQMANY11 at E 11080 takes colour 11 by the first rule, /EQMANY12
    // colour 4 by the second.
    const std::string eleven = "segment " + std::to_string(sample_element(many_name(11))[0]) + " " +
                               std::to_string(sample_element(many_name(11))[1]) + " kind 300 attributes 1=11 ";
    const std::string twelve = "segment " + std::to_string(sample_element(many_name(12))[0]) + " " +
                               std::to_string(sample_element(many_name(12))[1]) + " kind 300 attributes 1=4 ";
    check_output_line(std::string("by the rules: ") + (kept.find(eleven) != std::string::npos ? "11" : "not 11") +
                      (kept.find(twelve) != std::string::npos ? ", 4" : ", not 4"));
    const std::string walked_once = mixed_changes(true);
    const std::string walked_each = mixed_changes(false);
    const std::size_t stack_once = walked_once.find("stack:");
    const std::size_t stack_each = walked_each.find("stack:");
    check_output_line(std::string("mixed changes: ") +
                      (walked_once.substr(0, stack_once) == walked_each.substr(0, stack_each) ? "same forest, "
                                                                                               : "DIFFERENT forest, ") +
                      walked_once.substr(stack_once) + ", each kept " + walked_each.substr(stack_each));
    traced_many_moves(true, "@@ kept");
    traced_many_moves(false, "@@ fresh");
    return 0;
}

// The world frames and the forest after each step of a script of puts read
// between: moves and turns of equipment, of the zone above them and of a
// primitive below one, an attribute that places nothing, a new element and
// its deletion, undo and redo, and at the end every step undone, which
// leaves the databases where the run found them. With the kernel's notices
// a put drops only its element's kept level; without them every change
// empties the levels. The levels read from the databases are counted.
struct NoticedRun {
    std::string seen;
    uint64_t levels_read = 0;
    ElementRef made{};
};

NoticedRun noticed_puts(bool notices) {
    set_frame_memo_notices(notices);
    NoticedRun run;
    const uint64_t read_before = frame_levels_read();
    const auto step = [&run](std::string_view line) {
        if (line == "UNDO") {
            UMUNDO();
        } else if (line == "UNDO ALL") {
            while (UMUNDO() == 1) {
            }
        } else if (line == "REDO") {
            UMREDO();
        } else if (line == "MARK") {
            UMMARK();
        } else {
            type_command_line(line);
        }
        if (line.starts_with("NEW")) run.made = current_reference();
        run.seen += std::string(line) + "\n" + world_frames();
        FZXUPD();
        run.seen += pelvane::pelvane_dump_tree();
    };
    for (const std::string_view line :
         {"MARK", "/PUMP", "POS E 5250 N 3900 U 100", "/VESSEL", "POS E 100 N 200 U 300", "/PUMP",
          "POS E 5300 N 3900 U 100", "ORI Y IS E AND Z IS U", "MARK", "/TANK3", "POS E 7000 N 100 U 0", "UNDO",
          "REDO", "/ZONEG", "POS E 100 N 0 U 0", "/TANK3", "POS E 7100 N 100 U 0", "/CASING", "POS E 0 N 0 U 1600",
          "/PUMP", "DESC 'moved by a script'", "POS E 5000 N 4000 U 0", "MARK", "/CASING", "POS E 0 N 0 U 1700",
          "UNDO", "/ZONEG", "NEW EQUI /NOTICED POS E 10 N 20 U 30", "/NOTICED", "POS E 40 N 50 U 60",
          "DELETE EQUI", "/VESSEL", "POS E 0 N 0 U 0", "/ZONEG", "POS E 200 N 0 U 0", "UNDO ALL"}) {
        step(line);
    }
    run.levels_read = frame_levels_read() - read_before;
    // Each run's new element takes a reference of its own.
    const std::string made = "segment " + std::to_string(run.made[0]) + " " + std::to_string(run.made[1]) + " ";
    for (std::size_t at = run.seen.find(made); at != std::string::npos; at = run.seen.find(made, at)) {
        run.seen.replace(at, made.size(), "segment NEW ");
    }
    set_frame_memo_notices(true);
    return run;
}

// The puts the kernel told of, as "element before-after" where the totals
// are the change total's moves since the test's start.
std::vector<std::string>& told_puts() {
    static std::vector<std::string> told;
    return told;
}

uint64_t told_from = 0;

void hear_put(std::span<const int32_t, 2> element, uint64_t before, uint64_t after) {
    told_puts().push_back(std::to_string(element[0]) + "/" + std::to_string(element[1]) +
                          (before >= told_from ? "" : " before the start") + (after > before ? "" : " moved nothing"));
}

// What the kernel tells of a put of one element, of a put that first takes
// away the undone work (told to nobody), and of a read.
std::string told_of(std::string_view line) {
    told_puts().clear();
    told_from = db_change_total();
    if (line == "UNDO") {
        UMUNDO();
    } else {
        type_command_line(line);
    }
    std::string told;
    for (const std::string& one : told_puts()) told += (told.empty() ? "" : ",") + one;
    return std::string(line) + ": " + (told.empty() ? "nobody" : told);
}

int noticed_put_checks() {
    start_draw_list();
    SETMOD(QRYMOD() | 1);
    krv_create_graphics_mngr();
    DEMPGI();
    KRVPLG();
    drawlist_add_element(sample_element("/ZONEG"));
    check_output_line("--- checks");
    db_listen_to_attribute_puts(hear_put);
    const std::array<int32_t, 2> pump = sample_element("/PUMP");
    type_command_line("/PUMP");
    UMMARK();
    check_output_line(told_of("POS E 5100 N 4000 U 0"));
    check_output_line(told_of("Q POS"));
    check_output_line(told_of("UNDO"));
    check_output_line(told_of("POS E 5000 N 4000 U 0"));
    check_output_line(std::string("pump: ") + std::to_string(pump[0]) + "/" + std::to_string(pump[1]));
    // The first round leaves the draw list's order where the next ones find it.
    noticed_puts(true);
    const NoticedRun emptied = noticed_puts(false);
    const NoticedRun noticed = noticed_puts(true);
    check_output_line(std::string("frames and forests: ") +
                      (noticed.seen == emptied.seen ? "same" : "DIFFERENT\n" + noticed.seen + "\n" + emptied.seen));
    check_output_line(std::string("moved: ") +
                      (noticed.seen.find("5250.000000 3900.000000 100.000000") != std::string::npos
                           ? "shown"
                           : "not shown"));
    check_output_line(std::string("levels read: ") +
                      (noticed.levels_read < emptied.levels_read ? "fewer with the notices" : "NOT FEWER"));
    return 0;
}

class KeptFramesOnAbc : public ProjectCommands {};

TEST_F(KeptFramesOnAbc, UpdatesAfterAMoveAndItsUndoMatchARebuild) {
    const Outcome outcome = check_on_design(kept_frame_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "drawn: matrix 1 0 0 0 0 1 0 0 0 0 1 0 5000 4000 0 1, as rebuilt\n"
              "the put moves the change count\n"
              "after POS: matrix 1 0 0 0 0 1 0 0 0 0 1 0 5250 3900 100 1, as rebuilt\n"
              "the undo moves the change count\n"
              "after UNDO: matrix 1 0 0 0 0 1 0 0 0 0 1 0 5000 4000 0 1, as rebuilt\n"
              "zone moved: matrix 1 0 0 0 0 1 0 0 0 0 1 0 5100 4000 0 1, as rebuilt\n"
              "whole forest: same\n"
              "traced: same, frames shown\n"
              "\n"
              "POS E 5000mm N 4000mm U 0mm\n"
              "Q POS leaves the change count, leaves the openings\n"
              "SAVEWORK moves the change count, leaves the openings\n"
              "GETWORK moves the change count, leaves the openings\n"
              "POS E 5300 moves the change count, leaves the openings\n"
              "UNDO moves the change count, leaves the openings\n"
              "REDO moves the change count, leaves the openings\n");
}

TEST_F(KeptFramesOnAbc, UpdatesWithKeptOwnersDrawAndTraceAsWithout) {
    const Outcome outcome = check_on_design(kept_update_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "forests: same\n"
              "moved: shown\n"
              "owners kept: YYnnnY YYnnnY YYnnnY fresh: YYnnnY YYnnnY YYnnnY \n"
              "list tops kept: 8193/76 8193/76 8193/79 8193/82 0/0 0/0 8193/76 8193/76 8193/79 8193/82 0/0 0/0 "
              "fresh: 8193/76 8193/76 8193/79 8193/82 0/0 0/0 8193/76 8193/76 8193/79 8193/82 0/0 0/0 \n"
              "traced: same, owners shown\n");
}

TEST_F(KeptFramesOnAbc, ManyMovesWithKeptDrawnEntriesDrawAndTraceAsWithout) {
    const Outcome outcome = check_on_design(kept_many_moves_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The traces follow the checks on the debug stream.
    const std::string checks = checks_of(outcome.out);
    EXPECT_EQ(checks.substr(0, checks.find("@@ kept")),
              "--- checks\n"
              "drawn: 33\n"
              "forests: same\n"
              "moved: shown\n"
              "below it: moved\n"
              "below the moved zone: moved, back after its undo\n"
              "by the rules: 11, 4\n"
              "mixed changes: same forest, stack: 8193/71 8193/70 8193/69, each kept stack: 8193/71 8193/70 8193/69\n");
    const auto between = [&outcome](std::string_view mark) {
        const std::size_t from = outcome.out.find(mark);
        const std::size_t to = from == std::string::npos ? from : outcome.out.find(mark, from + mark.size());
        return to == std::string::npos ? std::string("no trace") : outcome.out.substr(from, to - from);
    };
    const std::string kept = between("@@ kept");
    const std::string fresh = between("@@ fresh");
    EXPECT_NE(kept.find("add/QDLIST"), std::string::npos) << "the entries were not taken";
    EXPECT_NE(kept.find("css/STRTRA"), std::string::npos);
    EXPECT_EQ(kept.substr(kept.find('\n')), fresh.substr(fresh.find('\n')));
}

TEST_F(KeptFramesOnAbc, PutsOfOneElementDropItsLevelAloneAndDrawAsEmptyingAll) {
    const Outcome outcome = check_on_design(noticed_put_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "POS E 5100 N 4000 U 0: 8193/76\n"
              "\n"
              "POS E 5100mm N 4000mm U 0mm\n"
              "Q POS: nobody\n"
              "UNDO: nobody\n"
              "POS E 5000 N 4000 U 0: nobody\n"
              "pump: 8193/76\n"
              "frames and forests: same\n"
              "moved: shown\n"
              "levels read: fewer with the notices\n");
}

}  // namespace
}  // namespace krv::testing
