// The standard errors of the value operations and the abandon of a
// statement.
#include <string>
#include <string_view>

#include "database/project/command_abort.h"
#include "language/macro/command_engine.h"
#include "language/macro/engine_errors.h"
#include "language/macro/entries/entry_values.h"
#include "language/macro/macro_errors.h"
#include "language/macro/macro_variables.h"
#include "language/values/expression_errors.h"
#include "language/values/expression_results.h"
#include "language/values/zizoz/value_operands.h"

namespace krv {
namespace {

// The module number under which the errors of this file are raised, and the one NXUNDF tests for.
constexpr int32_t kValueModule = 2;

// Takes the first length characters of the name and trims them, so padded names appear in messages
// without their blanks.
std::string_view given_name(std::string_view name, int32_t length) { return zek_trimmed(zek_first(name, length)); }

// "<" the type ">" of each token from the first, separated by ",", kept
// within the signature's 256 characters.
void append_types(std::string& signature, std::span<const int32_t> tokens) {
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (i > 0) signature += ',';
        signature += '<';
        // A token without a variable has an empty type name and shows as "<>", so the number of
        // operands can still be read from the signature.
        signature += nx_type_name(tokens[i]);
        signature += '>';
    }
}

// Cuts the finished signature to the limit, so a long list of operands loses its tail rather than
// its method name.
int32_t signature_error(int32_t message, std::string signature) {
    if (signature.size() > kNxTextLimit) signature.resize(kNxTextLimit);
    zek_set_message_name(1, signature);
    return NXERR(kValueModule, message);
}

// The count is limited to the tokens there are, and a negative one gives an empty list.
std::span<const int32_t> counted_tokens(std::span<const int32_t> tokens, int32_t count) {
    return tokens.first(static_cast<std::size_t>(std::clamp<int64_t>(count, 0, static_cast<int64_t>(tokens.size()))));
}

}  // namespace

// The value that ZEKCEO gives is returned unchanged, and the methods pass it on as their own
// result.
int32_t NXERR(int32_t module, int32_t message) {
    const NxTrace trace("NXERR");
    return ZEKCEO(module, message, true);
}

int32_t NXERUS(int32_t position, std::string_view name, int32_t length) {
    // The message values are set before NXERR because the call that raises the error takes only
    // module and message number.
    zek_set_message_int(1, position);
    zek_set_message_name(1, given_name(name, length));
    return NXERR(kValueModule, 754);
}

int32_t NXERBT(std::string_view name, int32_t length) {
    zek_set_message_name(1, given_name(name, length));
    return NXERR(kValueModule, 753);
}

// The first token is the object and stands before the dot, the rest stand in the parentheses: a
// STRING with one REAL operand gives "<STRING>.PART(<REAL>)". Without tokens only ".PART()" is
// left.
int32_t NXERNM(std::string_view name, int32_t length, std::span<const int32_t> tokens, int32_t count) {
    const std::span<const int32_t> given = counted_tokens(tokens, count);
    std::string signature;
    if (!given.empty()) append_types(signature, given.first(1));
    signature += '.';
    signature += given_name(name, length);
    signature += '(';
    if (given.size() > 1) append_types(signature, given.subspan(1));
    signature += ')';
    return signature_error(779, std::move(signature));
}

// A function has no object, so all types go inside the parentheses, as in "NAME(<REAL>,<STRING>)".
int32_t NXERNF(std::string_view name, int32_t length, std::span<const int32_t> tokens, int32_t count) {
    std::string signature(given_name(name, length));
    signature += '(';
    append_types(signature, counted_tokens(tokens, count));
    signature += ')';
    return signature_error(780, std::move(signature));
}

void NXABRT(int32_t error) {
    const NxTrace trace("NXABRT");
    // Each variable on the NEWVARS stack is popped and deleted until the stack gives 0.
    for (int32_t token = ZEKPOP("NEWVARS"); token != 0; token = ZEKPOP("NEWVARS")) ZEKDVT(token);
    // The abandoned statement's operands would otherwise wait beneath the
    // next statement's, as tokens of temporaries that go with the line.
    for (const std::string_view stack : {"EXPRSN", "HANOI", "OBJECTSTATUS"}) {
        // The pop in the condition does the work, so the body is empty; unlike above, the tokens
        // are dropped without deleting their variables.
        while (ZEKPOP(stack) != 0) {
        }
    }
    // The error is recorded before LABORT is called, after the stacks have been emptied.
    ZEKSER(error);
    LABORT();
}

// Tells whether an error is one of a fixed set, looked up by module and message number. Message
// 752, which string_of_call raises for a missing ARRAY element, is in the set; 754 from NXERUS is
// not.
bool NXUNDF(int32_t error) {
    int32_t module = 0;
    int32_t message = 0;
    ZEKQER(error, module, message);
    if (module == 61) return message == 125 || message == 122 || message == 123;
    if (module != kValueModule) return false;
    switch (message) {
        case 759: case 752: case 751: case 229: case 226: case 225: case 224:
        case 222: case 162: case 107: case 13: case 5: case 6: return true;
        default: return false;
    }
}

}  // namespace krv
