// The calculator's questions recorded step by step: the operation code, then
// the operands in the order the evaluation reads them.
#include "database/project/command_abort.h"
#include <algorithm>

#include "language/values/gcalcact/calculator_steps.h"
#include "language/macro/valact/value_actions.h"
#include "runtime/messages/message_routines.h"

namespace krv {

using namespace calc;

namespace {

CalculatorRecord& record() { return calculator_record(); }

// The construction comes from the record, where CLINE left it in this command or an earlier one;
// the tag before it tells the evaluation what kind of operand follows.
bool line() { return append(calc_tag::kLine) && append_construction(record().line); }
bool plane() { return append(calc_tag::kPlane) && append_construction(record().plane); }
// The plane's words without kPlane before them, for the GCPOS steps that record it bare.
bool plane_untagged() { return append_construction(record().plane); }
// Takes the p-point operand as it is at this moment, whereas held() takes a copy that an earlier
// step put aside.
bool ppoint(int32_t tag) { return append_ppoint(tag, ppoint_operand()); }
bool held(int32_t tag, const CalcStore& operand) { return append_ppoint(tag, operand); }
bool relative_clause() { return append_construction(record().relative); }

// The value block of the offset just given. A status is put out and the
// question refused: read without its offset, the plane would be answered
// where the user did not ask for it.
bool value_block() {
    std::array<int32_t, kUnitRecordWords> block{};
    int32_t status = 0;
    VLGTST(block, status);
    if (status != 0) {
        MOLMES(status);
        void_queue();
        return false;
    }
    // At least the length word is appended, and never more than the block holds.
    const auto length = static_cast<std::size_t>(std::clamp(block[0], 1, kUnitRecordWords));
    return append(std::span<const int32_t>(block).first(length));
}

// The held operand of the angle: the queue is untouched when a code cannot be
// taken, and the command goes no further.
bool angle_code(int32_t direction_code, int32_t position_code) {
    TakenCode code;
    const Taken taken = take_code(Wanted::any, code);
    if (taken != Taken::ok) {
        LABORT();
        return false;
    }
    const int32_t kind = code.kind;
    if (kind != 1 && kind != 2) {
        ERROR(kCalculatorModule, 339, true);
        void_queue();
        return false;
    }
    return append(kind == 2 ? direction_code : position_code) && append_code(code);
}

}  // namespace

// Steps 2 to 4 record the operation code with the first operand, steps 6 to 8 only a second
// operand. A p-point given first is held by step 5, because its operation code depends on what
// follows: 3 before a line or plane (steps 9 and 10), 1 before a position or p-point (steps 11 and
// 12).
void GCANG(int32_t& step) {
    const ActionTrace trace("gcalcact/GCANG");
    CalculatorRecord& r = record();
    switch (step) {
        case 2: append(3) && line(); return;
        case 3: append(3) && plane(); return;
        case 4: angle_code(2, 1); return;
        case 5:
            // Copied, since a second p-point would overwrite the shared operand.
            r.held_angle = r.ppoint;
            r.angle_held = true;
            return;
        case 6: line(); return;
        case 7: plane(); return;
        case 8: append_direction_code(true); return;
        case 9:
            r.angle_held = false;
            // The held p-point is recorded as a line of its own, with kLine and then kPointLine
            // before it, so that it reads like any other line operand.
            append(3) && append(calc_tag::kLine) && held(calc_tag::kPointLine, r.held_angle) && line();
            return;
        case 10:
            r.angle_held = false;
            append(3) && append(calc_tag::kLine) && held(calc_tag::kPointLine, r.held_angle) && plane();
            return;
        case 11:
        case 12: {
            // With a p-point held, nothing of the question is in the queue yet, so the code and
            // the first operand go in now. Otherwise step 4 has recorded them and only the second
            // operand is missing.
            if (r.angle_held) {
                r.angle_held = false;
                if (!(append(1) && held(calc_tag::kPointLine, r.held_angle))) return;
            }
            if (step == 11)
                append_position_code(true);
            else
                ppoint(calc_tag::kPointLine);
            return;
        }
        default:
            // Starts a new question: the queue is emptied, a void mark is lifted and a p-point
            // held by an unfinished question is forgotten.
            INIQUE();
            r.angle_held = false;
            return;
    }
}

// The held p-point serves two questions: step 11 records it under code 10 as a position, step 12
// under code 11 as a direction. Steps 7 to 10 add an operand to a question whose code is already
// in the queue.
void GCDIR(int32_t& step) {
    const ActionTrace trace("gcalcact/GCDIR");
    CalculatorRecord& r = record();
    switch (step) {
        case 2: append(10) && append_position_code(); return;
        case 3: r.held_direction = r.ppoint; return;
        case 4:
        case 14: append(11) && plane(); return;
        case 5: append(9) && line(); return;
        case 6: append(9) && append_direction_code(); return;
        case 7: append_position_code(); return;
        case 8: ppoint(calc_tag::kPointLine); return;
        case 9: line(); return;
        case 10: append_direction_code(); return;
        case 11: append(10) && held(calc_tag::kPointPosition, r.held_direction); return;
        case 12: append(11) && held(calc_tag::kPointDirection, r.held_direction); return;
        case 13: append(11) && line(); return;
        default: INIQUE(); return;
    }
}

// The first operand is held with its tag until the second is known: a line or plane makes the code
// 5, a position or p-point 4. Positions of 7 and 9 words give 4, tag, 7 words, tag, 9 words: 19
// words in all.
void GCDIS(int32_t& step) {
    const ActionTrace trace("gcalcact/GCDIS");
    CalculatorRecord& r = record();
    // Gives the same layout as a direct append, whichever of steps 3 and 4 held the operand.
    const auto held_first = [&r] { return append(r.held_distance_tag) && append(r.held_distance.content()); };
    switch (step) {
        case 2: append(6) && line(); return;
        case 3: {
            TakenCode code;
            const Taken taken = take_code(Wanted::position, code);
            if (taken == Taken::wrong_kind) void_queue();
            // The tag is changed only after the words are kept, so that tag and words always
            // belong to the same operand.
            if (taken != Taken::ok || !keep(r.held_distance, code.block())) return;
            r.held_distance_tag = calc_tag::kCode;
            return;
        }
        case 4:
            if (keep(r.held_distance, r.ppoint.content())) r.held_distance_tag = calc_tag::kPointPosition;
            return;
        case 5: line(); return;
        case 6: append(calc_tag::kLine) && ppoint(calc_tag::kPointLine); return;
        case 7: append(5) && held_first() && line(); return;
        case 8: append(5) && held_first() && plane(); return;
        case 9: append(4) && held_first() && append_position_code(); return;
        case 10: append(4) && held_first() && ppoint(calc_tag::kPointPosition); return;
        // Steps 11 and 12 add only how the distance is measured, to a question already recorded.
        case 11: append(kShortestDistance); return;
        case 12: append(kDistanceAlong) && append_direction_code(); return;
        default: INIQUE(); return;
    }
}

// Step 2 holds a p-point whose role is settled later: step 8 records it as a line under code 13,
// step 9 as a position under code 15. Steps 10 to 15 add a further operand without a code.
void GCPOS(int32_t& step) {
    const ActionTrace trace("gcalcact/GCPOS");
    CalculatorRecord& r = record();
    switch (step) {
        case 2: r.held_position = r.ppoint; return;
        case 3: append(12) && append_position_code(); return;
        case 4: append(12) && ppoint(calc_tag::kPointLine); return;
        case 5: append(14) && plane_untagged(); return;
        case 6: append(13) && line(); return;
        case 7: append(13) && append(calc_tag::kLine) && ppoint(calc_tag::kPointLine); return;
        case 8: append(13) && append(calc_tag::kLine) && held(calc_tag::kPointLine, r.held_position); return;
        case 9: append(15) && held(calc_tag::kPointPosition, r.held_position); return;
        case 10:
        case 13: plane_untagged(); return;
        case 11:
        case 14: line(); return;
        case 12:
        case 15: plane(); return;
        case 16: append(15) && line(); return;
        case 17: append(15) && plane(); return;
        default: INIQUE(); return;
    }
}

void GCLIN(int32_t& step) {
    const ActionTrace trace("gcalcact/GCLIN");
    switch (step) {
        case 2:
        case 3:
        case 4:
        case 5:
        // The five steps map onto five consecutive operation codes: step 2 gives 16 and step 6
        // gives 20. Their operands follow in later steps.
        case 6: append(14 + step); return;
        case 7: append(21) && append_direction_code(); return;
        case 8: append(21) && ppoint(calc_tag::kPointLine); return;
        case 9: append_position_code(); return;
        case 10: ppoint(calc_tag::kPointPosition); return;
        case 11: line(); return;
        case 12: plane(); return;
        case 13: append(calc_tag::kLine) && ppoint(calc_tag::kPointLine); return;
        // The inner tag is the same as in step 13; only the outer one, kPlane in place of kLine,
        // tells the two readings apart.
        case 14: append(calc_tag::kPlane) && ppoint(calc_tag::kPointLine); return;
        default: INIQUE(); return;
    }
}

// Codes 22 and 23 are recorded at once and their operands added by later steps. Codes 24 to 26
// wait for step 10 to hold the p-point, which then follows the code directly.
void GCPLA(int32_t& step) {
    const ActionTrace trace("gcalcact/GCPLA");
    CalculatorRecord& r = record();
    switch (step) {
        case 2: append(22); return;
        case 3: append_position_code(); return;
        case 4: ppoint(calc_tag::kPointLine); return;
        case 5: append(23) && append_direction_code(); return;
        case 6: append_position_code(); return;
        case 7: ppoint(calc_tag::kPointPosition); return;
        case 8: value_block(); return;
        // The zero takes the place where step 8 would put an offset's value block, so the words
        // after it keep their order.
        case 9: append(0); return;
        case 10: r.held_plane = r.ppoint; return;
        case 11: append(24) && held(calc_tag::kPointLine, r.held_plane); return;
        case 12: append(25) && held(calc_tag::kPointLine, r.held_plane) && value_block(); return;
        // The same zero stands for the offset that step 12 records, and the relative clause built
        // by GREPL comes after it.
        case 13: append(25) && held(calc_tag::kPointLine, r.held_plane) && append(0) && relative_clause(); return;
        case 14: relative_clause(); return;
        // GTHPOS must have run before: its store already begins with the code tag, so none is
        // added here.
        case 15: append(26) && held(calc_tag::kPointLine, r.held_plane) && append(r.through.content()); return;
        default: INIQUE(); return;
    }
}

}  // namespace krv
