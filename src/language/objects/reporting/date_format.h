#pragma once
// DATEFORMAT of the macro language: a date and time written after a format
// of field letters (T time, H hour, D day, M month, Y year) with the month as
// a number or a short or full name and the year in four or two digits. The
// report columns keep copies of it for their date values.
// Implemented in date_format.cpp.
#include <cstdint>
#include <string>
#include <string_view>

#include "language/macro/variable/base_object.h"

namespace krv {

class ZEKVariable;

// The fields of a date text "hh:mm dd Mon yyyy"; a field not read is 0, and
// so is a month word that is no short month name.
struct ZEKDateText {
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t day = 0;
    int32_t month = 0;
    int32_t year = 0;
};
ZEKDateText zek_read_date_text(std::string_view text);

class ZEKDateFormat : public ZEKBaseObject {
public:
    // "T D M Y", the month as a number, four-digit years.
    ZEKDateFormat() = default;
    explicit ZEKDateFormat(std::string format) : format_(std::move(format)) {}
    ZEKDateFormat(const ZEKDateFormat& other)
        : ZEKBaseObject(), format_(other.format_), monthForm_(other.monthForm_), yearDigits_(other.yearDigits_) {}
    ZEKDateFormat& operator=(const ZEKDateFormat&) = delete;

    bool isSet() const override { return !format_.empty(); }

    void assign(const ZEKDateFormat& source);
    // "BRIEF" short names, "FULL" full names, anything else numbers.
    void setMonth(std::string_view form);
    // Two digits for 2 (the fraction dropped), else four.
    void setYear(double digits);

    std::string formatDate(int32_t hour, int32_t minute, int32_t day, int32_t month, int32_t year) const;
    // The members YEAR, MONTH, DATE, HOUR and MINUTE of a DATETIME.
    std::string formatDateTime(const ZEKVariable& datetime) const;
    std::string formatText(std::string_view text) const;

    const std::string& format() const { return format_; }
    int32_t monthForm() const { return monthForm_; }
    int32_t yearDigits() const { return yearDigits_; }

private:
    std::string format_ = "T D M Y";
    int32_t monthForm_ = 0;
    int32_t yearDigits_ = 4;
};

}  // namespace krv
