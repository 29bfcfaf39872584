#pragma once
// The equipment editor's manager (mode 3): the members of one equipment are
// edited level by level. The levels form a stack, the equipment first and
// the level being edited last; picks and selections are confined below the
// last level, which shows highlighted, and the editor moves what is picked
// as the model editor does, with the equipment editor's frame. The mode
// stays until a command leaves it. A stack deeper than kMaxLevels, or one
// that would hold an element twice (a damaged hierarchy that loops), is
// refused with (147, 320); a level that no longer exists ends the stack
// there, and with none left the mode is left.
// Implemented in gfx_ee_graphics_manager.cpp (the mode's entry, menus, picks
// and undo) and gfx_ee_levels.cpp (the level stack).
#include <cstdint>
#include <memory>
#include <vector>

#include "graphics/managers/modes/gfx_editor_manager.h"

class MUVO_Element;
class MUVO_ElementFactory;

namespace krv {

class GFX_EE_GraphicsManager : public GFX_EditorManager<GFX_GraphicsManager> {
public:
    // Deeper than any equipment of a plant; a stack that reaches it is a
    // damaged hierarchy.
    static constexpr std::size_t kMaxLevels = 100;

    GFX_EE_GraphicsManager();
    ~GFX_EE_GraphicsManager() override;

    void initialise() override;
    void deactivate() override;
    void activate() override;
    void quitMove() override;
    int32_t fillContextMenu(GFX_Graphical* object) override;
    void Update(KRV_Observable* observable) override;
    bool selectItem(int32_t x, int32_t y, V3_View* view, bool extend, bool menu_pick) override;
    bool acceptsSelection(const MUVO_ElementList& members) override;
    void pickedElements(MUVO_ElementList& list) override;
    using GFX_GraphicsManager::restoreSelection;
    void restoreSelection(const MUVO_ElementList& list, const MUVO_Element* current,
                          const D3_Transform& transform) override;
    void createUndoable(GFX_Undoable*& record) override;

    // One level down into the first selected member (true), or one up.
    // False, nothing changed, when the step is refused.
    bool changeLevel(bool down);
    // The last level, the one being edited; null when the stack is empty.
    // Stays the manager's.
    const MUVO_Element* levelElement() const;
    // The first level, the equipment; null when the stack is empty.
    const MUVO_Element* topLevelElement() const;
    // The stack rebuilt from the top element down to the level element, as
    // an undo step left them. Levels that no longer exist are climbed out
    // of; with none left the editor gives way to navigate mode.
    void restoreLevels(const MUVO_Element* level, const MUVO_Element* top);
    std::size_t levelCount() const { return levels_.size(); }

protected:
    std::unique_ptr<GFX_FrameOfRef> newFrame() const override;
    void nudgeFrame(double value) override;
    void deriveFramePlane(int32_t x, int32_t y, V3_View* view) override;
    GFX_EditorTrace traceOf(editor_trace operation) const override;

private:
    // The representation value of the level's highlight.
    static constexpr int32_t kLevelHighlight = 70;

    // The interaction manager's element factory, null before there is one.
    static MUVO_ElementFactory* modeFactory();
    void highlightLastLevel();
    void endLevelHighlight();
    // The factory's top-level element := the last level (none when empty).
    void confineToLastLevel();
    // The draw list brought up to date around the last level's highlight.
    void refreshLevelHighlight();
    // The stack cut at its first level that no longer exists; false when
    // no level is left.
    bool dropDeadLevels();
    bool isOnStack(const MUVO_Element& element) const;
    void clearLevels();

    std::vector<std::unique_ptr<MUVO_Element>> levels_;
};

}  // namespace krv
