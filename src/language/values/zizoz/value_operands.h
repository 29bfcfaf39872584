#pragma once
// What the value methods share: the operands of a call by token, new
// temporaries of the current store, texts cut to the 256 characters a value
// holds, and the trace of the library's routines.
// Implemented in value_operands.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "language/values/zizoz/library_record.h"
#include "runtime/trace/tracer.h"

namespace krv {

class ZEKVariable;

inline constexpr std::size_t kNxTextLimit = 256;

// The variable of the token with its references followed; null when the
// token names none.
ZEKVariable* nx_variable(int32_t token);
// Its type name, trimmed; empty when there is none. The view stays valid for
// good: type names are built in or belong to definitions that are never
// dropped.
std::string_view nx_type_view(int32_t token);
std::string nx_type_name(int32_t token);
// Typed values: true when the variable has the type and a value.
bool nx_real_value(int32_t token, double& value);
bool nx_boolean_value(int32_t token, bool& value);
// At most 256 characters.
bool nx_string_value(int32_t token, std::string& text);

// New unnamed temporaries; their tokens.
int32_t nx_new_real(double value);
int32_t nx_new_boolean(bool value);
int32_t nx_new_string(std::string_view text);
// Without a value.
int32_t nx_new_unset(std::string_view type);

// Entry and exit of a routine reported under "zizoz/" and its name while bit
// 0 of the library's trace word is set.
class NxTrace {
public:
    explicit NxTrace(std::string_view routine) : on_((nx_record().trace_word & 1) != 0) {
        if (on_) [[unlikely]] enter(routine);
    }
    ~NxTrace() {
        if (on_) [[unlikely]] MTREXT(0);
    }
    NxTrace(const NxTrace&) = delete;
    NxTrace& operator=(const NxTrace&) = delete;

private:
    static void enter(std::string_view routine);
    bool on_;
};

}  // namespace krv

namespace krv {

// Pushes the token on the operand stack "EXPRSN".
void nx_push(int32_t token);
// (2, 160) abandons the statement: the graph reached a step the action does
// not know.
void nx_unknown_step();

}  // namespace krv
