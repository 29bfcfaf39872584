#include "drawings/spool/engine/optional_number.h"

#include "drawings/spool/engine/spool_exceptions.h"

OptionalNumber::OptionalNumber(int32_t value) : value_(value), set_(true) {}

int32_t OptionalNumber::value() const {
    spoolAssert(set_);
    return value_;
}

bool operator<(const OptionalNumber& a, const OptionalNumber& b) {
    if (a.value_ != b.value_) return a.value_ < b.value_;
    return !a.set_ && b.set_;
}

bool operator==(const OptionalNumber& a, const OptionalNumber& b) {
    return a.value_ == b.value_ && a.set_ == b.set_;
}
