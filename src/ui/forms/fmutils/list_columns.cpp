/*
 * Takes apart and builds texts whose columns are parted by a separator. FZCLMW locates one column
 * within a row, FZSCDT widens the rows of a list by another list's strings, and FZSCDS joins a
 * whole list into one text. Strings and capacities are measured in bytes.
 */
#include <algorithm>
#include <string>

#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmutils/forms_utilities.h"

namespace krv {

bool FZCLMW(std::string_view text, std::string_view separator, int32_t column, int32_t& start, int32_t& end) {
    start = 0;
    end = 0;
    if (column < 1) return false;
    std::size_t from = 0;
    // An empty separator would match everywhere without moving on, so such a text counts as a
    // single column.
    for (int32_t n = 1; n < column; ++n) {
        const std::size_t at = separator.empty() ? std::string_view::npos : text.find(separator, from);
        if (at == std::string_view::npos) return false;
        from = at + separator.size();
    }
    const std::size_t next = separator.empty() ? std::string_view::npos : text.find(separator, from);
    start = narrow<int32_t>(from) + 1;
    // In "ab|cde|f" column 2 begins at offset 3 and the next separator is at offset 6, giving
    // start 4 and end 6. An empty column has its end one below its start: "a||b" gives 3 and 2 for
    // column 2.
    end = next == std::string_view::npos ? narrow<int32_t>(text.size()) : narrow<int32_t>(next);
    return true;
}

int32_t FZSCDT(int32_t source, int32_t capacity, std::string_view separator, int32_t target, bool& cut) {
    const int32_t sources = HQLNSA(source);
    const int32_t rows = HQLNSA(target);
    if (rows == 0) {
        for (int32_t i = 1; i <= sources; ++i) {
            const std::string text = forms_string(source, i);
            HPUTS1(target, 0, text, narrow<int32_t>(text.size()));
        }
        return sources;
    }
    const std::size_t room = static_cast<std::size_t>(std::max(capacity, 0));
    for (int32_t i = 1; i <= rows; ++i) {
        std::string row = forms_string(target, i);
        row += separator;
        // Rows past the source's last string still get the separator, so their new column is there
        // but empty; source strings past the last row are left out.
        if (i <= sources) row += forms_string(source, i);
        if (row.size() > room) {
            row.resize(room);
            // The flag is set here but not cleared anywhere in the routine, so the caller sets it
            // to false beforehand.
            cut = true;
        }
        HPUTS1(target, i, row, narrow<int32_t>(row.size()));
    }
    return rows;
}

bool FZSCDS(int32_t element, std::string_view separator, int32_t capacity, std::span<char> text,
            int32_t& length) {
    const std::size_t room = std::min(static_cast<std::size_t>(std::max(capacity, 0)), text.size());
    std::string joined;
    length = 0;
    const int32_t count = HQLNSA(element);
    for (int32_t i = 1; i <= count; ++i) {
        if (i > 1) joined += separator;
        joined += forms_string(element, i);
        // Testing after each string ends the work at the first one that does not fit; the caller
        // then gets a blank text and length 0, not a partial list.
        if (joined.size() > room) {
            put_padded(text, "");
            return false;
        }
    }
    put_padded(text, joined);
    length = narrow<int32_t>(joined.size());
    return true;
}

}  // namespace krv
