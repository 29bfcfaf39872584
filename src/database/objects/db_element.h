#pragma once
// Element handles: DB_Element is a counted value handle on one pooled
// DB_ElementActual record, which holds the element's reference, its cached
// types and the number of handles sharing it. Every element operation is a
// member of DB_ElementActual, reached through DB_Element::operator->. The
// absence of an element is the shared null element, never a null pointer.
// Failures are not thrown: an operation answers false (or the null element)
// and leaves a numbered message in the one error record of all elements,
// read with returnError() before the next element operation.
//
// Each area of operations has its own section below and its own .cpp file:
// handles and the pool (db_element.cpp), attribute reading
// (db_element_reading.cpp), writing (db_element_writing.cpp), creation and the
// stored tree (db_element_creation.cpp), logical navigation
// (db_element_navigation.cpp).
#include <cstddef>
#include <cstdint>
#include <new>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "database/objects/db_ref.h"
#include "database/objects/muvo_date.h"
#include "database/project/db_lock.h"

class DB_Attribute;
class DB_Element;
class DB_Noun;
class MR_Message;
class D3_Point;
class D3_Vector;
class D3_Matrix;
class D3_Transform;
namespace krv {
struct DB_KeptElement;
}

class DB_ElementActual {
public:
    // ---- handles and the pool (o-handles)

    // Records come from a free list that grows by 101 at a time under the
    // process-wide lock; the requested size is not looked at.
    // Inline: a handle on a new element is a free-list pop.
    static void* operator new(std::size_t /*size*/) {
        DB_Lock lock(&DB_CriticalSection::elementPool());
        if (freeList_ == nullptr) expandTheFreeList();
        NextOnFreeList* record = freeList_;
        freeList_ = record->next;
        return record;
    }
    static void operator delete(void* record) {
        if (record == nullptr) return;
        DB_Lock lock(&DB_CriticalSection::elementPool());
        freeList_ = new (record) NextOnFreeList{freeList_};
    }
    // Frees the records on the free list (records in use stay); counts them.
    static void deleteMemPool();
    static int memPoolCount();

    const int32_t* asPointer() const { return reference_.asPointer(); }
    const DB_Ref& ref() const { return reference_; }
    const DB_Ref& dbref() const { return reference_; }
    int count() const { return count_; }
    // The two reference words, for the routine layer.
    void mrbRefno(std::span<int32_t, 2> words) const {
        words[0] = reference_[0];
        words[1] = reference_[1];
    }
    // The database number, asked of the kernel.
    int dbno() const;
    // The element type and the hard type, read once and cached; a pseudo
    // element's are its pseudo type; NOUN_UNKNOWN when the read fails (read
    // again at the next call).
    const DB_Noun* type() const;
    const DB_Noun* nountype() const { return type(); }
    const DB_Noun* hardType() const;
    // The hard type's key: what the routine layer's creation and deletion
    // take as the element's type key.
    int hashValue() const;
    // The last error of any element operation.
    static MR_Message& returnError();
    // Makes this element the kernel's current element; false and (2, 202)
    // when it cannot. Callers guard the kernel's stack themselves.
    bool elGoto() const;
    // Whether the element exists; an implied tube's answer is its TEXIST.
    bool isValid() const;

    // ---- attribute reading (o-reads)

    // Typed reads (qualifier: handed to the typed getters, ignored by stored
    // attributes). False, the output unchanged, with the error recorded,
    // except where a failed stored read of an int, bool or element clears it.
    bool getAtt(const DB_Attribute& attribute, int qualifier, std::string& value) const;
    bool getAtt(const DB_Attribute& attribute, int qualifier, std::vector<int>& values) const;
    // count: the room of values in, the number of values out.
    bool getAtt(const DB_Attribute& attribute, int qualifier, int* values, int& count) const;
    bool getAtt(const DB_Attribute& attribute, int qualifier, int& value) const;
    bool getAtt(const DB_Attribute& attribute, int qualifier, std::vector<double>& values) const;
    bool getAtt(const DB_Attribute& attribute, int qualifier, double* values, int& count) const;
    bool getAtt(const DB_Attribute& attribute, int qualifier, double& value) const;
    bool getAtt(const DB_Attribute& attribute, int qualifier, std::vector<bool>& values) const;
    bool getAtt(const DB_Attribute& attribute, int qualifier, bool& value) const;
    bool getAtt(const DB_Attribute& attribute, int qualifier, std::vector<DB_Element>& values) const;
    bool getAtt(const DB_Attribute& attribute, int qualifier, DB_Element& value) const;
    bool getAtt(const DB_Attribute& attribute, int qualifier, std::vector<const DB_Noun*>& values) const;
    bool getAtt(const DB_Attribute& attribute, int qualifier, const DB_Noun*& value) const;
    bool getAtt(const DB_Attribute& attribute, int qualifier, std::vector<const DB_Attribute*>& values) const;
    bool getAtt(const DB_Attribute& attribute, int qualifier, const DB_Attribute*& value) const;
    // Positions, directions and orientations in the frame of wrt (the null
    // element: the stored frame).
    bool getAtt(const DB_Attribute& attribute, int qualifier, const DB_Element& wrt, D3_Point& value) const;
    bool getAtt(const DB_Attribute& attribute, int qualifier, D3_Point& value) const;
    bool getAtt(const DB_Attribute& attribute, int qualifier, const DB_Element& wrt, D3_Vector& value) const;
    bool getAtt(const DB_Attribute& attribute, int qualifier, D3_Vector& value) const;
    bool getAtt(const DB_Attribute& attribute, int qualifier, const DB_Element& wrt, D3_Matrix& value) const;
    bool getAtt(const DB_Attribute& attribute, int qualifier, D3_Matrix& value) const;
    // Twelve reals (41, 382 for another count).
    bool getAtt(const DB_Attribute& attribute, int qualifier, D3_Transform& value) const;
    bool getAtt(const DB_Attribute& attribute, MUVO_Date& value) const;
    // The second attribute's key as the qualifier.
    bool getAtt(const DB_Attribute& attribute, const DB_Attribute& second, std::string& value) const;
    bool getAtt(const DB_Attribute& attribute, const DB_Attribute& second, int& value) const;
    bool getAtt(const DB_Attribute& attribute, const DB_Attribute& second, std::vector<int>& values) const;
    // Qualifier 0.
    bool getAtt(const DB_Attribute& attribute, std::string& value) const;
    bool getAtt(const DB_Attribute& attribute, int& value) const;
    bool getAtt(const DB_Attribute& attribute, std::vector<int>& values) const;
    bool getAtt(const DB_Attribute& attribute, double& value) const;
    bool getAtt(const DB_Attribute& attribute, std::vector<double>& values) const;
    bool getAtt(const DB_Attribute& attribute, bool& value) const;
    bool getAtt(const DB_Attribute& attribute, std::vector<bool>& values) const;
    bool getAtt(const DB_Attribute& attribute, DB_Element& value) const;
    bool getAtt(const DB_Attribute& attribute, std::vector<DB_Element>& values) const;
    bool getAtt(const DB_Attribute& attribute, const DB_Noun*& value) const;
    bool getAtt(const DB_Attribute& attribute, std::vector<const DB_Noun*>& values) const;
    bool getAtt(const DB_Attribute& attribute, const DB_Attribute*& value) const;
    bool getAtt(const DB_Attribute& attribute, std::vector<const DB_Attribute*>& values) const;
    bool getAtt(const DB_Attribute& attribute, D3_Point& value) const;
    bool getAtt(const DB_Attribute& attribute, D3_Vector& value) const;
    bool getAtt(const DB_Attribute& attribute, D3_Matrix& value) const;
    bool getAtt(const DB_Attribute& attribute, D3_Transform& value) const;
    bool getAtt(const DB_Attribute& attribute, int* values, int& count) const;
    bool getAtt(const DB_Attribute& attribute, double* values, int& count) const;
    // The element type's key as the qualifier.
    bool getAtt(const DB_Attribute& attribute, const DB_Noun& type, int& value) const;
    bool getAtt(const DB_Attribute& attribute, const DB_Noun& type, DB_Element& value) const;
    bool getAtt(const DB_Attribute& attribute, const DB_Noun& type, std::vector<DB_Element>& values) const;

    // The value itself; 0, false, 0.0, the null element, NOUN_UNKNOWN or an
    // empty text when the read fails (its error stays recorded).
    int getInt(const DB_Attribute& attribute, int qualifier = 0) const;
    bool getBool(const DB_Attribute& attribute, int qualifier = 0) const;
    double getDouble(const DB_Attribute& attribute, int qualifier = 0) const;
    DB_Element getElement(const DB_Attribute& attribute, int qualifier = 0) const;
    const DB_Noun* getNoun(const DB_Attribute& attribute, int qualifier = 0) const;
    std::string getString(const DB_Attribute& attribute, int qualifier = 0) const;
    // The full name.
    std::string asPrintString() const;

    // Stored attributes by key, from the kernel alone.
    bool mrbGetAtt(int key, std::string& value) const;
    bool mrbGetAtt(int key, int& value) const;
    bool mrbGetAtt(int key, std::vector<int>& values) const;
    // count: the room of values in, the number of values out.
    bool mrbGetAtt(int key, int* values, int& count) const;
    bool mrbGetAtt(int key, double& value) const;
    bool mrbGetAtt(int key, std::vector<double>& values) const;
    bool mrbGetAtt(int key, bool& value) const;
    // The stored reads of mrbGetAtt on this element once the caller has made
    // it current (elGoto, inside the caller's stack guard): several
    // attributes of one element are then read with one move.
    bool currentAtt(int key, std::string& value) const;
    bool currentAtt(int key, int& value) const;
    bool currentAtt(int key, double& value) const;
    bool currentAtt(int key, bool& value) const;
    // Whether getAtt reads the attribute through mrbGetAtt (a stored
    // attribute, not a user's), a text of it unless it is of words.
    static bool storedRead(const DB_Attribute& attribute);
    bool mrbGetAtt(int key, std::vector<bool>& values) const;
    bool mrbGetAtt(int key, DB_Element& value) const;
    bool mrbGetAtt(int key, std::vector<DB_Element>& values) const;
    bool mrbGetTableAtt(int key, std::string& value) const;
    bool mrbGetTableAtt(int key, DB_Element& value) const;
    // Entries 1 and 2 of an integer table.
    bool mrbGetTableAtt(int key, std::vector<int>& keys, std::vector<int>& data) const;

    bool atdefault(const DB_Attribute& attribute) const;

    friend struct DB_ElementReading;

    // ---- element-list helpers (o-reads)

    // ---- attribute writing (o-writes)

    // Guarded writes, through the routine layer's puts with their checks:
    // false with the refusal's (2, n), (41, 379) for an implied tube, and
    // (41, 380) for more values than the put takes (nothing is written).
    // Reals, logicals and references: at most 200, 538 and 1,000 values; a
    // text 999 characters, the name 1,000.
    bool putAtt(const DB_Attribute& attribute, int value);
    bool putAtt(const DB_Attribute& attribute, const std::vector<int>& values);
    bool putAtt(const DB_Attribute& attribute, const int* values, int count);
    bool putAtt(const DB_Attribute& attribute, double value);
    bool putAtt(const DB_Attribute& attribute, const std::vector<double>& values);
    bool putAtt(const DB_Attribute& attribute, const double* values, int count);
    bool putAtt(const DB_Attribute& attribute, bool value);
    bool putAtt(const DB_Attribute& attribute, const std::vector<bool>& values);
    bool putAtt(const DB_Attribute& attribute, const bool* values, int count);
    bool putAtt(const DB_Attribute& attribute, const std::string& text);
    bool putAtt(const DB_Attribute& attribute, const DB_Element& element);
    bool putAtt(const DB_Attribute& attribute, const std::vector<DB_Element>& elements);
    bool putAtt(const DB_Attribute& attribute, const DB_Element* elements, int count);
    // A pseudo type is not written: only the two words.
    bool putAtt(const DB_Attribute& attribute, const DB_Ref& reference);
    bool putAtt(const DB_Attribute& attribute, const std::vector<DB_Ref>& references);
    bool putAtt(const DB_Attribute& attribute, const DB_Ref* references, int count);
    bool putAtt(const DB_Attribute& attribute, const D3_Point& point);
    bool putAtt(const DB_Attribute& attribute, const D3_Vector& vector);
    // The matrix's columns are the frame's axes; getAtt gives it back.
    bool putAtt(const DB_Attribute& attribute, const D3_Matrix& orientation);
    bool putAtt(const DB_Attribute& attribute, const MUVO_Date& date);
    bool putString(const DB_Attribute& attribute, const std::string& text);
    // Resets the attribute to its default.
    bool putAttDefault(const DB_Attribute& attribute);

    // Raw writes into the kernel: no checks, plugs or rules; false with
    // (2, 202) when the element cannot be reached, (6, n) when the kernel
    // refuses, (41, 380) beyond 538 logicals or 1,000 DB_Refs.
    bool mrbPutAtt(const DB_Attribute& attribute, int value);
    bool mrbPutAtt(const DB_Attribute& attribute, const std::vector<int>& values);
    bool mrbPutAtt(const DB_Attribute& attribute, const int* values, int count);
    bool mrbPutAtt(const DB_Attribute& attribute, double value);
    bool mrbPutAtt(const DB_Attribute& attribute, const std::vector<double>& values);
    bool mrbPutAtt(const DB_Attribute& attribute, const double* values, int count);
    bool mrbPutAtt(const DB_Attribute& attribute, bool value);
    bool mrbPutAtt(const DB_Attribute& attribute, const std::vector<bool>& values);
    bool mrbPutAtt(const DB_Attribute& attribute, const bool* values, int count);
    bool mrbPutAtt(const DB_Attribute& attribute, const std::string& text);
    bool mrbPutAtt(const DB_Attribute& attribute, const DB_Element& element);
    bool mrbPutAtt(const DB_Attribute& attribute, const std::vector<DB_Element>& elements);
    bool mrbPutAtt(const DB_Attribute& attribute, const DB_Element* elements, int count);
    bool mrbPutAtt(const DB_Attribute& attribute, const DB_Ref& reference);
    bool mrbPutAtt(const DB_Attribute& attribute, const std::vector<DB_Ref>& references);
    bool mrbPutAtt(const DB_Attribute& attribute, const DB_Ref* references, int count);
    // One integer-table entry keyed by the value, with no data.
    bool mrbPutTableAtt(const DB_Attribute& attribute, int value);

private:
    // The put of given values, at most limit, through the routine layer.
    template <typename Put>
    bool guardedPut(const DB_Attribute& attribute, std::size_t given, std::size_t limit, Put put);
    // The kernel write on this element made current, in a stack guard.
    template <typename Write>
    bool rawWrite(Write write);
    // False and (41, 380) when more values are given than the limit.
    bool withinLimit(const DB_Attribute& attribute, std::size_t given, std::size_t limit) const;

public:

    // ---- creation, deletion, stored tree (o-writes)

    // A new member of this element at position n of its list (last when
    // there is no member n), through the routine layer's legality checks and
    // plugs; a refusal leaves its own message. The null element on failure;
    // (2, 166) for a type that cannot be created.
    DB_Element create(int n, const DB_Noun* type);
    // As create, the new element taking the reference.
    DB_Element createSameref(int n, const DB_Noun* type, const DB_Ref& reference);
    // A new member made by the kernel alone, after member n (last when there
    // is no member n); kernel refusals give (6, n).
    DB_Element mrbCreate(int n, const DB_Noun* type);
    // A new top-level element of the database.
    static DB_Element mrbCreateNull(int dbno, const DB_Noun* type);
    // Deletes this element and its members with the routine layer's checks;
    // an implied tube is refused with (41, 379).
    bool elDelete();
    // Deletes this element in the kernel.
    bool mrbDelete();
    // Rebuilds this element as one of the type.
    bool changeTypeTo(const DB_Noun* type);
    // Drops user-defined attribute values that no longer apply; false only
    // when the element cannot be reached.
    bool purgeUDA();
    // The stored tree: the null element when there is no such element.
    DB_Element mrbNext() const;
    DB_Element mrbPrev() const;
    DB_Element mrbFirstMember() const;
    DB_Element mrbLastMember() const;
    DB_Element mrbOwner() const;
    // What a kept read (db_kept_reads.h) holds of this element, and a handle
    // made again from it.
    krv::DB_KeptElement keptForm() const;
    static DB_Element fromKept(const krv::DB_KeptElement& kept);
    // The member n places from the start of this element's list, in the
    // direction (a kernel direction code).
    DB_Element mrbFindMember(int direction, int n) const;

private:
    // The element n places from this one in its owner's list, in the
    // direction.
    DB_Element mrbFind(int direction, int n) const;

public:

    // ---- reordering within the owner's members (o-reorder)

    // Moves this element to the start or the end of its owner's member list,
    // or directly after or before another member of the same list; false
    // with the error recorded when it cannot.
    bool reorderBeforeFirst();
    bool reorderAfterLast();
    bool reorderAfter(const DB_Element& other);
    bool reorderBefore(const DB_Element& other);

    // ---- ordering, secondary lists and copying (o-ordering)

    // Whether this element owns the other at some level; not itself.
    bool above(const DB_Element& other) const;
    // Moves this element out of its owner's list into the owner's list of
    // p, next to p, or to the start or end of owner's list.
    bool includeBefore(const DB_Element& p);
    bool includeAfter(const DB_Element& p);
    bool includeBeforeFirst(const DB_Element& owner);
    bool includeAfterLast(const DB_Element& owner);
    // Adds this element to list's members, next to the member p or at
    // either end, keeping it in its owner's list; and takes it out again.
    bool insertIntoSecondaryListBefore(const DB_Element& p, const DB_Element& list);
    bool insertIntoSecondaryListAfter(const DB_Element& p, const DB_Element& list);
    bool insertIntoSecondaryListBeforeFirst(const DB_Element& list);
    bool insertIntoSecondaryListAfterLast(const DB_Element& list);
    bool removeFromSecondaryList(const DB_Element& list);
    // Copies the source's attributes onto this element; skipKind1 leaves
    // the attributes of the first copy kind alone, withRules copies rules.
    bool copyFrom(const DB_Element& source, bool skipKind1, bool withRules);
    // Copies the source's hierarchy below this element, which must be of
    // the source's type, renaming the copies from fromText to toText. The
    // flags, as the hierarchy copy takes them: its first (the source's own
    // attributes and rules come too), rename this element as well, run the
    // new hierarchy's rules afterwards. A copy into the source's own
    // hierarchy is refused.
    bool copyAllFrom(const DB_Element& source, bool withRules, bool renameTop, bool runRules,
                     const std::string& fromText, const std::string& toText);
    // renameTop is whether fromText is given; the first with rules, never run.
    bool copyAllFrom(const DB_Element& source, const std::string& fromText, const std::string& toText);
    bool copyAllIncludingRulesFrom(const DB_Element& source, bool withRules, bool runRules,
                                   const std::string& fromText, const std::string& toText);

    // ---- claims, update rights and creation checks (o-claims)

    // Claims this element, or the elements of its hierarchy not claimed yet,
    // for the session's user; the flag is accepted and not used. A refused
    // claimAll gives back what it claimed, so that it changes nothing.
    bool claim(bool flag);
    bool release();
    bool claimAll(bool flag);
    bool releaseAll();
    // Whether the change the code names (an attribute key, or 0) may be
    // made to this element, or to it and its whole hierarchy; false with
    // the modification check's message when not (a pseudo element: false,
    // nothing recorded).
    bool updateAllowed(int code) const;
    bool updateAllowedOnAll(int code) const;
    // Whether a member of the type may be created here, and whether this
    // element may be moved under the owner; a refusal of the type is not
    // recorded nor written out.
    bool isCreatable(const DB_Noun* type) const;
    bool isInsertable(const DB_Element& owner) const;

private:
    friend struct DB_ElementOrdering;
    friend struct DB_ElementClaims;
    friend struct DB_ElementRuleSteps;

public:

public:

    // ---- rule readers (o-rules)

    // The rule on the attribute: false with (6, n) when it has none (the
    // rule unchanged).
    bool getRule(const DB_Attribute& attribute, struct DB_Rule& rule) const;
    // The stored rule array, status and kind words first; false with
    // (2, 201) and the key when there is none.
    bool mrbGetRule(int key, std::vector<int>& words) const;
    // Appends the elements and attributes the rule reads; no rule gives none.
    bool ruleMasters(const DB_Attribute& attribute, std::vector<DB_Element>& elements,
                     std::vector<const DB_Attribute*>& attributes) const;

    // ---- rules on elements (o-rules)

    // Stores the rule and gives it its status: a dynamic rule is executed at
    // once and registered with what it reads. (2, n) from the rule
    // routines when refused.
    bool putRule(const DB_Attribute& attribute, const DB_Rule& rule);
    bool deleteRule(const DB_Attribute& attribute);
    // Evaluates the rule and writes its value with the guarded puts.
    bool executeRule(const DB_Attribute& attribute);
    // True when the attribute's value differs from what its rule gives;
    // false too when it has no rule.
    bool verifyRule(const DB_Attribute& attribute) const;
    // Whether the attribute has a rule; nothing is recorded when not.
    bool existRule(const DB_Attribute& attribute) const;
    // The rules of the whole hierarchy below and including this element.
    bool executeAllRules();
    // 0 static, 1 dynamic, 2 the status kept (a dynamic rule runs again).
    bool changeStatus(const DB_Attribute& attribute, int status);
    // Runs again the dynamic rules of other elements that read the attribute.
    bool propagateRules(const DB_Attribute& attribute);

    // ---- change history between sessions (o-history)

    // A state of the database is (extract, session); (0, 0) is the current
    // one. Each question shows the element's database in the states it
    // needs and gives it back the switch state it had, whatever the outcome;
    // false when a state cannot be shown or the element cannot be reached.
    // The list forms append and never clear.
    bool hasChangedBetweenSessions(int s1, int s2) const;
    bool hasElementChangedSince(int x, int s, bool& changed) const;
    bool hasElementChangedBetween(int x1, int s1, int x2, int s2, bool& changed) const;
    bool hasAttributeChangedSince(int x, int s, const DB_Attribute& attribute, bool& changed) const;
    bool hasAttributeChangedBetween(int x1, int s1, int x2, int s2, const DB_Attribute& attribute,
                                    bool& changed) const;
    bool hasRuleChangedSince(int x, int s, const DB_Attribute& attribute, bool& changed) const;
    bool hasRuleChangedBetween(int x1, int s1, int x2, int s2, const DB_Attribute& attribute, bool& changed) const;
    bool ruleMastersChangedBetween(int x1, int s1, int x2, int s2, const DB_Attribute& attribute,
                                   std::vector<DB_Element>& masters,
                                   std::vector<const DB_Attribute*>& attributes) const;
    bool ruleMastersChangedBetween(int x1, int s1, int x2, int s2, std::vector<DB_Element>& masters,
                                   std::vector<const DB_Attribute*>& attributes) const;
    bool attributesChangedSince(int x, int s, std::vector<const DB_Attribute*>& attributes) const;
    bool attributesChangedBetween(int x1, int s1, int x2, int s2, std::vector<const DB_Attribute*>& attributes) const;
    bool rulesChangedSince(int x, int s, std::vector<const DB_Attribute*>& attributes) const;
    bool rulesChangedBetween(int x1, int s1, int x2, int s2, std::vector<const DB_Attribute*>& attributes) const;
    bool hasElementBeenCreatedSince(int x, int s, bool& created) const;
    bool hasElementBeenDeletedSince(int x, int s, bool& deleted) const;
    // The same questions of the stored attributes and rules by key.
    bool hasMrbAttributeChangedBetween(int x1, int s1, int x2, int s2, int key, bool& changed) const;
    bool mrbAttributesChangedBetween(int x1, int s1, int x2, int s2, std::vector<int>& keys) const;
    // The integer-list attribute's values in the first state (replacing the
    // vector's contents), then those of the second not already there.
    bool mrbAllAttsBetween(int x1, int s1, int x2, int s2, const DB_Attribute& attribute,
                           std::vector<int>& keys) const;
    bool hasMrbRuleChangedBetween(int x1, int s1, int x2, int s2, int key, bool& changed) const;
    bool mrbRulesChangedBetween(int x1, int s1, int x2, int s2, std::vector<int>& keys) const;

    friend struct DB_ElementHistory;

public:

    // ---- logical navigation (o-nav)

    // The owner and the neighbours the user sees: the stored tree, except
    // where the navigation rules step otherwise (implied tubes, top-level
    // elements across the databases of one type). The null element when there
    // is none, with no error recorded.
    DB_Element owner() const;
    DB_Element next() const;
    DB_Element prev() const;
    DB_Element firstMember() const;
    DB_Element lastMember() const;
    // n steps on (n of 1 or less: one); the null element once the steps run out.
    DB_Element next(int n) const;
    DB_Element prev(int n) const;
    DB_Element firstMember(int n) const;
    DB_Element lastMember(int n) const;
    // The first element in that direction that passes the predicate; for the
    // owner the nearest ancestor, starting at the stored owner.
    DB_Element next(const class DB_Predicate& predicate) const;
    DB_Element prev(const class DB_Predicate& predicate) const;
    DB_Element firstMember(const class DB_Predicate& predicate) const;
    DB_Element lastMember(const class DB_Predicate& predicate) const;
    DB_Element owner(const class DB_Predicate& predicate) const;
    // A new element directly after or before this one in its logical owner's
    // list (create of the owner at this element's SEQU + 1 or SEQU).
    DB_Element createAfter(const DB_Noun* type) const;
    DB_Element createBefore(const DB_Noun* type) const;
    DB_Element createSamerefAfter(const DB_Noun* type, const DB_Ref& reference) const;

private:
    // ---- handles and the pool (o-handles)
    friend class DB_Element;

    // While a record is free, its first word links it to the next free one.
    struct NextOnFreeList {
        NextOnFreeList* next;
    };
    // Head of the free records; guarded by DB_CriticalSection::elementPool().
    static NextOnFreeList* freeList_;

    explicit DB_ElementActual(const DB_Ref& reference) : reference_(reference) {}
    ~DB_ElementActual() = default;
    DB_ElementActual(const DB_ElementActual&) = delete;
    DB_ElementActual& operator=(const DB_ElementActual&) = delete;

    // Replaces the reference and forgets the type; the hard type stays.
    void reset(const DB_Ref& reference) {
        reference_ = reference;
        type_ = nullptr;
    }
    static void expandTheFreeList();
    // The shared null element: built on first use (so that handles made
    // during static initialisation find it), never freed.
    static DB_ElementActual* nullElement() {
        static DB_ElementActual* const record = makeNullElement();
        return record;
    }
    static DB_ElementActual* makeNullElement();
    // A handle on the kernel's current element with both types cached.
    static DB_Element setReturnCE();
    // False and (41, 379) for a pseudo element.
    bool checkNotPseudo() const;
    // Reset the shared error record to (module, number) with this element as
    // reference insert 1, and optionally a name-code insert 1.
    void setError(int module, int number) const;
    void setError(int module, int number, int code) const;
    void setError(int module, int number, const DB_Attribute& attribute) const;
    // The routine layer's message with its inserts, under (module, number).
    void setErrorFromRoutineLayer(int module, int number) const;
    const DB_Noun* setType() const;
    const DB_Noun* setHardType() const;
    // setType while this element is the kernel's current one.
    const DB_Noun* setTypeHere() const;

    DB_Ref reference_;
    mutable const DB_Noun* type_ = nullptr;
    mutable const DB_Noun* hard_type_ = nullptr;
    mutable int count_ = 1;
};

class DB_Element {
public:
    // The null element.
    DB_Element();
    // A null reference (whatever its pseudo type) gives the null element;
    // any other a new record.
    explicit DB_Element(const DB_Ref& reference)
        : actual_(reference.isNull() ? DB_ElementActual::nullElement() : new DB_ElementActual(reference)) {
        if (reference.isNull()) ++actual_->count_;
    }
    DB_Element(const DB_Element& other) : actual_(other.actual_) { ++actual_->count_; }
    DB_Element& operator=(const DB_Element& other) {
        if (actual_ != other.actual_) {
            ++other.actual_->count_;
            release();
            actual_ = other.actual_;
        }
        return *this;
    }
    ~DB_Element() { release(); }

    DB_ElementActual* operator->() { return actual_; }
    const DB_ElementActual* operator->() const { return actual_; }

    friend bool operator==(const DB_Element& a, const DB_Element& b) {
        return a.actual_->ref() == b.actual_->ref();
    }
    friend bool operator!=(const DB_Element& a, const DB_Element& b) { return !(a == b); }
    friend bool operator<(const DB_Element& a, const DB_Element& b) {
        return a.actual_->ref() < b.actual_->ref();
    }
    bool isNull() const { return actual_ == DB_ElementActual::nullElement(); }
    bool isOK() const { return !isNull(); }

private:
    friend class DB_ElementActual;
    explicit DB_Element(const DB_ElementActual* actual) : actual_(const_cast<DB_ElementActual*>(actual)) {
        ++actual_->count_;
    }
    void release() {
        if (--actual_->count_ == 0) delete actual_;
    }

    DB_ElementActual* actual_;
};
