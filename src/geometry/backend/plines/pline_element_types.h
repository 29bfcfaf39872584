/*
 * Provides compile-time integer codes for element types, and predicates that sort a type into
 * members, joints or spine parts. The codes come from name_code and are meant for comparison with
 * the integer type the database gives for an element. The predicates are pure tests on that
 * integer, so they neither read the database nor move the current element.
 */
#pragma once
// The element types the p-line routines tell apart, and the groups they
// serve by.
#include <cstdint>

#include "system/text/name_codes.h"

namespace krv::pline_types {

inline constexpr int32_t kSection = name_code("SCTN");
inline constexpr int32_t kGenericSection = name_code("GENSEC");
inline constexpr int32_t kSpine = name_code("SPINE");
inline constexpr int32_t kSpinePoint = name_code("POINSP");
inline constexpr int32_t kCurve = name_code("CURVE");
inline constexpr int32_t kJointLineDatum = name_code("JLDATU");
inline constexpr int32_t kPrimaryJoint = name_code("PJOI");
inline constexpr int32_t kPrimaryCutJoint = name_code("PCOJ");
inline constexpr int32_t kSecondaryJoint = name_code("SJOI");
inline constexpr int32_t kSecondaryCutJoint = name_code("SCOJ");
inline constexpr int32_t kSubJoint = name_code("SUBJ");
inline constexpr int32_t kLinearJoint = name_code("PALJ");
// None of the predicates below covers the fittings, so a caller has to compare with each of these
// codes itself.
inline constexpr int32_t kFitting = name_code("FITT");
inline constexpr int32_t kCompoundFitting = name_code("CMFI");
inline constexpr int32_t kPanelFitting = name_code("PFIT");
inline constexpr int32_t kCopiedFitting = name_code("COFI");
inline constexpr int32_t kCompoundPanelFitting = name_code("CMPF");
inline constexpr int32_t kSubFitting = name_code("SBFI");
inline constexpr int32_t kFixing = name_code("FIXING");
inline constexpr int32_t kSecondaryNode = name_code("SNOD");
inline constexpr int32_t kStructure = name_code("STRU");
inline constexpr int32_t kSpecificationComponent = name_code("SPCO");
inline constexpr int32_t kCataloguePline = name_code("PLIN");

// The kernel's member moves.
inline constexpr int32_t kFirstMember = 11547609;
// The moves are written as bare numbers, so a mistyped digit would still compile; the element
// types are spelled out through name_code.
inline constexpr int32_t kLastMember = 938991;
inline constexpr int32_t kNextMember = 942746;
inline constexpr int32_t kPreviousMember = 968614;

// SCTN or GENSEC.
constexpr bool is_member_type(int32_t t) { return t == kSection || t == kGenericSection; }
// The five joint types.
constexpr bool is_joint_type(int32_t t) {
    // kLinearJoint is not in this group: a PALJ element answers false.
    return t == kSubJoint || t == kSecondaryCutJoint || t == kPrimaryCutJoint || t == kPrimaryJoint ||
           t == kSecondaryJoint;
}
// The spine and the parts of it that stand for their generic section.
constexpr bool is_spine_part(int32_t t) { return t == kSpine || t == kSpinePoint || t == kCurve; }

}  // namespace krv::pline_types
