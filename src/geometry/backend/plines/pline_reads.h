#pragma once
// The reads of the current element that the joint, point and transform
// routines of the p-lines share, each clearing the kernel error it meets and
// answering whether it worked, and the moves they make. References are the
// kernel's two words.
// Implemented in pline_reads.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "geometry/values/mathlib_arith.h"
#include "system/text/name_codes.h"

namespace krv::pline_reads {

using Ref = std::array<int32_t, 2>;
using mathlib::Mat3;
using mathlib::Vec3;

// The attributes read, by role.
namespace code {
inline constexpr int32_t kSectionStart = name_code("POSS");
inline constexpr int32_t kSectionEnd = name_code("POSE");
inline constexpr int32_t kJointLineKey = name_code("JUSL");
inline constexpr int32_t kMemberLineKey = name_code("MEML");
inline constexpr int32_t kPosition = name_code("POS");
inline constexpr int32_t kBeta = name_code("BANG");
inline constexpr int32_t kPrimaryZ = name_code("OPDI");
inline constexpr int32_t kJointZ = name_code("ZDIR");  // of a sub-joint; a secondary joint's fallback
inline constexpr int32_t kJointKey = name_code("POSL");
inline constexpr int32_t kJointOffset = name_code("DELP");
inline constexpr int32_t kNodePosition = name_code("NPOS");
inline constexpr int32_t kPlaneNormal = name_code("CUTP");
inline constexpr int32_t kPlaneDistance = name_code("CUTB");
inline constexpr int32_t kFixedOrigin = name_code("JFRE");
inline constexpr int32_t kAttached = name_code("CREF");
inline constexpr int32_t kSecondKey = name_code("JLIN");
inline constexpr int32_t kStartPlineKey = name_code("JLNS");
inline constexpr int32_t kEndPlineKey = name_code("JLNE");
inline constexpr int32_t kStartConnection = name_code("JOIS");
inline constexpr int32_t kEndConnection = name_code("JOIE");
inline constexpr int32_t kNodeDistance = name_code("ZDIS");
}  // namespace code

// The element types told apart.
namespace type {
inline constexpr int32_t kSection = name_code("SCTN");
inline constexpr int32_t kGenericSection = name_code("GENSEC");
inline constexpr int32_t kCompoundSection = name_code("CSEC");
inline constexpr int32_t kCompoundPart = name_code("GSEC");
inline constexpr int32_t kSpine = name_code("SPINE");
inline constexpr int32_t kSpinePoint = name_code("POINSP");
inline constexpr int32_t kCurve = name_code("CURVE");
inline constexpr int32_t kJointLineDatum = name_code("JLDATU");
inline constexpr int32_t kPlineDatum = name_code("PLDATU");
inline constexpr int32_t kPrimaryJoint = name_code("PJOI");
inline constexpr int32_t kPrimaryCutJoint = name_code("PCOJ");
inline constexpr int32_t kSecondaryJoint = name_code("SJOI");
inline constexpr int32_t kSecondaryCutJoint = name_code("SCOJ");
inline constexpr int32_t kSubJoint = name_code("SUBJ");
inline constexpr int32_t kFitting = name_code("FITT");
inline constexpr int32_t kCompoundFitting = name_code("CMFI");
inline constexpr int32_t kPanelFitting = name_code("PFIT");
inline constexpr int32_t kCopiedFitting = name_code("COFI");
inline constexpr int32_t kCompoundPanelFitting = name_code("CMPF");
inline constexpr int32_t kSubFitting = name_code("SBFI");
inline constexpr int32_t kFixing = name_code("FIXING");
inline constexpr int32_t kPrimaryNode = name_code("PNOD");
inline constexpr int32_t kSecondaryNode = name_code("SNOD");
inline constexpr int32_t kStructure = name_code("STRU");
inline constexpr int32_t kLinearJoint = name_code("PALJ");
inline constexpr int32_t kSpecificationComponent = name_code("SPCO");
inline constexpr int32_t kCataloguePline = name_code("PLIN");
}  // namespace type

// The kernel's member moves.
namespace move {
inline constexpr int32_t kFirstMember = 11547609;
inline constexpr int32_t kLastMember = 938991;
inline constexpr int32_t kNextMember = 942746;
inline constexpr int32_t kPreviousMember = 968614;
}  // namespace move

// The five joint types; SCTN or GENSEC; PJOI or PCOJ; SJOI or SCOJ.
bool is_joint(int32_t t);
bool is_member(int32_t t);
bool is_primary_joint(int32_t t);
bool is_secondary_joint(int32_t t);
// The members, and a compound section and its parts, which name their
// joint line as a member does.
bool names_joint_line(int32_t t);
// The spine and the parts of it that stand for their generic section.
bool is_spine_part(int32_t t);

bool is_null(std::span<const int32_t, 2> r);

// The current element's type; 0 when it cannot be read.
int32_t current_type();
// The current element's reference; null when it cannot be read.
Ref current_reference();
// Makes the element current; false when it cannot be reached.
bool go_to(std::span<const int32_t, 2> r);
// Makes the owner current; false when there is none.
bool go_to_owner();
// The type of an element, the current element kept; 0 when unreachable.
int32_t type_of(std::span<const int32_t, 2> r);

// The element's members in member order; the current element kept.
std::vector<Ref> members_of(std::span<const int32_t, 2> r);

bool integer(int32_t code, int32_t& out);
bool real(int32_t code, float& out);
bool logical(int32_t code, bool& out);
bool reference(int32_t code, Ref& out);
// Exactly three reals; out untouched otherwise.
bool three(int32_t code, Vec3& out);

// A direction attribute, or the fallback when it cannot be read or is null.
Vec3 direction_or(int32_t code, const Vec3& fallback);

// The beta attribute (hundredths of a degree) in radians; 0 when unread.
float beta_radians();
// X and Y of the frame turned about Z by angle radians, Z kept.
Mat3 turned_about_z(const Mat3& m, float angle);
// The up rule of sections and joints: world Z, or world Y for a direction
// with no horizontal part.
Vec3 up_reference(const Vec3& direction);

}  // namespace krv::pline_reads
