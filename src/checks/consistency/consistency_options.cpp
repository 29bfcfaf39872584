/*
 * Holds the checker's option records in one static object and sets their defaults. The accessors
 * return references into it, so a change made through one is seen by later callers. It is built on
 * first use with the catalogue lists already filled; OPTDEF and CATDEF put defaults back later,
 * OPTDEF also writing the drawing tolerances kept in the representation settings.
 */
#include "checks/consistency/consistency_options.h"

#include <algorithm>

#include "checks/consistency/consistency_name_codes.h"
#include "checks/consistency/datacon_trace.h"
#include "checks/consistency/option_state.h"
#include "database/changes/dbgenlib/navigation_settings.h"
#include "graphics/drawlist/build/representation_settings.h"

namespace krv {

namespace {

constexpr float kDefaultMinimumTube = 100.0F;
constexpr float kDefaultAlignment = 0.001F;
constexpr float kDefaultMaximumAngle = 90.0F;

constexpr std::array<float, 46> kDefaultBores{
    6,   8,   10,  15,  20,  25,  32,  40,  50,  65,  80,  90,  100, 125, 150, 200,
    250, 300, 350, 400, 450, 500, 550, 600, 650, 700, 750, 800, 850, 900, 950, 1000,
    1050, 1100, 1150, 1200, 1250, 1300, 1350, 1400, 1450, 1500, 1650, 1800, 2000, 2150,
};

struct OptionRecords {
    DCOPTS options;
    DCCATO catalogue;
    CheckOptionPositions positions;
};

// Starts from a fresh record, so switches and symbol keys also go back to their initial values.
// The second exclusion list gets four types and its other 16 slots stay NULL; the 46 default bores
// leave slots 46 to 99 at 0, which marks them unused.
void set_catalogue_defaults(DCCATO& options) {
    using namespace datacon;
    options = DCCATO{};
    options.catExclude1.fill(kNull);
    options.catExclude2.fill(kNull);
    options.catExclude2[0] = kAttachment;
    options.catExclude2[1] = kFlange;
    options.catExclude2[2] = kTube;
    options.catExclude2[3] = kBolt;
    std::copy(kDefaultBores.begin(), kDefaultBores.end(), options.bores.begin());
}

OptionRecords fresh_records() {
    OptionRecords records;
    set_catalogue_defaults(records.catalogue);
    return records;
}

OptionRecords& option_records() {
    static OptionRecords records = fresh_records();
    return records;
}

}  // namespace

DCOPTS& check_options() { return option_records().options; }
DCCATO& catalogue_check_options() { return option_records().catalogue; }
CheckOptionPositions& check_option_positions() { return option_records().positions; }

void length_range(int32_t type, float& minimum, float& maximum) {
    const DCOPTS& options = check_options();
    const auto first = options.lenTypes.begin();
    // The binary search needs the types in use to be ascending; the clamp keeps it within the ten
    // slots whatever the count holds.
    const auto last = first + std::clamp(options.lenCount, 0, kLengthRangeTypes);
    const auto found = std::lower_bound(first, last, type);
    if (found != last && *found == type) {
        const auto at = static_cast<std::size_t>(found - first);
        minimum = options.lenMin[at];
        maximum = options.lenMax[at];
        return;
    }
    minimum = options.lenDefMin;
    maximum = options.lenDefMax;
}

void OPTDEF() {
    const DataconTrace trace("datacon/OPTDEF");
    RepresentationSettings& shared = representation_settings();
    shared.default_minimum_tube = kDefaultMinimumTube;
    shared.angle_tolerance[0] = kDefaultAlignment;
    shared.maximum_angle = kDefaultMaximumAngle;
    shared.range_count = 0;
    shared.attachment_checking = true;
    // Copied after element 0 is set above, so both hold 0.001.
    shared.angle_tolerance[1] = shared.angle_tolerance[0];
    shared.length_tolerance = GETTOL();
    DCOPTS& options = check_options();
    options.lenDefMin = 0.0F;
    options.lenDefMax = 100000.0F;
    // Enough to drop the typed ranges, since length_range looks only at slots in use.
    options.lenCount = 0;
    options.eccAngleTol = 0.001F;
    options.eccDistTol = 1.0F;
    options.eccTypeTol = {1.0F, 1.0F, 1.0F};
}

void CATDEF() {
    const DataconTrace trace("datacon/CATDEF");
    set_catalogue_defaults(catalogue_check_options());
}

}  // namespace krv
