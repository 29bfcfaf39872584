#pragma once
// The object layer's hold on the kernel's current element: an object of this
// class remembers the element that was current when it was made and makes it
// current again when it goes, and its operations move the current element,
// read and write the current element's attributes through the routine
// layer's getters and guarded puts, and walk members lists. Failures come
// back as plain results (false, 0, the null reference, an empty text);
// nothing is reported, and the kernel's error is cleared after every call.
// Implemented in db_current_element.cpp and db_current_element_values.cpp.
// An accessor whose operations left the element current alone makes no move
// when it goes.
#include <cstdint>
#include <string>
#include <vector>

#include "database/objects/db_ref.h"

class D3_Point;
class D3_Vector;

// The number under which the kernel saved its current-element stack, and
// the stack brought back by it.
int32_t saveElementStack();
void restoreElementStack(int32_t number);
// The kernel's error word (0 none), cleared in every case.
int32_t takeKernelError();
// The name a name code stands for, at most six characters.
std::string nameCodeText(int32_t code);

class DB_CurrentElement {
public:
    // Name codes of the roles this class passes.
    static constexpr int32_t kOwnReference = 535968;
    static constexpr int32_t kTypeAttribute = 642215;
    static constexpr int32_t kOwnerAttribute = 10206636;
    static constexpr int32_t kQualifiedOwner = 295061335;
    static constexpr int32_t kGenericType = 710633;
    static constexpr int32_t kDirectionFirst = 11547609;
    static constexpr int32_t kDirectionNext = 942746;
    static constexpr int32_t kDirectionLast = 938991;
    static constexpr int32_t kDirectionPrevious = 968614;
    // The bounds of the reads and writes.
    static constexpr int kTextRoom = 1000;
    static constexpr int kReferencesRead = 10000;
    static constexpr int kRealsRead = 200;
    static constexpr int kIntegersRead = 1500;
    static constexpr int kReferencesWritten = 1000;

    DB_CurrentElement();
    ~DB_CurrentElement();
    DB_CurrentElement(const DB_CurrentElement&) = delete;
    DB_CurrentElement& operator=(const DB_CurrentElement&) = delete;

    // The element that was current when this object was made.
    const DB_Ref& savedElement() const { return saved_; }

    // ---- Navigation ----
    bool gotoElement(DB_Ref element);
    void returnToPrevious();
    // The member in the direction, read by moving down and back, so that the
    // owner stays current with its list position on it; the null reference
    // when there is none.
    bool firstMember(DB_Ref* member);
    bool lastMember(DB_Ref* member);
    bool nextMember(DB_Ref* member);
    bool previousMember(DB_Ref* member);
    // Puts the list position on the member.
    bool findMember(DB_Ref member);
    // Moves the member of the owner directly after (before) the anchor, to
    // the first (last) place for a null anchor. count goes to the reorder
    // routine unchanged.
    bool moveMemberAfter(DB_Ref owner, DB_Ref member, int32_t count, DB_Ref anchor);
    bool moveMemberBefore(DB_Ref owner, DB_Ref member, int32_t count, DB_Ref anchor);
    // Includes the element into the current element's list after its first
    // member (first in an empty list).
    bool includeMember(DB_Ref element, int32_t count);
    // Creates an element of the type at the position word in the current
    // element's list; the new element is current and stored in created,
    // also when the creation failed.
    bool createMember(DB_Ref* created, int32_t type, int32_t position);
    // The deletion notice for the current element.
    void notifyDeletion(int32_t type);

    // ---- The current element through the kernel ----
    int32_t currentType();
    void currentReference(DB_Ref* reference, int32_t attribute = kOwnReference);
    // Exactly count single-precision values of a real array attribute.
    bool getRealArray(int32_t attribute, float* values, int32_t count);
    bool getPosition(int32_t attribute, D3_Point& point);
    bool getDirection(int32_t attribute, D3_Vector& vector);
    bool getOrientation(int32_t attribute, D3_Vector& x, D3_Vector& y, D3_Vector& z);

    // ---- The current element through the typed getters ----
    // generic passes the generic type in place of the element's own.
    bool getLogicalAttribute(int32_t attribute, int32_t qualifier = 0, bool generic = false);
    bool getLogicalAttributeOrTrue(int32_t attribute, int32_t qualifier = 0, bool generic = false);
    int32_t getIntAttribute(int32_t attribute, int32_t qualifier = 0, bool generic = false);
    int32_t getWordAttribute(int32_t attribute, int32_t qualifier = 0, bool generic = false);
    double getRealAttribute(int32_t attribute, int32_t qualifier = 0, bool generic = false);
    void getTextAttribute(std::string& text, int32_t attribute, int32_t qualifier = 0, bool generic = false);
    void getRefAttribute(DB_Ref* reference, int32_t attribute, int32_t qualifier = 0, bool generic = false);
    void getOwner(DB_Ref* owner, int32_t qualifier = 0);
    bool getRefArrayAttribute(int32_t attribute, std::vector<DB_Ref>& references, int32_t qualifier = 0,
                              bool generic = false);
    bool getRealArrayAttribute(int32_t attribute, std::vector<double>& values, int32_t qualifier = 0,
                               bool generic = false);
    bool getIntArrayAttribute(int32_t attribute, std::vector<int32_t>& values);
    bool getPositionAttribute(int32_t attribute, D3_Point& point, int32_t qualifier = 0, bool generic = false);

    // ---- The current element through the guarded puts ----
    // true when the element holds the value afterwards.
    bool putIntAttribute(int32_t attribute, int32_t value);
    bool setIntAttribute(int32_t attribute, int32_t value);
    bool putLogicalAttribute(int32_t attribute, bool value);
    bool putRealAttribute(int32_t attribute, float value);
    bool putRealArrayAttribute(int32_t attribute, const float* values, int32_t count);
    bool putIntArrayAttribute(int32_t attribute, const int32_t* values, int32_t count);
    // At most 1,000 references are written; false, with the first 1,000
    // written, when more were given.
    bool putRefArrayAttribute(int32_t attribute, const DB_Ref* references, int32_t count);
    bool putRefListAttribute(int32_t attribute, const std::vector<DB_Ref>& references);
    bool putPosition(int32_t attribute, const D3_Point& point);
    bool putDirection(int32_t attribute, const D3_Vector& vector);
    bool putRefAttribute(int32_t attribute, const DB_Ref& reference);

private:
    bool member(int32_t direction, DB_Ref* member);
    bool moveMember(DB_Ref owner, DB_Ref member, int32_t count, DB_Ref anchor, bool after);
    // The type value the getters are given.
    int32_t getterType(bool generic);
    int32_t objectType(bool generic);

    DB_Ref saved_;
    // Whether anything made another element current since the start: the
    // saved element needs no move back otherwise.
    bool moved_ = false;
};
