#pragma once
// A date of a report's date column: read from a text "hh:mm dd Mon yyyy",
// kept as its text (written after a date format when one is given) and its
// numbers, and compared by its numbers alone.
// Implemented in report_date.cpp.
#include <cstdint>
#include <string>

namespace krv {

class ZEKDateFormat;

class ZEKDate {
public:
    // The zero date: empty text, every number 0.
    ZEKDate() = default;
    ZEKDate(const std::string& text, const ZEKDateFormat* dateFormat);

    // Year, month, day, hour, minute: the first that differs decides.
    static bool less(const ZEKDate& a, const ZEKDate& b);
    const std::string& getText() const { return text; }

    std::string text;
    int32_t year = 0;
    int32_t day = 0;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t month = 0;
};

}  // namespace krv
