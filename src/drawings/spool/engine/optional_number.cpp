/*
 * Builds a set number and lets its value be read only when set.
 */
#include "drawings/spool/engine/optional_number.h"

#include "drawings/spool/engine/spool_exceptions.h"

OptionalNumber::OptionalNumber(int32_t value) : value_(value), set_(true) {}

int32_t OptionalNumber::value() const {
    spoolAssert(set_);
    return value_;
}
