// ---- Consistency start-up ----------------------------------------------------------
// The checker is not built: its defaults have no reader.
#include "checks/consistency/consistency_start.h"

namespace krv {

void DNINIT() {}

}  // namespace krv

// ---- Consistency options ----------------------------------------------------------
// The checker's own options are not built: its defaults are those of the
// tolerances it shares with the TOLERANCE command.
#include "checks/consistency/consistency_options.h"
#include "graphics/drawlist/build/representation_settings.h"

namespace krv {

void OPTDEF() {
    RepresentationSettings& settings = representation_settings();
    settings.default_minimum_tube = 100.0F;
    settings.maximum_angle = 180.0F;
    settings.attachment_checking = false;
}

}  // namespace krv
