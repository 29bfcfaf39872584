/*
 * Steps through an item tree using a root id and a path of member indices, where an empty path
 * stands for the root. No item pointer is kept between calls: walk() finds the current item
 * afresh, and checkPath() marks the iterator past the end when that fails. The public queries
 * check the path first or stop where it breaks, while next() moves the path on.
 */
#include "geometry/modeller/gm_iterator.h"

#include <ostream>

#include "geometry/modeller/gm_checks.h"
#include "geometry/modeller/gm_item.h"

namespace {

int32_t& iterator_count() {
    static int32_t count = 0;
    return count;
}

}  // namespace

GM_Iterator::GM_Iterator(GM_Item& root) : rootId_(root.id()) {
    setState(gm_state_valid);
    ++iterator_count();
}

GM_Iterator::~GM_Iterator() {
    if (iterator_count() > 0) --iterator_count();
}

int32_t GM_Iterator::count() { return iterator_count(); }

GM_Item* GM_Iterator::root() const {
    GM_UserObject* object = gm_find_object(rootId_);
    return object != nullptr && object->isOfType(1) ? static_cast<GM_Item*>(object) : nullptr;
}

// Bounds come from each item's current member count, not from the count stored in the level.
GM_Item* GM_Iterator::walk() const {
    GM_Item* item = root();
    for (const GM_IteratorLevel& level : path_) {
        if (item == nullptr || level.index >= static_cast<uint32_t>(item->numberOfMembers())) return nullptr;
        item = &item->member(static_cast<int32_t>(level.index));
    }
    return item;
}

void GM_Iterator::checkPath() {
    if (stateWord() != kPastTheEnd && walk() == nullptr) setState(kPastTheEnd);
}

int32_t GM_Iterator::state() {
    checkPath();
    return GM_UserObject::state();
}

bool GM_Iterator::isValid() {
    checkPath();
    return GM_UserObject::isValid();
}

// Sets the state to valid before checking, since checkPath() can only take validity away; a path
// that exists again thus becomes usable.
void GM_Iterator::validate() {
    setState(gm_state_valid);
    checkPath();
}

// For a root with members A and B, where A has one member, the path goes from empty to 0, then 0
// 0, then 1, and then the walk ends.
bool GM_Iterator::next() {
    GM_Item* current = walk();
    setState(kPastTheEnd);
    if (current == nullptr) return false;
    int32_t n = current->numberOfMembers();
    // The request serves one step only; with no members to enter, the walk goes on to the next
    // sibling or further up.
    if (noDescend_) {
        noDescend_ = false;
        n = 0;
    }
    if (n > 0) {
        path_.push_back({static_cast<uint32_t>(n), 0});
        setState(gm_state_valid);
        return true;
    }
    while (!path_.empty()) {
        const GM_IteratorLevel last = path_.back();
        // The count may have changed since the level was entered; the
        // owner's current count decides.
        path_.pop_back();
        // With the last level popped, walk() gives the owner of the item just left.
        GM_Item* owner = walk();
        if (owner != nullptr && last.index + 1 < static_cast<uint32_t>(owner->numberOfMembers())) {
            path_.push_back({static_cast<uint32_t>(owner->numberOfMembers()), last.index + 1});
            setState(gm_state_valid);
            return true;
        }
        if (owner == nullptr) {
            path_.clear();
            return false;
        }
    }
    return false;
}

GM_Item* GM_Iterator::currentItem() {
    checkPath();
    return stateWord() == kPastTheEnd ? nullptr : walk();
}

// The root is at level 0, and so is an iterator that is not valid.
int32_t GM_Iterator::level() {
    checkPath();
    return stateWord() == gm_state_valid ? static_cast<int32_t>(path_.size()) : 0;
}

void GM_Iterator::reset() {
    path_.clear();
    noDescend_ = false;
    setState(gm_state_valid);
}

// Only members after the first of a subtraction are taken away, so each such step flips the sign
// and two of them cancel.
bool GM_Iterator::sense() {
    bool positive = true;
    GM_Item* item = root();
    for (const GM_IteratorLevel& level : path_) {
        if (item == nullptr || level.index >= static_cast<uint32_t>(item->numberOfMembers())) break;
        if (level.index != 0 && item->isOfType(33) && item->isSubtraction()) positive = !positive;
        item = &item->member(static_cast<int32_t>(level.index));
    }
    return positive;
}

// Outer placements stand on the left; a broken path yields the product up to the break.
D3_Transform GM_Iterator::relativeTransform() {
    D3_Transform relative;
    GM_Item* item = root();
    for (const GM_IteratorLevel& level : path_) {
        if (item == nullptr || level.index >= static_cast<uint32_t>(item->numberOfMembers())) break;
        const auto i = static_cast<int32_t>(level.index);
        if (const D3_Transform* placed = item->memberTransform(i)) relative = relative * *placed;
        item = &item->member(i);
    }
    return relative;
}

void GM_Iterator::printOn(std::ostream& os) const {
    os << "object " << id() << " is GM_Iterator[";
    if (stateWord() == gm_state_valid && walk() != nullptr) {
        os << "root object is " << rootId_;
    } else {
        os << "INVALID";
    }
    os << "\ntotal no. of iterators=" << iterator_count() << "]";
}

int32_t GM_Iterator::memoryUse() const {
    return static_cast<int32_t>(sizeof(GM_Iterator) +
                                path_.capacity() * (sizeof(GM_IteratorLevel*) + sizeof(GM_IteratorLevel)));
}
