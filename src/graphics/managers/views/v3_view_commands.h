#pragma once
// The numbered commands that drive the current 3D view from menu fields,
// buttons and the view popup. The view registry owns one object per code;
// fields and popup items hold plain pointers to them. Every command acts on
// the registry's current view and does nothing without one.
// Implemented in v3_view_commands.cpp; the codes, tags and menu states in
// v3_view_menu_states.cpp.
#include <cstdint>

namespace krv {

// The codes of the view commands; 188 does nothing, as in the command table.
namespace view_command {
enum : int32_t {
    ZOOM_RECT = 7,
    ZOOM = 8,
    PAN = 9,
    ROTATE = 10,
    WALK = 11,
    ZOOM_DRAWLIST = 12,
    ZOOM_SELECTION = 13,
    ZOOM_ELEMENT = 14,
    ZOOM_UNDO = 15,
    WALK_DRAWLIST = 16,
    WALK_SELECTION = 17,
    WALK_ELEMENT = 18,
    CENTRE_PICK = 19,
    CENTRE_SELECTION = 20,
    CENTRE_ELEMENT = 21,
    SAVE_VIEW_1 = 22,
    RESTORE_VIEW_1 = 26,
    LOOK_NORTH = 30,
    LOOK_UP = 34,
    LOOK_DOWN = 35,
    PLAN_NORTH = 36,
    ISO_1 = 40,
    EYE_MODE = 47,
    SHADED = 48,
    BORDERS = 49,
    PERSPECTIVE = 50,
    BLACK_BACKGROUND = 51,
    WHITE_BACKGROUND = 52,
    TOOLTIPS = 53,
    ANIMATED = 54,
    CLIPPING = 56,
    CLIP_PLANE_DISPLAY = 57,
    PRINT = 58,
    COPY_1 = 59,
    QUALITY = 63,
    ANTIALIAS = 64,
    NOTHING = 188,
};
}

// The toolkit's event code of a toggle switched on.
inline constexpr int32_t kToggledOn = 4;

class V3_ViewCommands {
public:
    virtual ~V3_ViewCommands() = default;
    virtual V3_ViewCommands* getCommand() { return this; }
    // The event code is the toolkit's callback reason.
    virtual void execute(int32_t event_code) = 0;
};

class V3_MMouseModeComm : public V3_ViewCommands {
public:
    explicit V3_MMouseModeComm(int32_t mode) : mode_(mode) {}
    void execute(int32_t event_code) override;

private:
    int32_t mode_;
};

class V3_MoveToComm : public V3_ViewCommands {
public:
    V3_MoveToComm(int32_t target, int32_t manner) : target_(target), manner_(manner) {}
    void execute(int32_t event_code) override;

private:
    int32_t target_;
    int32_t manner_;
};

class V3_ZoomUndoComm : public V3_ViewCommands {
public:
    void execute(int32_t event_code) override;
};

class V3_SaveViewComm : public V3_ViewCommands {
public:
    explicit V3_SaveViewComm(int32_t slot) : slot_(slot) {}
    void execute(int32_t event_code) override;

private:
    int32_t slot_;
};

class V3_RestoreViewComm : public V3_ViewCommands {
public:
    explicit V3_RestoreViewComm(int32_t slot) : slot_(slot) {}
    void execute(int32_t event_code) override;

private:
    int32_t slot_;
};

class V3_SetDirComm : public V3_ViewCommands {
public:
    explicit V3_SetDirComm(int32_t direction) : direction_(direction) {}
    void execute(int32_t event_code) override;

private:
    int32_t direction_;
};

// Which 0 switches clipping, which 1 the display of the clip planes.
class V3_SetClipPlanesComm : public V3_ViewCommands {
public:
    explicit V3_SetClipPlanesComm(int32_t which) : which_(which) {}
    void execute(int32_t event_code) override;

private:
    int32_t which_;
};

// The switching commands take the new state from the event code alone.
class V3_EyeModeComm : public V3_ViewCommands {
public:
    void execute(int32_t event_code) override;
};

class V3_ShadedComm : public V3_ViewCommands {
public:
    void execute(int32_t event_code) override;
};

class V3_BordersComm : public V3_ViewCommands {
public:
    void execute(int32_t event_code) override;
};

class V3_PerspectiveComm : public V3_ViewCommands {
public:
    void execute(int32_t event_code) override;
};

// The flipping commands ignore the event code.
class V3_TooltipsComm : public V3_ViewCommands {
public:
    void execute(int32_t event_code) override;
};

class V3_AnimatedComm : public V3_ViewCommands {
public:
    void execute(int32_t event_code) override;
};

class V3_BackgroundComm : public V3_ViewCommands {
public:
    explicit V3_BackgroundComm(int32_t colour) : colour_(colour) {}
    void execute(int32_t event_code) override;

private:
    int32_t colour_;
};

class V3_PrintComm : public V3_ViewCommands {
public:
    void execute(int32_t event_code) override;
};

class V3_CopyComm : public V3_ViewCommands {
public:
    explicit V3_CopyComm(int32_t size) : size_(size) {}
    void execute(int32_t event_code) override;

private:
    int32_t size_;
};

class V3_QualityComm : public V3_ViewCommands {
public:
    void execute(int32_t event_code) override;
};

class V3_AntialiasComm : public V3_ViewCommands {
public:
    void execute(int32_t event_code) override;
};

class V3_DoNothingComm : public V3_ViewCommands {
public:
    void execute(int32_t /*event_code*/) override {}
};

// The toolkit callback of every bound field and popup item: the handle is
// the command; answers 1.
int viewCommandCallback(void* command, int32_t reason);

}  // namespace krv
