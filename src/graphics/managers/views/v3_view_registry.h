#pragma once
// The single object through which the graphics layer owns the 3D views of
// the forms layer. A view gadget of a form with the graphics flag gets an
// entry on first use, holding its view object and its three event states;
// the registry remembers the current entry, takes every event of its views
// and hands it to the state that holds the view or is chosen for it. It
// keeps the list of event states the managers subscribe, the view popup and
// the menu fields bound to view states.
// Implemented in v3_view_registry.cpp, v3_view_entry.cpp and
// v3_event_subscribers.cpp; the view commands and menu fields in
// v3_view_menu_states.cpp.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "graphics/managers/views/v3_event.h"

namespace krv {

class V3_EventState;
class V3_FeatureEventState;
class V3_InmodeEventState;
class V3_View;
class V3_ViewEventState;
class V3_ViewCommands;
class V3_ViewPopup;

class V3_ViewEntry {
public:
    explicit V3_ViewEntry(int32_t gadget);
    ~V3_ViewEntry();
    V3_ViewEntry(const V3_ViewEntry&) = delete;
    V3_ViewEntry& operator=(const V3_ViewEntry&) = delete;

    V3_View* view() const { return view_.get(); }
    V3_EventState* currentState() const { return current_; }
    int32_t active() const { return active_; }
    V3_ViewEventState* viewState() const { return view_state_.get(); }
    V3_InmodeEventState* inmodeState() const { return inmode_state_.get(); }

    void handleEvent(const V3_Event& event);
    void startSelect(const V3_Event& event);
    void startPopup(const V3_Event& event);
    // The state (the inmode state for null) becomes current and active as
    // its activate answers.
    void setViewEventState(V3_EventState* state);
    void resetState();

    void saveView(int32_t slot);
    void restoreView(int32_t slot);
    void setMouseMode(int32_t mode);
    void moveTo(int32_t target);
    void setLimits(std::span<const float, 6> limits, int32_t& unchanged);
    void setWindowView();
    void mapAndUpdate();
    void describe();
    void setCursorStyle(int32_t style);
    void showFeedbackText(std::string_view text, int32_t x, int32_t y);

private:
    std::unique_ptr<V3_View> view_;
    V3_EventState* current_ = nullptr;
    int32_t active_ = 0;
    V3_EventState* saved_ = nullptr;
    int32_t saved_active_ = 0;
    std::unique_ptr<V3_FeatureEventState> feature_state_;
    std::unique_ptr<V3_ViewEventState> view_state_;
    std::unique_ptr<V3_InmodeEventState> inmode_state_;

    void putSavedBack();
};

class V3_ViewRegistry {
public:
    // The registry, made on first use and gone at exit.
    static V3_ViewRegistry& instance();
    ~V3_ViewRegistry();
    V3_ViewRegistry(const V3_ViewRegistry&) = delete;
    V3_ViewRegistry& operator=(const V3_ViewRegistry&) = delete;

    // The entry of a view gadget; null when the graphics layer does not
    // handle it (another kind, or a form without the graphics flag).
    V3_ViewEntry* getEntry(int32_t gadget);
    V3_ViewEntry* currentEntry() const { return current_; }
    V3_View* currentView() const;
    const std::map<int32_t, std::unique_ptr<V3_ViewEntry>>& views() const { return views_; }

    // An event of the gadget's canvas, read from the forms layer's packet.
    void viewEvent(int32_t gadget, int32_t kind);
    // The same with the event given (the packet's words).
    void viewEvent(int32_t gadget, const V3_Event& event);
    void deleteView(int32_t gadget);
    void deleteAllViews();
    void resetAllViews();
    // The text in every view's mode paragraph.
    void showModeText(std::string_view text);

    // By gadget; without an entry the forms routines act, or nothing.
    void setLimits(int32_t gadget, std::span<const float, 6> limits, int32_t& unchanged);
    void setWindowView(int32_t gadget);
    void mapView(int32_t gadget);
    void describeView(int32_t gadget);
    void setMouseMode(int32_t gadget, int32_t mode);
    void moveTo(int32_t gadget, int32_t target);
    void restoreView(int32_t gadget, int32_t slot);

    // On the current entry only.
    void setCursorStyle(int32_t style);
    void showFeedbackText(std::string_view text, int32_t x, int32_t y);
    void update();
    void showPopup(V3_View* view);
    void setPopup(V3_ViewPopup* popup) { popup_ = popup; }
    V3_ViewPopup* popup() const { return popup_; }

    // The view commands and the menu fields bound to view states. A tag
    // that names no command binds the one that does nothing (188); of the
    // fields bound to one state the last one bound follows it.
    V3_ViewCommands* command(int32_t code) const;
    void bindMenuField(int32_t field, int32_t widget, std::string_view tag);
    void updateMenuStates();
    void disableMenuItems();
    // No field is bound any more (the forms they were in are gone).
    void forgetMenuFields() { menu_items_.clear(); }

    // The event states subscribed by the managers, oldest first; not owned.
    void pushEventState(V3_EventState* state);
    void popEventState(V3_EventState* state);
    V3_EventState* findSubscriber(V3_View* view, const V3_Event& event, const std::array<int32_t, 2>& picked);
    const std::vector<V3_EventState*>& subscribers() const { return subscribers_; }
    void clearSubscribers() { subscribers_.clear(); }
    // "LIST OF EVENT SUBSCRIBERS" and a line per state on the error stream.
    void printSubscribers() const;

private:
    V3_ViewRegistry();

    std::map<int32_t, std::unique_ptr<V3_ViewEntry>> views_;
    V3_ViewEntry* current_ = nullptr;
    V3_ViewPopup* popup_ = nullptr;
    std::vector<V3_EventState*> subscribers_;
    std::map<int32_t, std::unique_ptr<V3_ViewCommands>> commands_;
    std::map<int32_t, int32_t> menu_items_;  // state code -> menu field
};

// The status line's text while a document window is shown: the status
// line's answer, 0 otherwise.
int32_t gfx_status_text(std::string_view text);
int32_t gfx_status_clear();

}  // namespace krv
