// The plugs of elements that change in place: included, reordered, given a
// reference, an attribute or a name, and the move of the current element.
#include <array>

#include "checks/clash/spatial_map_lists.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/member_steps.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/cache/pline_cache.h"
#include "graphics/drawlist/change/change_list.h"
#include "graphics/drawlist/change/element_changes.h"
#include "graphics/drawlist/colsel/colour_rules.h"
#include "graphics/drawlist/draw_list.h"
#include "model/catalogue/catalogue_parameters.h"
#include "model/modelling/position/posit_command.h"
#include "model/modelling/structures/structural_references.h"
#include "module/host_events.h"
#include "module/krvcases/database_event_plugs.h"
#include "module/krvcases/joint_release.h"
#include "module/krvcases/plug_support.h"
#include "system/text/name_codes.h"
#include "ui/forms/fmdevice/working_grid.h"
#include "ui/forms/input_modes.h"

namespace krv {
namespace {

// The attribute property that gives the change kind of its graphics; a
// kind above 0 makes the attribute graphically relevant.
constexpr int32_t kGraphicsKindProperty = name_code("GRKD");

// A joint's catalogue geometry is drawn inside its node, so a new one is
// coloured by the node's rules, not the joint's.
constexpr int32_t kNodeDrawnJoint = name_code("PJOI");
constexpr int32_t kJointCatalogue = name_code("SPRE");

bool graphically_relevant(int32_t attribute) {
    int32_t kind = 0;
    int32_t status = 0;
    ATAINT(attribute, kGraphicsKindProperty, kind, status);
    return status == 0 && kind > 0;
}

// Redraws the element when the colour rules now give it other settings than
// those it is drawn with.
void follow_colour_rules(PlugElement element) {
    if (!colour_rule_set(kDisplayRuleSet).on) return;
    int32_t word = 0;
    int32_t colour = 0;
    int32_t translucency = 0;
    bool edges = false;
    if (!LADDED(element, word, colour, translucency, edges)) return;
    int32_t new_colour = 0;
    int32_t new_translucency = 0;
    bool new_edges = false;
    if (!AUTCO2(element, kDisplayRuleSet, new_colour, new_translucency, new_edges)) return;
    if (new_colour == colour && new_translucency == translucency && new_edges == edges) return;
    ADDREM(element, colour, translucency, edges ? 1 : 0, REMELE);
    drawlist_add_walk(element, new_colour, new_translucency, new_edges);
}

// The element whose colour rules follow the put: the owner for the joint's
// catalogue reference, the element itself otherwise.
void evaluate_put(PlugElement element, int32_t type, int32_t attribute) {
    if (type == kNodeDrawnJoint && attribute == kJointCatalogue) {
        const DB_StackGuard keep;
        if (go_to_reference(element)) {
            const ElementRef owner = current_owner();
            if (!is_null_reference(owner) && go_to_reference(owner)) {
                const int32_t owner_type = current_element_type();
                db_clear_error();
                EVALAT(owner, owner_type, attribute);
                return;
            }
        }
        db_clear_error();
    }
    EVALAT(element, type, attribute);
}

}  // namespace

void VKRVIR(PlugElement element, int32_t type, PlugElement /*old_owner*/, int32_t /*old_position*/,
            int32_t /*old_owner_type*/) {
    const PlugTrace trace("krvcases/VKRVIR");
    EVALNW(element, type);
    set_database_changed();
    MLSADD(element, type, false);
}

void VKRVR1(PlugElement element, int32_t type) {
    const PlugTrace trace("krvcases/VKRVR1");
    MPDEL(element, type);
    if (!in_graphics_mode()) return;
    const DB_StackGuard keep;
    if (go_to_reference(element)) {
        // In a component list the member after the element arrives from it:
        // its tube changes.
        const ElementRef owner = current_owner();
        std::array<int32_t, 2> next{};
        BACKTU(next);
        if (go_to_reference(owner) && at_component_list_owner() && next != owner) EVALCD(next, kChangeRebuild);
    }
    db_clear_error();
}

void VKRVRO(PlugElement element, int32_t type) {
    const PlugTrace trace("krvcases/VKRVRO");
    set_database_changed();
    EVALCD(element, kChangeRebuild);
    MLSADD(element, type, false);
}

void VKRVPF(PlugElement element, int32_t type, int32_t attribute, PlugElement reference) {
    const PlugTrace trace("krvcases/VKRVPF");
    bool ok = false;
    BAKREF(element, type, reference, attribute, 0, 0, ok);
}

void VKRVFA(PlugElement element, int32_t type, int32_t attribute, std::span<const int32_t> references,
            int32_t count) {
    const PlugTrace trace("krvcases/VKRVFA");
    repair_array_back_references(element, type, attribute, references, count);
}

void VKRVPT(PlugElement element, int32_t type, int32_t attribute) {
    const PlugTrace trace("krvcases/VKRVPT");
    SCSPOL(type, attribute);
    pline_cache_clear();
    GTPINI();
    if (graphically_relevant(attribute)) {
        evaluate_put(element, type, attribute);
        MLSADD(element, type, false);
    }
    fold_joint_offset(element, type, attribute);
    follow_colour_rules(element);
    send_host_event(kHostAttributeChanged, reference_text(element), attribute_name(attribute));
}

void VKRVNA(PlugElement element, int32_t type) {
    const PlugTrace trace("krvcases/VKRVNA");
    DEEVNA(element, type);
    set_database_changed();
}

void VKRVMV(PlugElement /*element*/, int32_t /*type*/) {
    const PlugTrace trace("krvcases/VKRVMV");
    SETGRD();
    set_database_changed();
    static_cast<void>(CCSYS());
}

}  // namespace krv
