// ---- Variable sorting area ----------------------------------------------------
// The VAR command does not sort yet, so no area is kept for its keys.
#include "language/macro/variable_sorting.h"

namespace krv {

void initSortingArea() {}

}  // namespace krv

// ---- The macro library --------------------------------------------------------------
// No macro library is searched yet: every name is not found, no definition
// file is read, and the file manager keeps only the input-stream buffers of
// the scopes.
#include <algorithm>
#include <memory>

#include "language/macro/current_store.h"
#include "language/macro/engine_methods.h"
#include "language/macro/sources/file_manager.h"
#include "language/macro/varstore/local_variable_store.h"
#include "support/lasting_record.h"

namespace krv {

int32_t zek_get_path_name(std::span<const int32_t>, int32_t&, int32_t&) {
    return zek_current_store().createError(44, 33, "(44,33)   FNF:File not found", true, false);
}

bool zek_load_object_definition(std::string_view) { return false; }

ZEKFileManager& zek_file_manager() {
    static LastingRecord<ZEKFileManager> record;
    return record.get();
}

bool ZEKFileManager::openSource(std::string_view /*name*/, SourceIterator& /*iterator*/, bool /*search*/) {
    return false;
}

void ZEKFileManager::newInputBuffer(std::string_view name, SourceIterator& iterator) {
    buffers_.push_back(std::make_unique<SourceBuffer>(std::string(name)));
    iterator.attach(*buffers_.back());
}

void ZEKFileManager::deleteBuffer(SourceBuffer* buffer) {
    const auto held = std::find_if(buffers_.begin(), buffers_.end(),
                                   [buffer](const std::unique_ptr<SourceBuffer>& b) { return b.get() == buffer; });
    if (held != buffers_.end()) buffers_.erase(held);
}

}  // namespace krv

// ---- Creating and constructing objects --------------------------------------------------
// Without the macro library no constructor written in the language is found;
// constructors filed by the program run.
#include <vector>

#include "language/macro/engine_data.h"
#include "language/macro/engine_errors.h"
#include "language/macro/variable/zek_variable.h"

namespace krv {

bool zek_create_object(std::string_view name, std::string_view type_name, bool global,
                       std::span<const int32_t> arguments, int32_t& token) {
    ZEKVariable* variable = zek_current_store().CreateVariable(name, type_name, global);
    if (variable == nullptr) {
        token = zek_take_pending_error();
        return false;
    }
    if (arguments.empty() &&
        (variable->typeCode() < zek_type::first_object || variable->typeCode() == zek_engine_data().form_code)) {
        token = variable->token();
        return true;
    }
    return zek_construct_object(*variable, type_name, arguments, token);
}

bool zek_construct_object(ZEKVariable& variable, std::string_view type_name, std::span<const int32_t> arguments,
                          int32_t& token) {
    std::vector<int32_t> call(1, variable.token());
    call.insert(call.end(), arguments.begin(), arguments.end());
    const bool lvalue = variable.lValue();
    variable.setlValue(true);
    int32_t result = 0;
    const bool constructed = zek_current_store().invokeMethod(type_name, call, result);
    variable.setlValue(lvalue);
    if (constructed) {
        token = variable.token();
        return true;
    }
    if (result != 0) {
        token = result;
        return false;
    }
    if (!arguments.empty()) {
        zek_set_message_name(1, type_name);
        const ZEKVariable* error = zek_current_store().createErrorFromMessage(46, 58);
        token = error == nullptr ? 0 : error->token();
        return false;
    }
    token = variable.token();
    return true;
}

}  // namespace krv

// ---- Scope actions ------------------------------------------------------------------
// The actions of definitions, arguments, returns, error modes, the macro
// library, the engine's commands and loops over arrays and gadgets are not
// built: such an action says so and abandons its command.
#include "language/macro/scopes/scope_actions.h"
#include "module/krvact/action_stand_in.h"

namespace krv {

void zek_scope_action(ZEKScope& /*scope*/, int32_t /*action*/) { action_not_available("ZEKACT"); }

}  // namespace krv

// ---- Variables named by the command language ------------------------------------
// Until the engine's variable actions exist, a variable token becomes a name
// group of its own (kind 1), whose value the engine's name entries read.
#include "language/macro/variable_names.h"
#include "module/sp/scanner_values.h"
#include "module/sp/token_accessors.h"

namespace krv {
namespace {

struct VariableNameRecord {
    std::array<int32_t, 3 + 2 + kShortNameCharacters> group{};
    int32_t words = 0;
};

VariableNameRecord& variable_name() {
    static VariableNameRecord record;
    return record;
}

void name_group(std::string_view marks) {
    VariableNameRecord& record = variable_name();
    const ValueText<kShortNameCharacters>& name = scanner_values().variable;
    const int32_t n = static_cast<int32_t>(marks.size()) + std::clamp(name.length, 0, kShortNameCharacters);
    record.group = {};
    record.group[0] = kWholeVariable;
    record.group[2] = n;
    std::size_t at = 3;
    for (const char c : marks) record.group[at++] = c;
    for (int32_t i = 0; at < static_cast<std::size_t>(3 + n); ++i) record.group[at++] = name.text[static_cast<std::size_t>(i)];
    record.words = 3 + n;
}

}  // namespace

void VARID(int32_t& step) {
    if (step == 1) name_group("!");
    if (step == 2) name_group("!!");
    if (step == 5) {
        const VariableNameRecord& record = variable_name();
        TKVARS(std::span<const int32_t>(record.group).first(static_cast<std::size_t>(record.words)));
    }
}

}  // namespace krv

// ---- Functions called by the expression actions ------------------------------------------
// No macro library is searched yet: every function is one that is not found,
// and the error that says so is the call's result.
#include "language/macro/engine_errors.h"
#include "language/macro/engine_methods.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/macro_variables.h"
#include "language/macro/scopes/zek_scope.h"

namespace krv {

void ZEKFNC(std::string_view /*name*/, int32_t /*length*/, std::span<const int32_t> /*arguments*/,
            int32_t /*count*/) {
    zek_raise_error(46, 58, "ZEK: Function not found");
}

int32_t ZEKFRS(std::span<char> type) {
    int32_t token = zek_top_scope().takeFunctionResult();
    if (zek_run_state().pending_error != 0) token = zek_take_pending_error();
    if (token != 0) ZEKGTY(token, type);
    return token;
}

}  // namespace krv

// ---- Starting a macro file -------------------------------------------------------------
// Without the macro library a macro file is read whole by its name as given,
// through the file layer, which refuses a name it cannot open.
#include <array>
#include <string>

#include "language/macro/calls/code_starts.h"
#include "language/macro/command_engine.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"

namespace krv {

int32_t ZEKMAC(std::span<const int32_t> name, int32_t length) {
    std::string file;
    for (const int32_t code : name.first(std::min(name.size(), static_cast<std::size_t>(std::max(length, 0))))) {
        file += static_cast<char>(code & 0xFF);
    }
    int32_t token = 0;
    if (!FHFIND(file, "OLD, READ", "ST, VAR 1024", token)) return 7;
    auto macro = std::make_unique<ZEKMacroScope>(file);
    SourceIterator reading;
    zek_file_manager().newInputBuffer(file, reading);
    std::array<char, 1024> line{};
    int32_t used = 0;
    while (FHRLIN(token, line, used)) {
        reading.appendLine(CommandText(std::string_view(line.data(), static_cast<std::size_t>(std::max(used, 0)))));
    }
    FHLOSE(token, "KEEP");
    macro->sourceIterator().attach(*reading.buffer());
    ZEKScope& caller = zek_top_scope();
    if (caller.onErrorMode() == 1) macro->setOnErrorMode(1);
    if (!zek_push_scope(std::move(macro))) return 7;
    caller.markFinished();
    return 0;
}

}  // namespace krv
