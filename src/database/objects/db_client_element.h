/*
 * Passes operations on a wrapper to the element it holds, and ties the life of a registered
 * wrapper to the handles on it. A handle made from an element gets the wrapper from the registry
 * and counts itself in; copying a handle raises the count without a lookup. When the count falls
 * to zero, the handle that let go last has the registry delete the wrapper. The iterator moves a
 * DB_Iterator and then points its own handle at the element reached, so a step of the walk can
 * create one wrapper and delete another.
 */
#pragma once
// The element of the element layer's client side: DB_ClientElement wraps one
// element with a use count and offers its operations as its own, each
// forwarded unchanged. Client code holds wrappers through DB_ClientElePtr:
// the registry keeps at most one plain wrapper per element, so all handles on
// an element share it, and it goes with the last handle. DB_ClientIterator
// walks a tree as DB_Iterator does, yielding handles. Derived objects (the
// router's model) are made by their owners and never registered.
// Single-threaded: neither the registry nor the counts are locked.
#include <cstddef>
#include <string>
#include <vector>

#include "database/objects/db_element.h"
#include "database/objects/db_iterator.h"
#include "runtime/messages/mr_message.h"

class DB_Attribute;
class DB_Noun;
class DB_Predicate;
class DB_TreeDefinition;
class D3_Matrix;
class D3_Point;
class D3_Vector;
struct DB_Rule;

class DB_ClientElement {
public:
    // Does not register the wrapper or count a use. An object made directly through this
    // constructor belongs to its maker, and no handle can be put on it, since handles take their
    // wrapper from the registry.
    explicit DB_ClientElement(const DB_Element& element) : element_(element) {}
    // Virtual so that an owner can delete a derived object through a pointer to this class.
    virtual ~DB_ClientElement() = default;
    // Not copyable: a copy would be a second wrapper on the same element with a use count of its
    // own, which the handles on the first would not see.
    DB_ClientElement(const DB_ClientElement&) = delete;
    DB_ClientElement& operator=(const DB_ClientElement&) = delete;

    DB_Ref ref() const { return element_->ref(); }
    int hashValue() const { return element_->hashValue(); }
    // Asks the element itself, unlike isValid on the handle, which only tests for the null
    // element.
    bool isValid() const { return element_->isValid(); }
    // Counts handles, not raw pointers: a pointer taken from a handle does not keep the wrapper
    // alive.
    int useCount() const { return useCount_; }
    const DB_Noun* type() const { return element_->type(); }

    // ---- navigation
    DB_Element next() const { return element_->next(); }
    DB_Element prev() const { return element_->prev(); }
    DB_Element firstMember() const { return element_->firstMember(); }
    DB_Element lastMember() const { return element_->lastMember(); }
    DB_Element next(int n) const { return element_->next(n); }
    DB_Element prev(int n) const { return element_->prev(n); }
    DB_Element firstMember(int n) const { return element_->firstMember(n); }
    DB_Element lastMember(int n) const { return element_->lastMember(n); }
    DB_Element next(const DB_Predicate& p) const { return element_->next(p); }
    DB_Element prev(const DB_Predicate& p) const { return element_->prev(p); }
    DB_Element firstMember(const DB_Predicate& p) const { return element_->firstMember(p); }
    DB_Element lastMember(const DB_Predicate& p) const { return element_->lastMember(p); }
    DB_Element owner() const { return element_->owner(); }
    DB_Element owner(const DB_Predicate& p) const { return element_->owner(p); }

    // ---- creation, deletion and change of type
    DB_Element create(int n, const DB_Noun* t) { return element_->create(n, t); }
    DB_Element createAfter(const DB_Noun* t) const { return element_->createAfter(t); }
    DB_Element createBefore(const DB_Noun* t) const { return element_->createBefore(t); }
    bool elDelete() { return element_->elDelete(); }
    bool changeTypeTo(const DB_Noun* t) { return element_->changeTypeTo(t); }

    // ---- attribute reads
    bool getAtt(const DB_Attribute& a, std::string& v) const { return element_->getAtt(a, v); }
    bool getAtt(const DB_Attribute& a, int& v) const { return element_->getAtt(a, v); }
    bool getAtt(const DB_Attribute& a, std::vector<int>& v) const { return element_->getAtt(a, v); }
    bool getAtt(const DB_Attribute& a, double& v) const { return element_->getAtt(a, v); }
    bool getAtt(const DB_Attribute& a, std::vector<double>& v) const { return element_->getAtt(a, v); }
    bool getAtt(const DB_Attribute& a, bool& v) const { return element_->getAtt(a, v); }
    bool getAtt(const DB_Attribute& a, std::vector<DB_Element>& v) const { return element_->getAtt(a, v); }
    // The type must not be null, since it is dereferenced to make the reference the element's own
    // call takes.
    bool getAtt(const DB_Attribute& a, const DB_Noun* t, std::vector<DB_Element>& v) const {
        return element_->getAtt(a, *t, v);
    }
    bool getAtt(const DB_Attribute& a, std::vector<const DB_Noun*>& v) const { return element_->getAtt(a, v); }
    bool getAtt(const DB_Attribute& a, std::vector<const DB_Attribute*>& v) const { return element_->getAtt(a, v); }
    bool getAtt(const DB_Attribute& a, D3_Point& v) const { return element_->getAtt(a, v); }
    bool getAtt(const DB_Attribute& a, D3_Vector& v) const { return element_->getAtt(a, v); }
    bool getAtt(const DB_Attribute& a, D3_Matrix& v) const { return element_->getAtt(a, v); }
    bool getAtt(const DB_Attribute& a, int* v, int& n) const { return element_->getAtt(a, v, n); }
    bool getAtt(const DB_Attribute& a, double* v, int& n) const { return element_->getAtt(a, v, n); }
    // Unlike getAtt, these getters return the value itself, so a failure has no separate result of
    // its own. Code that must tell a failed read from a real value should use getAtt and test its
    // answer.
    int getInt(const DB_Attribute& a, int q = 0) const { return element_->getInt(a, q); }
    double getDouble(const DB_Attribute& a, int q = 0) const { return element_->getDouble(a, q); }
    bool getBool(const DB_Attribute& a, int q = 0) const { return element_->getBool(a, q); }
    DB_Element getElement(const DB_Attribute& a, int q = 0) const { return element_->getElement(a, q); }
    const DB_Noun* getNoun(const DB_Attribute& a, int q = 0) const { return element_->getNoun(a, q); }
    std::string getString(const DB_Attribute& a, int q = 0) const { return element_->getString(a, q); }
    bool atdefault(const DB_Attribute& a) const { return element_->atdefault(a); }
    std::string asPrintString() const { return element_->asPrintString(); }

    // ---- attribute writes
    bool putAtt(const DB_Attribute& a, int v) { return element_->putAtt(a, v); }
    bool putAtt(const DB_Attribute& a, const std::vector<int>& v) { return element_->putAtt(a, v); }
    bool putAtt(const DB_Attribute& a, const int* v, int n) { return element_->putAtt(a, v, n); }
    bool putAtt(const DB_Attribute& a, double v) { return element_->putAtt(a, v); }
    bool putAtt(const DB_Attribute& a, const std::vector<double>& v) { return element_->putAtt(a, v); }
    bool putAtt(const DB_Attribute& a, const double* v, int n) { return element_->putAtt(a, v, n); }
    bool putAtt(const DB_Attribute& a, bool v) { return element_->putAtt(a, v); }
    // Pass a std::string, not a literal: in C++ a char pointer converts to bool ahead of any class
    // type, so a bare literal would choose the bool overload above. putString has no such
    // overload.
    bool putAtt(const DB_Attribute& a, const std::string& v) { return element_->putAtt(a, v); }
    bool putAtt(const DB_Attribute& a, const DB_Ref& v) { return element_->putAtt(a, v); }
    bool putAtt(const DB_Attribute& a, const DB_Element& v) { return element_->putAtt(a, v); }
    bool putAtt(const DB_Attribute& a, const std::vector<DB_Element>& v) { return element_->putAtt(a, v); }
    bool putAtt(const DB_Attribute& a, const D3_Point& v) { return element_->putAtt(a, v); }
    bool putAtt(const DB_Attribute& a, const D3_Vector& v) { return element_->putAtt(a, v); }
    bool putString(const DB_Attribute& a, const std::string& v) { return element_->putString(a, v); }
    bool putAttDefault(const DB_Attribute& a) { return element_->putAttDefault(a); }

    // ---- order, secondary lists and copies
    bool above(const DB_Element& e) const { return element_->above(e); }
    bool reorderBefore(const DB_Element& e) { return element_->reorderBefore(e); }
    bool reorderAfter(const DB_Element& e) { return element_->reorderAfter(e); }
    bool reorderBeforeFirst() { return element_->reorderBeforeFirst(); }
    bool reorderAfterLast() { return element_->reorderAfterLast(); }
    bool includeBefore(const DB_Element& e) { return element_->includeBefore(e); }
    bool includeAfter(const DB_Element& e) { return element_->includeAfter(e); }
    bool includeBeforeFirst(const DB_Element& e) { return element_->includeBeforeFirst(e); }
    bool includeAfterLast(const DB_Element& e) { return element_->includeAfterLast(e); }
    bool insertIntoSecondaryListBefore(const DB_Element& p, const DB_Element& l) {
        return element_->insertIntoSecondaryListBefore(p, l);
    }
    bool insertIntoSecondaryListAfter(const DB_Element& p, const DB_Element& l) {
        return element_->insertIntoSecondaryListAfter(p, l);
    }
    bool insertIntoSecondaryListBeforeFirst(const DB_Element& l) {
        return element_->insertIntoSecondaryListBeforeFirst(l);
    }
    bool insertIntoSecondaryListAfterLast(const DB_Element& l) { return element_->insertIntoSecondaryListAfterLast(l); }
    bool removeFromSecondaryList(const DB_Element& l) { return element_->removeFromSecondaryList(l); }
    bool copyFrom(const DB_Element& s, bool f1, bool f2) { return element_->copyFrom(s, f1, f2); }
    bool copyAllFrom(const DB_Element& s, const std::string& t1, const std::string& t2) {
        return element_->copyAllFrom(s, t1, t2);
    }

    // ---- claims
    bool claim(bool f) { return element_->claim(f); }
    bool claimAll(bool f) { return element_->claimAll(f); }
    bool release() { return element_->release(); }
    bool releaseAll() { return element_->releaseAll(); }
    bool updateAllowed(int code) const { return element_->updateAllowed(code); }
    bool updateAllowedOnAll(int code) const { return element_->updateAllowedOnAll(code); }

    // ---- rules
    bool putRule(const DB_Attribute& a, const DB_Rule& r) { return element_->putRule(a, r); }
    bool getRule(const DB_Attribute& a, DB_Rule& r) const { return element_->getRule(a, r); }
    bool deleteRule(const DB_Attribute& a) { return element_->deleteRule(a); }
    bool executeRule(const DB_Attribute& a) { return element_->executeRule(a); }
    bool verifyRule(const DB_Attribute& a) const { return element_->verifyRule(a); }
    bool existRule(const DB_Attribute& a) const { return element_->existRule(a); }
    bool executeAllRules() { return element_->executeAllRules(); }
    bool changeStatus(const DB_Attribute& a, int s) { return element_->changeStatus(a, s); }
    bool propagateRules(const DB_Attribute& a) { return element_->propagateRules(a); }

    // ---- history and errors
    bool hasChangedBetweenSessions(int s1, int s2) const { return element_->hasChangedBetweenSessions(s1, s2); }
    // Called on the class and not through element_, so the error does not belong to this wrapper.
    // Read it straight after the call that failed, before work on another element can replace it.
    MR_Message returnError() const { return DB_ElementActual::returnError(); }

private:
    // Handles change the count and read the element; the registry reads the element to find the
    // entry to erase. Nothing else outside the class can reach either field.
    friend class DB_ClientElePtr;
    friend struct DB_ClientRegistry;

    // Set once by the constructor and not changed here. For a registered wrapper it equals the key
    // of its registry entry, which discard relies on to find that entry.
    DB_Element element_;
    // Starts at 0, since findOrCreate does not count a use; the handle being made adds its own
    // right after. Objects that are never registered stay at 0.
    int useCount_ = 0;
};

// The process-wide registry of the plain wrappers handles share.
struct DB_ClientRegistry {
    // The element's wrapper, made and registered when there is none; the
    // use count is not touched.
    static DB_ClientElement* findOrCreate(const DB_Element& element);
    // Unregisters the wrapper and deletes it.
    static void discard(DB_ClientElement* wrapper);
    // Includes the wrapper of the null element once a default handle has been made, so the size
    // does not return to 0 when the last handle goes.
    static std::size_t size();
};

// Always points at a wrapper, so its members need no null test. Two handles on one element give a
// count of 2; the first to go leaves 1, and the second brings it to 0 and has the wrapper deleted.
// A default handle adds 2 and takes back only 1, which is what keeps the null element's wrapper.
class DB_ClientElePtr {
public:
    // Explicit, because making a handle means a registry lookup and perhaps a new wrapper, which
    // should not happen through a silent conversion.
    explicit DB_ClientElePtr(const DB_Element& element);
    explicit DB_ClientElePtr(const DB_Ref& reference);
    // On the null element; its wrapper, once made, stays for good.
    DB_ClientElePtr();
    // Needs no registry lookup, as the other handle already keeps the wrapper alive. With no move
    // constructor declared, moving a handle also copies it, so the source keeps a wrapper it can
    // release.
    DB_ClientElePtr(const DB_ClientElePtr& other) : wrapper_(other.wrapper_) { ++wrapper_->useCount_; }
    // Takes the other's wrapper before letting go of its own, so that a
    // handle given its own wrapper keeps it.
    DB_ClientElePtr& operator=(const DB_ClientElePtr& other);
    // Goes through a temporary handle. If the only handle on A is given B, where B has none yet,
    // the temporary brings B to 1 and the assignment to 2; A falls to 0 and is discarded, and the
    // end of the temporary leaves B at 1.
    DB_ClientElePtr& operator=(const DB_Element& element);
    ~DB_ClientElePtr() { release(); }

    // Gives a wrapper that can be written to even from a const handle. The pointer is good only
    // while some handle on the element remains.
    DB_ClientElement* operator->() const { return wrapper_; }
    // Returns a copy, which can be kept after the handle has gone.
    DB_Element element() const { return wrapper_->element_; }
    bool isNull() const { return wrapper_->element_.isNull(); }
    // True for any element but the null one, even one deleted from the database; use isValid
    // through the arrow to ask the element.
    bool isValid() const { return !isNull(); }

private:
    // Copies and releases are the common case: kept inline, the registry
    // is reached only when the last handle goes.
    void release() {
        // After a discard wrapper_ points at a deleted object, so release may be called only where
        // the handle ends or is given another wrapper at once, as the destructor and the
        // assignment do.
        if (--wrapper_->useCount_ == 0) [[unlikely]]
            DB_ClientRegistry::discard(wrapper_);
    }

    // Shared with the other handles on the element; the registry owns it, so a handle must not
    // delete it directly.
    DB_ClientElement* wrapper_;
};

// Until first or next has run, current gives a handle on the null element, as the constructors set
// up only the walk.
class DB_ClientIterator {
public:
    DB_ClientIterator(const DB_Element& root, const DB_Predicate& select, const DB_Predicate& descend,
                      const DB_TreeDefinition& tree)
        : iterator_(root, select, descend, tree) {}
    DB_ClientIterator(const DB_Element& root, const DB_Predicate& select, const DB_TreeDefinition& tree)
        : iterator_(root, select, tree) {}
    DB_ClientIterator(const DB_Element& root, const DB_TreeDefinition& tree) : iterator_(root, tree) {}

    void first() {
        // Move the walk first and then take its element; in the other order current would stay one
        // step behind.
        iterator_.first();
        current_ = *iterator_;
    }
    void next() {
        iterator_.next();
        // Replaces the handle, so the wrapper of the element just left is deleted unless another
        // handle holds it.
        current_ = *iterator_;
    }
    bool isDone() const { return iterator_.isDone(); }
    // A reference to the iterator's own handle, which changes with each step. Copy the handle to
    // keep an element beyond the next step.
    const DB_ClientElePtr& current() const { return current_; }
    // Compares the walks alone; the handles are left out because they only follow the walk.
    bool operator==(const DB_ClientIterator& other) const { return iterator_ == other.iterator_; }
    bool operator!=(const DB_ClientIterator& other) const { return !(*this == other); }

private:
    DB_Iterator iterator_;
    DB_ClientElePtr current_;
};
