#pragma once
// The stored selection: the flat array of words that a SELECT clause compiles
// to, which commands keep, copy into their own records and hand back for
// evaluation and printing. Word 1 is the total length (counting itself),
// word 2 the marker, word 3 the format version; the criteria items follow
// until the length is reached. An item that carries a sub-array has it right
// behind its code, the sub-array's first word its own length, so a reader
// steps over any item by its code and that word. Several selections may be
// held back to back as a run, one separator word between one and the next.
//
// Also the selection library's one record (its memory area, the result list
// and the counts and flags of the decoded selection with their saved copy),
// and the checks every reader of stored words makes first.
// Implemented in select/.
#include <cstdint>
#include <span>

namespace krv {

// ---- Words of the header ----------------------------------------------------------
inline constexpr int32_t kSelectionMarker = 100016;
inline constexpr int32_t kSelectionVersion = 1;
inline constexpr int32_t kSelectionSubVersion = 1;
inline constexpr int32_t kSelectionHeaderWords = 3;  // the length of a selection without criteria
inline constexpr int32_t kSelectionRunSeparator = 100019;

// ---- Top-level item codes ---------------------------------------------------------
inline constexpr int32_t kItemHierarchy = 100003;        // hierarchy sub-array follows
inline constexpr int32_t kItemClass = 100009;            // class sub-array follows
inline constexpr int32_t kItemVolume = 100010;           // volume sub-array follows
inline constexpr int32_t kItemOpenBracket = 100011;      // no words
inline constexpr int32_t kItemCloseBracket = 100012;     // no words
inline constexpr int32_t kItemWith = 100015;             // a compiled logical expression follows
inline constexpr int32_t kItemArray = 100018;            // a variable-identification record follows
inline constexpr int32_t kItemFrom = 100020;             // the special-list compile plug's words follow
inline constexpr int32_t kItemArrayRoots = 100023;       // as kItemArray, into the hierarchy roots
inline constexpr int32_t kItemFromRoots = 100024;        // as kItemFrom, into the hierarchy roots
inline constexpr int32_t kItemClaimList = 100025;        // the user's claims
inline constexpr int32_t kItemClaimListRoots = 100026;
inline constexpr int32_t kItemClaimOther = 100027;       // claims of other users
inline constexpr int32_t kItemClaimOtherRoots = 100028;
inline constexpr int32_t kItemClaimExtract = 100030;
inline constexpr int32_t kItemClaimExtractOther = 100031;
inline constexpr int32_t kItemClaimExtractFree = 100032;
inline constexpr int32_t kItemHierarchyRoots = 100033;   // the elements listed so far become roots
inline constexpr int32_t kItemDatabase = 100034;         // two words: database number (0 every one), 0

// ---- Sub-array item codes ---------------------------------------------------------
inline constexpr int32_t kSubElement = 100001;     // hierarchy, class, volume: an identifier code follows
inline constexpr int32_t kSubClearance = 100002;   // volume: a compiled real expression follows
inline constexpr int32_t kSubCorner = 100004;      // volume: a compiled position code follows
inline constexpr int32_t kSubVolumeEnd = 100005;   // volume: no words
inline constexpr int32_t kSubExclude = 100006;     // hierarchy: the elements after it are excluded
inline constexpr int32_t kSubType = 100007;        // class: the element type's name code follows
inline constexpr int32_t kSubMembers = 100008;     // class: MEMBERS
inline constexpr int32_t kSubAll = 100013;         // class: ALL
inline constexpr int32_t kSubExclusive = 100014;   // volume, first only: wholly inside
inline constexpr int32_t kSubItems = 100017;       // class: ITEMS
inline constexpr int32_t kSubGeometric = 100029;   // volume, first only: clash geometry, no clearance

// ---- Statuses ---------------------------------------------------------------------
inline constexpr int32_t kSelectionOverflow = 522;         // a compile buffer would overflow
inline constexpr int32_t kCornerNotPosition = 531;
inline constexpr int32_t kNoHierarchyCompiled = 532;       // also: HIERTX's unknown item
inline constexpr int32_t kNoSelectionCompiled = 533;       // also: ATTRTX's unknown item
inline constexpr int32_t kNoClassCompiled = 534;           // also: CLARTX's unknown item
inline constexpr int32_t kNoVolumeCompiled = 535;          // also: VOLRTX's unknown item
inline constexpr int32_t kOtherSelectionVersion = 538;     // real inserts: 1.1, the stored version
inline constexpr int32_t kNotASelection = 553;
inline constexpr int32_t kNoSpecialListCompiler = 554;     // FROM without the compile plug
inline constexpr int32_t kNoSpecialListReader = 555;       // FROM without the evaluation or text plug

// ---- Checks every reader makes ----------------------------------------------------

// The selection's own words, word 1 its length: empty when the array holds
// fewer than three words, or word 1 is below 3 or passes the array's end.
// Callers give their own status for an empty answer (551 decoding, 533
// printing).
std::span<const int32_t> stored_selection_words(std::span<const int32_t> words);
// 0 when words 2 and 3 are the marker and the current version; 553 for
// another marker; 538, with the real inserts set, for another version. The
// words must hold at least three.
int32_t selection_format_status(std::span<const int32_t> words);
// The embedded array that begins at index at (0-based) of words, its first
// word its own length: empty when that length is below 1 or the array would
// pass the end of words.
std::span<const int32_t> embedded_array(std::span<const int32_t> words, std::size_t at);
// The words of the item whose code is at index i (0-based) of words, code
// included: 1 for an item without words, the sub-array's length + 1 for one
// that carries one, 3 for a DB item; 0 when the item's words pass the end of
// words or its sub-array's length is below 1. Items 100018, 100023 take
// their variable record's third word + 3. The special-list items' words are
// not known here: 0.
int32_t selection_item_words(std::span<const int32_t> words, std::size_t i);

// ---- The selection library's record -----------------------------------------------

// The counts and flags of a decoded selection: the twelve words that SELSAV
// keeps aside and SELRES brings back around a nested test (the lists
// themselves and their handles are not kept).
struct DecodedSelectionCounts {
    bool volume = false;            // a volume was decoded
    bool expression = false;        // a WITH expression was decoded
    int32_t types = 0;              // entries of the type list
    bool all = false;               // class ALL
    int32_t class_members = 0;      // entries of the class-member list
    int32_t explicit_entries = 0;   // entries of the explicit list
    bool explicit_list = false;     // the selection is made of explicit lists
    int32_t roots = 0;              // hierarchy roots
    int32_t exclusions = 0;         // excluded elements
    bool implied_tube = false;      // implied tubes are tested as tube elements
    bool geometric = false;         // the clash geometry is tested, not the box
    bool exclusive = false;         // wholly inside the volume
};

struct SelectionLibraryRecord {
    int32_t area = 0;           // the memory area "Selection lib"
    int32_t result_list = 0;    // its element holding the result triples, 0 none
    int32_t result_count = 0;
    int32_t version = 0;        // the format written and accepted, set by SELINI
    int32_t sub_version = 0;
    DecodedSelectionCounts decoded;
    DecodedSelectionCounts saved;
};
SelectionLibraryRecord& selection_library();

// The element kind of the library's list elements.
inline constexpr int32_t kSelectionListKind = 60;

}  // namespace krv
