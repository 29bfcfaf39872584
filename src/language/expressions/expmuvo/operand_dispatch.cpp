// The operands of the model, read from the stream word by word: element
// identifiers, attributes with their element and frame parts, positions,
// p-points, words and the change tests. Every block must lie inside the
// stream; an operand that is not one stops the evaluation with 425.
#include <algorithm>
#include <array>
#include <cmath>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/objects/change_query_entries.h"
#include "language/expressions/code_stream.h"
#include "language/expressions/element_operands.h"
#include "language/expressions/evaluation_stacks.h"
#include "language/expressions/opcodes.h"
#include "language/expressions/operand_list.h"
#include "language/values/element_identifiers.h"
#include "language/values/position_operands.h"
#include "language/values/ppoint_operands.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using OperandTrace = RoutineTrace<kDatabaseAccessFlag, 2>;

// The status of an identifier whose element is not there; existence_test accepts it as a valid
// case for DELETED.
constexpr int32_t kElementNotFound = 107;
constexpr int32_t kLargestIndex = 2147483647;

// The operand readers return nothing, so a stop travels through the error word of the shared
// evaluation record. Callers test it after each step that may stop, before they use what that step
// should have filled in. An ordinary operand failure is different: it is a status handed on with
// the operand, and the evaluation goes on.
bool stopped() { return evaluation_stacks().error != 0; }

void stop(int32_t status) {
    EvaluationStacksRecord& s = evaluation_stacks();
    // The first error is kept, so a later stop cannot hide the cause.
    if (s.error == 0) s.error = status;
}

// Only the lowest bit counts: context 3 is a tube context, context 2 is not.
bool tube_context(int32_t context) { return (context & 1) != 0; }

// The block at position, the position moved past it; false (and 425) when
// there is none.
bool take_block(std::span<const int32_t> code, int32_t& position, std::span<const int32_t>& block) {
    if (!stream_block(code, position, block)) {
        stop(kDamagedEvaluation);
        return false;
    }
    // The position moves only after the block has been found, so a stop leaves it at the damaged
    // place.
    position += static_cast<int32_t>(block.size());
    return true;
}

// The element of an identifier block, 223 for none.
void identified(std::span<const int32_t> block, int32_t context, std::span<int32_t, 2> element, int32_t& type,
                int32_t& status) {
    IDEVS2(block, tube_context(context), element, type, status);
    // A failure of IDEVS2 keeps its own status; the null test applies only to an identifier that
    // was evaluated without one.
    if (status == 0 && is_null_reference(element)) status = kValueUnset;
}

// A frame part: the element after WRT, or none for the owner's frame (the
// getters' frame when no element is named).
void frame_part(std::span<const int32_t> code, int32_t& position, int32_t context, std::span<int32_t, 2> frame,
                int32_t& frame_type, int32_t& status) {
    int32_t word = 0;
    if (!stream_word(code, position, word)) return stop(kDamagedEvaluation);
    ++position;
    // The default marker is a single word with no block behind it, and frame and frame_type stay
    // as the caller set them.
    if (word == op::kDefaultFrame) return;
    if (word != op::kIdentifiedFrame) return stop(kDamagedEvaluation);
    std::span<const int32_t> block;
    if (!take_block(code, position, block)) return;
    int32_t frame_status = 0;
    identified(block, context, frame, frame_type, frame_status);
    // An earlier status wins, yet the frame part is read all the same: the position has to pass
    // the whole operand or the next opcode would be read from the middle of this one.
    if (status == 0) status = frame_status;
}

// The one element type whose two attributes take as their default frame the
// element one of its reference attributes holds, when that is of the frame
// type; otherwise the owner stays the frame.
void excepted_frame(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, std::span<int32_t, 2> frame,
                    int32_t& frame_type) {
    using namespace operand_role;
    // A kFrameExceptionType of 0 switches the exception off, whatever type the element has.
    if (kFrameExceptionType == 0 || type != kFrameExceptionType ||
        std::find(kFrameExceptionAttributes.begin(), kFrameExceptionAttributes.end(), attribute) ==
            kFrameExceptionAttributes.end()) {
        return;
    }
    const DB_StackGuard guard;
    std::array<int32_t, 2> held{};
    // The three conditions run in order, each needing the one before: reach the element, read its
    // reference, check the type of what it holds. The frame is written only when all three hold,
    // so a failed attempt leaves it unchanged.
    if (go_to_reference(element) && read_reference(kFrameExceptionReference, held) &&
        CGETTY(held) == kFrameExceptionFrameType) {
        frame[0] = held[0];
        frame[1] = held[1];
        frame_type = kFrameExceptionFrameType;
    }
    // Failing to find the special frame is an ordinary outcome here, so any database error raised
    // on the way is cleared.
    db_clear_error();
}

// An index taken from the real on the stack: a whole number of 1 or more.
void index_from_stack(int32_t& first, int32_t& last, int32_t& status) {
    float value = 0.0f;
    int32_t unit = 0;
    int32_t index_status = 0;
    EXPORE(value, unit, index_status);
    if (index_status != 0) {
        // On failure first and last still hold the from-the-stack marker; the non-zero status is
        // what tells the caller that they are no index.
        status = index_status;
        return;
    }
    const double whole = std::trunc(static_cast<double>(value));
    // The comparison is made in double, where 2147483647 is exact, so the cast below cannot
    // overflow. A value of 2.9 gives index 2, 0.5 gives 0 and the out-of-range status, and a NaN
    // fails the test as well.
    if (!(whole >= 1.0 && whole <= kLargestIndex)) {
        status = kIndexOutOfRange;
        return;
    }
    first = last = static_cast<int32_t>(whole);
}

// Reads five fixed words, then the element part, then the frame part. The first failing status
// among index, element and frame is carried along while the remaining parts are still read, so the
// position ends behind the operand, and EXATTE receives that status with the rest. A stop, in
// contrast, returns at once.
void attribute_operand(std::span<const int32_t> code, int32_t& position, int32_t context, int32_t& list) {
    std::span<const int32_t> words;
    if (!stream_words(code, position, 5, words)) return stop(kDamagedEvaluation);
    const int32_t kind = words[0];
    const int32_t attribute = words[1];
    int32_t first = words[2];
    int32_t last = words[3];
    const int32_t qualifier = words[4];
    int32_t status = 0;
    // A computed index was evaluated before this operand and lies on the stack, so it has to be
    // taken off before anything else is put there.
    if (first == kIndexFromStack) index_from_stack(first, last, status);
    if (stopped()) return;
    position += 5;
    std::array<int32_t, 2> element{};
    int32_t type = 0;
    // EXEVID clears the status it is given, so a separate variable protects an index failure
    // already held in status.
    int32_t element_status = 0;
    EXEVID(code, position, context, element, type, element_status);
    if (stopped()) return;
    if (status == 0) status = element_status;
    std::array<int32_t, 2> frame{};
    int32_t frame_type = 0;
    int32_t frame_word = 0;
    // The marker is looked at before frame_part, which moves past it; afterwards the choice of the
    // default frame could no longer be told from the frame values alone.
    const bool default_frame = stream_word(code, position, frame_word) && frame_word == op::kDefaultFrame;
    frame_part(code, position, context, frame, frame_type, status);
    if (stopped()) return;
    if (default_frame) excepted_frame(element, type, attribute, frame, frame_type);
    EXATTE(element, type, attribute, kind, first, last, qualifier, frame, frame_type, status);
    // The operand is recorded whatever its status, so the list also names attributes that could
    // not be read.
    EXAADD(attribute, element, type, list);
}

void position_operand(std::span<const int32_t> code, int32_t& position, int32_t& list) {
    std::span<const int32_t> block;
    if (!take_block(code, position, block)) return;
    const std::array<int32_t, 2> element = current_reference();
    std::array<int32_t, 2> frame{};
    int32_t frame_type = 0;
    // These blocks carry no frame part in the stream; the owner of the current element serves as
    // the frame.
    EXOWN(element, current_element_type(), frame, frame_type);
    int32_t kind = 0;
    std::array<float, 3> values{};
    std::array<int32_t, 3> flags{};
    int32_t status = 0;
    DOEVST(block, frame, frame_type, kind, values, flags, status);
    DOATST(list);
    // The result is pushed even when status is non-zero, so the stack still gains one operand and
    // the status travels with it.
    EXPUPE(values, flags, status);
}

void ppoint_operand(std::span<const int32_t> code, int32_t& position, int32_t opcode, int32_t context, int32_t& list) {
    std::span<const int32_t> block;
    if (!take_block(code, position, block)) return;
    std::array<int32_t, 2> frame{};
    int32_t frame_type = 0;
    int32_t status = 0;
    int32_t frame_word = 0;
    // The block comes before the frame marker in the stream, so this look ahead is right only
    // after take_block has moved the position.
    const bool default_frame = stream_word(code, position, frame_word) && frame_word == op::kDefaultFrame;
    frame_part(code, position, context, frame, frame_type, status);
    if (stopped()) return;
    // The p-point evaluator is handed its frame element: the current
    // element's owner by default.
    if (default_frame) EXOWN(current_reference(), current_element_type(), frame, frame_type);
    if (opcode == op::kPpoint) return EXPPOI(block, context, frame, frame_type, list);
    EXPLNE(block, frame, frame_type, list);
}

// MODIFIED: true at the first entry that finds a change.
void modified_test(std::span<const int32_t> code, int32_t& position, int32_t context) {
    int32_t count = 0;
    std::span<const int32_t> entries;
    // The count is checked before it is multiplied, so a damaged count never reaches 3 * count.
    if (!stream_word(code, position, count) || count < 0 || count > kCodeStreamWords ||
        !stream_words(code, position + 1, 3 * count, entries)) {
        return stop(kDamagedEvaluation);
    }
    // One count word and three words an entry: with two entries the position moves by 7 and stands
    // at the element part.
    position += 1 + 3 * count;
    std::array<int32_t, 2> element{};
    int32_t type = 0;
    int32_t status = 0;
    EXEVID(code, position, context, element, type, status);
    if (stopped()) return;
    if (status != 0) return EXPULE(kFalseLogical, status);
    // An empty list asks about the element as a whole.
    bool changed = count == 0 && CSEMOD(element, type);
    for (int32_t i = 0; i < count && !changed; ++i) {
        const int32_t attribute = entries[static_cast<std::size_t>(3 * i)];
        const int32_t qualifier = entries[static_cast<std::size_t>(3 * i + 1)];
        const int32_t mode = entries[static_cast<std::size_t>(3 * i + 2)];
        // A non-zero mode hands the entry to CSEBLW together with its attribute, which may be 0.
        // With mode 0, attribute 0 means the whole element and any other value means that
        // attribute.
        if (mode != 0) {
            changed = CSEBLW(element, type, attribute, qualifier, mode);
        } else {
            changed = attribute == 0 ? CSEMOD(element, type) : CSEATM(element, type, attribute, qualifier);
        }
    }
    EXPULE(changed ? kTrueLogical : kFalseLogical, 0);
}

void existence_test(std::span<const int32_t> code, int32_t& position, int32_t opcode, int32_t context) {
    std::array<int32_t, 2> element{};
    int32_t type = 0;
    int32_t status = 0;
    EXEVID(code, position, context, element, type, status);
    if (stopped()) return;
    // An element that cannot be found is no failure for DELETED, so the question still goes to
    // CSEDEL. For CREATED the same status is pushed with a false answer.
    if (opcode == op::kDeleted && status == kElementNotFound) status = 0;
    if (status != 0) return EXPULE(kFalseLogical, status);
    const bool answer = opcode == op::kCreated ? CSECRE(element, type) : CSEDEL(element, type);
    EXPULE(answer ? kTrueLogical : kFalseLogical, 0);
}

void word_operand(std::span<const int32_t> code, int32_t& position) {
    int32_t word = 0;
    if (!stream_word(code, position, word)) return stop(kDamagedEvaluation);
    ++position;
    EXPURE(static_cast<float>(word), unit_code::kPlain, 0);
}

void identifier_operand(std::span<const int32_t> code, int32_t& position, int32_t context) {
    std::span<const int32_t> block;
    if (!take_block(code, position, block)) return;
    std::array<int32_t, 2> element{};
    int32_t type = 0;
    int32_t status = 0;
    // IDEVS2 is called directly, not through identified, so a null reference is pushed as it came
    // and does not turn into 223.
    IDEVS2(block, tube_context(context), element, type, status);
    EXPUFE(element, type, status);
}

}  // namespace

void EXEVPD(std::span<const int32_t> code, int32_t& position, int32_t opcode, int32_t context, int32_t& list,
            bool& not_simple) {
    const OperandTrace trace("expmuvo/EXEVPD");
    int32_t status = 0;
    // Each operand takes one nesting level while it is read, because its identifier may evaluate
    // an expression that comes back here. At the limit nothing is read and the evaluation stops.
    EXPUPN(1, 1, status);
    if (status != 0) return stop(status);
    switch (opcode) {
        case op::kIdentifier: identifier_operand(code, position, context); break;
        case op::kAttribute: attribute_operand(code, position, context, list); break;
        case op::kPosition:
        case op::kDirection:
        case op::kOrientation:
        case op::kAt:
            position_operand(code, position, list);
            // A position operand marks the whole evaluation as not simple; the other cases leave
            // the flag as it was, so one such operand is enough.
            not_simple = true;
            break;
        case op::kPpoint:
        case op::kPline: ppoint_operand(code, position, opcode, context, list); break;
        case op::kWord: word_operand(code, position); break;
        case op::kModified: modified_test(code, position, context); break;
        case op::kCreated:
        case op::kDeleted: existence_test(code, position, opcode, context); break;
        default: stop(kDamagedEvaluation); break;
    }
    // The level is given back only when the evaluation goes on. After a stop the count keeps its
    // raised value until it is set anew, as EXPNSV can do.
    if (!stopped()) EXPUPN(1, -1, status);
}

void EXEVID(std::span<const int32_t> code, int32_t& position, int32_t context, std::span<int32_t, 2> element,
            int32_t& type, int32_t& status) {
    const OperandTrace trace("expmuvo/EXEVID");
    status = 0;
    int32_t word = 0;
    if (!stream_word(code, position, word)) return stop(kDamagedEvaluation);
    if (word == op::kCurrentElement) {
        ++position;
        const std::array<int32_t, 2> current = current_reference();
        element[0] = current[0];
        element[1] = current[1];
        // In a tube context the current element keeps its reference but is given the implied tube
        // type in place of its own.
        type = tube_context(context) ? kImpliedTubeType : current_element_type();
        return;
    }
    if (word != op::kIdentifiedElement) return stop(kDamagedEvaluation);
    std::span<const int32_t> block;
    // The block starts one word behind the marker. The position is moved only once the block is
    // known to be whole, by 1 plus the block's size.
    if (!stream_block(code, position + 1, block)) return stop(kDamagedEvaluation);
    position += 1 + static_cast<int32_t>(block.size());
    identified(block, context, element, type, status);
}

void EXOWN(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t, 2> owner, int32_t& owner_type) {
    const OperandTrace trace("expmuvo/EXOWN");
    int32_t status = 0;
    DBOWNR(element, type, owner, owner_type, status);
    // No status reaches the caller: an element whose owner cannot be read gets a null owner of
    // type 0, and the database error is cleared.
    if (status != 0) {
        owner[0] = owner[1] = 0;
        owner_type = 0;
    }
    db_clear_error();
}

bool EXBADF(std::span<const int32_t, 2> element) {
    const OperandTrace trace("expmuvo/EXBADF");
    const DB_StackGuard guard;
    // Going to the element is itself the test. The guard is set up before the move and the error
    // is cleared after it, so a false reference is answered with true and leaves no error behind.
    const bool reached = go_to_reference(element);
    db_clear_error();
    return !reached;
}

}  // namespace krv
