#pragma once
// What a placement trial found wrong with a position, and the name codes of
// the specification rules that placement tests. A status from 1 to 11 has a
// router message; the others are the placement's own bookkeeping.

namespace krv::placement {

constexpr int kPlaced = 0;
constexpr int kElevationFails = 1;
constexpr int kLocationFails = 2;
constexpr int kNoRoom = 3;
constexpr int kMinorOrientationFails = 4;
constexpr int kMajorOrientationFails = 5;
constexpr int kUpstreamDistanceFails = 6;
constexpr int kDownstreamDistanceFails = 7;
constexpr int kPreviousUpstreamDistanceFails = 8;
constexpr int kNextDownstreamDistanceFails = 9;
constexpr int kClashes = 10;
constexpr int kNoRoomAtLast = 11;
constexpr int kSingleTrialFailed = 12;
constexpr int kNoTrialMade = 14;
constexpr int kUndecided = 20;
constexpr int kFixed = 21;

constexpr int kMajorOrientationRule = 834016;
constexpr int kElevationRule = 968441;
constexpr int kLocationRule = 553728;
constexpr int kDownstreamDistanceRule = 801553;
constexpr int kUpstreamDistanceRule = 801624;
constexpr int kMinorOrientationRule = 837148;
constexpr int kReducerRule = 947853;
// Not a rule: limits the status to the rules and the orientation.
constexpr int kRulesOnly = 559956;

// Answers of applying a rule.
constexpr int kRuleApplied = 0;
constexpr int kRuleNoAction = 1;

// Bits of a clash test: the component itself, its arrive side, its leave side.
constexpr int kClashSelf = 1;
constexpr int kClashArriveSide = 2;
constexpr int kClashLeaveSide = 4;

// The share of the free length a distance rule without an action moves by.
constexpr double kUpstreamShare = 0.66;
constexpr double kDownstreamShare = 0.33;

}  // namespace krv::placement
