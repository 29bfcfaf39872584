#pragma once
// A p-point number that may be unset, and the remembered extremity of a
// spool drawing.
// Implemented in optional_number.cpp.
#include <cstdint>

#include "database/objects/db_ref.h"

class OptionalNumber {
public:
    OptionalNumber() = default;
    explicit OptionalNumber(int32_t value);

    bool isSet() const { return set_; }
    // SPOOL_InternalError when unset.
    int32_t value() const;

    // By value; with equal values an unset number before a set one.
    friend bool operator<(const OptionalNumber& a, const OptionalNumber& b);
    friend bool operator==(const OptionalNumber& a, const OptionalNumber& b);

private:
    int32_t value_ = 0;
    bool set_ = false;
};

struct ExtremityRecord {
    DB_Ref component;
    bool implied_tube = false;
};
