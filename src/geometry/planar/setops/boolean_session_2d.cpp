/*
 * Runs set operations on a stack of planar objects held by the krv core, and keeps a parallel
 * stack, states_, saying whether each object is present or empty. Empty objects exist only in
 * states_, so each operation must keep the two stacks in step. Objects are built by beginObject,
 * then curves and their spans, then endObject; operate() works on the topmost one or two, and
 * openObject() starts the reading back.
 */
#include "geometry/planar/setops/boolean_session_2d.h"

#include <algorithm>

#include "geometry/planar/setops/z2q_driver.h"
#include "geometry/planar/setops/z2q_set_operation.h"
#include "geometry/planar/setops/z2q_trace.h"
#include "geometry/planar/setops/z2q_work_area.h"

namespace {

// The first two are entries of states_; the other three are values of buildState_, the progress of
// the object being built.
constexpr int32_t kEmpty = 0;
constexpr int32_t kPresent = 1;
constexpr int32_t kIdle = 0;
constexpr int32_t kBegun = 1;
constexpr int32_t kCurveBegun = 2;

// The codes errorText knows; any other failure of the core is reported as
// the set operation failing.
int32_t reported(int32_t code) {
    // Codes 0, -10 to -14 and -20 pass unchanged; a code such as -3 becomes -20.
    if (code == 0 || (code >= -14 && code <= -10) || code == -20) return code;
    return -20;
}

int32_t driver_operation(int32_t op) {
    int32_t error = 0;
    krv::DOPGM2(op, error);
    return error;
}

}  // namespace

BooleanSession2D& BooleanSession2D::instance() {
    static BooleanSession2D session;
    return session;
}

// Both stacks are cleared together, since a marker without its core object would misdirect later
// operations.
void BooleanSession2D::reset() {
    buildState_ = kIdle;
    states_.clear();
    krv::RSTGM2();
}

void BooleanSession2D::setTrace(int32_t number) { krv::Z2QTTT(number); }

int32_t BooleanSession2D::beginObject() {
    buildState_ = kBegun;
    return 0;
}

int32_t BooleanSession2D::beginKCurve() {
    int32_t error = 0;
    // The core object is opened only with the first curve, so an object without curves never
    // reaches the core. If opening fails, the idle state makes endObject() add nothing.
    if (buildState_ == kBegun) {
        krv::NOBGM2(error);
        if (error != 0) {
            buildState_ = kIdle;
            return error;
        }
    }
    krv::NKCGM2(error);
    if (error == 0) buildState_ = kCurveBegun;
    return error;
}

int32_t BooleanSession2D::addSpan(double x, double y, double bulge) {
    int32_t error = 0;
    krv::NSPGM2(x, y, bulge, error);
    return reported(error);
}

int32_t BooleanSession2D::endKCurve() {
    int32_t error = 0;
    krv::EKCGM2(error);
    return error;
}

int32_t BooleanSession2D::endObject() {
    const int32_t state = buildState_;
    // Going idle first means a second endObject() call adds no further entry.
    buildState_ = kIdle;
    if (state == kCurveBegun) {
        int32_t error = 0;
        krv::EOBGM2(error);
        if (error == 0) states_.push_back(kPresent);
        return error;
    }
    // With no object begun nothing changes.
    if (state == kBegun) states_.push_back(kEmpty);
    return 0;
}

int32_t BooleanSession2D::operate(int32_t op) {
    if (op >= krv::kZ2QUnion && op <= krv::kZ2QIntersection) return twoObjects(op);
    if (op >= 5 && op <= 8) return oneObject(op);
    if (op == krv::kZ2QDeleteTop) return removeTop();
    return 0;
}

// Reads back the object on top of the core after an operation. A result without loops is deleted
// there and marked empty, but its entry in states_ stays, so the depths of the objects below do
// not shift.
int32_t BooleanSession2D::settleResult() {
    int32_t loops = 0;
    int32_t error = 0;
    krv::OOBGM2(0, loops, error);
    if (error != 0) return error;
    if (loops == 0) {
        error = driver_operation(krv::kZ2QDeleteTop);
        states_.back() = kEmpty;
    }
    return error;
}

int32_t BooleanSession2D::twoObjects(int32_t op) {
    const auto n = static_cast<int32_t>(states_.size()) - 1;
    if (n < 0) return krv::kZ2QNoObject;
    if (n == 0) return krv::kZ2QOneObjectOnly;
    const bool top = states_.back() == kPresent;
    const bool lower = states_[states_.size() - 2] == kPresent;
    // These say which operand survives when the other is empty: union keeps either, a difference
    // keeps only the one subtracted from, and intersection keeps neither.
    const bool keeps_top = op == krv::kZ2QUnion || op == krv::kZ2QTopMinusLower;
    const bool keeps_lower = op == krv::kZ2QUnion || op == krv::kZ2QLowerMinusTop;
    if (top && lower) {
        const int32_t failed = driver_operation(op);
        // Two operands give one result, so one marker goes and the remaining one stands for the
        // result.
        states_.pop_back();
        // A failure of the operation itself is reported, not hidden behind
        // a read-back that succeeded; its result stays for the caller to
        // remove.
        return failed != 0 ? reported(failed) : settleResult();
    }
    if (top) {
        // The lower object is empty and has no place in the core, so the core needs at most this
        // deletion; a surviving top simply takes over the lower entry.
        if (!keeps_top) driver_operation(krv::kZ2QDeleteTop);
        states_.pop_back();
        states_.back() = keeps_top ? kPresent : kEmpty;
    } else if (lower) {
        states_.pop_back();
        if (!keeps_lower) {
            // The empty top was never in the core, so the core's top object here is the lower one.
            driver_operation(krv::kZ2QDeleteTop);
            states_.back() = kEmpty;
        }
    } else {
        states_.pop_back();
    }
    return 0;
}

int32_t BooleanSession2D::oneObject(int32_t op) {
    if (states_.empty()) return krv::kZ2QNoObject;
    // An empty object is left as it is, and the core, whose top would be some other object, is not
    // called.
    if (states_.back() == kEmpty) return 0;
    const int32_t failed = driver_operation(op);
    return failed != 0 ? reported(failed) : settleResult();
}

int32_t BooleanSession2D::removeTop() {
    if (states_.empty()) return krv::kZ2QNoObject;
    // Read before the pop, because only a present object has anything to delete in the core.
    const bool present = states_.back() == kPresent;
    states_.pop_back();
    return present ? driver_operation(krv::kZ2QDeleteTop) : 0;
}

int32_t BooleanSession2D::openObject(int32_t depth, int32_t& curves) {
    const auto size = static_cast<int32_t>(states_.size());
    if (depth < 0 || depth >= size) return krv::kZ2QUnknownObject;
    const int32_t k = size - depth - 1;
    if (states_[static_cast<std::size_t>(k)] == kEmpty) {
        curves = 0;
        return 0;
    }
    // The core counts depth over present objects only. With present, empty, present from the
    // bottom up, depth 2 has k = 0 and becomes core depth 1.
    const auto above = static_cast<int32_t>(std::count(states_.begin() + k + 1, states_.end(), kPresent));
    int32_t error = 0;
    krv::OOBGM2(above, curves, error);
    return error;
}

int32_t BooleanSession2D::openKCurve(int32_t& outer) {
    int32_t error = 0;
    krv::OKCGM2(outer, error);
    return error;
}

int32_t BooleanSession2D::readSpan(double& x, double& y, double& bulge) {
    int32_t error = 0;
    krv::OSPGM2(x, y, bulge, error);
    return error;
}

std::string BooleanSession2D::errorText(int32_t code) {
    switch (code) {
        case -10: return "Out of memory";
        case krv::kZ2QTooManyObjects: return "Too many spans";
        case krv::kZ2QNoObject: return "No objects for boolean operation";
        case krv::kZ2QOneObjectOnly: return "Only one object for boolean operation";
        case krv::kZ2QUnknownObject: return "Unknown object";
        case -20: return "Set operation failed";
        default: return "";
    }
}
