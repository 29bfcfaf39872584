// The TOLERANCE command: the length and angle tolerances, the maximum angle,
// attachment checking and the minimum tube lengths by bore range. A value
// that cannot be evaluated or is refused leaves every setting as it was.
#include <cmath>

#include "checks/consistency/consistency_options.h"
#include "database/changes/dbgenlib/navigation_settings.h"
#include "graphics/drawlist/build/representation_settings.h"
#include "graphics/drawlist/drawlist_start.h"
#include "language/expressions/compile_state.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kDistanceUnit = name_code("DIST");
constexpr int32_t kBoreUnit = name_code("BORE");
constexpr int32_t kCheckModule = 15;
constexpr int32_t kOverlappingRanges = 7;
constexpr int32_t kTooManyRanges = 8;
constexpr int32_t kMaximumAngleOutOfRange = 87;
constexpr float kDegreesToRadians = 0.0174533F;
constexpr float kDefaultMinimumTube = 100.0F;

void set_angle_tolerance(RepresentationSettings& settings, float sine) { settings.angle_tolerance = {sine, sine}; }

// The range being entered stands after the last one until its length is
// given and it has been tested.
MinimumTubeRange& entered_range(RepresentationSettings& settings) {
    return settings.minimum_tube[static_cast<std::size_t>(settings.range_count)];
}

void enter_upper_bore(RepresentationSettings& settings) {
    float bore = 0.0F;
    if (!EXGERU(kBoreUnit, bore)) return;
    MinimumTubeRange& range = entered_range(settings);
    if (range.bore_from > bore) {
        range.bore_to = range.bore_from;
        range.bore_from = bore;
    } else {
        range.bore_to = bore;
    }
}

// The entered range against those before it: the same range takes the new
// length, an overlap is reported and the range kept, and an eleventh range
// is dropped.
void test_entered_range(RepresentationSettings& settings) {
    const MinimumTubeRange& entered = entered_range(settings);
    for (int32_t i = 0; i < settings.range_count; ++i) {
        MinimumTubeRange& earlier = settings.minimum_tube[static_cast<std::size_t>(i)];
        if (earlier.bore_from == entered.bore_from) {
            if (earlier.bore_to == entered.bore_to) {
                earlier.length = entered.length;
                return;
            }
            ERROR(kCheckModule, kOverlappingRanges, true);
        } else if (earlier.bore_from < entered.bore_from) {
            if (earlier.bore_to > entered.bore_from) ERROR(kCheckModule, kOverlappingRanges, true);
        } else if (earlier.bore_from < entered.bore_to) {
            ERROR(kCheckModule, kOverlappingRanges, true);
        }
    }
    if (settings.range_count == kMinimumTubeRanges) {
        ERROR(kCheckModule, kTooManyRanges, true);
        return;
    }
    ++settings.range_count;
}

void enter_length(RepresentationSettings& settings) {
    float length = 0.0F;
    if (!EXGERU(kDistanceUnit, length)) return;
    entered_range(settings).length = length;
    test_entered_range(settings);
}

void set_default_minimum_tube(RepresentationSettings& settings, float length) {
    settings.default_minimum_tube = length;
    settings.range_count = 0;
}

}  // namespace

void TOLS(int32_t& step) {
    const RoutineTrace<kGeneralCommandsFlag> trace("build/TOLS");
    RepresentationSettings& settings = representation_settings();
    float value = 0.0F;
    switch (step) {
        case 3:
            if (!EXGERU(kDistanceUnit, value)) return;
            settings.length_tolerance = value;
            SETTOL(value);
            break;
        case 4: set_angle_tolerance(settings, std::sin(TKVALR() * kDegreesToRadians)); break;
        case 5: set_angle_tolerance(settings, std::sin(std::atan(TKVALR()))); break;
        case 6: TOLINI(); break;
        case 7:
            if (!EXGERU(kDistanceUnit, value)) return;
            set_default_minimum_tube(settings, value);
            break;
        case 8: set_default_minimum_tube(settings, kDefaultMinimumTube); break;
        case 9:
            if (!EXGERU(kBoreUnit, value)) return;
            entered_range(settings) = MinimumTubeRange{value, value, 0.0F};
            break;
        case 10: enter_upper_bore(settings); break;
        case 11: enter_length(settings); break;
        case 12:
            value = TKVALR();
            if (value >= 0.0F && value <= 180.0F) settings.maximum_angle = value;
            else ERROR(kCheckModule, kMaximumAngleOutOfRange, true);
            break;
        case 13: OPTDEF(); break;
        case 14: settings.attachment_checking = true; break;
        case 15: settings.attachment_checking = false; break;
        default: break;
    }
}

}  // namespace krv
