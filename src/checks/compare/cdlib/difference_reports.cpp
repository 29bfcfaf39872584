// The report record and its entries, elements of the report area.
#include "checks/compare/cdlib/difference_reports.h"

#include <algorithm>

#include "checks/compare/comparison_markers.h"
#include "database/kernel/lookup_tables/element_area.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"

namespace krv {

namespace {

// Keeps a report as an integer record with two chains of entries hanging from it, one for each
// side. Report words 1 and 2 count the REF and TARGET entries, words 3 and 4 hold the first of
// each chain, words 5 and 6 the last. An entry's word 1 links to the next one and words 2 and 3
// hold the object's element. Text lines sit in the string part of the report or entry itself.
// CRCREA must come first, CRADDE must add an entry before CRADDL can give it lines, and CRFREE
// ends them all.
constexpr int32_t kNone = -938475;

// 0 for REF, 1 for TARGET, -1 for no side.
int32_t side_of(std::string_view side) {
    // Trailing blanks are dropped, so a blank-padded "REF  " still counts as REF, while " " gives
    // -1.
    const std::string_view s = trim_right(side);
    if (s == "REF") return 0;
    if (s == "TARGET") return 1;
    return -1;
}

int32_t report_area() {
    ZezaveElementArea& area = zezave_element_area();
    if (area.area == 0) {
        int32_t ignored = 0;
        ELINIT(ignored);
    }
    return area.area;
}

int32_t nth_entry(int32_t report, int32_t side, int32_t n) {
    // Entry numbers start at 1; 0 stands for no such entry.
    if (n < 1 || n > HGETI1(report, 1 + side)) return 0;
    // Lines go to the newest entry as a rule: no walk for it.
    if (n == HGETI1(report, 1 + side)) return HGETI1(report, 5 + side);
    int32_t entry = HGETI1(report, 3 + side);
    // For n = 3 of 5 the walk starts at the first entry and follows word 1 twice.
    for (int32_t i = 1; i < n && entry != kNone; ++i) entry = HGETI1(entry, 1);
    return entry == kNone ? 0 : entry;
}

}  // namespace

void CRCREA(int32_t& report, int32_t& status) {
    status = 0;
    HCRTEL(report_area(), 6, 0, report);
    HPUTI1(report, 1, 0);
    HPUTI1(report, 2, 0);
    for (int32_t w = 3; w <= 6; ++w) HPUTI1(report, w, kNone);
}

void CRFREE(int32_t report, int32_t& status) {
    status = 0;
    for (int32_t side = 0; side < 2; ++side) {
        int32_t entry = HGETI1(report, 3 + side);
        while (entry != kNone && entry != 0) {
            // The link lives in the entry, so it is read before the entry is deleted.
            const int32_t next = HGETI1(entry, 1);
            HDLTEL(entry);
            entry = next;
        }
    }
    HDLTEL(report);
}

void CRADDE(int32_t report, std::string_view side, std::span<const int32_t, 2> element, int32_t& status) {
    status = 0;
    const int32_t s = side_of(side);
    if (s < 0) {
        status = -1;
        return;
    }
    int32_t entry = 0;
    HCRTEL(report_area(), 3, 0, entry);
    HPUTI1(entry, 1, kNone);
    HPUTI1(entry, 2, element[0]);
    HPUTI1(entry, 3, element[1]);
    const int32_t last = HGETI1(report, 5 + s);
    // In an empty chain the new entry is also the first: the first TARGET entry sets words 4 and
    // 6, and word 2 becomes 1.
    if (last == kNone) {
        HPUTI1(report, 3 + s, entry);
    } else {
        HPUTI1(last, 1, entry);
    }
    HPUTI1(report, 5 + s, entry);
    HPUTI1(report, 1 + s, HGETI1(report, 1 + s) + 1);
}

void CRADDL(int32_t report, std::string_view side, int32_t entry, std::string_view text, int32_t& status) {
    status = 0;
    if (static_cast<int32_t>(text.size()) > kReportLineLength) {
        status = -2;
        return;
    }
    int32_t element = report;
    // Entry 0 means the report's own heading lines; the side is not looked at then, so callers
    // pass " ".
    if (entry != 0) {
        const int32_t s = side_of(side);
        element = s < 0 ? 0 : nth_entry(report, s, entry);
        if (element == 0) {
            status = -1;
            return;
        }
    }
    HADDS1(element, HQLNSA(element) + 1, text, static_cast<int32_t>(text.size()));
}

void CRNENT(int32_t report, std::string_view side, int32_t& count, int32_t& status) {
    status = 0;
    // The count is cleared before the side is tested, so a caller that ignores the status reads 0.
    count = 0;
    const int32_t s = side_of(side);
    if (s < 0) {
        status = -1;
        return;
    }
    count = HGETI1(report, 1 + s);
}

void CRNTHE(int32_t report, std::string_view side, int32_t n, int32_t& entry, int32_t& status) {
    status = 0;
    const int32_t s = side_of(side);
    entry = s < 0 ? 0 : nth_entry(report, s, n);
    if (entry == 0) status = -1;
}

}  // namespace krv
