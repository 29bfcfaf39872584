// The kinds of scope: where each takes its store and its source, and what it
// does when it finishes, after each line and when the stack falls back to it.
#include <algorithm>

#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/sources/file_manager.h"
#include "language/macro/scopes/zek_scope.h"
#include "language/macro/varstore/local_variable_store.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_processor.h"

namespace krv {
namespace {

// Type names compare without regard to case; ANY on either side matches.
bool same_type_name(std::string_view a, std::string_view b) {
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    const auto equal = [&](std::string_view x, std::string_view y) {
        return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(), [&](char p, char q) {
                   return upper(p) == upper(q);
               });
    };
    return equal(a, "ANY") || equal(b, "ANY") || equal(a, b);
}

}  // namespace

ZEKNestedScope::ZEKNestedScope(ZEKLocalVariableStore& store) : ZEKScope("Suspended Macro") {
    kind_ = zek_kind::command;
    store_ = &store;
    zek_file_manager().newInputBuffer(" $M- Input", source_);
}

ZEKInternalCommand::ZEKInternalCommand(ZEKLocalVariableStore& store) : ZEKScope("Internal Command") {
    kind_ = zek_kind::command;
    store_ = &store;
    zek_file_manager().newInputBuffer(" SPDOIT Input", source_);
}

ZEKInteractiveScope::ZEKInteractiveScope(std::string name) : ZEKScope(std::move(name)) {
    kind_ = zek_kind::command;
    own_store_ = std::make_unique<ZEKLocalVariableStore>();
    store_ = own_store_.get();
    zek_file_manager().newInputBuffer(this->name(), source_);
}

void ZEKInteractiveScope::lineDone() { store_->clearTemporaries(); }

[[gnu::hot]] void ZEKInteractiveScope::reset() {
    // A line read but not run (the command ended at an error before it)
    // belongs to the command that ended, not to the next one.
    drop_line_in_hand();
    source_.clear();
    zek_run_state().execution = true;
    delete_blocks();
    setCurrentBlock(this);
}

ZEKFileScope::ZEKFileScope(std::string name, int32_t kind) : ZEKScope(std::move(name)) {
    kind_ = kind;
    own_store_ = std::make_unique<ZEKLocalVariableStore>();
    store_ = own_store_.get();
}

ZEKFileScope::~ZEKFileScope() { zek_trace_line("Destroying File Scope object"); }

void ZEKFileScope::finish() {
    finished_ = true;
    // A command the file left incomplete (an object definition without its
    // end) must not swallow the caller's next line.
    if (!ci_at_root_start()) ci_restart_at_root();
    for (ZEKBaseScope* block = currentBlock(); block != this; block = block->owner()) {
        block->exitCleanUp(*store_);
    }
    setCurrentBlock(this);
}

void ZEKFileScope::lineDone() { store_->clearTemporaries(); }

void ZEKFileScope::addArgument(ZEKVariable* argument) { arguments_.push_back(argument); }

ZEKVariable* ZEKFileScope::nextArgument() {
    if (next_argument_ == arguments_.size()) return nullptr;
    ZEKVariable* argument = arguments_[next_argument_++];
    if (next_argument_ == arguments_.size()) {
        arguments_.clear();
        next_argument_ = 0;
    }
    return argument;
}

bool ZEKFileScope::bindArgument(ZEKVariable* argument, std::string_view parameter, std::string_view type_name) {
    if (argument == nullptr || !same_type_name(argument->typeName(), type_name)) return false;
    return store_->createReference(parameter, *argument) != nullptr;
}

ZEKMacroScope::ZEKMacroScope(std::string name) : ZEKFileScope(std::move(name), zek_kind::macro) {
    zek_trace_line("Instantiating Macro Scope object");
}

ZEKMacroScope::~ZEKMacroScope() { zek_trace_line("Destroying Macro Scope object"); }

void ZEKMacroScope::finish() {
    CIPOPL();
    ZEKFileScope::finish();
}

ZEKFunctionScope::ZEKFunctionScope(std::string name) : ZEKFileScope(std::move(name), zek_kind::function) {
    zek_trace_line("Instantiating Function Scope object");
}

ZEKFunctionScope::~ZEKFunctionScope() { zek_trace_line("Destroying Function Scope object"); }

}  // namespace krv
