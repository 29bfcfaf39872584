// The operands of the calculator's questions: compiled code taken over from
// the position actions, the p-point operand, the stored line and plane, the
// relative clause and the through-position.
#include <algorithm>

#include "language/expressions/compiled_results.h"
#include "language/values/gcalcact/calculator_steps.h"
#include "database/project/command_abort.h"
#include "model/catalogue/ppoint_results.h"
#include "module/idact/identification_list.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"

namespace krv {

namespace calc {

namespace {

// Message numbers of the calculator's module. take_code picks among the first three by the kind it
// wanted and the kind it got; the last two tell an operand too big for a store from a question too
// big for the queue.
constexpr int32_t kPositionWanted = 337;
constexpr int32_t kDirectionWanted = 338;
constexpr int32_t kNoOrientation = 339;
constexpr int32_t kOperandTooLong = 786;
constexpr int32_t kQuestionTooLong = 341;

constexpr int32_t kPositionKind = 1;
constexpr int32_t kDirectionKind = 2;
constexpr int32_t kOrientationKind = 3;

// Sense words of the relative clause, by step.
constexpr std::array<int32_t, 4> kSenseWords{28, 27, 29, 30};

void too_long() { ERROR(kCalculatorModule, kOperandTooLong, true); }

// A construction being built: the whole store, its length in the shared count.
// A construction being built: the tag and the words, in place of what it
// held or after it; nothing is kept when they do not fit.
bool build(CalcStore& construction, bool fresh, int32_t tag, std::span<const int32_t> words) {
    const int32_t at = fresh ? 0 : construction.used;
    const auto needed = static_cast<int32_t>(words.size()) + 1;
    // Tested before anything is written, so a refused build leaves both the words and the count as
    // they were.
    if (at < 0 || at + needed > kCalculatorStoreWords) {
        too_long();
        return false;
    }
    construction.words[static_cast<std::size_t>(at)] = tag;
    std::copy(words.begin(), words.end(), construction.words.begin() + at + 1);
    construction.used = at + needed;
    return true;
}

// The steps CLINE and CPLAN share.
// The code just parsed for a construction; a wrong kind leaves the
// construction as it was but refuses the question it is part of, which
// would otherwise be answered with the construction built before.
bool take_operand(Wanted wanted, TakenCode& code) {
    const Taken taken = take_code(wanted, code);
    if (taken == Taken::wrong_kind) void_queue();
    return taken == Taken::ok;
}

// Steps 2 and default replace the construction with a direction part; steps 3 and 4 add the
// position part after it, so they must come second. Step 5 only fills the start, which the line
// and the plane share, and steps 6 and 7 build both parts from it.
void construction_step(CalcStore& construction, int32_t step) {
    CalculatorRecord& record = calculator_record();
    TakenCode code;
    switch (step) {
        case 2: build(construction, true, calc_tag::kPointLine, ppoint_operand().content()); return;
        case 3:
            if (take_operand(Wanted::position, code)) build(construction, false, calc_tag::kCode, code.block());
            return;
        case 4: build(construction, false, calc_tag::kPointPosition, ppoint_operand().content()); return;
        case 5: {
            if (!take_operand(Wanted::position, code)) return;
            std::array<int32_t, kCalculatorStoreWords> held{};
            held[0] = calc_tag::kCode;
            // A position block may be as long as kPositionStreamWords, so its length plus the tag
            // is tested before the copy into the local array.
            if (code.length + 1 > kCalculatorStoreWords) return too_long();
            std::copy_n(code.words.begin(), code.length, held.begin() + 1);
            keep(record.start, std::span<const int32_t>(held).first(static_cast<std::size_t>(code.length + 1)));
            return;
        }
        case 6: {
            // From the held start towards the position just given: the
            // direction is the compiled "from ... to ..." of the two.
            if (record.start.used < 2 || !take_operand(Wanted::position, code)) return;
            // The tag is skipped, so start[0] is the length word of the start's own block.
            const std::span<const int32_t> start = record.start.content().subspan(1);
            std::array<int32_t, kCalculatorStoreWords> direction{};
            // Both blocks lose their first two words and the result gets four of its own. A start
            // of 8 words and an end of 10 give 4 + 6 + 8 = 18: the start's words land at 4 to 9,
            // the end's at 10 to 17.
            const int32_t length = 4 + (start[0] - 2) + (code.length - 2);
            if (length > kCalculatorStoreWords) return too_long();
            direction[0] = length;
            direction[1] = 5;
            direction[2] = kDirectionKind;
            direction[3] = 51;
            auto out = std::copy(start.begin() + 2, start.end(), direction.begin() + 4);
            std::copy(code.words.begin() + 2, code.words.begin() + code.length, out);
            // The direction replaces the old construction and the start follows as its position,
            // but only if the direction fitted. The start is a view of record.start, not of the
            // construction, so the first build does not disturb it.
            if (build(construction, true, calc_tag::kCode,
                      std::span<const int32_t>(direction).first(static_cast<std::size_t>(length))))
                build(construction, false, calc_tag::kCode, start);
            return;
        }
        case 7:
            // The direction is given outright here, so only the order changes: it goes in first
            // and the start held since step 5 is put after it.
            if (record.start.used < 2 || !take_operand(Wanted::direction, code)) return;
            if (build(construction, true, calc_tag::kCode, code.block()))
                build(construction, false, calc_tag::kCode, record.start.content().subspan(1));
            return;
        default:
            if (take_operand(Wanted::direction, code)) build(construction, true, calc_tag::kCode, code.block());
            return;
    }
}

// A p-point operand of the kind, from the phrase just compiled.
void keep_phrase(int32_t kind_tag) {
    std::array<int32_t, kPpointCodeWords> block{};
    int32_t kind = 0;
    int32_t status = 0;
    PPGTST(block, kind, status);
    if (status != 0) {
        MOLMES(status);
        LABORT();
        return;
    }
    // Clamped so that a wild length word can neither copy a negative count nor read past the
    // block.
    const int32_t length = std::clamp(block[0], 0, kPpointCodeWords);
    std::array<int32_t, kCalculatorStoreWords> operand{};
    if (length + 2 > kCalculatorStoreWords) return too_long();
    operand[0] = length + 2;
    operand[1] = kind_tag;
    std::copy_n(block.begin(), length, operand.begin() + 2);
    keep(calculator_record().ppoint, std::span<const int32_t>(operand).first(static_cast<std::size_t>(length + 2)));
}

}  // namespace

Taken take_code(Wanted wanted, TakenCode& code) {
    int32_t kind = 0;
    int32_t status = 0;
    DOGTST(code.words, kind, status);
    if (status != 0) {
        MOLMES(status);
        return Taken::no_operand;
    }
    // At least the length word itself is counted, and no more than the array holds, so that
    // block() always stays within the words.
    code.length = std::clamp(code.words[0], 1, kPositionStreamWords);
    code.kind = kind;
    // Any kind passes here, an orientation too; callers that ask for any must test code.kind
    // themselves.
    if (wanted == Wanted::any) return Taken::ok;
    const int32_t want = wanted == Wanted::position ? kPositionKind : kDirectionKind;
    if (kind == want) return Taken::ok;
    // An orientation has its own message whichever kind was wanted; otherwise the message names
    // the wanted kind. A direction given for a position raises 337, an orientation 339.
    const int32_t number = kind == kOrientationKind ? kNoOrientation
                           : want == kPositionKind  ? kPositionWanted
                                                    : kDirectionWanted;
    ERROR(kCalculatorModule, number, true);
    return Taken::wrong_kind;
}

// The mark overwrites the operation code, and ADDINT refuses further words while it stands. Only
// INIQUE lifts it, so the remaining steps of a refused question add nothing.
void void_queue() { calculator_record().queue[0] = kVoidQueue; }

bool append(int32_t word) { return append(std::span<const int32_t>(&word, 1)); }

bool append(std::span<const int32_t> words) {
    CalculatorRecord& record = calculator_record();
    // Read before the append, because an already void queue fails as well and must not raise the
    // message a second time.
    const bool was_void = record.queue[0] == kVoidQueue;
    int32_t status = 0;
    // ADDINT reports failure also for the word that fills the last place, so a question must leave
    // at least one word of the queue free. An empty run of words succeeds and changes nothing.
    ADIARR(words, status);
    if (status == 0) return true;
    if (!was_void) ERROR(kCalculatorModule, kQuestionTooLong, true);
    void_queue();
    return false;
}

bool append_code(const TakenCode& code) { return append(calc_tag::kCode) && append(code.block()); }

bool append_ppoint(int32_t tag, const CalcStore& operand) { return append(tag) && append(operand.content()); }

// No tag is added here: build has already put one before each part.
bool append_construction(const CalcStore& construction) { return append(construction.content()); }

// Replaces the whole content. Words beyond the new count may remain from a longer operand, so
// readers must go through content().
bool keep(CalcStore& store, std::span<const int32_t> words) {
    if (words.size() > store.words.size()) {
        too_long();
        return false;
    }
    std::copy(words.begin(), words.end(), store.words.begin());
    store.used = static_cast<int32_t>(words.size());
    return true;
}

// A reference to the one shared operand, which the next GCMRK step overwrites; a step that needs
// it later must copy it.
const CalcStore& ppoint_operand() { return calculator_record().ppoint; }

namespace {
bool append_checked_code(Wanted wanted, bool abandon) {
    TakenCode code;
    switch (take_code(wanted, code)) {
        case Taken::ok: return append_code(code);
        // take_code has already raised the message, so the queue is voided without another.
        case Taken::wrong_kind: void_queue(); return false;
        case Taken::no_operand:
            if (abandon) LABORT();
            return false;
    }
    return false;
}
}  // namespace

bool append_position_code(bool abandon) { return append_checked_code(Wanted::position, abandon); }
bool append_direction_code(bool abandon) { return append_checked_code(Wanted::direction, abandon); }

}  // namespace calc

void CLINE(int32_t& step) {
    const calc::ActionTrace trace("gcalcact/CLINE");
    calc::construction_step(calc::calculator_record().line, step);
}

void CPLAN(int32_t& step) {
    const calc::ActionTrace trace("gcalcact/CPLAN");
    calc::construction_step(calc::calculator_record().plane, step);
}

// Each p-point operand has the form [length, kind, words], the length counting itself. Steps 2 and
// 4 take a compiled phrase and differ only in the kind tag; step 3 makes its three words directly
// from the parsed integer.
void GCMRK(int32_t& step) {
    const calc::ActionTrace trace("gcalcact/GCMRK");
    switch (step) {
        case 2: return calc::keep_phrase(calc_tag::kPpoint);
        case 3: {
            const std::array<int32_t, 3> pin{3, calc_tag::kPin, TKVALI()};
            calc::keep(calc::calculator_record().ppoint, pin);
            return;
        }
        case 4: return calc::keep_phrase(calc_tag::kPline);
        default: return;
    }
}

// Steps 1 to 4 begin a new clause and steps 5 to 7 append to it, so a sense word has to come
// first. Steps 6 and 7 read what GCMRK and GTHPOS left in the record.
void GREPL(int32_t& step) {
    const calc::ActionTrace trace("gcalcact/GREPL");
    calc::CalculatorRecord& record = calc::calculator_record();
    if (step >= 1 && step <= 4) {
        // The table is not in rising order: step 1 gives 28, step 2 gives 27, then 29 and 30.
        // Setting the count to 1 drops the previous clause.
        record.relative.words[0] = calc::kSenseWords[static_cast<std::size_t>(step - 1)];
        record.relative.used = 1;
        return;
    }
    if (step == 5) {
        std::array<int32_t, kIdentificationListWords> list{};
        int32_t status = 0;
        IDGTST(list, status);
        if (status != 0) {
            MOLMES(status);
            LABORT();
            return;
        }
        const int32_t length = std::clamp(list[0], 1, kIdentificationListWords);
        calc::build(record.relative, false, calc_tag::kElement,
                    std::span<const int32_t>(list).first(static_cast<std::size_t>(length)));
        return;
    }
    if (step == 6) {
        calc::build(record.relative, false, calc_tag::kPointLine, calc::ppoint_operand().content());
        return;
    }
    // The through store starts with its own code tag, so the clause gets kThrough, then kCode,
    // then the block.
    if (step == 7) calc::build(record.relative, false, calc_tag::kThrough, record.through.content());
}

void GTHPOS(int32_t& /*step*/) {
    const calc::ActionTrace trace("gcalcact/GTHPOS");
    calc::TakenCode code;
    // With any kind wanted only a missing operand ends here; the through-position kept before then
    // stays.
    if (calc::take_code(calc::Wanted::any, code) != calc::Taken::ok) return;
    if (code.kind != 1 && code.kind != 2) {
        // An orientation gives no position for the plane to pass through.
        ERROR(calc::kCalculatorModule, calc::kNoOrientation, true);
        calc::void_queue();
        return;
    }
    if (code.length + 1 > kCalculatorStoreWords) return calc::too_long();
    std::array<int32_t, kCalculatorStoreWords> through{};
    through[0] = calc_tag::kCode;
    std::copy_n(code.words.begin(), code.length, through.begin() + 1);
    calc::keep(calc::calculator_record().through,
               std::span<const int32_t>(through).first(static_cast<std::size_t>(code.length + 1)));
}

}  // namespace krv
