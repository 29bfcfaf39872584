/*
 * Gives names to the message numbers the connection routines refuse with, and tests whether a type
 * is a component. The numbers go to connect_reads::refuse or refuse_command under one of the three
 * module numbers. A number identifies a message only together with its module: 35 is one message
 * under module 7 and another under 61.
 */
#pragma once
// The message pairs the connection routines raise: module 7 for the
// acceptance tests, 61 for the commands.
#include <cstdint>

#include "database/dictionary/nounlib/noun_classes.h"

namespace krv::connect_messages {

// The one-argument form of refuse supplies module 7 itself, so these numbers can be passed alone.
inline constexpr int32_t kConnectModule = 7;
inline constexpr int32_t kTypesDoNotFit = 3;
inline constexpr int32_t kMarkElsewhere = 6;
inline constexpr int32_t kTargetIsElement = 7;
inline constexpr int32_t kCannotConnect = 8;
inline constexpr int32_t kNotAtListEnd = 11;
inline constexpr int32_t kNoTakeOff = 12;
inline constexpr int32_t kNotNeighbour = 14;
inline constexpr int32_t kNotFacingPoint = 15;
inline constexpr int32_t kPointZeroOnArray = 18;
inline constexpr int32_t kCannotTakeEnd = 19;
inline constexpr int32_t kOntoArriveOrLeave = 21;
inline constexpr int32_t kEndNotConnectable = 22;
inline constexpr int32_t kNotPositioned = 23;
inline constexpr int32_t kTargetLocked = 33;
inline constexpr int32_t kAttachmentNotAllowed = 35;
inline constexpr int32_t kNotArriveOrLeave = 39;
inline constexpr int32_t kPointUnreadable = 40;
inline constexpr int32_t kNoEndToTry = 41;
inline constexpr int32_t kBoresDiffer = 42;

// These need their module passed along, or refuse would raise them under module 7.
inline constexpr int32_t kModelModule = 61;
inline constexpr int32_t kOrientationNotStored = 34;
inline constexpr int32_t kPinOntoComponent = 35;
inline constexpr int32_t kPointAboveTen = 95;
inline constexpr int32_t kOffsetNotPositive = 175;
inline constexpr int32_t kConnectionFailed = 220;
inline constexpr int32_t kNoDefaultOrientation = 221;

inline constexpr int32_t kGeneralModule = 2;
inline constexpr int32_t kNullReference = 102;

// Piping and hanger components, which connect by their arrive and leave
// p-points.
inline bool is_component(int32_t type) { return IPCOMP(type) != 0 || IHCOMP(type) != 0; }

}  // namespace krv::connect_messages
