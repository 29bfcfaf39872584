// "Define primitive attributes": the definition records the device is sent,
// checked against the attributes it can define and its attribute tables.
#include "graphics/kernel/driver/primitive_definitions.h"

#include <array>
#include <cmath>
#include <vector>

#include "graphics/kernel/driver/canvas_driver.h"
#include "graphics/kernel/driver/device_tables.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

constexpr int32_t kUnknownAttribute = 97;
constexpr int32_t kRecordTooShort = 98;
constexpr int32_t kRecordLength = 99;
constexpr int32_t kEntryMissing = 124;
constexpr int32_t kNotDefinable = 125;
constexpr int32_t kFirstAttribute = 2;
constexpr int32_t kLastAttribute = 10;
constexpr int32_t kPlainRecord = 3;
constexpr int32_t kMostDeviceItems = 100;

// The device attribute table each attribute code names its entries in
// (0: the device keeps no table for it), and whether 8291 means none.
struct AttributeDescriptor {
    int32_t list = 0;
    bool none_allowed = false;
};

constexpr std::array<AttributeDescriptor, kLastAttribute + 1> kDescriptors{{
    {},                          // 0
    {},                          // 1 colour: not an attribute list
    {},                          // 2 width
    {kLinePictureList, true},    // 3 line picture
    {kLinePatternList, false},   // 4 line pattern
    {kPixelPatternList, false},  // 5 pixel pattern
    {kHatchList, false},         // 6 hatch
    {},                          // 7 scale
    {},                          // 8 quality
    {kGlyphList, true},          // 9 glyph
    {kBoxingList, true},         // 10 boxing
}};

int32_t rounded_word(float value) {
    if (!std::isfinite(value) || std::fabs(value) > 1.0e9F) return -1;
    return static_cast<int32_t>(std::lround(value));
}

// The first fault of a record, 0 when it may be defined.
int32_t record_fault(const PrimitiveDefinition& d, int32_t length) {
    const int32_t attribute = d.device_specific ? d.code - kDeviceSpecificRaise : d.code;
    if (attribute < kFirstAttribute || attribute > kLastAttribute) return kUnknownAttribute;
    const int32_t most = d.device_specific ? kPlainRecord + kMostDeviceItems : kPlainRecord;
    if (length > most) return kRecordLength;
    const AttributeDescriptor& descriptor = kDescriptors[static_cast<std::size_t>(attribute)];
    if (descriptor.list == 0) return kNotDefinable;
    if (descriptor.none_allowed && d.value == kNoEntry) return 0;
    if (d.value < 1 || device_table_record(descriptor.list, d.value).empty()) return kEntryMissing;
    return 0;
}

}  // namespace

int32_t GKPADF(int32_t definitions, const DefinitionCheck& check, const DefinitionApply& apply) {
    std::vector<float> reals;
    if (definitions != 0 && HQEXST(definitions)) {
        reals.resize(static_cast<std::size_t>(HQLNIR(definitions)));
        if (!reals.empty()) HGETRA(definitions, 1, reals, static_cast<int32_t>(reals.size()));
    }
    // Every record is checked before any is applied: a bad one defines nothing.
    std::vector<PrimitiveDefinition> records;
    for (std::size_t at = 0; at < reals.size();) {
        const int32_t length = rounded_word(reals[at]);
        if (length < kPlainRecord) {
            driver_error(kRecordTooShort, kKernelFails);
            return 0;
        }
        if (at + static_cast<std::size_t>(length) > reals.size()) {
            driver_error(kRecordLength, kKernelFails);
            return 0;
        }
        PrimitiveDefinition d;
        d.code = rounded_word(reals[at + 1]);
        d.device_specific = d.code > kDeviceSpecificRaise;
        d.value = rounded_word(reals[at + 2]);
        d.items = std::span<const float>(reals.data() + at + kPlainRecord, static_cast<std::size_t>(length - kPlainRecord));
        if (const int32_t fault = record_fault(d, length); fault != 0) {
            driver_error(fault, kKernelFails);
            return 0;
        }
        if (!check(d)) return 0;
        records.push_back(d);
        at += static_cast<std::size_t>(length);
    }
    int32_t applied = 0;
    for (const PrimitiveDefinition& d : records) {
        int32_t done = 0;
        apply(d, done);
        if (done != 0) ++applied;
    }
    return applied;
}

}  // namespace krv
