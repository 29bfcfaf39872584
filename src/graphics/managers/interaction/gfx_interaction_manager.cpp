/*
 * Holds the current interaction mode of the 3D graphics, with the manager and element factory that
 * go with it. A user's mode change runs through switchToHandle, which calls InitialiseMode to
 * exchange manager and factory and then brings handles, modify button, status text and command
 * states into line. followSelection and startModifyMode choose the mode from the selection and
 * take the same path. Model changes arrive through Update, where the source decides whether the
 * selection is rebuilt or the current manager is told. The current manager may be null, so code
 * that uses it checks first.
 */
#include "graphics/managers/interaction/gfx_interaction_manager.h"

#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/commands/gfx_command_table.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/modes/gfx_auto_manager.h"
#include "graphics/managers/modes/gfx_mode_managers.h"
#include "graphics/managers/modes/gfx_nav_graphics_manager.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "graphics/managers/state/gfx_core_buttons.h"
#include "graphics/managers/state/gfx_undo_observer.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "model/elements/wrappers/muvo_mode_factories.h"
#include "platform/kandor/resource_texts.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/mtr_entry.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/input_modes.h"

namespace krv {
namespace {

// Handed out by reference so that instance() can set the pointer and the destructor can clear it,
// while existing() reads it without making anything.
GFX_InteractionManager*& singleton() {
    static GFX_InteractionManager* manager = nullptr;
    return manager;
}

// The status-text key of each mode; the equipment editor's is spelled so.
const char* mode_text_key(int32_t mode) {
    switch (mode) {
        case interaction_mode::NAVIGATE:
        case interaction_mode::TELLAN: return "ID_PRESENTATION_MODE_NAVIGATE";
        case interaction_mode::MODEL_EDITOR: return "ID_PRESENTATION_MODE_MODIFY";
        case interaction_mode::EQUIPMENT_EDITOR: return "iD_PRESENTATION_MODE_EE";
        case interaction_mode::QUICK_PIPE: return "ID_PRESENTATION_MODE_QPR";
        case interaction_mode::PIPE_COMPONENT: return "ID_PRESENTATION_MODE_PCM";
        default: return nullptr;
    }
}

// Mode 0 is not valid here, as it has neither manager nor slot in use. The other modes index
// managers_ directly, so a new mode needs a wider range here and a larger array.
bool valid_mode(int32_t mode) { return mode >= interaction_mode::NAVIGATE && mode <= interaction_mode::TELLAN; }

}  // namespace

GFX_InteractionManager* GFX_InteractionManager::instance() {
    GFX_InteractionManager*& manager = singleton();
    if (manager == nullptr) {
        static std::unique_ptr<GFX_InteractionManager> owned(new GFX_InteractionManager());
        // Set only once the constructor has finished, so existing() still answers null to anything
        // that asks during construction.
        manager = owned.get();
    }
    return manager;
}

GFX_InteractionManager* GFX_InteractionManager::existing() { return singleton(); }

GFX_GraphicsManager* gfx_current_manager() {
    // existing() rather than instance(): asking for the current manager must not create the
    // interaction manager and its observers.
    const GFX_InteractionManager* interaction = GFX_InteractionManager::existing();
    return interaction != nullptr ? interaction->currentManager() : nullptr;
}

GFX_InteractionManager::GFX_InteractionManager() {
    pelvane::VRG_set_dump_file("VRGLOG.log");
    KRV_Observable::instance()->attach(this);
    undo_observer_ = std::make_unique<GFX_UndoObserver>();
}

GFX_InteractionManager::~GFX_InteractionManager() {
    MTR_Entry trace(kGfxTraceChannel, "GFX_GraphicsManager::~GFX_InteractionManager()");
    // After this existing() answers null, so code that runs later at shutdown does not reach a
    // destroyed object.
    singleton() = nullptr;
}

GFX_GraphicsManager* GFX_InteractionManager::managerOf(int32_t mode) {
    if (!valid_mode(mode)) return nullptr;
    // A reference to the slot, so the manager made below is stored at once. A mode whose manager
    // cannot be built leaves the slot null, and the next call tries again.
    std::unique_ptr<GFX_GraphicsManager>& slot = managers_[mode];
    if (slot == nullptr) {
        if (mode == interaction_mode::NAVIGATE) {
            slot = std::make_unique<GFX_NAV_GraphicsManager>();
        } else {
            slot = gfx_new_mode_manager(mode);
        }
        if (slot == nullptr) return nullptr;
        // Runs once for each manager, when it is made. The slot is already filled, so a call that
        // comes back for the same mode meanwhile finds this manager instead of making a second.
        slot->initialise();
    }
    return slot.get();
}

void GFX_InteractionManager::setManagerForMode(int32_t mode, std::unique_ptr<GFX_GraphicsManager> manager) {
    if (!valid_mode(mode)) return;
    // Must come before the assignment below, which destroys the old manager and would leave
    // current_manager_ dangling. The new manager does not become current by itself; that takes
    // InitialiseMode. After a null, managerOf builds the mode's own manager on next use.
    if (current_manager_ == managers_[mode].get()) current_manager_ = nullptr;
    managers_[mode] = std::move(manager);
    if (managers_[mode] != nullptr) managers_[mode]->initialise();
}

MUVO_ElementFactory* GFX_InteractionManager::factoryOf(int32_t mode) {
    switch (mode) {
        case interaction_mode::EQUIPMENT_EDITOR:
            if (equipment_factory_ == nullptr) equipment_factory_ = std::make_unique<MUVO_EE_ElementFactory>();
            return equipment_factory_.get();
        case interaction_mode::TELLAN:
            if (tellan_factory_ == nullptr) {
                tellan_factory_ = std::make_unique<MUVO_Tellan_ElementFactory>();
                // It answers through the factory that was current before it.
                tellan_factory_->setCurrentFactory(current_factory_);
            }
            return tellan_factory_.get();
        // Navigate, model editor, quick pipe and pipe component modes share this one factory.
        default:
            if (automatic_factory_ == nullptr) automatic_factory_ = std::make_unique<MUVO_Auto_ElementFactory>();
            return automatic_factory_.get();
    }
}

GFX_GraphicsManager* GFX_InteractionManager::managerForMode(int32_t mode) {
    MTR_Entry trace(kGfxTraceChannel, "GFX_InteractionManager::managerForMode");
    return managerOf(mode);
}

void GFX_InteractionManager::InitialiseMode(unsigned mode) {
    MTR_Entry trace(kGfxTraceChannel, "GFX_GraphicsManager::InitialiseMode");
    // The outgoing manager is shut down while current_manager_ still points to it. This also
    // happens when the mode asked for is the current one, so that manager is deactivated, reset
    // and activated again.
    if (current_manager_ != nullptr) {
        current_manager_->clearEventHandlers();
        current_manager_->deactivate();
    }
    const auto m = static_cast<int32_t>(mode);
    if (mode == interaction_mode::NONE) {
        current_manager_ = nullptr;
        current_factory_ = nullptr;
    } else if (mode <= interaction_mode::TELLAN) {
        current_factory_ = factoryOf(m);
        current_manager_ = managerOf(m);
    }
    // Null in mode 0 and for a mode whose manager is not built. In the latter case the factory and
    // the mode number still change.
    if (current_manager_ != nullptr) {
        current_manager_->reset();
        current_manager_->activate();
    }
    MUVO_Element::setFactory(current_factory_);
    current_mode_ = m;
}

void GFX_InteractionManager::switchToHandle(int32_t mode) {
    MTR_Entry trace(kGfxTraceChannel, "GFX_InteractionManager::switchToHandle");
    // Without a manager there are no handles or texts to switch.
    if (mode == interaction_mode::NONE) {
        InitialiseMode(interaction_mode::NONE);
        return;
    }
    // The old manager's handles have to go now, because InitialiseMode exchanges the manager and
    // they could no longer be reached through it.
    if (current_manager_ != nullptr) current_manager_->clearHandles();
    V3_ViewRegistry& registry = V3_ViewRegistry::instance();
    V3_View* view = registry.currentView();
    // Antialiasing is switched on only where it is off, so a view that already has it is not
    // updated again.
    if (in_graphics_mode() && view != nullptr && view->window() != 0 &&
        pelvane::VRG_get_view_attribute(view->window(), pelvane::kViewAntialias) == 0) {
        pelvane::VRG_set_view_attribute(view->window(), pelvane::kViewAntialias, 1);
        pelvane::VRG_update(view->window());
    }
    InitialiseMode(static_cast<unsigned>(mode));
    view = registry.currentView();
    if (current_manager_ != nullptr && view != nullptr) {
        current_manager_->clearHandles();
        current_manager_->makeHandleOnItem(view);
    }
    // Modes 2 to 5 count as modifying and press the button. Tellan, mode 6, matches neither branch
    // and leaves the button and modify_mode_ as they were.
    if (mode == interaction_mode::NAVIGATE) {
        updateModifyButton(false);
    } else if (mode >= interaction_mode::MODEL_EDITOR && mode <= interaction_mode::PIPE_COMPONENT) {
        updateModifyButton(true);
    }
    if (const char* key = mode_text_key(mode)) registry.showModeText(kandor::UI_get_resource_string(key));
    GFX_SelectedObjects::instance().redrawSelectionHighlighting();
    GFX_CommandTable::instance().updateEditStates();
    // A null source means that Update does not pass this on to the current manager, which has just
    // been set up.
    if (current_manager_ != nullptr) KRV_Observable::instance()->Notify(nullptr);
}

void GFX_InteractionManager::setModifyMode(bool on) {
    MTR_Entry trace(kGfxTraceChannel, "GFX_GraphicsManager::setModifyMode");
    V3_ViewRegistry::instance().resetAllViews();
    if (on) {
        startModifyMode();
    } else {
        endModifyMode();
    }
    // Needed although switchToHandle does it too: while modify mode is forbidden startModifyMode
    // returns without switching, and the command states would otherwise not be updated.
    GFX_CommandTable::instance().updateEditStates();
}

void GFX_InteractionManager::startModifyMode() {
    MTR_Entry trace(kGfxTraceChannel, "GFX_InteractionManager::startModifyMode");
    if (modify_mode_enabled_) switchToHandle(firstAvailableMode());
}

void GFX_InteractionManager::endModifyMode() {
    MTR_Entry trace(kGfxTraceChannel, "GFX_InteractionManager::endModifyMode");
    pelvane::VRG_update(0);
    switchToHandle(interaction_mode::NAVIGATE);
}

// The only place that writes modify_mode_, so the flag and the toggle button change together.
void GFX_InteractionManager::updateModifyButton(bool on) {
    gfx_set_toggle_button(VFXMFM(), "COREMODIFYBUTTON", on);
    modify_mode_ = on;
}

bool GFX_InteractionManager::setEnableModifyMode(bool enabled) {
    MTR_Entry trace(kGfxTraceChannel, "GFX_InteractionManager::setEnableModifyMode");
    // To forbid modify mode it must be left first: endModifyMode switches to navigate, which
    // clears modify_mode_, and then this test lets the call through.
    if (!enabled && modify_mode_) return false;
    modify_mode_enabled_ = enabled;
    return true;
}

void GFX_InteractionManager::followSelection() {
    MTR_Entry trace(kGfxTraceChannel, "GFX_InteractionManager::followSelection");
    // Mode 0 has no manager to follow with.
    if (current_manager_ == nullptr) return;
    // With nothing selected the mode stays as it is and only the handles go.
    if (GFX_SelectedObjects::instance().isEmpty()) {
        current_manager_->clearHandles();
        return;
    }
    // Only managers of this type let the selection choose the mode; under any other the user's
    // mode stays.
    if (dynamic_cast<GFX_AutoManager*>(current_manager_) == nullptr) return;
    const int32_t first = firstAvailableMode();
    // The comparison avoids tearing down and rebuilding a mode that still fits. In mode 5, adding
    // an element that allows only mode 2 cuts 5, 2 down to 2, and the mode changes to 2.
    if (first != current_mode_) switchToHandle(first);
}

bool GFX_InteractionManager::canReselect() {
    if (!modify_mode_ || current_manager_ == nullptr) return false;
    const MUVO_ElementList& saved = current_manager_->savedSelection();
    if (saved.empty()) return false;
    MUVO_ElementList now;
    GFX_SelectedObjects::instance().getSelectedObjects(now);
    // Sizes are compared first because the loop below looks one way only, for saved elements that
    // are no longer selected. Saved A, B against B, A gives false, as order does not count;
    // against A, C it gives true.
    if (saved.size() != now.size()) return true;
    for (const MUVO_Element* e = saved.getFirst(); e != nullptr; e = saved.getNext()) {
        if (!now.isObjectInList(e)) return true;
    }
    return false;
}

bool GFX_InteractionManager::canMoveSelection() {
    const GFX_SelectedObjects& selection = GFX_SelectedObjects::instance();
    return !selection.isEmpty() && current_manager_ != nullptr && current_manager_->updateMovable();
}

void GFX_InteractionManager::setCurrentElement() {
    MTR_Entry trace(kGfxTraceChannel, "GFX_InteractionManager::setCurrentElement");
    if (current_manager_ != nullptr) current_manager_->setCurrentElement();
}

void GFX_InteractionManager::Update(KRV_Observable* observable, KRV_Observer* source) {
    MTR_Entry trace(kGfxTraceChannel, "GFX_InteractionManager::Update");
    // This manager is the source only after notify(). The changes are then taken from the
    // observable, and the selection is rebuilt if there were any, without calling the current
    // manager.
    if (source == this) {
        KRV_KorvalObservable* korval = observable != nullptr ? observable->asKorvalObservable() : nullptr;
        if (korval == nullptr) return;
        MUVO_ElementList changed;
        korval->takeChanges(changed);
        if (!changed.empty()) GFX_SelectedObjects::instance().rebuild();
        return;
    }
    // Changes from other sources go to the current manager. A null source, as switchToHandle and
    // GFX_SelectAncestor send, does nothing here.
    if (source != nullptr && current_manager_ != nullptr) current_manager_->Update(observable);
}

void GFX_InteractionManager::notify() {
    MTR_Entry trace(kGfxTraceChannel, "GFX_InteractionManager::notify");
    KRV_Observable::instance()->Notify(this);
}

}  // namespace krv
