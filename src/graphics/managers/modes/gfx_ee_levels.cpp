// The equipment editor's stack of levels: the descent into a member and the
// climb back, the stack an undo step gives back, and the highlight of the
// level being edited.
#include <set>

#include "database/dictionary/element_types.h"
#include "graphics/drawlist/add/representation_rebuilds.h"
#include "graphics/drawlist/change/graphics_update.h"
#include "graphics/drawlist/error_alerts.h"
#include "graphics/handles/undo/gfx_undoable.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/modes/gfx_ee_graphics_manager.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "model/elements/wrappers/muvo_element_list.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {
namespace {

// (147, 320): the level cannot be edited, the stack is too deep or holds it.
constexpr int32_t kMessageModule = 147;
constexpr int32_t kLevelRefused = 320;

std::span<const int32_t, 2> reference_of(const MUVO_Element& element) {
    return std::span<const int32_t, 2>(element.getRef(), 2);
}

std::pair<int32_t, int32_t> key_of(const MUVO_Element& element) {
    const int32_t* words = element.getRef();
    return {words[0], words[1]};
}

bool is_primitive(const MUVO_Element& element) {
    const DB_Noun* type = element.getDBType();
    return type != nullptr && type->primitive();
}

}  // namespace

MUVO_ElementFactory* GFX_EE_GraphicsManager::modeFactory() {
    const GFX_InteractionManager* interaction = GFX_InteractionManager::existing();
    return interaction != nullptr ? interaction->getElementFactory() : nullptr;
}

const MUVO_Element* GFX_EE_GraphicsManager::levelElement() const {
    return levels_.empty() ? nullptr : levels_.back().get();
}

const MUVO_Element* GFX_EE_GraphicsManager::topLevelElement() const {
    return levels_.empty() ? nullptr : levels_.front().get();
}

void GFX_EE_GraphicsManager::clearLevels() { levels_.clear(); }

bool GFX_EE_GraphicsManager::isOnStack(const MUVO_Element& element) const {
    for (const std::unique_ptr<MUVO_Element>& level : levels_) {
        if (!(*level != element)) return true;
    }
    return false;
}

bool GFX_EE_GraphicsManager::dropDeadLevels() {
    for (std::size_t i = 0; i < levels_.size(); ++i) {
        if (!GFX_Undoable::stillExists(levels_[i].get())) {
            levels_.resize(i);
            confineToLastLevel();
            break;
        }
    }
    return !levels_.empty();
}

void GFX_EE_GraphicsManager::confineToLastLevel() {
    // The factory is the mode's only while the mode is current.
    if (gfx_current_manager() != this) return;
    if (MUVO_ElementFactory* current = modeFactory()) current->setTopLevelElement(levelElement());
}

void GFX_EE_GraphicsManager::highlightLastLevel() {
    if (const MUVO_Element* level = levelElement()) REPHIG(reference_of(*level), kLevelHighlight);
}

void GFX_EE_GraphicsManager::endLevelHighlight() {
    constexpr int32_t none[2]{0, 0};
    REPHIG(std::span<const int32_t, 2>(none), 0);
}

void GFX_EE_GraphicsManager::refreshLevelHighlight() {
    UPDATD();
    highlightLastLevel();
    UPDATD();
}

bool GFX_EE_GraphicsManager::changeLevel(bool down) {
    GFX_SelectedObjects& selection = GFX_SelectedObjects::instance();
    if (!down) {
        // From the equipment's own level the climb leaves the equipment
        // selected with no level above it.
        if (levels_.empty()) return false;
        std::unique_ptr<MUVO_Element> removed = std::move(levels_.back());
        levels_.pop_back();
        selection.clearAndRefresh();
        if (removed->exists()) {
            selection.addObject(removed.get());
            if (is_primitive(*removed)) REPRHO(reference_of(*removed));
        }
        dropDeadLevels();
        if (levels_.empty()) endLevelHighlight();
        highlightLastLevel();
        confineToLastLevel();
        return true;
    }
    MUVO_ElementList members;
    selection.getSelectedMembers(members);
    const MUVO_Element* first = members.getFirst();
    if (first == nullptr || !GFX_Undoable::stillExists(first)) return false;
    if (levels_.size() >= kMaxLevels || isOnStack(*first)) {
        krv_error_alert(kMessageModule, kLevelRefused);
        return false;
    }
    std::unique_ptr<MUVO_Element> level(first->objectCopy());
    selection.clearAndRefresh();
    if (is_primitive(*level)) REPHOL(reference_of(*level));
    REPHIG(reference_of(*level), kLevelHighlight);
    levels_.push_back(std::move(level));
    confineToLastLevel();
    return true;
}

void GFX_EE_GraphicsManager::restoreLevels(const MUVO_Element* level, const MUVO_Element* top) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_EE_GraphicsManager::restoreLevels");
    if (level != nullptr && !levels_.empty() && !(*level != *levels_.back()) &&
        GFX_Undoable::stillExists(levels_.back().get())) {
        refreshLevelHighlight();
        return;
    }
    std::vector<std::unique_ptr<MUVO_Element>> rebuilt;
    bool walked = false;
    if (GFX_Undoable::stillExists(level) && GFX_Undoable::stillExists(top)) {
        // The walk up from the level must meet the top; a loop or a walk
        // longer than the stack's room is a damaged hierarchy.
        std::set<std::pair<int32_t, int32_t>> visited;
        std::unique_ptr<MUVO_Element> at(level->objectCopy());
        while (at != nullptr && *at != *top && rebuilt.size() < kMaxLevels && visited.insert(key_of(*at)).second) {
            std::unique_ptr<MUVO_Element> owner(at->owner());
            rebuilt.insert(rebuilt.begin(), std::move(at));
            at = std::move(owner);
        }
        walked = at != nullptr && !(*at != *top) && rebuilt.size() < kMaxLevels;
        if (!walked) krv_error_alert(kMessageModule, kLevelRefused);
    }
    if (walked) {
        rebuilt.insert(rebuilt.begin(), std::unique_ptr<MUVO_Element>(top->objectCopy()));
        levels_ = std::move(rebuilt);
    } else if (GFX_Undoable::stillExists(top)) {
        // A level that is gone: the editor climbs to the first level of its
        // stack that is left, or edits the equipment itself.
        if (levels_.empty() || *levels_.front() != *top) {
            levels_.clear();
            levels_.emplace_back(top->objectCopy());
        }
        dropDeadLevels();
    } else {
        levels_.clear();
    }
    if (levels_.empty()) {
        confineToLastLevel();
        if (gfx_current_manager() == this) {
            GFX_InteractionManager::instance()->switchToHandle(interaction_mode::NAVIGATE);
        }
        return;
    }
    confineToLastLevel();
    refreshLevelHighlight();
}

}  // namespace krv
