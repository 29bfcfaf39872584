#pragma once
// The reads of the current element that the joint, point and transform
// routines of the p-lines share beside those of the navigation and the
// section frames, each clearing the kernel error it meets and answering
// whether it worked, and the moves they make. References are the kernel's
// two words.
// Implemented in pline_reads.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "geometry/backend/plines/section_frame_reads.h"
#include "geometry/values/mathlib_arith.h"
#include "system/text/name_codes.h"

namespace krv::pline_reads {

using Ref = std::array<int32_t, 2>;
using mathlib::Mat3;
using mathlib::Vec3;

// The reads and moves shared with the navigation and the section frames.
using krv::current_element_type;
using krv::current_reference;
using krv::go_to_reference;
using krv::is_null_reference;
using krv::read_integer;
using krv::read_reference;
using section_frame_reads::beta_radians;
using section_frame_reads::three_reals;
using section_frame_reads::turned_about_z;
using section_frame_reads::type_of;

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

// Makes the owner current; false when there is none.
bool go_to_owner();

// The element's members in member order; the current element kept.
std::vector<Ref> members_of(std::span<const int32_t, 2> r);

bool real(int32_t code, float& out);
bool logical(int32_t code, bool& out);

// A direction attribute, or the fallback when it cannot be read or is null.
Vec3 direction_or(int32_t code, const Vec3& fallback);

// The up rule of sections and joints: world Z, or world Y for a direction
// with no horizontal part.
Vec3 up_reference(const Vec3& direction);

}  // namespace krv::pline_reads
