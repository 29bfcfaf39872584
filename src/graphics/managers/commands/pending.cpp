// ---- Commands whose classes are not built yet ----------------------------------------------
// The section-plane, quick-pipe and pipe-component commands and the
// move-mode commands each hold their number with a command that does
// nothing.
#include "graphics/managers/commands/gfx_pending_command.h"

namespace krv {

GFX_PendingCommand::GFX_PendingCommand(int32_t number, GFX_GraphicsManager* manager)
    : GFX_EditCommands(manager), number_(number) {}

void GFX_PendingCommand::execute(int32_t /*event_code*/) {}

}  // namespace krv
