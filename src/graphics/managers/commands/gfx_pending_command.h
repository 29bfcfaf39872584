#pragma once
// The stand-in that holds a command number whose class is not built yet:
// it does nothing, as the do-nothing command does, so that fields bound to
// the number grey and toggle already and run the real command once it is
// added under the number.
// Implemented in pending.cpp.
#include <cstdint>

#include "graphics/managers/commands/command.h"

namespace krv {

class GFX_PendingCommand : public GFX_EditCommands {
public:
    explicit GFX_PendingCommand(int32_t number, GFX_GraphicsManager* manager = nullptr);
    void execute(int32_t event_code) override;
    int32_t number() const { return number_; }

private:
    int32_t number_;
};

}  // namespace krv
