#pragma once
// The commands of quick pipe routing: the typed angles of the handle, the
// routing settings, drags through a feature, connecting and completing the
// route and the leg-length entry. Each acts on the quick-routing manager it
// was made with and does nothing when that is no quick-routing manager.
// Implemented in quick_pipe_commands.cpp.
#include <cstdint>
#include <memory>

#include "graphics/handles/gfx_movemode.h"
#include "graphics/managers/commands/command.h"

namespace krv {

class GFX_QP_GraphicsManager;

class GFX_QPCommand : public GFX_EditCommands {
public:
    using GFX_EditCommands::GFX_EditCommands;

protected:
    GFX_QP_GraphicsManager* quickPipe() const;
};

class GFX_QPR_AngleFromHorizontalComm : public GFX_QPCommand {
public:
    using GFX_QPCommand::GFX_QPCommand;
    void execute(int32_t event_code) override;
};

class GFX_QPR_RotationAboutVerticalComm : public GFX_QPCommand {
public:
    using GFX_QPCommand::GFX_QPCommand;
    void execute(int32_t event_code) override;
};

// Flips the setting each time it runs.
class GFX_QPR_IgnoreMinimumTubeLength : public GFX_QPCommand {
public:
    using GFX_QPCommand::GFX_QPCommand;
    void execute(int32_t event_code) override;
};

// The types 0 to 2 kept, every other one taken as 3.
class GFX_QPR_SetRequiredElementType : public GFX_QPCommand {
public:
    GFX_QPR_SetRequiredElementType(GFX_GraphicsManager* manager, int32_t type) : GFX_QPCommand(manager), type_(type) {}
    void execute(int32_t event_code) override;

private:
    int32_t type_;
};

// The types 0 and 1 kept, every other one taken as 2.
class GFX_QPR_SetDisplayInfoType : public GFX_QPCommand {
public:
    GFX_QPR_SetDisplayInfoType(GFX_GraphicsManager* manager, int32_t type) : GFX_QPCommand(manager), type_(type) {}
    void execute(int32_t event_code) override;

private:
    int32_t type_;
};

class GFX_QPR_FreeRotateComm : public GFX_QPCommand {
public:
    using GFX_QPCommand::GFX_QPCommand;
    void execute(int32_t event_code) override;
};

class GFX_QPR_AutoSlopeComm : public GFX_QPCommand {
public:
    using GFX_QPCommand::GFX_QPCommand;
    void execute(int32_t event_code) override;
};

class GFX_QPR_SlopeComm : public GFX_QPCommand {
public:
    using GFX_QPCommand::GFX_QPCommand;
    void execute(int32_t event_code) override;
};

// A drag of the handle about Z towards a feature by the move mode.
class GFX_QPR_ThroughFeatureComm : public GFX_QPCommand {
public:
    GFX_QPR_ThroughFeatureComm(GFX_GraphicsManager* manager, bool handle_only, const GFX_Movemode& mode,
                               int32_t pick_mode)
        : GFX_QPCommand(manager), mode_(mode.clone()), handle_only_(handle_only), pick_mode_(pick_mode) {}
    void execute(int32_t event_code) override;

private:
    std::unique_ptr<GFX_Movemode> mode_;
    bool handle_only_;
    int32_t pick_mode_;
};

// A drag about a cardinal plane; no menu offers it.
class GFX_QPR_ThroughCardinalPlaneComm : public GFX_QPCommand {
public:
    GFX_QPR_ThroughCardinalPlaneComm(GFX_GraphicsManager* manager, bool handle_only, const GFX_Movemode& rotation,
                                     const GFX_Movemode& axis, int32_t pick_mode)
        : GFX_QPCommand(manager),
          rotation_(rotation.clone()),
          axis_(axis.clone()),
          handle_only_(handle_only),
          pick_mode_(pick_mode) {}
    void execute(int32_t event_code) override;

private:
    std::unique_ptr<GFX_Movemode> rotation_;
    std::unique_ptr<GFX_Movemode> axis_;
    bool handle_only_;
    int32_t pick_mode_;
};

class GFX_QPR_ConnectComm : public GFX_QPCommand {
public:
    using GFX_QPCommand::GFX_QPCommand;
    void execute(int32_t event_code) override;
};

class GFX_QPR_ConnectToComm : public GFX_QPCommand {
public:
    using GFX_QPCommand::GFX_QPCommand;
    void execute(int32_t event_code) override;
};

class GFX_QPR_ConnectCompleteComm : public GFX_QPCommand {
public:
    using GFX_QPCommand::GFX_QPCommand;
    void execute(int32_t event_code) override;
};

class GFX_QPR_CompleteComm : public GFX_QPCommand {
public:
    using GFX_QPCommand::GFX_QPCommand;
    void execute(int32_t event_code) override;
};

class GFX_QPR_ExtendComm : public GFX_QPCommand {
public:
    using GFX_QPCommand::GFX_QPCommand;
    void execute(int32_t event_code) override;
};

// The leg-length entry along the routing vector, measured from the
// element the flag chooses.
class GFX_QPR_SetLegLengthComm : public GFX_QPCommand {
public:
    GFX_QPR_SetLegLengthComm(GFX_GraphicsManager* manager, int32_t flag) : GFX_QPCommand(manager), flag_(flag) {}
    void execute(int32_t event_code) override;

private:
    int32_t flag_;
};

}  // namespace krv
