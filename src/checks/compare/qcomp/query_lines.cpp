/*
 * Supplies the small pieces from which the query routines build their answers in the query buffer,
 * with the buffer's mode deciding on headings. Most of them only append text, but kind_of_element
 * moves the current element, so a caller that must not disturb it keeps it beforehand.
 */
#include "checks/compare/qcomp/query_lines.h"

#include <algorithm>

#include "checks/compare/mglib/comparison_settings.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_routines.h"

namespace krv::comparison_query {

namespace {

// Names are answered whole, with their "/".
constexpr int32_t kFullName = 1;

}  // namespace

bool headings() {
    int32_t mode = 0;
    QUXMOD(mode);
    return mode == 1;
}

void heading(int32_t number, int32_t module) {
    if (headings()) QADMSG(number, module);
}

void append_counted(std::span<const int32_t> counted) {
    if (counted.empty()) return;
    // A count of 9 in a span of 5 words is cut to 4, so the append never reads past the span.
    const int32_t n = std::clamp(counted[0], 0, static_cast<int32_t>(counted.size()) - 1);
    QADASC(counted.subspan(1), n);
}

std::string_view trimmed(std::string_view text) {
    const std::size_t end = text.find_last_not_of(' ');
    // The result is a view into the caller's text and must not outlive it. Text of blanks alone
    // gives an empty view.
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

void append_name(std::span<const int32_t, 2> element, int32_t form) { QADRFF(element, form, kFullName); }

void no_sheet_found() {
    const DatabaseName& name = MGOPTS().selected_name;
    MRSNNR(1, name);
    QADMSG(150, kComparisonModule);
    QADNL();
}

int32_t kind_of_element(std::span<const int32_t, 2> element) {
    if (!go_to_reference(element)) return 0;
    return current_element_type();
}

}  // namespace krv::comparison_query
