#pragma once
// What the database bridges share: the bridge message and the steps every
// member takes to find its file object and hand a result back.
// Implemented in database_bridge_message.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "database/objects/db_element.h"

class DB_DB;
class MR_Message;

namespace krv::bridges {

// The one message through which the bridges' failures reach the routine layer.
MR_Message& bridge_message();

// The flag of a member that finds its file: found, or no file of that number
// or name.
inline constexpr int32_t kFound = 0;
inline constexpr int32_t kUnknownFile = 1;

// The routine layer's logical.
constexpr int32_t logical(bool value) { return value ? -1 : 0; }

// The file object of the number; a number that names none leaves 43/62 in
// the bridge message.
DB_DB* checked_file(int32_t number);
// 43/62 for the number in the bridge message.
void not_in_use(int32_t number);
// As checked_file, number 0 naming the database of the kernel's current
// element.
DB_DB* checked_file_or_current(int32_t number);
// The number, or for 0 that of the kernel's current element's database (0
// when there is none).
int32_t number_or_current(int32_t number);

// Copies the object's last error into the bridge message; answers false.
bool keep_error(const DB_DB& database);
// The operation's outcome as a logical, its error kept on failure.
int32_t outcome(const DB_DB& database, bool succeeded);

DB_Element element_of(std::span<const int32_t, 2> reference);
// The first length characters of a field (fewer when it is shorter).
std::string text_of(std::string_view field, int32_t length);
std::string text_of(std::span<const int32_t> words, int32_t length);
// One character per word, cut at the room given; length is what was written.
void put_words(std::string_view text, std::span<int32_t> words, int32_t& length);

}  // namespace krv::bridges
