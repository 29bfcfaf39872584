#pragma once
// The numbered edit commands that menu fields, toolbar entries and popup
// items run. The command table owns one object per number; fields and
// popup items hold plain pointers to them.
// Implemented in gfx_command_table.cpp.
#include <cstdint>

namespace krv {

class GFX_GraphicsManager;

class Command {
public:
    virtual ~Command() = default;
    // The toolkit's callback asks its handle for the command it runs.
    virtual Command* getCommand() { return this; }
    // The event code is the toolkit's callback reason: 4 a toggle switched
    // on, 5 one switched off; a plain item passes its own.
    virtual void execute(int32_t event_code) = 0;
};

class GFX_EditCommands : public Command {
public:
    // Null acts on whichever mode's manager is current when it runs.
    explicit GFX_EditCommands(GFX_GraphicsManager* manager = nullptr) : manager_(manager) {}
    GFX_GraphicsManager* manager() const { return manager_; }

protected:
    GFX_GraphicsManager* manager_;
};

class GFX_DoNothingComm : public GFX_EditCommands {
public:
    void execute(int32_t /*event_code*/) override {}
};

}  // namespace krv
