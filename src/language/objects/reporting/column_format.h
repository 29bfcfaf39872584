#pragma once
// COLUMNFORMAT of the macro language: how a report lays out one column's
// values as text, in a field of a fixed width or as wide as the column's
// widest value, between blank indents, with the FORMAT and date format its
// values are written with.
// Implemented in column_format.cpp.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "language/macro/variable/base_object.h"
#include "language/objects/reporting/date_format.h"

namespace krv {

class ZEKVariable;

class ZEKColumnFormat : public ZEKBaseObject {
public:
    ZEKColumnFormat();
    ZEKColumnFormat(const ZEKColumnFormat& other);
    ZEKColumnFormat& operator=(const ZEKColumnFormat&) = delete;
    ~ZEKColumnFormat() override;

    bool isSet() const override { return true; }
    bool isValid() const override { return widest || leftIndent + rightIndent < width; }

    void assign(const ZEKColumnFormat& source);
    // Appends the text's field lines, each as long as the field, and answers
    // their number; widestWidth is the column's widest value text.
    int32_t position(std::string_view text, std::deque<std::string>& lines, int32_t widestWidth) const;
    std::string blankField(int32_t widestWidth) const;
    bool isDate() const { return dateColumn; }

    // False, changing nothing, for a width below the indents or indents
    // beyond a fixed width.
    bool setWidth(int32_t fixed);
    bool setIndents(int32_t left, int32_t right);

    // The FORMAT variable is the macro's own: the format keeps its token and
    // creation number and answers null once that variable is gone.
    void setFormatVariable(const ZEKVariable* variable);
    ZEKVariable* formatVariable() const;
    void setDateFormat(const ZEKDateFormat* format);
    const ZEKDateFormat* dateFormat() const { return dateFormat_.get(); }

    int32_t leftIndent = 2;
    int32_t rightIndent = 0;
    // 0 LEFT, 1 CENTRE, 2 RIGHT.
    int32_t justification = 0;
    int32_t width = 0;
    bool widest = true;
    bool dateColumn = false;

private:
    // The blanks ahead of the indented value in a field of the given room.
    std::size_t leadingBlanks(std::size_t length, std::size_t room) const;
    std::string indented(std::string_view text, std::size_t room) const;

    int32_t formatToken_ = 0;
    uint64_t formatSerial_ = 0;
    std::unique_ptr<ZEKDateFormat> dateFormat_;
};

}  // namespace krv
