// The global variables written for a module switch and for the forms save:
// the token counter, the records of every variable of the global token table
// that is not skipped (table order), then the global names with their tokens.
//
// Skipped: variables of object-layer types and of types redefined since,
// whose state lives outside the language, the elements and members held by
// such a variable or by nothing the table still knows, and the names of the
// skipped. A reference whose target is not written is saved as the text that
// says it did not survive, and an element or member outside the global token
// table is left out of its holder's record: every token a record names is
// then the token of another record, so the reader never has to guess.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "language/macro/command_engine.h"
#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/engine_data.h"
#include "language/macro/global_variables_file.h"
#include "language/macro/varstore/binary_stream.h"
#include "language/macro/varstore/global_records.h"
#include "language/macro/varstore/local_variable_store.h"
#include "language/macro/varstore/store_records.h"
#include "language/macro/varstore/variable_store.h"

namespace krv {
namespace {

const ZEKVariable& outermost(const ZEKVariable& variable) {
    const ZEKVariable* at = &variable;
    while (at->owner() != nullptr) at = at->owner();
    return *at;
}

bool skipped_type(const ZEKVariable& variable) {
    const ZEKObjectDefinition* definition = variable.definition();
    return variable.typeCode() >= zek_type::first_object &&
           (definition == nullptr || definition->kind == kZekObjectLayerKind || definition->obsolete);
}

// Neither the variable nor anything that holds it is of a skipped type.
bool kept_type(const ZEKVariable& variable) {
    for (const ZEKVariable* at = &variable; at != nullptr; at = at->owner()) {
        if (skipped_type(*at)) return false;
    }
    return true;
}

// Whether the variable is written.
bool saved(const ZEKVariable& variable) {
    const ZEKVariable& root = outermost(variable);
    if (&root != &variable && !ZEKVariableStore::inGlobalTokenTable(root.token())) return false;
    return kept_type(variable);
}

bool written(const ZEKVariable* variable) {
    return variable != nullptr && ZEKVariableStore::inGlobalTokenTable(variable->token()) && saved(*variable);
}

void release_global(int32_t token) {
    if (token == 0) return;
    ZekEngineData& engine = zek_engine_data();
    ZEKVariable* variable = engine.global_tokens.find(token);
    if (variable == nullptr || variable->owner() != nullptr) return;
    std::string name;
    while (engine.global_names.keyOfValue(variable, name)) engine.global_names.removeKey(name);
    engine.global_view.rebuild = true;
    ZEKVariableStore::destroyVariable(variable);
}

// A part or target a global record names: the globals are read back before
// any local store, so it must be one of them.
bool in_global_tables(const ZEKVariable* variable) {
    return variable != nullptr && ZEKVariableStore::inGlobalTokenTable(variable->token()) && kept_type(*variable);
}

}  // namespace

bool zek_switch_saved(const ZEKVariable* variable) {
    if (variable == nullptr || !kept_type(*variable)) return false;
    const int32_t token = variable->token();
    if (ZEKVariableStore::inGlobalTokenTable(token)) return true;
    const std::vector<ZEKLocalVariableStore*>& stores = zek_engine_data().local_stores;
    return std::any_of(stores.begin(), stores.end(), [&](const ZEKLocalVariableStore* store) {
        return store->namedOfToken(token) == variable;
    });
}

void release_engine_errors() {
    ZekRunState& run = zek_run_state();
    release_global(std::exchange(run.pending_error, 0));
    release_global(std::exchange(run.saved_error, 0));
    run.reported_error = 0;
    if (ZEKVariable* public_error = zek_engine_data().global_names.find("ERROR")) release_global(public_error->token());
}

namespace {

bool switch_in_bulk = true;

// The global token table in walk order: taken at once unless a variable of
// it has been freed, which the walk reports as it meets it.
bool global_table_order(std::vector<ZEKVariable*>& all) {
    if (!switch_in_bulk) return false;
    zek_engine_data().global_tokens.tableOrder(all);
    return std::all_of(all.begin(), all.end(), [](const ZEKVariable* variable) { return variable->token() >= 1; });
}

}  // namespace

void zek_set_switch_in_bulk(bool on) { switch_in_bulk = on; }
bool zek_switch_in_bulk() { return switch_in_bulk; }

// The global tables for a module switch: every variable of the global token
// table but the skipped, whatever holds it (elements of a local array are
// global too), then the names of those written.
bool ZEKVariableStore::saveOn(ZEKBinaryStream& out) {
    ZekEngineData& engine = zek_engine_data();
    const bool logging = zek_run_state().debug;
    std::vector<const ZEKVariable*> variables;
    const auto take = [&](int32_t at, const ZEKVariable* variable) {
        if (kept_type(*variable)) {
            variables.push_back(variable);
        } else if (logging) {
            zek_store_log("Ignoring token " + std::to_string(at) + " of type " + std::to_string(variable->typeCode()));
        }
    };
    if (std::vector<ZEKVariable*> all; global_table_order(all)) {
        variables.reserve(all.size());
        for (const ZEKVariable* variable : all) take(variable->token(), variable);
    } else {
        TokenPtrHashIterator walk(engine.global_tokens);
        int32_t at = 0;
        ZEKVariable* variable = nullptr;
        while (walk.next(at, variable)) take(at, variable);
    }
    const std::string count = std::to_string(variables.size());
    zek_store_log("SAVING: GLOBAL VARIABLE STORE with " + count + " Variables");
    zek_store_log("saveOn: " + count + " Global Variables");
    bool ok = out.writeInt(engine.token_counter) && out.writeInt(static_cast<int32_t>(variables.size()));
    std::vector<std::pair<int32_t, ZEKVariable*>> entries;
    for (const ZEKVariable* variable : variables) {
        if (logging) zek_store_log("saveOn: Global Variable: token " + std::to_string(variable->token()));
        ok = ok && (switch_in_bulk ? variable->saveOn(out, in_global_tables, entries)
                                   : variable->saveOn(out, in_global_tables));
    }
    std::vector<std::pair<std::string, int32_t>> names;
    {
        StringToPtrHashIterator walk(engine.global_names);
        std::string_view name;
        ZEKVariable* variable = nullptr;
        while (walk.next(name, variable)) {
            if (kept_type(*variable)) {
                names.emplace_back(name, variable->token());
            } else {
                zek_store_log("Ignoring variable " + std::string(name) + " of type " +
                              std::to_string(variable->typeCode()));
            }
        }
    }
    zek_store_log("saveOn: " + std::to_string(names.size()) + " Global Name Table Entries");
    return ok && zek_write_names(out, names);
}

bool ZEKVariableStore::saveGlobals(ZEKBinaryStream& out) {
    ZekEngineData& engine = zek_engine_data();
    std::vector<const ZEKVariable*> variables;
    {
        TokenPtrHashIterator walk(engine.global_tokens);
        int32_t at = 0;
        ZEKVariable* variable = nullptr;
        while (walk.next(at, variable)) {
            if (saved(*variable)) variables.push_back(variable);
        }
    }
    std::vector<std::pair<std::string, int32_t>> names;
    {
        StringToPtrHashIterator walk(engine.global_names);
        std::string_view name;
        ZEKVariable* variable = nullptr;
        while (walk.next(name, variable)) {
            if (saved(*variable)) names.emplace_back(name, variable->token());
        }
    }
    bool ok = out.writeInt(engine.token_counter) && out.writeInt(static_cast<int32_t>(variables.size()));
    for (const ZEKVariable* variable : variables) ok = ok && variable->saveOn(out, written);
    return ok && zek_write_names(out, names);
}

bool ZEKSGV(int32_t token) {
    if (ZEKAFN()) {
        zek_raise_engine_error(90);
        return false;
    }
    release_engine_errors();
    ZEKBinaryStream out(token, true);
    const bool ok = ZEKVariableStore::saveGlobals(out);
    const bool flushed = out.flush();
    return ok && flushed;
}

}  // namespace krv
