#include "graphics/managers/views/v3_view_registry.h"

namespace krv {

V3_ViewRegistry& V3_ViewRegistry::instance() {
    static V3_ViewRegistry registry;
    return registry;
}

}  // namespace krv
