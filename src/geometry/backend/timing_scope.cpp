// Nodes are never freed: the report lists them for the life of the process,
// and call sites keep pointers to them in their static slots.
#include "geometry/backend/timing_scope.h"

#include <memory>

#include "system/process/process_timers.h"

namespace {

// The static local gives one clock record to the whole process, so the start and each later
// reading work on the same one.
krv::TimerRecord& timing_clock_record() {
    static krv::TimerRecord record{};
    return record;
}

TimingNode* make_node(std::string_view name) {
    // Held for the life of the process, like the call-site slots that point here.
    auto node = std::make_unique<TimingNode>();
    node->name = std::string(name);
    TimingState& state = timing_state();
    node->older = state.newest;
    // The old newest node must get its link before state.newest is replaced; the first node of all
    // has no neighbour to link.
    if (state.newest != nullptr) state.newest->newer = node.get();
    state.newest = node.get();
    return node.release();
}

}  // namespace

TimingState& timing_state() {
    static TimingState record;
    return record;
}

// The first reading starts the clock, so no separate set-up call is needed before a scope or a
// reset.
float gm_timing_clock() {
    TimingState& state = timing_state();
    if (!state.clock_started) {
        krv::SYTIM0(timing_clock_record());
        state.clock_started = true;
    }
    krv::SYCPUT(timing_clock_record(), state.now);
    return state.now;
}

TimingNode* timing_oldest_node() {
    TimingNode* node = timing_state().newest;
    while (node != nullptr && node->older != nullptr) node = node->older;
    return node;
}

// Only the outermost start and stop touch the sum: start at 10 gives -10 and stop at 14 gives 4,
// while a recursive pair between them only moves nesting from 1 to 2 and back.
void TimingTimer::start(float now) {
    if (nesting == 0) accumulated -= now;
    ++nesting;
}

void TimingTimer::stop(float now) {
    --nesting;
    if (nesting == 0) accumulated += now;
}

// While running the sum is negative by the start reading, so adding now gives the time so far:
// started at 10 and read at 12, -10 + 12 = 2.
float TimingTimer::read(float now) const { return nesting < 1 ? accumulated : accumulated + now; }

// A running timer restarts from now and keeps its nesting, so the stops still to come balance.
void TimingTimer::reset(float now) { accumulated = nesting <= 0 ? 0.0F : -now; }

void TimingNode::reset() {
    calls = 0;
    sub_calls = 0;
    const float now = gm_timing_clock();
    total.reset(now);
    exclusive.reset(now);
}

void TimingScope::enter(TimingNode*& slot, std::string_view name) {
    if (slot == nullptr) slot = make_node(name);
    TimingState& state = timing_state();
    const float now = gm_timing_clock();
    ++slot->calls;
    slot->total.start(now);
    // Started before the caller's is stopped: when a function calls itself both are the same
    // timer, whose nesting goes 1, 2, 1 and which runs on undisturbed.
    slot->exclusive.start(now);
    if (state.current != nullptr) {
        ++state.current->sub_calls;
        state.current->exclusive.stop(now);
    }
    previous_ = state.current;
    state.current = slot;
    entered_ = true;
}

void TimingScope::leave() noexcept {
    TimingState& state = timing_state();
    // A scope holds only the node before its own, so the node being left is taken from the shared
    // state; scopes must therefore end in the reverse order of their entry.
    TimingNode* left = state.current;
    state.current = previous_;
    const float now = gm_timing_clock();
    if (left != nullptr) {
        left->total.stop(now);
        left->exclusive.stop(now);
    }
    if (state.current != nullptr) state.current->exclusive.start(now);
}
