#pragma once
// What differs between the two self-test series: the handle an element is
// held in, how a handle is made from an element and back, which iterator walks
// a tree, and how a step without a count is asked (the client series asks the
// counted form with 1). Every test is written once over the handle type.
#include <string>

#include "database/objects/db_client_element.h"
#include "database/objects/db_element.h"
#include "database/objects/db_iterator.h"
#include "database/project/session/db_mdb.h"

template <class H>
struct SelfTestHandles;

template <>
struct SelfTestHandles<DB_Element> {
    static constexpr bool client = false;
    using Iterator = DB_Iterator;
    static DB_Element wrap(const DB_Element& element) { return element; }
    static DB_Element element(const DB_Element& handle) { return handle; }
    static DB_Element current(const DB_Iterator& iterator) { return *iterator; }
};

template <>
struct SelfTestHandles<DB_ClientElePtr> {
    static constexpr bool client = true;
    using Iterator = DB_ClientIterator;
    static DB_ClientElePtr wrap(const DB_Element& element) { return DB_ClientElePtr(element); }
    static DB_Element element(const DB_ClientElePtr& handle) { return handle.element(); }
    static DB_Element current(const DB_ClientIterator& iterator) { return iterator.current().element(); }
};

// The element of that name in the MDB; the null element when there is none.
template <class H>
H findNamed(const std::string& name) {
    return SelfTestHandles<H>::wrap(DB_MDB::instance()->findElement(name));
}

template <class H>
H firstOf(const H& h) {
    if constexpr (SelfTestHandles<H>::client)
        return SelfTestHandles<H>::wrap(h->firstMember(1));
    else
        return h->firstMember();
}

template <class H>
H lastOf(const H& h) {
    if constexpr (SelfTestHandles<H>::client)
        return SelfTestHandles<H>::wrap(h->lastMember(1));
    else
        return h->lastMember();
}

template <class H>
H nextOf(const H& h) {
    if constexpr (SelfTestHandles<H>::client)
        return SelfTestHandles<H>::wrap(h->next(1));
    else
        return h->next();
}

// The tests of one series, over its handle type.
template <class H>
struct ElementSelfTests {
    static void testElementConstruction();
    static void testRawNavigation();
    static void testNavigation(int steps);
    static void testPredicateNavigation();
    static void testAttributeQueries();
    static void testIterators();
    static void testPutAtt();
    static void testOtherQueries();
    static void testInsertReorder();
    static void testCopy();
    static void testCreateDelete();
    static void testClaimRelease();
    static void testRules();
    static void testComparison();
    static void testOtherMethods();
};
