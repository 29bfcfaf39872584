// The start of the interaction manager: the workstation and the forms layer
// in graphics mode, the output channels in either mode.
#include "module/fatal_handler.h"
#include "runtime/output/channels.h"
#include "runtime/output/routing.h"
#include "system/text/charset/char_modes.h"
#include "system/text/charset/character_set.h"
#include "ui/forms/fminit/forms_init.h"
#include "ui/forms/fmplug/forms_plugs.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/forms/iminit/start_picture.h"
#include "ui/forms/interaction_manager.h"

namespace krv {
namespace {

void terminal_output() {
    RIOTTY();
    OCSEL("RQUEST");
}

}  // namespace

void UNINIT(std::string_view product_name, int32_t graphics, int32_t manager_logical, int32_t start_screen,
            std::string_view directory, int32_t& status) {
    const bool forms_mode = (graphics & 1) != 0;
    if (forms_mode && (start_screen & 1) != 0) SPLSTR(directory);
    SSPLSP(-1);
    FDFPLG();
    StartupState& state = startup_state();
    state.graphics = graphics;
    status = 0;
    if (!forms_mode) {
        terminal_output();
        return;
    }
    // A workstation still up from an earlier start is the one to use: only
    // the forms initialisation can refuse a second start.
    int32_t started = 0;
    if (!workstation_record().started) FWSBEG(UQMBYT(), UQSBYT(), manager_logical, started);
    if (started != 0) {
        state.graphics = 0;
        status = kManagerWorkstationFailed;
        terminal_output();
        return;
    }
    int32_t initialised = 0;
    FMINIT(product_name, &FATSPL, initialised);
    if (initialised != 0) {
        status = kManagerFormsFailed;
        return;
    }
    RIOWIN();
    OCSEL("RQUEST");
}

}  // namespace krv
