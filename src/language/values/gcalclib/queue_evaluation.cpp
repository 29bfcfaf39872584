// The evaluation of a recorded question: the operation code picks the
// routine and the kind of the answer.
#include <cmath>

#include "language/values/gcalclib/calc_reading.h"

namespace krv {

using namespace calc;

namespace {

// Turns a recorded question into one answer. The operation code picks a routine, which reads its
// operands from the shared reading position on and writes straight into the fields of the answer;
// the kind tells the caller which fields count. A result that is not finite, or lacks a direction
// it needs, then becomes a failure, and a failure is last translated into the status of its
// operation family.
constexpr int32_t kVoidQueue = -1;

// What a failed routine of each family reports instead of its own status.
int32_t family_status(int32_t code, int32_t status) {
    // Call this with a failed status only: a status of 0 with code 2 would come back as 306.
    if (code >= 1 && code <= 3) return 306;
    if (code >= 9 && code <= 11) return 303;
    if (code >= 12 && code <= 14) return 304;
    if (code == 16 || code == 18) return 309;
    if (code == 19) return 310;
    // Codes 20 and 22 translate status 1 alone, which includes the 1 set by the checks at the end
    // of GCEVST; with code 20, status 5 stays 5.
    if (code == 20 && status == 1) return 308;
    if (code == 22 && status == 1) return 313;
    return status;
}

// Tests all seven numbers whatever the kind, which works because GCEVST clears the answer first:
// fields a routine does not fill stay zero and so pass.
bool finite(const CalcAnswer& a) {
    return std::isfinite(a.value) && std::isfinite(a.position[0]) && std::isfinite(a.position[1]) &&
           std::isfinite(a.position[2]) && std::isfinite(a.direction[0]) && std::isfinite(a.direction[1]) &&
           std::isfinite(a.direction[2]);
}

}  // namespace

void GCEVST(std::span<const int32_t> copy, CalcAnswer& answer, int32_t& status) {
    const CalcTrace trace("gcalclib/GCEVST");
    status = 0;
    // Word 1 is the next-free index, so the operation code is word 2; reading it moves the
    // position on to the first operand.
    int32_t position = 2;
    int32_t code = 0;
    IFRMST(copy, position, code, status);
    if (status != 0) return;
    // Both early failures leave before the answer is cleared, so the caller's old contents remain
    // and the status is not translated.
    if (code == kVoidQueue) {
        status = 1;
        return;
    }
    answer = CalcAnswer{};
    // One look-up of the world serves every operand of the question.
    const CalcWorld world = CalcWorld::current();
    // The kind is set before the routine runs, so it is filled in on failure too; only the status
    // tells whether the answer holds.
    switch (code) {
        case 1:
            answer.kind = calc_result::kAngle;
            // Passing the world matters: left out, the default argument would look it up again.
            ANG3PT(copy, position, answer.value, status, world);
            break;
        case 2:
            answer.kind = calc_result::kAngle;
            ANG2DR(copy, position, answer.value, status, world);
            break;
        case 3:
            answer.kind = calc_result::kAngle;
            ANG2LP(copy, position, answer.value, status, world);
            break;
        case 4:
            answer.kind = calc_result::kDistance;
            DIS2P(copy, position, answer.value, status, world);
            break;
        case 5:
            answer.kind = calc_result::kDistance;
            DISPL(copy, position, answer.value, status, world);
            break;
        case 6:
            answer.kind = calc_result::kDistance;
            DIS2L(copy, position, answer.value, status, world);
            break;
        case 9:
            answer.kind = calc_result::kDirection;
            DRNORT(copy, position, answer.direction, status, world);
            break;
        case 10:
            answer.kind = calc_result::kDirection;
            DRN2P(copy, position, answer.direction, status, world);
            break;
        case 11:
            answer.kind = calc_result::kDirection;
            GETDRN(copy, position, answer.direction, status, world);
            break;
        case 12:
            answer.kind = calc_result::kPosition;
            POSNEA(copy, position, answer.position, status, world);
            break;
        case 13:
            answer.kind = calc_result::kPosition;
            POSINT(copy, position, answer.position, status, world);
            break;
        case 14:
            answer.kind = calc_result::kPosition;
            POSPPP(copy, position, answer.position, status, world);
            break;
        case 15:
            answer.kind = calc_result::kPosition;
            GETPSN(copy, position, answer.position, status, world);
            break;
        case 16:
            answer.kind = calc_result::kLine;
            LINJOI(copy, position, answer.position, answer.direction, status, world);
            break;
        case 17:
            answer.kind = calc_result::kLine;
            LINPAR(copy, position, answer.position, answer.direction, status, world);
            break;
        case 18:
            answer.kind = calc_result::kLine;
            LINNOR(copy, position, answer.position, answer.direction, status, world);
            break;
        case 19:
            answer.kind = calc_result::kLine;
            LINPRJ(copy, position, answer.position, answer.direction, status, world);
            break;
        case 20:
            answer.kind = calc_result::kLine;
            LININS(copy, position, answer.position, answer.direction, status, world);
            break;
        case 21:
            answer.kind = calc_result::kLine;
            GETLP(copy, position, answer.position, answer.direction, status, world);
            break;
        case 22:
            answer.kind = calc_result::kPlane;
            PLA3P(copy, position, answer.position, answer.direction, status, world);
            break;
        case 23:
            answer.kind = calc_result::kPlane;
            PLADPD(copy, position, answer.position, answer.direction, status, world);
            break;
        // Same reader as code 21; only the kind makes the direction a normal here.
        case 24:
            answer.kind = calc_result::kPlane;
            GETLP(copy, position, answer.position, answer.direction, status, world);
            break;
        case 25:
            answer.kind = calc_result::kPlane;
            PLARPL(copy, position, answer.position, answer.direction, status, world);
            break;
        case 26:
            answer.kind = calc_result::kPlane;
            PLATHP(copy, position, answer.position, answer.direction, status, world);
            break;
        // A code without a case, such as 7, leaves status 0 and the cleared answer, recognisable
        // by kind 0.
        default: return;
    }
    // This must come before the length test, since a NaN length compares false with the limit and
    // would pass there.
    if (status == 0 && !finite(answer)) status = 1;
    // A direction, a line or a plane without a direction (a pin the module
    // has not placed) is no answer either.
    if (status == 0 && answer.kind != calc_result::kAngle && answer.kind != calc_result::kDistance &&
        answer.kind != calc_result::kPosition && length(answer.direction) < 1e-5F)
        status = 1;
    if (status != 0) status = family_status(code, status);
}

}  // namespace krv
