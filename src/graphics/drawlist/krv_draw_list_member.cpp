// A draw-list member: its entry read at its position, its element's display
// settings set through the routine layer.
#include "graphics/drawlist/krv_draw_list_member.h"

#include <algorithm>
#include <array>

#include "graphics/drawlist/add/display_settings.h"
#include "graphics/drawlist/draw_list.h"
#include "graphics/drawlist/krv_draw_list.h"
#include "graphics/drawlist/krv_draw_list_steps.h"
#include "model/elements/wrappers/muvo_element.h"
#include "runtime/trace/mtr_entry.h"

namespace {

// Upper bound of the clamp in setTransparency: 150 is passed on as 99 and -5 as 0.
constexpr int kMostTranslucent = 99;

// A null wrapper becomes the null element, so the constructors that take a pointer accept null
// without a check of their own.
DB_Element wrapped(const MUVO_Element* element) {
    return element == nullptr ? DB_Element() : DB_Element(DB_Ref(element->getRef()));
}

// The list checks the position: one it does not hold reads all zero.
krv::DrawListEntry entry_at(int position) { return krv::draw_list_entry(position); }

// Shared by setVisibility and setVisualProperties. The reference words are a local copy, so
// nothing SETVIS does to them can reach the caller's words.
void set_visibility(const DB_Element& element, int visibility) {
    std::array<int32_t, 2> words = krv::drawlist_class_reference(element);
    krv::SETVIS(words, visibility != 0);
}

}  // namespace

KRV_DrawListMember::KRV_DrawListMember() = default;
KRV_DrawListMember::KRV_DrawListMember(const KRV_DrawListMember& other) = default;
// getIndex searches the map that getMembers last filled, where positions start at 1. An element
// missing from that map gets 0, and the getters then read an all-zero entry until a new member is
// made.
KRV_DrawListMember::KRV_DrawListMember(const DB_Element& element)
    : position_(KRV_DrawList::instance()->getIndex(element)), element_(element) {}
KRV_DrawListMember::KRV_DrawListMember(const MUVO_Element* element) : KRV_DrawListMember(wrapped(element)) {}
KRV_DrawListMember::KRV_DrawListMember(const DB_Element& element, int position)
    : position_(position), element_(element) {}
// The position is taken as given and not compared with the element, so the caller must pass a pair
// that belongs together, as getMembers does.
KRV_DrawListMember::KRV_DrawListMember(const MUVO_Element* element, int position)
    : position_(position), element_(wrapped(element)) {}
KRV_DrawListMember& KRV_DrawListMember::operator=(const KRV_DrawListMember& other) = default;
KRV_DrawListMember::~KRV_DrawListMember() = default;

// Each getter reads the list anew, so two calls in a row can see different states if the list
// changes between them.
int KRV_DrawListMember::getVisibility() const { return entry_at(position_).visible ? 1 : 0; }
int KRV_DrawListMember::getColour() const { return entry_at(position_).colour; }
int KRV_DrawListMember::getTransparency() const { return entry_at(position_).translucency; }
int KRV_DrawListMember::getEdges() const { return entry_at(position_).edges ? 1 : 0; }

void KRV_DrawListMember::getVisualProperties(int& visibility, int& colour, int& translucency, int& edges) const {
    // One read serves all four values, so they come from the same entry at the same moment, which
    // four separate getter calls would not guarantee.
    const krv::DrawListEntry entry = entry_at(position_);
    visibility = entry.visible ? 1 : 0;
    colour = entry.colour;
    translucency = entry.translucency;
    edges = entry.edges ? 1 : 0;
}

// Like the other setters here, this one does not call drawlist_class_finish. A caller that changes
// several members can do so once at the end, as set_each does for KRV_DrawList.
void KRV_DrawListMember::setVisibility(int visibility) {
    const MTR_Entry trace(krv::kDrawListClassTrace, "KRV_DrawListMember::setVisibility");
    set_visibility(element_, visibility);
}

void KRV_DrawListMember::setColour(int colour) {
    const MTR_Entry trace(krv::kDrawListClassTrace, "KRV_DrawListMember::setColour");
    krv::SETCOL(krv::drawlist_class_reference(element_), colour);
}

void KRV_DrawListMember::setTransparency(int translucency) {
    const MTR_Entry trace(krv::kDrawListClassTrace, "KRV_DrawListMember::setTransparency");
    krv::SETTRA(krv::drawlist_class_reference(element_), std::clamp(translucency, 0, kMostTranslucent));
}

void KRV_DrawListMember::setEdges(int edges) {
    const MTR_Entry trace(krv::kDrawListClassTrace, "KRV_DrawListMember::setEdges");
    krv::SETEDG(krv::drawlist_class_reference(element_), edges != 0);
}

void KRV_DrawListMember::setVisualProperties(int visibility, int colour, int translucency, int edges) {
    const MTR_Entry trace(krv::kDrawListClassTrace, "KRV_DrawListMember::setVisualProperties");
    // The words come from the element, not from the position, so a member with position 0 still
    // addresses its own element.
    const std::array<int32_t, 2> words = krv::drawlist_class_reference(element_);
    set_visibility(element_, visibility);
    krv::SETCOL(words, colour);
    krv::SETTRA(words, translucency);
    krv::SETEDG(words, edges != 0);
}
