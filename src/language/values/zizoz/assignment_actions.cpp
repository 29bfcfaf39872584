// Assignment and call statements: the source value moved aside, the target
// built in a creating context, the copy, and the statement's new variables
// kept when it succeeds or deleted with the abandon when it fails.
#include <array>
#include <string>
#include <string_view>

#include "language/macro/engine_data.h"
#include "language/macro/engine_errors.h"
#include "language/macro/engine_methods.h"
#include "language/macro/macro_variables.h"
#include "language/values/expression_actions.h"
#include "language/values/expression_errors.h"
#include "language/values/zizoz/value_operands.h"
#include "module/sp/token_accessors.h"

namespace krv {
namespace {

constexpr std::size_t kFunctionNameLimit = 64;

// A target whose type's assignment writes through to the model or a form.
bool writes_through(std::string_view type) {
    // ZEKLV need not accept targets of these types: copy_to_target lets them past its check on the
    // strength of this answer.
    return type == "DBARRATT" || type == "DBATT" || type == "DBREF" || type == "FMPROP";
}

// False, with the statement abandoned, for an ERROR or UNDEFINEDRESULT.
bool usable(int32_t token) {
    bool is_error = false;
    bool is_undefined = false;
    bool is_untyped = false;
    // An untyped token passes, since is_untyped is filled in but does not decide anything. An
    // undefined result gets a message of its own, while an ERROR token is handed to NXABRT as it
    // is.
    ZEKBAD(token, is_error, is_undefined, is_untyped);
    if (is_undefined) {
        NXABRT(NXERR(2, 766));
        return false;
    }
    if (is_error) {
        NXABRT(token);
        return false;
    }
    return true;
}

// Declared ahead because nx_copy_to_target, which wraps it, comes before its definition.
void copy_to_target(int32_t target, int32_t source);

void assign() {
    // Step 11 put the source on HANOI, which left EXPRSN free for the target. The source is
    // checked first, so when both are bad its error is the one reported.
    const int32_t source = ZEKPOP("HANOI");
    if (!usable(source)) return;
    const int32_t target = ZEKPOP("EXPRSN");
    if (!usable(target)) return;
    nx_copy_to_target(target, source);
}

}  // namespace

void nx_copy_to_target(int32_t target, int32_t source) {
    ZekCallWatch* const watch = zek_engine_data().call_watch;
    // copy_to_target returns no status, so assign_end follows a refused copy as well and each
    // start has its end.
    if (watch != nullptr) watch->assign_start(target, source);
    copy_to_target(target, source);
    if (watch != nullptr) watch->assign_end();
}

namespace {

void copy_to_target(int32_t target, int32_t source) {
    const std::string_view target_type = nx_type_view(target);
    if (!ZEKLV(target) && !writes_through(target_type)) {
        zek_set_message_name(1, target_type);
        return NXABRT(NXERR(2, 760));
    }
    if (ZEKCPV(target, source)) {
        // Emptying NEWVARS without deleting anything is what keeps the variables the statement
        // created. The failing paths leave the stack as it is for NXABRT.
        while (ZEKPOP("NEWVARS") != 0) {
        }
        return;
    }
    const std::string_view source_type = nx_type_view(source);
    if (target_type == "ARRAY" && source_type == "ARRAY") return NXABRT(NXERR(2, 782));
    // The insert names the target first: a STRING that cannot go into a REAL reads REAL=STRING.
    zek_set_message_name(1, std::string(target_type) + "=" + std::string(source_type));
    NXABRT(NXERR(2, 761));
}

void call_statement() {
    std::array<int32_t, kNxMostOperands> tokens{};
    int32_t count = -1;
    int32_t error = 0;
    // The operands are unpacked before the name is popped; if that fails, the statement is
    // abandoned and nothing is called.
    if (!NXUNPK(count, tokens, error)) return NXABRT(error);
    std::string name;
    nx_string_value(ZEKPOP("EXPRSN"), name);
    // The same limit that step 1 applies when it pushes a name; a longer one is cut, not refused.
    if (name.size() > kFunctionNameLimit) name.resize(kFunctionNameLimit);
    ZEKFNC(name, static_cast<int32_t>(name.size()), tokens, count);
}

void after_call() {
    std::array<char, 64> type{};
    const int32_t result = ZEKFRS(type);
    // Only an ERROR result abandons the statement; no result at all, or one of another type, is
    // accepted.
    if (result != 0 && nx_type_name(result) == "ERROR") NXABRT(result);
}

}  // namespace

void NXASGN(int32_t& step) {
    const NxTrace trace("NXASGN");
    switch (step) {
        // These two steps need no action, but must be listed to stay out of the default branch.
        case 316542:
        case 514849: return;
        case 1: {
            std::array<int32_t, kNxTextLimit> words{};
            const int32_t length = std::min<int32_t>(TKVNMA(words), kFunctionNameLimit);
            return nx_push(nx_new_string(std::string(words.begin(), words.begin() + length)));
        }
        case 2: return call_statement();
        case 3: return after_call();
        case 4: return assign();
        // The value of an expression standing alone is popped and dropped. Unlike usable, this
        // lets an undefined result pass.
        case 9: {
            const int32_t value = ZEKPOP("EXPRSN");
            if (nx_type_name(value) == "ERROR") NXABRT(value);
            return;
        }
        case 10: ZEKPSB("OBJECTSTATUS", false); return;
        // Runs before the target is built and step 4 assigns: the source moves to HANOI, and the
        // true on OBJECTSTATUS opens the creating context, where step 10 pushes false.
        case 11:
            ZEKPSH("HANOI", ZEKPOP("EXPRSN"));
            ZEKPSB("OBJECTSTATUS", true);
            return;
        default: nx_unknown_step();
    }
}

}  // namespace krv
