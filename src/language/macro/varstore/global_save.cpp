// The global variables written for the forms save: the token counter, the
// records of every variable of the global token table that is not skipped
// (table order), then the global names with their tokens.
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

// Whether the variable is written.
bool saved(const ZEKVariable& variable) {
    const ZEKVariable& root = outermost(variable);
    if (&root != &variable && !ZEKVariableStore::inGlobalTokenTable(root.token())) return false;
    for (const ZEKVariable* at = &variable; at != nullptr; at = at->owner()) {
        if (skipped_type(*at)) return false;
    }
    return true;
}

bool written(const ZEKVariable* variable) {
    return variable != nullptr && ZEKVariableStore::inGlobalTokenTable(variable->token()) && saved(*variable);
}

std::string_view built_in_name(int32_t code) {
    static constexpr std::string_view kNames[] = {"UNTYPED", "REAL", "STRING", "BOOLEAN", "ARRAY", "REFERENCE"};
    return kNames[code];
}

bool save_text_record(ZEKBinaryStream& out, std::span<const int32_t> characters) {
    bool ok = out.writeString("STRING") && out.writeInt(static_cast<int32_t>(characters.size()));
    for (const int32_t c : characters) ok = ok && out.writeInt(c);
    return ok;
}

bool save_record(ZEKBinaryStream& out, const ZEKVariable& variable) {
    const int32_t code = variable.typeCode();
    bool ok = out.writeInt(variable.token()) && out.writeBool(variable.isSet()) && out.writeBool(variable.lValue()) &&
              out.writeInt(variable.undeletableCount());
    if (code == zek_type::reference) {
        const ZEKVariable* target = variable.referenceTarget();
        if (variable.isValidReference() && written(target)) {
            return ok && out.writeString("REFERENCE") && out.writeInt(target->token());
        }
        std::vector<int32_t> lost(kLostReferenceText.begin(), kLostReferenceText.end());
        return ok && save_text_record(out, lost);
    }
    if (code >= zek_type::first_object) {
        const std::string& name = variable.definition()->name();
        std::vector<std::pair<std::string, int32_t>> members;
        StringToPtrHashIterator walk(variable.members());
        std::string_view member_name;
        ZEKVariable* member = nullptr;
        while (walk.next(member_name, member)) {
            if (written(member)) members.emplace_back(member_name, member->token());
        }
        ok = ok && out.writeString(name) && out.writeString(name) && out.writeInt(static_cast<int32_t>(members.size()));
        for (const auto& [member_text, token] : members) ok = ok && out.writeString(member_text) && out.writeInt(token);
        return ok;
    }
    if (code == zek_type::string) return ok && save_text_record(out, variable.characters());
    ok = ok && out.writeString(built_in_name(code));
    if (code == zek_type::real) return ok && out.writeDouble(variable.realValue());
    if (code == zek_type::boolean) return ok && out.writeBool(variable.boolValue());
    if (code == zek_type::array) {
        std::vector<std::pair<int32_t, ZEKVariable*>> entries;
        variable.elements().tableOrder(entries);
        std::erase_if(entries, [](const auto& entry) { return !written(entry.second); });
        ok = ok && out.writeInt(variable.iterationIndex()) && out.writeInt(static_cast<int32_t>(entries.size()));
        for (const auto& [index, element] : entries) ok = ok && out.writeInt(index) && out.writeInt(element->token());
    }
    return ok;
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

}  // namespace

void release_engine_errors() {
    ZekRunState& run = zek_run_state();
    release_global(std::exchange(run.pending_error, 0));
    release_global(std::exchange(run.saved_error, 0));
    run.reported_error = 0;
    if (ZEKVariable* public_error = zek_engine_data().global_names.find("ERROR")) release_global(public_error->token());
}

bool ZEKSGV(int32_t token) {
    if (ZEKAFN()) {
        zek_raise_engine_error(90);
        return false;
    }
    release_engine_errors();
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
    ZEKBinaryStream out(token);
    bool ok = out.writeInt(engine.token_counter) && out.writeInt(static_cast<int32_t>(variables.size()));
    for (const ZEKVariable* variable : variables) ok = ok && save_record(out, *variable);
    ok = ok && out.writeInt(static_cast<int32_t>(names.size()));
    for (const auto& [name, variable_token] : names) ok = ok && out.writeString(name) && out.writeInt(variable_token);
    return ok;
}

}  // namespace krv
