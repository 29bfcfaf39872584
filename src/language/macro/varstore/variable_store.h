#pragma once
// ZEKVariableStore: tokens and names to variables. Its class-wide tables (the
// engine record) are the global store: global variables, object types and the
// functions and methods. Every executing scope owns a local store (the
// derived class, local_variable_store.h) that adds its local variables and
// temporaries; operations on the global tables act on them whatever store
// they are called on.
//
// A token that is not found is recorded as the reported token and raised as
// the internal error with the operation's message; the operation then gives
// its empty result.
// Implemented in store_*.cpp (variables and names), type_definitions*.cpp,
// typed_access*.cpp and methods*.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "language/macro/variable/zek_method.h"

namespace krv {

class ZEKBinaryStream;
class ZEKObjectDefinition;
class ZEKVariable;

using ZekTerminationRoutine = void (*)();

// Which table holds a token: a local store's temporaries, its named
// variables, the global token table, or none.
inline constexpr int32_t kZekNoTable = 0;
inline constexpr int32_t kZekLocalUnnamed = 1;
inline constexpr int32_t kZekLocalNamed = 2;
inline constexpr int32_t kZekGlobalTable = 3;

// The store's array operations accept indices from 0 to this.
inline constexpr int32_t kZekHighestStoreIndex = 99'999'000;

// nextElement's answer when no element is left.
inline constexpr int32_t kZekNoMoreElements = 77;
// A call's answers when the count differs from the method's: fewer, more.
inline constexpr int32_t kZekTooFewArguments = 69;
inline constexpr int32_t kZekTooManyArguments = 70;
// beginDefinition of the type being defined.
inline constexpr int32_t kZekAlreadyDefining = 74;
// Calls take at most this many arguments.
inline constexpr int32_t kZekMostArguments = 16;

class ZEKVariableStore {
public:
    ZEKVariableStore();
    virtual ~ZEKVariableStore();
    ZEKVariableStore(const ZEKVariableStore&) = delete;
    ZEKVariableStore& operator=(const ZEKVariableStore&) = delete;

    // ---- The virtual operations, in their order ------------------------------------------
    // Takes the global name of the token's variable away; the token stays.
    virtual void removeName(int32_t token);
    // "INVALID TOKEN: Variable in use as a Global" for each entry that is it.
    virtual void checkNotInUse(const ZEKVariable* variable);
    // The name under which the token's variable is entered; false for none.
    virtual bool nameOfToken(int32_t token, std::string& name) const;
    // The variable of the token; when there is none, variable is entered
    // under the token and null is answered.
    virtual ZEKVariable* findValue(int32_t token, ZEKVariable* variable);
    virtual ZEKVariable* variableOfToken(int32_t token) const;
    virtual ZEKVariable* variableOfName(std::string_view name, bool global) const;
    // A name descriptor (kind, index, length, the name with its '!' marks).
    virtual int32_t findToken(std::span<const int32_t> descriptor, std::string& type_name) const;
    // 0 and type_name unchanged when absent.
    virtual int32_t tokenOfName(std::string_view name, bool global, std::string& type_name) const;
    // Enters a new variable (an empty name: unnamed). False, with the line
    // "Create was called for name already in use." on the error stream, when
    // the name is taken: the variable is then entered nowhere.
    virtual bool insertVariable(ZEKVariable* variable, std::string_view name);
    virtual void setVariableName(int32_t token, bool global, std::string_view name) = 0;
    virtual bool getVariableType(int32_t token, std::string& type_name) const;
    // Names in ascending byte order, one a call with its type and token; 0 at
    // the end. restart starts again from the names there are now.
    virtual int32_t nextVariable(bool restart, bool global, std::string& name, std::string& type_name);
    // Which table holds the token (kZekNoTable ... kZekGlobalTable).
    virtual int32_t tableOfToken(int32_t token, ZEKVariable*& variable) const;
    // A temporary of this store becomes global; a global token is left alone.
    virtual void setScopeGlobal(int32_t token);
    // A free-standing unnamed global becomes a temporary of this store (a local
    // store's); a named global, an element or a member is refused.
    virtual void setScopeLocal(int32_t token);

    // ---- Save and restore ------------------------------------------------------------------
    // A module switch: the global tables (token counter, variables, names;
    // object-layer and redefined types skipped), and in a local store its
    // named locals. The restore reads the whole block and checks it before
    // anything changes; the live globals stay with new tokens above every
    // restored one. A zek_record status; unknown_type, when given, takes the
    // type name a record named that no definition has.
    virtual bool saveOn(ZEKBinaryStream& out);
    virtual int32_t restoreFrom(ZEKBinaryStream& in, std::string* unknown_type = nullptr);
    // The forms save: the global tables alone. The restore replaces the live
    // globals and renumbers locals that share a restored token.
    static bool saveGlobals(ZEKBinaryStream& out);
    static int32_t restoreGlobals(ZEKBinaryStream& in);

    // ---- Variables ----------------------------------------------------------------------------
    // As variableOfToken; a token in no table writes "ZEK Internal Error: Token
    // not valid <" and the token on the error stream and raises message 96.
    ZEKVariable* variableOfTokenChecked(int32_t token) const;
    // A new variable, or null: after error (46, 87) for a name of no type or
    // ANY (the token is used up all the same), or when the name is taken.
    ZEKVariable* CreateVariable(std::string_view name, std::string_view type_name, bool global);
    static int32_t typeCodeOfName(std::string_view type_name);
    static bool inGlobalTokenTable(int32_t token);
    // Destructor, out of the global token table, emptied into the pool.
    static void destroyVariable(ZEKVariable* variable);
    // Every variable of the global name table, in table order.
    static void destroyGlobals();
    static void reportToken(const ZEKVariable& variable);
    // Appends the diagnostic dump to the file "vars" of the working directory.
    void dumpVariables() const;
    // The next token: the counter goes up by one; past 2,147,483,647 it starts
    // again at 1 and passes over every token a table still holds.
    static int32_t nextToken();
    // Sets the counter (a test's way to reach its end); tokens still held are
    // passed over from then on.
    static void setTokenCounterForTest(int32_t last_issued);

    // ---- Object types ----------------------------------------------------------------------------
    // 0, 74 when that type is being defined, -1 when the table refuses it.
    int32_t beginDefinition(std::string_view name, int32_t kind);
    void endDefinition();
    void defineMember(std::string_view member, std::string_view type_name);
    // Error (46, 93) and false when no type is being defined.
    bool defineMemberChecked(std::string_view member, std::string_view type_name);
    int32_t declareType(std::string_view name);
    static int32_t typeCodeOfObjectName(std::string_view name);
    bool typeExists(std::string_view name);
    static bool isKnownTypeName(std::string_view name);
    static bool isBuiltInTypeName(std::string_view name);
    static bool isUserDefinableType(std::string_view name);
    static bool hasMember(std::string_view type_name, std::string_view member);
    static ZEKObjectDefinition* definitionOfName(std::string_view name);
    void addAttributeMethods(std::string_view type_name);
    // ERROR, PUBLIC_ERROR and ZEK with the global variable ZEK, once.
    void defineBuiltInTypes(ZekTerminationRoutine termination);

    // ---- Typed access by token ---------------------------------------------------------------
    void setVariableType(int32_t token, std::string_view type_name);
    bool getStringValue(int32_t token, std::string& text) const;
    void setStringValue(int32_t token, bool set, const std::string& text);
    bool getBoolValue(int32_t token, bool& value) const;
    void setBoolValue(int32_t token, bool set, bool value);
    bool getRealValue(int32_t token, double& value) const;
    void setRealValue(int32_t token, bool set, double value);
    bool getStringCodes(int32_t token, std::span<int32_t> codes, int32_t& count) const;
    void setStringCodes(int32_t token, bool set, std::span<const int32_t> codes);
    bool isValidLValue(int32_t token) const;
    bool isTokenDeletable(int32_t token) const;
    bool equalValues(int32_t a, int32_t b) const;

    bool insertElement(int32_t array, int32_t index, int32_t element, int32_t& error);
    bool replaceElement(int32_t array, int32_t index, int32_t element, int32_t& error);
    bool setElement(ZEKVariable& array, int32_t index, ZEKVariable& element);
    // APPEND's copy of a plain value (REAL, STRING or BOOLEAN) at index, an
    // index above the array's highest: the variable a temporary copy put
    // into the array would end as (the next token and creation number, the
    // value's type and value, global, the array's assignability), made in its
    // place at once. The caller has made APPEND's own checks; null, with
    // nothing changed, when the token table refuses the token.
    ZEKVariable* appendCopy(ZEKVariable& array, int32_t index, ZEKVariable& value);
    void removeElements(int32_t array, int32_t start, int32_t count);
    int32_t getElement(int32_t array, int32_t index) const;
    void clearArray(int32_t array);
    int32_t countSetElements(int32_t array) const;
    int32_t countSlots(int32_t array) const;
    int32_t arrayHighestIndex(int32_t array) const;
    void nextElement(int32_t array, bool reset, bool any, int32_t& index, int32_t& element, int32_t& status);

    int32_t getMemberToken(int32_t token, std::string_view member) const;
    static int32_t memberToken(const ZEKVariable& variable, std::string_view member);
    void GetStructureMemberNames(std::string_view type_name, int32_t array);
    int32_t GetStructureMembers(ZEKVariable& variable, ZEKVariable& names);

    bool copyValue(int32_t lhs, int32_t rhs);
    int32_t createError(int32_t module, int32_t message, const std::string& text, bool alert, bool global);
    ZEKVariable* createErrorFromMessage(int32_t module, int32_t message);
    void setNoAlert(int32_t error);

    // ---- Methods and functions ---------------------------------------------------------------
    void defineFunction(std::string_view name, ZekRoutineCallback callback);
    void defineObjectFunction(std::string_view name, ZEKMethodCallback callback);
    void defineLanguageMethod(int32_t body_line, std::string_view name, ZekRoutineCallback runner);
    void addArgumentType(std::string_view type_name);
    void endFunction();
    void setDestructor(ZekRoutineCallback callback);
    void setObjectDestructor(ZEKMethodCallback callback);
    // The chosen method's result token, or a new global ERROR (46, 58).
    int32_t callFunction(std::string_view name, std::span<const int32_t> arguments);
    // True when the call succeeded and its result is no ERROR object.
    bool invokeMethod(std::string_view name, std::span<const int32_t> arguments, int32_t& result);
    static bool matches(const ZEKMethod& method, std::span<const int32_t> codes);
    // The method's result token; error 69 or 70 and 0 when the count differs.
    int32_t callOverload(const ZEKMethod& method, std::span<const int32_t> arguments, int32_t& error);

protected:
    // Gives a variable that has its object type code the definition and its
    // members; false after the internal error for a type that holds itself.
    bool build_instance(ZEKVariable& variable, ZEKObjectDefinition& definition);
    // Reports a token that names no variable.
    static void report_invalid_token(int32_t token, std::string_view operation);
    // The resolved type codes of the arguments; false when one names no variable.
    bool argument_codes(std::span<const int32_t> arguments, std::span<int32_t> codes) const;

    // Takes the token out of the token table that holds it.
    virtual void detach_token(int32_t token);

private:
    bool put_element(int32_t array, int32_t index, int32_t element, int32_t& error, bool replacing);
    bool copy_into(ZEKVariable& lhs, ZEKVariable& rhs);
    void begin_method(std::string_view name, ZekRoutineCallback routine, ZEKMethodCallback object, int32_t line);
    void make_destructor(ZekRoutineCallback routine, ZEKMethodCallback object);
    int32_t call_overload(const ZEKMethod& method, std::span<const int32_t> arguments, int32_t& error);
    int32_t call_object_overload(const ZEKMethod& method, std::span<const int32_t> arguments, int32_t count);
    // The overloads filed under the name, or null.
    static const OverloadList* function_list(std::string_view name);
};

}  // namespace krv
