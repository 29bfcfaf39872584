#include "graphics/managers/views/v3_view_registry.h"

#include "graphics/managers/views/v3_popup.h"
#include "graphics/managers/views/v3_view_commands.h"
#include "graphics/managers/views/v3_view.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/pelvane/pelvane.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmalert/status_line.h"
#include "ui/forms/fmevent/event_packets.h"
#include "ui/forms/fmform/form_kinds.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/fmpara/paragraph_gadget.h"
#include "ui/gadgets/gadget_events.h"
#include "ui/gadgets/view_words.h"

namespace krv {

V3_ViewRegistry& V3_ViewRegistry::instance() {
    static V3_ViewRegistry registry;
    return registry;
}

// The subscribed states are the managers'; the entries left at exit and the
// commands go with their maps.
V3_ViewRegistry::~V3_ViewRegistry() {
    subscribers_.clear();
    menu_items_.clear();
}

V3_ViewEntry* V3_ViewRegistry::getEntry(int32_t gadget) {
    if (current_ != nullptr && current_->view()->gadget() == gadget) return current_;
    if (const auto found = views_.find(gadget); found != views_.end()) {
        current_ = found->second.get();
        updateMenuStates();
        return current_;
    }
    if (!HQEXST(gadget) || HQTYPE(gadget) != forms_kind::GM3D || FQUMPD(gadget) == 0) return nullptr;
    auto entry = std::make_unique<V3_ViewEntry>(gadget);
    current_ = entry.get();
    views_.emplace(gadget, std::move(entry));
    return current_;
}

V3_View* V3_ViewRegistry::currentView() const { return current_ != nullptr ? current_->view() : nullptr; }

void V3_ViewRegistry::viewEvent(int32_t gadget, int32_t kind) {
    if (kind == 0) return;
    if (getEntry(gadget) == nullptr) {
        if (!V3CVEV(gadget, kind)) FVHNDL(view_action::EVENT, gadget, kind);
        return;
    }
    const int32_t packet = QEVPKT();
    V3_Event event;
    FZEVXY(packet, event.x, event.y);
    event.kind = kind;
    event.modifiers = FZEVFL(packet);
    event.detail = FZEVTY(packet);
    viewEvent(gadget, event);
}

void V3_ViewRegistry::viewEvent(int32_t gadget, const V3_Event& event) {
    if (event.kind == 0) return;
    if (V3_ViewEntry* entry = getEntry(gadget)) entry->handleEvent(event);
}

void V3_ViewRegistry::deleteView(int32_t gadget) {
    // A gadget going away never gets an entry made for it first.
    if (const auto found = views_.find(gadget); found != views_.end()) {
        if (current_ == found->second.get()) current_ = nullptr;
        views_.erase(found);
    }
    if (views_.empty()) {
        current_ = nullptr;
        disableMenuItems();
        return;
    }
    current_ = views_.begin()->second.get();
    FSGFCS(views_.begin()->first);
    updateMenuStates();
}

void V3_ViewRegistry::deleteAllViews() {
    views_.clear();
    current_ = nullptr;
}

void V3_ViewRegistry::resetAllViews() {
    for (auto& [gadget, entry] : views_) entry->resetState();
}

void V3_ViewRegistry::showModeText(std::string_view text) {
    for (auto& [gadget, entry] : views_) {
        if (const int32_t paragraph = FQVCUR(gadget); paragraph != 0 && HQEXST(paragraph)) {
            int32_t status = 0;
            FEDPGR(paragraph, text, status);
        }
    }
    pelvane::VRG_update(0);
}

void V3_ViewRegistry::setLimits(int32_t gadget, std::span<const float, 6> limits, int32_t& unchanged) {
    if (V3_ViewEntry* entry = getEntry(gadget)) {
        entry->setLimits(limits, unchanged);
    } else {
        V3LIMV(gadget, limits, unchanged);
    }
}

void V3_ViewRegistry::setWindowView(int32_t gadget) {
    if (V3_ViewEntry* entry = getEntry(gadget)) {
        entry->setWindowView();
    } else {
        V3TCEV(gadget);
    }
}

void V3_ViewRegistry::mapView(int32_t gadget) {
    if (V3_ViewEntry* entry = getEntry(gadget)) {
        entry->mapAndUpdate();
    } else {
        V3MAPV(gadget);
    }
}

void V3_ViewRegistry::describeView(int32_t gadget) {
    if (V3_ViewEntry* entry = getEntry(gadget)) {
        entry->describe();
    } else {
        V3DMPV(gadget);
    }
}

void V3_ViewRegistry::setMouseMode(int32_t gadget, int32_t mode) {
    if (V3_ViewEntry* entry = getEntry(gadget)) entry->setMouseMode(mode);
}

void V3_ViewRegistry::moveTo(int32_t gadget, int32_t target) {
    if (V3_ViewEntry* entry = getEntry(gadget)) entry->moveTo(target);
}

void V3_ViewRegistry::restoreView(int32_t gadget, int32_t slot) {
    if (V3_ViewEntry* entry = getEntry(gadget)) entry->restoreView(slot);
}

void V3_ViewRegistry::setCursorStyle(int32_t style) {
    if (current_ != nullptr) current_->setCursorStyle(style);
}

void V3_ViewRegistry::showFeedbackText(std::string_view text, int32_t x, int32_t y) {
    if (current_ != nullptr) current_->showFeedbackText(text, x, y);
}

void V3_ViewRegistry::update() { pelvane::VRG_update(0); }

void V3_ViewRegistry::showPopup(V3_View* view) {
    if (popup_ == nullptr || view == nullptr) return;
    popup_->updateItems(view);
    if (popup_->menu() != 0) {
        kandor::UI_set_pointer_motion_events(0);
        kandor::UI_show_popup(popup_->menu());
        kandor::UI_set_pointer_motion_events(1);
    }
    view->repairRegion();
}

int32_t gfx_status_text(std::string_view text) {
    if (kandor::UI_get_most_recent_mdi_child() == 0) return 0;
    FSTSTL(text);
    return 1;
}

int32_t gfx_status_clear() { return gfx_status_text(" "); }

}  // namespace krv
