/*
 * Names the numeric codes that the store's edits and queries pass to store_error and store_failed
 * when a request is refused or the tree proves broken. The values are explicit and have gaps, so a
 * new code must not renumber the others.
 */
#pragma once
// The error codes of the picture store, all with the part name "CPS".
#include <cstdint>

namespace krv::store_code {

enum : int32_t {
    kNoFunction = 3,
    kNoPicture = 4,
    kNoSegment = 5,
    kNoGroup = 6,
    kNoElement = 7,
    kNoMaster = 10,
    kPictureReached = 11,
    kGroupUsed = 16,
    kNotOpen = 18,
    kNoCurrentGroup = 19,
    kTooLong = 21,
    kUserDataTooLong = 23,
    kNotMaster = 24,
    kAlreadyMaster = 25,
    kUserDataPosition = 27,
    kOtherForm = 28,
    kBrokenTree = 30,
    kNameUsed = 31,
    kContainsOpen = 32,
    kOldName = 38,
    kOtherPicture = 63,
    kFontRange = 65,
    kWriteFailed = 77,
    kReadFailed = 78,
    kNotPictureFile = 84,
    kClimbTooFar = 85,
    kExclusive = 89,
    kWrongClass = 95,
    kUpgradeFailed = 119,
    kOlderLayout = 126,
};

}  // namespace krv::store_code
