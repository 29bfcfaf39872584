// The global store: creating and entering variables, tokens, and lookups by
// token and by name.
#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/diagnostics/text_forms.h"
#include "language/macro/engine_data.h"
#include "language/macro/engine_errors.h"
#include "language/macro/variable/object_definition.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/local_variable_store.h"
#include "language/macro/varstore/name_views.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

// The search goes through the global table and then asks every local store, since all of them draw
// tokens from one counter. It is costly, and nextToken needs it only after the counter has come
// round.
bool token_held(int32_t token) {
    ZekEngineData& engine = zek_engine_data();
    if (engine.global_tokens.find(token) != nullptr) return true;
    return std::any_of(engine.local_stores.begin(), engine.local_stores.end(),
                       [token](const ZEKLocalVariableStore* store) { return store->holdsToken(token); });
}

// An object type that holds itself, directly or through others, would be made
// for ever: the types whose instances are being made now.
struct InstancesUnderWay {
    std::vector<const ZEKObjectDefinition*> definitions;
};

InstancesUnderWay& instances_under_way() {
    static LastingRecord<InstancesUnderWay> record;
    return record.get();
}

}  // namespace

ZEKVariableStore::ZEKVariableStore() { zek_trace_line("Instantiating variable store object"); }

ZEKVariableStore::~ZEKVariableStore() { zek_trace_line("Destroying variable store object"); }

// The token is recorded before the error is raised, so it is already in place while the error is
// handled.
void ZEKVariableStore::report_invalid_token(int32_t token, std::string_view operation) {
    zek_set_reported_token(token);
    zek_internal_error(operation);
}

namespace {

// Until the counter first comes round, no token it gives can be held: the
// next one is taken without a call. Answers false when the counter must be
// asked in full.
[[gnu::always_inline]] inline bool take_fresh_token(ZekEngineData& engine, int32_t& token) {
    // The counter must not be stepped at its maximum, as that would overflow a signed integer.
    // After the first wrap a low token may still belong to a living variable, so this shortcut
    // stays closed for good.
    if (engine.tokens_wrapped || engine.token_counter == std::numeric_limits<int32_t>::max()) [[unlikely]] {
        return false;
    }
    token = ++engine.token_counter;
    return true;
}

}  // namespace

// Gives a token above 0 that no table holds. When the counter stands at 2147483647 it goes back to
// 0 and the wrap is noted, so the next candidate is 1. From then on each candidate is looked up,
// and held ones are passed over until a free one turns up.
int32_t ZEKVariableStore::nextToken() {
    ZekEngineData& engine = zek_engine_data();
    if (int32_t token = 0; take_fresh_token(engine, token)) return token;
    while (true) {
        if (engine.token_counter == std::numeric_limits<int32_t>::max()) {
            engine.token_counter = 0;
            engine.tokens_wrapped = true;
        }
        const int32_t token = ++engine.token_counter;
        if (!engine.tokens_wrapped || !token_held(token)) return token;
    }
}

// Marks the counter as wrapped, so that every later token goes through the search for held ones.
// After a call with 2147483646 the next candidates are 2147483647 and then 1. A negative argument
// counts as 0, which keeps tokens above 0.
void ZEKVariableStore::setTokenCounterForTest(int32_t last_issued) {
    zek_engine_data().token_counter = std::max(last_issued, 0);
    zek_engine_data().tokens_wrapped = true;
}

// The comparison is exact in case, and an empty name means untyped. A name that matches none of
// the fixed ones is taken as an object type, which may load its definition on the way. The answer
// is -1 when there is no such type.
int32_t ZEKVariableStore::typeCodeOfName(std::string_view type_name) {
    // Compared with fixed lengths, so that each test is one load and compare.
    const char* name = type_name.data();
    switch (type_name.size()) {
        case 0: return zek_type::untyped;
        case 3: if (std::memcmp(name, "ANY", 3) == 0) return zek_type::any; break;
        case 4: if (std::memcmp(name, "REAL", 4) == 0) return zek_type::real; break;
        case 5: if (std::memcmp(name, "ARRAY", 5) == 0) return zek_type::array; break;
        case 6: if (std::memcmp(name, "STRING", 6) == 0) return zek_type::string; break;
        case 7:
            if (std::memcmp(name, "BOOLEAN", 7) == 0) return zek_type::boolean;
            if (std::memcmp(name, "UNTYPED", 7) == 0) return zek_type::untyped;
            break;
        case 9: if (std::memcmp(name, "REFERENCE", 9) == 0) return zek_type::reference; break;
        default: break;
    }
    return typeCodeOfObjectName(type_name);
}

// Takes a record, gives it a token and serial number, sets its type, enters it in the tables and,
// for an object type, builds its instance. On each path that returns null the record has been
// reset first, so the caller has nothing to clean up.
ZEKVariable* ZEKVariableStore::CreateVariable(std::string_view name, std::string_view type_name, bool global) {
    const RoutineTrace<kMacroEngineFlag> trace("ZEKVariableStore::CreateVariable");
    ZekEngineData& engine = zek_engine_data();
    ZEKVariable* variable = engine.variables.take();
    // A record fresh from the pool must have no token. One that still has a token would end up
    // shared by two variables.
    if (variable->token() > 0) zek_fatal_error("NEW VARIABLE FROM FREE-LIST ALREADY IN USE", 785, "varstore");
    int32_t token = 0;
    if (!take_fresh_token(engine, token)) token = nextToken();
    variable->issue(token, ++engine.serial_counter);
    const int32_t code = typeCodeOfName(type_name);
    // ANY is a known type name, but no variable can be created with it, so it is refused in the
    // same way as an unknown name.
    if (code == -1 || code == zek_type::any) {
        zek_set_message_name(1, type_name);
        zek_routine_error(46, 87, true);
        variable->reset();
        return nullptr;
    }
    variable->setType(code);
    // The qualified call runs this class's own insert whatever the store is, so a global always
    // goes into the global tables. The other call leaves the choice of table to the store at hand.
    const bool entered = global ? ZEKVariableStore::insertVariable(variable, name) : insertVariable(variable, name);
    if (!entered) {
        // Entered nowhere: the record goes back rather than being lost.
        variable->reset();
        return nullptr;
    }
    // Value types are complete at this point. An object type still needs its members, and by now
    // the variable stands in the tables, so a failure below has to take it out again.
    if (code < zek_type::first_object) return variable;
    ZEKObjectDefinition* definition = zek_engine_data().definitions.find(type_name);
    if (definition == nullptr) zek_internal_error("ZEK Object Type not found by CreateVariable");
    if (definition == nullptr || !build_instance(*variable, *definition)) {
        // The order matters: removeName finds the name by way of the token, so the token must
        // still be in its table. The reset comes last because both calls read the token from the
        // record.
        removeName(variable->token());
        detach_token(variable->token());
        variable->reset();
        return nullptr;
    }
    return variable;
}

// Keeps a stack of the types being built, shared by all stores. If A has a member of type B and B
// has a member of type A, the stack holds A and B when A is asked for again, and that request is
// refused. Two members of the same type side by side are fine, since the first is popped before
// the second is built.
bool ZEKVariableStore::build_instance(ZEKVariable& variable, ZEKObjectDefinition& definition) {
    std::vector<const ZEKObjectDefinition*>& under_way = instances_under_way().definitions;
    if (std::find(under_way.begin(), under_way.end(), &definition) != under_way.end()) {
        zek_internal_error("STRUCTURE DEFINITION ERROR: an object type holds itself");
        return false;
    }
    variable.setDefinition(&definition);
    under_way.push_back(&definition);
    definition.createInstance(variable, *this);
    under_way.pop_back();
    return true;
}

// Raises engine error 96 for an unknown token and then returns null, so a caller that gets control
// back must still test the result.
ZEKVariable* ZEKVariableStore::variableOfTokenChecked(int32_t token) const {
    if (ZEKVariable* variable = variableOfToken(token)) return variable;
    zek_error_stream("ZEK Internal Error: Token not valid <" + std::to_string(token));
    zek_raise_engine_error(96);
    return nullptr;
}

void ZEKVariableStore::detach_token(int32_t token) { zek_engine_data().global_tokens.remove(token); }

bool ZEKVariableStore::insertVariable(ZEKVariable* variable, std::string_view name) {
    if (variable == nullptr) {
        zek_internal_error("NULL VARIABLE POINTER");
        return false;
    }
    ZekEngineData& engine = zek_engine_data();
    // A variable without a name goes into the token table alone. A name already in use is refused
    // before anything has changed.
    if (!name.empty() && !engine.global_names.add(name, variable)) {
        zek_error_stream("Create was called for name already in use.");
        return false;
    }
    if (!engine.global_tokens.insert(variable)) {
        // The name was entered first, so it is taken back when the token is refused. Otherwise the
        // name table would point to a variable that no token reaches.
        if (!name.empty()) engine.global_names.removeKey(name);
        return false;
    }
    variable->setlValue(true);
    return true;
}

bool ZEKVariableStore::inGlobalTokenTable(int32_t token) { return zek_engine_data().global_tokens.find(token) != nullptr; }

// The destructor runs while the token is still in the table, so code it calls can still find the
// variable. The reset comes last, as the removal needs the token. The name is not touched here: a
// caller with a named variable must remove the name itself, as destroyGlobals does.
void ZEKVariableStore::destroyVariable(ZEKVariable* variable) {
    variable->destruct();
    zek_engine_data().global_tokens.remove(variable->token());
    variable->reset();
}

void ZEKVariableStore::destroyGlobals() {
    zek_trace_line("Destroying Variables in the Global Name Table ...");
    StringTable<ZEKVariable>& names = zek_engine_data().global_names;
    StringToPtrHashIterator walk(names);
    std::string_view key;
    ZEKVariable* variable = nullptr;
    while (walk.next(key, variable)) {
        // The name goes first, so a later destructor cannot reach a variable
        // that is gone.
        names.removeKey(std::string(key));
        destroyVariable(variable);
    }
    names.clear();
}

void ZEKVariableStore::reportToken(const ZEKVariable& variable) {
    std::string name;
    if (!zek_engine_data().global_names.keyOfValue(&variable, name)) name = "UNKNOWN";
    zek_report_line("ZEK Token: " + std::to_string(variable.token()) + " Name: " + name);
}

// ---- The virtual operations on the global tables -----------------------------------------

void ZEKVariableStore::removeName(int32_t token) {
    ZekEngineData& engine = zek_engine_data();
    const ZEKVariable* variable = engine.global_tokens.find(token);
    std::string name;
    if (variable != nullptr && engine.global_names.keyOfValue(variable, name)) engine.global_names.removeKey(name);
}

// Walks the whole global table and reports each token under which this variable is entered. It
// changes nothing.
void ZEKVariableStore::checkNotInUse(const ZEKVariable* variable) {
    TokenPtrHashIterator walk(zek_engine_data().global_tokens);
    int32_t token = 0;
    ZEKVariable* entry = nullptr;
    while (walk.next(token, entry)) {
        if (entry == variable) report_invalid_token(token, "INVALID TOKEN: Variable in use as a Global");
    }
}

bool ZEKVariableStore::nameOfToken(int32_t token, std::string& name) const {
    const ZEKVariable* variable = zek_engine_data().global_tokens.find(token);
    return variable != nullptr && zek_engine_data().global_names.keyOfValue(variable, name);
}

// Returns the variable the token already has. Null means there was none, and in that case the
// given variable is entered, provided that it carries this very token. A null answer is thus the
// normal outcome of a first entry, not a failure.
ZEKVariable* ZEKVariableStore::findValue(int32_t token, ZEKVariable* variable) {
    ZekEngineData& engine = zek_engine_data();
    if (ZEKVariable* found = engine.global_tokens.find(token)) return found;
    if (zek_tracing()) zek_trace_line("findValue: Inserting into global named: token " + std::to_string(token));
    if (variable != nullptr && variable->token() == token) engine.global_tokens.insert(variable);
    return nullptr;
}

ZEKVariable* ZEKVariableStore::variableOfToken(int32_t token) const { return zek_engine_data().global_tokens.find(token); }

// This store has names in the global table alone, so a request for a name that is not global finds
// nothing.
ZEKVariable* ZEKVariableStore::variableOfName(std::string_view name, bool global) const {
    return global ? zek_engine_data().global_names.find(name) : nullptr;
}

int32_t ZEKVariableStore::findToken(std::span<const int32_t> descriptor, std::string& type_name) const {
    std::string name;
    // One leading mark or more makes the name global. Without any, the search is for a name of the
    // store's own scope.
    const int32_t marks = zek_strip_bangs(zek_name_from_descriptor(descriptor), name);
    return tokenOfName(name, marks >= 1, type_name);
}

// Tokens start at 1, so 0 is free to mean that nothing was found. In that case type_name keeps
// what it held before.
int32_t ZEKVariableStore::tokenOfName(std::string_view name, bool global, std::string& type_name) const {
    if (!global) return 0;
    const ZEKVariable* variable = zek_engine_data().global_names.find(name);
    if (variable == nullptr) return 0;
    type_name = variable->typeName();
    return variable->token();
}

bool ZEKVariableStore::getVariableType(int32_t token, std::string& type_name) const {
    const ZEKVariable* variable = variableOfToken(token);
    if (variable == nullptr) {
        report_invalid_token(token, "INVALID TOKEN: Get Variable Type");
        return false;
    }
    type_name = variable->typeName();
    return true;
}

int32_t ZEKVariableStore::nextVariable(bool restart, bool global, std::string& name, std::string& type_name) {
    OrderedNames& view = zek_engine_data().global_view;
    // A restart marks the global view for rebuilding even when the call does not ask for globals,
    // so a later global walk starts from the current names.
    if (restart) view.rebuild = true;
    if (!global) return 0;
    return next_in_name_order(view, zek_engine_data().global_names, name, type_name);
}

int32_t ZEKVariableStore::tableOfToken(int32_t token, ZEKVariable*& variable) const {
    variable = zek_engine_data().global_tokens.find(token);
    return variable != nullptr ? kZekGlobalTable : kZekNoTable;
}

// A variable in the global table has nowhere to move, so only the token is checked.
void ZEKVariableStore::setScopeGlobal(int32_t token) {
    if (!inGlobalTokenTable(token)) report_invalid_token(token, "INVALID TOKEN: Set Variable Scope to Global");
}

}  // namespace krv

namespace krv {

// A global variable cannot become local through this store, so every token is reported as an
// error.
void ZEKVariableStore::setScopeLocal(int32_t token) {
    report_invalid_token(token, "INVALID TOKEN: Set Variable Scope to Local");
}

}  // namespace krv
