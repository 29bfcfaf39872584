#pragma once
// The numbered graphics commands and the states of the menu fields bound to
// them. So far the table holds no command.
// Implemented in graphics/managers/pending.cpp.
#include <cstdint>

namespace krv {

class GFX_GraphicsManager;

// The root of the edit commands: the toolkit asks a bound item's handle for
// its command and executes it with the event code.
class Command {
public:
    virtual ~Command() = default;
    virtual Command* getCommand() { return this; }
    virtual void execute(int32_t event) = 0;
};

// An edit command acts on its manager, or on whichever mode manager is
// current when it runs when it holds none.
class GFX_EditCommands : public Command {
public:
    explicit GFX_EditCommands(GFX_GraphicsManager* manager = nullptr) : manager_(manager) {}

protected:
    GFX_GraphicsManager* manager_;
};

class GFX_CommandTable {
public:
    static GFX_CommandTable& instance();
    // The base commands.
    void buildBase();
    // Every bound field's sensitivity and toggle state from its command.
    void updateStates();
};

}  // namespace krv
