#pragma once
// Writing a computed route into the model: the branch's head and tail, one
// elbow or bend at every corner chosen and oriented from the branch's
// specification, the route report, and the joins of ends that lead onto
// another branch. The only part of the pipe router that changes the model.
// Implemented in route_writer.cpp, route_joins.cpp and component_choice.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

// The selection and orientation state of the component being written.
struct ComponentChoice {
    int32_t arrive = 1;  // p-point numbers
    int32_t leave = 2;
    int32_t third = 3;
    bool selection_done = false;  // the last selection found its component
    // The directions the component's arrive and leave p-points must take.
    std::array<float, 3> arrive_direction{};
    std::array<float, 3> leave_direction{};
    std::array<int32_t, 2> specification{};
};
ComponentChoice& PIPSEL();

// Writes the path of PIPPTH into the branch; joined holds the branch each
// end joins along (head, tail), as ROUTE1 found them.
void ROUTE3(std::span<const int32_t, 2> branch, std::span<const std::array<int32_t, 2>, 2> joined);
// The unit vector from b to a and the distance; the zero vector and 0 when
// the two are closer than the square root of 0.005.
void XDIR(std::span<const float, 3> a, std::span<const float, 3> b, std::span<float, 3> unit, float& distance);
// Chooses the current element's component (unless code is the head
// connection reference, which asks for the head tube alone) and the tube
// after it from the specification of PIPSEL.
void SELEX(int32_t code, float bore_1, float bore_2);
// Orients the current component so that its arrive and leave p-points take
// the directions of PIPSEL.
void XORI(int32_t type);

}  // namespace krv
