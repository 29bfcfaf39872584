// The length range of an element type and the minimum tube of a bore.
#include <algorithm>

#include "checks/consistency/consistency_options.h"
#include "checks/consistency/datacon_trace.h"
#include "checks/consistency/shared_checks.h"
#include "graphics/drawlist/build/representation_settings.h"

namespace krv {

// Both functions answer a question from settings: LENGOK accepts a length equal to either limit of
// its type's range, and TUBE searches the bore ranges in order and falls back on the default
// length.
bool LENGOK(int32_t type, float length) {
    const DataconTrace trace("datacon/LENGOK");
    float minimum = 0.0F;
    float maximum = 0.0F;
    length_range(type, minimum, maximum);
    return minimum <= length && length <= maximum;
}

float TUBE(float bore) {
    const DataconTrace trace("datacon/TUBE");
    const RepresentationSettings& settings = representation_settings();
    // The clamp keeps the loop within the table whatever count the settings hold.
    const int32_t count = std::clamp(settings.range_count, 0, static_cast<int32_t>(settings.minimum_tube.size()));
    for (int32_t i = 0; i < count; ++i) {
        const MinimumTubeRange& range = settings.minimum_tube[static_cast<std::size_t>(i)];
        // The lower bound belongs to the range and the upper does not: with ranges 10 to 20 and 20
        // to 30, a bore of 20 takes the second.
        if (range.bore_from <= bore && bore < range.bore_to) return range.length;
    }
    return settings.default_minimum_tube;
}

}  // namespace krv
