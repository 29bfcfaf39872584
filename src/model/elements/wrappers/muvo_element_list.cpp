/*
 * Keeps owned wrappers in a multimap keyed by their elements' references and walks them with one
 * mutable cursor that even const methods move. Lookups narrow the search to the entries with an
 * equal key, then let the wrappers' own comparison decide. A walk starts with getFirst or getLast
 * and goes on with getNext or getPrev. getLimits and both printing functions use that same cursor,
 * so calling one in the middle of a walk leaves it past the end. Pointers handed out last until
 * their entry is removed or the list is cleared, assigned to or destroyed.
 */
#include "model/elements/wrappers/muvo_element_list.h"

#include <memory>
#include <ostream>

#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_tubi_element.h"

// entries_ is declared before cursor_, so the map is already built when its end is taken here; the
// order of the two fields matters.
MUVO_ElementList::MUVO_ElementList() : cursor_(entries_.end()) {}

// The other list's cursor is not copied, since its iterator belongs to the other map; the copy
// starts with no walk under way.
MUVO_ElementList::MUVO_ElementList(const MUVO_ElementList& other) : cursor_(entries_.end()) { copyFrom(other); }

MUVO_ElementList& MUVO_ElementList::operator=(const MUVO_ElementList& other) {
    // clear would destroy the very wrappers that copyFrom is about to read.
    if (this == &other) return *this;
    clear();
    copyFrom(other);
    return *this;
}

MUVO_ElementList::~MUVO_ElementList() = default;

DB_Element MUVO_ElementList::keyOf(const MUVO_Element& wrapper) {
    return DB_Element(DB_Ref(wrapper.getRef()[0], wrapper.getRef()[1]));
}

void MUVO_ElementList::copyFrom(const MUVO_ElementList& other) {
    for (const auto& [key, wrapper] : other.entries_) {
        // Wrappers whose element does not exist are dropped, so a copy can be smaller than its
        // source.
        if (wrapper->exists()) addObjectToList(wrapper->objectCopy());
    }
}

void MUVO_ElementList::clear() {
    entries_.clear();
    cursor_ = entries_.end();
    cursor_set_ = false;
}

void MUVO_ElementList::addObjectToList(MUVO_Element* wrapper) {
    if (wrapper == nullptr) return;
    std::unique_ptr<MUVO_Element> owned(wrapper);
    // The key is taken before the move below leaves owned empty.
    const DB_Element key = keyOf(*owned);
    entries_.emplace(key, std::move(owned));
    cursor_ = entries_.end();
    cursor_set_ = false;
}

void MUVO_ElementList::addList(const MUVO_ElementList& other) {
    if (this == &other) {
        // Copies inserted during the walk would land after their equals and be met in turn, so the
        // loop would not end; a separate list is walked instead.
        const MUVO_ElementList copy(other);
        addList(copy);
        return;
    }
    for (const auto& [key, wrapper] : other.entries_) addObjectToList(wrapper->objectCopy());
}

MUVO_ElementList::Entries::iterator MUVO_ElementList::find(const MUVO_Element& wrapper) {
    auto [first, last] = entries_.equal_range(keyOf(wrapper));
    for (auto at = first; at != last; ++at) {
        if (*at->second == wrapper) return at;
    }
    return entries_.end();
}

bool MUVO_ElementList::isObjectInList(const MUVO_Element* wrapper) const {
    if (wrapper == nullptr) return false;
    return const_cast<MUVO_ElementList*>(this)->find(*wrapper) != entries_.end();
}

void MUVO_ElementList::removeObjectFromList(const MUVO_Element* wrapper) {
    if (wrapper == nullptr) return;
    const auto at = find(*wrapper);
    if (at != entries_.end()) entries_.erase(at);
    // The cursor is unset even when nothing matched, so a walk must be restarted after each call
    // with a wrapper.
    cursor_ = entries_.end();
    cursor_set_ = false;
}

void MUVO_ElementList::addTubiObjectToList(MUVO_Element* wrapper) {
    std::unique_ptr<MUVO_Element> owned(wrapper);
    // The cast of a null pointer gives null, so a null wrapper adds nothing.
    if (dynamic_cast<MUVO_TubiElement*>(owned.get()) != nullptr) addObjectToList(owned.release());
}

// The neighbours are temporary wrappers: each is deleted, whether or not the
// other exists.
void MUVO_ElementList::removeTubiFromList(const MUVO_Element* wrapper) {
    if (wrapper == nullptr) return;
    const std::unique_ptr<MUVO_Element> before(wrapper->prevElement());
    removeObjectFromList(before.get());
    const std::unique_ptr<MUVO_Element> after(wrapper->nextElement());
    removeObjectFromList(after.get());
}

void MUVO_ElementList::removeObjectAndTubiFromList(const MUVO_Element* wrapper) {
    // The neighbours go first because they are found through the wrapper, which may itself be the
    // entry that the second call deletes.
    removeTubiFromList(wrapper);
    removeObjectFromList(wrapper);
}

void MUVO_ElementList::addEndUnconnTubiToList(const MUVO_Element* tube) {
    if (tube == nullptr) return;
    const DB_Element& element = tube->element();
    const bool has_prev = element->prev().isOK();
    const bool has_next = element->next().isOK();
    // With neither neighbour the tube is added outright. With just one, it is added if that
    // neighbour is in the list: no previous element and a listed next one adds it. With both, it
    // is left out.
    bool add = !has_prev && !has_next;
    if (!add && !has_prev) {
        const std::unique_ptr<MUVO_Element> after(tube->nextElement());
        add = isObjectInList(after.get());
    } else if (!add && !has_next) {
        const std::unique_ptr<MUVO_Element> before(tube->prevElement());
        add = isObjectInList(before.get());
    }
    if (add) addObjectToList(tube->objectCopy());
}

MUVO_Element* MUVO_ElementList::getFirst() const {
    auto& entries = const_cast<Entries&>(entries_);
    cursor_ = entries.begin();
    cursor_set_ = true;
    return cursor_ == entries.end() ? nullptr : cursor_->second.get();
}

MUVO_Element* MUVO_ElementList::getLast() const {
    auto& entries = const_cast<Entries&>(entries_);
    cursor_set_ = true;
    if (entries.empty()) {
        cursor_ = entries.end();
        return nullptr;
    }
    cursor_ = std::prev(entries.end());
    return cursor_->second.get();
}

MUVO_Element* MUVO_ElementList::getNext() const {
    if (!cursor_set_ || cursor_ == entries_.end()) return nullptr;
    ++cursor_;
    return cursor_ == entries_.end() ? nullptr : cursor_->second.get();
}

MUVO_Element* MUVO_ElementList::getPrev() const {
    // Past the end is a valid place to step back from: once getNext has run out, getPrev gives the
    // last wrapper. cursor_set_ tells that state from an unset cursor, which holds the same
    // iterator. At the first entry the cursor stays put.
    if (!cursor_set_ || cursor_ == entries_.begin()) return nullptr;
    --cursor_;
    return cursor_->second.get();
}

D3_Limits MUVO_ElementList::getLimits() const {
    D3_Limits limits;
    for (const MUVO_Element* wrapper = getFirst(); wrapper != nullptr; wrapper = getNext()) {
        limits.add(wrapper->getLimits());
    }
    return limits;
}

void MUVO_ElementList::printOn(std::ostream& out) const {
    int n = 0;
    for (const MUVO_Element* wrapper = getFirst(); wrapper != nullptr; wrapper = getNext()) {
        out << "element (" << n++ << ") is " << wrapper->getDBName() << '\n';
    }
}

std::ostream& operator<<(std::ostream& out, const MUVO_ElementList& list) {
    out << "MUVO_ElementList\n";
    for (const MUVO_Element* wrapper = list.getFirst(); wrapper != nullptr; wrapper = list.getNext()) {
        if (wrapper->exists()) {
            out << wrapper->getDBName() << '\n';
        } else {
            out << "element does not exist\n";
        }
    }
    return out;
}
