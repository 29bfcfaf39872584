#pragma once
// A flag monitor: caller-owned code that watches one trace flag and may
// correct any value set on it. Monitors of a flag form a list in attach order;
// a monitor is attached to one flag at a time.
// Implemented in trace_monitors.cpp.
#include <cstdint>

class MTR_TraceMonitor {
public:
    MTR_TraceMonitor() = default;
    MTR_TraceMonitor(const MTR_TraceMonitor&) = delete;
    MTR_TraceMonitor& operator=(const MTR_TraceMonitor&) = delete;
    // A monitor that goes away while attached unlinks itself, so that the list
    // never holds a dangling monitor (Detached is not called then: the derived
    // part is already gone).
    virtual ~MTR_TraceMonitor();

    // The flag's value as the monitor is attached; answers the value it wants.
    virtual int Attached(int current) { return current; }
    // The monitor has been taken off its flag.
    virtual void Detached() {}
    // A value is being set on the flag; answers the value the monitor wants.
    virtual int Changed(int proposed, int previous) {
        (void)previous;
        return proposed;
    }

    // The flag watched, 0 when not attached.
    int Flag() const { return flag_; }

private:
    friend struct MTR_TraceMonitorList;
    MTR_TraceMonitor* next_ = nullptr;
    int flag_ = 0;
};
