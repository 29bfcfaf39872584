#pragma once
// The evaluator of one position stream: reads the stream's nodes in prefix
// order from a word pointer that never leaves the stream, and answers
// positions, directions and orientations in the frame of an element.
// Implemented in position_evaluator.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv::zarevav {

// Statuses of the evaluation.
inline constexpr int32_t kNullDirection = 357;
inline constexpr int32_t kNoOrientation = 358;
inline constexpr int32_t kWordOutOfPlace = 359;
inline constexpr int32_t kElementNotRead = 360;

using Vector = std::array<float, 3>;

class PositionEvaluator {
public:
    // The stream, its first word its length (at least 3, within the span;
    // else every read fails with 359); the frame element and its type.
    PositionEvaluator(std::span<const int32_t> stream, std::span<const int32_t, 2> frame, int32_t frame_type,
                      bool relative);

    // The top node: its kind (1, 2 or 3) and value; status 0 or the first
    // failure.
    int32_t evaluate(int32_t& kind, Vector& result);
    const std::array<int32_t, 3>& axis_flags() const { return flags_; }
    // The scratch element listing the attributes read (0 for none); the
    // caller takes it over.
    int32_t dependencies() const { return list_; }

private:
    bool word(int32_t& value);
    bool peek(int32_t& value) const;
    bool sub_block(std::span<const int32_t>& block);
    bool fail(int32_t status);

    bool position_node(Vector& result);
    bool position_operand(Vector& result);
    bool direction_node(Vector& result);
    bool orientation_node(int32_t subkind, Vector& angles);
    bool axis_terms(int32_t count, Vector& result);
    bool axis_directions(int32_t count, Vector& result);
    bool axis(Vector& unit);
    bool real_value(float& value, bool coordinate);
    bool wrt_part(std::array<float, 12>& transform);
    bool from_part(std::array<float, 12>& transform, bool polar);
    bool point_position(Vector& result);
    bool point_direction(Vector& result);
    bool element_of(int32_t marker, std::array<int32_t, 2>& element, int32_t& type);
    // An attribute point read with the getter in the frame: false when the
    // stream cannot be read; the getter's status otherwise.
    using AttributeGetter = void (*)(std::span<const int32_t, 2>, int32_t, int32_t, int32_t,
                                     std::span<const int32_t, 2>, int32_t, std::span<float, 3>, int32_t&);
    bool attribute_point(AttributeGetter get, Vector& result, std::array<int32_t, 2>& element, int32_t& status);
    bool identified(std::array<int32_t, 2>& element, int32_t& type);
    // The position or direction of the p-point of the sub-block; a direction
    // of the current element's own p-point in its own system when asked.
    bool ppoint_vector(bool position, bool own_system, int32_t dependency, Vector& result);
    void all_axes();

    std::span<const int32_t> stream_;
    std::size_t at_ = 2;
    std::array<int32_t, 2> frame_{};
    int32_t frame_type_ = 0;
    bool relative_ = false;
    bool own_axis_ = false;
    std::array<int32_t, 3> flags_{};
    int32_t status_ = 0;
    int32_t list_ = 0;
};

}  // namespace krv::zarevav
