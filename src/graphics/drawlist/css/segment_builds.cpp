// Element and tube-piece segments: defined, built and rebuilt.
#include <array>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/navigation_settings.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "graphics/drawlist/build/implied_tubes.h"
#include "graphics/drawlist/build/representation_settings.h"
#include "graphics/drawlist/css/element_segments.h"
#include "graphics/drawlist/css/segment_debug.h"
#include "graphics/drawlist/css/segment_roles.h"
#include "graphics/drawlist/add/representation_rebuilds.h"
#include "graphics/drawlist/drawing_services.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;
namespace roles = segment_roles;

constexpr int32_t kWholeModel = -1;

pelvane::SegmentName segment_of(SegmentWords name) { return {name[0], name[1]}; }

// Whether the implied tube in front of the element is too short to draw.
bool tube_too_short(const ElementRef& element) {
    const DB_StackGuard keep;
    int32_t type = 0;
    if (go_to_reference(element)) type = current_element_type();
    float length = 0.0F;
    int32_t status = 0;
    GATRE1(element, type, roles::kTubeLength, length, status);
    db_clear_error();
    // A length that cannot be read does not count as short, so the tube is still built. A length
    // equal to the tolerance is drawn as well.
    return status == 0 && length < GETTOL();
}

// The type of the element that the current element's point-host reference
// names, 0 when there is none.
int32_t point_host(ElementRef& host) {
    const DB_StackGuard keep;
    // A reference that cannot be read, is null or leads nowhere gives 0 in each case, and the
    // caller then treats the point as having no host.
    if (!read_reference(roles::kPointHost, host) || is_null_reference(host) || !go_to_reference(host)) return 0;
    return current_element_type();
}

// Opens the segment a tube-piece segment of the element is defined under:
// the element's own for the types that hold their tube inside, else its
// owner.
void open_tube_place(const ElementRef& element) {
    int32_t type = 0;
    {
        const DB_StackGuard keep;
        if (go_to_reference(element)) type = current_element_type();
        db_clear_error();
    }
    const pelvane::SegmentName own{element[0], element[1]};
    if (pelvane::GLXIST(own) == 1) {
        // Stepping up from the element's own segment reaches its owner's, where the tube then
        // stands beside the element. Without a segment of its own, the open segment is left as it
        // is.
        pelvane::GLGOTO(own);
        if (!drawlist_names::is_one_of(roles::kTubeInsideOwnSegmentTypes, type)) pelvane::GLOWNR();
    }
}

}  // namespace

// The sign of the first word chooses what is built: (12, 7) is the element itself, (-12, 7) the
// tube piece in front of it. The caller opens the owner segment beforehand, as the new one is
// defined under whichever is open.
void SEGCRE(SegmentWords name) {
    const Trace trace("css/SEGCRE");
    segment_debug::line(" Create segment Refno $S ", name[0], name[1]);
    int32_t type = 0;
    int32_t host_type = 0;
    if (name[0] >= 0) {
        // The type is read from the current element, not looked up by name, so the two must be the
        // same element.
        type = current_element_type();
        if (LPOINT(type)) {
            ElementRef host{};
            host_type = point_host(host);
            if (type_roles::is(roles::kHostTypeA, host_type) || type_roles::is(roles::kHostTypeB, host_type)) {
                bool found = false;
                SEGOPN(host, found);
            }
        }
        pelvane::GLDFSG(pelvane::kChildSegment, segment_of(name));
        MODCMP(name, kWholeModel, kWholeModel);
    } else {
        const ElementRef element = roles::element_of(name);
        // Leaves before a segment is defined, so the open segment has not moved and no step back
        // is due.
        if (tube_too_short(element)) return;
        pelvane::GLDFSG(pelvane::kChildSegment, segment_of(name));
        BLDIMP(element);
    }
    pelvane::GLOWNR();
    // A host segment may have been opened above, so extra steps climb back out: three in all under
    // a type A host, two for a type A point under a type B host.
    if (type_roles::is(roles::kHostTypeA, host_type)) {
        pelvane::GLOWNR();
        pelvane::GLOWNR();
    } else if (type_roles::is(roles::kHostTypeB, host_type) && type_roles::is(roles::kHostTypeA, type)) {
        pelvane::GLOWNR();
    }
}

void SEGNEW(SegmentWords name) {
    const Trace trace("css/SEGNEW");
    segment_debug::line(" Create segment Refno $S ", name[0], name[1]);
    pelvane::GLDFSG(pelvane::kChildSegment, segment_of(name));
}

void SEGREP(SegmentWords name) {
    const Trace trace("css/SEGREP");
    segment_debug::line(" Replace segment Refno $S ", name[0], name[1]);
    const pelvane::SegmentName segment = segment_of(name);
    // Deleting comes before every other decision. The element branch then defines its segment
    // under the one open at that point, while the tube branch looks for its place itself.
    if (pelvane::GLXIST(segment) == 1) pelvane::GLDELE(segment);
    if (name[0] >= 0) {
        pelvane::GLDFSG(pelvane::kChildSegment, segment);
        MODCMP(name, kWholeModel, kWholeModel);
        // Done while the rebuilt segment is still open, before the step back to the owner.
        if ((representation_settings().words[0] & kRepTranslucencyHighlight) != 0) REPHIG(name, -1);
        pelvane::GLOWNR();
        return;
    }
    const ElementRef element = roles::element_of(name);
    // The old tube piece is already gone here, so a tube that has become too short disappears and
    // nothing takes its place.
    if (tube_too_short(element)) return;
    open_tube_place(element);
    pelvane::GLDFSG(pelvane::kChildSegment, segment);
    BLDIMP(element);
    pelvane::GLOWNR();
}

// Unlike SEGREP, this tests no tube length and builds no model: the caller fills the open segment
// and steps back out of it.
void tube_segment_renew(SegmentWords name) {
    const Trace trace("css/tube_segment_renew");
    const pelvane::SegmentName segment = segment_of(name);
    if (pelvane::GLXIST(segment) == 1) pelvane::GLDELE(segment);
    open_tube_place(roles::element_of(name));
    pelvane::GLDFSG(pelvane::kChildSegment, segment);
}

}  // namespace krv
