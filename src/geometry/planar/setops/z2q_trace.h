#pragma once
// The library's own debugging: the trace-flag command, the frame that every
// routine runs at entry and exit, the assertion checks with their graded
// escalation, the structure and loop-circuit checks of the tables and the
// table dumps. Everything is silent while the flags are 0, as they are from
// start-up. The outside monitor that the flags also address does nothing in
// this system.
// Implemented in z2q_trace.cpp, z2q_assertions.cpp, z2q_checks.cpp, z2q_dumps.cpp.
#include <cstdint>
#include <string_view>

#include "geometry/planar/setops/z2q_work_area.h"

namespace krv {

// The trace-flag command: 0 or more sets the general trace level, negative
// numbers the switches; -3 and -4 take the next number as their value.
void Z2QTTT(int32_t n);
// Reports a routine to the system tracer: code 1 at entry, -1 at exit.
void Z2QTRC(int32_t code, std::string_view name, int32_t error);
// The entry (code 1) and exit (code -1) checks of a routine.
void ASEF2D(int32_t code, int32_t error, std::string_view name);
// Escalation after a failed assertion, by the assertion level; at 5 or more
// it ends the process.
void ASFL2D();

// The frame of every routine: with the flags at 0 it costs two integer tests
// at each end. The error argument, when given, is read at exit.
class Z2QFrame {
public:
    explicit Z2QFrame(std::string_view name, const int32_t* error = nullptr) : name_(name), error_(error) {
        const Z2QTraceFlags& t = z2q_work_area().trace;
        if ((t.general | t.hookLevel) > 0 || t.assertionLevel > 0) [[unlikely]] enter();
    }
    ~Z2QFrame() {
        const Z2QTraceFlags& t = z2q_work_area().trace;
        if ((t.general | t.hookLevel) > 0 || t.assertionLevel > 0) [[unlikely]] leave();
    }
    Z2QFrame(const Z2QFrame&) = delete;
    Z2QFrame& operator=(const Z2QFrame&) = delete;

private:
    void enter() const;
    void leave() const;
    std::string_view name_;
    const int32_t* error_;
};

// True while the assertion level is above 0: the routines' own argument checks run.
inline bool z2q_asserting() { return z2q_work_area().trace.assertionLevel > 0; }

// Assertion checks: silent when they pass; a failure prints its message and
// calls ASFL2D, and the caller goes on with the values it has. Each answers
// whether it passed.
bool ASDB2D(double lo, double x, double hi, std::string_view name, std::string_view subject);
bool ASNP2D(double x, std::string_view name, std::string_view subject);
bool ASIB2D(int32_t lo, int32_t x, int32_t hi, std::string_view name, std::string_view subject);
bool ASNL2D(double x1, double y1, double x2, double y2, std::string_view name, std::string_view subject);
bool ASNS2D(int32_t side, std::string_view name);
bool ASCR2D(double x1, double y1, double x2, double y2, double cx, double cy, std::string_view name,
            std::string_view subject);

// The structure check of the tables: true when every rule holds; each broken
// rule prints a line.
bool ASDS2D();
// The loop-circuit check from the first loop on.
void ASCL2D(int32_t first_loop);

// Dumps of one record, or of the whole table when the number names none.
void DMPLP2(int32_t record);
void DMPED2(int32_t record);
void DMPVX2(int32_t record);
void DMPIN2(int32_t record);
// The outer loops from the first loop on, each with its holes.
void PRLPS2(int32_t first_loop);
// The loops from the first loop on as k-curves, numbered from 22201.
void KCOUT2(int32_t first_loop);
// The k-curve counter, which starts at 22200 at load and is never reset.
int32_t& z2q_kcurve_counter();

}  // namespace krv
