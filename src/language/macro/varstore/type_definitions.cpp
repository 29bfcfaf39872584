// Object types in the store: beginning, nesting and ending definitions,
// members, the name tests and loading on demand.
#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/engine_data.h"
#include "language/macro/engine_errors.h"
#include "language/macro/engine_methods.h"
#include "language/macro/variable/object_definition.h"
#include "language/macro/varstore/variable_store.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

// The names must match in case. isBuiltInTypeName is another test: it ignores case and knows only
// four of these names.
bool is_value_type_name(std::string_view name) {
    return name == "REAL" || name == "STRING" || name == "BOOLEAN" || name == "ARRAY" || name == "REFERENCE" ||
           name == "UNTYPED" || name == "ANY";
}

}  // namespace

// Opens a definition under a new type code and makes it the one that defineMember adds to. A type
// already filed under the name is put aside, not overwritten. Definitions may nest, and each
// successful call needs its own endDefinition.
int32_t ZEKVariableStore::beginDefinition(std::string_view name, int32_t kind) {
    const RoutineTrace<kMacroEngineFlag> trace("ZEKVariableStore::beginDefinition");
    ZekEngineData& engine = zek_engine_data();
    // This test must come before the search for an older type. Otherwise a second request for the
    // type being defined would find it half built and rename it. Only the innermost name is
    // compared.
    if (engine.defining && engine.defining_name == name) return kZekAlreadyDefining;
    if (ZEKObjectDefinition* older = engine.definitions.find(name)) {
        // The type code makes the new name unique: an older POINT with code 12 becomes
        // POINT_OLD12. The older definition stays alive, since variables made from it point to it.
        const std::string renamed = std::string(name) + "_OLD" + std::to_string(older->typeCode());
        if (engine.definitions.find(renamed) != nullptr) {
            zek_internal_error("STRUCTURE DEFINITION ERROR");
            return -1;
        }
        engine.definitions.removeKey(name);
        older->rename(renamed);
        older->obsolete = true;
        engine.definitions.add(renamed, older);
        zek_error_stream("ZEK WARNING: Redefinition of object <" + std::string(name) + ">");
    }
    // all_definitions owns the objects, while the table by name holds plain pointers. Taking a
    // name out of the table therefore does not free the definition.
    engine.all_definitions.push_back(std::make_unique<ZEKObjectDefinition>(name, ++engine.type_code_counter));
    ZEKObjectDefinition* definition = engine.all_definitions.back().get();
    if (!engine.definitions.add(name, definition)) {
        zek_internal_error("STRUCTURE DEFINITION ERROR");
        return -1;
    }
    // These codes are kept apart from the table, so they have to follow each new definition of the
    // two types.
    if (name == "FORM") engine.form_code = definition->typeCode();
    if (name == "UNDEFINEDRESULT") engine.undefined_result_code = definition->typeCode();
    // Beginning B inside A pushes A and makes B current. The next endDefinition brings A back, and
    // the one after that closes the outermost definition.
    if (engine.defining) engine.defining_names.push_back(engine.defining_name);
    engine.defining_name = name;
    definition->kind = kind;
    engine.defining = true;
    return 0;
}

void ZEKVariableStore::endDefinition() {
    ZekEngineData& engine = zek_engine_data();
    if (!engine.defining_names.empty()) {
        engine.defining_name = std::move(engine.defining_names.back());
        engine.defining_names.pop_back();
        return;
    }
    engine.defining_name.clear();
    engine.defining = false;
}

void ZEKVariableStore::defineMember(std::string_view member, std::string_view type_name) {
    ZekEngineData& engine = zek_engine_data();
    if (!engine.defining) {
        zek_internal_error("Member Definition must follow Define Object");
        return;
    }
    // The definition is looked up by the current name, so the member goes to the innermost type
    // being defined.
    ZEKObjectDefinition* definition = engine.definitions.find(engine.defining_name);
    if (definition == nullptr || !definition->addMember(member, type_name)) {
        zek_internal_error("STRUCTURE DEFINITION ERROR");
    }
}

// Does the same as defineMember but tells the caller whether it worked, and raises a routine error
// when no definition is open.
bool ZEKVariableStore::defineMemberChecked(std::string_view member, std::string_view type_name) {
    if (!zek_engine_data().defining) {
        zek_routine_error(46, 93, true);
        return false;
    }
    ZEKObjectDefinition* definition = zek_engine_data().definitions.find(zek_engine_data().defining_name);
    if (definition == nullptr || !definition->addMember(member, type_name)) {
        zek_internal_error("STRUCTURE DEFINITION ERROR");
        return false;
    }
    return true;
}

// Gives a name a type code before its members are known, so that other types can refer to it. It
// does not open a definition: the current one, if any, stays current.
int32_t ZEKVariableStore::declareType(std::string_view name) {
    ZekEngineData& engine = zek_engine_data();
    if (ZEKObjectDefinition* known = engine.definitions.find(name)) return known->typeCode();
    engine.all_definitions.push_back(std::make_unique<ZEKObjectDefinition>(name, ++engine.type_code_counter));
    ZEKObjectDefinition* definition = engine.all_definitions.back().get();
    engine.definitions.add(name, definition);
    return definition->typeCode();
}

int32_t ZEKVariableStore::typeCodeOfObjectName(std::string_view name) {
    const ZEKObjectDefinition* definition = definitionOfName(name);
    // Loading is tried only when the name is unknown. The table is then searched again, because
    // the loader answers just yes or no.
    if (definition == nullptr && zek_load_object_definition(name)) definition = definitionOfName(name);
    return definition != nullptr ? definition->typeCode() : -1;
}

// This test can change the store, as it may load the type. isKnownTypeName asks the same question
// without loading anything.
bool ZEKVariableStore::typeExists(std::string_view name) {
    if (is_value_type_name(name) || definitionOfName(name) != nullptr) return true;
    // A load that succeeds is not enough: the type must now be filed under exactly this name.
    if (zek_load_object_definition(name)) return definitionOfName(name) != nullptr;
    ZekEngineData& engine = zek_engine_data();
    // A failed load must leave no half-read type behind.
    if (engine.defining) endDefinition();
    if (ZEKObjectDefinition* partial = engine.definitions.removeKey(name)) partial->destroy();
    return false;
}

bool ZEKVariableStore::isKnownTypeName(std::string_view name) {
    return is_value_type_name(name) || definitionOfName(name) != nullptr;
}

bool ZEKVariableStore::isBuiltInTypeName(std::string_view name) {
    std::string upper(name);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
    return upper == "REAL" || upper == "STRING" || upper == "BOOLEAN" || upper == "ARRAY";
}

// A name nobody has defined may be defined, and so may one whose definition is of the library
// kind. Value types and types of other kinds are refused, ERROR among them, since the store
// defines it with the program kind.
bool ZEKVariableStore::isUserDefinableType(std::string_view name) {
    if (is_value_type_name(name)) return false;
    const ZEKObjectDefinition* definition = definitionOfName(name);
    return definition == nullptr || definition->kind == kZekLibraryKind;
}

// An unknown type gives false, and no attempt is made to load it.
bool ZEKVariableStore::hasMember(std::string_view type_name, std::string_view member) {
    const ZEKObjectDefinition* definition = definitionOfName(type_name);
    return definition != nullptr && definition->find(member) != nullptr;
}

ZEKObjectDefinition* ZEKVariableStore::definitionOfName(std::string_view name) {
    return zek_engine_data().definitions.find(name);
}

}  // namespace krv
