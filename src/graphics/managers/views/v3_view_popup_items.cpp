#include "graphics/managers/views/v3_popup.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_commands.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "platform/kandor/resource_texts.h"

namespace krv {
namespace {

void add_cancel(V3_Popup& builder) {
    builder.addSeparator();
    builder.addItem(kandor::UI_get_resource_string("ID_PRESENTATION_CANCEL"),
                    V3_ViewRegistry::instance().command(view_command::NOTHING), viewCommandCallback, true);
}

}  // namespace

void V3_View::addZoomWalkItems(V3_Popup& builder) {
    builder.clearItems();
    V3_ViewRegistry& registry = V3_ViewRegistry::instance();
    builder.addItem(kandor::UI_get_resource_string("ID_PRESENTATION_ZOOM_TO"),
                    registry.command(view_command::ZOOM_SELECTION), viewCommandCallback, true);
    builder.addItem(kandor::UI_get_resource_string("ID_PRESENTATION_WALK_TO"),
                    registry.command(view_command::WALK_SELECTION), viewCommandCallback, true);
    add_cancel(builder);
}

void V3_View::addCancelItem(V3_Popup& builder) {
    builder.clearItems();
    add_cancel(builder);
}

}  // namespace krv
