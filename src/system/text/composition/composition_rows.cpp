// Emitting the composed rows: the columns' lines side by side, aligned in
// their widths, to a text-file area or a string array variable.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/project/command_abort.h"
#include "language/macro/macro_variables.h"
#include "language/objects/text_files.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/text/composition/composition_tree.h"
#include "system/text/fixed_text.h"
#include "system/text/composition/text_composition.h"

namespace krv {

ComposeOutputRecord& compose_output() {
    static ComposeOutputRecord record;
    return record;
}

namespace {

using Row = std::array<int32_t, compose::row_capacity>;

bool is_column(int32_t type) {
    return type == compose::fixed_column_type || type == compose::variable_column_type;
}

// The column's line after its cursor (its first line on the first row of a
// pass) whose type passes the filter; the cursor moves to it.
template <typename Filter>
int32_t next_line(int32_t column, bool first_row, Filter wanted) {
    int32_t line = 0;
    if (first_row) {
        if (!HQTREE(column, compose::first_member, line)) line = 0;
    } else {
        line = HGETI1(column, compose::column_cursor);
        if (line != 0 && !HQTREE(line, compose::next_sibling, line)) line = 0;
    }
    while (line != 0 && !wanted(HQTYPE(line))) {
        if (!HQTREE(line, compose::next_sibling, line)) line = 0;
    }
    HPUTI1(column, compose::column_cursor, line);
    return line;
}

void emit(std::span<const int32_t> row) {
    ComposeOutputRecord& out = compose_output();
    int32_t status = 0;
    switch (out.mode) {
        case compose::to_text_file: {
            std::vector<int32_t> record(row.begin(),
                                        row.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                          row.size(), compose::row_capacity - 1)));
            record.push_back('\n');
            TXFWRI(out.text_file_token, record, status);
            if (status != 0) {
                TXFERR("", 0, status);
                out.abandoned = true;
                LABORT();
            }
            break;
        }
        case compose::to_string_array: {
            // Element rows + 1 of the array named with its marks ("!!ROWS").
            const std::string_view name = trim_right(view_of(out.array_name));
            std::vector<int32_t> descriptor{2, out.rows_written + 1, static_cast<int32_t>(name.size())};
            descriptor.insert(descriptor.end(), name.begin(), name.end());
            std::vector<int32_t> text{static_cast<int32_t>(row.size())};
            text.insert(text.end(), row.begin(), row.end());
            ZEKSNV(descriptor, text, status);
            if (status == 0) ++out.rows_written;
            break;
        }
        default:
            break;
    }
}

}  // namespace

void CMPORW(int32_t root) {
    RoutineTrace<kQueryLibrariesFlag> trace("ascii/CMPORW");
    const bool indexed = HGETI1(root, compose::root_indexed) == 1;
    const std::vector<int32_t> quote =
        compose::counted_text_of(root, compose::root_quote_length, compose::max_quote_length);
    const std::vector<int32_t> children = compose::members_of(root);
    Row row{};
    bool headings_met = false;

    for (bool first_row = true;; first_row = false) {
        int32_t length = 0;
        bool yielded = false;
        for (int32_t child : children) {
            const int32_t type = HQTYPE(child);
            if (type == compose::space_type) {
                CMPADS(HGETI1(child, 1), row, length);
            } else if (type == compose::literal_type) {
                CMPADA(compose::counted_text_of(child, 1, compose::max_literal_length), row, length);
            } else if (is_column(type)) {
                int32_t line = next_line(child, first_row, [](int32_t) { return true; });
                if (line != 0 && indexed && HQTYPE(line) == compose::heading_line_type) {
                    // Headings come in a pass of their own; this column is done.
                    HPUTI1(child, compose::column_cursor, 0);
                    headings_met = true;
                    line = 0;
                }
                const int32_t width = HGETI1(child, compose::column_width_used);
                if (line == 0) {
                    CMPADS(width, row, length);
                    continue;
                }
                yielded = true;
                const bool quoted = HGETI1(child, compose::column_quoted) == 1;
                if (quoted) CMPADA(quote, row, length);
                CMPADT(width, HGETI1(child, compose::column_alignment), line, row, length);
                if (quoted) CMPADA(quote, row, length);
            }
        }
        if (!yielded) break;
        emit(std::span<const int32_t>(row).first(static_cast<std::size_t>(length)));
        if (compose_output().abandoned) return;
    }
    if (!headings_met) return;

    for (bool first_row = true;; first_row = false) {
        int32_t length = 0;
        bool yielded = false;
        for (int32_t child : children) {
            const int32_t type = HQTYPE(child);
            if (type == compose::space_type || type == compose::fixed_column_type) {
                CMPADS(HGETI1(child, 1), row, length);
            } else if (type == compose::literal_type) {
                CMPADA(compose::counted_text_of(child, 1, compose::max_literal_length), row, length);
            } else if (type == compose::variable_column_type) {
                const int32_t line = next_line(child, first_row, [](int32_t line_type) {
                    return line_type == compose::heading_line_type;
                });
                const int32_t width = HGETI1(child, compose::column_width);
                if (line == 0) {
                    CMPADS(width, row, length);
                    continue;
                }
                yielded = true;
                CMPADT(width, HGETI1(child, compose::column_alignment), line, row, length);
            }
        }
        if (!yielded) break;
        emit(std::span<const int32_t>(row).first(static_cast<std::size_t>(length)));
        if (compose_output().abandoned) return;
    }
}

namespace {

// The room left in a row buffer; a length outside the buffer leaves none.
std::size_t room_in(std::span<const int32_t> row, int32_t row_length) {
    if (row_length < 0 || static_cast<std::size_t>(row_length) > row.size()) return 0;
    return row.size() - static_cast<std::size_t>(row_length);
}

}  // namespace

void CMPADS(int32_t count, std::span<int32_t> row, int32_t& row_length) {
    RoutineTrace<kQueryLibrariesFlag> trace("ascii/CMPADS");
    const std::size_t n = std::min(static_cast<std::size_t>(std::max(count, 0)), room_in(row, row_length));
    if (n == 0) return;
    std::fill_n(row.begin() + row_length, n, static_cast<int32_t>(' '));
    row_length += static_cast<int32_t>(n);
}

void CMPADA(std::span<const int32_t> text, std::span<int32_t> row, int32_t& row_length) {
    RoutineTrace<kQueryLibrariesFlag> trace("ascii/CMPADA");
    const std::size_t n = std::min(text.size(), room_in(row, row_length));
    if (n == 0) return;
    std::copy_n(text.begin(), n, row.begin() + row_length);
    row_length += static_cast<int32_t>(n);
}

void CMPADT(int32_t width, int32_t alignment, int32_t line, std::span<int32_t> row,
            int32_t& row_length) {
    RoutineTrace<kQueryLibrariesFlag> trace("ascii/CMPADT");
    const int32_t spare = std::max(width - HGETI1(line, compose::line_width), 0);
    const std::vector<int32_t> text = compose::line_characters(line);
    int32_t before = 0;
    if (alignment == compose::align_right) before = spare;
    if (alignment == compose::align_centre) before = spare / 2;
    CMPADS(before, row, row_length);
    CMPADA(text, row, row_length);
    CMPADS(spare - before, row, row_length);
}

}  // namespace krv
