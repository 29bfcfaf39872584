#pragma once
// A p-point number that may be unset, and the remembered extremity of a
// spool drawing.
// Implemented in optional_number.cpp (construction and the checked read).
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
    friend bool operator<(const OptionalNumber& a, const OptionalNumber& b) {
        if (a.value_ != b.value_) return a.value_ < b.value_;
        return !a.set_ && b.set_;
    }
    friend bool operator==(const OptionalNumber& a, const OptionalNumber& b) {
        return a.value_ == b.value_ && a.set_ == b.set_;
    }

private:
    int32_t value_ = 0;
    bool set_ = false;
};

struct ExtremityRecord {
    DB_Ref component;
    bool implied_tube = false;
};
