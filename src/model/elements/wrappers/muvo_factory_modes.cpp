// The factory of each interaction mode, made on first use and kept until the
// module ends; the modes that use the automatic factory share one.
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"

namespace {

constexpr int kNavigation = 1;
constexpr int kModelEditing = 2;
constexpr int kQuickPipeRouting = 4;
constexpr int kComponentModification = 5;

MUVO_Auto_ElementFactory* automatic_factory() {
    static MUVO_Auto_ElementFactory factory;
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
        default:
            return nullptr;
    }
}

void muvo_install_factory_for_mode(int mode) { MUVO_Element::setFactory(muvo_factory_for_mode(mode)); }
