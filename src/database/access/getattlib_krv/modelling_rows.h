#pragma once
// What the row sets of the modelling family's reals, positions, directions,
// orientations, logicals, integers and words share: the codes a row serves,
// the element types their rows test, and the frame conversions every
// geometric row ends with. A row answers through the family contract of
// pseudo_dispatch.h.
#include <array>
#include <cstdint>
#include <span>

#include "database/access/getattlib/getter_checks.h"
#include "database/access/getattlib_krv/ppoint_selectors.h"
#include "database/access/krvgetattlib/element_roles.h"
#include "system/text/name_codes.h"

namespace krv::modelling_rows {

// The place (from 0) of the attribute among a row's codes; -1 when the row
// does not serve it.
template <std::size_t N>
constexpr int index_of(const std::array<int32_t, N>& codes, int32_t attribute) {
    for (std::size_t i = 0; i < N; ++i) {
        if (codes[i] == attribute) return static_cast<int>(i);
    }
    return -1;
}

template <std::size_t N>
constexpr bool serves(const std::array<int32_t, N>& codes, int32_t attribute) {
    return index_of(codes, attribute) >= 0;
}

// Element types the rows test, by their roles.
inline constexpr int32_t kWorldRole = kElementRoles.world;
inline constexpr int32_t kTubeRole = kElementRoles.implied_tube;
inline constexpr int32_t kPlateRole = kElementRoles.plate;
inline constexpr int32_t kStructuralOwnerRole = kElementRoles.structural_owner;
inline constexpr int32_t kStartEndRole = kElementRoles.start_end_1;

// The element's stored position and orientation, and its arrive and leave
// numbers.
inline constexpr int32_t kPositionAttribute = kElementRoles.position;
inline constexpr int32_t kOrientationAttribute = kElementRoles.orientation;
inline constexpr int32_t kArriveNumber = name_code("ARRI");
inline constexpr int32_t kLeaveNumber = name_code("LEAV");
// The number of catalogue and p-point elements, the design parameters and
// the code of selector Q's position.
inline constexpr int32_t kNumberAttribute = kElementRoles.ppoint_number;
inline constexpr int32_t kDesignParameters = name_code("DESP");
inline constexpr int32_t kQPosition = name_code("PPOS");

// The selectors of the heads and tails, in the order their rows list them.
inline constexpr std::array<PpointSelector, 4> kEndSelectors{PpointSelector::H1, PpointSelector::T1,
                                                             PpointSelector::H2, PpointSelector::T2};

// The world element "/*" of the kernel's name table; false when there is
// none.
bool world_element(std::array<int32_t, 2>& world);

// The attribute through the general three-real getter (GATPOS, GATORI) in
// the frame of the world element "/*"; 239 when there is none.
using ThreeGetter = void (*)(GetterElement, int32_t, int32_t, int32_t, GetterElement, int32_t, std::span<float, 3>,
                             int32_t&);
void relative_to_world(ThreeGetter getter, GetterElement element, int32_t type, int32_t attribute, int32_t qualifier,
                       std::span<float, 3> value, bool& found, int32_t& status);

// The rotation and shift of a transform applied to a point or a direction.
void carry_position(std::span<const float, 12> transform, std::span<float, 3> position);
void carry_direction(std::span<const float, 12> transform, std::span<float, 3> direction);
// Three angles turned by the rotation of the transform.
void carry_angles(std::span<const float, 12> transform, std::span<float, 3> angles);

// GATTRO of the current element for the wrt element; false, found false and
// the status set when it cannot be formed.
bool owner_transform(GetterElement wrt, int32_t wrt_type, std::span<float, 12> transform, bool& found,
                     int32_t& status);
// GATTRC of the element for the wrt element; false, found false and the
// status set when it cannot be formed.
bool own_transform(GetterElement element, int32_t type, GetterElement wrt, std::span<float, 12> transform,
                   bool& found, int32_t& status);

// The current element's stored integer; false (the kernel error cleared)
// when it has none.
bool stored_integer(int32_t attribute, int32_t& value);

// The data of a port of the current element (PORT): position, direction,
// bore and connection in the connected element's owner's frame, with its
// orientation by columns. The connected element is current on return, so
// that the owner's frame is the one GATTRO starts from.
struct PortData {
    int32_t number = 0;
    std::array<int32_t, 2> element{};
    std::array<float, 3> position{};
    std::array<float, 3> direction{};
    float bore = 0.0F;
    int32_t connection = 0;
    std::array<float, 9> orientation{};
};
void read_port(int32_t port, PortData& data, int32_t& status);

// A stored real truncated to a whole number that a word holds: below 0,
// from 2147483648 up, NaN and the infinities give 0.
int32_t whole_word(float value);

}  // namespace krv::modelling_rows
