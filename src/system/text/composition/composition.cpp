// Composing the rows of a COMPOSE tree: which rows, and the layout of the
// variable columns from the macro variables for each row.
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "language/macro/macro_variables.h"
#include "support/narrow.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/text/composition/composition_tree.h"
#include "system/text/fixed_text.h"
#include "system/text/int_text_routines.h"
#include "system/text/composition/text_composition.h"

namespace krv {

namespace {

inline constexpr std::size_t variable_text_capacity = 256;

// The string value of an array element; none when the element is unset or not
// a string.
std::optional<std::vector<int32_t>> string_element(int32_t array, int32_t index) {
    if (array == 0) return std::nullopt;
    const int32_t element = ZEKGET(array, index);
    if (element == 0) return std::nullopt;
    std::array<char, 8> type{};
    ZEKGTY(element, type);
    if (trim_right(view_of(type)) != "STRING") return std::nullopt;
    std::vector<int32_t> text(variable_text_capacity);
    int32_t length = 0;
    if (!ZEKGSV(element, text, narrow<int32_t>(text.size()), length)) return std::nullopt;
    text.resize(static_cast<std::size_t>(std::clamp(length, 0, narrow<int32_t>(text.size()))));
    return text;
}

void mark_set_indexes(int32_t row_list, int32_t array) {
    if (array == 0) return;
    int32_t index = 0;
    int32_t element = 0;
    for (bool more = ZEKNAI(array, true, false, index, element); more;
         more = ZEKNAI(array, false, false, index, element)) {
        CMPAIX(row_list, index);
    }
}

std::vector<int32_t> variable_columns(int32_t root) {
    std::vector<int32_t> columns;
    for (int32_t child : compose::members_of(root)) {
        if (HQTYPE(child) == compose::variable_column_type) columns.push_back(child);
    }
    return columns;
}

int32_t kind_of(int32_t column) { return HGETI1(column, compose::column_kind); }

}  // namespace

void CMPOUT(int32_t area, int32_t root) {
    RoutineTrace<kQueryLibrariesFlag> trace("ascii/CMPOUT");
    compose_output().abandoned = false;
    int32_t rows = 0;
    HCRTEL(area, 0, 0, rows);
    if (rows == 0) return;
    CMPQRW(root, rows);
    const std::vector<int32_t> marks = compose::words_of(rows, 1, HQLNIR(rows));
    if (marks.empty()) {
        CMPORW(root);
    } else {
        for (std::size_t i = 0; i < marks.size() && !compose_output().abandoned; ++i) {
            if (marks[i] != 1) continue;
            CMPGRW(area, root, static_cast<int32_t>(i + 1));
            CMPORW(root);
        }
    }
    HDLTEL(rows);
}

void CMPQRW(int32_t root, int32_t row_list) {
    RoutineTrace<kQueryLibrariesFlag> trace("ascii/CMPQRW");
    if (HGETI1(root, compose::root_indexed) == 1) {
        const int32_t index_array = HGETI1(root, compose::root_index_token);
        if (index_array != 0) {
            mark_set_indexes(row_list, index_array);
            return;
        }
        for (int32_t column : variable_columns(root)) {
            if (kind_of(column) != 5) {
                mark_set_indexes(row_list, HGETI1(column, compose::column_text_token));
                return;
            }
        }
        return;
    }
    for (int32_t column : variable_columns(root)) {
        if (kind_of(column) == 3) mark_set_indexes(row_list, HGETI1(column, compose::column_heading_token));
        if (kind_of(column) == 4) mark_set_indexes(row_list, HGETI1(column, compose::column_presence_token));
    }
}

void CMPAIX(int32_t row_list, int32_t row) {
    RoutineTrace<kQueryLibrariesFlag> trace("ascii/CMPAIX");
    if (row < 1) return;
    const int32_t length = HQLNIR(row_list);
    if (row > length) {
        const std::vector<int32_t> zeros(static_cast<std::size_t>(row - length), 0);
        HPUTIA(row_list, length + 1, zeros, row - length);
    }
    HPUTI1(row_list, row, 1);
}

void CMPGRW(int32_t area, int32_t root, int32_t row) {
    RoutineTrace<kQueryLibrariesFlag> trace("ascii/CMPGRW");
    const int32_t index_array = HGETI1(root, compose::root_index_token);
    const bool indexed = HGETI1(root, compose::root_indexed) == 1;
    const bool rules = HGETI1(root, compose::root_rules) == 1;
    const std::vector<int32_t> columns = variable_columns(root);
    bool heading_made = false;
    for (int32_t column : columns) {
        const int32_t kind = kind_of(column);
        if (kind != 5) CMPNXL(column, kind, index_array, indexed, rules, area, row, heading_made);
    }
    if (!heading_made) return;
    for (int32_t column : columns) {
        const int32_t kind = kind_of(column);
        if (kind == 5) CMPNXL(column, kind, index_array, indexed, rules, area, row, heading_made);
    }
}

void CMPNXL(int32_t column, int32_t kind, int32_t index_token, bool indexed, bool rules,
            int32_t area, int32_t row, bool& heading_made) {
    RoutineTrace<kQueryLibrariesFlag> trace("ascii/CMPNXL");
    compose::delete_lines(column);
    const int32_t width = HGETI1(column, compose::column_width);
    HPUTI1(column, compose::column_width_used, std::max(width, 0));

    const int32_t delimiter_length = HGETI1(column, compose::column_delimiter);
    std::vector<int32_t> delimiter{delimiter_length};
    if (delimiter_length > 0) {
        const std::vector<int32_t> text = compose::counted_text_of(
            column, compose::column_delimiter, compose::max_delimiter_length);
        delimiter = {narrow<int32_t>(text.size())};
        delimiter.insert(delimiter.end(), text.begin(), text.end());
    }

    // The row of the text arrays: this row itself, or the number that the
    // root's row-index array holds for it.
    auto text_row = [&]() -> std::optional<int32_t> {
        if (HGETI1(column, compose::column_direct_rows) == 1 || index_token == 0) return row;
        const auto mapped = string_element(index_token, row);
        if (!mapped) return std::nullopt;
        int32_t value = 0;
        UTATOI(*mapped, value);
        if (value == 0) return std::nullopt;
        return value;
    };
    const int32_t text_array = HGETI1(column, compose::column_text_token);
    const int32_t heading_array = HGETI1(column, compose::column_heading_token);

    auto heading = [&]() {
        const auto text = string_element(heading_array, row);
        if (!text || text->empty()) return;
        CMPSTL(width, delimiter, indexed, rules, *text, area, column);
        heading_made = true;
    };

    switch (kind) {
        case 1:
        case 2:
        case 5: {
            const auto t = text_row();
            if (!t) return;
            if (const auto text = string_element(text_array, *t)) {
                if (kind == 5) {
                    if (indexed && rules) {
                        compose::append_line(area, column, compose::heading_line_type, 0, {});
                    }
                    CMPLAY(*text, width, delimiter, area, column, compose::heading_line_type);
                } else {
                    CMPLAY(*text, width, delimiter, area, column, compose::body_line_type);
                }
            }
            if (kind == 2) heading();
            break;
        }
        case 3:
            heading();
            break;
        case 4: {
            const int32_t presence = HGETI1(column, compose::column_presence_token);
            if (presence == 0 || ZEKGET(presence, row) == 0) return;
            const auto t = text_row();
            if (!t) return;
            if (const auto text = string_element(text_array, *t)) {
                CMPLAY(*text, width, delimiter, area, column, compose::body_line_type);
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace krv
