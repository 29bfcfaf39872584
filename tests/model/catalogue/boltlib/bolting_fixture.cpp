/*
 * Sets up the bolting state for a check and turns its results into text that the tests compare. A
 * check calls start_bolting first, then know_names, so that joint_line can print names instead of
 * references. The name list is shared by the whole process and only grows.
 */
#include "bolting_fixture.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "database/access/family_registration.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "model/catalogue/bolting.h"
#include "project_commands_fixture.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

std::vector<std::string>& known() {
    static std::vector<std::string> names;
    return names;
}

}  // namespace

void start_bolting() {
    KRVPPG();
    CATPPG();
    int32_t area = 0;
    HCRTAR(" ", area);
    HTAGAR(area, "Bolting items");
    USLTSP(area);
    int32_t list = 0;
    HCRTEL(area, 0, 0, list);
    USTTOT(0);
    USTLST(list);
    // The same variable takes the second list, so the first must already have been handed to
    // USTLST.
    HCRTEL(area, 0, 0, list);
    USPTOT(0);
    USPLST(list);
    BLTINI();
}

void know_names(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) known().emplace_back(name);
}

std::string bolting_name(const std::array<int32_t, 2>& reference) {
    // Names are resolved again on each call and the first match in the order given wins; an
    // unmatched {0, 0} prints as "=0/0".
    for (const std::string& name : known()) {
        if (sample_element(name) == reference) return name;
    }
    return "=" + std::to_string(reference[0]) + "/" + std::to_string(reference[1]);
}

std::string bolting_number(float value) {
    char text[32];
    // %g drops trailing zeros, so 45.0F prints as "45" and 45.5F as "45.5".
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// Moves the current element to the one asked about and leaves it there.
int32_t element_type(const std::array<int32_t, 2>& element) {
    DGOTO(element);
    int32_t type = 0;
    DGETI(name_code("TYPE"), type);
    db_clear_error();
    return type;
}

std::string joint_line(std::string_view name, int32_t ppoint) {
    const std::array<int32_t, 2> element = sample_element(name);
    // Taken before BLTSET: an unchanged count at the end means the joint was answered, or refused,
    // without a selection.
    const int32_t runs = bolting_runs();
    int32_t status = -1;
    BLTSET(element, element_type(element), ppoint, 0, status);
    const BoltingRecord& record = BLTCOM();
    std::string line = std::string(name) + " " + std::to_string(ppoint) + ": " + std::to_string(status);
    if (status == 0) {
        line += std::string(record.side_flag ? " start" : " end") + " " + bolting_name(record.start_component) + " " +
                bolting_name(record.start_set) + " to " + bolting_name(record.end_component) + " " +
                bolting_name(record.end_set) + ", gaskets " + std::to_string(record.gasket_count) + " " +
                bolting_number(record.gasket_total);
        if (record.wafer_total != 0.0F) line += ", wafers " + bolting_number(record.wafer_total);
        // Entries are numbered from 1, not 0.
        for (int32_t i = 1; i <= record.entry_count; ++i) {
            BoltEntry entry;
            bolt_entry(i, entry);
            line += "; " + bolting_name(entry.component) + " " + bolting_number(entry.diameter) + " x " +
                    bolting_number(entry.length) + " off " + std::to_string(entry.number_off) + " kind " +
                    std::to_string(entry.kind);
        }
    } else {
        // The count shows whether a failed joint left a partial list behind.
        line += ", entries " + std::to_string(record.entry_count);
    }
    return line + (bolting_runs() == runs ? " (no bolt selection)" : "");
}

std::string without_debug_lines(const std::string& out) {
    std::string kept;
    std::size_t at = 0;
    while (at < out.size()) {
        // Without a final newline, find gives npos and min cuts it to the size, so the last line
        // is still handled.
        const std::size_t end = std::min(out.find('\n', at), out.size());
        // An empty line has '\n' at this position and is kept.
        if (out[at] != '.') kept += out.substr(at, end - at) + "\n";
        at = end + 1;
    }
    return kept;
}

}  // namespace krv::testing
