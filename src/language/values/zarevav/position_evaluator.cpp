// The nodes of a position stream evaluated in the frame of an element.
#include "language/values/zarevav/position_evaluator.h"

#include <algorithm>
#include <cmath>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/frame_transforms.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_orientations.h"
#include "geometry/values/mathlib_transforms.h"
#include "geometry/values/mathlib_vectors.h"
#include "language/expressions/expression_evaluation.h"
#include "language/expressions/operand_list.h"
#include "language/values/element_identifiers.h"
#include "language/values/ppoint_operands.h"
#include "model/catalogue/unit_settings.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv::zarevav {
namespace {

using Transform = std::array<float, 12>;
using Matrix = std::array<float, 9>;

// Walks a position stream with the cursor at_ and works out a position, a direction or three
// orientation angles in the coordinates of frame_. evaluate chooses the node by its kind word, and
// the node methods call one another, since a start point or an end of a direction may itself be a
// whole position. Each method consumes its own words, so the next one starts where it stopped. The
// first failure stays in status_ and makes the word readers refuse further input, while flags_ and
// list_ gather the axes given and the attributes read.
constexpr Transform kUnitTransform{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
// Read for the current element in node 35, and also the attribute recorded as read when a p-point
// serves as an axis.
constexpr int32_t kOrientationAttribute = name_code("ORI");
constexpr int32_t kPositionAttribute = name_code("POS");
// The p-point's position and direction, plain and of a design p-point.
constexpr int32_t kPpointPosition = name_code("PPOS");
constexpr int32_t kPpointDirection = name_code("PDIR");
constexpr int32_t kDesignPosition = name_code("DPPS");
constexpr int32_t kDesignDirection = name_code("DPDI");
// Compared with the second word of a p-point's block to choose the design attributes.
constexpr int32_t kDesignForm = 8;
// Stands both where an axis code is expected and where a point or direction marker is.
constexpr int32_t kPpointMarker = 82;
// A coordinate given in inches while distances are not shown in them.
constexpr int32_t kInchDimension = 815421;
constexpr int32_t kInchUnit = 531805;
constexpr float kMillimetresPerInch = 25.4F;
constexpr float kDegreesPerRadian = 57.29578F;
constexpr float kDefaultThreshold = 0.0001F;

// Uses the nine rotation numbers only, so a direction is turned but not shifted by the origin in
// the last three.
Vector rotate(const Transform& t, const Vector& v) {
    Vector out{};
    MVMULT(out, std::span<const float, 12>(t).first<9>(), v);
    return out;
}

// Hands over all twelve numbers, so the origin takes part as a position needs.
Vector apply(const Transform& t, const Vector& v) {
    Vector out{};
    TRAVEC(out, t, v);
    return out;
}

bool normalised(Vector& v) {
    int32_t status = 0;
    VNORM(v, status);
    return status == 0;
}

// Columns X along a, Z = X x b, Y = Z x X; false when a and b leave no frame.
bool orthonormal(const Vector& a, const Vector& b, Matrix& m) {
    Vector x = a;
    Vector z{};
    Vector y{};
    if (!normalised(x)) return false;
    // b need not be square to a, as only its part across X counts: a = (1,0,0) with b = (1,1,0)
    // gives Z = (0,0,1) and Y = (0,1,0). A b parallel to a gives a null Z, which cannot be
    // normalised.
    VCROSS(z, x, b);
    if (!normalised(z)) return false;
    // Z and X are unit vectors at right angles here, so Y has unit length without normalising.
    VCROSS(y, z, x);
    std::copy(x.begin(), x.end(), m.begin());
    std::copy(y.begin(), y.end(), m.begin() + 3);
    std::copy(z.begin(), z.end(), m.begin() + 6);
    return true;
}

// How far v reaches into the plane of axes i and j; near zero when v lies along the third axis or
// is null.
float spread(const Vector& v, std::size_t i, std::size_t j) { return std::abs(v[i]) + std::abs(v[j]); }

// The second pair of a one-pair orientation: the axis both first directions
// lie across.
bool default_pair(const Vector& own, const Vector& target, Vector& second) {
    // Both directions must have a part in the plane, otherwise one of them is parallel to the axis
    // chosen and orthonormal fails. For own (1,0,0) and target (0,0,1) the first plane fails on
    // the target, the second passes, and Y is taken.
    const auto across = [&](std::size_t i, std::size_t j) {
        return spread(own, i, j) > kDefaultThreshold && spread(target, i, j) > kDefaultThreshold;
    };
    if (across(0, 1)) {
        second = {0, 0, 1};
    } else if (across(0, 2)) {
        second = {0, 1, 0};
    } else if (across(1, 2)) {
        second = {1, 0, 0};
    } else {
        // A unit vector rules out at most one of the three planes, so two of them leave at least
        // one. This is reached when a direction is null or nearly so.
        return false;
    }
    return true;
}

}  // namespace

PositionEvaluator::PositionEvaluator(std::span<const int32_t> stream, std::span<const int32_t, 2> frame,
                                     int32_t frame_type, bool relative)
    : frame_{frame[0], frame[1]}, frame_type_(frame_type), relative_(relative) {
    // The first word is the stream's length, itself included; words beyond it are cut off. A bad
    // length is kept in status_, so evaluate returns it without reading anything.
    const int32_t length = stream.empty() ? 0 : stream[0];
    if (length >= 3 && static_cast<std::size_t>(length) <= stream.size()) {
        stream_ = stream.first(static_cast<std::size_t>(length));
    } else {
        status_ = kWordOutOfPlace;
    }
}

// Keeps the first status, so an outer method failing later cannot hide the cause. It returns false
// in every case, which lets callers write return fail(...).
bool PositionEvaluator::fail(int32_t status) {
    if (status_ == 0) status_ = status;
    return false;
}

bool PositionEvaluator::word(int32_t& value) {
    if (status_ != 0) return false;
    if (at_ >= stream_.size()) return fail(kWordOutOfPlace);
    value = stream_[at_++];
    return true;
}

// Unlike word, it neither moves the cursor nor records a failure; a caller that needs the word
// must call fail itself.
bool PositionEvaluator::peek(int32_t& value) const {
    if (status_ != 0 || at_ >= stream_.size()) return false;
    value = stream_[at_];
    return true;
}

bool PositionEvaluator::sub_block(std::span<const int32_t>& block) {
    if (status_ != 0) return false;
    if (at_ >= stream_.size()) return fail(kWordOutOfPlace);
    const int32_t length = stream_[at_];
    // The length is compared with the words left, which avoids adding it to the cursor. It counts
    // its own word, so anything below 1 is refused: with at_ at 5 and a length of 3, the block is
    // words 5 to 7 and at_ becomes 8.
    if (length < 1 || static_cast<std::size_t>(length) > stream_.size() - at_) return fail(kWordOutOfPlace);
    block = stream_.subspan(at_, static_cast<std::size_t>(length));
    at_ += static_cast<std::size_t>(length);
    return true;
}

// -1 marks an axis as given; used where a value fixes all three coordinates at once.
void PositionEvaluator::all_axes() { flags_ = {-1, -1, -1}; }

int32_t PositionEvaluator::evaluate(int32_t& kind, Vector& result) {
    result = {0, 0, 0};
    int32_t top = 0;
    if (!peek(top)) {
        fail(kWordOutOfPlace);
        return status_;
    }
    // A leading 37 is stepped over and the kind is the word after it. If nothing follows, top
    // stays 37 and the last branch is taken.
    if (top == 37) {
        ++at_;
        if (!peek(top)) fail(kWordOutOfPlace);
    }
    kind = top;
    if (top == 1) {
        ++at_;
        position_node(result);
    } else if (top == 2) {
        // The cursor stays on the kind word here, because direction_node reads and checks that
        // word itself; the other two nodes start after it.
        direction_node(result);
    } else if (top == 3) {
        ++at_;
        int32_t subkind = 0;
        if (word(subkind)) orientation_node(subkind, result);
    } else {
        fail(kWordOutOfPlace);
    }
    return status_;
}

// After the kind word 1.
bool PositionEvaluator::position_node(Vector& result) {
    int32_t subkind = 0;
    if (!word(subkind)) return false;
    switch (subkind) {
        case 31:
        case 32:
        case 33: return axis_terms(subkind - 30, result);
        case 34: return point_position(result);
        case 35: {
            // The origin at which the current element stands for its point to
            // land on the position.
            std::array<int32_t, 2> self{};
            int32_t type = 0;
            DGETF(kDbSettingReference, self);
            DGETI(kDbSettingHardType, type);
            db_clear_error();
            // The point is read in the current element's own coordinates by making that element
            // the frame for one call. The old frame is put back before the result is tested, so a
            // failed read cannot leave the wrong frame behind.
            const std::array<int32_t, 2> frame = frame_;
            const int32_t frame_type = frame_type_;
            frame_ = self;
            frame_type_ = type;
            Vector point{};
            const bool read = point_position(point);
            frame_ = frame;
            frame_type_ = frame_type;
            if (!read) return false;
            Matrix orientation{};
            int32_t status = 0;
            GTDORI(kOrientationAttribute, orientation, status);
            Vector turned{};
            MVMULT(turned, orientation, point);
            Vector target{};
            if (!position_operand(target)) return false;
            // The turned point is the offset from the origin to the point, so taking it off the
            // target gives the origin. With no rotation, a point at (100,0,0) and a target of
            // (500,0,0) give (400,0,0).
            VSUB3(result, target, turned);
            return true;
        }
        case 36: {
            int32_t marker = 0;
            if (!word(marker)) return false;
            if (marker != 34) return fail(kWordOutOfPlace);
            return point_position(result);
        }
        case 84: {
            Vector direction{};
            // This node can lie inside an own direction of an orientation, where p-points are read
            // in their element's system. Its direction must be in frame_, so the switch is off for
            // this read and then restored.
            const bool own = own_axis_;
            own_axis_ = false;
            const bool directed = direction_node(direction);
            own_axis_ = own;
            // A null direction is reported after the distance and the start
            // were read; a stream that cannot be read further stops here.
            const int32_t direction_status = status_;
            if (!directed && status_ != kNullDirection) return false;
            float distance = 0.0F;
            // The readers refuse to work while status_ is set, so a null direction is put aside
            // here and reported once the rest has been read.
            status_ = 0;
            if (!real_value(distance, false)) return false;
            Transform start = kUnitTransform;
            // The start is optional: a stream that ends after the distance measures from the
            // origin of frame_.
            if (at_ < stream_.size() && !from_part(start, true)) return false;
            if (direction_status != 0) return fail(direction_status);
            if (!normalised(direction)) return fail(kNoOrientation);
            // Elements 9 to 11 hold the start. A start of (100,0,0), a distance of 50 and a
            // direction of (0,1,0) give (100,50,0).
            for (std::size_t i = 0; i < 3; ++i) result[i] = start[9 + i] + distance * direction[i];
            return true;
        }
        default: return fail(kWordOutOfPlace);
    }
}

// A position node (its first word 1) or a bare point.
bool PositionEvaluator::position_operand(Vector& result) {
    int32_t first = 0;
    if (!peek(first)) return fail(kWordOutOfPlace);
    // The word was only peeked at, so point_position can still read it as its marker.
    if (first != 1) return point_position(result);
    ++at_;
    return position_node(result);
}

bool PositionEvaluator::axis_terms(int32_t count, Vector& result) {
    Vector sum{0, 0, 0};
    for (int32_t i = 0; i < count; ++i) {
        Vector unit{};
        float value = 0.0F;
        if (!axis(unit) || !real_value(value, true)) return false;
        // Terms add up, also on a repeated axis: code 11 with 100 and code 14 with 50 give
        // (100,-50,0).
        for (std::size_t k = 0; k < 3; ++k) sum[k] += unit[k] * value;
    }
    Transform wrt{};
    // The order is that of the stream and also matters for the result: wrt_part fills the whole
    // transform, then from_part may replace the origin in it.
    if (!wrt_part(wrt) || !from_part(wrt, false)) return false;
    result = apply(wrt, sum);
    return true;
}

bool PositionEvaluator::axis_directions(int32_t count, Vector& result) {
    Vector first{};
    if (!axis(first)) return false;
    result = first;
    for (int32_t i = 1; i < count; ++i) {
        float angle = 0.0F;
        Vector next{};
        if (!real_value(angle, false) || !axis(next)) return false;
        const float radians = angle / kDegreesPerRadian;
        // Swings the direction so far towards the next axis by the angle. Axis 11, 30 degrees and
        // axis 13 give about (0.866, 0.5, 0). The length stays 1 as long as the next axis is
        // square to the direction so far.
        for (std::size_t k = 0; k < 3; ++k) result[k] = std::cos(radians) * result[k] + std::sin(radians) * next[k];
    }
    Transform wrt{};
    if (!wrt_part(wrt)) return false;
    result = rotate(wrt, result);
    return true;
}

bool PositionEvaluator::axis(Vector& unit) {
    int32_t code = 0;
    if (!word(code)) return false;
    if (code == kPpointMarker) {
        // The vector is recorded under the orientation attribute instead of the direction
        // attribute that was read.
        if (!ppoint_vector(false, true, kOrientationAttribute, unit)) return false;
        all_axes();
        return true;
    }
    if (code < 11 || code > 16) return fail(kWordOutOfPlace);
    // Codes 11 to 16 run in pairs of plus and minus for X, Y and Z: 13 gives index 1 and +1, 16
    // gives index 2 and -1.
    const auto index = static_cast<std::size_t>((code - 11) / 2);
    unit = {0, 0, 0};
    unit[index] = (code % 2 == 1) ? 1.0F : -1.0F;
    flags_[index] = -1;
    return true;
}

bool PositionEvaluator::real_value(float& value, bool coordinate) {
    std::span<const int32_t> block;
    if (!sub_block(block)) return false;
    int32_t dimension = 0;
    int32_t status = 0;
    EXEVRE(block, false, value, dimension, status);
    // Called before the status test, so it runs for a failed expression too.
    EXATS2(list_);
    if (status != 0) return fail(status);
    // Only coordinates are converted, and only if distances are not already in inches: a 2
    // reported in inches becomes 50.8. Angles and polar distances pass false and keep their value.
    if (coordinate && dimension == kInchDimension && QDISUN() != kInchUnit) value *= kMillimetresPerInch;
    return true;
}

bool PositionEvaluator::identified(std::array<int32_t, 2>& element, int32_t& type) {
    std::span<const int32_t> block;
    if (!sub_block(block)) return false;
    int32_t status = 0;
    IDEVST(block, element, type, status);
    return status == 0 || fail(status);
}

// Reads a p-point's position or direction. own_system allows the element's own axes in place of
// frame_, and dependency names the attribute to record, 0 meaning the one read.
bool PositionEvaluator::ppoint_vector(bool position, bool own_system, int32_t dependency, Vector& result) {
    std::span<const int32_t> block;
    if (!sub_block(block)) return false;
    int32_t number = 0;
    int32_t qualifier = 0;
    std::array<int32_t, 2> element{};
    int32_t type = 0;
    int32_t asked = 0;
    int32_t status = 0;
    PPEVST(block, false, number, qualifier, element, type, asked, status);
    if (status != 0) return fail(status);
    const bool design = block.size() > 1 && block[1] == kDesignForm;
    const int32_t attribute = position ? (design ? kDesignPosition : kPpointPosition)
                                       : (design ? kDesignDirection : kPpointDirection);
    std::array<int32_t, 2> frame = frame_;
    if (own_system) {
        std::array<int32_t, 2> current{};
        DGETF(kDbSettingReference, current);
        db_clear_error();
        // The own system applies only if the p-point belongs to the current element; a p-point of
        // another element is still given in frame_.
        if (current == element) frame = element;
    }
    if (position) {
        GATPOS(element, type, attribute, number, frame, 0, result, status);
    } else {
        GATDIR(element, type, attribute, number, frame, 0, result, status);
    }
    // Recorded before the status test, so a p-point that could not be read still counts as a
    // dependency.
    EXAADD(dependency != 0 ? dependency : attribute, element, type, list_);
    if (status != 0) {
        MRSREF(1, element);
        return fail(kElementNotRead);
    }
    return true;
}

bool PositionEvaluator::wrt_part(Transform& transform) {
    transform = kUnitTransform;
    int32_t code = 0;
    if (!word(code)) return false;
    // 61 names no element and leaves the unit transform; 62 is followed by an identified element
    // and 63 takes the current one.
    if (code == 61) return true;
    std::array<int32_t, 2> element{};
    int32_t type = 0;
    if (code == 62) {
        if (!identified(element, type)) return false;
    } else if (code == 63) {
        DGETF(kDbSettingReference, element);
        db_clear_error();
    } else {
        return fail(kWordOutOfPlace);
    }
    int32_t status = 0;
    CSTRAM(transform, frame_, element, status);
    if (status != 0) {
        MRSREF(1, element);
        return fail(kElementNotRead);
    }
    // A displacement is turned into the frame but must not pick up the distance between the two
    // origins.
    if (relative_) std::fill(transform.begin() + 9, transform.end(), 0.0F);
    return true;
}

bool PositionEvaluator::from_part(Transform& transform, bool polar) {
    int32_t code = 0;
    if (!word(code)) return false;
    Vector origin{};
    // The origin already in the transform stays: that of the element from wrt_part, or zero for a
    // polar start.
    if (code == 71) return true;
    if (code == 73) {
        if (!position_operand(origin)) return false;
    } else if (code == (polar ? 85 : 72)) {
        if (!point_position(origin)) return false;
    } else {
        return fail(kWordOutOfPlace);
    }
    // Replaces the origin and does not add to it, since the start was itself worked out in frame_.
    std::copy(origin.begin(), origin.end(), transform.begin() + 9);
    return true;
}

// The element of an attribute point: the current element (91) or an
// identified one (92).
bool PositionEvaluator::element_of(int32_t marker, std::array<int32_t, 2>& element, int32_t& type) {
    if (marker == 92) return identified(element, type);
    if (marker != 91) return fail(kWordOutOfPlace);
    DGETF(kDbSettingReference, element);
    DGETI(kDbSettingHardType, type);
    db_clear_error();
    return true;
}

// Shared by positions and directions, which differ in the getter. False means the stream could not
// be read; a failure of the getter comes back in status, because the two callers report it
// differently.
bool PositionEvaluator::attribute_point(AttributeGetter get, Vector& result, std::array<int32_t, 2>& element,
                                        int32_t& status) {
    int32_t attribute = 0;
    int32_t qualifier = 0;
    int32_t of = 0;
    int32_t type = 0;
    if (!word(attribute) || !word(qualifier) || !word(of) || !element_of(of, element, type)) return false;
    get(element, type, attribute, qualifier, frame_, 0, result, status);
    EXAADD(attribute, element, type, list_);
    if (status == 0) all_axes();
    return true;
}

bool PositionEvaluator::point_position(Vector& result) {
    int32_t marker = 0;
    if (!word(marker)) return false;
    result = {0, 0, 0};
    switch (marker) {
        case 81: {
            std::array<int32_t, 2> element{};
            int32_t type = 0;
            if (!identified(element, type)) return false;
            Transform transform{};
            int32_t status = 0;
            CSTRAM(transform, frame_, element, status);
            if (status != 0) {
                MRSREF(1, element);
                return fail(kElementNotRead);
            }
            // The last three numbers of the transform are the element's origin seen from frame_,
            // which is the position wanted.
            std::copy(transform.begin() + 9, transform.end(), result.begin());
            all_axes();
            EXAADD(kPositionAttribute, element, type, list_);
            return true;
        }
        case 83: {
            std::array<int32_t, 2> element{};
            int32_t status = 0;
            if (!attribute_point(GATPOS, result, element, status)) return false;
            return status == 0 || fail(status);
        }
        case kPpointMarker:
            if (!ppoint_vector(true, false, 0, result)) return false;
            all_axes();
            return true;
        case 87: {
            // Pins are placed by the module; without its plug a pin has none.
            int32_t pin = 0;
            // The pin number is consumed to keep the cursor in step; the result stays at zero and
            // no axis is marked.
            return word(pin);
        }
        default: return fail(kWordOutOfPlace);
    }
}

bool PositionEvaluator::point_direction(Vector& result) {
    int32_t marker = 0;
    if (!peek(marker)) return fail(kWordOutOfPlace);
    // 88 is a prefix that reverses the direction; the real marker follows it.
    const bool opposite = marker == 88;
    if (opposite) ++at_;
    if (!word(marker)) return false;
    result = {0, 0, 0};
    if (marker == 83) {
        std::array<int32_t, 2> element{};
        int32_t status = 0;
        if (!attribute_point(GATDIR, result, element, status)) return false;
        if (status != 0) {
            MRSREF(1, element);
            return fail(kElementNotRead);
        }
    } else if (marker == 87) {
        int32_t pin = 0;
        // The direction stays null; a polar or orientation node that uses it then fails with
        // kNoOrientation.
        if (!word(pin)) return false;
    } else if (marker == kPpointMarker) {
        // own_axis_ is set by orientation_node while it reads an own direction, and decides
        // whether the element's own axes may be used.
        if (!ppoint_vector(false, own_axis_, 0, result)) return false;
    } else {
        return fail(kWordOutOfPlace);
    }
    if (opposite) {
        for (float& c : result) c = -c;
    }
    return true;
}

// At the kind word 2.
bool PositionEvaluator::direction_node(Vector& result) {
    int32_t kind = 0;
    int32_t subkind = 0;
    if (!word(kind) || !word(subkind)) return false;
    if (kind != 2) return fail(kWordOutOfPlace);
    switch (subkind) {
        case 21:
        case 22:
        case 23: return axis_directions(subkind - 20, result);
        case 34: return point_direction(result);
        case 51:
        case 52: {
            Vector from{0, 0, 0};
            Vector to{};
            // 51 gives both ends, start first; 52 gives only the end, so the direction runs from
            // the origin of frame_.
            if (subkind == 51 && !position_operand(from)) return false;
            if (!position_operand(to)) return false;
            VSUB3(result, to, from);
            // Two ends that coincide get a status of their own, which the polar case of
            // position_node recognises in order to read on.
            return normalised(result) || fail(kNullDirection);
        }
        default: return fail(kWordOutOfPlace);
    }
}

bool PositionEvaluator::orientation_node(int32_t subkind, Vector& angles) {
    if (subkind != 41 && subkind != 42) return fail(kWordOutOfPlace);
    std::array<Vector, 4> d{};  // own 1, target 1, own 2, target 2
    const int32_t directions = subkind == 41 ? 2 : 4;
    for (int32_t i = 0; i < directions; ++i) {
        const bool own = i % 2 == 0;
        // Only own directions mark axes as given; whatever a target direction marked is undone
        // after its read.
        const std::array<int32_t, 3> kept = flags_;
        own_axis_ = own;
        const bool read = direction_node(d[static_cast<std::size_t>(i)]);
        // Cleared before the result is tested, so a failed read does not leave it set.
        own_axis_ = false;
        if (!own) flags_ = kept;
        if (!read) return false;
    }
    if (subkind == 41) {
        if (!default_pair(d[0], d[1], d[2])) return fail(kNoOrientation);
        // One pair leaves the turn about the direction open; giving both sides the same second
        // axis settles it.
        d[3] = d[2];
    }
    Matrix own{};
    Matrix target{};
    if (!orthonormal(d[0], d[2], own) || !orthonormal(d[1], d[3], target)) return fail(kNoOrientation);
    MINV(own);
    Matrix rotation{};
    // Undoing the own frame and then applying the target frame carries each own direction to its
    // target. Own X to target Y, with Z as second axis on both sides, gives a turn of 90 degrees
    // about Z.
    MMUL33(rotation, target, own);
    // The result of an orientation is three angles, returned in the same three numbers that hold a
    // position or direction for the other kinds.
    PTORI1(rotation, angles);
    return true;
}

}  // namespace krv::zarevav
