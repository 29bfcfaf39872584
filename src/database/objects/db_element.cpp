// Handles, the pool of element records, the cached types and the shared
// error record.
#include "database/objects/db_element.h"
#include "database/objects/db_kept_reads.h"

#include <new>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/value_errors.h"
#include "database/project/db_lock.h"
#include "runtime/messages/mr_message.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"
#include "support/lasting_record.h"

namespace {

// The integer attributes that hold an element's type and hard type.
constexpr int32_t kTypeCode = 243798436;
constexpr int32_t kHardTypeCode = 642215;
// Records added to the pool by one expansion.
constexpr int kPoolStep = 101;
// The value of defined() that checkNotPseudo takes to mean a pseudo type.
constexpr int kPseudoDefinition = 4;

// Null means not read yet and NOUN_UNKNOWN means the read failed; treating both as unusable makes
// type() and hardType() ask again.
bool usable(const DB_Noun* type) { return type != nullptr && type != NOUN_UNKNOWN; }

// The type an integer attribute of the current element names; NOUN_UNKNOWN
// when the read fails or names nothing.
const DB_Noun* read_type(int32_t code) {
    int32_t key = 0;
    if (krv::db_get_integer(code, key) == 0) {
        krv::db_clear_error();
        return NOUN_UNKNOWN;
    }
    const DB_Noun* type = NOUN_UNKNOWN;
    DB_Noun::findNoun(key, type);
    return type;
}

}  // namespace

// ---- The pool ---------------------------------------------------------------

// Constant-initialised and trivially destroyed: records may return to the
// list while the process ends.
constinit DB_ElementActual::NextOnFreeList* DB_ElementActual::freeList_ = nullptr;

// operator new calls this with the pool lock already held, so no lock is taken here.
void DB_ElementActual::expandTheFreeList() {
    static_assert(sizeof(DB_ElementActual) >= sizeof(NextOnFreeList));
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::expandTheFreeList");
    // Linked in allocation order: the first record allocated is taken first.
    NextOnFreeList* first = new (::operator new(sizeof(DB_ElementActual))) NextOnFreeList{nullptr};
    NextOnFreeList* last = first;
    // Starts at 1 because the first record is allocated above: 1 + 100 makes 101. With an empty
    // pool, the allocation that caused the expansion then leaves 100 free.
    for (int i = 1; i < kPoolStep; ++i) {
        last->next = new (::operator new(sizeof(DB_ElementActual))) NextOnFreeList{nullptr};
        last = last->next;
    }
    last->next = freeList_;
    freeList_ = first;
}

void DB_ElementActual::deleteMemPool() {
    DB_Lock lock(&DB_CriticalSection::elementPool());
    while (freeList_ != nullptr) {
        NextOnFreeList* record = freeList_;
        // The link lies inside the record itself, so it is read before the storage is freed.
        // Records were allocated one by one and can be freed one by one.
        freeList_ = record->next;
        ::operator delete(record);
    }
}

int DB_ElementActual::memPoolCount() {
    DB_Lock lock(&DB_CriticalSection::elementPool());
    int count = 0;
    for (const NextOnFreeList* record = freeList_; record != nullptr; record = record->next) ++count;
    return count;
}

// Handles add to and take from the count above that 1: a single handle brings it to 2 and its
// release back to 1, so release() does not reach 0 and delete the shared record.
DB_ElementActual* DB_ElementActual::makeNullElement() {
    // The record never goes back: its count starts at 1 for this hold.
    return new DB_ElementActual(DB_Ref());
}

// ---- Handles ----------------------------------------------------------------

DB_Element::DB_Element() : actual_(DB_ElementActual::nullElement()) { ++actual_->count_; }


// ---- Types ------------------------------------------------------------------

const DB_Noun* DB_ElementActual::type() const { return usable(type_) ? type_ : setType(); }

const DB_Noun* DB_ElementActual::hardType() const { return usable(hard_type_) ? hard_type_ : setHardType(); }

int DB_ElementActual::hashValue() const { return hardType()->hashValue(); }

namespace {

const DB_Noun* read_element_type(const DB_Ref& reference, int32_t code) {
    // A pseudo reference carries its own type, so the kernel is not asked.
    if (reference.isPseudo()) return reference.type();
    DB_StackGuard guard;
    if (krv::db_go_to_element(std::span<const int32_t, 2>(reference.asPointer(), 2)) == 0) {
        krv::db_clear_error();
        return NOUN_UNKNOWN;
    }
    return read_type(code);
}

}  // namespace

const DB_Noun* DB_ElementActual::setType() const {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::setType");
    // A kept read answers without moving the kernel's current element.
    if (const krv::DB_KeptElement* kept = krv::db_kept_read(krv::DB_KeptRead::Type, reference_)) {
        type_ = kept->type;
        return type_;
    }
    type_ = read_element_type(reference_, kTypeCode);
    // Only a usable type is kept, so a failed read is tried again instead of being remembered.
    if (usable(type_)) krv::db_keep_read(krv::DB_KeptRead::Type, reference_, {reference_, nullptr, type_, false});
    return type_;
}

// Neither moves to the element nor guards the stack. Called while another element is current, it
// would cache that element's type in this record.
const DB_Noun* DB_ElementActual::setTypeHere() const {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::setType");
    type_ = read_type(kTypeCode);
    return type_;
}

// Unlike setType, this does not consult the kept reads: a hard type not cached in the record is
// read from the kernel.
const DB_Noun* DB_ElementActual::setHardType() const {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::setHardType");
    hard_type_ = read_element_type(reference_, kHardTypeCode);
    return hard_type_;
}

// On failure the kernel's error is cleared and nothing goes into the shared error record, so 0 is
// the only sign of it.
int DB_ElementActual::dbno() const {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::dbno");
    int32_t number = 0;
    if (krv::db_get_dbno_from_reference(std::span<const int32_t, 2>(asPointer(), 2), number) == 0) {
        krv::db_clear_error();
        return 0;
    }
    return number;
}

// ---- The kernel's current element -------------------------------------------

bool DB_ElementActual::elGoto() const {
    // The kernel answers 0 for failure. Its own error is then cleared and replaced by (2, 202) in
    // the shared record.
    if (krv::db_go_to_element(std::span<const int32_t, 2>(asPointer(), 2)) != 0) return true;
    krv::db_clear_error();
    setError(2, 202);
    return false;
}

DB_Element DB_ElementActual::setReturnCE() {
    std::array<int32_t, 2> words{};
    if (krv::db_get_reference(ATT_REF->hashValue(), words) == 0) krv::db_clear_error();
    DB_Element element{DB_Ref(words[0], words[1])};
    // Returns before any caching: the null element is one shared record, and a type stored in it
    // would show through every null handle.
    if (element.isNull()) return element;
    // The element is already current, so both types are read without a move or a stack guard.
    const DB_Noun* hard = read_type(kHardTypeCode);
    if (usable(hard)) element->hard_type_ = hard;
    const DB_Noun* type = read_type(kTypeCode);
    if (usable(type)) element->type_ = type;
    return element;
}

// Goes through type(), so the first call on a record may read from the kernel.
bool DB_ElementActual::checkNotPseudo() const {
    if (type()->defined() != kPseudoDefinition) return true;
    setError(41, 379);
    return false;
}

// ---- The shared error record ------------------------------------------------

MR_Message& DB_ElementActual::returnError() {
    // Never destroyed: element operations may still fail while the process ends.
    static krv::LastingRecord<MR_Message> record;
    return record.get();
}

// Can be const because the message lives in the shared record, not in the element. Each call
// replaces the message of the failure before it.
void DB_ElementActual::setError(int module, int number) const {
    MR_Message& error = returnError();
    error.Reset(true);
    error.ModuleNumber(module);
    error.MessageNumber(number);
    error.Refno(1, asPointer(), reference_.type() == NOUN_TUBI);
}

void DB_ElementActual::setError(int module, int number, int code) const {
    // Comes first because it resets the record; a name-code insert set earlier would be lost.
    setError(module, number);
    returnError().Hash(1, code);
}

void DB_ElementActual::setError(int module, int number, const DB_Attribute& attribute) const {
    setError(module, number, attribute.hashValue());
}

// Takes over the inserts of the routine layer's message, so this element's reference is not added
// as setError does.
void DB_ElementActual::setErrorFromRoutineLayer(int module, int number) const {
    returnError().CopyFromRoutineLayer(module, number);
}
