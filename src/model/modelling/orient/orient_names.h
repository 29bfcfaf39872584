/*
 * Names integer codes, worked out at compile time, that are compared with an element's type or
 * handed to attribute reads and puts; the one plain number among them goes to the message routines
 * as the first half of a message's identity.
 */
#pragma once
// The element types and attributes that the orientation commands and the
// rigid moves share, and their message module.
#include <cstdint>

#include "system/text/name_codes.h"

namespace krv::orient_names {

inline constexpr int32_t kAngle = name_code("ANGL");
// Holds a p-point number, not a direction; flipping a component exchanges it with kLeave.
inline constexpr int32_t kArrive = name_code("ARRI");
inline constexpr int32_t kAttachmentType = name_code("ATTA");
inline constexpr int32_t kDistributedLoadType = name_code("SDLO");
inline constexpr int32_t kEndDirection = name_code("DRNE");
inline constexpr int32_t kEndJoint = name_code("JOIE");
inline constexpr int32_t kEndPosition = name_code("POSE");
inline constexpr int32_t kGenericSectionType = name_code("GENSEC");
inline constexpr int32_t kLeave = name_code("LEAV");
inline constexpr int32_t kLocalAxes = name_code("LAXE");
inline constexpr int32_t kOrientation = name_code("ORI");
inline constexpr int32_t kOwner = name_code("OWNER");
inline constexpr int32_t kPosition = name_code("POS");
// Given together with a message number, as in the pair (61, 43).
inline constexpr int32_t kPositioningModule = 61;
// ANGLE puts this one as a whole number of hundredths of a degree, so 12.5 degrees is stored as
// 1250.
inline constexpr int32_t kSectionAngle = name_code("BANG");
inline constexpr int32_t kSectionType = name_code("SCTN");
inline constexpr int32_t kStartDirection = name_code("DRNS");
inline constexpr int32_t kStartJoint = name_code("JOIS");
inline constexpr int32_t kStartPosition = name_code("POSS");
inline constexpr int32_t kGroupType = name_code("GROU");
inline constexpr int32_t kPrimaryJointType = name_code("PJOI");
inline constexpr int32_t kSecondaryJointType = name_code("SJOI");
inline constexpr int32_t kFittingType = name_code("FITT");
inline constexpr int32_t kPanelType = name_code("PANE");

}  // namespace krv::orient_names
