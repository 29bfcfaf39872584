#pragma once
// What the constructors and methods of DB, MDB, TEAM, USER and LOCATION
// share: the element a name or reference text names, checked to be of the
// type built, and the element an object's NAME names again, since no
// element is ever kept between calls.
// Implemented in administration_lookup.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "system/text/name_codes.h"

namespace krv {

// An element's own reference, and a team's list of its databases.
inline constexpr int32_t kOwnReference = name_code("REF");
inline constexpr int32_t kTeamDatabaseList = name_code("TMDBLS");

using AdminElement = std::array<int32_t, 2>;

// One administration type: its name, its element type's code, how its
// elements are named, and the filler of an object from its element.
struct AdminKind {
    std::string_view type;
    int32_t element_type;
    // Where a name is looked up: the multi-location database, then the
    // system database (with "*" before a name that has none, or plain); the
    // system or the multi-location database alone; or a team's database of
    // the project, the multi-location one in a multi-location project.
    enum class Lookup {
        starred_everywhere,
        plain_everywhere,
        system_only,
        multi_location_only,
        starred_of_project
    } lookup;
    bool (*fill)(int32_t token, std::span<const int32_t, 2> element);
};

extern const AdminKind kDbKind;
extern const AdminKind kMdbKind;
extern const AdminKind kTeamKind;
extern const AdminKind kUserKind;
extern const AdminKind kLocationKind;

// The constructor and conversion of the kind's type: a name, a reference
// text or a DBREF fills the result; an unset, empty or blank text, an
// unreachable DBREF or a source of another type leaves it as it was. The
// result's token, or the ERROR (2, 109) of a name not found, (2, n) of a
// getter error, (2, 563) of an element of another type.
int32_t px_construct(std::span<const int32_t> tokens, const AdminKind& kind, std::string_view routine);

// The element of a name as the kind names its elements (a "/" before it
// taken away, trailing blanks dropped); null when none, the kernel error
// cleared.
AdminElement px_find_named(std::string_view name, const AdminKind& kind);

// The element the object's NAME names, at most 50 characters of it: found,
// or 0 for an unset NAME (element null), or the ERROR (2, 109) naming the
// text looked up.
int32_t px_find_object_element(int32_t object, const AdminKind& kind, AdminElement& element);
// The same, looked up where the methods of the kind look.
int32_t px_find_object_element(int32_t object, const AdminKind& kind, AdminKind::Lookup lookup,
                               AdminElement& element);

// The text of a user's mode on a database: "N", "R" or "RW" for 0, 1, 2
// (read and write only at the database's primary location in a
// multi-location project). Implemented in database_methods.cpp.
std::string_view px_mode_text(std::span<const int32_t, 2> database, int32_t mode);
// A new STRING of the text.
int32_t px_new_string(std::string_view text);

// A new unnamed ARRAY and the next index to fill in it.
struct PxArray {
    PxArray();
    // A new object of the type filled from the element, appended.
    void append(std::string_view type, bool (*fill)(int32_t, std::span<const int32_t, 2>),
                std::span<const int32_t, 2> element);
    void append_token(int32_t object);
    int32_t token = 0;
    int32_t count = 0;
};

}  // namespace krv
