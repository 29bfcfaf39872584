// The macro engine's variable store: the input is decoded into operations by
// token on one scope's store (variables of the built-in and of defined types,
// nested definitions, typed sets checked against the type first, array
// operations at the indices the language refuses and the largest ones,
// members, copies, comparisons, names, scope moves, releases under live
// references, deletion holds and method calls of 0 to 20 arguments). No
// operation may end the process or leave a record behind: once the scope and
// every global the input made are gone, the pool holds as many live records
// as before.
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/discarded_output.h"
#include "fuzz/fuzz_input.h"
#include "language/macro/current_store.h"
#include "language/macro/engine_data.h"
#include "language/macro/macro_errors.h"
#include "language/macro/varstore/local_variable_store.h"

using krv::ZEKLocalVariableStore;
using krv::ZEKVariable;
using krv::fuzzing::require;

namespace {

// T0, T1 and T2 are the names define() gives its types, so a variable or member can be asked for
// with a type that earlier steps defined, and NOSUCHTYPE with one that define() never makes.
constexpr std::array<std::string_view, 12> kTypeNames = {
    "", "REAL", "STRING", "BOOLEAN", "ARRAY", "REFERENCE", "ANY", "NOSUCHTYPE", "T0", "T1", "T2", "ERROR"};
constexpr std::array<std::string_view, 6> kNames = {"A", "B", "C", "a", "TEXT", "A\0B"};
constexpr std::array<int32_t, 6> kIndices = {0, 1, -1, 99'999'000, 99'999'001, std::numeric_limits<int32_t>::max()};

// Counts the records in use across the whole pool, not those of one store, so it also sees globals
// and whatever the current store holds.
int32_t live_records() {
    const auto& pool = krv::zek_engine_data().variables;
    return pool.usable() - pool.free();
}

// A method of the test types: nothing, a new temporary, or an error object.
int32_t fuzz_method(std::span<const int32_t> arguments, int32_t&, int32_t&) {
    // The number of arguments alone picks the outcome: 3 give a REAL holding 3.0, 4 give 0, and 5
    // give an error object. The result is made in the current store, not through the session's
    // scope_ member, which is why the entry point clears that store's temporaries as well.
    ZEKLocalVariableStore& store = krv::zek_current_store();
    if (arguments.size() % 3 == 1) return 0;
    if (arguments.size() % 3 == 2) return store.createError(46, 82, "fuzz", true, false);
    ZEKVariable* result = store.CreateVariable("", "REAL", false);
    result->setReal(static_cast<double>(arguments.size()));
    return result->token();
}

// One input's run. Operations put the tokens they produce into tokens_ and later operations draw
// from it, so the steps build on each other. Destroying the session destroys its scope, and the
// entry point relies on that happening before it releases the globals and counts records.
class Session {
public:
    // Only a reference to the input is kept, so the input must outlive the session.
    explicit Session(krv::fuzzing::FuzzInput& input) : input_(input) {}

    void run() {
        // The cap of 400 steps bounds the work of a long input. The codes 0 to 15 cover the
        // fifteen numbered cases of operation() and its default.
        for (int step = 0; step < 400 && !input_.empty(); ++step) operation(input_.small(0, 15));
    }

    // Every global the input may have made, released through the current store.
    static void release_globals() {
        ZEKLocalVariableStore& store = krv::zek_current_store();
        // Tokens are gathered first and released afterwards, because a release changes the table
        // that the iterator is walking.
        std::vector<int32_t> tokens;
        krv::TokenPtrHashIterator walk(krv::zek_engine_data().global_tokens);
        int32_t token = 0;
        ZEKVariable* variable = nullptr;
        const ZEKVariable* zek = store.variableOfName("ZEK", true);
        while (walk.next(token, variable)) {
            // Variables with an owner are left to whatever owns them, and the engine's own ZEK
            // stays because it was there before the input ran.
            if (variable != zek && variable->owner() == nullptr) tokens.push_back(token);
        }
        for (const int32_t held : tokens) {
            // Releasing one global may already have taken a later one in the list with it, so each
            // token is looked up again before its release.
            if (store.variableOfToken(held) != nullptr) store.releaseToken(held);
        }
    }

private:
    int32_t token() {
        // With no tokens kept yet, or on a draw of 0, the answer is a token nobody handed out:
        // usually 0, and an arbitrary word when the second draw gives 3. This is how the
        // operations meet tokens that name nothing.
        if (tokens_.empty() || input_.small(0, 15) == 0) return input_.small(-1, 3) == 3 ? input_.word() : 0;
        // The list holds at most 64 tokens, so a single byte can reach each of them.
        return tokens_[static_cast<std::size_t>(input_.byte()) % tokens_.size()];
    }
    std::string_view type_name() { return kTypeNames[static_cast<std::size_t>(input_.byte()) % kTypeNames.size()]; }
    std::string_view name() { return kNames[static_cast<std::size_t>(input_.byte()) % kNames.size()]; }
    int32_t index() {
        const int32_t choice = input_.small(0, 7);
        // Choices 0 to 5 take the table's edge values, 6 a small index where elements are likely
        // to meet, and 7 any word.
        return choice < 6 ? kIndices[static_cast<std::size_t>(choice)] : (choice == 6 ? input_.small(0, 40) : input_.word());
    }
    ZEKVariable* variable(int32_t t) { return scope_.variableOfToken(t); }
    void keep(const ZEKVariable* made) {
        // Once 64 tokens are kept, further variables are still created but no longer remembered.
        // They go with the scope or, if global, in release_globals().
        if (made != nullptr && tokens_.size() < 64) tokens_.push_back(made->token());
    }
    void keep(int32_t made) {
        // Zero and negative results name no variable and are dropped.
        if (made > 0 && tokens_.size() < 64) tokens_.push_back(made);
    }

    void operation(int32_t code) {
        switch (code) {
            case 0: keep(scope_.CreateVariable(input_.small(0, 1) ? std::string_view() : name(), type_name(),
                                               input_.small(0, 2) == 0));
                break;
            case 1: define(); break;
            case 2: set_checked(); break;
            case 3: read(); break;
            case 4: arrays(); break;
            case 5: keep(scope_.getMemberToken(token(), name())); break;
            case 6: {
                // Both tokens are drawn before the branch, a first. They may be equal, so copying
                // a variable onto itself and comparing it with itself are covered too.
                const int32_t a = token(), b = token();
                if (input_.small(0, 1)) {
                    scope_.copyValue(a, b);
                } else {
                    scope_.equalValues(a, b);
                }
                break;
            }
            case 7: scope_.setVariableName(token(), input_.small(0, 1) == 1, name()); break;
            case 8:
                if (input_.small(0, 1)) {
                    // A variable moved to global scope outlives the session and is left for
                    // release_globals() to find.
                    scope_.setScopeGlobal(token());
                } else {
                    scope_.setScopeLocal(token());
                }
                break;
            // The token stays in tokens_ after the release, so later steps can use it once its
            // variable is gone.
            case 9: scope_.releaseToken(token()); break;
            case 10: {
                // createReference takes the variable itself, so an unknown token has to be stopped
                // here.
                ZEKVariable* target = variable(token());
                if (target != nullptr) keep(scope_.createReference(name(), *target));
                break;
            }
            case 11: holds(); break;
            case 12: call(); break;
            case 13: {
                std::string found, type;
                // The first call starts the walk and the later ones continue it until 0 comes
                // back. The body is empty because the walk only has to end.
                for (int32_t t = scope_.nextVariable(true, input_.small(0, 1) == 1, found, type); t != 0;
                     t = scope_.nextVariable(false, false, found, type)) {
                }
                break;
            }
            case 14: scope_.pushOnStack(name(), token()); break;
            default: keep(scope_.popFromStack(name())); break;
        }
    }

    // A type T0 to T2 with members, perhaps another definition inside it, and
    // methods filed on it. Definitions and methods last as long as the
    // process, so a run makes a bounded number of them.
    void define() {
        // Static, since the limit of 300 counts over all inputs of the process. Later calls return
        // before drawing anything from the input.
        static int32_t definitions_made = 0;
        if (++definitions_made > 300) return;
        const std::string type = "T" + std::to_string(input_.small(0, 2));
        scope_.beginDefinition(type, input_.small(0, 2));
        for (int32_t n = input_.small(0, 4); n > 0; --n) {
            if (input_.small(0, 5) == 0) {
                // The inner type draws from the same three names as the outer one, so a definition
                // can be opened inside another of the same name. It must be ended before the outer
                // type gets its next member.
                scope_.beginDefinition("T" + std::to_string(input_.small(0, 2)), 1);
                scope_.defineMember(name(), type_name());
                scope_.endDefinition();
            } else {
                scope_.defineMemberChecked(name(), type_name());
            }
        }
        scope_.endDefinition();
        if (input_.small(0, 1)) scope_.addAttributeMethods(type);
        scope_.defineFunction("M", fuzz_method);
        // The loop counts down, so only a method of three arguments takes the new type, and takes
        // it first: a draw of 3 gives type, random, random, while a draw of 2 gives two random
        // ones.
        for (int32_t n = input_.small(0, 3); n > 0; --n) scope_.addArgumentType(n == 3 ? type : type_name());
        scope_.endFunction();
    }

    void set_checked() {
        const int32_t t = token();
        const ZEKVariable* found = variable(t);
        // The resolved type selects the setter, so each is called only on a variable of its own
        // type. An unknown token gives -1 and sets nothing.
        const int32_t type = found == nullptr ? -1 : found->resolvedType();
        const bool set = input_.small(0, 3) != 0;
        switch (type) {
            case krv::zek_type::real: scope_.setRealValue(t, set, input_.word() / 7.0); break;
            case krv::zek_type::string: scope_.setStringValue(t, set, std::string(name())); break;
            case krv::zek_type::boolean: scope_.setBoolValue(t, set, input_.small(0, 1) == 1); break;
            case krv::zek_type::untyped: scope_.setVariableType(t, type_name()); break;
            default: break;
        }
    }

    void read() {
        const int32_t t = token();
        const ZEKVariable* found = variable(t);
        // The same rule as in set_checked(): a getter runs only on its own type. The two queries
        // at the end run on any token, known or not.
        const int32_t type = found == nullptr ? -1 : found->resolvedType();
        double number = 0;
        std::string text;
        bool flag = false;
        std::array<int32_t, 8> codes{};
        int32_t count = 0;
        if (type == krv::zek_type::real) scope_.getRealValue(t, number);
        if (type == krv::zek_type::string) {
            scope_.getStringValue(t, text);
            scope_.getStringCodes(t, codes, count);
        }
        if (type == krv::zek_type::boolean) scope_.getBoolValue(t, flag);
        scope_.isValidLValue(t);
        scope_.getVariableType(t, text);
    }

    void arrays() {
        // Nothing checks that this token names an array, so the array operations also meet other
        // types and unknown tokens.
        const int32_t array = token();
        int32_t error = 0;
        switch (input_.small(0, 7)) {
            case 0: scope_.insertElement(array, index(), token(), error); break;
            case 1: scope_.replaceElement(array, index(), token(), error); break;
            case 2: keep(scope_.getElement(array, index())); break;
            case 3: scope_.removeElements(array, index(), index()); break;
            case 4: scope_.clearArray(array); break;
            case 5: {
                int32_t at = 0, element = 0, status = 0;
                // A single step, not a whole walk: the position starts from 0 on each call.
                scope_.nextElement(array, input_.small(0, 1) == 1, input_.small(0, 1) == 1, at, element, status);
                keep(element);
                break;
            }
            case 6: {
                ZEKVariable* a = variable(array);
                ZEKVariable* e = variable(token());
                // Both variables must exist because they are passed by reference. They can be the
                // same one, which puts an array into itself.
                if (a != nullptr && e != nullptr) scope_.setElement(*a, index(), *e);
                break;
            }
            default:
                scope_.countSetElements(array);
                scope_.countSlots(array);
                scope_.arrayHighestIndex(array);
                break;
        }
        // Whatever insertElement or replaceElement left in error is kept like any other token; the
        // other cases leave it 0, which keep() drops.
        keep(error);
    }

    void holds() {
        ZEKVariable* found = variable(token());
        if (found == nullptr) return;
        if (input_.small(0, 1)) {
            // Holds still set when the input ends are not lifted before the scope goes, yet the
            // record count must come back all the same.
            found->setDeletable(false);
            holds_.push_back(found->token());
        } else {
            found->setDeletable(true);
        }
        scope_.isTokenDeletable(found->token());
    }

    void call() {
        std::vector<int32_t> arguments(static_cast<std::size_t>(input_.small(0, 20)));
        // Tokens are drawn independently, so one variable can be passed several times in a call.
        for (int32_t& argument : arguments) argument = token();
        int32_t result = 0;
        if (input_.small(0, 1)) {
            scope_.invokeMethod(input_.small(0, 3) == 0 ? std::string_view("ATTRIBUTES") : std::string_view("M"),
                                arguments, result);
        } else {
            result = scope_.callFunction("M", arguments);
        }
        keep(result);
    }

    krv::fuzzing::FuzzInput& input_;
    ZEKLocalVariableStore scope_;
    // May contain repeated tokens and tokens already released; nothing removes an entry.
    std::vector<int32_t> tokens_;
    std::vector<int32_t> holds_;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    krv::fuzzing::discard_stream_output();
    // Done once per process, before the first input, so the built-in types are already in place
    // when an input takes its starting count.
    krv::zek_current_store().defineBuiltInTypes(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // Taken anew for each input, so records that were already live cancel out in the comparison at
    // the end.
    const int32_t before = live_records();
    {
        // The inner block destroys the session, and its scope with it, before the cleanup below.
        // The input is declared first so that it outlives the session.
        krv::fuzzing::FuzzInput input(data, size);
        Session session(input);
        session.run();
    }
    krv::zek_current_store().clearTemporaries();
    Session::release_globals();
    // An input may release any global by its token, the engine's own !!ZEK too.
    if (krv::zek_current_store().variableOfName("ZEK", true) == nullptr) {
        // Without its replacement the count would lack the record of ZEK, and later inputs would
        // start without it.
        krv::zek_current_store().CreateVariable("ZEK", "ZEK", true);
    }
    krv::zek_report_pending_error();
    // The counts must be equal: a record too few fails just as a leaked one does.
    require(live_records() == before, "every record is free once everything is released");
    return 0;
}
