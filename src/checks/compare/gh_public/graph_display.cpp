// An object as one line piece on the current output channel.
#include "checks/compare/gh_internal/graph_store.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {

void GHSHTI(int32_t object) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_public/GHSHTI");
    // There is no status argument, so a bad handle is reported in the output itself, with its
    // number.
    if (!GHOBCK(object)) {
        OCMESI("Invalid object:($S)$/", object);
        return;
    }
    switch (const int32_t kind = HGETI1(object, 3)) {
        case object_kind::kItem: OCMES("Item:["); break;
        case object_kind::kConnector: OCMES("Connector:["); break;
        case object_kind::kLink: OCMES("Link:["); break;
        // A kind outside the three named ones is still shown by its number: kind 9 would begin
        // "<9>:[".
        default: OCMESI("<$S>:[", kind); break;
    }
    // The identifier is printed, not the handle, so two records of one object read alike.
    GHSHID(object_id(object));
    OCMES("]");
}

}  // namespace krv
