// Running commands: the text cut into lines and queued, and the drivers of
// the scope stack. The main driver runs the top scope until no scope can go
// on without new input, following scopes as they are pushed and taken off,
// and reports an error left pending once at the end. A run to a depth (an
// internal command, a callback) pushes its scope and drives until the stack
// is back where it was; it hands its error to its caller.
#include <algorithm>
#include <cstdint>
#include <string>

#include "language/macro/current_store.h"
#include "language/macro/command_engine.h"
#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/engine/entry_trace.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/engine_data.h"
#include "language/macro/engine_errors.h"
#include "language/macro/scopes/line_trace.h"
#include "language/macro/varstore/local_variable_store.h"
#include "module/sp/input_processor.h"
#include "system/process/command_mask.h"
#include "system/process/process_timers.h"

namespace krv {
namespace {

constexpr std::string_view kEnter = " -> ENTER [";
constexpr std::string_view kExit = " <-  EXIT [";
constexpr std::string_view kResume = " - RESUME [";

void trace_scope(std::string_view marker) {
    if (!zek_run_state().scope_trace) return;
    zek_line_trace().traceScope(zek_top_scope().name(), zek_depth() - 1, marker);
}

}  // namespace

void zek_enter_top_scope() {
    trace_scope(kEnter);
    if (zek_run_state().timing) {
        ZEKScope& top = zek_top_scope();
        SYTIM0(top.timer());
        top.calledTime() = 0.0F;
    }
}

void zek_take_off_top_scope() {
    ZekRunState& state = zek_run_state();
    ZEKScope& top = zek_top_scope();
    const int32_t depth = zek_depth() - 1;
    if (state.timing) {
        const float total = SYTIMF(top.timer());
        const float own = total - top.calledTime();
        if (depth >= 1) state.stack[static_cast<std::size_t>(depth) - 1]->calledTime() += total;
        zek_line_trace().writeTiming(top.name(), static_cast<int32_t>(own * 1000.0F),
                                     static_cast<int32_t>(total * 1000.0F), depth);
    }
    trace_scope(kExit);
    state.stack.pop_back();
}

namespace {

// Lines end at line feeds; a text ending in one has no empty last line, a
// text without any is one line, possibly empty.
[[gnu::hot]] void queue_lines(ZEKScope& scope, const CommandText& text) {
    SourceIterator& source = scope.sourceIterator();
    const std::span<const int32_t> codes = text.codes();
    auto start = codes.begin();
    auto at = std::find(start, codes.end(), '\n');
    if (at == codes.end()) {
        source.appendLine(text);
        return;
    }
    while (at != codes.end()) {
        source.appendLine(CommandText(std::span<const int32_t>(start, at)));
        start = at + 1;
        at = std::find(start, codes.end(), '\n');
    }
    if (start != codes.end()) source.appendLine(CommandText(std::span<const int32_t>(start, codes.end())));
}

}  // namespace

void zek_drive_to_depth(int32_t depth, SuspendRequests requests) {
    ZekRunState& state = zek_run_state();
    zek_enter_top_scope();
    int32_t previous = zek_depth();
    while (true) {
        zek_top_scope().processLines();
        if (state.stack.empty()) return;
        if (zek_depth() > previous) {
            zek_enter_top_scope();
            previous = zek_depth();
            continue;
        }
        if (zek_depth() <= depth) return;
        if (state.abandon) {
            while (zek_depth() > depth) zek_take_off_top_scope();
            if (zek_depth() >= 2) {
                trace_scope(kResume);
            } else {
                state.abandon = false;
            }
            state.execution = true;
            return;
        }
        ZEKScope& top = zek_top_scope();
        if (!top.isFinished() && requests != SuspendRequests::take_off_every_run) {
            if (requests == SuspendRequests::take_back && top.takeSuspendRequest()) {
                trace_scope(kResume);
                continue;
            }
            return;
        }
        zek_take_off_top_scope();
        if (zek_depth() <= depth) return;
        if (zek_depth() >= 2) trace_scope(kResume);
        state.execution = true;
        previous = zek_depth();
    }
}

namespace {

// The on-error mode 1 of the caller goes on in a scope it starts.
void copy_on_error_mode(ZEKScope& scope) {
    if (zek_depth() >= 1 && zek_top_scope().onErrorMode() == 1) scope.setOnErrorMode(1);
}

int32_t run_to_depth(std::unique_ptr<ZEKScope> scope) {
    ZekRunState& state = zek_run_state();
    const int32_t depth = zek_depth();
    if (zek_push_scope(std::move(scope))) zek_drive_to_depth(depth, SuspendRequests::end_the_run);
    const int32_t error = zek_take_pending_error();
    state.execution = true;
    return error;
}

}  // namespace

bool zek_push_scope(std::unique_ptr<ZEKScope> scope) {
    ZekRunState& state = zek_run_state();
    if (zek_depth() >= ZekRunState::kMostScopes) {
        zek_set_message_int(1, ZekRunState::kMostScopes);
        zek_routine_error(46, 101, true);
        return false;
    }
    state.stack.push_back(std::move(scope));
    return true;
}

void zek_set_action_callback(ZekActionEntry action) { zek_run_state().action = action; }

void zek_queue_command(const CommandText& text) {
    if (!zek_need_scope()) return;
    ZEKScope& top = zek_top_scope();
    queue_lines(top.isCommand() ? top : *zek_run_state().stack.front(), text);
}

void zek_count_refused_line(std::string_view start) {
    if (!zek_need_scope()) return;
    ZEKScope& top = zek_top_scope();
    (top.isCommand() ? top : *zek_run_state().stack.front()).takeRefusedLine(CommandText(start));
}

void zek_forget_secret_lines() {
    if (!zek_started()) return;
    for (const std::unique_ptr<ZEKScope>& scope : zek_run_state().stack) scope->forgetCurrentLine();
    ci_forget_handled_line();
}

[[gnu::hot]] int32_t zek_drive_stack() {
    if (!zek_need_scope()) return 1;
    ZekRunState& state = zek_run_state();
    int32_t previous = zek_depth();
    if (previous >= 2) zek_enter_top_scope();
    while (true) {
        state.abandon = false;
        zek_top_scope().processLines();
        if (state.stack.empty()) break;
        if (zek_depth() > previous) {
            zek_enter_top_scope();
            previous = zek_depth();
            continue;
        }
        if (zek_depth() <= 1) {
            // An abandon unwinds no further than the bottom scope: a callback
            // or nested run started after this line must not be unwound too.
            state.abandon = false;
            state.stack.front()->reset();
            break;
        }
        if (state.abandon) {
            while (zek_depth() > 1) zek_take_off_top_scope();
            state.execution = true;
            previous = zek_depth();
            continue;
        }
        ZEKScope& top = zek_top_scope();
        if (!top.isFinished()) {
            if (top.isSuspendRequested()) {
                // The commands typed meanwhile see the macro's local variables.
                zek_push_scope(std::make_unique<ZEKNestedScope>(top.store()));
            }
            break;
        }
        zek_take_off_top_scope();
        if (zek_engine_data().defining) zek_top_scope().store().endDefinition();
        if (zek_depth() >= 2) trace_scope(kResume);
        state.execution = true;
        previous = zek_depth();
    }
    if (state.pending_error == 0) return 0;
    zek_report_pending_error();
    return 1;
}

[[gnu::hot]] int32_t ZEKDO1(std::string_view text, int32_t length) {
    if (!zek_need_scope()) return 1;
    const bool traced = zek_entry_tracing();
    TimerRecord timer{};
    if (traced) SYTIM0(timer);
    const auto count = static_cast<std::size_t>(std::clamp<int64_t>(length, 0, static_cast<int64_t>(text.size())));
    if (length > 0) zek_queue_command(CommandText(text.substr(0, count)));
    if (traced) zek_entry_trace(".(ZEKDO1  ->  '" + mask_command_line(text.substr(0, count)) + "')");
    const int32_t result = zek_drive_stack();
    // A line with a password in it (a login) leaves no copy behind once the
    // stack is back at the bottom and nothing of it runs any more.
    // Most lines cannot hide anything: they are not masked to find that out.
    const std::string_view line = text.substr(0, count);
    if (zek_started() && zek_depth() <= 1 && command_line_may_hide(line) && mask_command_line(line) != line) {
        zek_forget_secret_lines();
    }
    if (traced) {
        const auto milliseconds = static_cast<int32_t>(SYTIMF(timer) * 1000.0F);
        zek_entry_trace(".(ZEKDO1  <-  " + std::to_string(result) + ") [" + std::to_string(milliseconds) + "msec]");
        zek_entry_trace("");
    }
    return result;
}

int32_t ZEKDRV() { return zek_drive_stack(); }

int32_t zek_run_command(const CommandText& text) {
    if (!zek_need_scope()) return 0;
    auto scope = std::make_unique<ZEKInternalCommand>(zek_top_scope().store());
    scope->setDefinitionFile(true);
    copy_on_error_mode(*scope);
    queue_lines(*scope, text);
    return run_to_depth(std::move(scope));
}

int32_t ZEKRIC(std::string_view text) { return zek_run_command(CommandText(text)); }

int32_t zek_run_callback(const CommandText& text, ZEKVariable& object) {
    if (!zek_need_scope()) return 0;
    auto scope = std::make_unique<ZEKInteractiveScope>("Callback Command");
    scope->setDefinitionFile(true);
    copy_on_error_mode(*scope);
    queue_lines(*scope, text);
    scope->store().createReference("THIS", object);
    return run_to_depth(std::move(scope));
}

int32_t ZEKCBK(std::string_view text, int32_t object) {
    if (!zek_need_scope()) return 0;
    ZEKVariable* variable = zek_current_store().variableOfTokenChecked(object);
    if (variable == nullptr) return zek_take_pending_error();
    return zek_run_callback(CommandText(text), *variable);
}

void zek_queue_forced_input(const CommandText& text) {
    if (!zek_need_scope()) return;
    auto scope = std::make_unique<ZEKInteractiveScope>("Forced Input");
    scope->takeLineOf(zek_top_scope());
    if (zek_push_scope(std::move(scope))) zek_queue_command(text);
}

void ZEKFIN(std::span<const int32_t> codes, int32_t count) {
    if (count < 1) return;
    zek_queue_forced_input(CommandText(codes.first(std::min(codes.size(), static_cast<std::size_t>(count)))));
}

}  // namespace krv
