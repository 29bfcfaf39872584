/*
 * Writes the macro engine's state to a binary stream and reads it back, so that a run can go on
 * after a module switch. The stream holds a few flags, then the variables of the base store, then
 * the scopes from the bottom up, each led by its kind and name. The restore reads these fields in
 * the order the save writes them, so a change to one side needs its match in the other. Restored
 * scopes are gathered in a list before any goes onto the stack.
 */
#include "language/macro/engine_switch.h"

#include <memory>
#include <string>
#include <vector>

#include "language/macro/command_engine.h"
#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/engine/entry_trace.h"
#include "language/macro/engine/error_objects.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/engine_data.h"
#include "language/macro/engine_errors.h"
#include "language/macro/scopes/zek_scope.h"
#include "language/macro/sources/file_manager.h"
#include "language/macro/variable/saved_record.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/binary_stream.h"
#include "language/macro/varstore/global_records.h"
#include "language/macro/varstore/local_variable_store.h"
#include "language/macro/varstore/store_records.h"
#include "platform/os/environment.h"
#include "system/process/process_timers.h"

namespace krv {
namespace {

constexpr std::string_view kDashes = "------------------------------------------------";
constexpr int32_t kLongestTypeName = 64;
constexpr int32_t kLongestScopeName = 4'096;

// The error pending at the switch cannot be handled in the next module: it
// is shown here, with where it was raised, and dropped.
void report_pending_error(int32_t token) {
    zek_error_stream(kDashes);
    zek_error_stream("");
    zek_error_stream("ERROR CONDITION OCCURRED WHILST MODULE SWITCHING");
    // Without an error object only the heading is shown between the dashes.
    if (const ZEKVariable* error = zek_error_object(token)) {
        if (const std::string text = zek_error_member_text(*error, "TEXT"); !text.empty()) zek_error_stream(text);
        zek_collect_call_stack();
        if (const ZEKVariable* stack = zek_call_stack(*error)) {
            // Starts before index 0 and stops at a negative answer, so gaps between defined
            // elements are skipped.
            for (int32_t index = stack->nextDefinedIndex(-1); index >= 0; index = stack->nextDefinedIndex(index)) {
                if (const ZEKVariable* line = stack->element(index)) zek_error_stream(zek_string_text(*line));
            }
        }
    }
    zek_error_stream(kDashes);
}

// Ends the run instead of answering, naming at most the first 32 characters of the type.
[[noreturn]] void unknown_type(const std::string& name) {
    zek_report_line("Unrecognised object transferred across module-switch:");
    zek_report_line("<" + name.substr(0, 32) + ">, type = -1");
    zek_fatal_error(" - ZEKLIB INDEX MAY BE CORRUPTED", 1, "variable");
}

// Null for a kind other than these two; the caller reports that and gives the stream up as
// unreadable.
std::unique_ptr<ZEKScope> scope_of_kind(int32_t kind) {
    if (kind == zek_kind::command) return std::make_unique<ZEKInteractiveScope>("Input");
    if (kind == zek_kind::macro) return std::make_unique<ZEKMacroScope>("Dummy Name");
    return nullptr;
}

}  // namespace

int32_t ZEKVNO() { return kZekSaveVersion; }

// False when a write or the final flush failed. A pending error is shown and not carried over.
bool zek_save_engine(int32_t file_token) {
    ZekRunState& run = zek_run_state();
    ZekEngineData& engine = zek_engine_data();
    if (run.pending_error != 0) {
        report_pending_error(run.pending_error);
        if (zek_started()) zek_top_scope().takeFunctionResult();
    }
    // Stands after the report, which still looks up the error object by its token.
    release_engine_errors();
    ZEKBinaryStream out(file_token, true);
    // The leading 0 fills the place where the restore reads a pending error. The chain stops at
    // the first write that fails.
    bool ok = out.writeInt(0) && out.writeBool(run.label_search) && out.writeBool(run.loop_skip) &&
              out.writeBool(engine.defining) && out.writeString(engine.defining_name);
    // Naming the base class calls its own saveOn, whatever the current store's class defines; the
    // restore names the base class in the same way.
    ok = ok && zek_current_store().ZEKVariableStore::saveOn(out);
    const std::vector<std::unique_ptr<ZEKScope>>& stack = run.stack;
    zek_store_log("SAVING: " + std::to_string(stack.size()) + " Scopes");
    ok = ok && out.writeUInt(static_cast<uint32_t>(stack.size()));
    // Bottom scope first, so that pushing the scopes in the order read rebuilds the same stack.
    for (std::size_t i = 0; i < stack.size(); ++i) {
        const ZEKScope& scope = *stack[i];
        zek_store_log("SAVING: Scope #" + std::to_string(i) + " Type " + std::to_string(scope.kind()) +
                      ", Name: " + scope.name());
        ok = ok && out.writeInt(scope.kind()) && out.writeString(scope.name()) && scope.saveOn(out);
    }
    // Kept apart from ok so that the flush runs even after a failed write; ok && out.flush() would
    // skip it.
    const bool flushed = out.flush();
    return ok && flushed;
}

bool ZEKSAV(int32_t file_token) {
    if (zek_entry_tracing()) zek_entry_trace(".(ZEKSAV  ->  " + std::to_string(file_token) + ")");
    return zek_save_engine(file_token);
}

int32_t zek_restore_engine(int32_t file_token) {
    ZekRunState& run = zek_run_state();
    ZekEngineData& engine = zek_engine_data();
    // Set before any scope is placed, because take_place starts the timers only when timing is on.
    if (const auto trace = os::get_environment("ZEKTRACE"); trace && *trace == "TIMES") run.timing = true;
    ZEKBinaryStream in(file_token, true);
    int32_t pending = 0;
    // The flags wait in locals until the scope count has been read, so a stream that breaks off
    // before that does not change them in the run state.
    bool label_search = false;
    bool loop_skip = false;
    int32_t defining = 0;
    std::string defining_name;
    if (!in.readInt(pending) || !in.readBool(label_search) || !in.readBool(loop_skip) || !in.readInt(defining) ||
        !in.readString(defining_name, kLongestTypeName)) {
        return engine_restore::unreadable;
    }
    // The front scope of the stack is used next, so the engine must have been started first.
    if (!zek_started()) return engine_restore::unreadable;
    std::string type_name;
    // type_name receives the name that unknown_type shows if the stream holds a type this engine
    // does not know.
    const int32_t globals = run.stack.front()->store().ZEKVariableStore::restoreFrom(in, &type_name);
    if (globals == zek_record::unknown_type) unknown_type(type_name);
    if (globals != zek_record::done) return engine_restore::unreadable;
    int32_t count = 0;
    // The upper bound also means that zek_push_scope cannot meet its depth limit when the scopes
    // go onto an emptied stack.
    if (!in.readInt(count) || count < 0 || count > ZekRunState::kMostScopes) return engine_restore::unreadable;
    run.label_search = label_search;
    run.loop_skip = loop_skip;
    run.pending_error = pending != 0 && engine.global_tokens.find(pending) != nullptr ? pending : 0;
    zek_store_log("");
    zek_store_log("RESTORING: " + std::to_string(count) + " Scopes");
    // The scopes are read aside and take the fresh "Input" scope's place
    // only once they all have been: a section that breaks off leaves the
    // engine as it started.
    std::vector<std::unique_ptr<ZEKScope>> restored;
    // Drops the lone scope of a fresh start, then pushes the gathered ones: with three read, the
    // depth goes from 1 to 0 to 3. A stack of another size is kept and added to. Timers are
    // started here because the scopes are pushed without passing through zek_enter_top_scope.
    const auto take_place = [&] {
        if (run.stack.size() == 1) zek_drop_scopes();
        for (std::unique_ptr<ZEKScope>& scope : restored) {
            if (!zek_push_scope(std::move(scope))) return false;
            if (run.timing) SYTIM0(zek_top_scope().timer());
        }
        return true;
    };
    for (int32_t i = 0; i < count; ++i) {
        int32_t kind = 0;
        std::string name;
        if (!in.readInt(kind) || !in.readString(name, kLongestScopeName)) return engine_restore::unreadable;
        zek_store_log("RESTORING: Scope Type: " + std::to_string(kind) + ", Name: " + name);
        // A function scope ends the restore. If it is the third of four, the two read before it
        // are still placed on the stack, and the rest of the stream stays unread.
        if (kind == zek_kind::function) {
            zek_raise_engine_error(89);
            take_place();
            return engine_restore::refused;
        }
        std::unique_ptr<ZEKScope> scope = scope_of_kind(kind);
        if (scope == nullptr) {
            zek_internal_error("ZEK SCOPE TYPE ERROR");
            return engine_restore::unreadable;
        }
        // The macro's own file, by the name it was opened with.
        if (kind == zek_kind::macro && !zek_file_manager().openSource(name, scope->sourceIterator(), false)) {
            zek_fatal_error("COMMUNICATIONS FILE NOT FOUND", 1686, "engine");
        }
        // A name in restoreUnknownType tells an unknown type, which is fatal, from a stream that
        // merely cannot be read.
        if (!scope->restoreFrom(in, 0)) {
            if (!scope->restoreUnknownType().empty()) unknown_type(scope->restoreUnknownType());
            return engine_restore::unreadable;
        }
        restored.push_back(std::move(scope));
    }
    if (!take_place()) return engine_restore::unreadable;
    return engine_restore::done;
}

int32_t ZEKRST(int32_t file_token) {
    if (zek_entry_tracing()) zek_entry_trace(".(ZEKRST  ->  " + std::to_string(file_token) + ")");
    return zek_restore_engine(file_token);
}

}  // namespace krv
