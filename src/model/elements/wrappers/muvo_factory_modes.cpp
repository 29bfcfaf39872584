// The factory of each interaction mode, made on first use and kept until the
// module ends; the modes that use the automatic factory share one.
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "model/elements/wrappers/muvo_mode_factories.h"

namespace {

constexpr int kNavigation = 1;
constexpr int kModelEditing = 2;
constexpr int kEquipmentEditing = 3;
constexpr int kQuickPipeRouting = 4;
constexpr int kComponentModification = 5;
constexpr int kTellanMode = 6;

MUVO_Auto_ElementFactory* automatic_factory() {
    static MUVO_Auto_ElementFactory factory;
    return &factory;
}

MUVO_EE_ElementFactory* equipment_editor_factory() {
    static MUVO_EE_ElementFactory factory;
    return &factory;
}

MUVO_Tellan_ElementFactory* forwarding_factory() {
    static MUVO_Tellan_ElementFactory factory;
    return &factory;
}

}  // namespace

MUVO_ElementFactory* muvo_factory_for_mode(int mode) {
    switch (mode) {
        case kNavigation:
        case kModelEditing:
        case kQuickPipeRouting:
        case kComponentModification:
            return automatic_factory();
        case kEquipmentEditing:
            return equipment_editor_factory();
        case kTellanMode:
            return forwarding_factory();
        default:
            return nullptr;
    }
}

void muvo_install_factory_for_mode(int mode) { MUVO_Element::setFactory(muvo_factory_for_mode(mode)); }
