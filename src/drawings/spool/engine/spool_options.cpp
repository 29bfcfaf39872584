#include "drawings/spool/engine/spool_options.h"

#include "drawings/spool/engine/spool_name_codes.h"

namespace {

constexpr int32_t kDefaultPriority = 0;
constexpr int32_t kDefaultNumberingOrder = 1;
constexpr uint8_t kDefaultMultiway = 1;
constexpr uint8_t kDefaultIncludeFields = 0;

}  // namespace

SpoolOptions::SpoolOptions()
    : constraint_(spool_names::kNoConstraint),
      priority_(kDefaultPriority),
      numbering_order_(kDefaultNumberingOrder),
      multiway_(kDefaultMultiway),
      include_fields_(kDefaultIncludeFields) {}

SpoolOptions::SpoolOptions(int32_t option, int32_t value) : SpoolOptions() { set(option, value); }

void SpoolOptions::set(int32_t option, int32_t value) {
    switch (option) {
    case 0:
        *this = SpoolOptions();
        break;
    case 1:
        constraint_ = value;
        break;
    case 2:
        // Stored as a flag: set when the priority is not the first one.
        priority_ = value == 1 ? 0 : 1;
        break;
    case 3:
        multiway_ = value == 1 ? 1 : 0;
        break;
    case 4:
        include_fields_ = value == 1 ? 1 : 0;
        break;
    case 5:
        numbering_order_ = value == 0 ? 0 : 1;
        break;
    default:
        break;
    }
}

int32_t SpoolOptions::get(int32_t option) const {
    switch (option) {
    case 1:
        return constraint_;
    case 2:
        return priority_ == 0 ? 1 : 0;
    case 3:
        return multiway_ != 0 ? 1 : 0;
    case 4:
        return include_fields_ != 0 ? 1 : 0;
    case 5:
        return numbering_order_ == 1 ? 1 : 0;
    default:
        return 0;
    }
}
