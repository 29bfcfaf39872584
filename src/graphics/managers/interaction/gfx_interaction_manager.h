#pragma once
// The one object that knows which interaction mode the 3D graphics are in:
// 0 none, 1 navigate, 2 model editor, 3 equipment editor, 4 quick pipe
// routing, 5 pipe component modification, 6 Tellan. It makes each mode's
// manager and element factory on first use, switches them with the mode,
// keeps the modify-mode toggle, works out which modes suit the selection
// and passes other sources' model changes on to the current manager.
// Implemented in gfx_interaction_manager.cpp and available_modes.cpp.
#include <cstdint>
#include <memory>
#include <vector>

#include "graphics/drawlist/krv_observable.h"
#include "graphics/managers/interaction/pick_tolerance.h"

class MUVO_Auto_ElementFactory;
class MUVO_EE_ElementFactory;
class MUVO_Element;
class MUVO_ElementFactory;
class MUVO_ElementList;
class MUVO_Tellan_ElementFactory;

namespace krv {

class GFX_GraphicsManager;
class GFX_UndoObserver;

namespace interaction_mode {
enum : int32_t { NONE = 0, NAVIGATE = 1, MODEL_EDITOR = 2, EQUIPMENT_EDITOR = 3, QUICK_PIPE = 4, PIPE_COMPONENT = 5, TELLAN = 6 };
}

class GFX_InteractionManager : public KRV_Observer {
public:
    // Made on first request: the segment library's dump file, the module
    // observable and the undo observer come with it.
    static GFX_InteractionManager* instance();
    // The manager when it has been made, null before.
    static GFX_InteractionManager* existing();
    ~GFX_InteractionManager() override;
    GFX_InteractionManager(const GFX_InteractionManager&) = delete;
    GFX_InteractionManager& operator=(const GFX_InteractionManager&) = delete;

    void Update(KRV_Observable* observable, KRV_Observer* source) override;

    // Makes the mode current without touching handles or texts.
    void InitialiseMode(unsigned mode);
    // The user's mode change: handles, the modify button, the mode's text.
    void switchToHandle(int32_t mode);
    void setModifyMode(bool on);
    void startModifyMode();
    void endModifyMode();
    void updateModifyButton(bool on);
    // False, with nothing changed, when asked to forbid while modify mode is on.
    bool setEnableModifyMode(bool enabled);
    bool isModifyMode() const { return modify_mode_; }
    bool isModifyModeEnabled() const { return modify_mode_enabled_; }
    int32_t currentMode() const { return current_mode_; }
    bool isQuickPipeMode() const { return current_mode_ == interaction_mode::QUICK_PIPE; }
    bool isPipeComponentMode() const { return current_mode_ == interaction_mode::PIPE_COMPONENT; }
    MUVO_ElementFactory* getElementFactory() const { return current_factory_; }
    GFX_GraphicsManager* currentManager() const { return current_manager_; }
    // The manager of modes 1 to 6, made and initialised on first use; null
    // for any other number and for a mode whose manager is not built.
    GFX_GraphicsManager* managerForMode(int32_t mode);

    std::vector<int32_t> getAvailableModesForElement(const MUVO_Element* element);
    static bool isModeContainedInList(const std::vector<int32_t>& list, int32_t mode);
    std::vector<int32_t> getAvailableModesCurrentSelectionSet();
    int32_t firstAvailableMode();
    void followSelection();
    bool canReselect();
    bool canMoveSelection();
    void setCurrentElement();
    // The module observable told, this manager the source.
    void notify();
    int32_t pickTolerance() const { return pick_tolerance_; }

    // Tests: a manager to stand for a mode's (owned); null gives the
    // mode's own back.
    void setManagerForMode(int32_t mode, std::unique_ptr<GFX_GraphicsManager> manager);

private:
    GFX_InteractionManager();
    GFX_GraphicsManager* managerOf(int32_t mode);
    MUVO_ElementFactory* factoryOf(int32_t mode);

    GFX_GraphicsManager* current_manager_ = nullptr;
    MUVO_ElementFactory* current_factory_ = nullptr;
    // The managers of modes 1 to 6 by mode, made on first use.
    std::unique_ptr<GFX_GraphicsManager> managers_[7];
    std::unique_ptr<MUVO_Auto_ElementFactory> automatic_factory_;
    std::unique_ptr<MUVO_Tellan_ElementFactory> tellan_factory_;
    std::unique_ptr<MUVO_EE_ElementFactory> equipment_factory_;
    bool modify_mode_ = false;
    bool modify_mode_enabled_ = true;
    int32_t current_mode_ = interaction_mode::NONE;
    int32_t pick_tolerance_ = kGfxPickTolerance;
    std::unique_ptr<GFX_UndoObserver> undo_observer_;
};

// The current mode's manager; null before the interaction manager exists
// and in mode 0.
GFX_GraphicsManager* gfx_current_manager();

}  // namespace krv
