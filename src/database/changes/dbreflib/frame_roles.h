#pragma once
// The element types and attributes by whose roles elements are placed:
// which types are positioned by plain attributes, by a referenced element,
// by the p-lines of sections and joints, or in a flat frame. Roles that no
// type of the dictionary plays yet are kUnboundRole, which no type equals.
#include <array>
#include <cstdint>

#include "database/changes/type_roles.h"
#include "system/text/name_codes.h"

namespace krv::frame_roles {

using type_roles::is;
using type_roles::kUnboundRole;
using type_roles::one_of;

inline constexpr int32_t kPosition = name_code("POS");
inline constexpr int32_t kOrientation = name_code("ORI");
inline constexpr int32_t kOwner = name_code("OWNER");
inline constexpr int32_t kOffset = name_code("DELP");
inline constexpr int32_t kNodePosition = name_code("NPOS");
inline constexpr int32_t kHeadDirection = name_code("HDIR");
inline constexpr int32_t kTailDirection = name_code("TDIR");
// Attributes of sections, section ends and joints, bound with those types.
inline constexpr int32_t kSectionStart = kUnboundRole;
inline constexpr int32_t kPlineKey = kUnboundRole;
inline constexpr int32_t kDefaultPlineKey = kUnboundRole;
inline constexpr int32_t kSectionEndDistance = kUnboundRole;
inline constexpr int32_t kJointRotation = kUnboundRole;
// The reference pseudo attribute of the reference-positioned types, which
// the dictionary defines with them.
inline constexpr int32_t kPlacingReference = name_code("POSREF");

inline constexpr int32_t kWorld = name_code("WORL");
inline constexpr int32_t kSecondTop = kUnboundRole;
inline constexpr int32_t kBranch = name_code("BRAN");
inline constexpr int32_t kHanger = name_code("HANG");
inline constexpr std::array<int32_t, 2> kReferencePositioned = {name_code("SPOOL"), name_code("FIELD")};
// The first frame owner is the line owner, which carries the derived state.
inline constexpr int32_t kLineOwner = name_code("TMPL");
inline constexpr std::array<int32_t, 2> kFrameOwners = {kLineOwner, name_code("STRU")};
// An element of the first type owned by one of the second is placed in the
// frame of its owner's owner.
inline constexpr int32_t kPassThrough = name_code("SBFI");
inline constexpr int32_t kPassThroughOwner = name_code("CMPF");
// The shift of the first flat type has no third component; that of the
// second neither when it is owned by the panel type.
inline constexpr int32_t kFlat = name_code("VERT");
inline constexpr int32_t kFlatWhenPanelled = name_code("PAVE");
inline constexpr int32_t kPanel = name_code("PANE");
inline constexpr std::array<int32_t, 2> kPlineData = {name_code("JLDATU"), name_code("PLDATU")};
inline constexpr int32_t kPlineOrientationData = name_code("POINSP");
inline constexpr std::array<int32_t, 4> kGroupA = {name_code("SUBJ"), name_code("SCOJ"), name_code("PJOI"),
                                                   name_code("SJOI")};
inline constexpr int32_t kGroupB = name_code("PCOJ");
inline constexpr std::array<int32_t, 6> kOriginTypes = {name_code("COFI"), name_code("SBFI"), name_code("CMFI"),
                                                        name_code("CMPF"), name_code("FITT"), name_code("PFIT")};
inline constexpr int32_t kSnapType = kUnboundRole;
inline constexpr int32_t kSectionType = kUnboundRole;
inline constexpr int32_t kNodeType = kUnboundRole;
inline constexpr int32_t kSectionEndType = kUnboundRole;
inline constexpr int32_t kReferencedOriginType = kUnboundRole;
inline constexpr std::array<int32_t, 3> kVertexOwners = {name_code("PLOO"), name_code("PALJ"), name_code("SELJ")};

static_assert(kPosition == 545713 && kOrientation == 538503 && kOwner == 10206636);
static_assert(kFrameOwners[0] == 779672 && kFrameOwners[1] == 958465);
static_assert(kReferencePositioned[0] == 7215364 && kReferencePositioned[1] == 2897295);
static_assert(kPassThrough == 713035 && kPassThroughOwner == 661557);
static_assert(kFlat == 938380 && kFlatWhenPanelled == 645937 && kPanel == 640105);
static_assert(kPlineData[0] == 312510241 && kPlineData[1] == 312510247 && kPlineOrientationData == 240493876);
static_assert(kGroupA[0] == 730315 && kGroupA[3] == 719812 && kGroupB == 739303);
static_assert(kOriginTypes[0] == 713370 && kOriginTypes[5] == 931840);
static_assert(kNodePosition == 916799 && kOffset == 855256);

}  // namespace krv::frame_roles
