// The precision of printed distances: decimal places of millimetres and
// inches, the denominator of feet-and-inches fractions, each for query output
// (kind 1), other output (kind 2) or both (kind 3), and nominal or actual
// bores.
#include <cmath>

#include "database/project/backbone/core_actions.h"
#include "model/catalogue/bore_settings.h"
#include "model/catalogue/unit_settings.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_numbers.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/numbers/misc_conversions.h"

namespace krv {
namespace {

constexpr int32_t kPrecisionModule = 41;
constexpr int32_t kOutOfRange = 92;
constexpr int32_t kNotFractionUnits = 94;
constexpr int32_t kBothKinds = 3;
constexpr int32_t kMostDecimals = 9;
constexpr int32_t kLargestDenominator = 8192;
constexpr float kSmallestIncrement = 0.00001f;
constexpr int32_t kMostPlaces = 10;

// Neither refusal abandons the command: the precision stays as it was.
void refuse_value(int32_t value) {
    MRSINT(1, value);
    ERROR(kPrecisionModule, kOutOfRange, true);
}

// Decimal places set for query output when both kinds were asked for.
int32_t single_kind(PrecisionRecord& record) {
    if (record.kind == kBothKinds) record.kind = 1;
    return record.kind;
}

void set_decimals(PrecisionRecord& record) {
    const int32_t kind = single_kind(record);
    if (record.value < 0 || record.value > kMostDecimals) return refuse_value(record.value);
    USPREC(kUnitMillimetres, kind, record.value);
    USPREC(kUnitInches, kind, record.value);
}

void set_denominator(PrecisionRecord& record) {
    const int32_t kind = single_kind(record);
    if (record.value < 0 || record.value > kLargestDenominator) return refuse_value(record.value);
    if (QDISUN() != kUnitFeetInches) return ERROR(kPrecisionModule, kNotFractionUnits, true);
    USPREC(kUnitFeetInches, kind, record.value);
}

// The increment's reciprocal as a denominator in feet and inches, else its
// count of decimal places: 0.01 gives 2, 0.125 gives 0.
void set_increment(PrecisionRecord& record, float increment) {
    if (!(std::fabs(increment) > kSmallestIncrement)) increment = 1.0f;
    int32_t n = NINTCL(1.0f / increment);
    if (QDISUN() == kUnitFeetInches) {
        record.value = n;
        return set_denominator(record);
    }
    int32_t places = 0;
    while (n >= 10 && places < kMostPlaces) {
        n /= 10;
        ++places;
    }
    record.value = places;
    set_decimals(record);
}

}  // namespace

PrecisionRecord& precision_state() {
    static PrecisionRecord record;
    return record;
}

void PRECI(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("backbone/PRECI");
    PrecisionRecord& record = precision_state();
    switch (step) {
        case 2:
            record.value = NINTCL(TKVALR());
            break;
        case 3:
            set_decimals(record);
            break;
        case 4:
            set_denominator(record);
            break;
        case 5:
            record.kind = 2;
            break;
        case 6:
            record.kind = 1;
            break;
        case 7:
            record.kind = kBothKinds;
            break;
        case 8:
            set_increment(record, TKVALR());
            break;
        case 9:
            SNOMBR(kNominalBoreKeyword);
            break;
        case 10:
            SNOMBR(kActualBoreKeyword);
            break;
        default:
            QUPDEF(record.kind);
            break;
    }
}

}  // namespace krv
