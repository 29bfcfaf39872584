#pragma once
// Who uses a catalogue element: the elements that refer to it directly
// (GATGDP), and the design elements at the end of the chains of catalogue
// elements that lead to it (GATDDP, catalogue_queries.h), found through the
// referring attributes that the dictionary lists for each element type
// (URFC: from catalogue databases, URFD: from design databases) and the
// type's row in the work lists (UROW). Statuses: 0, 1 (a work list could
// not grow), 201 (the type has no referring attributes), 242 (the asked
// attribute is in neither list).
// Implemented in catdblib/catalogue_users.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kWorkRows = 10;
inline constexpr int32_t kWorkColumns = 20;
inline constexpr int32_t kFoundUsersRow = 10;
using WorkTable = std::array<std::array<int32_t, kWorkColumns>, kWorkRows>;

// The caller's work lists: the entry count and the memory-area element of
// each bucket (three words an entry: reference, type), in the caller's area.
struct WorkLists {
    int32_t area = 0;
    WorkTable counts{};
    WorkTable handles{};
    int32_t counter = 0;  // entries of type rows
    int32_t result = 0;   // entries of the found users' row
    int32_t second = 0;   // entries of types that design elements refer to
};

// The elements that refer to the element: appended to the reference list
// (list mode) or entered in the work lists. database 0 searches every
// database of the kind; selective skips the first list and types without a
// second one.
void MUPELE(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, bool list_mode, int32_t database,
            bool selective, int32_t list, int32_t& count, WorkLists& lists, int32_t& status);
// Enters the element in the row of its type, or in the found users' row
// (users true); false when its bucket cannot grow.
bool MUAEWL(std::span<const int32_t, 2> element, int32_t type, bool users, bool duplicate_check,
            WorkLists& lists);
void MUPCME(int32_t database, bool selective, WorkLists& lists, int32_t& status);
// Empties the work lists; keep empties only the found users' row.
void MUINWL(bool keep, WorkLists& lists);

}  // namespace krv
