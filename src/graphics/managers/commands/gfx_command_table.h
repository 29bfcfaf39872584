#pragma once
// The numbered graphics commands and the states of the menu fields bound to
// them. So far the table holds no command.
// Implemented in graphics/managers/pending.cpp.
namespace krv {

class GFX_CommandTable {
public:
    static GFX_CommandTable& instance();
    // The base commands.
    void buildBase();
    // Every bound field's sensitivity and toggle state from its command.
    void updateStates();
};

}  // namespace krv
