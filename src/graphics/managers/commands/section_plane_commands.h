#pragma once
// The commands of the section planes in the Tellan mode: what a pick of a
// plane selects, the steps of a stepped plane, removing, hiding, flipping
// and aligning the selected planes, and their colour and transparency.
// Each acts on the section-plane manager it was made with (or, made
// without one, on the current mode's manager) and does nothing when that
// is no section-plane manager.
// Implemented in section_plane_commands.cpp.
#include <cstdint>

#include "graphics/managers/commands/command.h"

namespace krv {

class GFX_SP_GraphicsManager;

class GFX_SPCommand : public GFX_EditCommands {
public:
    using GFX_EditCommands::GFX_EditCommands;

protected:
    // The section-plane manager to act on, null when there is none.
    GFX_SP_GraphicsManager* sectionPlanes() const;
};

class GFX_RemoveSPSelectionComm : public GFX_SPCommand {
public:
    using GFX_SPCommand::GFX_SPCommand;
    void execute(int32_t event_code) override;
};

class GFX_ClearSPSelectionComm : public GFX_SPCommand {
public:
    using GFX_SPCommand::GFX_SPCommand;
    void execute(int32_t event_code) override;
};

class GFX_HideSPSelectionComm : public GFX_SPCommand {
public:
    using GFX_SPCommand::GFX_SPCommand;
    void execute(int32_t event_code) override;
};

class GFX_FlipSPSelectionComm : public GFX_SPCommand {
public:
    using GFX_SPCommand::GFX_SPCommand;
    void execute(int32_t event_code) override;
};

class GFX_AlignSPEastSelectionComm : public GFX_SPCommand {
public:
    using GFX_SPCommand::GFX_SPCommand;
    void execute(int32_t event_code) override;
};

class GFX_AlignSPNorthSelectionComm : public GFX_SPCommand {
public:
    using GFX_SPCommand::GFX_SPCommand;
    void execute(int32_t event_code) override;
};

class GFX_AlignSPUpSelectionComm : public GFX_SPCommand {
public:
    using GFX_SPCommand::GFX_SPCommand;
    void execute(int32_t event_code) override;
};

class GFX_InternalEditSPComm : public GFX_SPCommand {
public:
    using GFX_SPCommand::GFX_SPCommand;
    void execute(int32_t event_code) override;
};

class GFX_EdgeEditSPComm : public GFX_SPCommand {
public:
    using GFX_SPCommand::GFX_SPCommand;
    void execute(int32_t event_code) override;
};

class GFX_WholeEditSPComm : public GFX_SPCommand {
public:
    using GFX_SPCommand::GFX_SPCommand;
    void execute(int32_t event_code) override;
};

class GFX_InsertStepAfterSPComm : public GFX_SPCommand {
public:
    using GFX_SPCommand::GFX_SPCommand;
    void execute(int32_t event_code) override;
};

class GFX_InsertStepBeforeSPComm : public GFX_SPCommand {
public:
    using GFX_SPCommand::GFX_SPCommand;
    void execute(int32_t event_code) override;
};

class GFX_DeleteStepSPComm : public GFX_SPCommand {
public:
    using GFX_SPCommand::GFX_SPCommand;
    void execute(int32_t event_code) override;
};

// The colour word (0x80RRGGBB) of every selected plane's segments.
class GFX_SetSelectionColour : public GFX_SPCommand {
public:
    GFX_SetSelectionColour(GFX_GraphicsManager* manager, int32_t colour) : GFX_SPCommand(manager), colour_(colour) {}
    void execute(int32_t event_code) override;
    int32_t colour() const { return colour_; }

private:
    int32_t colour_;
};

// The transparency (0, 25, 50, 75 or 99 per cent) of every selected
// plane's segments.
class GFX_SetSelectionTransparency : public GFX_SPCommand {
public:
    GFX_SetSelectionTransparency(GFX_GraphicsManager* manager, int32_t transparency)
        : GFX_SPCommand(manager), transparency_(transparency) {}
    void execute(int32_t event_code) override;
    int32_t transparency() const { return transparency_; }

private:
    int32_t transparency_;
};

}  // namespace krv
