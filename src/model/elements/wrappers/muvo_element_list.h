#pragma once
// MUVO_ElementList: wrappers kept in the order of their elements'
// references, owned by the list, with a cursor for walking them. Equal keys
// are allowed (a component and the implied tube it carries share their two
// words); the wrappers themselves tell them apart. Adding, removing and
// clearing unset the cursor.
// Implemented in muvo_element_list.cpp.
#include <iosfwd>
#include <map>
#include <memory>

#include "database/objects/db_element.h"
#include "geometry/values/d3_limits.h"

class MUVO_Element;

class MUVO_ElementList {
public:
    MUVO_ElementList();
    // A copy of each wrapper of the other list whose element is not null.
    MUVO_ElementList(const MUVO_ElementList& other);
    MUVO_ElementList& operator=(const MUVO_ElementList& other);
    ~MUVO_ElementList();

    int size() const { return static_cast<int>(entries_.size()); }
    bool empty() const { return entries_.empty(); }
    void clear();
    // Takes the wrapper over; null is ignored; no test for duplicates.
    void addObjectToList(MUVO_Element* wrapper);
    // A copy of each wrapper of the other list; null copies are left out.
    void addList(const MUVO_ElementList& other);
    bool isObjectInList(const MUVO_Element* wrapper) const;
    // Removes and deletes the first wrapper equal to the given one, which
    // stays the caller's.
    void removeObjectFromList(const MUVO_Element* wrapper);
    // Takes the wrapper over when it is an implied tube's; deletes any other.
    void addTubiObjectToList(MUVO_Element* wrapper);
    // Removes the tubes either side of the wrapper's element, then the
    // wrapper's equal; the wrapper stays the caller's.
    void removeObjectAndTubiFromList(const MUVO_Element* wrapper);
    // A copy of the tube at an unconnected end of a run whose end component
    // the list holds, or of the one tube of a branch without components; the
    // tube stays the caller's.
    void addEndUnconnTubiToList(const MUVO_Element* tube);

    // The wrappers stay the list's.
    MUVO_Element* getFirst() const;
    MUVO_Element* getLast() const;
    MUVO_Element* getNext() const;
    MUVO_Element* getPrev() const;

    // The union of the wrappers' boxes; the cursor ends past the last entry.
    D3_Limits getLimits() const;
    // "element (n) is " and the name, a line each, n from 0.
    void printOn(std::ostream& out) const;

private:
    using Entries = std::multimap<DB_Element, std::unique_ptr<MUVO_Element>>;
    static DB_Element keyOf(const MUVO_Element& wrapper);
    void copyFrom(const MUVO_ElementList& other);
    Entries::iterator find(const MUVO_Element& wrapper);
    // Removes the wrappers equal to the neighbours of the wrapper's element.
    void removeTubiFromList(const MUVO_Element* wrapper);

    Entries entries_;
    // Past the end when unset.
    mutable Entries::iterator cursor_;
    mutable bool cursor_set_ = false;
};

std::ostream& operator<<(std::ostream& out, const MUVO_ElementList& list);
