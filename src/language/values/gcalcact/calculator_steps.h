#pragma once
// What the calculator's command actions share: the operand just parsed taken
// over and checked for its kind, and appends that void the queue when it is
// full.
#include <array>
#include <cstdint>
#include <span>

#include "language/expressions/position_actions.h"
#include "language/values/gcalcact/calculator_record.h"
#include "runtime/trace/routine_trace.h"

namespace krv::calc {

using ActionTrace = RoutineTrace<kActionsFlag>;

inline constexpr int32_t kCalculatorModule = 62;

enum class Wanted { position, direction, any };

// The last compiled position or direction block.
struct TakenCode {
    std::array<int32_t, kPositionStreamWords> words{};
    int32_t length = 0;
    int32_t kind = 0;  // 1 position, 2 direction, 3 orientation
    std::span<const int32_t> block() const {
        return std::span<const int32_t>(words).first(static_cast<std::size_t>(length));
    }
};

enum class Taken { ok, no_operand, wrong_kind };

// The operand just parsed: a status of its compilation is put out (no_operand),
// a kind other than the wanted one raises the calculator's error (wrong_kind).
Taken take_code(Wanted wanted, TakenCode& code);

// Appends to the queue; the queue is made void at the first append that fails,
// and a question too long for it is refused once with a message.
bool append(int32_t word);
bool append(std::span<const int32_t> words);
void void_queue();
// The tag and the block of a code.
bool append_code(const TakenCode& code);
// The tag and the p-point operand, or the construction built last.
bool append_ppoint(int32_t tag, const CalcStore& operand);
bool append_construction(const CalcStore& construction);

// Keeps words in a store; false, with a message and the store left as
// it was, when they do not fit.
bool keep(CalcStore& store, std::span<const int32_t> words);
// The current p-point operand.
const CalcStore& ppoint_operand();

// For a question action: a position or direction code appended with tag 40;
// a wrong kind voids the queue; with abandon, a code that cannot be taken
// also abandons the command.
bool append_position_code(bool abandon = false);
bool append_direction_code(bool abandon = false);

}  // namespace krv::calc
