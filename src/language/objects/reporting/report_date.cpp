#include "language/objects/reporting/report_date.h"

#include <tuple>

#include "language/objects/reporting/date_format.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace krv {

ZEKDate::ZEKDate(const std::string& given, const ZEKDateFormat* dateFormat) : text(given) {
    const MTR_Entry trace(kActionsFlag, "ZEKDate::constructor(string&, ZEKDateFormat*)");
    if (text.empty()) return;
    // The same reader as DATEFORMAT's: a month word outside the twelve reads
    // as month 0, so it sorts before every real month.
    const ZEKDateText read = zek_read_date_text(text);
    hour = read.hour;
    minute = read.minute;
    day = read.day;
    month = read.month;
    year = read.year;
    if (dateFormat != nullptr) text = dateFormat->formatDate(hour, minute, day, month, year);
}

bool ZEKDate::less(const ZEKDate& a, const ZEKDate& b) {
    return std::tie(a.year, a.month, a.day, a.hour, a.minute) < std::tie(b.year, b.month, b.day, b.hour, b.minute);
}

}  // namespace krv
