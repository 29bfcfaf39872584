// The module start-up proper: everything the modelling commands need, once
// the base services run and the module is registered.
#include "module/krvmain/module_startup.h"

#include <array>
#include <cstddef>
#include <string>

#include "checks/clash/clash_start.h"
#include "checks/compare/comparison_start.h"
#include "checks/consistency/consistency_start.h"
#include "database/access/family_registration.h"
#include "database/objects/undo/undo_entries.h"
#include "database/project/files/db_module_table.h"
#include "drawings/isometric/symbols/symbol_files.h"
#include "drawings/spool/prtnum/numbering_record.h"
#include "drawings/spool/prtnum/part_entries.h"
#include "drawings/spool/spool_start.h"
#include "geometry/backend/geometry_callbacks.h"
#include "geometry/modeller/gm_host_messages.h"
#include "geometry/planar/planar_start.h"
#include "graphics/drawlist/change/change_list.h"
#include "graphics/drawlist/draw_list.h"
#include "graphics/drawlist/build/implied_tubes.h"
#include "graphics/drawlist/drawlist_start.h"
#include "graphics/drawlist/highlight/clip_box.h"
#include "graphics/drawlist/krv_devic/module_colours.h"
#include "graphics/managers/graphics_start.h"
#include "model/catalogue/catalogue_start.h"
#include "model/modelling/drag/drag_command.h"
#include "model/modelling/modelling_start.h"
#include "model/modelling/pins/pin_table.h"
#include "model/modelling/split/kcurves.h"
#include "module/cursor_pick.h"
#include "module/fatal_handler.h"
#include "module/font_index.h"
#include "module/krvmain/module_work.h"
#include "module/krvmain/router_state.h"
#include "module/krvmain/start_mode.h"
#include "module/module_end.h"
#include "module/module_plugs.h"
#include "module/krvmain/export_drawing_plugs.h"
#include "module/krvmain/view_query_plugs.h"
#include "query/export_start.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/routing.h"
#include "runtime/output/streams.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/files/project_id.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"
#include "system/text/charset/char_modes.h"
#include "system/text/environment_text.h"
#include "system/text/fixed_text.h"
#include "ui/forms/forms_start.h"
#include "ui/forms/input_modes.h"

namespace krv {
namespace {

constexpr std::string_view kPlainArea = " ";
constexpr std::string_view kMessageChannel = "MESSAGE";
constexpr std::string_view kDebugChannel = "DEBUG";
// 78 is the character code of "N", the same value as kModuleCode.
constexpr int32_t kModellingModule = 78;
constexpr int32_t kStartupMapCheck = 3;


int32_t length_of(std::string_view text) { return static_cast<int32_t>(text.size()); }

// Comparison mode needs the reference database's folder, in the variable
// named by the project identifier and "DSM". A start that reopens no project
// (the comparison variant started afresh, its project opened afterwards) has
// no identifier to name the variable by.
bool comparison_variable_set() {
    // With no project set there is nothing to build the variable's name from, so the test passes
    // and the start goes on.
    if (!UQSETP()) return true;
    std::array<int32_t, 3> project{};
    UQPROJ(project);
    const std::string name = bytes_of_words(project) + "DSM";
    std::array<char, 256> value{};
    // Just the result 1 counts as found. The folder itself is not kept; this is a test that the
    // variable exists.
    if (SYGENV(name, value) == 1) return true;
    MRSNCH(1, name, length_of(name));
    PRMESS(42, 503);
    return false;
}

// An area number of 0 means that none was made; it is then left untagged and the 0 is handed back
// to the caller.
int32_t new_area(std::string_view tag) {
    int32_t area = 0;
    HCRTAR(kPlainArea, area);
    if (area != 0) HTAGAR(area, tag);
    return area;
}

int32_t new_element(int32_t area) {
    int32_t element = 0;
    HCRTEL(area, 0, 0, element);
    return element;
}

// Elements are made in index order, and create_work_elements later gives each index a fixed role.
template <std::size_t N>
void new_elements(int32_t area, std::array<int32_t, N>& elements) {
    for (int32_t& element : elements) element = new_element(area);
}

// Must run before start_bolting and create_work_elements, which make their elements in these
// areas. Each number is kept in the work record and also handed to the code that uses the area.
void create_areas(ModuleWorkRecord& work) {
    work.general_area = new_area("KORVAL general");
    set_split_work_area(work.general_area);
    work.export_area = new_area("Export exclude");
    set_export_exclude_area(work.export_area);
    work.bolting_area = new_area("Bolting items");
    USLTSP(work.bolting_area);
}

// For the bolts and then the paths, the total is zeroed and a fresh list handed over; BLTINI comes
// last, when both lists are in place.
void start_bolting(ModuleWorkRecord& work) {
    USTTOT(0);
    work.bolt_list = new_element(work.bolting_area);
    USTLST(work.bolt_list);
    USPTOT(0);
    work.path_list = new_element(work.bolting_area);
    USPLST(work.path_list);
    BLTINI();
}

// The add, walk, change and clip lists follow one pattern: make the element, put its number in the
// shared record, then run the matching initialiser. Moving an initialiser up would let it run
// while the record still lacks its list.
void create_work_elements(ModuleWorkRecord& work) {
    const int32_t area = work.general_area;
    work.add_list = new_element(area);
    work.walk_list = new_element(area);
    draw_list_record().add_list = work.add_list;
    draw_list_record().walk_list = work.walk_list;
    ADDINI();
    work.change_list = new_element(area);
    change_list_record().change_list = work.change_list;
    CHAINI();
    work.marker_list = new_element(area);
    MRKINI();
    work.clip_list = new_element(area);
    clip_box_record().element = work.clip_list;
    CLPINI();
    AIDINI();
    new_elements(area, work.numbering_lists);
    NumberingLists& numbering = numbering_lists();
    // The record is filled before PRTINI runs. Index 0 is the part list, 1 the branch list and 2
    // the joint list, so the order in the array matters.
    numbering.area = area;
    numbering.part_list = work.numbering_lists[0];
    numbering.branch_list = work.numbering_lists[1];
    numbering.joint_list = work.numbering_lists[2];
    PRTINI();
    new_elements(area, work.spool_lists);
    static_assert(std::tuple_size_v<decltype(work.spool_lists)> == kGroupCount + 1,
                  "the spool lists are the group lists and the extra-item list");
    // The group lists take the indices from 0 up, and the one element left over, at index
    // kGroupCount, becomes the extra-item list. The assertion above keeps that last index inside
    // the array.
    for (std::size_t group = 0; group < numbering.group_lists.size(); ++group) {
        numbering.group_lists[group] = work.spool_lists[group];
    }
    numbering.extra_item_list = work.spool_lists[kGroupCount];
    PCRTEL(0, 0, work.scratch_element);
    // The router's lists: the first empty, the other two holding one word 0.
    new_elements(area, work.router_lists);
    // The element is given a length of one word before word 1 is written; positions count from 1
    // here.
    HLENIR(work.router_lists[1], 1);
    HPUTI1(work.router_lists[1], 1, 0);
    HLENIR(work.router_lists[2], 1);
    HPUTI1(work.router_lists[2], 1, 0);
    // The router settings receive just the two one-word lists; the empty first list stays
    // reachable through the work record.
    router_settings().work_elements = {work.router_lists[1], work.router_lists[2]};
}

void run_directory_initialisers() {
    LEVINI();
    DRPINI();
    TOLINI();
    implied_tube_test() = &LIMPOK;
    PININI();
    CONINI();
    DNINIT();
    HOFINI();
    CHOINI();
    // Raised although nothing has been drawn yet, so that code testing the flag treats the list as
    // changed.
    draw_list_record().draw_list_changed = true;
    MPCNIT();
    DCXINI();
    DCTINI();
    set_automatic_colouring(false);
    COLINI();
    pick_state_record().kind = 0;
    ATSINI();
    install_export_drawing();
    install_view_query_sources();
    install_selection_reader();
    install_external_request_variables();
    DEXINI();
}

}  // namespace

// The record is built on the first call and lives until the process ends, so every caller shares
// the same element and area numbers. They are filled in by KRVSTA.
ModuleWorkRecord& module_work() {
    static ModuleWorkRecord record;
    return record;
}

// Both start routines end here, after registration. The order carries the work: areas, then their
// fatal handlers, plugs, graphics managers, work elements, and the initialisers that rely on them.
void KRVSTA() {
    const RoutineTrace<kGeneralCommandsFlag> trace("krvmain/KRVSTA");
    const int32_t mode = KRVMOD();
    // The variable is looked up in comparison mode alone. A refusal comes before any area is
    // created, and the return keeps the start-up from going on should MVTERM come back.
    if (mode == kStartModeCompare && !comparison_variable_set()) {
        MVTERM(0, 0, -1, 0);
        return;
    }
    cursor_pick_record().element = {};

    ModuleWorkRecord& work = module_work();
    create_areas(work);
    SYMISO();
    SYMINI();
    start_bolting(work);
    // The handlers are attached by area number, so this has to follow create_areas.
    HPLGER(work.general_area, FATSPL);
    HPLGER(work.bolting_area, FATSPL);

    ovx_push_geometry_callback(DEWANT);
    KRVPLG();
    bool compare = false;
    CMQENA(compare);
    if (compare) {
        // A comparison that cannot start refuses its commands later.
        int32_t ignored = 0;
        CMPINI(ignored);
    }
    DEMPGI();
    KRVPPG();
    CATPPG();
    ISOPPG();
    CMPPPG();

    // Asked once and kept, so that all the graphics branches below agree.
    const bool graphics = in_graphics_mode();
    if (graphics) krv_create_graphics_mngr();
    // The write manager is made in both modes, and in a graphics session after the graphics
    // manager.
    krv_create_write_mngr();
    if (graphics) FMDBCI();

    KRVTTL(kMessageChannel, length_of(kMessageChannel));
    if (graphics) KRVTTL(kDebugChannel, length_of(kDebugChannel));
    if (UQMBYT() >= 1) CNVMBY();
    if (graphics) {
        CSSINI();
        GVPRNS(FGTWID());
        DECLMD();
        FWSCUP();
        // The segment graphics library's own trace entry is registered by
        // that library's binding, which this platform does not have.
    }
    // The code is asked for rather than assumed, because KRVINS can register this module under
    // another one.
    const int32_t module = current_module_code();
    if (module == kModellingModule || module == kCompareModule) gfx_module_start();
    UMZOBS();

    create_work_elements(work);
    run_directory_initialisers();
    // Fonts are indexed here only when a project is set; the answer in fonts_defined is not used
    // afterwards.
    if (UQSETP()) {
        bool fonts_defined = true;
        FNTINX(fonts_defined);
    }
    set_spool_number_prefix(false);
    router_settings_start();
    INIGM2();
    gm_set_host_message_routine(EROVX4);
    clear_two_d_origin();
    // Uses the mode read at the top. Modes equal to or above kStartModeVelgrum skip the map check,
    // and its status does not hold up the start.
    if (mode < kStartModeVelgrum) {
        int32_t status = 0;
        MAPSTA(kStartupMapCheck, status);
    }
}

}  // namespace krv
