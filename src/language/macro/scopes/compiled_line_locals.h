#pragma once
// What the compiled lines share: the line's text without its end, the
// characters of a name and its capitals as the scanner reads them, a reader
// of the line's text, and a local variable found by the token it had the
// last time, else by its name.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "language/macro/calls/code_starts.h"
#include "language/macro/scopes/compiled_call_slot.h"
#include "language/macro/current_store.h"
#include "language/macro/engine_data.h"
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

// A compiled line's text read from its start: blanks, single characters,
// names in capitals as the scanner reads them, local variables after their
// single mark.
class CompiledLineReader {
public:
    static constexpr std::size_t kNameLimit = 64;

    explicit CompiledLineReader(std::string_view text) : text_(text) {}

    void skip_blanks() {
        while (position_ < text_.size() && (text_[position_] == ' ' || text_[position_] == '\t')) ++position_;
    }
    bool at_end() {
        skip_blanks();
        return position_ == text_.size();
    }
    // The character where the reading stands, no blank before it.
    bool take_here(char c) {
        if (position_ < text_.size() && text_[position_] == c) {
            ++position_;
            return true;
        }
        return false;
    }
    // The character after any blanks; nothing read when it is not there.
    bool take(char c) {
        const std::size_t start = position_;
        skip_blanks();
        if (take_here(c)) return true;
        position_ = start;
        return false;
    }
    bool peek(char c) {
        skip_blanks();
        return position_ < text_.size() && text_[position_] == c;
    }
    bool name(std::string& out) {
        std::size_t end = position_;
        while (end < text_.size() && compiled_line_name_character(text_[end])) ++end;
        if (end == position_ || end - position_ > kNameLimit || !compiled_line_letter(text_[position_])) return false;
        out = zek_upper_case(text_.substr(position_, end - position_));
        position_ = end;
        return true;
    }
    // A local variable after any blanks.
    bool variable(std::string& out) {
        skip_blanks();
        if (position_ + 1 >= text_.size() || text_[position_] != '!' || text_[position_ + 1] == '!') return false;
        ++position_;
        return name(out);
    }
    // A local or a global variable after any blanks.
    bool variable(std::string& out, bool& global) {
        skip_blanks();
        global = position_ + 2 < text_.size() && text_[position_] == '!' && text_[position_ + 1] == '!';
        if (!global) return variable(out);
        position_ += 2;
        return name(out);
    }

protected:
    std::string_view text_;
    std::size_t position_ = 0;
};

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

// Whether the memo still finds the local of the token in the store.
inline bool compiled_line_memo_holds(const CompiledLocalMemo& memo, int32_t token, const ZEKLocalVariableStore& store) {
    return memo.variable != nullptr && memo.store == &store && memo.changes == store.namedChanges() && token != 0 &&
           memo.variable->token() == token;
}

// The same, in the store a line's evaluation found current once for all its reads.
inline ZEKVariable* compiled_line_local(std::string_view name, int32_t& token, CompiledLocalMemo& memo,
                                        const ZEKLocalVariableStore& store) {
    if (compiled_line_memo_holds(memo, token, store)) return memo.variable;
    ZEKVariable* variable = compiled_line_local(name, token);
    memo = CompiledLocalMemo{&store, store.namedChanges(), variable};
    return variable;
}

inline ZEKVariable* compiled_line_local(std::string_view name, int32_t& token, CompiledLocalMemo& memo) {
    return compiled_line_local(name, token, memo, zek_current_store());
}

// The global of the name, token following it.
inline ZEKVariable* compiled_line_global(std::string_view name, int32_t& token) {
    ZEKVariable* variable = zek_engine_data().global_names.find(name);
    token = variable != nullptr ? variable->token() : 0;
    return variable;
}

// The variable a compiled call's slot names; once the line is proven, only
// while it has the type the proving pass read.
inline bool compiled_call_slot_variable(CompiledCallSlot& slot, bool proven, ZEKVariable*& variable) {
    variable = slot.global ? compiled_line_global(slot.name, slot.token) : compiled_line_local(slot.name, slot.token);
    if (variable == nullptr) return false;
    return !proven || variable->typeCode() == slot.type;
}

}  // namespace krv
