// The scratch area and its work elements.
#include "system/memory/scratch_area.h"

#include "module/fatal_handler.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {

ScratchAreaRecord& scratch_area() {
    static constinit ScratchAreaRecord record{};
    return record;
}

void PCRTAR() {
    const RoutineTrace<kGeneralCommandsFlag> trace("misc/PCRTAR");
    ScratchAreaRecord& scratch = scratch_area();
    if (scratch.area != 0) return;
    int32_t area = 0;
    HCRTAR("TREE", area);
    scratch.area = area;
    if (area == 0) return;
    HPLGER(area, FATSPL);
    HTAGAR(area, "MUVO Scratch Area");
}

void PCRTEL(int32_t nwds, int32_t ns, int32_t& elmnt) {
    const RoutineTrace<kGeneralCommandsFlag> trace("misc/PCRTEL");
    elmnt = 0;
    const int32_t area = scratch_area().area;
    if (area == 0) return;
    HCRTEL(area, nwds, ns, elmnt);
}

ScratchElement::ScratchElement(int32_t nwds, int32_t ns) {
    PCRTAR();
    PCRTEL(nwds, ns, element_);
}

ScratchElement::ScratchElement(InArea area, int32_t nwds, int32_t ns) {
    if (area.area > 0) HCRTEL(area.area, nwds, ns, element_);
}

ScratchElement::~ScratchElement() {
    if (element_ != 0) HDLTEL(element_);
}

}  // namespace krv
