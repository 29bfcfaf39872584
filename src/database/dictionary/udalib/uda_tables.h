#pragma once
// The in-memory index of the user-defined attributes of the MDB's dictionary
// databases: one shared record of fixed size, positions 1-based as the
// routines of this folder and their debug dumps count them.
//
// Table 1 finds a name: bucket b = |compacted name| mod 150 + 1 spans
// index1[b] to index1[b + 1] - 1 of the compacted names and their 5-word
// records (type word x 100 + minimum abbreviation, twelve characters packed
// four to a word, key). Table 2 finds the definitions of a key the same way
// (bucket = key mod 150 + 1); a locator is the definition element's reference
// until its record is loaded into table 3, then its first word is the
// negated position of the record there. Table 3 caches definition records
// back to back and is compacted by use stamp when full.
// Implemented in uda_tables.cpp.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "system/text/name_codes.h"

namespace krv {

inline constexpr int32_t kUdaBuckets = 150;
inline constexpr int32_t kUdaMostNames = 5000;
inline constexpr int32_t kUdaMostKeys = 10000;
inline constexpr int32_t kUdaCacheWords = 30000;
inline constexpr int32_t kUdaMostOnType = 500;
inline constexpr int32_t kUdaNameRecordWords = 5;

// Statuses of the routines of this folder.
inline constexpr int32_t kUdaOk = 0;
inline constexpr int32_t kUdaNotLoaded = 1;
inline constexpr int32_t kUdaUndefined = 2;     // no such attribute, or not for the element type
inline constexpr int32_t kUdaTooLong = 3;       // the caller's room or the stored value
inline constexpr int32_t kUdaNoElement = 4;     // a referenced element does not exist
inline constexpr int32_t kUdaWrongKind = 5;     // not of the getter's type
inline constexpr int32_t kUdaTypeRefused = 8;   // a referenced element's type is not allowed

// Data type words of a definition.
inline constexpr int32_t kUdaInteger = 546408;      // INT
inline constexpr int32_t kUdaReal = 768519;         // REAL
inline constexpr int32_t kUdaLogical = 536961;      // LOG
inline constexpr int32_t kUdaReference = 535968;    // REF
inline constexpr int32_t kUdaWord = 623723;         // WORD
inline constexpr int32_t kUdaText = 942752;         // TEXT
inline constexpr int32_t kUdaPosition = 545713;     // POS
inline constexpr int32_t kUdaDirection = 544810;    // DIR
inline constexpr int32_t kUdaOrientation = 538503;  // ORI
inline constexpr int32_t kUdaNone = 640481;         // NONE: no default, no units
inline constexpr int32_t kUdaTypeDefinition = 928873;  // SDET: an element type's list
inline constexpr int32_t kUdaUnitList = 942752;     // a units word followed by a list of units

// Word offsets in a definition record at position p (p itself the length).
namespace uda_record {
inline constexpr int32_t kLength = 0;
inline constexpr int32_t kStamp = 1;
inline constexpr int32_t kKeyEntry = 2;
inline constexpr int32_t kTypeReference = 3;  // two words, element-type records
inline constexpr int32_t kType = 5;
inline constexpr int32_t kNameInteger = 7;    // UDA: shown with the name; type record: entry count
inline constexpr int32_t kName = 8;           // three words
inline constexpr int32_t kTypeEntries = 8;    // type record: (key, reference) triples
inline constexpr int32_t kValues = 11;
inline constexpr int32_t kDefaultKind = 12;
inline constexpr int32_t kDefault = 14;
inline constexpr int32_t kUnits = 15;
inline constexpr int32_t kOwnReference = 16;  // two words
inline constexpr int32_t kListCount = 18;
inline constexpr int32_t kList = 19;
}  // namespace uda_record

// The attributes of the dictionary databases' elements that the loading reads.
namespace uda_attribute {
    inline constexpr int32_t kRecordAttribute = name_code("CMDF");
    inline constexpr int32_t kCount = name_code("NTOL");
    inline constexpr int32_t kNameIndex = name_code("QUA");
    inline constexpr int32_t kCompactedNames = name_code("HASH");
    inline constexpr int32_t kNameRecords = name_code("VALS");
    inline constexpr int32_t kKeyIndex = name_code("QUB");
    inline constexpr int32_t kKeys = name_code("UKEYS");
    inline constexpr int32_t kLocators = name_code("UREFS");
    inline constexpr int32_t kNameSource = name_code("TABA");
    inline constexpr int32_t kKeySource = name_code("TABB");
    inline constexpr int32_t kElementType = name_code("TYPE");
    inline constexpr int32_t kTypeWordAttribute = name_code("SOFTYP");
    inline constexpr int32_t kDataType = name_code("UTYP");
    inline constexpr int32_t kLengthAttribute = name_code("ABLE");
    inline constexpr int32_t kDefinitionName = name_code("UDNA");
    inline constexpr int32_t kTypeList = name_code("ELEL");
    inline constexpr int32_t kReportText = name_code("RPTX");
    inline constexpr int32_t kReferenceTypes = name_code("REFL");
    inline constexpr int32_t kDefaultText = name_code("DFLT");
    inline constexpr int32_t kDescription = name_code("DESC");
    inline constexpr int32_t kUnitsWord = name_code("UUHA");
    inline constexpr int32_t kUnitsText = name_code("UUNI");
    inline constexpr int32_t kKeyAttribute = name_code("UKEY");
    inline constexpr int32_t kOldKey = name_code("OLDKEY");
}  // namespace uda_attribute

// The message module of these routines, the database type of a dictionary,
// kernel errors they turn into statuses, and the longest text they read.
namespace uda_attribute {
    inline constexpr int32_t kMessages = 68;
    inline constexpr int32_t kDictionaryType = 8;
    inline constexpr int32_t kNoRoom = 23;
    inline constexpr int32_t kOtherForm = 17;
    inline constexpr int32_t kLongestText = 120;
}  // namespace uda_attribute

struct UdaTables {
    // Table 1.
    std::array<int32_t, kUdaBuckets + 1> index1{};
    std::array<int32_t, kUdaMostNames> compacted{};
    std::array<std::array<int32_t, kUdaNameRecordWords>, kUdaMostNames> names{};
    int32_t name_count = 0;
    // Table 2.
    std::array<int32_t, kUdaBuckets + 1> index2{};
    std::array<int32_t, kUdaMostKeys> keys{};
    std::array<std::array<int32_t, 2>, kUdaMostKeys> locators{};
    int32_t key_count = 0;
    // Table 3.
    std::array<int32_t, kUdaCacheWords> cache{};
    int32_t next_free = 1;
    int32_t clock = 1;
    int32_t last_split = 0;
    // The element-type list.
    int32_t list_type = 0;
    std::array<int32_t, kUdaMostOnType> list_keys{};
    std::array<std::array<int32_t, 2>, kUdaMostOnType> list_references{};
    int32_t list_count = 0;
    // The list's (key, place in the list) pairs in key order, for finding a
    // key among 500 without walking them.
    std::array<std::array<int32_t, 2>, kUdaMostOnType> list_order{};
    // The lookup cache.
    int32_t cached_key = 0;
    int32_t cached_position = 0;

    // Word w (1-based) of table 3.
    int32_t& word(int32_t w) { return cache[static_cast<std::size_t>(w - 1)]; }
    // Table 3 from word w on.
    std::span<int32_t> from(int32_t w) { return std::span<int32_t>(cache).subspan(static_cast<std::size_t>(w - 1)); }
};
UdaTables& uda_tables();

// The place (0-based) of the key in the element-type list, -1 when absent.
int32_t uda_list_place(const UdaTables& tables, int32_t key);

// The first four characters of a name (fewer when shorter) in one word, the
// first in the high byte, missing ones zero.
int32_t uda_compacted_name(std::span<const int32_t> text, int32_t length);
// The bucket (1 to 150) of a compacted name or a key.
inline int32_t uda_name_bucket(int32_t compacted) {
    const int64_t c = compacted < 0 ? -static_cast<int64_t>(compacted) : compacted;
    return static_cast<int32_t>(c % kUdaBuckets) + 1;
}
inline int32_t uda_key_bucket(int32_t key) {
    const int64_t k = key < 0 ? -static_cast<int64_t>(key) : key;
    return static_cast<int32_t>(k % kUdaBuckets) + 1;
}

// The debug level of these routines (trace flag 38).
int32_t uda_debug_level();
// One line on the debug stream.
void uda_debug(std::string_view line);

// What the loading needs of the MDB and of the attribute getters above the
// dictionary, installed at start-up by the project layer: the top-level
// elements of a database type across the MDB (MDFIND), the element of a name
// in the current database (DENCOD, counted text), and the text that names
// the database of an element in the limit reports.
struct UdaDatabaseWalk {
    // Each answers whether it found the element, and leaves no error set.
    bool (*find_top)(int32_t direction, int32_t type) = nullptr;
    bool (*find_named)(std::span<int32_t, 2> reference, std::span<const int32_t> counted, int32_t capacity) = nullptr;
    void (*database_text)(std::span<const int32_t, 2> element, std::span<int32_t> text, int32_t& length) = nullptr;
};
void install_uda_database_walk(const UdaDatabaseWalk& walk);
const UdaDatabaseWalk& uda_database_walk();

// Calls visit once for each dictionary database of the MDB, at one of its
// top-level elements, the current-element stack kept around each call and
// around the whole walk. Nothing is visited before the walk is installed.
void uda_for_each_dictionary(const std::function<void()>& visit);

}  // namespace krv
