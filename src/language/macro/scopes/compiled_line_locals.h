#pragma once
// What the compiled lines share: the line's text without its end, the
// characters of a name and its capitals as the scanner reads them, and a
// local variable found by the token it had the last time, else by its name.
#include <cstdint>
#include <string>
#include <string_view>

#include "language/macro/current_store.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/local_variable_store.h"

namespace krv {

inline std::string_view compiled_line_text(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
        line.remove_suffix(1);
    }
    return line;
}

inline bool compiled_line_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

inline bool compiled_line_name_character(char c) {
    return compiled_line_letter(c) || (c >= '0' && c <= '9') || c == '_';
}

// Only the named locals of the current store: a restore of globals may have
// renumbered the local, and its old token may now be a global's. A local made
// again or never found is looked for by its name once more; token follows.
inline ZEKVariable* compiled_line_local(std::string_view name, int32_t& token) {
    ZEKLocalVariableStore& store = zek_current_store();
    ZEKVariable* variable = token != 0 ? store.namedOfToken(token) : nullptr;
    if (variable == nullptr) {
        variable = store.variableOfName(name, false);
        token = variable != nullptr ? variable->token() : 0;
    }
    return variable;
}

// Where a local was found last: while its store's named variables stay as
// they were, the same lookup finds the same variable.
struct CompiledLocalMemo {
    const ZEKLocalVariableStore* store = nullptr;
    uint64_t changes = 0;
    ZEKVariable* variable = nullptr;
};

// The same, in the store a line's evaluation found current once for all its reads.
inline ZEKVariable* compiled_line_local(std::string_view name, int32_t& token, CompiledLocalMemo& memo,
                                        const ZEKLocalVariableStore& store) {
    if (memo.variable != nullptr && memo.store == &store && memo.changes == store.namedChanges() && token != 0 &&
        memo.variable->token() == token) {
        return memo.variable;
    }
    ZEKVariable* variable = compiled_line_local(name, token);
    memo = CompiledLocalMemo{&store, store.namedChanges(), variable};
    return variable;
}

inline ZEKVariable* compiled_line_local(std::string_view name, int32_t& token, CompiledLocalMemo& memo) {
    return compiled_line_local(name, token, memo, zek_current_store());
}

}  // namespace krv
