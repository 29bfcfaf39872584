// The local store of a scope: its named variables, temporaries and stacks.
#include <algorithm>
#include <string>
#include <vector>

#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/engine_data.h"
#include "language/macro/engine_errors.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/binary_stream.h"
#include "language/macro/varstore/global_records.h"
#include "language/macro/varstore/local_variable_store.h"
#include "language/macro/varstore/store_records.h"
#include "language/macro/varstore/name_views.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

// Ends every variable the table holds and takes it out while the walk goes on. The destructor and
// clearTemporaries both come through here, so named variables and temporaries end in the same way.
void destroy_table(TokenPtrHash& table) {
    // Most lines leave no temporaries: no bucket need be walked.
    if (table.count() == 0) return;
    TokenPtrHashIterator walk(table);
    int32_t token = 0;
    ZEKVariable* variable = nullptr;
    while (walk.next(token, variable)) {
        // destruct runs while the variable is still in its table, so code run by it can still find
        // the variable by its token.
        variable->destruct();
        // The entry may be gone by now, because destruct can release the variable itself. Only the
        // call that really takes this variable out of the table resets it, so a record is not
        // reset a second time after it was freed.
        if (table.remove(token) == variable) variable->reset();
    }
}

}  // namespace

ZEKLocalVariableStore::ZEKLocalVariableStore() {
    zek_trace_line("Instantiating local variable store object");
    // The engine's list holds a bare pointer to this store. Module switch code walks that list to
    // find named locals of other scopes, so the destructor must take the pointer out again.
    zek_engine_data().local_stores.push_back(this);
}

// The variables go first, while the names and the engine's list still know this store, because
// destructing one can come back here for lookups. The remembered stacks are dropped before the
// stack table, and the store leaves the engine's list last.
ZEKLocalVariableStore::~ZEKLocalVariableStore() {
    zek_trace_line("Destroying local variable store object");
    destroy_table(named_);
    destroy_table(unnamed_);
    local_names_.clear();
    recent_stacks_.clear();
    stacks_.clear();
    std::vector<ZEKLocalVariableStore*>& stores = zek_engine_data().local_stores;
    stores.erase(std::remove(stores.begin(), stores.end(), this), stores.end());
}

// The name table is keyed by name, so the name is found by searching for the variable's pointer.
// The count is tested first to save that search in a store without names. A variable without a
// name is left alone.
void ZEKLocalVariableStore::remove_local_name(const ZEKVariable* variable) {
    std::string name;
    if (local_names_.count() > 0 && local_names_.keyOfValue(variable, name)) local_names_.removeKey(name);
}

// Only the name goes: the variable stays in named_ and can still be reached by its token. The base
// store is called in either case, so that it can do the same for a global.
void ZEKLocalVariableStore::removeName(int32_t token) {
    if (const ZEKVariable* variable = named_.find(token)) remove_local_name(variable);
    ZEKVariableStore::removeName(token);
}

// Entries are compared by pointer and not by token, so a freed variable is found whatever token
// its record carries now. The token reported is the one the table still files it under.
void ZEKLocalVariableStore::checkNotInUse(const ZEKVariable* variable) {
    ZEKVariableStore::checkNotInUse(variable);
    for (auto [table, message] : {std::pair{&named_, "INVALID TOKEN: Free Variable in use as Local Named Variable"},
                                  std::pair{&unnamed_, "INVALID TOKEN: Free Variable in use as Local Unnamed Variable"}}) {
        TokenPtrHashIterator walk(*table);
        int32_t token = 0;
        ZEKVariable* entry = nullptr;
        while (walk.next(token, entry)) {
            if (entry == variable) report_invalid_token(token, message);
        }
    }
}

bool ZEKLocalVariableStore::nameOfToken(int32_t token, std::string& name) const {
    if (const ZEKVariable* variable = named_.find(token)) {
        // A variable can be in named_ without a name, after removeName. The search then goes on in
        // the base store.
        if (local_names_.keyOfValue(variable, name)) return true;
    }
    return ZEKVariableStore::nameOfToken(token, name);
}

// No caller needs more: the token is taken as a temporary of this store.
ZEKVariable* ZEKLocalVariableStore::findValue(int32_t token, ZEKVariable* variable) {
    if (ZEKVariable* found = unnamed_.find(token)) return found;
    if (ZEKVariable* found = named_.find(token)) return found;
    // Taken in only when the record really carries this token and no global has it. The answer is
    // still null on this call; the next lookup of the token finds the variable among the
    // temporaries.
    if (variable != nullptr && variable->token() == token && !zek_engine_data().global_tokens.find(token)) {
        unnamed_.insert(variable);
    }
    return nullptr;
}

// Most lookups are of temporaries: they are answered before the other tables
// cost a frame.
ZEKVariable* ZEKLocalVariableStore::variableOfToken(int32_t token) const {
    if (ZEKVariable* variable = unnamed_.find(token)) [[likely]] return variable;
    return variable_of_held_token(token);
}

ZEKVariable* ZEKLocalVariableStore::variable_of_held_token(int32_t token) const {
    if (ZEKVariable* variable = named_.find(token)) return variable;
    return zek_engine_data().global_tokens.find(token);
}

ZEKVariable* ZEKLocalVariableStore::variableOfName(std::string_view name, bool global) const {
    return global ? zek_engine_data().global_names.find(name) : local_names_.find(name);
}

int32_t ZEKLocalVariableStore::tokenOfName(std::string_view name, bool global, std::string& type_name) const {
    if (global) return ZEKVariableStore::tokenOfName(name, true, type_name);
    const ZEKVariable* variable = local_names_.find(name);
    // 0 means that there is no such local, and type_name is then left as the caller had it.
    if (variable == nullptr) return 0;
    type_name = variable->typeName();
    return variable->token();
}

// An empty name makes a temporary, which is no lvalue; any other name makes a named local, which
// is one. When false comes back, neither the name table nor a token table has gained an entry.
bool ZEKLocalVariableStore::insertVariable(ZEKVariable* variable, std::string_view name) {
    if (variable == nullptr) {
        zek_internal_error("NULL VARIABLE POINTER");
        return false;
    }
    if (name.empty()) {
        if (!unnamed_.insert(variable)) return false;
        variable->setlValue(false);
        return true;
    }
    if (!local_names_.add(name, variable)) {
        zek_error_stream("Create was called for name already in use.");
        return false;
    }
    // The name was entered first because a duplicate is refused there. If the token is then
    // refused, the name must come out again, or it would lead to a variable that named_ does not
    // hold.
    if (!named_.insert(variable)) {
        local_names_.removeKey(name);
        return false;
    }
    variable->setlValue(true);
    return true;
}

// Gives a name to a temporary or to an unnamed global. Every refusal comes before a table is
// changed. For example, temporary 57 named X as a local leaves unnamed_ and enters local_names_
// and named_, with its token unchanged.
void ZEKLocalVariableStore::setVariableName(int32_t token, bool global, std::string_view name) {
    ZekEngineData& engine = zek_engine_data();
    if (token == 0) {
        report_invalid_token(token, "INVALID TOKEN: Set Variable Name");
        return;
    }
    if (global ? engine.global_names.find(name) != nullptr : local_names_.find(name) != nullptr) {
        report_invalid_token(token, global ? "INVALID NAME: Global Name Already in Use"
                                           : "INVALID NAME: Local Name Already in Use");
        return;
    }
    ZEKVariable* variable = unnamed_.find(token);
    if (variable != nullptr) {
        unnamed_.remove(token);
    } else {
        // A local that already has a name also comes this way: it is not in unnamed_, is not found
        // among the globals either, and is refused as an invalid token. Elements and members are
        // refused because their holder owns them.
        variable = engine.global_tokens.find(token);
        std::string held_name;
        if (variable == nullptr || variable->owner() != nullptr) {
            report_invalid_token(token, "INVALID TOKEN: Set Variable Name");
            return;
        }
        if (!global) {
            report_invalid_token(token, "ATTEMPT TO CHANGE GLOBAL TO LOCAL TOKEN: Set Variable Name");
            return;
        }
        if (engine.global_names.keyOfValue(variable, held_name)) {
            report_invalid_token(token, "NAMED GLOBAL TOKEN NOT VALID: Set Variable Name");
            return;
        }
        // Taken out here only so that both cases go on alike: the global branch below enters the
        // variable again under the same token.
        engine.global_tokens.remove(token);
    }
    variable->setlValue(true);
    if (global) {
        engine.global_names.add(name, variable);
        if (zek_tracing()) zek_trace_line("setVariableName: Inserting into global named: token " + std::to_string(token));
        engine.global_tokens.insert(variable);
    } else {
        local_names_.add(name, variable);
        if (zek_tracing()) zek_trace_line("setVariableName: Inserting into local named: token " + std::to_string(token));
        named_.insert(variable);
    }
}

int32_t ZEKLocalVariableStore::nextVariable(bool restart, bool global, std::string& name, std::string& type_name) {
    if (global) return ZEKVariableStore::nextVariable(restart, true, name, type_name);
    // A restart only marks the ordered view as stale. Later calls without restart go on from the
    // position kept in local_view_.
    if (restart) local_view_.rebuild = true;
    return next_in_name_order(local_view_, local_names_, name, type_name);
}

// Answers which table holds the token and sets variable to the entry. The caller's pointer is
// overwritten by every failed search too, so it must not be relied on when the answer is
// kZekNoTable.
int32_t ZEKLocalVariableStore::tableOfToken(int32_t token, ZEKVariable*& variable) const {
    if ((variable = unnamed_.find(token)) != nullptr) return kZekLocalUnnamed;
    if ((variable = named_.find(token)) != nullptr) return kZekLocalNamed;
    return ZEKVariableStore::tableOfToken(token, variable);
}

void ZEKLocalVariableStore::detach_token(int32_t token) {
    // The second table is tried only when the first had no such token. Nothing is destroyed and no
    // name is removed: the variable is merely no longer held here.
    if (unnamed_.remove(token) != nullptr || named_.remove(token) != nullptr) return;
    ZEKVariableStore::detach_token(token);
}

void ZEKLocalVariableStore::setScopeGlobal(int32_t token) {
    // Once moved, the variable is out of reach of clearTemporaries and of this store's destructor.
    // It gets no name, so it is reached by its token alone.
    if (ZEKVariable* variable = unnamed_.remove(token)) {
        zek_engine_data().global_tokens.insert(variable);
        variable->setlValue(true);
        return;
    }
    ZEKVariableStore::setScopeGlobal(token);
}

bool ZEKLocalVariableStore::isLocalUnnamed(const ZEKVariable* variable) const {
    // The pointer is compared as well, so a record that merely carries the token of some temporary
    // does not count as that temporary.
    return variable != nullptr && unnamed_.find(variable->token()) == variable;
}

int32_t ZEKLocalVariableStore::tokenOfNameRef(std::string_view name, bool global) const {
    const ZEKVariable* variable = variableOfName(name, global);
    return variable != nullptr ? variable->token() : 0;
}

void ZEKLocalVariableStore::setScopeLocal(int32_t token) {
    ZekEngineData& engine = zek_engine_data();
    ZEKVariable* variable = engine.global_tokens.find(token);
    // A named global, an element or a member would die with this store while
    // its name or its holder still refers to it: only a free-standing unnamed
    // global moves.
    std::string name;
    if (variable == nullptr || variable->owner() != nullptr || engine.global_names.keyOfValue(variable, name)) {
        report_invalid_token(token, "INVALID TOKEN: Set Variable Scope to Local");
        return;
    }
    engine.global_tokens.remove(token);
    // It becomes a temporary and so ends at the next clearTemporaries, unless it is named or made
    // global before. Unlike a temporary entered by insertVariable, it is marked as an lvalue.
    unnamed_.insert(variable);
    variable->setlValue(true);
}

void ZEKLocalVariableStore::releaseToken(int32_t token) {
    ZEKVariable* variable = nullptr;
    const int32_t table = tableOfToken(token, variable);
    release_found(token, table, variable);
}

// False means one thing only: the variable exists and is not deletable, as the target of a
// reference is. An unknown token is reported by release_found and still gives true.
bool ZEKLocalVariableStore::releaseDeletableToken(int32_t token) {
    ZEKVariable* variable = nullptr;
    const int32_t table = tableOfToken(token, variable);
    if (table != kZekNoTable && !variable->isDeletable()) return false;
    release_found(token, table, variable);
    return true;
}

// The table and the variable must come from a tableOfToken call made just before, with nothing
// released in between. The two public release methods differ only in the test they make first.
void ZEKLocalVariableStore::release_found(int32_t token, int32_t table, ZEKVariable* variable) {
    const RoutineTrace<kMacroEngineFlag> trace("ZEKLocalVariableStore::releaseToken");
    if (table == kZekNoTable) {
        report_invalid_token(token, "INVALID TOKEN: Release Token and Destroy Object");
        return;
    }
    // A destructor method may have released the variable itself.
    const bool has_destructor = variable->typeCode() >= zek_type::first_object;
    variable->destruct();
    // After a destructor method the token is looked up again. If it is no longer in the same
    // table, the variable has been released or moved already, and going on would remove it a
    // second time. Types below first_object skip this lookup.
    if (has_destructor && tableOfToken(token, variable) != table) return;
    if (table == kZekLocalUnnamed) {
        unnamed_.erase(variable);
    } else if (table == kZekLocalNamed) {
        remove_local_name(variable);
        named_.erase(variable);
    } else {
        std::string name;
        ZekEngineData& engine = zek_engine_data();
        // An element or member has an owner and no global name of its own, so the search through
        // the names is made for free-standing globals only.
        if (variable->owner() == nullptr && engine.global_names.count() > 0 &&
            engine.global_names.keyOfValue(variable, name)) {
            engine.global_names.removeKey(name);
        }
        engine.global_tokens.remove(token);
    }
    // The record is cleared last, when its table entry and its name are gone and can no longer
    // lead to it.
    variable->reset();
}

void ZEKLocalVariableStore::clearTemporaries() { destroy_table(unnamed_); }

void ZEKLocalVariableStore::renumberRestored(int32_t restored_counter) {
    std::vector<ZEKVariable*> renumbered;
    TokenPtrHashIterator walk(named_);
    int32_t token = 0;
    ZEKVariable* variable = nullptr;
    while (walk.next(token, variable)) {
        // Tokens up to the restored counter may now belong to restored globals. With a counter of
        // 500, local 120 gets a new token and local 501 keeps its own. They are gathered first
        // because giving new tokens changes the table being walked.
        if (token <= restored_counter) renumbered.push_back(variable);
    }
    for (ZEKVariable* local : renumbered) {
        // The table is keyed by token, so the variable leaves under its old token before it is
        // given a new one. The name table points at the variable itself and needs no change.
        named_.remove(local->token());
        local->issue(nextToken());
        named_.insert(local);
    }
}

ZEKVariable* ZEKLocalVariableStore::createReference(std::string_view name, ZEKVariable& target) {
    // The variable of that name goes first; when the target went with it (it
    // was that variable, or part of it), a reference would reach a free record.
    const int32_t target_token = target.token();
    // The serial is kept beside the token, so that both must still match after the release. If A
    // is released to make a reference A to one of A's own elements, the element goes with it and
    // the test below refuses.
    const uint64_t target_serial = target.serial();
    if (const int32_t existing = tokenOfNameRef(name, false); existing != 0) releaseToken(existing);
    if (target.token() != target_token || target.serial() != target_serial || target_token < 1) {
        report_invalid_token(target_token, "INVALID TOKEN: Create Reference to a variable that is gone");
        return nullptr;
    }
    ZEKVariable* reference = CreateVariable(name, "REFERENCE", false);
    if (reference == nullptr) return nullptr;
    reference->setReference(target);
    reference->setlValue(target.isLValue());
    // From here on releaseDeletableToken leaves the target alone, so the reference does not lose
    // it that way. releaseToken makes no such test.
    target.setDeletable(false);
    return reference;
}

// Looks among the recently used stacks before the full table. Only stacks that were found are
// remembered, never a miss, so a stack created afterwards is seen at the next call.
std::vector<int32_t>* ZEKLocalVariableStore::stack_named(std::string_view name) {
    if (std::vector<int32_t>* recent = recent_stacks_.find(name)) return recent;
    std::vector<int32_t>* stack = stacks_.find(name);
    if (stack != nullptr) recent_stacks_.remember(name, stack);
    return stack;
}

void ZEKLocalVariableStore::pushOnStack(std::string_view name, int32_t token) {
    std::vector<int32_t>* stack = stack_named(name);
    if (stack == nullptr) {
        // Each vector is allocated on its own, so its address holds when stack_storage_ grows.
        // stacks_ and recent_stacks_ keep only pointers to it.
        stack_storage_.push_back(std::make_unique<std::vector<int32_t>>());
        stack = stack_storage_.back().get();
        stacks_.add(name, stack);
    }
    stack->push_back(token);
}

std::size_t ZEKLocalVariableStore::stackedTokens() const {
    std::size_t total = 0;
    for (const auto& stack : stack_storage_) total += stack->size();
    return total;
}

int32_t ZEKLocalVariableStore::popFromStack(std::string_view name) {
    std::vector<int32_t>* stack = stack_named(name);
    // 0 stands for an unknown stack as well as for an empty one. A stack that has been emptied
    // stays and is used again by the next push.
    if (stack == nullptr || stack->empty()) return 0;
    const int32_t token = stack->back();
    stack->pop_back();
    return token;
}

// ---- Module switch ------------------------------------------------------------------------------
// The named locals and their names; temporaries are the line's own and end
// with it. A part or target may be global or another scope's local (the
// caller's variable an argument refers to): the scopes are read back from the
// bottom up, so those are there again before this store's records are linked.
bool ZEKLocalVariableStore::saveOn(ZEKBinaryStream& out) {
    std::vector<const ZEKVariable*> variables;
    {
        TokenPtrHashIterator walk(named_);
        int32_t token = 0;
        ZEKVariable* variable = nullptr;
        while (walk.next(token, variable)) {
            if (zek_switch_saved(variable)) {
                variables.push_back(variable);
            } else {
                zek_store_log("Ignoring token " + std::to_string(token) + " of type " +
                              std::to_string(variable->typeCode()));
            }
        }
    }
    zek_store_log("SAVING: LOCAL VARIABLE STORE with " + std::to_string(variables.size()) + " Variables");
    // The block opens with the number of records and, unlike the global block, has no token
    // counter before it. restoreFrom passes false to the block reader to match, so the two must
    // change together.
    bool ok = out.writeInt(static_cast<int32_t>(variables.size()));
    for (const ZEKVariable* variable : variables) {
        zek_store_log("saveOn: Local Variable: token " + std::to_string(variable->token()));
        // After a failed write nothing more is written, though the loop runs on and logs the
        // remaining variables.
        ok = ok && variable->saveOn(out, zek_switch_saved);
    }
    std::vector<std::pair<std::string, int32_t>> names;
    StringToPtrHashIterator walk(local_names_);
    std::string_view name;
    ZEKVariable* variable = nullptr;
    while (walk.next(name, variable)) {
        // The same test as for the records, so a variable that was skipped above does not leave
        // its name in the block.
        if (zek_switch_saved(variable)) names.emplace_back(name, variable->token());
    }
    zek_store_log("saveOn: " + std::to_string(names.size()) + " Local Name Table Entries");
    return ok && zek_write_names(out, names);
}

namespace {

ZEKVariable* named_in_any_store(int32_t token) {
    for (const ZEKLocalVariableStore* store : zek_engine_data().local_stores) {
        if (ZEKVariable* variable = store->namedOfToken(token)) return variable;
    }
    return nullptr;
}

}  // namespace

int32_t ZEKLocalVariableStore::restoreFrom(ZEKBinaryStream& in, std::string* unknown_type) {
    ZekSavedBlock block;
    // A block that cannot be read is refused here with this store unchanged.
    if (const int32_t status = zek_read_saved_block(in, false, block, unknown_type); status != zek_record::done) {
        return status;
    }
    zek_store_log("RESTORING: LOCAL VARIABLE STORE with " + std::to_string(block.records.size()) + " Variables");
    ZekEngineData& engine = zek_engine_data();
    // A part from outside must be free: a restored global no global record
    // took, or a local of a scope read back before.
    const auto outside = [&](int32_t token) {
        const ZEKVariable* variable = engine.global_tokens.find(token);
        // A token that this store holds itself is not searched for in the other stores, and so
        // counts as missing: its variable is about to be destroyed and cannot serve as a part of a
        // restored one.
        if (variable == nullptr && named_.find(token) == nullptr) variable = named_in_any_store(token);
        return variable != nullptr && variable->owner() == nullptr;
    };
    // The last point of refusal; the old locals are destroyed only after it. The limit for tokens
    // is the engine's live counter, which the restore of the globals raises, so the globals must
    // be read back before any local store.
    if (!zek_records_consistent(block.records, engine.token_counter, block.names, outside)) return zek_record::invalid;
    destroy_table(named_);
    local_names_.clear();
    std::vector<ZEKVariable*> made;
    made.reserve(block.records.size());
    // All variables are made and entered before any is linked, since a record may name one that
    // comes later in the block. If record 41 names 42 as its element, 42 must be in named_ before
    // 41 is linked.
    for (const ZEKSavedRecord& record : block.records) {
        ZEKVariable* variable = ZEKVariable::restored(record);
        zek_store_log("restoreFrom: Inserting into LOCAL named: token " + std::to_string(record.token));
        named_.insert(variable);
        made.push_back(variable);
    }
    for (const auto& [name, token] : block.names) local_names_.add(name, named_.find(token));
    local_view_.rebuild = true;
    // This store is asked first, then the globals, then the stores of the other scopes, which must
    // have been read back already.
    const auto lookup = [&](int32_t token) {
        if (ZEKVariable* variable = named_.find(token)) return variable;
        if (ZEKVariable* variable = engine.global_tokens.find(token)) return variable;
        return named_in_any_store(token);
    };
    for (std::size_t i = 0; i < made.size(); ++i) made[i]->rebindTokens(block.records[i], lookup);
    return zek_record::done;
}

}  // namespace krv
