#pragma once
// The earlier state of an element's database that a comparison or change
// listing compares with: from a stamp, an extract (-1 its parent), a session
// (-1 the latest) or a date. A session of 0 out means there is none.
// Implemented in dbmodlib/compared_state.cpp and dbmodlib/named_extract.cpp.
#include <cstdint>
#include <span>

namespace krv {

void DTLSES(std::span<const int32_t, 2> element, std::span<const int32_t, 4> date, int32_t session,
            std::span<const int32_t, 2> stamp, int32_t extract, bool date_given, int32_t& compared_session,
            int32_t& compared_extract);

// The extract that the command's database name (DBNAM) names, which must be
// of the database's own chain of extracts: its extract number. False when
// the name finds no database, or (43, 389) raised with both elements when
// it finds one outside the chain; the command is abandoned then.
bool named_extract(int32_t database, int32_t& extract);
// The second half of it, for a database element named before the database
// is known.
bool extract_in_chain(int32_t database, std::span<const int32_t, 2> named, int32_t& extract);

}  // namespace krv
