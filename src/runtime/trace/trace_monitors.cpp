/*
 * Keeps a linked list of monitors for each trace flag and lets them settle a new flag value by
 * repeated rounds. The links run through the monitors themselves, so a monitor can sit on one list
 * at a time, and its own flag number tells which. SetMonitor and UnsetMonitor check the flag and
 * the membership before they touch a list; the destructor and the teardown go through the same
 * unlink.
 */
#include <string>

#include "runtime/console/console.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"
#include "runtime/trace/trace_monitor.h"
#include "runtime/trace/trace_monitor_list.h"

// The list operations, kept in one place because they reach the monitors'
// links.
struct MTR_TraceMonitorList {
    // Flags count from 1, slots from 0. The range is not tested here, so callers check the flag
    // first.
    static MTR_TraceMonitor*& head(int32_t flag) {
        return krv::trace_flags().monitors[static_cast<std::size_t>(flag - 1)];
    }

    static bool contains(int32_t flag, const MTR_TraceMonitor& monitor) {
        for (const MTR_TraceMonitor* m = head(flag); m != nullptr; m = m->next_) {
            if (m == &monitor) return true;
        }
        return false;
    }

    // The monitor must be on no list yet: clearing its next link would cut off whatever followed
    // it there. New monitors go last, so a round asks them in the order they were attached.
    static void append(int32_t flag, MTR_TraceMonitor& monitor) {
        MTR_TraceMonitor** link = &head(flag);
        while (*link != nullptr) link = &(*link)->next_;
        *link = &monitor;
        monitor.next_ = nullptr;
        monitor.flag_ = flag;
    }

    // Takes the monitor off its flag's list; false when it was not on it.
    static bool unlink(MTR_TraceMonitor& monitor) {
        if (!krv::is_trace_flag_number(monitor.flag_)) return false;
        for (MTR_TraceMonitor** link = &head(monitor.flag_); *link != nullptr; link = &(*link)->next_) {
            if (*link == &monitor) {
                *link = monitor.next_;
                monitor.next_ = nullptr;
                // With flag 0 a second unlink, such as the one in the destructor, finds nothing to
                // do.
                monitor.flag_ = 0;
                return true;
            }
        }
        return false;
    }

    // One round over the monitors of the flag. A monitor that wants another
    // value starts a nested round with it; a change inside the tenth nested
    // round ends the offer with that value.
    struct Offer {
        int32_t flag;
        int32_t previous;
        bool stopped = false;

        // Example: 3 is proposed and the second monitor wants 5. A nested round offers 5 from the
        // head of the list; if all accept, the outer round goes on to the third monitor with 5.
        int32_t round(int32_t proposed, int depth) {
            static constexpr int kDeepestRound = 10;
            for (MTR_TraceMonitor* m = head(flag); m != nullptr && !stopped; m = m->next_) {
                const int32_t wanted = m->Changed(proposed, previous);
                if (wanted == proposed) continue;
                proposed = wanted;
                if (depth >= kDeepestRound) {
                    // Ends the loops of all enclosing rounds too, so each hands this value up
                    // without asking further monitors.
                    stopped = true;
                } else {
                    proposed = round(proposed, depth + 1);
                }
            }
            return proposed;
        }
    };
};

MTR_TraceMonitor::~MTR_TraceMonitor() { MTR_TraceMonitorList::unlink(*this); }

namespace krv {

int32_t offer_to_monitors(int32_t flag, int32_t proposed, int32_t previous) {
    MTR_TraceMonitorList::Offer offer{flag, previous};
    return offer.round(proposed, 1);
}

void detach_all_monitors() {
    for (int32_t flag = 1; flag <= kTraceFlagCount; ++flag) {
        // The head is read afresh each time, so no link is held across Detached.
        while (MTR_TraceMonitor* monitor = MTR_TraceMonitorList::head(flag)) {
            MTR_TraceMonitorList::unlink(*monitor);
            monitor->Detached();
        }
    }
}

}  // namespace krv

void MTR_Entry::SetMonitor(int flag, MTR_TraceMonitor* monitor) {
    if (!krv::is_trace_flag_number(flag)) {
        krv::report_bad_trace_flag("MTR_Entry::SetMonitor", flag);
        return;
    }
    if (monitor == nullptr || MTR_TraceMonitorList::contains(flag, *monitor)) return;
    if (monitor->Flag() != 0) {
        krv::console_error_line("MTR_Entry::SetMonitor: the monitor watches trace flag " +
                                std::to_string(monitor->Flag()) + " already; ignored");
        return;
    }
    // Attached and MTRSFL run with the monitor already on the list.
    MTR_TraceMonitorList::append(flag, *monitor);
    const int32_t current = krv::trace_flags().value[static_cast<std::size_t>(flag - 1)];
    const int32_t wanted = monitor->Attached(current);
    if (wanted != current) krv::MTRSFL(flag, wanted);
}

void MTR_Entry::UnsetMonitor(int flag, MTR_TraceMonitor* monitor) {
    if (!krv::is_trace_flag_number(flag)) {
        krv::report_bad_trace_flag("MTR_Entry::UnsetMonitor", flag);
        return;
    }
    // unlink goes by the monitor's own flag, so without this test a wrong flag number would detach
    // it from another list.
    if (monitor == nullptr || !MTR_TraceMonitorList::contains(flag, *monitor)) return;
    MTR_TraceMonitorList::unlink(*monitor);
    monitor->Detached();
}
