#pragma once
// Attribute lists of graph objects: an optional label of at most 120
// characters and keyed entries grouped in name sets. A name set is named by a
// name code registered once a process with its type, integer
// (kIntegerNameSet: key and integer) or text (kTextNameSet: key, value text
// and a value type 0 to 9). Keys compare with trailing blanks ignored and
// letter case counting. Texts given are taken without trailing blanks; texts
// returned are blank-padded into the caller's field, with their length.
// Implemented in attribute_registry.cpp, attribute_list_records.cpp,
// attribute_entries.cpp and packed_attribute_lists.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

namespace attribute_list_status {
inline constexpr int32_t kMemory = 2;
inline constexpr int32_t kCut = 3;
inline constexpr int32_t kInternal = 4;
inline constexpr int32_t kNotAList = 100;
inline constexpr int32_t kOutOfRange = 101;
inline constexpr int32_t kBadValueType = 102;
inline constexpr int32_t kNotPacked = 103;
inline constexpr int32_t kNotRegistered = 104;
inline constexpr int32_t kBadRegistration = 105;
inline constexpr int32_t kBadType = 106;
inline constexpr int32_t kOtherType = 107;
inline constexpr int32_t kAbsent = -100;
inline constexpr int32_t kNoLabel = -101;
inline constexpr int32_t kRegisteredAlready = -102;
inline constexpr int32_t kNotInList = -103;
}  // namespace attribute_list_status

// The longest text a list keeps.
inline constexpr int32_t kAttributeTextLength = 120;

// Keeps the area for every list and makes the empty registry; a second call
// keeps what the first made.
void ALINIT(int32_t area);
void ALRGNS(int32_t name, int32_t type, int32_t& status);
void ALNRNS(int32_t& count, int32_t& status);
void ALNTHR(int32_t n, int32_t& name, int32_t& type, int32_t& status);
void ALNSTY(int32_t name, int32_t& type, int32_t& status);

void ALCREA(int32_t& list, int32_t& status);
void ALFREE(int32_t list, int32_t& status);
void ALCOPY(int32_t list, int32_t& copy, int32_t& status);
bool ALCHK(int32_t handle);
bool ALLBLD(int32_t list);
void ALGETL(int32_t list, std::span<char> label, int32_t& length, int32_t& status);
void ALSETL(int32_t list, std::string_view label, int32_t& status);

void ALGETI(int32_t list, int32_t name, std::string_view key, int32_t& value, int32_t& status);
void ALGETA(int32_t list, int32_t name, std::string_view key, std::span<char> value, int32_t& length,
            int32_t& value_type, int32_t& status);
void ALSETI(int32_t list, int32_t name, std::string_view key, int32_t value, int32_t& status);
void ALSETA(int32_t list, int32_t name, std::string_view key, std::string_view value, int32_t value_type,
            int32_t& status);
void ALNATT(int32_t list, int32_t name, int32_t& count, int32_t& status);
void ALNTHI(int32_t list, int32_t name, int32_t n, std::span<char> key, int32_t& key_length, int32_t& value,
            int32_t& status);
void ALNTHA(int32_t list, int32_t name, int32_t n, std::span<char> key, int32_t& key_length,
            std::span<char> value, int32_t& value_length, int32_t& value_type, int32_t& status);
void ALDELA(int32_t list, int32_t name, std::string_view key, int32_t& status);

// A list from its packed form in the words of an element. Every count is
// checked against the element's length: one that reaches past it, a
// negative count or a text of more than 30 words gives 103 and no list.
void ALUNPK(int32_t packed, int32_t& list, int32_t& status);

// The name sets of a list: its index in the list's table, its record and
// its type.
void ALFINS(int32_t list, int32_t name, int32_t& index, int32_t& record, int32_t& type, int32_t& status);
void ALADNS(int32_t list, int32_t name, int32_t& index, int32_t& record, int32_t& type, int32_t& status);
// The entry number of the key in a name-set record, -1 when absent.
int32_t ALFNDA(int32_t record, std::string_view key);
bool ALTYCK(int32_t value_type);
void ALFRNS(int32_t record);
int32_t ALCPNS(int32_t record);

}  // namespace krv
