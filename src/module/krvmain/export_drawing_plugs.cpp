// The draw list's routines that the model export calls through its plug.
#include "checks/clash/maplist/change_list.h"
#include "graphics/drawlist/build/element_model.h"
#include "graphics/drawlist/build/implied_tubes.h"
#include "graphics/drawlist/colsel/colour_rules.h"
#include "module/krvmain/export_drawing_plugs.h"
#include "query/export/export_drawing.h"

namespace krv {
namespace {


void draw_element(std::span<const int32_t, 2> element) { MODCMP(element, 0, 0); }

bool rule_colour(std::span<const int32_t, 2> element, int32_t type, int32_t& colour) {
    int32_t translucency = 0;
    bool edges = false;
    return colour_rule_set(kExportRuleSet).on && AUTCOL(element, type, kExportRuleSet, colour, translucency, edges);
}

ExportListNode list_node(int32_t node) {
    const ChangeNode read = read_change_node(node);
    return {read.element, read.type, read.flag};
}

}  // namespace

void install_export_drawing() {
    ExportDrawing& drawing = export_drawing();
    drawing.draw_element = draw_element;
    drawing.draw_implied_tube = BLDIMP;
    drawing.rule_colour = rule_colour;
    drawing.list_add = GLSADD;
    drawing.list_find = GLSFND;
    drawing.list_node = list_node;
    drawing.list_dump = GDUMPL;
}

}  // namespace krv
