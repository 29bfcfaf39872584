// Reading the definition files of forms and object types: each runs in a
// file scope of its own, read to define, which lives only for its load.
#include <algorithm>
#include <string>

#include "language/macro/calls/code_starts.h"
#include "language/macro/command_engine.h"
#include "language/macro/current_store.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/engine_data.h"
#include "language/macro/engine_errors.h"
#include "language/macro/engine_methods.h"
#include "language/macro/scopes/zek_scope.h"
#include "language/macro/sources/file_manager.h"
#include "language/macro/varstore/local_variable_store.h"
#include "module/sp/input_records.h"

namespace krv {
namespace {

// A file scope over the library file of the name and extension, read to
// define; null when the library has no such file.
std::unique_ptr<ZEKFileScope> definition_scope(std::string_view name, std::string_view extension) {
    const std::string lower = zek_lower_case(name);
    auto scope = std::make_unique<ZEKFileScope>(lower);
    scope->setDefinitionFile(true);
    if (!zek_file_manager().openSource(lower + std::string(extension), scope->sourceIterator(), true)) return nullptr;
    return scope;
}

void copy_on_error_mode(ZEKScope& scope) {
    if (zek_depth() >= 1 && zek_top_scope().onErrorMode() == 1) scope.setOnErrorMode(1);
}

}  // namespace

int32_t zek_load_form_file(std::string_view form_name) {
    std::unique_ptr<ZEKFileScope> scope = definition_scope(form_name, ".zekfrm");
    if (scope == nullptr) return -1;
    const int32_t depth = zek_depth();
    if (!zek_push_scope(std::move(scope))) return -1;
    ZekRunState& state = zek_run_state();
    // The file's lines go through the parser while the command that asked
    // for the form is still under way: that command's parse state and line
    // come back afterwards, so that an error it raises next goes back to the
    // start of its own line, not into the definition the file ended.
    const CiInterpreter asking_state = ci_interpreter();
    const CiLineBuffer asking_line = ci_line_buffer();
    zek_enter_top_scope();
    state.execution = true;
    zek_top_scope().processLines();
    state.execution = true;
    // Taken off after its one run, with whatever it started meanwhile.
    while (zek_depth() > depth) zek_take_off_top_scope();
    ci_interpreter() = asking_state;
    ci_line_buffer() = asking_line;
    return 0;
}

int32_t zek_show_form_file(std::string_view form_name) {
    std::unique_ptr<ZEKFileScope> scope = definition_scope(form_name, ".zekfrm");
    if (scope == nullptr) return 7;
    const int32_t depth = zek_depth();
    copy_on_error_mode(*scope);
    if (!zek_push_scope(std::move(scope))) return 7;
    zek_drive_to_depth(depth, SuspendRequests::end_the_run);
    zek_run_state().execution = true;
    ZEKVariable* form = zek_current_store().variableOfName(form_name, true);
    if (form == nullptr) return 0;
    int32_t token = 0;
    if (zek_construct_object(*form, form_name, {}, token)) return 0;
    zek_set_pending_error(token);
    return 7;
}

int32_t ZEKFRM(std::string_view form_name, int32_t length) {
    const auto n = static_cast<std::size_t>(std::clamp<int32_t>(length, 0, static_cast<int32_t>(form_name.size())));
    return zek_show_form_file(form_name.substr(0, n));
}

bool zek_load_object_definition(std::string_view type_name) {
    ZekRunState& state = zek_run_state();
    std::unique_ptr<ZEKFileScope> scope = definition_scope(type_name, ".zekobj");
    if (scope == nullptr) {
        state.execution = true;
        return false;
    }
    const int32_t depth = zek_depth();
    copy_on_error_mode(*scope);
    if (!zek_push_scope(std::move(scope))) {
        state.execution = true;
        return false;
    }
    zek_drive_to_depth(depth, SuspendRequests::take_off_every_run);
    // A file that ended inside its type's definition ends the definition.
    if (zek_engine_data().defining) zek_current_store().endDefinition();
    state.execution = true;
    return state.pending_error == 0;
}

}  // namespace krv
