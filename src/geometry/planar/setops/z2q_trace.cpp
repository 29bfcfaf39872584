/*
 * Sets the library's trace flags by numeric command and acts on them at the entry and exit of its
 * routines. Z2QTTT changes the flags held in the shared work area. Z2QFrame reads them there when
 * it is built and destroyed, and passes control to the system tracer and to ASEF2D. A failed check
 * ends in ASFL2D, whose response grows with the assertion level, up to ending the process.
 */
#include "geometry/planar/setops/z2q_trace.h"

#include <algorithm>
#include <array>

#include "geometry/planar/setops/z2q_output.h"
#include "runtime/trace/tracer.h"
#include "system/process/process_exit.h"

namespace krv {

namespace {

// The tracer handle under which the library's routines are reported.
constexpr int32_t kZ2QTraceHandle = 6;

void say(std::string_view text) { z2q_write_line(text); }

void say(std::string_view text, int32_t value) {
    Z2QLine line;
    line << text << value;
    line.write();
}

void say_trigger(const Z2QTraceFlags& t) {
    Z2QLine line;
    line << "set2d will trigger on cycle" << t.triggerCycle << " at level" << t.triggerLevel;
    line.write();
}

constexpr std::array<std::string_view, 22> kHelp = {
    "+ve or 0: set Z2Q general trace level",
    " -1: reset   all trace flags",
    " -2: display all trace flags",
    " -3: set up SET2D trigger cycle",
    " -4: set up SET2D trigger level",
    " -5: reset SET2D cycle count",
    " -6: enable/enhance assertion checking",
    " -7: disable assertion checking",
    " -8: enable/enhance C++ tracing",
    " -9: disable C++ tracing",
    "-10: enable  monitoring",
    "-11: disable monitoring",
    "-12: print monitors",
    "-13: reset monitors",
    "-14: double trace history limit",
    "-15: halve trace history limit",
    "-16: reset trace history limit to 32",
    "-17: print trace history",
    "-18: enable/enhance data-structure checking",
    "-19: disable data-structure checking",
    "-20: enable/enhance K-Curve output",
    "-21: disable K-Curve output",
};

void show_flags(const Z2QTraceFlags& t) {
    say("Z2Q Trace Flags:");
    const std::pair<std::string_view, int32_t> rows[] = {
        {"general trace level:          ", t.general},     {"set2d trigger cycle:          ", t.triggerCycle},
        {"set2d trigger level:          ", t.triggerLevel}, {"set2d cycle count:            ", t.cycleCount},
        {"assertion checks:             ", t.assertionLevel}, {"C++ Tracing:                  ", t.hookLevel},
        {"C++ Monitoring:               ", t.monitoring}, {"data-structure checks:        ", t.dataStructureLevel},
        {"k-curve output level:         ", t.kcurveLevel},
    };
    for (const auto& [text, value] : rows) say(text, value);
}

}  // namespace

// Some commands take two calls. -3 parks triggerCycle at -2 and -4 parks triggerLevel at -1, and
// these marks make the next call's number a value instead of a command, whatever its sign. After
// -3, a call with -5 therefore does not reset the cycle count: it is raised to -1 and stored as
// the trigger cycle. The marks must be tested before the ordinary commands, and no valid setting
// may equal them.
void Z2QTTT(int32_t n) {
    Z2QTraceFlags& t = z2q_work_area().trace;
    if (t.triggerCycle == -2) {
        t.triggerCycle = std::max(n, -1);
        if (t.triggerCycle == -1) {
            say("set2d triggerable cycles will be displayed");
        } else if (t.triggerCycle == 0) {
            say("set2d triggering disabled");
        } else {
            say_trigger(t);
        }
        return;
    }
    if (t.triggerLevel == -1) {
        t.triggerLevel = std::max(n, 0);
        say_trigger(t);
        return;
    }
    if (n >= 0) {
        t.general = n;
        return;
    }
    switch (n) {
        case -1:
            // A fresh structure puts the whole set back to its defaults, the cycle count included.
            t = Z2QTraceFlags{};
            say("Z2Q trace flags reset");
            break;
        case -2:
            show_flags(t);
            break;
        case -3:
            t.triggerCycle = -2;
            say("Please \"TTT 6\" the trigger cycle (-1 for scan)");
            break;
        case -4:
            t.triggerLevel = -1;
            say("Please \"TTT 6\" the trigger level");
            break;
        case -5:
            t.cycleCount = 0;
            say("Cycle count reset");
            break;
        case -6:
            ++t.assertionLevel;
            say("Assertion checking at level", t.assertionLevel);
            break;
        case -7:
            t.assertionLevel = 0;
            say("Assertion checking disabled");
            break;
        case -8:
            ++t.hookLevel;
            say("C++ tracing at level", t.hookLevel);
            break;
        case -9:
            t.hookLevel = 0;
            say("C++ tracing disabled");
            break;
        case -10:
            // Monitoring needs the hook on, so a zero hook level is raised to 1 and a higher one
            // is kept. Command -11 clears the monitoring flag and leaves the hook level as it is.
            t.hookLevel = std::max(t.hookLevel, 1);
            t.monitoring = 1;
            say("C++ monitoring enabled");
            break;
        case -11:
            t.monitoring = 0;
            break;
        // Commands -12 to -17 change no flag; some of them just print an answer.
        case -12:
        case -17:
            break;
        case -13:
            say("C++ monitors reset");
            break;
        case -14:
            say("History limit doubled");
            break;
        case -15:
            say("History limit halved (minimum 8)");
            break;
        case -16:
            say("History limit reset to 32");
            break;
        case -18:
            ++t.dataStructureLevel;
            say("Data-structure checking at level", t.dataStructureLevel);
            break;
        case -19:
            t.dataStructureLevel = 0;
            say("Data-structure checking disabled");
            break;
        case -20:
            ++t.kcurveLevel;
            say("K-Curve output at level", t.kcurveLevel);
            break;
        case -21:
            t.kcurveLevel = 0;
            say("K-Curve output  disabled");
            break;
        default:
            // Non-negative numbers have returned above, so this is reached for numbers below -21,
            // and the help lists the valid ones.
            say("Z2Q Trace flags:-");
            for (std::string_view line : kHelp) say(line);
            break;
    }
}

// Entry passes the name and exit passes the handle alone, so the two calls have to come in
// matching pairs, nested as the routines are.
void Z2QTRC(int32_t code, std::string_view name, int32_t /*error*/) {
    if (code > 0) {
        MTRENT(name, kZ2QTraceHandle);
    } else {
        MTREXT(kZ2QTraceHandle);
    }
}

// The frame calls this when at least one of three flags is set, so each flag is tested again here:
// a set hook level by itself leads to neither a trace line nor a check.
void Z2QFrame::enter() const {
    const Z2QTraceFlags& t = z2q_work_area().trace;
    if (t.general > 0) Z2QTRC(1, name_, 0);
    // The monitor hook (t.hookLevel) reaches an outside monitor that does nothing here.
    if (t.assertionLevel > 0) ASEF2D(1, 0, name_);
}

// The error word is read through the pointer now, so the check sees what the routine stored during
// its run. The word must outlive the frame; with no pointer the error counts as 0.
void Z2QFrame::leave() const {
    const Z2QTraceFlags& t = z2q_work_area().trace;
    const int32_t error = error_ != nullptr ? *error_ : 0;
    if (t.general > 0) Z2QTRC(-1, name_, error);
    if (t.assertionLevel > 0) ASEF2D(-1, error, name_);
}

// Frames call this while the assertion level is above 0, so through them the data-structure check
// needs both levels set. A non-zero error counts as a failure at exit only. Both tests run before
// the verdict, so one call can report a broken table and an error together.
void ASEF2D(int32_t code, int32_t error, std::string_view name) {
    bool failed = false;
    const Z2QTraceFlags& t = z2q_work_area().trace;
    // The table refresh and the linker run while the links are in flux.
    if (t.dataStructureLevel > 0 && name != "UPLC2D" && name != "SLINK2" && !ASDS2D()) failed = true;
    if (code < 1 && error != 0) {
        say("Assertion Failed: Non-Zero Error Flag:", error);
        failed = true;
    }
    if (!failed) return;
    Z2QLine line;
    line << (code >= 1 ? "Detected at entry to " : "Detected at exit from ") << name;
    line.write();
    ASFL2D();
}

// The steps add up with the level: 1 prints nothing more, 2 and 3 print the traceback line, 4 also
// dumps the tables, and 5 aborts as well. The abort comes last so that the dumps are written
// first. Below 5 the function returns and the failed routine carries on.
void ASFL2D() {
    const int32_t level = z2q_work_area().trace.assertionLevel;
    if (level >= 2) say("Assertion Failed: Program traceback...");
    if (level > 3) {
        say("Assertion Failed: Program trace history...");
        say("Assertion Failed: Dumping Tables...");
        // Record number 0 names no record, so each call dumps its whole table.
        DMPLP2(0);
        DMPED2(0);
        DMPVX2(0);
        DMPIN2(0);
    }
    if (level >= 5) {
        say("Assertion Failed: Program aborting...");
        MNABRT();
    }
}

}  // namespace krv
