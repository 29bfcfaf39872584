#pragma once
// The end of a move with the draw list's update, timed alone: each step the
// manager's selection is moved 50 along X to a typed point, untimed, then
// its move ended (one undo step, the database written) and UPDATD run; the
// move is quit again untimed.
#include <benchmark/benchmark.h>

#include "geometry/values/d3_point_vector.h"
#include "graphics/drawlist/change/graphics_update.h"
#include "graphics/handles/gfx_frame_of_ref.h"
#include "graphics/handles/gfx_movemode.h"
#include "graphics/managers/base/gfx_graphics_manager.h"

namespace krv::bench {

inline void time_end_moves(benchmark::State& state, GFX_GraphicsManager& manager, V3_View* view) {
    for (auto _ : state) {
        state.PauseTiming();
        const D3_Point to = manager.frameOfRef()->origin() + D3_Vector(50, 0, 0);
        manager.startMove(&GFX_Movemode::XAxis(), true);
        manager.makeMove(to, view);
        state.ResumeTiming();
        manager.endMove();
        UPDATD();
        state.PauseTiming();
        manager.quitMove();
        state.ResumeTiming();
    }
}

}  // namespace krv::bench
