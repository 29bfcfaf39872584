// The evaluation entries: the interpreter over the stream, then the one
// result of the kind asked for. A stream whose result is of another kind
// answers 425 and leaves the stacks empty for the next evaluation; a result
// that does not fit the caller's room is not written (428).
#include <algorithm>
#include <array>

#include "language/expressions/evaluation_stacks.h"
#include "language/expressions/expression_evaluation.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/charset/char_modes.h"
#include "system/text/charset/escape_strings.h"
#include "system/text/text_utilities.h"

namespace krv {
namespace {

using EntryTrace = RoutineTrace<kDatabaseAccessFlag>;

constexpr int32_t kNestedTooDeeply = 208;
constexpr std::size_t kTextEntryWords = 1000;

int32_t context_of(bool tube) { return tube ? 1 : 0; }

// After the pop: an empty stack leaves every stack reset.
void settle(int32_t status) {
    if (status == kDamagedEvaluation) EXINIE();
}

// An array entry: the interpreter, then the pop; an array that does not fit
// counts nothing.
template <typename Pop>
void array_entry(std::span<const int32_t> code, bool tube, int32_t& count, int32_t& status, Pop pop) {
    count = 0;
    EXEVSK(code, context_of(tube), status);
    if (status != 0) return;
    pop();
    settle(status);
    if (status == kStackFull) count = 0;
}

}  // namespace

void EXEVLG(std::span<const int32_t> code, bool tube, int32_t& logical, int32_t& status) {
    const EntryTrace trace("exprlib/EXEVLG");
    EXEVSK(code, context_of(tube), status);
    if (status != 0) return;
    int32_t value = 0;
    EXPOLE(value, status);
    settle(status);
    if (status != kDamagedEvaluation) logical = value;
}

void EXEVRE(std::span<const int32_t> code, bool tube, float& value, int32_t& dimension, int32_t& status) {
    const EntryTrace trace("exprlib/EXEVRE");
    EXEVSK(code, context_of(tube), status);
    if (status != 0) return;
    EXPORE(value, dimension, status);
    settle(status);
}

void EXEVTX(std::span<const int32_t> code, bool tube, std::span<int32_t> text, int32_t& length, int32_t& status) {
    const EntryTrace trace("exprlib/EXEVTX");
    length = 0;
    EXEVSK(code, context_of(tube), status);
    if (status == kNestedTooDeeply) return;
    std::array<int32_t, kTextPoolWords> words{};
    int32_t count = 0;
    EXPOTE(words, count, status);
    if (status == kDamagedEvaluation) {
        // The result may have been a real: it goes, and only an empty real
        // stack too resets the stacks.
        evaluation_stacks().error = 0;
        float value = 0.0f;
        int32_t unit = 0;
        int32_t real_status = 0;
        EXPORE(value, unit, real_status);
        if (real_status == kDamagedEvaluation) EXINIE();
        evaluation_stacks().error = 0;
        return;
    }
    std::span<const int32_t> result = std::span<const int32_t>(words).first(static_cast<std::size_t>(count));
    std::array<int32_t, kTextEntryWords> escaped{};
    if (UQMBYT() > 0) {
        const int32_t written = CHMB6T(result, escaped);
        result = std::span<const int32_t>(escaped).first(static_cast<std::size_t>(std::max(written, 0)));
    }
    if (result.size() > text.size()) {
        status = kStackFull;
        return;
    }
    std::copy(result.begin(), result.end(), text.begin());
    length = static_cast<int32_t>(result.size());
}

void EXEVST(std::span<const int32_t> code, bool tube, std::span<char> text, int32_t& length, int32_t& status) {
    const EntryTrace trace("exprlib/EXEVST");
    std::array<int32_t, kTextEntryWords> words{};
    int32_t count = 0;
    length = 0;
    EXEVTX(code, tube, words, count, status);
    if (status != 0) return;
    std::fill(text.begin(), text.end(), ' ');
    length = INTTXT(std::span<const int32_t>(words).first(static_cast<std::size_t>(count)), text);
}

void EXEVF(std::span<const int32_t> code, bool tube, std::span<int32_t, 2> reference, int32_t& type, int32_t& status) {
    const EntryTrace trace("exprlib/EXEVF");
    EXEVSK(code, context_of(tube), status);
    if (status != 0) return;
    EXPOFE(reference, type, status);
    settle(status);
}

void EXEVPE(std::span<const int32_t> code, bool tube, std::span<float, 3> position, int32_t& status) {
    const EntryTrace trace("exprlib/EXEVPE");
    int32_t run = 0;
    EXEVSK(code, context_of(tube), run);
    std::array<int32_t, 3> flags{};
    EXPOPE(position, flags, status);
    settle(status);
}

void EXEVRA(std::span<const int32_t> code, bool tube, std::span<float> reals, int32_t& count, int32_t& dimension,
            int32_t& status) {
    const EntryTrace trace("exprlib/EXEVRA");
    array_entry(code, tube, count, status, [&] { EXPORA(reals, count, dimension, status); });
}

void EXEVIA(std::span<const int32_t> code, bool tube, std::span<int32_t> integers, int32_t& count, int32_t& status) {
    const EntryTrace trace("exprlib/EXEVIA");
    array_entry(code, tube, count, status, [&] { EXPOIA(integers, count, status); });
}

void EXEVLA(std::span<const int32_t> code, bool tube, std::span<int32_t> logicals, int32_t& count, int32_t& status) {
    const EntryTrace trace("exprlib/EXEVLA");
    array_entry(code, tube, count, status, [&] { EXPOLA(logicals, count, status); });
}

void EXEVFA(std::span<const int32_t> code, bool tube, int32_t& list, int32_t& count, int32_t& status) {
    const EntryTrace trace("exprlib/EXEVFA");
    list = 0;
    count = 0;
    EXEVSK(code, context_of(tube), status);
    if (status != 0) return;
    // Only a list of references is handed out for the caller to delete.
    if (!reference_list_on_top()) {
        status = kDamagedEvaluation;
        EXINIE();
        return;
    }
    std::array<int32_t, 2> pair{};
    int32_t words = 0;
    EXPOIA(pair, words, status);
    settle(status);
    if (status != 0 && status != kValueUnset) return;
    list = pair[0];
    count = pair[1];
}

}  // namespace krv
