// Any text read as a report's date text ("hh:mm dd Mon yyyy") and written by
// DATEFORMAT under any format and settings: the month read is 0 or a month of
// the year, and a month written by name is one of the twelve names or its
// number. The date cache's dates made from it order strictly: no date is
// before itself, and of two dates at most one is before the other.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "language/objects/reporting/date_format.h"
#include "language/objects/reporting/report_date.h"

using krv::fuzzing::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte chooses the month form and year digits; the rest is the
    // format, a '|', then the date text.
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, std::min<std::size_t>(size - 1, 512));
    const std::size_t bar = rest.find('|');
    const std::string_view format = bar == std::string_view::npos ? std::string_view("T D M Y") : rest.substr(0, bar);
    const std::string_view text = bar == std::string_view::npos ? rest : rest.substr(bar + 1);
    const krv::ZEKDateText date = krv::zek_read_date_text(text);
    require(date.month >= 0 && date.month <= 12, "a month read is 0 or a month of the year");
    krv::ZEKDateFormat formatter{std::string(format)};
    formatter.setMonth((data[0] & 3) == 1 ? "BRIEF" : (data[0] & 3) == 2 ? "FULL" : "NUMBER");
    formatter.setYear((data[0] & 4) != 0 ? 2.0 : 4.0);
    const std::string written = formatter.formatText(text);
    krv::ZEKDateFormat month_only{"M"};
    month_only.setMonth("BRIEF");
    const std::string month = month_only.formatDate(date.hour, date.minute, date.day, date.month, date.year);
    const bool named = date.month >= 1 && date.month <= 12;
    require(named ? month.size() == 3 : month == "00", "a month by name is a short name, or 00 for none");
    require(written.size() <= format.size() * 24 + 16, "each letter writes one bounded field");
    const krv::ZEKDate plain(std::string(text), nullptr);
    const krv::ZEKDate formatted(std::string(text), &formatter);
    require(plain.text == text, "a date without a format keeps its text");
    require(text.empty() || formatted.text == formatter.formatDate(date.hour, date.minute, date.day, date.month,
                                                                    date.year),
            "a date with a format holds the format's text");
    const krv::ZEKDate zero;
    require(!krv::ZEKDate::less(plain, plain) && !krv::ZEKDate::less(plain, formatted) &&
                !(krv::ZEKDate::less(plain, zero) && krv::ZEKDate::less(zero, plain)),
            "dates order strictly by their numbers");
    return 0;
}
