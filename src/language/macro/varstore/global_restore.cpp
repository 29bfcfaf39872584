// The global variables read back for the forms restore. The block comes from
// a file, so it is read whole and checked before the live globals are
// touched: every token a record names must be the token of another record,
// held by one holder at most and never by itself or in a ring; every type and
// name must follow the engine's rules (a type name reaches the macro library
// as a file name when its type is loaded); texts and counts have their
// limits. Only then are the live globals destroyed and the saved ones made
// with their saved tokens.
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
#include "language/macro/varstore/local_variable_store.h"
#include "language/macro/varstore/variable_store.h"
#include "module/sp/scanner_values.h"

namespace krv {
namespace {

constexpr int32_t kLongestName = kShortNameCharacters;
constexpr int32_t kMostHolds = 1'000;

struct SavedVariable {
    int32_t token = 0;
    bool set = false;
    bool lvalue = true;
    int32_t undeletable = 0;
    int32_t code = 0;
    ZEKObjectDefinition* definition = nullptr;
    double real = 0.0;
    bool boolean = false;
    std::vector<int32_t> text;
    int32_t iteration = -1;
    std::vector<std::pair<int32_t, int32_t>> elements;
    int32_t target = 0;
    std::vector<std::pair<std::string, int32_t>> members;
};

struct SavedGlobals {
    int32_t counter = 0;
    std::vector<SavedVariable> variables;
    std::vector<std::pair<std::string, int32_t>> names;
};

// Letters, digits and '_' , 1 to 64 of them, not beginning with a digit.
bool engine_name(std::string_view name) {
    if (name.empty() || name.size() > static_cast<std::size_t>(kLongestName)) return false;
    if (std::isdigit(static_cast<unsigned char>(name.front())) != 0) return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; });
}

class Reader {
public:
    explicit Reader(int32_t token) : in_(token) {}

    int32_t read(SavedGlobals& saved) {
        int32_t count = 0;
        if (!in_.readInt(saved.counter) || !in_.readInt(count)) return global_restore::unreadable;
        if (saved.counter < 0 || count < 0) return global_restore::invalid;
        for (int32_t i = 0; i < count; ++i) {
            SavedVariable& variable = saved.variables.emplace_back();
            if (const int32_t status = record(variable); status != global_restore::done) return status;
        }
        if (!in_.readInt(count)) return global_restore::unreadable;
        if (count < 0) return global_restore::invalid;
        for (int32_t i = 0; i < count; ++i) {
            auto& [name, token] = saved.names.emplace_back();
            if (const int32_t status = text(name, kLongestName); status != global_restore::done) return status;
            if (!in_.readInt(token)) return global_restore::unreadable;
            if (!engine_name(name)) return global_restore::invalid;
        }
        return global_restore::done;
    }

private:
    // A text: done, unreadable, or invalid when it is longer than most.
    int32_t text(std::string& out, int32_t most) {
        int32_t length = 0;
        if (!in_.readInt(length)) return global_restore::unreadable;
        if (length < 0 || length > most) return global_restore::invalid;
        return in_.readBytes(out, length) ? global_restore::done : global_restore::unreadable;
    }

    int32_t record(SavedVariable& variable) {
        std::string type;
        if (!in_.readInt(variable.token) || !in_.readBool(variable.set) || !in_.readBool(variable.lvalue) ||
            !in_.readInt(variable.undeletable)) {
            return global_restore::unreadable;
        }
        if (const int32_t status = text(type, kLongestName); status != global_restore::done) return status;
        if (variable.token < 1 || variable.undeletable < 0 || variable.undeletable > kMostHolds || !engine_name(type)) {
            return global_restore::invalid;
        }
        variable.code = ZEKVariable::typeCodeOf(type);
        if (variable.code < 0 || variable.code == zek_type::any) return global_restore::invalid;
        switch (variable.code) {
            case zek_type::untyped: return global_restore::done;
            case zek_type::real: return in_.readDouble(variable.real) ? global_restore::done : global_restore::unreadable;
            case zek_type::boolean:
                return in_.readBool(variable.boolean) ? global_restore::done : global_restore::unreadable;
            case zek_type::string: return string_value(variable);
            case zek_type::array: return array_value(variable);
            case zek_type::reference:
                if (!in_.readInt(variable.target)) return global_restore::unreadable;
                return variable.target < 1 ? global_restore::invalid : global_restore::done;
            default: return object_value(variable, type);
        }
    }

    int32_t string_value(SavedVariable& variable) {
        int32_t length = 0;
        if (!in_.readInt(length)) return global_restore::unreadable;
        if (length < 0 || length > kZekLongestRestoredString) return global_restore::invalid;
        variable.text.resize(static_cast<std::size_t>(length));
        for (int32_t& c : variable.text) {
            if (!in_.readInt(c)) return global_restore::unreadable;
        }
        return global_restore::done;
    }

    int32_t array_value(SavedVariable& variable) {
        int32_t count = 0;
        if (!in_.readInt(variable.iteration) || !in_.readInt(count)) return global_restore::unreadable;
        if (count < 0) return global_restore::invalid;
        for (int32_t i = 0; i < count; ++i) {
            auto& [index, token] = variable.elements.emplace_back();
            if (!in_.readInt(index) || !in_.readInt(token)) return global_restore::unreadable;
            if (token < 1) return global_restore::invalid;
        }
        return global_restore::done;
    }

    int32_t object_value(SavedVariable& variable, const std::string& type) {
        std::string name;
        int32_t count = 0;
        if (const int32_t status = text(name, kLongestName); status != global_restore::done) return status;
        if (!in_.readInt(count)) return global_restore::unreadable;
        variable.definition = zek_engine_data().definitions.find(type);
        if (name != type || count < 0 || variable.definition == nullptr ||
            variable.definition->kind == kZekObjectLayerKind || variable.definition->obsolete) {
            return global_restore::invalid;
        }
        for (int32_t i = 0; i < count; ++i) {
            auto& [member, token] = variable.members.emplace_back();
            if (const int32_t status = text(member, kLongestName); status != global_restore::done) return status;
            if (!in_.readInt(token)) return global_restore::unreadable;
            if (token < 1 || variable.definition->find(member) == nullptr) return global_restore::invalid;
        }
        return global_restore::done;
    }

    ZEKBinaryStream in_;
};

// Whether every token named is a record's, held once, and every holder
// chain ends.
bool consistent(const SavedGlobals& saved) {
    std::unordered_map<int32_t, std::size_t> at;
    for (std::size_t i = 0; i < saved.variables.size(); ++i) {
        const SavedVariable& variable = saved.variables[i];
        if (variable.token > saved.counter || !at.emplace(variable.token, i).second) return false;
    }
    std::unordered_map<int32_t, int32_t> holder;
    const auto hold = [&](int32_t owner, int32_t part) {
        return part != owner && at.contains(part) && holder.emplace(part, owner).second;
    };
    for (const SavedVariable& variable : saved.variables) {
        for (const auto& [index, token] : variable.elements) {
            if (!hold(variable.token, token)) return false;
        }
        std::unordered_set<std::string_view> member_names;
        for (const auto& [name, token] : variable.members) {
            if (!member_names.insert(name).second || !hold(variable.token, token)) return false;
        }
        if (variable.code == zek_type::reference && !at.contains(variable.target)) return false;
    }
    // Each chain of holders is walked once: a token met again on the walk
    // under way closes a ring, one settled before ends the walk.
    std::unordered_map<int32_t, bool> settled;  // false: on the walk under way
    for (const auto& [part, owner] : holder) {
        std::vector<int32_t> walk;
        int32_t up = part;
        while (true) {
            if (const auto seen = settled.find(up); seen != settled.end()) {
                if (!seen->second) return false;
                break;
            }
            settled.emplace(up, false);
            walk.push_back(up);
            const auto next = holder.find(up);
            if (next == holder.end()) break;
            up = next->second;
        }
        for (const int32_t token : walk) settled[token] = true;
    }
    std::unordered_set<std::string_view> names;
    for (const auto& [name, token] : saved.names) {
        if (!names.insert(name).second || !at.contains(token) || holder.contains(token)) return false;
    }
    return true;
}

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

void make_restored(const SavedGlobals& saved) {
    ZekEngineData& engine = zek_engine_data();
    static constexpr int32_t kNoCharacter = 0;
    for (const SavedVariable& record : saved.variables) {
        ZEKVariable* variable = engine.variables.take();
        variable->issue(record.token, ++engine.serial_counter);
        variable->setType(record.code);
        if (record.code >= zek_type::first_object) variable->setDefinition(record.definition);
        if (record.code == zek_type::real) variable->setReal(record.real);
        if (record.code == zek_type::boolean) variable->setBool(record.boolean);
        if (record.code == zek_type::string) {
            variable->setValue(record.text.empty() ? &kNoCharacter : record.text.data(),
                               static_cast<int32_t>(record.text.size()));
        }
        if (record.code == zek_type::array) variable->setIterationIndex(record.iteration);
        variable->setSetFlag(record.set);
        variable->setlValue(record.lvalue);
        for (int32_t i = 0; i < record.undeletable; ++i) variable->setDeletable(false);
        engine.global_tokens.insert(variable);
    }
    for (const SavedVariable& record : saved.variables) {
        ZEKVariable* variable = engine.global_tokens.find(record.token);
        for (const auto& [index, token] : record.elements) variable->replace(index, engine.global_tokens.find(token));
        for (const auto& [name, token] : record.members) variable->addMember(name, engine.global_tokens.find(token));
        if (record.code == zek_type::reference) variable->setReference(*engine.global_tokens.find(record.target));
    }
    for (const auto& [name, token] : saved.names) engine.global_names.add(name, engine.global_tokens.find(token));
    engine.global_view.rebuild = true;
}

}  // namespace

int32_t ZEKRGV(int32_t token) {
    if (ZEKAFN()) {
        zek_raise_engine_error(90);
        return global_restore::refused;
    }
    SavedGlobals saved;
    if (const int32_t status = Reader(token).read(saved); status != global_restore::done) return status;
    if (!consistent(saved)) return global_restore::invalid;
    ZekEngineData& engine = zek_engine_data();
    if (engine.token_counter < saved.counter) engine.token_counter = saved.counter;
    destroy_live_globals(saved.counter);
    make_restored(saved);
    const std::vector<std::unique_ptr<ZEKScope>>& scopes = zek_run_state().stack;
    for (const std::unique_ptr<ZEKScope>& scope : scopes) scope->store().renumberRestored(saved.counter);
    // Before the engine starts the entries work on a store of their own.
    if (scopes.empty()) zek_current_store().renumberRestored(saved.counter);
    return global_restore::done;
}

}  // namespace krv
