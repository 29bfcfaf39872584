// The global variables read back for the forms restore and for a module
// switch. The block comes from a file, so it is read whole and checked before
// the live globals are touched: every token a record names must be the token
// of another record, held by one holder at most and never by itself or in a
// ring; every type and name must follow the engine's rules (a type name
// reaches the macro library as a file name when its type is loaded); texts
// and counts have their limits. Only then are the saved ones made with their
// saved tokens: the forms restore destroys the live globals first, a module
// switch keeps them under new tokens.
//
// A restored global of type FORM does not load its form's definition file:
// the forms restore has brought the form itself back, and running the file
// would define it afresh, losing the values the file kept.
#include <algorithm>
#include <cctype>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "language/macro/command_engine.h"
#include "language/macro/current_store.h"
#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/engine_data.h"
#include "language/macro/global_variables_file.h"
#include "language/macro/scopes/zek_scope.h"
#include "language/macro/varstore/binary_stream.h"
#include "language/macro/varstore/global_records.h"
#include "language/macro/varstore/store_records.h"
#include "language/macro/varstore/local_variable_store.h"
#include "language/macro/varstore/variable_store.h"
#include "module/sp/scanner_values.h"

namespace krv {
namespace {

void destroy_live_globals(int32_t restored_counter) {
    ZekEngineData& engine = zek_engine_data();
    release_engine_errors();
    std::vector<std::string> keys;
    {
        StringToPtrHashIterator walk(engine.global_names);
        std::string_view key;
        ZEKVariable* variable = nullptr;
        while (walk.next(key, variable)) keys.emplace_back(key);
    }
    for (const std::string& key : keys) engine.global_names.removeKey(key);
    engine.global_view.rebuild = true;
    std::vector<ZEKVariable*> orphans;
    while (engine.global_tokens.count() > 0) {
        const int32_t before = engine.global_tokens.count();
        TokenPtrHashIterator walk(engine.global_tokens);
        int32_t token = 0;
        ZEKVariable* first = nullptr;
        if (!walk.next(token, first)) break;
        ZEKVariable* root = first;
        while (root->owner() != nullptr) root = root->owner();
        if (root == first || ZEKVariableStore::inGlobalTokenTable(root->token())) {
            ZEKVariableStore::destroyVariable(root);
        } else {
            engine.global_tokens.remove(token);
            orphans.push_back(first);
        }
        if (engine.global_tokens.count() >= before) break;
    }
    if (const int32_t residue = engine.global_tokens.count(); residue > 0) {
        zek_error_stream("ZEK Global Pointer Table residue during Binary Restore " + std::to_string(residue) +
                         " variables");
    }
    for (ZEKVariable* orphan : orphans) {
        if (orphan->token() <= restored_counter) orphan->issue(ZEKVariableStore::nextToken());
        engine.global_tokens.insert(orphan);
    }
}

// Variables from the checked records, each entered in the global token
// table, then linked: the parts a record names are records of the block,
// found by their places when the check gave them.
void make_restored(const ZekSavedBlock& block, const ZekRecordIndex& index) {
    ZekEngineData& engine = zek_engine_data();
    const bool logging = zek_run_state().debug;
    std::vector<ZEKVariable*> made;
    made.reserve(block.records.size());
    for (const ZEKSavedRecord& record : block.records) {
        ZEKVariable* variable = ZEKVariable::restored(record);
        if (logging) zek_store_log("restoreFrom: Inserting into global named: token " + std::to_string(record.token));
        engine.global_tokens.insert(variable);
        made.push_back(variable);
    }
    const ZekTokenLookup by_place = [&](int32_t token) { return made[static_cast<std::size_t>(index.find(token))]; };
    const ZekTokenLookup by_table = [&](int32_t token) { return engine.global_tokens.find(token); };
    const ZekTokenLookup& lookup = index.filled() && zek_switch_in_bulk() ? by_place : by_table;
    zek_store_log("Fixing-up: " + std::to_string(block.names.size()) + " Global Variable Pointers");
    for (std::size_t i = 0; i < made.size(); ++i) made[i]->rebindTokens(block.records[i], lookup);
}

}  // namespace

int32_t ZEKVariableStore::restoreGlobals(ZEKBinaryStream& in) {
    ZekSavedBlock block;
    if (const int32_t status = zek_read_saved_block(in, true, block); status != zek_record::done) {
        return status == zek_record::unknown_type ? zek_record::invalid : status;
    }
    ZekRecordIndex index;
    if (!zek_records_consistent(block.records, block.counter, block.names, {}, &index)) return zek_record::invalid;
    ZekEngineData& engine = zek_engine_data();
    engine.restored_counter = block.counter;
    if (engine.token_counter < block.counter) engine.token_counter = block.counter;
    destroy_live_globals(block.counter);
    make_restored(block, index);
    // The names were emptied with the live globals; a name the block gives
    // twice is refused by the check.
    for (const auto& [name, token] : block.names) engine.global_names.add(name, engine.global_tokens.find(token));
    engine.global_view.rebuild = true;
    return zek_record::done;
}

int32_t ZEKVariableStore::restoreFrom(ZEKBinaryStream& in, std::string* unknown_type) {
    ZekSavedBlock block;
    if (const int32_t status = zek_read_saved_block(in, true, block, unknown_type); status != zek_record::done) {
        return status;
    }
    zek_store_log("");
    zek_store_log("RESTORING: GLOBAL VARIABLE STORE with " + std::to_string(block.records.size()) + " Variables");
    ZekRecordIndex index;
    if (!zek_records_consistent(block.records, block.counter, block.names, {}, &index)) return zek_record::invalid;
    ZekEngineData& engine = zek_engine_data();
    if (engine.token_counter < block.counter) engine.token_counter = block.counter;
    // The live globals take tokens above every saved one.
    std::vector<ZEKVariable*> live;
    {
        TokenPtrHashIterator walk(engine.global_tokens);
        int32_t token = 0;
        ZEKVariable* variable = nullptr;
        while (walk.next(token, variable)) live.push_back(variable);
    }
    for (ZEKVariable* variable : live) {
        engine.global_tokens.remove(variable->token());
        variable->issue(nextToken());
        engine.global_tokens.insert(variable);
    }
    make_restored(block, index);
    // A name the new module has already (its own ZEK) stays with its live
    // variable; the restored one it named would be reachable by nothing.
    for (const auto& [name, token] : block.names) {
        ZEKVariable* variable = engine.global_tokens.find(token);
        if (!engine.global_names.add(name, variable)) destroyVariable(variable);
    }
    engine.global_view.rebuild = true;
    return zek_record::done;
}

int32_t ZEKRGV(int32_t token) {
    if (ZEKAFN()) {
        zek_raise_engine_error(90);
        return global_restore::refused;
    }
    ZEKBinaryStream in(token, true);
    if (const int32_t status = ZEKVariableStore::restoreGlobals(in); status != zek_record::done) return status;
    const int32_t restored_counter = zek_engine_data().restored_counter;
    const std::vector<std::unique_ptr<ZEKScope>>& scopes = zek_run_state().stack;
    for (const std::unique_ptr<ZEKScope>& scope : scopes) scope->store().renumberRestored(restored_counter);
    // Before the engine starts the entries work on a store of their own.
    if (scopes.empty()) zek_current_store().renumberRestored(restored_counter);
    return global_restore::done;
}

}  // namespace krv
