// "Define primitive attributes": the definition records the device is sent,
// checked as a bundle edit list against the driver's attribute kinds, the
// device attribute tables that define them and the records bound so far.
#include "graphics/kernel/driver/primitive_definitions.h"

#include <array>

#include "graphics/kernel/driver/canvas_driver.h"
#include "graphics/kernel/driver/canvas_driver_state.h"
#include "graphics/kernel/store/bundle_edits.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// Every attribute list takes a record of its code and value; a DEVICE
// record carries up to 100 items more.
constexpr int32_t kPlainRecord = 3;
constexpr int32_t kMostDeviceItems = 100;
// The records a kind's bound-definition table may hold, given as the edit
// list takes its limits: minus the record count.
constexpr int32_t kMostBound = -8191;

// Kind 1, the colour, is no attribute list; 2 width, 7 scale and 8 quality
// have no table of definitions; 3 line picture, 4 line pattern, 5 pixel
// pattern, 6 hatch, 9 glyph and 10 boxing name entries of the device tables,
// and those whose list carries its kind as element type can be bound.
constexpr std::array<int32_t, kPrimitiveAttributeKinds> kLeast{0, 3, 3, 3, 3, 3, 3, 3, 3, 3};
constexpr std::array<int32_t, kPrimitiveAttributeKinds> kMost{
    0, kPlainRecord + kMostDeviceItems, kPlainRecord + kMostDeviceItems, kPlainRecord + kMostDeviceItems,
    kPlainRecord + kMostDeviceItems, kPlainRecord + kMostDeviceItems, kPlainRecord + kMostDeviceItems,
    kPlainRecord + kMostDeviceItems, kPlainRecord + kMostDeviceItems, kPlainRecord + kMostDeviceItems};
constexpr std::array<int32_t, kPrimitiveAttributeKinds> kLimits{
    0, 0, kMostBound, kMostBound, kMostBound, kMostBound, 0, 0, kMostBound, kMostBound};

}  // namespace

int32_t primitive_attribute_bundle(int32_t kind) {
    if (kind < 1 || kind > kPrimitiveAttributeKinds) return 0;
    const int32_t element = canvas_driver().primitive_bundles[static_cast<std::size_t>(kind - 1)];
    return element != 0 && HQEXST(element) ? element : 0;
}

int32_t define_primitive_attributes(int32_t definitions) {
    const CanvasDriverState& d = canvas_driver();
    const BundleEditTables tables{d.primitive_bundles, d.tables, kLeast, kMost, kLimits};
    return GKEDLS(
        definitions, tables, [](const BundleEditItem&) { return true; },
        [](const BundleEditItem&, int32_t& record) { record = 0; }, driver_name());
}

}  // namespace krv
