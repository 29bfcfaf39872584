#pragma once
// Named timing scopes of the modelling library: a scope made on the stack at
// the top of a function counts a call of its node and times it while timing
// is switched on, and does nothing while it is off.
//
//     static TimingNode* node = nullptr;
//     const TimingScope scope(node, "D2_PolySet::normalise", timing_switches().detailed_timing_on);
//
// The switch is read once, when the scope is made: a scope made while timing
// was off stays inert even if timing is switched on before it ends.
#include <cstdint>
#include <string>
#include <string_view>

// Processor seconds: while nesting is positive, accumulated holds the time
// so far minus the clock reading at the start, so that nested starts of one
// timer count the time once.
struct TimingTimer {
    int32_t nesting = 0;
    float accumulated = 0.0F;

    void start(float now);
    void stop(float now);
    float read(float now) const;
    // A running timer restarts from now.
    void reset(float now);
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

    // Counts to 0 and both timers reset at the current clock.
    void reset();
};

// The two switches of the monitoring interface (a shared record): timing on,
// passed by the interface functions, and detailed timing on, passed by the
// inner solids, facet and 2D set functions.
struct TimingSwitches {
    bool timing_on = false;
    bool detailed_timing_on = false;
};
// Inline, so that a scope made while timing is off costs one load and one
// test at its call site rather than a call into this library.
inline TimingSwitches& timing_switches() {
    static constinit TimingSwitches record;
    return record;
}

// The process-wide timing state (a shared record): the node whose exclusive
// timer runs, the newest node of the list, and the processor clock.
struct TimingState {
    TimingNode* current = nullptr;
    TimingNode* newest = nullptr;
    bool clock_started = false;
    float now = 0.0F;  // processor seconds at the last refresh
};
TimingState& timing_state();

// Refreshes timing_state().now from the processor clock (started on first use)
// and answers it.
float gm_timing_clock();

// The oldest node, or none; walk on through TimingNode::newer.
TimingNode* timing_oldest_node();

class TimingScope {
public:
    // slot is the call site's static node.
    TimingScope(TimingNode*& slot, std::string_view name, bool timing_switch) {
        if (timing_switch) enter(slot, name);
    }
    ~TimingScope() {
        if (entered_) leave();
    }
    TimingScope(const TimingScope&) = delete;
    TimingScope& operator=(const TimingScope&) = delete;

private:
    void enter(TimingNode*& slot, std::string_view name);
    void leave() noexcept;

    bool entered_ = false;
    TimingNode* previous_ = nullptr;
};
