#pragma once
// Part entries: one small integer element of the general area per numberable
// part, made while the branches are walked and deleted at the end of every
// run; and the initialisers of the work lists.
// Implemented in part_entries.cpp and work_lists.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Part kinds (word 2).
inline constexpr int32_t kPartComponent = 1;
inline constexpr int32_t kPartTube = 2;
inline constexpr int32_t kPartBolt = 3;
inline constexpr int32_t kPartExtraItem = 4;
inline constexpr int32_t kPartHeadTube = 5;

// Classes (word 5).
inline constexpr int32_t kClassShop = 1;
inline constexpr int32_t kClassField = 2;
inline constexpr int32_t kClassOffshore = 3;

// Word counts by kind.
inline constexpr int32_t kComponentEntryWords = 13;
inline constexpr int32_t kTubeEntryWords = 12;
inline constexpr int32_t kBoltEntryWords = 12;
inline constexpr int32_t kExtraEntryWords = 11;

// Word numbers (1-based) of every kind.
namespace entry_word {
inline constexpr int32_t kTubeId = 1;  // provisional id for kinds other than tubes
inline constexpr int32_t kKind = 2;
inline constexpr int32_t kElement = 3;  // two words
inline constexpr int32_t kClass = 5;
inline constexpr int32_t kGroup = 6;
inline constexpr int32_t kSpool = 7;
// Component (kind 1).
inline constexpr int32_t kBore1 = 8;
inline constexpr int32_t kBore2 = 9;
inline constexpr int32_t kBore3 = 10;
inline constexpr int32_t kComponentPosition = 11;
inline constexpr int32_t kComponentBranch = 12;
inline constexpr int32_t kNamedItem = 13;
// Tube and head tube (kinds 2 and 5).
inline constexpr int32_t kTubeBore = 8;
inline constexpr int32_t kTubePosition = 9;
inline constexpr int32_t kTubeBranch = 10;
inline constexpr int32_t kNextReference = 11;  // two words
// Bolt (kind 3).
inline constexpr int32_t kBoltDiameter = 8;
inline constexpr int32_t kBoltLength = 9;
inline constexpr int32_t kBoltPosition = 10;
inline constexpr int32_t kBoltBranch = 11;
inline constexpr int32_t kBoltIndex = 12;  // 1000 added for an item of length 0
// Extra item (kind 4).
inline constexpr int32_t kExtraIndex = 8;
inline constexpr int32_t kExtraPosition = 9;
inline constexpr int32_t kExtraBranch = 10;
inline constexpr int32_t kExtraAction = 11;  // -1 give a number, 0 clear it
}  // namespace entry_word

inline constexpr int32_t kZeroLengthBoltIndex = 1000;

// A new part entry holding the words, appended to the part list.
void PRTCSE(std::span<const int32_t> words);
// The part, branch and joint lists emptied.
void PRTINI();
// Each group list set to one word holding 0.
void PRTINL();
// The extra-item list set to one word holding 0.
void PRTINX();
// Every part entry deleted and every list emptied.
void PRTDEL();

}  // namespace krv
