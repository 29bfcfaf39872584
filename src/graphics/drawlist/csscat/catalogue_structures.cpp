// Catalogue components, sets and members drawn into segments.
#include <algorithm>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "graphics/drawlist/build/representation_settings.h"
#include "graphics/drawlist/css/segment_debug.h"
#include "graphics/drawlist/csscat/catalogue_roles.h"
#include "graphics/drawlist/csscat/catalogue_segments.h"
#include "graphics/drawlist/drawing_services.h"
#include "graphics/drawlist/drawlist_name_codes.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using CatalogueTrace = RoutineTrace<kGeneralCommandsFlag>;
namespace roles = catalogue_roles;

constexpr int32_t kWholeShape = -1;
constexpr int32_t kDrawnMember = 1;

// The catalogue component the current element counts as: itself, or the
// component a specification component names; the null reference when it
// counts as none.
ElementRef counted_component(int32_t type) {
    if (type != drawlist_names::kSpecificationComponentType) {
        return ICCOMP(type) != 0 ? current_reference() : ElementRef{};
    }
    // The lookup moves the current element and the guard puts it back. The caller therefore has to
    // go to the returned reference itself before reading the component's sets.
    const DB_StackGuard keep;
    ElementRef named{};
    const bool component = read_reference(drawlist_names::kCatalogueReference, named) && !is_null_reference(named) &&
                           go_to_reference(named) && ICCOMP(current_element_type()) != 0;
    db_clear_error();
    // The reference may have been filled in although the element could not be reached or is no
    // component, so the flag decides and not the reference.
    return component ? named : ElementRef{};
}

void draw_component_sets() {
    bool first = true;
    for (const int32_t attribute : roles::kSetReferences) {
        ElementRef set{};
        // The null slots of the table are passed over here without a read.
        const bool read = attribute != 0 && read_reference(attribute, set);
        db_clear_error();
        if (read) {
            // The type handed on is that of the component, not of the set; STRCAT uses it only to
            // decide whether an unreachable set deserves a message. STRCAT works under a stack
            // guard, so the component is current again for the next reference.
            STRCAT(set, current_element_type(), false);
            db_clear_error();
            if (first) {
                STRCAT(set, current_element_type(), true);
                db_clear_error();
            }
        }
        // This follows the slot and not the success of the read: if the GMRE reference cannot be
        // read, no origin is drawn for the PTRE set instead.
        first = false;
    }
}

// Draws the members of the current sub-set, notes left out; the sub-set is
// current again afterwards.
void draw_sub_members() {
    // The error state drives the loop: a DFIND that finds nothing leaves an error, which ends it,
    // so an empty sub-set draws nothing. Each successful DFIND is paired with one DRETUR before
    // the next search. SEGCAT clears its own errors, so they cannot be taken for the end of the
    // members.
    DFIND(kDbDirectionFromStart, 1);
    while (db_last_error() == 0) {
        if (current_element_type() != roles::kSkippedSubMember) SEGCAT(current_reference(), false);
        DRETUR();
        DFIND(kDbDirectionForward, 1);
    }
    db_clear_error();
}

}  // namespace

// The component is reached before any segment is defined, so a failure raises the message and
// leaves the draw list as it was. The structure segment stays open on return; the next call starts
// from (1, 0) again and does not depend on where this one stopped.
void TOPCAT(std::span<const int32_t, 2> component, int32_t colour) {
    const CatalogueTrace trace("csscat/TOPCAT");
    const DB_StackGuard keep;
    if (!go_to_reference(component)) {
        db_clear_error();
        ERROR(roles::kMessageModule, roles::kComponentUnreachable, true);
        return;
    }
    segment_debug::line(" Create structure Refno $S ", component[0], component[1]);
    pelvane::GLGOTO({1, 0});
    pelvane::GLDFSG(pelvane::kChildSegment, {component[0], component[1]});
    pelvane::GLSATT(pelvane::kAttributeColour, colour);

    const int32_t type = current_element_type();
    const ElementRef self = current_reference();
    if (const ElementRef counted = counted_component(type); !is_null_reference(counted)) {
        // A specification component's sets are those of the component it names.
        if (go_to_reference(counted)) draw_component_sets();
    } else if (std::ranges::find(roles::kSetTypes, type) != roles::kSetTypes.end()) {
        STRCAT(self, type, false);
        // A set of this type is passed through STRCAT twice, first for its members and then for
        // its origin.
        if (type == roles::kOriginSetType) STRCAT(self, type, true);
    } else {
        // Anything that is neither a component nor a listed set is treated as a single member,
        // with a child segment of its own.
        SEGCAT(self, false);
    }
    db_clear_error();
}

void STRCAT(std::span<const int32_t, 2> set, int32_t type, bool origin) {
    const CatalogueTrace trace("csscat/STRCAT");
    if (is_null_reference(set)) return;
    const DB_StackGuard keep;
    if (!go_to_reference(set)) {
        db_clear_error();
        // Only owners of these two classes make an unreachable set worth a message; for other
        // types the set is passed over silently.
        if (IPRCOM(type) != 0 || IJOCOM(type) != 0) ERROR(roles::kMessageModule, roles::kSetUnreachable, true);
        return;
    }
    if (origin) {
        // The origin goes into a segment named by the set itself, since it belongs to no member.
        SEGCAT(set, true);
        db_clear_error();
        return;
    }
    DFIND(kDbDirectionFromStart, 1);
    while (db_last_error() == 0) {
        SEGCAT(current_reference(), false);
        // SEGCAT has already closed the sub-set's segment, so the members of the sub-set get
        // segments beside it, not inside it. One level of sub-sets is opened; members found there
        // are not searched further.
        if (IGMCOM(current_element_type()) != 0) draw_sub_members();
        DRETUR();
        DFIND(kDbDirectionForward, 1);
    }
    db_clear_error();
}

void SEGCAT(std::span<const int32_t, 2> member, bool origin) {
    const CatalogueTrace trace("csscat/SEGCAT");
    segment_debug::line(" Create segment Refno $S ", member[0], member[1]);
    pelvane::GLDFSG(pelvane::kChildSegment, {member[0], member[1]});
    int32_t type = 0;
    {
        // The guard covers only the reading of the type. The drawing calls below are given the
        // reference and do not depend on the member being current.
        const DB_StackGuard keep;
        if (go_to_reference(member)) type = current_element_type();
        db_clear_error();
    }
    // The origin flag comes first: a geometry set asked for its origin must reach BLDCAT and not
    // be modelled as a shape.
    if (!origin && (IGMCOM(type) != 0 || IG2COM(type) != 0 || INGCOM(type) != 0)) {
        MODCMP(member, kWholeShape, kWholeShape);
    } else {
        BLDCAT(member, origin);
    }
    db_clear_error();
    // Steps back to the owner of the segment defined above, so that the next member becomes its
    // sibling and not its child.
    pelvane::GLOWNR();
}

void BLDCAT(std::span<const int32_t, 2> member, bool origin) {
    const CatalogueTrace trace("csscat/BLDCAT");
    const DB_StackGuard keep;
    if (!go_to_reference(member)) {
        db_clear_error();
        return;
    }
    const int32_t type = current_element_type();
    // Origins and p-points are drawn whatever the settings say. Only p-lines have to pass the
    // level and flag tests below.
    bool drawn = origin || IPTCOM(type) != 0 || type_roles::is(roles::kAlwaysDrawnType, type);
    if (!drawn && IPLCOM(type) != 0) {
        const RepresentationSettings& settings = representation_settings();
        const std::vector<int32_t> range = read_integers(roles::kLevelRange, 2);
        // Both ends belong to the range: with levels 2 to 6, a setting of 6 shows the p-line and 7
        // hides it. A range that does not come back as two values hides it too.
        const bool in_range =
            range.size() == 2 && range[0] <= settings.level_s && settings.level_s <= range[1];
        const int32_t word = settings.words[1];
        // One matching pair is enough: a p-line flagged as both centre line and tube is shown when
        // either setting is on.
        drawn = in_range && (((word & kRepCentreLines) != 0 && logical_is_set(roles::kCentreLineFlag)) ||
                             ((word & kRepTubes) != 0 && logical_is_set(roles::kTubeFlag)));
    }
    if (drawn) ITCDRA(type, kDrawnMember, origin);
    db_clear_error();
}

}  // namespace krv
