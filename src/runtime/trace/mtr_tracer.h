#pragma once
// The tracer record (one instance, reached through tracer()): the switches,
// the stack of active routines as a name stack and frames, the pending line
// and the saved-line ring, and the CPU profile with its clock, routine table
// and fudge factors.
// Implemented in mtr_tracer.cpp, cpu_profiling.cpp, debug_stream.cpp.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/trace/cpu_report.h"
#include "runtime/trace/routine_table.h"
#include "runtime/trace/traceback.h"
#include "system/text/dates/clock_timers.h"

namespace krv {

enum class TraceLineKind { entry_exit, value };

struct TraceFrame {
    TimerRecord clock{};         // started at entry in CPU mode
    std::size_t name_offset = 0; // the name stack's length before this routine's name
    int64_t direct_calls = 0;
    int64_t descendant_calls = 0;
    double child_cpu = 0.0;      // CPU seconds of the routines called from this one
};

}  // namespace krv

class MTR_Tracer {
public:
    // The name stack never holds more; a routine entered beyond it keeps a
    // shortened or empty name.
    static constexpr std::size_t kNameStackLimit = 30000;
    static constexpr std::size_t kSavedLines = 50;

    MTR_Tracer();
    MTR_Tracer(const MTR_Tracer&) = delete;
    MTR_Tracer& operator=(const MTR_Tracer&) = delete;

    bool enabled = true;
    bool entry_exit_output = true;
    bool value_output = true;
    bool save = false;

    bool cpu() const { return cpu_; }
    // On: calibrates the fudge factors (once) and starts a fresh profile.
    // Off: keeps the profile for the report.
    void set_cpu(bool on);

    void enter(int32_t handle, std::string_view name);
    void exit(int32_t handle);
    std::size_t depth() const { return frames_.size(); }
    std::size_t name_stack_size() const { return name_stack_.size(); }

    bool values_active() const { return enabled && !cpu_ && (value_output || save); }
    void pad_to_depth();
    void append(std::string_view text) { line_ += text; }
    void tab_to(int32_t column);
    void end_line(krv::TraceLineKind kind);

    std::vector<krv::TracebackPiece> traceback() const;
    std::vector<std::string> saved_lines() const;  // oldest first
    krv::CpuReport cpu_report() const;

    int32_t take_snapshot();
    void restore_snapshot(int32_t snapshot);
    bool at_snapshot(int32_t snapshot) const;
    void delete_snapshot(int32_t& snapshot);

private:
    bool lines_wanted() const { return !cpu_ && (entry_exit_output || save); }
    std::string_view frame_name(std::size_t index) const;
    void profile_exit(const krv::TraceFrame& frame, std::string_view name);
    void calibrate();
    void reset_profile();
    const std::size_t* snapshot_depth(int32_t snapshot) const;

    bool cpu_ = false;
    std::string name_stack_;
    std::vector<krv::TraceFrame> frames_;
    std::string last_called_;
    std::string line_;
    bool writing_ = false;  // a line is on its way to the debug stream

    std::array<std::string, kSavedLines> saved_;
    std::size_t saved_next_ = 0;
    std::size_t saved_count_ = 0;

    krv::TimerRecord clock_{};
    bool clock_started_ = false;
    krv::RoutineTable routines_;
    double fudge_factor_1_ = 0.0;
    double fudge_factor_2_ = 0.0;

    std::vector<std::size_t> snapshots_;  // depth + 1 per handle - 1; 0 = free
};

namespace krv {

MTR_Tracer& tracer();

// Writes an ended trace line to the debug stream.
void write_to_debug_stream(std::string_view line);

}  // namespace krv
