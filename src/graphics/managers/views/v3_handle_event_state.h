#pragma once
// The events of a view while a manager shows its handle: a small state
// machine that turns presses, drags, releases and keys on the handle into
// the manager's move operations. Each handler answers the next state; 0
// ends the interaction.
// Implemented in v3_handle_event_state.cpp and v3_pipe_handle_states.cpp.
#include "graphics/managers/views/v3_event_state.h"

namespace krv {

class GFX_GraphicsManager;
class GFX_PCM_GraphicsManager;
class GFX_QP_GraphicsManager;

namespace handle_state {
enum : int32_t {
    IDLE = 0, PRESSED = 1, DRAG = 2, FEATURE_DRAG = 3, POPUP_PRESSED = 4, POPUP_DRAG = 5, POPUP_FEATURE_DRAG = 6,
    NUDGING = 7, ACTIVATED = 8,
};
}

// The keys the handle states take (Windows virtual-key codes).
namespace handle_key {
enum : int32_t {
    SHIFT = 16, ESCAPE = 27, UP = 38, DOWN = 40, KEYPAD_PLUS = 107, KEYPAD_MINUS = 109, D = 68, F = 70, H = 72,
    O = 79, P = 80,
};
}

class V3_HandleEventState : public V3_EventState {
public:
    explicit V3_HandleEventState(GFX_GraphicsManager* manager) : manager_(manager) {}
    int32_t start(V3_View* view, const V3_Event& event) override;
    int32_t popupStart(V3_View* view, const V3_Event& event) override;
    int32_t activate(V3_View* view) override;
    int32_t handle(V3_View* view, const V3_Event& event) override;
    bool accepts(V3_View* view, const V3_Event& event, const std::array<int32_t, 2>& picked) override;
    void reset() override;
    std::string name() override { return "HANDLE"; }

    virtual int32_t pressed(V3_View* view, const V3_Event& event);
    virtual int32_t dragging(V3_View* view, const V3_Event& event);
    virtual int32_t featureDragging(V3_View* view, const V3_Event& event);
    virtual int32_t popupPressed(V3_View* view, const V3_Event& event);
    virtual int32_t popupDragging(V3_View* view, const V3_Event& event);
    virtual int32_t popupFeatureDragging(V3_View* view, const V3_Event& event);
    virtual int32_t nudging(V3_View* view, const V3_Event& event);
    virtual int32_t activated(V3_View* view, const V3_Event& event);

    int32_t state() const { return state_; }
    GFX_GraphicsManager* manager() const { return manager_; }

protected:
    // A handled event: the cursor follows, and the state is the next one.
    int32_t handled(V3_View* view, int32_t next);
    // The nudge keys; true when the event was one.
    bool nudge(V3_View* view, const V3_Event& event);
    // A left-button drag step, re-anchored only while a modifier is held.
    void dragStep(V3_View* view, const V3_Event& event);

    int32_t state_ = handle_state::IDLE;
    GFX_GraphicsManager* manager_;
};

// The handle states of pipe component modification: D switches the distance
// reference instead of H moving the handle alone, and a right release ends
// on the end-of-drag menu.
class V3_PCM_HandleEventState : public V3_HandleEventState {
public:
    explicit V3_PCM_HandleEventState(GFX_PCM_GraphicsManager* manager);
    std::string name() override { return "PIPE COMPONENT MODIFICATION HANDLE"; }
    int32_t pressed(V3_View* view, const V3_Event& event) override;
    int32_t dragging(V3_View* view, const V3_Event& event) override;
    int32_t featureDragging(V3_View* view, const V3_Event& event) override;
    int32_t popupPressed(V3_View* view, const V3_Event& event) override;
    int32_t popupDragging(V3_View* view, const V3_Event& event) override;
    int32_t popupFeatureDragging(V3_View* view, const V3_Event& event) override;
    int32_t nudging(V3_View* view, const V3_Event& event) override;
    int32_t activated(V3_View* view, const V3_Event& event) override;

private:
    GFX_PCM_GraphicsManager* pcm_;
};

// The handle states of quick pipe routing: the route's own handle pick,
// feedback switches and plane offsets.
class V3_QP_HandleEventState : public V3_HandleEventState {
public:
    explicit V3_QP_HandleEventState(GFX_QP_GraphicsManager* manager);
    std::string name() override { return "QUICK ROUTING HANDLE"; }
    bool accepts(V3_View* view, const V3_Event& event, const std::array<int32_t, 2>& picked) override;
    void reset() override;
    int32_t pressed(V3_View* view, const V3_Event& event) override;
    int32_t dragging(V3_View* view, const V3_Event& event) override;
    int32_t featureDragging(V3_View* view, const V3_Event& event) override;
    int32_t popupPressed(V3_View* view, const V3_Event& event) override;
    int32_t popupDragging(V3_View* view, const V3_Event& event) override;
    int32_t popupFeatureDragging(V3_View* view, const V3_Event& event) override;
    int32_t nudging(V3_View* view, const V3_Event& event) override;
    int32_t activated(V3_View* view, const V3_Event& event) override;

private:
    // endHandleEvent(false) and the temporary states given back.
    int32_t endAndRestore(V3_View* view);
    // O, P, D and Shift, as the snapping drag takes them; true when taken.
    bool routeKeys(V3_View* view, const V3_Event& event);

    GFX_QP_GraphicsManager* qp_;
};

}  // namespace krv
