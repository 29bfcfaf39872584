// The routine layer's entries on the scopes of the stack.
#include <algorithm>
#include <string>

#include "language/macro/command_engine.h"
#include "language/macro/engine/run_state.h"
#include "runtime/output/channels.h"

namespace krv {

// The count is limited to the span's size, so 80 with a span of 72 codes pushes 72. A count below
// 1 pushes nothing, not even an empty line.
void ZEKPSL(std::span<const int32_t> codes, int32_t count) {
    if (count < 1 || !zek_need_scope()) return;
    // The codes are a line the scope handed out, converted already.
    zek_top_scope().pushLine(CommandText(codes.first(std::min(codes.size(), static_cast<std::size_t>(count)))), true);
}

[[gnu::hot]] void ZEKRDL(std::span<int32_t> buffer, int32_t& length) {
    // Set before the scope is looked for, so a caller without a running engine gets -1 and not an
    // old length.
    length = -1;
    if (zek_need_scope()) zek_top_scope().readLine(buffer, length);
}

void ZEKACT(int32_t& step) {
    if (zek_need_scope()) zek_top_scope().doAction(step);
}

void ZEKFCS() {
    if (zek_need_scope()) zek_top_scope().finish();
}

// Finishes each scope from the bottom of the stack up, the "Input" scope included; the scopes stay
// on the stack.
void ZEKFAS() {
    // finish may make blocks clean up, but never changes the stack.
    for (const std::unique_ptr<ZEKScope>& scope : zek_run_state().stack) scope->finish();
}

void ZEKABN() {
    if (!zek_need_scope()) return;
    zek_top_scope().finish();
    zek_run_state().abandon = true;
}

// A scope that is a command ignores the request.
void ZEKSUS() {
    if (zek_need_scope() && !zek_top_scope().isCommand()) zek_top_scope().requestSuspend();
}

// Searches from the top down and stops at the first scope that had a suspend request, so one call
// answers one request. Index 0, the "Input" scope, is not asked.
void ZEKRES() {
    const auto& stack = zek_run_state().stack;
    for (auto at = static_cast<std::ptrdiff_t>(stack.size()) - 1; at >= 1; --at) {
        if (stack[static_cast<std::size_t>(at)]->takeSuspendRequest()) return;
    }
}

// Without a scope this does nothing and, unlike the entries that use zek_need_scope, notes nothing
// on the error stream.
void ZEKSKP() {
    if (zek_started()) zek_top_scope().skipRestOfLine();
}

// True with only the "Input" scope on the stack, and also before the start, when the depth is 0.
bool ZEKTOP() { return zek_depth() <= 1; }

bool ZEKISF() { return zek_started() && zek_top_scope().isFunction(); }

// Looks at the whole stack, where ZEKISF asks the top scope alone; an empty stack gives false.
bool ZEKAFN() {
    const auto& stack = zek_run_state().stack;
    return std::any_of(stack.begin(), stack.end(), [](const auto& scope) { return scope->isFunction(); });
}

void ZEKLST() {
    const auto& stack = zek_run_state().stack;
    OCPUSH();
    OCSEL("CPMES");
    if (stack.size() < 2) {
        OCTEXT("No ZEK Functions or macros being run");
        OCFLSH();
    }
    // Levels are stack indexes, listed from the top down without the "Input" scope: three scopes
    // give levels 2 and 1. The signed index lets an empty stack start at -1 and end at once.
    for (auto at = static_cast<std::ptrdiff_t>(stack.size()) - 1; at >= 1 && stack.size() >= 2; --at) {
        const ZEKScope& scope = *stack[static_cast<std::size_t>(at)];
        OCTEXT(std::string(scope.description()) + " level " + std::to_string(at) + ": " + scope.name() + " at line " +
               std::to_string(scope.source().currentLine()));
        OCFLSH();
    }
    OCPOP();
}

}  // namespace krv
