// ---- Canvas driver --------------------------------------------------------------
// The canvas driver is not built: its entry accepts "Start device" and
// ignores everything else; the set-up of its tables makes only what the
// kernel's first half reads (the font table and the default transform); the
// device attribute tables keep nothing and answer zeros.
#include <algorithm>

#include "graphics/kernel/driver/canvas_driver.h"
#include "graphics/kernel/fonts/kernel_fonts.h"
#include "graphics/kernel/geometry/kernel_geometry.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "system/memory/memory_areas.h"

namespace krv {

void GKDENT(int32_t& /*instance*/, int32_t /*klass*/, int32_t /*operation*/, std::span<int32_t> /*ints*/,
            std::span<float> /*reals*/) {}

void GKDTAB() {
    KernelState& k = kernel_state();
    k.default_transform = kIdentityTransform;
    HCRTEL(k.area, 0, 0, font_state().font_table);
}

void GKDLPI(int32_t /*entry*/, int32_t /*element*/) {}
void GKDLPA(int32_t /*entry*/, int32_t /*element*/) {}
void GKDHAT(int32_t /*entry*/, int32_t /*element*/) {}
void GKDGLY(int32_t /*entry*/, int32_t /*element*/) {}
void GKDBOX(int32_t /*entry*/, int32_t /*element*/) {}

void GKQHAT(int32_t /*entry*/, std::span<int32_t> answer) { std::fill(answer.begin(), answer.end(), 0); }

}  // namespace krv
