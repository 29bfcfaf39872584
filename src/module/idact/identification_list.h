#pragma once
// The identification list: the words into which the identification actions
// compile the element identifiers of the command being parsed. An identifier
// is a stretch of the list: its length word (itself included), its kind (1:
// the evaluation leaves the database on the element found; 2: it restores
// the position), then items, each its operands followed by its code.
// Identifiers nest; the finished one stays readable until the next append.
// Implemented in identification_list.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kIdentificationListWords = 500;

// Statuses of the list.
inline constexpr int32_t kListFull = 101;
inline constexpr int32_t kNullNotAllowed = 102;
inline constexpr int32_t kNoIdentifier = 133;

// Item codes.
inline constexpr int32_t kItemReference = 3;
inline constexpr int32_t kItemName = 4;
inline constexpr int32_t kItemAttribute = 5;
inline constexpr int32_t kItemType = 6;
inline constexpr int32_t kItemCount = 7;
inline constexpr int32_t kItemLast = 8;
inline constexpr int32_t kItemFirst = 9;
inline constexpr int32_t kItemPrevious = 10;
inline constexpr int32_t kItemNext = 11;
inline constexpr int32_t kItemTail = 12;
inline constexpr int32_t kItemHead = 13;
inline constexpr int32_t kItemMember = 14;
inline constexpr int32_t kItemCurrentElement = 15;
inline constexpr int32_t kItemEnd = 17;
inline constexpr int32_t kItemOf = 18;
inline constexpr int32_t kItemTube = 19;
inline constexpr int32_t kItemArrive = 20;
inline constexpr int32_t kItemLeave = 21;
inline constexpr int32_t kItemNearest = 22;
inline constexpr int32_t kItemPpointFirst = 35;
inline constexpr int32_t kItemPpointSecond = 36;
inline constexpr int32_t kItemLine = 37;
inline constexpr int32_t kItemLineVariant = 38;
// The marker that precedes an attribute item's attribute code.
inline constexpr int32_t kQualifierMarker = 34;

struct IdentificationListRecord {
    std::array<int32_t, kIdentificationListWords + 1> words{};  // positions 1 to 500
    int32_t next_free = 1;
    int32_t status = kNoIdentifier;
    int32_t error = 0;
    int32_t null_allowed = 0;
    int32_t stored_type = 0;
    int32_t line_variant = 0;
};
IdentificationListRecord& identification_list();

// Before each command: an empty list and no identifier.
void IDAINI();
// Starts an identifier, saving the outer one's error word and start; first
// (true) makes it kind 1. Fewer than two free positions: error 101 and
// nothing written.
void IDDINI(int32_t first, int32_t null_allowed);
// Finishes it: the status becomes its error word; the outer one resumes.
void IDDFIN();
// Appends a word (positions 1 to 499), else error 101; status 133 either way.
void IDBST1(int32_t word);
// Appends n words when the last fits position 500, else error 101.
void IDBSTK(std::span<const int32_t> words, int32_t n);
// The finished identifier (length word first) into words; status 0, or the
// status word when it is not 0.
void IDGTST(std::span<int32_t> words, int32_t& status);
// The stored element type.
int32_t IDNOUN();
void IDGETN(int32_t& type);

// ---- shared with the identification actions

// An item: its operands, then its code.
void append_item(std::span<const int32_t> operands, int32_t code);
// A failure met while building: it becomes the identifier's error word.
void set_identifier_error(int32_t status);
// A step its graph does not have: (2, 160) at once, the command abandoned.
void unknown_identification_step();

}  // namespace krv
