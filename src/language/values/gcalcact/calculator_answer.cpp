// The calculator's last action: the recorded question evaluated and its
// answer put on the query output.
#include "language/values/gcalcact/calculator_steps.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"

namespace krv {

using namespace calc;

namespace {

constexpr int32_t kLabelledMode = 1;
constexpr int32_t kAngleLabel = 7;
constexpr int32_t kPositionLabel = 91;
constexpr int32_t kDirectionLabel = 92;
constexpr int32_t kDistanceLabel = 223;
constexpr int32_t kNormalLabel = 470;
constexpr int32_t kThroughLabel = 471;
constexpr int32_t kLineLabel = 481;

void label(int32_t mode, int32_t number) {
    if (mode == kLabelledMode) QADMSG(number, kCalculatorModule);
}

// Lines and planes are labelled in every mode: a direction and a position
// alone would not say which is which.
void line_or_plane(int32_t direction_label, const CalcAnswer& answer) {
    QADMSG(direction_label, kCalculatorModule);
    QADDIR(answer.direction, 0);
    QADCHN(" ");
    QADMSG(kThroughLabel, kCalculatorModule);
    QADPOS(answer.position);
}

}  // namespace

void GCALC(int32_t& /*step*/) {
    const ActionTrace trace("gcalcact/GCALC");
    int32_t mode = 0;
    QUXMOD(mode);
    CalcQueueCopy copy{};
    int32_t status = 0;
    GCGTST(copy, status);
    if (status != 0) return;
    CalcAnswer answer;
    GCEVST(copy, answer, status);
    if (status != 0) return;
    switch (answer.kind) {
        case calc_result::kAngle:
            label(mode, kAngleLabel);
            QADR1(answer.value);
            return;
        case calc_result::kDistance:
            label(mode, kDistanceLabel);
            QADDST(answer.value);
            return;
        case calc_result::kDirection:
            label(mode, kDirectionLabel);
            QADDIR(answer.direction, 0);
            return;
        case calc_result::kPosition:
            label(mode, kPositionLabel);
            QADPOS(answer.position);
            return;
        case calc_result::kLine: return line_or_plane(kLineLabel, answer);
        case calc_result::kPlane: return line_or_plane(kNormalLabel, answer);
        default: return;
    }
}

}  // namespace krv
