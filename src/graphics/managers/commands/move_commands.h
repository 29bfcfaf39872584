#pragma once
// The edit commands that move, rotate or re-direct the selection or its
// handle, and those that start, finish or cancel a handle drag. Each keeps
// its own copies of its move modes and hands them, when run, to the current
// mode's manager (or to the manager it was made with).
// Implemented in move_commands.cpp.
#include <array>
#include <cstdint>
#include <memory>

#include "graphics/handles/gfx_movemode.h"
#include "graphics/managers/commands/command.h"

namespace krv {

// A copy of a move mode, kept for the command's life.
using GFX_ModeCopy = std::unique_ptr<GFX_Movemode>;

class GFX_DragPositionToComm : public GFX_EditCommands {
public:
    GFX_DragPositionToComm(bool handle_only, const GFX_Movemode& mode, int32_t pick_mode);
    void execute(int32_t event_code) override;
    const GFX_Movemode& mode() const { return *mode_; }
    bool handleOnly() const { return handle_only_; }

private:
    GFX_ModeCopy mode_;
    bool handle_only_;
    int32_t pick_mode_;
};

class GFX_FixPositionToComm : public GFX_EditCommands {
public:
    GFX_FixPositionToComm(bool handle_only, const GFX_Movemode& mode);
    void execute(int32_t event_code) override;

private:
    GFX_ModeCopy mode_;
    bool handle_only_;
};

class GFX_FixPositionComm : public GFX_EditCommands {
public:
    GFX_FixPositionComm(bool handle_only, const GFX_Movemode& mode, const std::array<double, 3>& position);
    void execute(int32_t event_code) override;

private:
    GFX_ModeCopy mode_;
    bool handle_only_;
    std::array<double, 3> position_;
};

class GFX_SetPositionComm : public GFX_EditCommands {
public:
    GFX_SetPositionComm(bool handle_only, bool absolute, const GFX_Movemode& mode);
    void execute(int32_t event_code) override;

private:
    GFX_ModeCopy mode_;
    bool handle_only_;
    bool absolute_;
};

class GFX_DragRotateToComm : public GFX_EditCommands {
public:
    GFX_DragRotateToComm(bool handle_only, const GFX_Movemode& rotation, const GFX_Movemode& axis, int32_t pick_mode);
    void execute(int32_t event_code) override;

protected:
    GFX_ModeCopy rotation_;
    GFX_ModeCopy axis_;
    bool handle_only_;
    int32_t pick_mode_;
};

// The same drag, made for the direct-to-feature move modes.
class GFX_DirectWithFeatureComm : public GFX_DragRotateToComm {
public:
    using GFX_DragRotateToComm::GFX_DragRotateToComm;
};

class GFX_FixRotateToComm : public GFX_EditCommands {
public:
    GFX_FixRotateToComm(bool handle_only, const GFX_Movemode& rotation, const GFX_Movemode& axis);
    void execute(int32_t event_code) override;

private:
    GFX_ModeCopy rotation_;
    GFX_ModeCopy axis_;
    bool handle_only_;
};

class GFX_SetRotateComm : public GFX_EditCommands {
public:
    GFX_SetRotateComm(bool handle_only, const GFX_Movemode& axis, const GFX_Movemode& rotation);
    void execute(int32_t event_code) override;

private:
    GFX_ModeCopy axis_;
    GFX_ModeCopy rotation_;
    bool handle_only_;
};

class GFX_SetDirComm : public GFX_EditCommands {
public:
    GFX_SetDirComm(bool handle_only, const GFX_Movemode& axis, const GFX_Movemode& rotation);
    void execute(int32_t event_code) override;

private:
    GFX_ModeCopy axis_;
    GFX_ModeCopy rotation_;
    bool handle_only_;
};

class GFX_FixDirComm : public GFX_EditCommands {
public:
    GFX_FixDirComm(GFX_GraphicsManager* manager, bool handle_only, const GFX_Movemode& axis,
                   const std::array<double, 3>& direction);
    void execute(int32_t event_code) override;

private:
    GFX_ModeCopy axis_;
    bool handle_only_;
    std::array<double, 3> direction_;
};

class GFX_FixDirToComm : public GFX_EditCommands {
public:
    GFX_FixDirToComm(GFX_GraphicsManager* manager, bool handle_only, const GFX_Movemode& axis);
    void execute(int32_t event_code) override;

private:
    GFX_ModeCopy axis_;
    bool handle_only_;
};

class GFX_OrientateComm : public GFX_EditCommands {
public:
    explicit GFX_OrientateComm(bool handle_only) : handle_only_(handle_only) {}
    void execute(int32_t event_code) override;

private:
    bool handle_only_;
};

class GFX_SetConstrainedMoveComm : public GFX_EditCommands {
public:
    explicit GFX_SetConstrainedMoveComm(const GFX_Movemode& mode) : mode_(mode.clone()) {}
    void execute(int32_t event_code) override;

private:
    GFX_ModeCopy mode_;
};

class GFX_SetLegLengthComm : public GFX_EditCommands {
public:
    GFX_SetLegLengthComm(bool handle_only, const GFX_Movemode& mode) : mode_(mode.clone()), handle_only_(handle_only) {}
    void execute(int32_t event_code) override;

private:
    GFX_ModeCopy mode_;
    bool handle_only_;
};

// On when a toggle was switched on (event 4); off for any other event.
class GFX_ModifyModeComm : public GFX_EditCommands {
public:
    void execute(int32_t event_code) override;
};

class GFX_CancelHandleComm : public GFX_EditCommands {
public:
    void execute(int32_t event_code) override;
};

class GFX_CancelRectangleComm : public GFX_EditCommands {
public:
    void execute(int32_t event_code) override;
};

class GFX_MoveCompleteComm : public GFX_EditCommands {
public:
    explicit GFX_MoveCompleteComm(GFX_GraphicsManager* manager) : GFX_EditCommands(manager) {}
    void execute(int32_t event_code) override;
};

class GFX_LockComm : public GFX_EditCommands {
public:
    explicit GFX_LockComm(GFX_GraphicsManager* manager) : GFX_EditCommands(manager) {}
    void execute(int32_t event_code) override;
};

class GFX_OnlyMoveHandle : public GFX_EditCommands {
public:
    GFX_OnlyMoveHandle(GFX_GraphicsManager* manager, bool flag) : GFX_EditCommands(manager), flag_(flag) {}
    void execute(int32_t event_code) override;

private:
    bool flag_;
};

}  // namespace krv
