#pragma once
// The update of spatial maps that sessions have left behind: the elements
// that differ between the sessions a map records and the current ones (in
// the catalogue databases whose geometry its boxes use, and in its own
// database) are listed in the catalogue work lists, the design elements that
// depend on them are found through the reference tables, and only those are
// refiled. In check mode (4) nothing is written and the differences are
// counted; mode 3 writes.
//
// Statuses: 0 done; 1 the database or the later session cannot be reached;
// 2 the work area cannot be made; 3 the session comparison failed; 5 the
// earlier session cannot be opened to read a deleted element; 6 switching
// back failed or the comparison gave an unexpected kind; 7 the database's
// extract or session cannot be read.
// Implemented in map_update.cpp and session_changes.cpp.
#include <cstdint>
#include <span>

#include "model/catalogue/catalogue_users.h"

namespace krv {

inline constexpr int32_t kMapUpdateMode = 3;
inline constexpr int32_t kMapCheckUpdateMode = 4;

// Updates (or checks the update of) the maps of the databases.
void MAPUPD(int32_t mode, std::span<const int32_t> databases, int32_t& status);
// One database. With reuse the catalogue changes listed for the last
// database serve again; only the elements found for this one are new.
void MUUDEN(int32_t dbno, int32_t mode, bool reuse, bool report, bool expand, WorkLists& lists,
            std::span<const int32_t> stored_vector, std::span<const int32_t> current_vector, int32_t& status);
// The changes of every catalogue database of the stored vector whose
// session moved on, by the kind of their types.
void MULMME(std::span<const int32_t> stored_vector, std::span<const int32_t> current_vector, WorkLists& lists,
            int32_t& status);
// One database's changed elements between two of its sessions.
void MULCME(int32_t dbno, int32_t earlier_extract, int32_t earlier_session, int32_t later_extract,
            int32_t later_session, WorkLists& lists, int32_t& status);
// The map database's own changed elements since the session it records.
void MUADME(int32_t dbno, WorkLists& lists, int32_t& status);
// Lists the elements found for the map in the change list and refiles them.
void MUPLDE(int32_t mode, WorkLists& lists, int32_t& status);

}  // namespace krv
