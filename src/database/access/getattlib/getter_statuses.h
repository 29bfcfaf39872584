#pragma once
// What the typed getters share: the statuses they answer (messages of module
// 2), the value kinds of the dictionary's TYPE property, the size of each
// kind's own value buffer and the dictionary properties they read.
#include <cstdint>

#include "system/text/name_codes.h"

namespace krv {

namespace getter_status {
inline constexpr int32_t bad_definition = 153;   // DEFI is not 1, 4 or 5
inline constexpr int32_t too_small = 154;        // the values do not fit the buffer
inline constexpr int32_t uda_failed = 155;       // any other failure of the UDA library
inline constexpr int32_t word_uda = 156;         // GATWRH asked for a UDA
inline constexpr int32_t bad_range = 163;
inline constexpr int32_t not_answered = 201;
inline constexpr int32_t bad_element = 202;
inline constexpr int32_t uda_unknown = 203;
inline constexpr int32_t uda_not_on_type = 204;
inline constexpr int32_t wrong_kind = 206;       // another kind, or not a single value
inline constexpr int32_t no_property = 207;      // no catalogue property of the key
inline constexpr int32_t family_qualifier = 208; // a family refuses the qualifier
inline constexpr int32_t family_real_qualifier = 209;  // a value outside its property's limits
inline constexpr int32_t no_text = 220;          // a value or text could not be formed
inline constexpr int32_t not_on_tube = 222;
inline constexpr int32_t no_value = 223;
inline constexpr int32_t no_pline = 224;         // no p-line of the key
inline constexpr int32_t no_member_of_number = 225;  // no catalogue member of the number
inline constexpr int32_t word_index = 226;       // fewer word values than the index
inline constexpr int32_t uda_other_kind = 229;
inline constexpr int32_t no_frame = 231;
inline constexpr int32_t not_reached = 232;      // a catalogue element cannot be made current
inline constexpr int32_t no_owner = 233;
inline constexpr int32_t chain_ends = 237;       // an owner chain ends before the number
inline constexpr int32_t unknown_type_word = 238;
inline constexpr int32_t no_world = 239;
inline constexpr int32_t no_port = 563;          // a port, its set or its element not reached
}  // namespace getter_status

// The dictionary's value kinds (its TYPE property).
enum class ValueKind : int32_t {
    integer = 1,
    real = 2,
    logical = 3,
    text = 4,
    reference = 5,
    word = 6,
    direction = 7,
    position = 8,
    orientation = 9,
};

// The most values each kind's getter reads at once; the pseudo families are
// handed buffers of these sizes.
inline constexpr int32_t kGetterReferenceRoom = 1000;  // references of two words
inline constexpr int32_t kGetterLogicalRoom = 538;
inline constexpr int32_t kGetterRealRoom = 200;
inline constexpr int32_t kGetterIntegerRoom = 1500;
inline constexpr int32_t kGetterCodeRoom = 1000;       // words (name codes)
inline constexpr int32_t kGetterTextRoom = 1000;       // characters
// The caller's byte text for GATSTR: the characters and one more.
inline constexpr int32_t kGetterStringRoom = kGetterTextRoom + 1;

// Logical words: true -1, false 0.
inline constexpr int32_t kLogicalTrue = -1;

// Attribute codes above this are user-defined attributes.
inline constexpr int32_t kLastSystemAttribute = kLastPlainNameCode;

// Dictionary properties read by the getters.
namespace getter_property {
inline constexpr int32_t synonym = name_code("SYNO");
inline constexpr int32_t definition = name_code("DEFI");
inline constexpr int32_t kind = name_code("TYPE");
inline constexpr int32_t size = name_code("SIZE");
inline constexpr int32_t tube = name_code("TUBE");
inline constexpr int32_t integer_type = name_code("ITYP");
inline constexpr int32_t database_types = name_code("AVAIDB");
inline constexpr int32_t object_layer = name_code("OBJPLG");
inline constexpr int32_t list = name_code("IDLIST");
inline constexpr int32_t catalogue_parameter = name_code("CATPAR");
}  // namespace getter_property


}  // namespace krv
