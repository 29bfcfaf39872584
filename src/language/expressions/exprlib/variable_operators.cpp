// Macro variables in expressions (opcode family 12): a variable or array
// element read as a number, a logical or a text, its existence, and an
// array's size and widest element; with the engine's answers turned into
// the statuses the operators push.
#include <algorithm>
#include <array>
#include <string>

#include "language/expressions/exprlib/operand_pops.h"
#include "language/expressions/exprlib/operator_families.h"
#include "language/expressions/opcodes.h"
#include "language/expressions/text_functions.h"
#include "language/macro/macro_variables.h"
#include "language/macro/variable_names.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/charset/char_modes.h"
#include "system/text/charset/escape_strings.h"

namespace krv {
namespace {

using VariableAccessTrace = RoutineTrace<kDatabaseAccessFlag>;

// These statuses are pushed with a result or returned through a status argument; the kEngine
// values further down are what the engine returns and must be translated before they are pushed.
constexpr int32_t kNotFoundStatus = 427;
constexpr int32_t kNotNumericStatus = 444;
constexpr int32_t kNotLogicalStatus = 445;
constexpr int32_t kNotArrayStatus = 452;
constexpr int32_t kElementGivenStatus = 454;
constexpr int32_t kEngineFailureStatus = 475;
// The engine's answers (ZEKGNV, ZEKANV).
constexpr int32_t kEngineFound = 0;
constexpr int32_t kEngineIsArray = 5;
constexpr int32_t kEngineNotArray = 6;
constexpr int32_t kEngineNotText = 9;
constexpr std::size_t kVariableTextWords = 256;

// The value text of the variable (element when indexed), or false.
struct VariableText {
    std::array<int32_t, kVariableTextWords> words{};
    int32_t length = 0;
    // The length is used without a check, so whatever fills this must leave it between 0 and 256.
    std::span<const int32_t> text() const { return std::span<const int32_t>(words).first(static_cast<std::size_t>(length)); }
};

// EXGARR reads an element and EXGVAR a whole variable; both write into value. On false the value
// is not to be used, and the callers push 427.
bool read_variable(const PoppedText& name, bool indexed, int32_t index, VariableText& value) {
    bool found = false;
    if (indexed) {
        EXGARR(name.text(), index, value.words, value.length, found);
    } else {
        EXGVAR(name.text(), value.words, value.length, found);
    }
    return found;
}

// Called before a conversion failure is pushed, so that the message can name the variable, with
// its index when an element was read.
void name_in_message(const PoppedText& name, bool indexed, int32_t index) {
    if (indexed) return EXIARR(name.text(), index);
    EXIVAR(name.text(), true);
}

// The operands of 1201 to 1210: the name, and the index popped before it.
struct VariableOperands {
    PoppedText name;
    bool indexed = false;
    int32_t index = 0;
    int32_t status = 0;
};

VariableOperands variable_operands(bool indexed) {
    VariableOperands v;
    v.indexed = indexed;
    RealOperand index;
    // The index was pushed after the name, so it must come off first.
    if (indexed) index = pop_real();
    v.name = pop_text();
    v.status = indexed ? EXDEF(index.status, v.name.status) : v.name.status;
    // The bound is tested just when both operands are good, so an earlier status is not replaced
    // by the index one. Otherwise the index stays 0, and the callers return on the status before
    // using it.
    if (v.status == 0 && indexed) {
        if (!within_index_bound(index.value)) {
            v.status = kIndexBeyondBound;
        } else {
            v.index = truncated_index(index.value);
        }
    }
    return v;
}

void variable_number(bool indexed) {
    const VariableOperands v = variable_operands(indexed);
    if (v.status != 0) return push_plain_failure(v.status);
    VariableText value;
    if (!read_variable(v.name, v.indexed, v.index, value)) return push_plain_failure(kNotFoundStatus);
    float number = 0.0f;
    bool numeric = false;
    EXNUMB(value.text(), value.length, number, numeric);
    if (!numeric) {
        name_in_message(v.name, v.indexed, v.index);
        return push_plain_failure(kNotNumericStatus);
    }
    // A variable's text does not tell its unit, so the number goes out as a length not yet
    // converted. EXPOR2 can then scale it: a variable holding 2, compared with 50.8 coded as
    // inches, is taken as 50.8.
    EXPURE(number, unit_code::kLength, 0);
}

void variable_logical(bool indexed) {
    const VariableOperands v = variable_operands(indexed);
    if (v.status != 0) return push_logical(false, v.status);
    VariableText value;
    if (!read_variable(v.name, v.indexed, v.index, value)) return push_logical(false, kNotFoundStatus);
    bool logical = false;
    bool valid = false;
    // EXLOG separates validity from value: a text that is no logical gives 445, whereas a valid
    // false is pushed with status 0.
    EXLOG(value.text(), value.length, logical, valid);
    if (!valid) {
        name_in_message(v.name, v.indexed, v.index);
        return push_logical(false, kNotLogicalStatus);
    }
    push_logical(logical, 0);
}

void variable_text(bool indexed) {
    const VariableOperands v = variable_operands(indexed);
    if (v.status != 0) return push_empty_text(v.status);
    VariableText value;
    if (!read_variable(v.name, v.indexed, v.index, value)) return push_empty_text(kNotFoundStatus);
    push_text(value.text(), 0);
}

// Serves DEF with wanted true and UNDEF with wanted false. A missing variable is an answer here,
// not a failure, so the status is 0. A failed name or index gives false for both.
void variable_defined(bool indexed, bool wanted) {
    const VariableOperands v = variable_operands(indexed);
    if (v.status != 0) return push_logical(false, v.status);
    bool defined = false;
    if (indexed) {
        EXADEF(v.name.text(), v.index, defined);
    } else {
        EXVDEF(v.name.text(), defined);
    }
    push_logical(defined == wanted, 0);
}

// EXASIZ and EXAWID share this signature. Both set the count to 0 when they fail, so the number
// pushed beside a failure status is 0.
void array_measure(void (*measure)(std::span<const int32_t>, int32_t&, int32_t&)) {
    const PoppedText name = pop_text();
    if (name.status != 0) return push_plain_failure(name.status);
    int32_t count = 0;
    int32_t status = 0;
    measure(name.text(), count, status);
    EXPURE(static_cast<float>(count), unit_code::kPlain, status);
}

// The engine has no separate question for existence here, so the value is fetched and dropped and
// its status kept. The buffer has one word more than the limit passed.
int32_t engine_status(std::span<const int32_t> group) {
    std::array<int32_t, kVariableTextWords + 1> text{};
    int32_t status = 0;
    ZEKGNV(group, text, static_cast<int32_t>(kVariableTextWords), status);
    return status;
}

// The array's descriptor and its engine status, 454 for an element.
int32_t array_status(std::span<const int32_t> name, int32_t& slots) {
    slots = 0;
    // The first word of a name marks an array element. An element has no size of its own, so it is
    // refused before the engine is asked.
    if (name.size() >= 1 && name[0] == kArrayElement) return kElementGivenStatus;
    int32_t highest = 0;
    int32_t status = 0;
    ZEKANV(name, slots, highest, status);
    if (status == kEngineFound) return 0;
    // Being no array is told apart, as 452; every other engine failure becomes 475.
    return status == kEngineNotArray ? kNotArrayStatus : kEngineFailureStatus;
}

}  // namespace

void run_variable_access(int32_t opcode) {
    switch (opcode) {
        case op::kVval: return variable_number(false);
        case op::kVlog: return variable_logical(false);
        case op::kVtext: return variable_text(false);
        case op::kDef: return variable_defined(false, true);
        case op::kUndef: return variable_defined(false, false);
        case op::kVvalIndexed: return variable_number(true);
        case op::kVlogIndexed: return variable_logical(true);
        case op::kVtextIndexed: return variable_text(true);
        case op::kDefIndexed: return variable_defined(true, true);
        case op::kUndefIndexed: return variable_defined(true, false);
        case op::kArraysize: return array_measure(EXASIZ);
        case op::kArraywidth: return array_measure(EXAWID);
        default: {
            EvaluationStacksRecord& s = evaluation_stacks();
            // As in run_text_operator, an error already recorded is not overwritten.
            if (s.error == 0) s.error = kDamagedEvaluation;
        }
    }
}

void EXVDEF(std::span<const int32_t> name, bool& defined) {
    const VariableAccessTrace trace("exprlib/EXVDEF");
    const int32_t status = engine_status(name);
    // A whole array and a variable whose value is not a text exist too, though neither can be
    // fetched as a text, so those two answers also count as defined.
    defined = status == kEngineFound || status == kEngineIsArray || status == kEngineNotText;
}

void EXADEF(std::span<const int32_t> name, int32_t index, bool& defined) {
    const VariableAccessTrace trace("exprlib/EXADEF");
    std::vector<int32_t> group(name.begin(), name.end());
    // The first two words are overwritten with the element mark and the index, and the rest of the
    // name stays. Growing to three words first keeps those writes inside a short name; the copy
    // leaves the caller's name as it was.
    if (group.size() < 3) group.resize(3);
    group[0] = kArrayElement;
    group[1] = index;
    const int32_t status = engine_status(group);
    // Unlike EXVDEF, the answer that the name is an array does not count, since one element was
    // asked for.
    defined = status == kEngineFound || status == kEngineNotText;
}

void EXASIZ(std::span<const int32_t> name, int32_t& count, int32_t& status) {
    const VariableAccessTrace trace("exprlib/EXASIZ");
    // The size is the slots figure from the engine; the highest figure it also returns is not
    // used.
    status = array_status(name, count);
    if (status == 0) return;
    // array_status may have filled in the count before it failed, so it is cleared. EXIVAR then
    // names the variable for the message.
    count = 0;
    EXIVAR(name, false);
}

void EXAWID(std::span<const int32_t> name, int32_t& width, int32_t& status) {
    const VariableAccessTrace trace("exprlib/EXAWID");
    width = 0;
    int32_t slots = 0;
    status = array_status(name, slots);
    if (status == 0) {
        std::vector<int32_t> group(name.begin(), name.end());
        std::array<int32_t, kVariableTextWords + 1> text{};
        int32_t index = 0;
        int32_t step = 0;
        // Each call brings one more element. The index and the name group carry the place in the
        // array from call to call, so they are declared outside the loop and must not be reset in
        // it.
        while (ZEKNNV(group, index, text, static_cast<int32_t>(text.size()), step)) {
            // The first word holds the element's length and its text follows. The clamp to 256
            // keeps the span inside the 257-word buffer whatever that word says.
            const int32_t length = std::clamp(text[0], 0, static_cast<int32_t>(kVariableTextWords));
            std::span<const int32_t> element = std::span<const int32_t>(text).subspan(1, static_cast<std::size_t>(length));
            // A multibyte element is held escaped; its width is that of its codes.
            std::array<int32_t, kVariableTextWords> codes{};
            // After this the element points into codes, so codes must live until the width has
            // been taken.
            if (UQMBYT() > 0) element = std::span<const int32_t>(codes).first(static_cast<std::size_t>(CHMBT6(element, codes)));
            width = std::max(width, CHMBDW(element));
        }
        // The loop ends both when the elements run out and when a step fails; the step status
        // tells the two apart. An array without elements answers width 0 with status 0.
        if (step != kEngineFound) status = kEngineFailureStatus;
    }
    if (status == 0) return;
    width = 0;
    EXIVAR(name, false);
}

void EXLOG(std::span<const int32_t> text, int32_t length, bool& logical, bool& valid) {
    const VariableAccessTrace trace("exprlib/EXLOG");
    logical = false;
    valid = false;
    // The shorter of the given length and the span counts, and a negative length is taken as 0, so
    // no read goes past the text.
    const std::size_t n = std::min(static_cast<std::size_t>(std::max(length, 0)), text.size());
    if (n == 0) return;
    // Any leading part of the word is accepted, in either case: "T", "tr" and "TRUE" pass, while
    // "TRUEX" is too long and "T " fails on its blank.
    const auto prefix_of = [&](std::string_view word) {
        if (n > word.size()) return false;
        for (std::size_t i = 0; i < n; ++i) {
            const int32_t c = text[i];
            // The words are given in capitals, and a small ASCII letter lies 32 above its capital.
            if (c != word[i] && c != word[i] + 32) return false;
        }
        return true;
    };
    const int32_t first = text[0];
    if (first == 'T' || first == 't') {
        // A text that begins with T or F is settled by its word and is not tried as a number.
        valid = prefix_of("TRUE");
        logical = valid;
        return;
    }
    if (first == 'F' || first == 'f') {
        valid = prefix_of("FALSE");
        return;
    }
    float number = 0.0f;
    EXNUMB(text, static_cast<int32_t>(n), number, valid);
    // Any other text must be a number: "0" is a valid false and "2.5" a true. When it is not a
    // number, both answers are false.
    logical = valid && number != 0.0f;
}

}  // namespace krv
