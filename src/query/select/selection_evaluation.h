#pragma once
// The steps of a selection's evaluation, over the shared decoded state: the
// decoder and its item decoders, the test of one element, the hierarchy walk
// and the result list's adder. Every reader checks each item and sub-array
// length against word 1 and the words it was given, so a damaged selection
// read back from an attribute gives 551 and nothing is read outside it.
// Implemented in selection_decoding.cpp, selection_items.cpp,
// element_test.cpp, hierarchy_walk.cpp.
#include <cstdint>
#include <span>
#include <vector>

#include "system/text/name_codes.h"

#include "query/select/decoded_selection.h"

namespace krv {

// Fixed types of the evaluation's roles.
inline constexpr int32_t kTubeType = name_code("TUBI");
inline constexpr int32_t kGroupType = name_code("GPWL");
inline constexpr int32_t kInnerGroupType = name_code("GROU");
inline constexpr int32_t kSiteType = name_code("SITE");
inline constexpr int32_t kZoneType = name_code("ZONE");
// The six-real box of an element, and the clearance's conversion.
inline constexpr int32_t kBoxAttribute = name_code("WVOL");
inline constexpr int32_t kLengthDimension = 815421;
inline constexpr int32_t kImpliedTubeLength = name_code("ITLE");

// Statuses of the evaluation beside those of the stored form.
inline constexpr int32_t kSelectionElementNotFound = 107;
inline constexpr int32_t kVolumeWithoutBox = 536;       // reference insert 1: the element
inline constexpr int32_t kBadHierarchyItem = 537;
inline constexpr int32_t kBadSelectionPart = 540;       // integer insert 1: the item or the engine status
inline constexpr int32_t kBadArrayEntry = 550;
inline constexpr int32_t kDamagedSelection = 551;
inline constexpr int32_t kBareAllSelection = 556;
inline constexpr int32_t kTestedElementNotFound = 557;

// The two owners of implied tubes.
constexpr bool is_tube_owner(int32_t type) { return type == name_code("BRAN") || type == name_code("HANG"); }

// Marker and version (553, 538 with the two versions as inserts), and a
// length word that the words hold (551): the selection's own words, or
// empty with the status.
std::span<const int32_t> checked_selection(std::span<const int32_t> words, int32_t& status);

void EVDECO(std::span<const int32_t> words, bool root_search, int32_t& status);
// Each takes its sub-array or record, length word first, already checked
// to lie inside the selection.
void EVDCCL(std::span<const int32_t> items, int32_t& status);
void EVDCVL(std::span<const int32_t> items, int32_t& status);
void EVDCCO(std::span<const int32_t> record, std::vector<SelectionEntry>& list, int32_t& status);
void EVGROU(const SelectionEntry& group, std::vector<SelectionEntry>& list);

// The WITH expression for the current element (true without one); one that
// cannot be evaluated answers false.
bool selection_expression_true(const DecodedSelection& state, bool tube);
// The element is current.
bool EVTEST(const SelectionEntry& element, bool volume_test, bool hierarchy_test);
void EVOLD();
void EVADRF(const SelectionEntry& element, bool check_duplicates);

}  // namespace krv
