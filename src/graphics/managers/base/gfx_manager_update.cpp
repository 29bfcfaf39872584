// Model changes of other sources, passed on by the interaction manager.
#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "graphics/drawlist/krv_draw_list.h"
#include "graphics/drawlist/krv_observable.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"

namespace krv {

void GFX_GraphicsManager::Update(KRV_Observable* observable) {
    KRV_KorvalObservable* korval = observable != nullptr ? observable->asKorvalObservable() : nullptr;
    if (korval == nullptr) return;
    MUVO_ElementList changed;
    korval->takeChanges(changed);
    // A branch's or hanger's head and tail positions change with it.
    MUVO_ElementFactory* factory = MUVO_Element::currentFactory();
    MUVO_ElementList ends;
    for (const MUVO_Element* e = changed.getFirst(); e != nullptr; e = changed.getNext()) {
        const DB_Noun* type = e->getDBType();
        if (factory == nullptr || (type != NOUN_BRAN && type != NOUN_HANG)) continue;
        ends.addObjectToList(factory->asMUVOElement(e, ATT_HPOS));
        ends.addObjectToList(factory->asMUVOElement(e, ATT_TPOS));
    }
    changed.addList(ends);
    const bool draw_list_changed = korval->takeDrawListChanged();
    MUVO_ElementList removed;
    GFX_SelectedObjects& selection = GFX_SelectedObjects::instance();
    if (draw_list_changed) {
        MUVO_ElementList members;
        selection.getSelectedObjects(members);
        for (const MUVO_Element* e = members.getFirst(); e != nullptr; e = members.getNext()) {
            bool visible = false;
            int top[2]{};
            if (!KRV_DrawList::instance()->isInDrawList(e, visible, top) || !visible) removed.addObjectToList(e->objectCopy());
        }
    }
    const bool repaired = selection.repairSelection(MUVO_ElementList(), changed, removed);
    if (repaired || draw_list_changed) {
        GFX_FeatureManager::instance().clearPossibles();
        if (selection.isEmpty()) clearSelect();
        GFX_InteractionManager::instance()->followSelection();
    }
    V3_ViewRegistry::instance().update();
}

}  // namespace krv
