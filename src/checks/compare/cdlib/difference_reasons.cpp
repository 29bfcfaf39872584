// An object's entry in a difference report: what it is, how it is
// identified, its compared attributes with their unedited names and values,
// and its export attributes.
#include "checks/compare/cdlib/difference_reasons.h"

#include <algorithm>
#include <array>
#include <string>

#include "checks/compare/cclib/attribute_comparison.h"
#include "checks/compare/cdlib/difference_reports.h"
#include "checks/compare/cmlib/comparison_helpers.h"
#include "checks/compare/comparison_name_sets.h"
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "checks/compare/gh_internal/graph_store.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/fixed_text.h"

namespace krv {

namespace {

// Builds one object's entry in a difference report, with every line limited to 120 characters.
// CDREAS fetches the object's attribute list, adds the entry, and passes the list and the entry
// number to the helpers, which append the compared attributes and the export attributes. A nonzero
// status stops further lines, but the list is still freed at the end. The two display-name
// functions serve the messages and the summary as well.
constexpr std::size_t kLine = 120;

// The length is forced into the field before use: with a 120-character field, 130 reads 120
// characters and -1 gives an empty string.
std::string trimmed(std::span<const char> field, int32_t length) {
    const auto n = static_cast<std::size_t>(std::clamp<int32_t>(length, 0, static_cast<int32_t>(field.size())));
    return std::string(trim_right(std::string_view(field.data(), n)));
}

std::string cut(std::string line) {
    if (line.size() > kLine) line.resize(kLine);
    return line;
}

// Without compared attributes, or when they can't be counted, it returns before the column
// heading, so no heading stands over an empty table.
void attribute_lines(int32_t object, int32_t list, int32_t report, std::string_view side, int32_t e,
                     int32_t& status) {
    int32_t count = 0;
    int32_t counted = 0;
    ALNATT(list, kComparisonSet, count, counted);
    if (counted != 0 || count <= 0) return;
    CRADDL(report, side, e, "Attribute           Value", status);
    for (int32_t j = 1; j <= count && status == 0; ++j) {
        std::array<char, kLine> name{};
        std::array<char, kLine> value{};
        int32_t name_length = 0;
        int32_t value_length = 0;
        int32_t type = 0;
        ALNTHA(list, kComparisonSet, j, name, name_length, value, value_length, type, status);
        if (status != 0) return;
        const std::string key = trimmed(name, name_length);
        std::array<char, kLine> current{};
        std::array<char, kLine> unmapped{};
        std::array<char, kLine> unedited{};
        int32_t current_type = 0;
        int32_t unedited_type = 0;
        // Names and values are compared below as whole 120-character fields, so the padding has to
        // be blanks on both sides; the zeros of a fresh array would count as a difference.
        current.fill(' ');
        unmapped.fill(' ');
        unedited.fill(' ');
        CMORGA(object, key, current, current_type, unmapped, unedited, unedited_type, status);
        if (status != 0) return;
        // Twenty columns put the value under the word Value in the heading; a 25-character name
        // loses its last five characters here, though the full key is still used for the lookups.
        std::string padded_name = key.substr(0, 20);
        padded_name.resize(20, ' ');
        const std::string shown = trimmed(value, value_length);
        std::string line = padded_name + shown;
        std::array<char, kLine> name_field{};
        name_field.fill(' ');
        std::copy_n(key.begin(), std::min(key.size(), kLine), name_field.begin());
        // The origin is shown if either the name or the value was changed on the way to the
        // comparison; when both are as they were, the line stays short.
        if (unmapped != name_field || unedited != current) {
            line += " (from att " + std::string(trim_right(std::string_view(unmapped.data(), kLine))) + ", value " +
                    std::string(trim_right(std::string_view(unedited.data(), kLine))) + ") ";
        }
        // Appended last, so this mark is the first thing to go when the line is cut to 120.
        if (CCEXCL(key)) line += " {excluded}";
        CRADDL(report, side, e, cut(line), status);
    }
}

void export_lines(int32_t list, int32_t report, std::string_view side, int32_t e, int32_t& status) {
    int32_t count = 0;
    int32_t counted = 0;
    ALNATT(list, kExportSystemSet, count, counted);
    if (counted != 0) return;
    for (int32_t j = 1; j <= count && status == 0; ++j) {
        std::array<char, kLine> name{};
        std::array<char, kLine> value{};
        int32_t name_length = 0;
        int32_t value_length = 0;
        int32_t type = 0;
        ALNTHA(list, kExportSystemSet, j, name, name_length, value, value_length, type, status);
        if (status != 0) return;
        std::string shown = trimmed(value, value_length);
        // A value that has a length but trims to nothing is shown by its first character, so it
        // isn't taken for an empty one.
        if (shown.empty() && value_length > 0) shown = std::string(1, value[0]);
        CRADDL(report, side, e, cut("Export attribute " + trimmed(name, name_length) + " " + shown), status);
    }
}

}  // namespace

// The result is a view into the shared work area, not a copy, and follows later changes there;
// build a string from it to keep the name.
std::string_view reference_name() {
    const ComparisonWork& w = MGWORK();
    return trim_right(std::string_view(w.reference_display.data(),
                                       static_cast<std::size_t>(std::clamp<int32_t>(w.reference_display_length, 0,
                                                                                    kDisplayNameLength))));
}

std::string_view model_name() {
    const ComparisonWork& w = MGWORK();
    return trim_right(std::string_view(
        w.model_display.data(),
        static_cast<std::size_t>(std::clamp<int32_t>(w.model_display_length, 0, kDisplayNameLength))));
}

void CDREAS(int32_t object, int32_t report, std::string_view side, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cdlib/CDREAS");
    status = 0;
    int32_t level = 0;
    int32_t summary = 0;
    MGSTAT(level, summary, status);
    if (status != 0) return;
    int32_t list = 0;
    GHGATL(object, list, status);
    if (status != 0) return;
    std::array<int32_t, 2> element{};
    int32_t read = 0;
    // An identifier that can't be read becomes 0 and the entry is still made; it isn't treated as
    // a failure.
    ALGETI(list, kInternalSet, "MORB", element[0], read);
    if (read != 0) element[0] = 0;
    ALGETI(list, kInternalSet, "CON", element[1], read);
    if (read != 0) element[1] = 0;
    int32_t e = 0;
    // The entry has to be added before its number is asked for, since all lines below are attached
    // through that number.
    CRADDE(report, side, element, status);
    if (status == 0) CRNENT(report, side, e, status);
    int32_t kind = 0;
    if (status == 0) GHTYPE(object, kind, status);
    std::string heading;
    if (kind == object_kind::kItem) heading = "item ";
    if (kind == object_kind::kLink) heading = "link ";
    if (kind == object_kind::kConnector) heading = "connection ";
    // An object of another kind keeps its bare entry, with neither heading nor attribute lines.
    if (status == 0 && !heading.empty()) {
        std::array<char, kLine> label{};
        // A separate status, because an object without a label is normal: it is then identified by
        // its two numbers, as in "item with db. ref. =12/7".
        int32_t got = 0;
        GHGETL(object, label, got);
        if (got == 0) {
            heading += "named " + std::string(trim_right(std::string_view(label.data(), label.size())));
        } else {
            heading += "with db. ref. =" + std::to_string(element[0]) + "/" + std::to_string(element[1]);
        }
        CRADDL(report, side, e, cut(heading), status);
        // Compared attributes appear only at the full and long-errors levels; export attributes
        // are listed at every level.
        if (status == 0 && (level == reporting_level::kFull || level == reporting_level::kLongErrors)) {
            attribute_lines(object, list, report, side, e, status);
        }
        if (status == 0) export_lines(list, report, side, e, status);
    }
    // The release has its own status so that it can't overwrite an earlier failure the caller must
    // see.
    int32_t ignored = 0;
    ALFREE(list, ignored);
}

}  // namespace krv
