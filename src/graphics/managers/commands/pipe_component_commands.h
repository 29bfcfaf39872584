#pragma once
// The commands of pipe component modification: the drag handle put at the
// component's arrive or leave end, the kind of distance the feedback
// measures and the distance entry from a reference. The first two act on
// the manager they were made with, the others on the current mode's
// manager; each does nothing when that is no component-modification
// manager.
// Implemented in pipe_component_commands.cpp.
#include <cstdint>
#include <memory>

#include "graphics/handles/gfx_movemode.h"
#include "graphics/managers/commands/command.h"

namespace krv {

class GFX_ArriveComm : public GFX_EditCommands {
public:
    using GFX_EditCommands::GFX_EditCommands;
    void execute(int32_t event_code) override;
};

class GFX_LeaveComm : public GFX_EditCommands {
public:
    using GFX_EditCommands::GFX_EditCommands;
    void execute(int32_t event_code) override;
};

// The distance reference kind, 0 to 2, of the current mode's frame.
class GFX_PCMChangeDynamicFeedback : public GFX_EditCommands {
public:
    explicit GFX_PCMChangeDynamicFeedback(int32_t kind) : kind_(kind) {}
    void execute(int32_t event_code) override;
    int32_t kind() const { return kind_; }

private:
    int32_t kind_;
};

// The distance entry along the move mode from the reference: 0 the arrive
// or leave end, 1 the origin, 2 the branch end or last change of direction.
class GFX_PCMDistanceFrom : public GFX_EditCommands {
public:
    GFX_PCMDistanceFrom(const GFX_Movemode& mode, int32_t reference) : mode_(mode.clone()), reference_(reference) {}
    void execute(int32_t event_code) override;

private:
    std::unique_ptr<GFX_Movemode> mode_;
    int32_t reference_;
};

}  // namespace krv
