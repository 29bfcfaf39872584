// The display settings of draw-list members, set member by member.
#include "graphics/drawlist/krv_draw_list.h"
#include "graphics/drawlist/krv_draw_list_steps.h"
#include "runtime/trace/mtr_entry.h"

namespace {

// The loop shared by the setters below: it applies the given call to each member in order, under
// one trace entry that carries the public method's name.
template <typename Set>
void set_each(const char* name, const std::vector<KRV_DrawListMember>& members, Set set) {
    const MTR_Entry trace(krv::kDrawListClassTrace, name);
    for (const KRV_DrawListMember& member : members) {
        // The setters are not const, so they need a copy of the member. Nothing is lost with the
        // copy, because the settings go to the element's entry and not into the member object.
        KRV_DrawListMember target = member;
        set(target);
    }
    // Called once after the loop, so ten members cost ten setter calls but one round of telling
    // the observers. It also runs when the vector is empty.
    krv::drawlist_class_finish(false);
}

}  // namespace

void KRV_DrawList::setColour(const std::vector<KRV_DrawListMember>& members, int colour) {
    set_each("KRV_DrawList::setColour", members, [&](KRV_DrawListMember& m) { m.setColour(colour); });
}

void KRV_DrawList::setTransparency(const std::vector<KRV_DrawListMember>& members, int translucency) {
    set_each("KRV_DrawList::setTransparency", members,
             [&](KRV_DrawListMember& m) { m.setTransparency(translucency); });
}

void KRV_DrawList::setEdges(const std::vector<KRV_DrawListMember>& members, int edges) {
    set_each("KRV_DrawList::setEdges", members, [&](KRV_DrawListMember& m) { m.setEdges(edges); });
}

void KRV_DrawList::setVisibility(const std::vector<KRV_DrawListMember>& members, int visibility) {
    set_each("KRV_DrawList::setVisibility", members, [&](KRV_DrawListMember& m) { m.setVisibility(visibility); });
}

void KRV_DrawList::setVisualProperties(const std::vector<KRV_DrawListMember>& members, int visibility, int colour,
                                       int translucency, int edges) {
    // One member receives its visibility, colour, translucency and edges before the next member is
    // touched.
    set_each("KRV_DrawList::setVisualProperties", members, [&](KRV_DrawListMember& m) {
        m.setVisualProperties(visibility, colour, translucency, edges);
    });
}
