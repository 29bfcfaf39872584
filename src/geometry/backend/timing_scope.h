#pragma once
// Named timing scopes of the modelling library: a scope made on the stack at
// the top of a function counts a call of its node and times it while timing
// is switched on, and does nothing while it is off.
//
//     static TimingNode* node = nullptr;
//     const TimingScope scope(node, "D2_PolySet::normalise", timing_switches().detailed_timing_on);
//
// Implemented in pending.cpp: until the monitoring interface is built both
// switches stay off and a scope does nothing.
#include <cstdint>
#include <string>
#include <string_view>

// Processor seconds: while nesting is positive, accumulated holds the time
// so far minus the clock reading at the start.
struct TimingTimer {
    int32_t nesting = 0;
    float accumulated = 0.0F;
};

// One per scope name, made on the first entry of its call site and kept for
// the life of the process.
struct TimingNode {
    std::string name;
    int32_t index = -1;
    int32_t calls = 0;
    int32_t sub_calls = 0;
    TimingTimer total;
    TimingTimer exclusive;
    TimingNode* newer = nullptr;
    TimingNode* older = nullptr;
};

// The two switches of the monitoring interface (a shared record): timing on,
// passed by the interface functions, and detailed timing on, passed by the
// inner solids, facet and 2D set functions.
struct TimingSwitches {
    bool timing_on = false;
    bool detailed_timing_on = false;
};
TimingSwitches& timing_switches();

class TimingScope {
public:
    // The switch is read here once; slot is the call site's static node.
    TimingScope(TimingNode*& slot, std::string_view name, bool timing_switch);
    ~TimingScope();
    TimingScope(const TimingScope&) = delete;
    TimingScope& operator=(const TimingScope&) = delete;

private:
    bool entered_ = false;
    TimingNode* previous_ = nullptr;
};
