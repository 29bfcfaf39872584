#pragma once
// An event state owns the events of a 3D view for the length of one
// interaction; each answer says whether it wants the following events too.
#include <array>
#include <cstdint>
#include <string>

#include "graphics/managers/views/v3_event.h"

namespace krv {

class V3_View;

class V3_EventState {
public:
    virtual ~V3_EventState() = default;
    // A press or key that may begin an interaction.
    virtual int32_t start(V3_View* view, const V3_Event& event) = 0;
    // A right-button press.
    virtual int32_t popupStart(V3_View* view, const V3_Event& event) = 0;
    // The program makes the state current.
    virtual int32_t activate(V3_View* view) = 0;
    // Every event while active.
    virtual int32_t handle(V3_View* view, const V3_Event& event) = 0;
    // The subscription search: picked is the segment under the cursor, zero
    // when nothing was picked.
    virtual bool accepts(V3_View* view, const V3_Event& event, const std::array<int32_t, 2>& picked) = 0;
    virtual void reset() = 0;
    virtual std::string name() = 0;
};

}  // namespace krv
