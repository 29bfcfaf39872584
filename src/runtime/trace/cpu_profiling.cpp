// The tracer's CPU profile: per-routine figures gathered at each exit, the
// calibration of the tracing cost and the report's figures.
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/mtr_tracer.h"
#include "system/process/process_timers.h"

namespace {

constexpr int kCalibrationCalls = 10000;
constexpr std::string_view kCalibrationRoutine = "Testing";

}  // namespace

void MTR_Tracer::set_cpu(bool on) {
    cpu_ = on;
    if (!on) return;
    if (fudge_factor_1_ == 0.0 && fudge_factor_2_ == 0.0) calibrate();
    reset_profile();
}

// Times traced calls of an empty routine through the object layer's path:
// what the profile sees inside a call becomes fudge factor 1, the rest of the
// cost of a call fudge factor 2.
void MTR_Tracer::calibrate() {
    reset_profile();
    int& flag = MTR_Entry::flagControlBlock[krv::kGeneralCommandsFlag - 1];
    const int kept_flag = flag;
    const std::string kept_last_called = last_called_;
    flag = 1;
    for (int i = 0; i < kCalibrationCalls; ++i) {
        const MTR_Entry entry(krv::kGeneralCommandsFlag, kCalibrationRoutine.data());
    }
    float total = 0.0F;
    krv::SYCPUT(clock_, total);
    flag = kept_flag;
    // The calibration calls are no routine of the program's.
    last_called_ = kept_last_called;
    // A disabled tracer traced nothing: the factors stay to be measured later.
    if (const krv::RoutineRecord* record = routines_.find(kCalibrationRoutine)) {
        fudge_factor_1_ = record->inclusive_cpu / kCalibrationCalls;
        fudge_factor_2_ = (static_cast<double>(total) - record->inclusive_cpu) / kCalibrationCalls;
    }
}

void MTR_Tracer::reset_profile() {
    routines_.clear();
    krv::SYTIM0(clock_);
    clock_started_ = true;
    for (krv::TraceFrame& frame : frames_) {
        frame.direct_calls = 0;
        frame.descendant_calls = 0;
        frame.child_cpu = 0.0;
        frame.clock = clock_;
    }
}

void MTR_Tracer::profile_exit(const krv::TraceFrame& frame, std::string_view name) {
    float seconds = 0.0F;
    krv::SYCPUT(frame.clock, seconds);
    const double e = seconds;
    krv::RoutineRecord& record = routines_.find_or_add(name);
    if (e >= frame.child_cpu) record.inclusive_cpu += e;
    record.child_cpu += frame.child_cpu;
    record.direct_calls += frame.direct_calls;
    record.descendant_calls += frame.descendant_calls;
    ++record.calls;
    if (!frames_.empty()) {
        krv::TraceFrame& caller = frames_.back();
        ++caller.direct_calls;
        caller.descendant_calls += 1 + frame.descendant_calls;
        caller.child_cpu += e;
    }
}

krv::CpuReport MTR_Tracer::cpu_report() const {
    krv::CpuReport report;
    for (const krv::RoutineRecord* record : routines_.sorted()) {
        report.routines.push_back({record->name, record->inclusive_cpu, record->child_cpu, record->calls,
                                   record->direct_calls, record->descendant_calls});
    }
    report.fudge_factor_1 = fudge_factor_1_;
    report.fudge_factor_2 = fudge_factor_2_;
    if (clock_started_) {
        float cpu = 0.0F;
        float wall = 0.0F;
        krv::SYCPUT(clock_, cpu);
        krv::SYTIMD(clock_, wall);
        report.total_cpu = cpu;
        report.elapsed = wall;
    }
    return report;
}
