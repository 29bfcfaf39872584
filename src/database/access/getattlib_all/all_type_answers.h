#pragma once
// What the routines of the family of every database type share beside
// family_outcome.h: values and texts copied into the getter's own buffer
// within its room, the session a qualifier names and the type words every
// element holds.
// Implemented in all_type_answers.cpp.
#include <cstdint>
#include <span>
#include <string_view>

#include "database/access/getattlib/getter_statuses.h"
#include "system/text/name_codes.h"

namespace krv::all_types {

inline constexpr int32_t kNotServed = getter_status::not_answered;
inline constexpr int32_t kTooSmall = getter_status::too_small;
inline constexpr int32_t kKernelFailure = 150;
inline constexpr int32_t kNoSession = getter_status::no_text;
inline constexpr int32_t kNoValue = getter_status::no_value;
inline constexpr int32_t kUnknownDatabaseType = getter_status::unknown_type_word;
inline constexpr int32_t kNoWorld = getter_status::no_world;
// The type the getters hand an implied tube piece.
inline constexpr int32_t kTubeType = name_code("TUBI");
// The element type as the getters use it, and the type word that access
// control and type positions use.
inline constexpr int32_t kTypeWord1 = name_code("TYPE");
inline constexpr int32_t kTypeWord2 = name_code("SOFTYP");
// The query of the current database that gives the session a qualifier of 0
// stands for.
inline constexpr int32_t kSessionQuery = name_code("SESSNO");

// The code is one of the codes.
constexpr bool listed(std::span<const int32_t> codes, int32_t code) {
    for (const int32_t c : codes)
        if (c == code) return true;
    return false;
}
// Copies the values into the room: count is their number, 154 when they do
// not fit (nothing copied).
int32_t put_values(std::span<const int32_t> values, std::span<int32_t> room, int32_t& count);
// The session a qualifier names: itself, or for 0 the session query of the
// current database; false when that cannot be read.
bool session_of(int32_t qualifier, int32_t& session);
// The current element's type words; 0 when unreadable (error cleared).
int32_t type_word_1();
int32_t type_word_2();
// The current database's extract number; 0 when it cannot be read.
int32_t current_extract();
// The access-control test of creating an element of the type (its synonym
// if it has one) where it would be made: at the nearest level above the
// current element that may own it, else the level the module names; 220
// when neither gives one. silent leaves the refusal's inserts unset. The
// current element is as before.
int32_t creation_test(int32_t type, bool silent, bool& allowed, int32_t& message);
// Name inserts 1 and 2: the attribute and the qualifier.
void qualifier_inserts(int32_t attribute, int32_t qualifier);

}  // namespace krv::all_types
