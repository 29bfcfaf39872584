#pragma once
// The reads of the current element that the branch walk of part numbering
// makes: positions through an element's own or world transform, p-points in
// the owner's frame, lengths and names. Model data is outside input here:
// each read clears the kernel error it meets and answers whether it worked.
// Implemented in walk_reads.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "system/text/name_codes.h"

namespace krv::prtnum {

using Point = std::array<float, 3>;

inline constexpr int32_t kArrive = name_code("ARRI");
inline constexpr int32_t kLeave = name_code("LEAV");
inline constexpr int32_t kHeadReference = name_code("HREF");
inline constexpr int32_t kTailReference = name_code("TREF");
inline constexpr int32_t kHeadPosition = name_code("HPOS");
inline constexpr int32_t kTailPosition = name_code("TPOS");
inline constexpr int32_t kSpecificationReference = name_code("SPRE");
// Items whose tube is not longer than this are no tube between others.
inline constexpr float kShortTube = 1.0F;

// (61, 285) for the member's p-point that cannot be had.
void raise_ppoint_failure(const std::array<int32_t, 2>& member, int32_t number);

// Three reals of the current element; false, the values untouched, when
// fewer can be read.
bool read_point(int32_t attribute, Point& values);
// A real attribute of the current element.
bool read_real(int32_t attribute, float& value);

// A point or a direction of the current element's frame in its owner's.
Point local_point(const Point& point);
Point local_direction(const Point& direction);
// A point of the current element's frame in the world.
Point world_point(const Point& point);

// The p-point of that number (or of the current element's ARRI or LEAV
// when number_attribute names one) in the owner's frame.
struct OwnerPpoint {
    int32_t number = 0;
    Point position{};
    Point direction{};
    float bore = 0.0F;
    int32_t connection = 0;
};
bool ppoint_by_number(int32_t number, OwnerPpoint& ppoint);
bool ppoint_by_attribute(int32_t number_attribute, OwnerPpoint& ppoint);
// The p-point number that the current element's ARRI or LEAV holds; 0
// when it cannot be read.
int32_t ppoint_number(int32_t number_attribute);
// The first letter of a connection word (blank for none).
char connection_letter(int32_t connection);

// The current element's name as the traces and messages show it.
std::string current_name();
// The length of the implied tube after the element (a branch's head tube,
// a component's leave tube); 0 when it cannot be read.
float tube_length(std::span<const int32_t, 2> element);

// Distance below the positional tolerance, never below 1 mm.
bool coincide(const Point& a, const Point& b);

// The members of the current element in member order, each with its type.
struct Member {
    std::array<int32_t, 2> reference{};
    int32_t type = 0;
};
std::vector<Member> current_members();
// The first or last of them that is not an attachment; null when none.
std::array<int32_t, 2> first_member_not_attachment();
std::array<int32_t, 2> last_member_not_attachment();

}  // namespace krv::prtnum
