#pragma once
// ZEKVariable: the one record behind every value of the macro language (named
// variables, temporaries, array elements, object members, results, errors).
// It is named by a token, carries a type code and a set flag, and holds its
// value. Records are pooled: deleting a variable puts its record back with the
// token negated, and a record taken again gets a new token and creation number.
//
// A violated precondition (the calls named in each comment as needing a type)
// is a fatal internal error: the engine's fatal report ends the process. The
// stores check types before calling, so user input never reaches one.
//
// Walks over nested values (comparison, copies, emptying, set tests) keep
// their own work lists, so they work at any depth that memory allows.
// Implemented in the variable_*.cpp files of this folder.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "language/macro/tables/int_to_ptr_hash.h"
#include "language/macro/tables/string_to_ptr_hash.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"

namespace krv {

class ZEKBaseObject;
class ZEKBinaryStream;
class ZEKObjectDefinition;
struct ZEKSavedRecord;
class ZEKVariable;
class ZEKVariableStore;

// Type codes. Object types take 6 and up in the order of their definition;
// ANY appears only in argument-type lists.
namespace zek_type {
inline constexpr int32_t untyped = 0;
inline constexpr int32_t real = 1;
inline constexpr int32_t string = 2;
inline constexpr int32_t boolean = 3;
inline constexpr int32_t array = 4;
inline constexpr int32_t reference = 5;
inline constexpr int32_t first_object = 6;
inline constexpr int32_t any = 2147483647;
}  // namespace zek_type

// Status answers of the value reads: the variable holds no value; it is not a
// STRING.
inline constexpr int32_t kZekNoValue = 73;
inline constexpr int32_t kZekNotString = 84;

// The text form limit of a STRING read as a text object.
inline constexpr int32_t kZekTextLimit = 257;

using MemberTable = StringTable<ZEKVariable>;

// Ends the process with the fatal report "PRECONDITION Failed" of the source
// unit "variable"; check identifies the failed test.
[[noreturn]] void zek_variable_precondition(int32_t check);

class alignas(64) ZEKVariable {
public:
    ZEKVariable() = default;
    ZEKVariable(const ZEKVariable&) = delete;
    ZEKVariable& operator=(const ZEKVariable&) = delete;

    // ---- Pool and lifecycle ---------------------------------------------------
    // A record from the pool's free list (a new block when it is empty).
    static ZEKVariable* getNewVariable();
    // The store gives a record its token; it also takes the next creation
    // number, by which references tell a reused record from their target.
    void issue(int32_t token);
    // The same with the creation number taken by the caller.
    void issue(int32_t token, uint64_t serial) {
        token_ = token;
        serial_ = serial;
    }
    int32_t token() const { return token_; }
    uint64_t serial() const { return serial_; }
    // Gives an untyped record its type code and the empty storage of that
    // type; the set flag is left alone. Needs a code of 0 or more.
    void setType(int32_t code) {
        const RoutineTrace<kMacroEngineFlag> trace("ZEKVariable::setType");
        // Most variables made are REALs and STRINGs: they take the record
        // without a call.
        if (code == zek_type::real || code == zek_type::string) [[likely]] {
            value_.text = TextValue{};
            wide_text_ = false;
            type_ = code;
            return;
        }
        set_other_type(code);
    }
    // Empties the variable (elements and members are deleted), detaches it
    // from its owner and gives the record back to the pool.
    [[gnu::always_inline]] void reset() {
        const RoutineTrace<kMacroEngineFlag> trace("ZEKVariable::reset");
        // A REAL, BOOLEAN or UNTYPED record of no owner holds nothing else;
        // an empty ARRAY of none, at most the room of its table.
        if ((type_ == zek_type::real || type_ == zek_type::boolean || type_ == zek_type::untyped) &&
            owner_ == nullptr) [[likely]] {
            release_to_pool();
            return;
        }
        if (type_ == zek_type::array && value_.array.table.count() == 0 && owner_ == nullptr) {
            value_.array.table.clear();
            release_to_pool();
            return;
        }
        reset_holding();
    }
    int32_t typeCode() const { return type_; }

    // ---- Type information ----------------------------------------------------------
    // The type code after following valid references (5 for an invalid one).
    int32_t resolvedType() const { return resolve()->type_; }
    // "UNTYPED", "REAL", ..., the object type's name; a REFERENCE gives its
    // target's, or "REFERENCE" when it has no valid target.
    std::string_view typeName() const;
    // The type name blank-padded into the field (cut at its length); answers
    // the characters copied.
    int32_t typeAsCharacters(std::span<char> field) const;
    // The built-in names, ANY, or an object type (its definition file loaded
    // once when it is not defined); -1 when unknown. Case matters.
    static int32_t typeCodeOf(std::string_view name);

    // ---- Set state, references, assignability, holds --------------------------------
    bool isSet() const { return resolve()->set_; }
    void setSetFlag(bool set) { resolve()->set_ = set; }
    // Whether the variable holds a value: arrays and objects through their
    // elements and members, kind-2 objects through their object-layer instance.
    bool VariableSet() const;
    bool isValidReference() const;
    // Follows valid references to the first variable that is not one; stops at
    // a REFERENCE without a valid target and answers it.
    ZEKVariable* resolve() { return type_ == zek_type::reference ? follow_references() : this; }
    const ZEKVariable* resolve() const { return const_cast<ZEKVariable*>(this)->resolve(); }
    // Makes this REFERENCE refer to target as it is now.
    void setReference(ZEKVariable& target);
    ZEKVariable* referenceTarget() const { return type_ == zek_type::reference ? value_.reference.target : nullptr; }
    // The lValue of the outermost variable holding this one (through valid
    // references and owners).
    bool isLValue() const;
    bool lValue() const { return lvalue_; }
    // Traced with the value-4 bit of the engine's trace flag.
    void setlValue(bool lvalue) {
        if ((trace_flag<kMacroEngineFlag>() & 4) != 0) [[unlikely]] trace_lvalue(lvalue);
        lvalue_ = lvalue;
    }
    // false takes a deletion hold, true gives one back, on the resolved
    // variable and on every owner above it.
    void setDeletable(bool deletable);
    bool isDeletable() const;
    int32_t undeletableCount() const { return undeletable_; }
    ZEKVariable* owner() const { return owner_; }
    void setOwner(ZEKVariable* owner) { owner_ = owner; }
    // Whether this variable holds other at any depth through elements and members.
    bool owns(const ZEKVariable& other) const;

    // ---- Scalars ------------------------------------------------------------------------
    // Need a REAL.
    void setReal(double value) {
        if (type_ != zek_type::real) [[unlikely]] zek_variable_precondition(11);
        value_.real = value;
        set_ = true;
    }
    void setIntValue(int32_t value) {
        if (type_ != zek_type::real) [[unlikely]] zek_variable_precondition(12);
        value_.real = value;
        set_ = true;
    }
    // Needs a BOOLEAN.
    void setBool(bool value) {
        if (type_ != zek_type::boolean) [[unlikely]] zek_variable_precondition(13);
        value_.boolean = value;
        set_ = true;
    }
    // Need a REAL or REFERENCE; 0 when there is no value.
    double realValue() const {
        if (type_ == zek_type::real) return set_ ? value_.real : 0.0;
        return referenced_real();
    }
    int32_t intValue() const;
    // Needs a BOOLEAN; false when unset.
    bool boolValue() const;
    // Status 0 and the value, or status 73 and out untouched. REAL or
    // REFERENCE; BOOLEAN or REFERENCE.
    void value(double& out, int32_t& status) const {
        if (type_ == zek_type::real && set_) [[likely]] {
            status = 0;
            out = value_.real;
            return;
        }
        referenced_value(out, status);
    }
    void value(bool& out, int32_t& status) const;

    // ---- Texts ----------------------------------------------------------------------------
    // Through valid references to a STRING; the text must not be null. Bytes are
    // taken unsigned, one per word.
    void setValue(const char* text);
    // The same with the text up to its first NUL.
    void setValue(const std::string& text);
    void setString(const std::string& text) { setValue(text); }
    // count words as they are; words must not be null. Not a STRING: the internal
    // error "VARIABLE TYPE ERROR" and no change.
    void setValue(const int32_t* words, int32_t count);
    // At most words.size() characters: status 0, 84 (not a STRING) or 73 (unset).
    void value(std::span<int32_t> words, int32_t& length, int32_t& status) const;
    // STRING or REFERENCE: at most 257 characters (low byte of each word);
    // status 73 and an empty text when unset.
    void value(std::string& text, int32_t& status) const;
    std::string stringValue() const;
    // The words of a STRING, one character code each, valid until the text
    // changes.
    std::span<const int32_t> characters() const;
    // Whether the text is held in words rather than in bytes.
    bool wideText() const { return wide_text_; }
    int32_t stringCapacity() const { return type_ == zek_type::string ? value_.text.capacity : 0; }

    // ---- Copies -----------------------------------------------------------------------------
    // Into this variable by its own type (see variable_copy.cpp).
    void setValue(const ZEKVariable& source);
    // Deep copy into an untyped variable (needs resolvedType UNTYPED).
    void cloneTypeAndValue(ZEKVariable& source, ZEKVariableStore& store);
    void cloneBuiltInTypeAndValue(ZEKVariable& source, ZEKVariableStore& store);
    // How many variables cloneTypeAndValue of this value into a new one makes,
    // the new one counted: a plain value's (scalars and objects of members
    // copied one by one, no references or arrays); -1 for any other. An
    // object whose copy runs an ASSIGN method counts only when it is of the
    // type named, whose ASSIGN the caller knows to copy scalar members one by
    // one and make nothing: its copy is made with its definition's members.
    int32_t plainCopyCount(std::string_view assigned_by_members) const;
    // A new unnamed variable of the same type code in the current store; the
    // value is not copied.
    ZEKVariable* clone() const;

    // ---- Comparison and listing -------------------------------------------------------------
    bool isEqual(const ZEKVariable& other) const;
    // Whether two REAL values count as equal: within the engine's tolerance.
    static bool equalReals(double a, double b);
    // One line of the variable dump, without its end.
    void printLine(std::string& line) const;

    // ---- Arrays (need an ARRAY unless said otherwise) --------------------------------------
    // The resolved ARRAY, or null after the internal error
    // "ARRAY VARIABLE PROCESSING: TYPE ERROR.".
    ZEKVariable* arrayVariable();
    // At highestIndex + 1 (1 when empty), made global first; false after an
    // internal error when that index would pass 2,147,483,647.
    bool append(ZEKVariable* element);
    // Moves the run of used indices from index up by one and enters element
    // (null: only the move). An owned element changes nothing. False after an
    // internal error when the run would pass 2,147,483,647.
    bool insertAt(int32_t index, ZEKVariable* element);
    // An element of no owner entered at an index the caller knows is free and
    // above every used one: insertAt's search for the run above it would find
    // nothing to move.
    void enterAboveHighest(int32_t index, ZEKVariable* element) { enter_element(index, element); }
    // The element displaced (owner cleared), or null.
    ZEKVariable* replace(int32_t index, ZEKVariable* element);
    // Taken out with its owner cleared; not deleted.
    ZEKVariable* remove(int32_t index);
    ZEKVariable* remove(ZEKVariable* element);
    ZEKVariable* element(int32_t index) const;
    int32_t highestIndex() const;
    // index + 1 when used; else the smallest used index above it with negative
    // indices ranked last; -1 when none.
    int32_t nextDefinedIndex(int32_t index, ZEKVariable** found = nullptr) const;
    int32_t numberOfSetElements() const;
    // Array: used indices; object: members of its type; otherwise the internal
    // error "VARIABLE TYPE ERROR" and 0.
    int32_t numberOfElements() const;
    void clearAllArrayElements();
    // Moves the run from first down by distance; false after the internal error
    // "Array Processing internal error." when a target index is used.
    bool shuffleDown(int32_t first, int32_t distance);
    void setIterationIndex(int32_t index);
    int32_t iterationIndex() const;
    const IntToPtrHash& elements() const { return value_.array.table; }

    // ---- Objects ---------------------------------------------------------------------------------
    ZEKObjectDefinition* definition() const { return type_ >= zek_type::first_object ? value_.object.definition : nullptr; }
    void setDefinition(ZEKObjectDefinition* definition) { value_.object.definition = definition; }
    MemberTable& members() const { return *value_.object.members; }
    // Enters member under its name and makes this variable its owner.
    bool addMember(std::string_view name, ZEKVariable* member);
    // The default constructor or the destructor of the type, with this
    // variable's token; they answer 0.
    int32_t construct() { return type_ >= zek_type::first_object ? construct_object() : 0; }
    int32_t destruct() { return type_ >= zek_type::first_object ? destruct_object() : 0; }
    // ASSIGN from source, when the type has one that takes it.
    bool assignConstruct(ZEKVariable& source);
    bool dereference(int32_t& status);
    // Needs an object type; exact names.
    ZEKVariable* findMember(std::string_view name) const;
    void setObject(ZEKBaseObject* object) { value_.object.instance = object; }
    ZEKBaseObject* getObject() const { return type_ >= zek_type::first_object ? value_.object.instance : nullptr; }

    // ---- Saved records (saved_record.h) -----------------------------------------------------
    // The variable's record: token, flags, type name, value; elements, members
    // and a target as their tokens, only those written answers true for (all
    // when it is empty). A reference whose target is not written goes as the
    // STRING kLostReferenceText. False when a write failed.
    bool saveOn(ZEKBinaryStream& out, const std::function<bool(const ZEKVariable*)>& written = {}) const;
    // The same for a store's walk over many records: the filter a plain
    // routine, the array's entries gathered in the caller's list.
    bool saveOn(ZEKBinaryStream& out, bool (*written)(const ZEKVariable*),
                std::vector<std::pair<int32_t, ZEKVariable*>>& entries) const;
    // Reads one record and checks it by itself (names, limits, types); a
    // zek_record status. Nothing live changes.
    static int32_t restoreFrom(ZEKBinaryStream& in, ZEKSavedRecord& record);
    // A variable from the pool with the record's token, flags and value,
    // linked to nothing yet.
    static ZEKVariable* restored(const ZEKSavedRecord& record);
    // Links the restored variable to the variables its record's tokens now
    // name; members of a POINTER arrive unset. The record must have been
    // checked to hang together, so every token is found.
    void rebindTokens(const ZEKSavedRecord& record, const std::function<ZEKVariable*(int32_t)>& lookup);

private:
    friend class TokenPtrHash;
    friend class TokenPtrHashIterator;
    friend struct VariableWalks;

    // A text keeps one byte per character; one that holds a code outside 0 to
    // 255 (or whose words were asked for) keeps one word per character. Texts
    // of up to 16 bytes live in the record itself. capacity is the class of
    // the buffer in characters (0, 6, 16, 56, or exactly the length).
    static constexpr int32_t kInlineText = 16;
    struct TextValue {
        union {
            char* heap;
            char near[kInlineText];
        };
        int32_t length;
        int32_t capacity;
    };
    struct ArrayValue {
        IntToPtrHash table;
        int32_t iteration;
    };
    struct ReferenceValue {
        ZEKVariable* target;
        int32_t token;
        uint64_t serial;
    };
    struct ObjectValue {
        ZEKObjectDefinition* definition;
        MemberTable* members;
        ZEKBaseObject* instance;
    };
    union Value {
        double real;
        bool boolean;
        TextValue text;
        ArrayValue array;
        ReferenceValue reference;
        ObjectValue object;
    };

    template <typename Kept>
    bool save_record(ZEKBinaryStream& out, const Kept& kept, bool complain,
                     std::vector<std::pair<int32_t, ZEKVariable*>>& entries) const;
    ZEKVariable* follow_references();
    double referenced_real() const;
    void referenced_value(double& out, int32_t& status) const;
    void trace_lvalue(bool lvalue) const;
    int32_t construct_object();
    int32_t destruct_object();
    void release_to_pool();
    void set_other_type(int32_t code);
    void reset_holding();
    void empty_scalar_value();
    void detach_from_owner();
    // Room for count characters, kept in bytes or in words; the old text is
    // not kept when the room changes.
    char* reserve_text(int32_t count, bool wide);
    [[gnu::noinline]] char* grow_text(int32_t count, bool wide);
    void give_back_text();
    char* text_bytes() { return value_.text.capacity <= kInlineText ? value_.text.near : value_.text.heap; }
    const char* text_bytes() const { return const_cast<ZEKVariable*>(this)->text_bytes(); }
    int32_t* text_words() const { return reinterpret_cast<int32_t*>(value_.text.heap); }
    int32_t character(int32_t at) const {
        return wide_text_ ? text_words()[at] : static_cast<unsigned char>(text_bytes()[at]);
    }
    // This STRING takes the characters of another, kept as they are there.
    void copy_text(const ZEKVariable& source);
    bool same_text(const ZEKVariable& other) const;
    void enter_element(int32_t index, ZEKVariable* element);
    ZEKVariable* take_out_element(int32_t index);

    int32_t token_ = 0;
    int32_t type_ = zek_type::untyped;
    bool set_ = false;
    bool lvalue_ = true;
    bool wide_text_ = false;
    int32_t undeletable_ = 0;
    ZEKVariable* owner_ = nullptr;
    ZEKVariable* next_ = nullptr;  // the chain of the token table that holds it
    uint64_t serial_ = 0;
    Value value_{};
};

// One record a cache line: a read of a value touches one line.
static_assert(sizeof(ZEKVariable) == 64);

}  // namespace krv
