// Reading the draw list: its members, the position of an element, whether
// an element is shown, and the elements within an element's volume.
#include <algorithm>
#include <array>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "geometry/backend/element_boxes.h"
#include "geometry/backend/spatial_map_query.h"
#include "graphics/drawlist/draw_list.h"
#include "graphics/drawlist/krv_draw_list.h"
#include "graphics/drawlist/krv_draw_list_steps.h"
#include "model/elements/wrappers/muvo_element.h"
#include "runtime/trace/mtr_entry.h"
#include "system/memory/memory_areas.h"

namespace {

// Reference word 0, word 1 and type of each element the spatial map found.
constexpr std::size_t kFoundWords = 3;

}  // namespace

void KRV_DrawList::getMembers(std::vector<KRV_DrawListMember>& members) {
    const MTR_Entry trace(krv::kDrawListClassTrace, "KRV_DrawList::getMembers");
    positions_.clear();
    const int32_t entries = krv::DRLLEN();
    for (int32_t position = 1; position <= entries; ++position) {
        const std::array<int32_t, 2> words = krv::draw_list_entry(position).element;
        const DB_Element element(DB_Ref(words[0], words[1]));
        members.emplace_back(element, position);
        positions_[element] = position;
    }
}

int KRV_DrawList::getIndex(const DB_Element& element) const {
    const auto found = positions_.find(element);
    return found == positions_.end() ? 0 : found->second;
}

bool KRV_DrawList::isInDrawList(const DB_Element& element, bool& visible, int top[2]) const {
    std::array<int32_t, 2> listed{};
    int32_t colour = 0;
    int32_t translucency = 0;
    bool edges = false;
    bool shown = false;
    const bool on_list =
        krv::LADITM(krv::drawlist_class_reference(element), listed, colour, translucency, edges, shown);
    top[0] = listed[0];
    top[1] = listed[1];
    visible = on_list && shown;
    return on_list;
}

bool KRV_DrawList::isInDrawList(const MUVO_Element* element, bool& visible, int top[2]) const {
    if (element == nullptr || !element->exists()) {
        visible = false;
        return false;
    }
    if (isInDrawList(element->element(), visible, top)) return true;
    // An element above the list level (a pipe, whose branches are the
    // entries) has no top element and no entry of its own: it is drawn while
    // an entry below it is, and shown while one of those is shown.
    if (top[0] != 0 || top[1] != 0) return false;
    return isListedBelow(element->element(), visible, top);
}

bool KRV_DrawList::isListedBelow(const DB_Element& owner, bool& visible, int top[2]) const {
    bool listed = false;
    for (DB_Element member = owner->mrbFirstMember(); member.isOK(); member = member->mrbNext()) {
        bool shown = false;
        int member_top[2]{};
        const bool on = isInDrawList(member, shown, member_top) ||
                        (member_top[0] == 0 && member_top[1] == 0 && isListedBelow(member, shown, member_top));
        if (!on) continue;
        if (!listed || shown) {
            top[0] = member_top[0];
            top[1] = member_top[1];
        }
        listed = true;
        visible = visible || shown;
        if (visible) return true;
    }
    return listed;
}

void KRV_DrawList::getElementsWithinVolume(const DB_Element& element, std::vector<DB_Element>& found) {
    const MTR_Entry trace(krv::kDrawListClassTrace, "KRV_DrawList::getElementsWithinVolume");
    collectWithinVolume(element, found);
}

void KRV_DrawList::collectWithinVolume(const DB_Element& element, std::vector<DB_Element>& found) {
    std::array<float, 6> box{};
    int32_t status = 1;
    krv::BOXALL(krv::drawlist_class_reference(element), box, status);
    // A box that was not found holds no values to search.
    if (status == 0) getElementsWithinVolume(box, found);
}

void KRV_DrawList::getElementsWithinVolume(std::span<const float, 6> box, std::vector<DB_Element>& found) {
    int32_t list = 0;
    krv::MAPVOL(box, list);
    if (list == 0) return;
    std::vector<int32_t> words(static_cast<std::size_t>(std::max(krv::HQLNIR(list), 0)));
    if (!words.empty()) krv::HGETIA(list, 1, words, static_cast<int32_t>(words.size()));
    krv::HDLTEL(list);
    for (std::size_t at = 0; at + kFoundWords <= words.size(); at += kFoundWords) {
        const DB_Element candidate(DB_Ref(words[at], words[at + 1]));
        DB_Element wall;
        if (!candidate->getAtt(*ATT_PARENT, *NOUN_TPWL, wall) || wall.isNull()) found.push_back(candidate);
    }
}
