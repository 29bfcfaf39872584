#pragma once
// The element types, attributes and status numbers that the router's
// routine-layer services share.
#include <cstdint>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/attlib.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "system/text/name_codes.h"

namespace krv::router_routine_names {

inline constexpr int32_t kType = name_code("TYPE");
inline constexpr int32_t kOwner = name_code("OWNER");
inline constexpr int32_t kOwnReference = name_code("REF");
inline constexpr int32_t kAngle = name_code("ANGL");
inline constexpr int32_t kRadius = name_code("RADI");
inline constexpr int32_t kOrientation = name_code("ORI");
inline constexpr int32_t kPosition = name_code("POS");
inline constexpr int32_t kPositioned = name_code("POSI");
// The value a component was last selected from its specification with;
// an element that holds none counts as -2.
inline constexpr int32_t kSelectionValue = name_code("RSEL");
inline constexpr int32_t kSpecificationKey = name_code("SPRE");
inline constexpr int32_t kLeaveTubeKey = name_code("LSTU");

// One constant with the navigation's, so that both may be in scope.
using krv::kBranchType;
inline constexpr int32_t kBendType = name_code("BEND");
inline constexpr int32_t kElbowType = name_code("ELBO");
inline constexpr int32_t kTubeType = name_code("TUBI");
inline constexpr int32_t kRoutingPlaneType = name_code("RPLA");

// Whether the element-type dictionary puts the type in the piping-component
// class.
inline bool is_piping_component_type(int32_t type) { return IPCOMP(type) > 0; }

inline constexpr int32_t kUnknownBendSetting = 1;
inline constexpr int32_t kAttributeNotWritten = 21;
inline constexpr int32_t kNoEndPpoint = 205;
inline constexpr int32_t kOwnerNotBranch = 563;
inline constexpr int32_t kNoAngle = 568;
inline constexpr int32_t kAngleTooSmall = 569;
inline constexpr int32_t kOrientationNotStored = 570;

}  // namespace krv::router_routine_names
