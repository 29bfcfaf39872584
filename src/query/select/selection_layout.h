#pragma once
// The word layout of a stored selection as the evaluation reads it: word 1
// the length, word 2 the marker, word 3 the format version, then the items.
#include <cstdint>

namespace krv::stored_selection {

inline constexpr int32_t kMarker = 100016;
inline constexpr int32_t kVersion = 1;
inline constexpr int32_t kSubVersion = 1;
inline constexpr int32_t kHeaderWords = 3;

// Top-level items.
inline constexpr int32_t kHierarchyPart = 100003;
inline constexpr int32_t kClassPart = 100009;
inline constexpr int32_t kVolumePart = 100010;
inline constexpr int32_t kOpenBracket = 100011;
inline constexpr int32_t kCloseBracket = 100012;
inline constexpr int32_t kWithExpression = 100015;
inline constexpr int32_t kArrayVariable = 100018;
inline constexpr int32_t kSpecialList = 100020;
inline constexpr int32_t kArrayVariableRoots = 100023;
inline constexpr int32_t kSpecialListRoots = 100024;
inline constexpr int32_t kClaimList = 100025;
inline constexpr int32_t kClaimListRoots = 100026;
inline constexpr int32_t kClaimListOther = 100027;
inline constexpr int32_t kClaimListOtherRoots = 100028;
inline constexpr int32_t kClaimListExtract = 100030;
inline constexpr int32_t kClaimListExtractOther = 100031;
inline constexpr int32_t kClaimListExtractFree = 100032;
inline constexpr int32_t kHierarchyOfList = 100033;
inline constexpr int32_t kDatabaseItem = 100034;

// Items of the sub-arrays.
inline constexpr int32_t kElement = 100001;
inline constexpr int32_t kClearance = 100002;
inline constexpr int32_t kCorner = 100004;
inline constexpr int32_t kVolumeEnd = 100005;
inline constexpr int32_t kExclude = 100006;
inline constexpr int32_t kAllOfType = 100007;
inline constexpr int32_t kMembers = 100008;
inline constexpr int32_t kAll = 100013;
inline constexpr int32_t kExclusive = 100014;
inline constexpr int32_t kItems = 100017;
inline constexpr int32_t kGeometricTest = 100029;

// Statuses of the evaluation.
inline constexpr int32_t kElementNotFound = 107;
inline constexpr int32_t kVolumeElementWithoutBox = 536;
inline constexpr int32_t kBadHierarchyItem = 537;
inline constexpr int32_t kOtherVersion = 538;
inline constexpr int32_t kBadVolumeItem = 540;
inline constexpr int32_t kBadArrayEntry = 550;
inline constexpr int32_t kBadItem = 551;
inline constexpr int32_t kNotASelection = 553;
inline constexpr int32_t kNoSpecialListPlug = 555;
inline constexpr int32_t kBareAll = 556;
inline constexpr int32_t kTestedElementNotFound = 557;
inline constexpr int32_t kRecordTooLong = 522;

}  // namespace krv::stored_selection
