// The draw list for other libraries: the one object, adding with the
// automatic limits of an empty list, and removing.
#include "graphics/drawlist/krv_draw_list.h"

#include <cstdlib>
#include <new>

#include "database/dictionary/attribute_definitions.h"
#include "geometry/backend/element_boxes.h"
#include "graphics/drawlist/add/display_settings.h"
#include "graphics/drawlist/draw_list.h"
#include "graphics/drawlist/krv_draw_list_steps.h"
#include "graphics/drawlist/krv_observable.h"
#include "model/elements/wrappers/muvo_element.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/mtr_entry.h"
#include "ui/forms/fmform/form_building.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"

namespace krv {
namespace {

// The box of a list of elements holds this many of them; later ones are
// added without being boxed.
constexpr std::size_t kMostBoxed = 500;

// The reference used for adding and boxing, with the sign of the first word dropped: {-12, 7}
// becomes {12, 7}.
std::array<int32_t, 2> positive_reference(const DB_Element& element) {
    std::array<int32_t, 2> words = drawlist_class_reference(element);
    words[0] = std::abs(words[0]);
    return words;
}

// A box that was not found holds no values to hand on.
void apply_automatic_limits(std::span<const float, 6> box, int32_t box_status) {
    if (box_status != 0) return;
    // The box holds the low corner and then the high one, while the limits want low and high per
    // axis: {1, 2, 3, 4, 5, 6} becomes {1, 4, 2, 5, 3, 6}.
    const std::array<float, 6> limits{box[0], box[3], box[1], box[4], box[2], box[5]};
    int32_t refused = 0;
    // Whether the limits were refused is not looked at; the add goes on either way.
    V3ALLM(limits, refused);
}

}  // namespace

void drawlist_class_flush() { pelvane::VRG_update(0); }

// Ends every change made in this file. Observers hear of it first, then the forms are updated if
// asked, and the flush comes last so that graphics changed by the earlier two go out with it.
void drawlist_class_finish(bool forms) {
    KRV_Observable::instance()->Notify(nullptr);
    if (forms) FUPALL();
    drawlist_class_flush();
}

std::array<int32_t, 2> drawlist_class_reference(const DB_Element& element) {
    std::array<int32_t, 2> words{};
    element->mrbRefno(words);
    return words;
}

}  // namespace krv

KRV_DrawList* KRV_DrawList::instance() {
    // Never destroyed: libraries torn down at exit may still reach it.
    alignas(KRV_DrawList) static unsigned char storage[sizeof(KRV_DrawList)];
    // The initialiser runs once, even if several threads make the first call together. Only a
    // pointer is static, so no destructor is registered for the object in the storage.
    static KRV_DrawList* const list = ::new (storage) KRV_DrawList();
    return list;
}

KRV_DrawList::KRV_DrawList() = default;
KRV_DrawList::~KRV_DrawList() = default;

// Reads the whole list to find out. As getMembers also remembers positions, this test renews what
// getIndex answers.
bool KRV_DrawList::isEmpty() {
    std::vector<KRV_DrawListMember> members;
    getMembers(members);
    return members.empty();
}

void KRV_DrawList::add(const DB_Element& element) {
    const MTR_Entry trace(krv::kDrawListClassTrace, "KRV_DrawList::add");
    const std::array<int32_t, 2> reference = krv::positive_reference(element);
    std::array<float, 6> box{};
    // Starts as a failure, so the box is used only if BOXALL reports success by setting 0.
    int32_t status = 1;
    krv::BOXALL(reference, box, status);
    // Has to come before the add, after which the list would no longer be empty and the limits
    // would not be set.
    if (isEmpty()) krv::apply_automatic_limits(box, status);
    krv::drawlist_add_element(reference);
    krv::drawlist_class_finish(true);
}

void KRV_DrawList::add(const MUVO_Element* element) {
    // Returns before anything happens, so observers are not notified either.
    if (element == nullptr || !element->exists()) return;
    add(element->element());
}

void KRV_DrawList::addListed(const std::vector<DB_Element>& elements) {
    // Taken before the loop, since the first element added would change the answer.
    const bool was_empty = isEmpty();
    std::vector<int32_t> boxed;
    for (const DB_Element& element : elements) {
        const std::array<int32_t, 2> reference = krv::positive_reference(element);
        krv::drawlist_add_element(reference);
        // Each reference is two words, so 500 elements fill 1000. The 501st finds the vector full
        // and is left out of the box, though the line above has already added it.
        if (boxed.size() < 2 * krv::kMostBoxed) boxed.insert(boxed.end(), reference.begin(), reference.end());
    }
    if (was_empty && !boxed.empty()) {
        std::array<float, 6> box{};
        int32_t status = 1;
        // The count is in elements, not words: three elements give six words and a count of 3.
        krv::BOXLST(boxed, static_cast<int32_t>(boxed.size() / 2), box, status);
        krv::apply_automatic_limits(box, status);
    }
    // Runs once for the whole set, and also when the set is empty.
    krv::drawlist_class_finish(true);
}

void KRV_DrawList::addMembers(const std::vector<DB_Element>& elements) {
    const MTR_Entry trace(krv::kDrawListClassTrace, "KRV_DrawList::addMembers");
    addListed(elements);
}

void KRV_DrawList::addWithinVolume(const DB_Element& element) {
    const MTR_Entry trace(krv::kDrawListClassTrace, "KRV_DrawList::addWithinVolume");
    std::vector<DB_Element> found;
    // When nothing is found the vector stays empty; addListed then adds nothing but still notifies
    // and flushes.
    collectWithinVolume(element, found);
    addListed(found);
}

void KRV_DrawList::addReferences(const DB_Element& element) {
    std::vector<DB_Element> referenced;
    // A failed read may leave something in the vector, so it is emptied and no element is added.
    if (!element->getAtt(*ATT_CONNCH, 0, referenced)) referenced.clear();
    addListed(referenced);
}

void KRV_DrawList::remove(const DB_Element& element) {
    const MTR_Entry trace(krv::kDrawListClassTrace, "KRV_DrawList::remove");
    krv::drawlist_remove_element(krv::drawlist_class_reference(element));
    krv::drawlist_class_finish(true);
}

void KRV_DrawList::remove(const MUVO_Element* element) {
    if (element == nullptr || !element->exists()) return;
    remove(element->element());
}

void KRV_DrawList::removeMembers(const std::vector<KRV_DrawListMember>& members) {
    const MTR_Entry trace(krv::kDrawListClassTrace, "KRV_DrawList::removeMembers");
    for (const KRV_DrawListMember& member : members) {
        krv::drawlist_remove_element(krv::drawlist_class_reference(member.getElement()));
    }
    // One notification and one flush serve all the removals, instead of one for each member.
    krv::drawlist_class_finish(false);
}

void KRV_DrawList::removeMembers(const std::vector<DB_Element>& elements) {
    const MTR_Entry trace(krv::kDrawListClassTrace, "KRV_DrawList::removeMembers");
    for (const DB_Element& element : elements) krv::drawlist_remove_element(krv::drawlist_class_reference(element));
    krv::drawlist_class_finish(false);
}

void KRV_DrawList::removeAll() {
    const MTR_Entry trace(krv::kDrawListClassTrace, "KRV_DrawList::removeAll");
    krv::REMALL();
    krv::drawlist_class_finish(false);
}

void KRV_DrawList::visibleAll() {
    const MTR_Entry trace(krv::kDrawListClassTrace, "KRV_DrawList::visibleAll");
    krv::VISALL();
    krv::drawlist_class_finish(false);
}
