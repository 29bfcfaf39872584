#pragma once
// What the isometric sub-mode sets up when the module enters it, and its
// exit command.
// ISOEXI is implemented in drawings/spool/krv_isoexi/.
#include <cstdint>

#include "drawings/isometric/extraction/definitions_reset.h"
#include "drawings/isometric/extraction/generation_run.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/submode_lifecycle.h"

namespace krv {

// The exit command of the sub-mode (graph ISOEXI): the sub-module goes down
// and the module's own command language comes back.
void ISOEXI(int32_t& step);

}  // namespace krv
