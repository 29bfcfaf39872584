/*
 * Gives the route writer and the end joins one set of integer codes, worked out at compile time
 * from short names, and the numbers of the messages they raise. The codes go straight into the
 * database calls as element types and attributes, and are compared with the types read back from
 * the model. The message numbers are passed to PIPMSG or PRMESS, after any references the message
 * shows have been set.
 */
#pragma once
// The element types and attributes the route writer gives its roles, and
// the messages it raises.
#include <cstdint>

#include "system/text/name_codes.h"

namespace krv::route_roles {

inline constexpr int32_t kBranch = name_code("BRAN");
inline constexpr int32_t kElbow = name_code("ELBO");
inline constexpr int32_t kBend = name_code("BEND");
inline constexpr int32_t kThreeWay = name_code("TEE");
inline constexpr int32_t kTube = name_code("TUBE");
// ROUTE3 climbs from the branch to this type and writes end and component positions in its
// co-ordinates.
inline constexpr int32_t kCoordinateOwner = name_code("ZONE");

inline constexpr int32_t kLock = name_code("LOCK");
inline constexpr int32_t kHeadPosition = name_code("HPOS");
inline constexpr int32_t kTailPosition = name_code("TPOS");
inline constexpr int32_t kHeadDirection = name_code("HDIR");
inline constexpr int32_t kTailDirection = name_code("TDIR");
inline constexpr int32_t kHeadBore = name_code("HBOR");
inline constexpr int32_t kTailBore = name_code("TBOR");
inline constexpr int32_t kHeadConnection = name_code("HCON");
inline constexpr int32_t kTailConnection = name_code("TCON");
// Besides naming the attribute, the two reference codes mark in PIPEND which ends join, and the
// head's tells SELEX to choose the head tube alone.
inline constexpr int32_t kHeadReference = name_code("HREF");
inline constexpr int32_t kTailReference = name_code("TREF");
inline constexpr int32_t kHeadSet = name_code("HPSET");
inline constexpr int32_t kTailSet = name_code("TPSET");
inline constexpr int32_t kSpecification = name_code("PSPE");
inline constexpr int32_t kHeadTube = name_code("HSTU");

inline constexpr int32_t kComponentSpecification = name_code("SPRE");
inline constexpr int32_t kLeaveTube = name_code("LSTU");
inline constexpr int32_t kPosition = name_code("POS");
inline constexpr int32_t kPositioned = name_code("POSI");
inline constexpr int32_t kAngle = name_code("ANGL");
inline constexpr int32_t kOrientation = name_code("ORI");
inline constexpr int32_t kOrientationSet = name_code("ORIL");
inline constexpr int32_t kArrive = name_code("ARRI");
inline constexpr int32_t kLeave = name_code("LEAV");
inline constexpr int32_t kConnectionReference = name_code("CREF");

// Selection answers.
inline constexpr int32_t kTypeAnswer = name_code("TYPE");
inline constexpr int32_t kBoreAnswer = name_code("PBOR");

// Messages of module 9.
inline constexpr int32_t kIllegalStep = 2;
inline constexpr int32_t kRouteElementUnreachable = 9;
inline constexpr int32_t kNoFrameElement = 11;
inline constexpr int32_t kRouteElementLocked = 13;
inline constexpr int32_t kBranchLocked = 14;
inline constexpr int32_t kBranchNotRouted = 3;
inline constexpr int32_t kNoComponent = 5;
inline constexpr int32_t kNoBore = 7;
inline constexpr int32_t kNotOnRoute = 10;
inline constexpr int32_t kThreeWayNotSquare = 12;
inline constexpr int32_t kMemberLocked = 15;
inline constexpr int32_t kNoWriteAccess = 19;
// The module also carries 20 plus the code given to PIPERR and the query's 30 to 36, so a new
// number must be checked against both.
inline constexpr int32_t kConstraintsIncomplete = 26;
inline constexpr int32_t kJoinedCorner = 37;
inline constexpr int32_t kOrientationFailed = 39;
inline constexpr int32_t kCornerTaken = 43;
inline constexpr int32_t kEndLeftFree = 44;

}  // namespace krv::route_roles
