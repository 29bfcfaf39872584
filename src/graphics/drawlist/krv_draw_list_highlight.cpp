// Highlighting draw-list elements through the clash display, in the colour
// of the current command's colour phrase, and lowlighting them again.
#include <array>

#include "checks/clash/clash_display.h"
#include "database/dictionary/element_types.h"
#include "graphics/drawlist/krv_draw_list.h"
#include "graphics/drawlist/krv_draw_list_steps.h"
#include "runtime/trace/mtr_entry.h"
#include "ui/forms/imcolours/colours.h"

namespace {

bool is_implied_tube(const DB_Element& element) { return element->type() == NOUN_TUBI; }

// A negative colour word is a colour index to the clash display.
void highlight_in(const DB_Element& element, int colour) {
    krv::CHLHIL(krv::drawlist_class_reference(element), is_implied_tube(element), -colour);
}

// The clash display names a tube piece by its first word negated.
void lowlight(const DB_Element& element) {
    std::array<int32_t, 2> item = krv::drawlist_class_reference(element);
    if (is_implied_tube(element)) item[0] = -item[0];
    krv::CHLITM(item);
}

}  // namespace

void KRV_DrawList::highlight(const DB_Element& element) {
    const MTR_Entry trace(krv::kDrawListClassTrace, "KRV_DrawList::highlight");
    highlight_in(element, krv::UQCOLN());
    krv::drawlist_class_flush();
}

void KRV_DrawList::highlight(const std::vector<DB_Element>& elements) {
    const MTR_Entry trace(krv::kDrawListClassTrace, "KRV_DrawList::highlight");
    const int colour = krv::UQCOLN();
    for (const DB_Element& element : elements) highlight_in(element, colour);
    krv::drawlist_class_flush();
}

void KRV_DrawList::unhighlight(const DB_Element& element) {
    const MTR_Entry trace(krv::kDrawListClassTrace, "KRV_DrawList::unhighlight");
    lowlight(element);
    krv::drawlist_class_flush();
}

void KRV_DrawList::unhighlight(const std::vector<DB_Element>& elements) {
    const MTR_Entry trace(krv::kDrawListClassTrace, "KRV_DrawList::unhighlight");
    for (const DB_Element& element : elements) lowlight(element);
    krv::drawlist_class_flush();
}
