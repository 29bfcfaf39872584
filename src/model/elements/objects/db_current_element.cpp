/*
 * Wraps the kernel's current-element calls in a class that remembers where it started and goes
 * back there when destroyed. The kernel keeps one current element and one error word for all
 * callers, so the methods here take the error right after their kernel calls and turn it into a
 * bool, a zero or a null. Lookups among members step to the member and return, while going to an
 * element, including or creating one marks the object as moved. Nested objects undo their moves in
 * reverse order of construction.
 */
#include "model/elements/objects/db_current_element.h"
#include "model/elements/objects/reference_words.h"

#include <array>

#include "database/changes/dbscroutines/change_notifications.h"
#include "database/changes/element_changes.h"
#include "database/changes/frame_transforms.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/tree_calls.h"
#include "geometry/values/d3_point_vector.h"
#include "system/text/name_codes.h"

namespace {

constexpr std::size_t kNameCodeRoom = 6;

}  // namespace

// The number returned is what restoreElementStack needs to come back to this state. Errors of both
// calls are dropped.
int32_t saveElementStack() {
    int32_t number = 0;
    krv::DSAVE(number);
    krv::db_clear_error();
    return number;
}

void restoreElementStack(int32_t number) {
    krv::DRESTO(number);
    krv::db_clear_error();
}

// Reading also clears: an error left standing would make the next successful call look like a
// failure.
int32_t takeKernelError() {
    const int32_t code = krv::db_last_error();
    krv::db_clear_error();
    return code;
}

std::string nameCodeText(int32_t code) {
    std::array<int32_t, kNameCodeRoom> text{};
    int32_t length = 0;
    krv::HSHTXT(code, text, static_cast<int32_t>(text.size()), length);
    std::string name;
    // Each word carries one character in its low byte. The loop is bounded by the reported length
    // and by the buffer: a length of 8 would still give six characters, a length of 0 an empty
    // string.
    for (int32_t i = 0; i < length && i < static_cast<int32_t>(text.size()); ++i) {
        name.push_back(static_cast<char>(text[static_cast<std::size_t>(i)] & 0xff));
    }
    return name;
}

DB_CurrentElement::DB_CurrentElement() { currentReference(&saved_); }

DB_CurrentElement::~DB_CurrentElement() {
    // Nothing is restored when no move was made, or when there was no current element at
    // construction.
    if (moved_ && !saved_.isNull()) gotoElement(saved_);
}

bool DB_CurrentElement::gotoElement(DB_Ref element) {
    if (element.isNull()) return false;
    // Set before the call, so that even a failed move is followed by the return to the saved
    // element.
    moved_ = true;
    krv::DGOTO(reference_words(element));
    return takeKernelError() == 0;
}

void DB_CurrentElement::returnToPrevious() {
    krv::DRETUR();
    takeKernelError();
}

// Steps to the member, reads its reference while it is current, then steps back. With a null
// pointer it just tells whether such a member exists.
bool DB_CurrentElement::member(int32_t direction, DB_Ref* member) {
    krv::DFIND(direction, 1);
    if (takeKernelError() != 0) {
        if (member != nullptr) member->null();
        return false;
    }
    std::array<int32_t, 2> words{};
    krv::DGETF(kOwnReference, words);
    takeKernelError();
    // Has to follow the read above, which works on the current element.
    returnToPrevious();
    if (member != nullptr) *member = DB_Ref(words[0], words[1]);
    return true;
}

bool DB_CurrentElement::firstMember(DB_Ref* member) { return this->member(kDirectionFirst, member); }
bool DB_CurrentElement::lastMember(DB_Ref* member) { return this->member(kDirectionLast, member); }
bool DB_CurrentElement::nextMember(DB_Ref* member) { return this->member(kDirectionNext, member); }
bool DB_CurrentElement::previousMember(DB_Ref* member) { return this->member(kDirectionPrevious, member); }

bool DB_CurrentElement::findMember(DB_Ref member) {
    krv::DFINDF(kDirectionFirst, kOwnReference, reference_words(member));
    if (takeKernelError() != 0) return false;
    returnToPrevious();
    return true;
}

// Moves count members, starting at member, next to the anchor. With a null anchor, after means the
// start of the list and before means its end.
bool DB_CurrentElement::moveMember(DB_Ref owner, DB_Ref member, int32_t count, DB_Ref anchor, bool after) {
    if (!gotoElement(owner)) return false;
    int32_t direction = 0;
    if (anchor.isNull()) {
        if (after) {
            firstMember(nullptr);
        } else {
            lastMember(nullptr);
        }
        direction = after ? kDirectionFirst : kDirectionLast;
    } else {
        // REORDE receives a direction but no anchor, so this search has to stay ahead of the call
        // with no other lookup in between.
        if (!findMember(anchor)) return false;
        direction = after ? kDirectionNext : kDirectionPrevious;
    }
    int32_t status = 0;
    krv::REORDE(reference_words(member), count, direction, status);
    takeKernelError();
    return status == 0;
}

bool DB_CurrentElement::moveMemberAfter(DB_Ref owner, DB_Ref member, int32_t count, DB_Ref anchor) {
    return moveMember(owner, member, count, anchor, true);
}

bool DB_CurrentElement::moveMemberBefore(DB_Ref owner, DB_Ref member, int32_t count, DB_Ref anchor) {
    return moveMember(owner, member, count, anchor, false);
}

bool DB_CurrentElement::includeMember(DB_Ref element, int32_t count) {
    moved_ = true;
    firstMember(nullptr);
    int32_t status = 0;
    krv::INCLUD(reference_words(element), count, kDirectionNext, status);
    takeKernelError();
    return status == 0;
}

// ELCREA gets the type of the element current at the call, which is therefore the owner. The new
// element is read back as the current one afterwards, hence the moved mark.
bool DB_CurrentElement::createMember(DB_Ref* created, int32_t type, int32_t position) {
    moved_ = true;
    int32_t status = 0;
    krv::ELCREA(currentType(), type, position, status);
    takeKernelError();
    // Filled whatever the status, so the reference counts as the new element just when the result
    // is true.
    if (created != nullptr) currentReference(created);
    return status == 0;
}

// Reports whichever element is current, so the caller has to be on the deleted element when
// calling this.
void DB_CurrentElement::notifyDeletion(int32_t type) {
    DB_Ref current;
    currentReference(&current);
    krv::SCDEL(reference_words(current), type);
}

int32_t DB_CurrentElement::currentType() {
    int32_t type = 0;
    krv::DGETI(kTypeAttribute, type);
    return takeKernelError() == 0 ? type : 0;
}

void DB_CurrentElement::currentReference(DB_Ref* reference, int32_t attribute) {
    std::array<int32_t, 2> words{};
    krv::DGETF(attribute, words);
    // Drops anything a failed read may have left, so the reference is then made of two zero words.
    if (takeKernelError() != 0) words = {};
    if (reference != nullptr) *reference = DB_Ref(words[0], words[1]);
}

bool DB_CurrentElement::getRealArray(int32_t attribute, float* values, int32_t count) {
    if (count <= 0 || values == nullptr) return false;
    // Goes in as the room available and comes back as the number read. The two must agree: asking
    // for 3 values of an attribute that holds 2 gives false.
    int32_t got = count;
    krv::DGETRA(attribute, std::span<float>(values, static_cast<std::size_t>(count)), got);
    return takeKernelError() == 0 && got == count;
}

bool DB_CurrentElement::getPosition(int32_t attribute, D3_Point& point) {
    // Read into a local array first, so a failed read leaves the caller's point as it was.
    std::array<float, 3> values{};
    if (!getRealArray(attribute, values.data(), 3)) return false;
    point = D3_Point(values[0], values[1], values[2]);
    return true;
}

bool DB_CurrentElement::getDirection(int32_t attribute, D3_Vector& vector) {
    std::array<float, 3> values{};
    if (!getRealArray(attribute, values.data(), 3)) return false;
    vector = D3_Vector(values[0], values[1], values[2]);
    return true;
}

// Success is judged by the status alone; the error word is just cleared. On failure the three
// vectors keep their values.
bool DB_CurrentElement::getOrientation(int32_t attribute, D3_Vector& x, D3_Vector& y, D3_Vector& z) {
    std::array<float, 9> matrix{};
    int32_t status = 0;
    krv::GETORI(attribute, matrix, status);
    takeKernelError();
    if (status != 0) return false;
    // The nine values are taken as three consecutive triples: 0 to 2 for x, 3 to 5 for y, 6 to 8
    // for z.
    x = D3_Vector(matrix[0], matrix[1], matrix[2]);
    y = D3_Vector(matrix[3], matrix[4], matrix[5]);
    z = D3_Vector(matrix[6], matrix[7], matrix[8]);
    return true;
}
