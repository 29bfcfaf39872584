#pragma once
// What the draw list's segment and add-list routines ask of the element
// model building, the markers, the spool
// drawing and the module's proxy observer. Implemented in pending.cpp but
// for the model building (build/): until the rest is built, it is recorded
// or does nothing.
#include <cstdint>
#include <span>
#include <vector>

#include "graphics/drawlist/build/element_model.h"

namespace krv {

// An element of a spool database into the spool drawing.
void ADDISO(std::span<const int32_t, 2> element, int32_t colour, int32_t translucency, bool edges);

// The calls the stand-ins record, oldest first.
struct DrawingServiceCalls {
    std::vector<int32_t> proxy_changes;      // KRV_KorvalProxy::change kinds
};
DrawingServiceCalls& drawing_service_calls();

}  // namespace krv
