// Adding elements to the draw list: the entry, the segment structure of a
// model element with its members' segments, and catalogue components.
#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/list_tops.h"
#include "database/changes/type_roles.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/command_abort.h"
#include "database/project/mdblib/mdb_queries.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "graphics/drawlist/change/change_list.h"
#include "graphics/drawlist/change/graphics_update.h"
#include "graphics/drawlist/colsel/colour_rules.h"
#include "graphics/drawlist/css/element_segments.h"
#include "graphics/drawlist/csscat/catalogue_segments.h"
#include "graphics/drawlist/add/draw_list_words.h"
#include "graphics/drawlist/draw_list.h"
#include "graphics/drawlist/drawing_services.h"
#include "graphics/drawlist/drawlist_name_codes.h"
#include "model/catalogue/catalogue_context.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;
using namespace draw_list_words;

// Puts elements on the draw list and builds their graphics. ADDELE goes from the given element to
// its list-level top, settles its colour settings and hands it to ADDCAT, ADDISO or ADDKRV
// according to its database; a new element then gets its entry through DRWADD. ADDKRV walks the
// subtree, creating segments for primitive members and putting list-level members on the walk
// list, the same queue that REPALL works through. These routines move the kernel's current
// element, so they do it under a DB_StackGuard.
constexpr int32_t kHidden = 2;
constexpr int32_t kDrawListModule = 41;
constexpr int32_t kWalkBroken = 244;
constexpr int32_t kCatalogueModule = 16;
constexpr int32_t kNotCatalogueComponent = 212;

// Roles of the spool test: no type of the dictionary plays them yet.
constexpr int32_t kSpoolExcludeReference = type_roles::kUnboundRole;
constexpr int32_t kSpoolExcludeType = type_roles::kUnboundRole;

// A type that passes either test gets a second segment besides its own, for the tube piece.
bool component_with_tube(int32_t type) { return IPCOMP(type) > 0 || IHCOMP(type) > 0; }

// Whether a spool element's fixed reference names an element of the type
// that the spool drawing leaves out.
bool spool_excluded() {
    ElementRef named{};
    // A null or unreadable reference counts as not excluded, so the element is drawn.
    if (!read_reference(kSpoolExcludeReference, named) || is_null_reference(named)) return false;
    const DB_StackGuard keep;
    const bool excluded = go_to_reference(named) && type_roles::is(kSpoolExcludeType, current_element_type());
    db_clear_error();
    return excluded;
}

// The segments of a primitive member that a new element's walk reaches.
void create_member_segments(const ElementRef& member, int32_t type) {
    // An existing segment is kept, so a member that already has one is not given another.
    if (pelvane::GLXIST(member) != 1) SEGCRE(member);
    if (!component_with_tube(type)) return;
    // The tube piece has no reference of its own: it takes the member's with the first word
    // negated, so member {120, 45} gives {-120, 45}.
    const std::array<int32_t, 2> tube_piece{-member[0], member[1]};
    if (pelvane::GLXIST(tube_piece) != 1) SEGCRE(tube_piece);
}

// The depth-first walk below the current element: list-level members are
// queued, primitive members of a new element get their segments. False
// when the database broke on the way.
bool walk_members(bool is_new) {
    const int32_t walk = draw_list_record().walk_list;
    DDEST(-1);
    DBEFOR();
    db_clear_error();
    for (;;) {
        DFIND(kDbDirectionForward, 1);
        const int32_t status = db_last_error();
        // Tested before the general failure below, which would otherwise take a broken database
        // for the end of a level.
        if (status == kDatabaseBroken) return false;
        // Any other failure means that nothing more is found at this level. The walk steps up to
        // the owner and searches forward from there; when stepping up fails as well, the whole
        // subtree has been seen.
        if (status != 0) {
            db_clear_error();
            DRETUR();
            if (db_last_error() != 0) return true;  // back at the start
            continue;
        }
        const int32_t type = current_element_type();
        const ElementRef member = current_reference();
        // A list-level member is handled on its own from the queue, so the walk leaves it at once
        // and does not enter its subtree.
        if (LISTOP(type)) {
            EVALST(walk, member, kWalkLevel);
            DRETUR();
            if (db_last_error() == kDatabaseBroken) return false;
            db_clear_error();
            continue;
        }
        // There is no DRETUR here: the next DFIND starts from this member and so goes down into
        // it, which makes the walk depth-first.
        if (is_new && LPRMTV(type)) create_member_segments(member, type);
    }
}

}  // namespace

// True only when a new entry was made. An element already listed, one without a list-level top,
// and a null or unreachable reference all give false.
bool ADDELE(DrawListRef element, int32_t colour, int32_t translucency, int32_t edges) {
    const Trace trace("add/ADDELE");
    if (is_null_reference(element)) return false;
    const DB_StackGuard keep;
    if (!go_to_reference(element)) {
        db_clear_error();
        return false;
    }
    int32_t type = current_element_type();
    if (type == 0) return false;
    ElementRef drawn{element[0], element[1]};
    int32_t database = MDBTYP(element);
    // A catalogue element counts as its own top, so LTOPLE is not asked about it.
    bool has_top = database == kCatalogueDatabase;
    if (!has_top) {
        ElementRef top{};
        has_top = LTOPLE(type, top);
        // The entry belongs to the top, not to the member that was named. Once the top is reached,
        // the reference and the database must both be taken from it, because the choice of add
        // routine below depends on them.
        if (has_top && top != drawn && go_to_reference(top)) {
            drawn = top;
            type = current_element_type();
            database = MDBTYP(drawn);
        }
    }
    int32_t word = 0;
    int32_t stored_colour = 0;
    int32_t stored_translucency = 0;
    bool stored_edges = false;
    bool visible = true;
    const bool listed = LADALL(drawn, word, stored_colour, stored_translucency, stored_edges, visible);
    // An unlisted element has no stored visibility, so it starts visible whatever LADALL left in
    // the variable.
    if (!listed) visible = true;
    const bool is_new = has_top && !listed;
    // A display rule comes first. Without one the caller's arguments apply, even when the element
    // is listed with other settings.
    if (!AUTCO2(drawn, kDisplayRuleSet, stored_colour, stored_translucency, stored_edges)) {
        stored_colour = colour;
        stored_translucency = translucency;
        stored_edges = edges != 0;
    }
    if (database == kCatalogueDatabase) {
        if (is_new) ADDCAT(drawn, stored_colour);
    } else if (has_top && database == kSpoolDatabase) {
        if (is_new && !spool_excluded()) ADDISO(drawn, stored_colour, stored_translucency, stored_edges);
    } else {
        // This also runs for listed elements and for those without a top. With is_new false it
        // creates no structure, but its walk still queues the list-level members below.
        ADDKRV(drawn, stored_colour, stored_translucency, stored_edges, visible, is_new);
    }
    db_clear_error();
    if (!is_new) return false;
    DRWADD(drawn, stored_colour, stored_translucency, stored_edges, true);
    return true;
}

// Colour, translucency, edges and visible matter only when is_new is true, since the other branch
// does not use them. The walk follows in both cases.
void ADDKRV(DrawListRef element, int32_t colour, int32_t translucency, bool edges, bool visible, bool is_new) {
    const Trace trace("add/ADDKRV");
    const DB_StackGuard keep;
    if (!go_to_reference(element)) {
        db_clear_error();
        return;
    }
    const int32_t type = current_element_type();
    if (is_new) {
        TOPCRE(element, colour, translucency, edges);
        pelvane::SegmentName owner{};
        pelvane::SegmentName open{};
        // GLOWNR may leave the open segment, so that segment is noted first and GLGOTO returns to
        // it before the walk creates members' segments. For element {120, 45} the step to the
        // owner is taken when the owner is {-120, 45}.
        if (pelvane::GLGSEG(pelvane::kQueryOwner, owner) && pelvane::GLGSEG(pelvane::kQueryOpen, open)) {
            // A structure enclosed by the tube-piece segment is hidden there.
            if (owner == pelvane::SegmentName{-element[0], element[1]}) pelvane::GLOWNR();
            if (!visible) pelvane::GLSATT(pelvane::kAttributeVisibility, kHidden);
            pelvane::GLGOTO(open);
        }
    } else {
        ElementRef top{};
        if (LTOPLE(type, top)) {
            bool found = false;
            SOPNDM(top, found);
        }
    }
    // False means a broken database, not an ordinary end of the walk. The error is reported and
    // the command is abandoned through LABORT.
    if (!walk_members(is_new)) {
        db_clear_error();
        ERROR(kDrawListModule, kWalkBroken, true);
        GEWORL();
        SCGOWO();
        LABORT();
    }
    db_clear_error();
}

void ADDCAT(DrawListRef element, int32_t colour) {
    const Trace trace("add/ADDCAT");
    const DB_StackGuard keep;
    if (!go_to_reference(element)) {
        db_clear_error();
        return;
    }
    int32_t type = current_element_type();
    ElementRef drawn{element[0], element[1]};
    // A specification component stands for the catalogue component it names. If that reference can
    // be followed, both drawn and type change to the named component; otherwise the test below is
    // made on the specification component itself.
    if (type_roles::is(drawlist_names::kSpecificationComponentType, type)) {
        ElementRef named{};
        // The named component's type decides whether it can be drawn.
        if (read_reference(drawlist_names::kCatalogueReference, named) && !is_null_reference(named) &&
            go_to_reference(named)) {
            drawn = named;
            type = current_element_type();
        }
    }
    // Here type must belong to drawn, whichever of the two elements that is. A type that ICCOMP
    // turns down gets an error and no structure, and catalogue_drawn keeps its earlier value.
    if (ICCOMP(type) != 0) {
        CSTCT2(drawn, type);
        draw_list_record().catalogue_drawn = drawn;
        TOPCAT(drawn, colour);
    } else {
        ERROR(kCatalogueModule, kNotCatalogueComponent, true);
    }
    db_clear_error();
}

}  // namespace krv
