#pragma once
// The object layer's front end of the 2D set operations: closed profiles fed
// in as objects of k-curves and spans, an operation on the top one or two,
// and the result read back. It adds what the driver cannot hold, empty
// profiles, and decides the operations with an empty operand itself.
// Implemented in boolean_session_2d.cpp.
#include <cstdint>
#include <string>
#include <vector>

class BooleanSession2D {
public:
    // The one instance, made on first use and destroyed at exit after its
    // last user.
    static BooleanSession2D& instance();

    void reset();
    void setTrace(int32_t number);
    int32_t beginObject();
    int32_t beginKCurve();
    // Each point carries the bulge of the span that starts at it.
    int32_t addSpan(double x, double y, double bulge);
    int32_t endKCurve();
    int32_t endObject();
    // 1 union, 2 lower minus top, 3 top minus lower, 4 intersection, 5 to 8
    // on the top object alone, 10 removes it; anything else does nothing.
    int32_t operate(int32_t op);
    // Depth 0 is the top object, empty ones counted; curves is its count of
    // loop records, 0 for an empty one.
    int32_t openObject(int32_t depth, int32_t& curves);
    int32_t openKCurve(int32_t& outer);
    int32_t readSpan(double& x, double& y, double& bulge);
    // The message for a code; empty for codes without one.
    static std::string errorText(int32_t code);

    // One entry per object given, the top last: 1 present, 0 empty.
    const std::vector<int32_t>& states() const { return states_; }
    int32_t buildState() const { return buildState_; }

private:
    BooleanSession2D() = default;
    int32_t twoObjects(int32_t op);
    int32_t oneObject(int32_t op);
    int32_t removeTop();
    // Reads the driver's top object back; an empty result is deleted and
    // the top entry marked empty.
    int32_t settleResult();

    std::vector<int32_t> states_;
    int32_t buildState_ = 0;
};
