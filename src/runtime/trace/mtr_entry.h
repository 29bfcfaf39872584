#pragma once
// Scoped trace entries of the object layer. An MTR_Entry on a channel (a trace
// flag number) reports entry when it is made and exit when it goes away, each
// only while the channel's flag is set; with the flag at 0 each side costs one
// load from the object layer's copy of the flags and one test.
//
// The copy, flagControlBlock, follows the master table while it is registered
// (MTR_FlagRegistration): the library registers it at load and removes it at
// unload. Before that it holds zeros, which is what every flag is at load.
// Implemented in mtr_entry.cpp, trace_monitors.cpp, trace_output.cpp.
#include <cstdint>
#include <string>

#include "runtime/trace/muvo_hash.h"
#include "runtime/trace/trace_flags.h"

class IO_Channel;
class MTR_TraceMonitor;

class MTR_Entry {
public:
    // Element i holds flag i + 1.
    static int flagControlBlock[krv::kTraceFlagCount];

    MTR_Entry() = default;
    explicit MTR_Entry(const char* name) : MTR_Entry(krv::kGeneralCommandsFlag, name) {}
    MTR_Entry(int channel, const char* name) : MTR_Entry(channel, name, true) {}
    // With end_line false the entry line is left open for the values that follow.
    MTR_Entry(int channel, const char* name, bool end_line) : channel_(checked_channel(channel)) {
        if (active()) [[unlikely]] enter(name, end_line);
    }
    ~MTR_Entry() {
        if (active()) [[unlikely]] leave();
    }
    MTR_Entry(const MTR_Entry&) = delete;
    MTR_Entry& operator=(const MTR_Entry&) = delete;

    int Channel() const { return channel_; }

    // Values; each is written only while this entry's flag is set and the
    // tracer's value output is active.
    void Trace(int value);
    void Trace(const int* values, int count);
    void Trace(const unsigned* values, int count);
    void Trace(float value);
    void Trace(const float* values, int count);
    void Trace(double value);
    void Trace(const double* values, int count);
    void Trace(char value);
    void Trace(const char* text);
    void Trace(const char* text, int length);
    void Trace(const std::string& text);
    void Trace(int count, const int* words);  // one character from the low 8 bits of each word
    void Trace(MUVO_Hash code);
    void Trace(const MUVO_Hash* codes, int count);
    void Trace();  // ends the line
    void TraceRef(const int* reference);  // two words
    void TabTo(int column);

    // Flags. A number outside 1..50 is reported and reads as 0.
    static int SetTraceFlag(int flag, int value);
    static int GetTraceFlag(int flag);
    static int GetTrace(int flag);
    static bool TestFlag(int flag);
    static bool TestFlagBit(int flag, int bit);  // bit taken mod 32
    static void SetMonitor(int flag, MTR_TraceMonitor* monitor);
    static void UnsetMonitor(int flag, MTR_TraceMonitor* monitor);

    // The tracer's switches: set (answering the previous value) or get.
    static bool TraceEnable(bool on);
    static bool TraceEnable();
    static bool TraceCPU(bool on);
    static bool TraceCPU();
    static bool TracebackOutput(bool on);
    static bool TracebackOutput();
    static bool TraceOutput(bool on);
    static bool TraceOutput();
    static bool TraceSave(bool on);
    static bool TraceSave();

    // The CPU report, the traceback and the saved lines as text, or on a
    // channel (without one, on the channel "DEBUG").
    static std::string GetCPU();
    static std::string GetTB();
    static std::string GetSavedTrace();
    static void OutputCPU(IO_Channel channel);
    static void OutputCPU();
    static void OutputTB(IO_Channel channel);
    static void OutputTB();
    static void OutputSavedTrace(IO_Channel channel);

private:
    bool active() const { return channel_ != 0 && flagControlBlock[channel_ - 1] != 0; }
    // A channel outside 0..50 is reported and makes the entry inactive.
    static int checked_channel(int channel) {
        return (channel >= 0 && channel <= krv::kTraceFlagCount) ? channel : refuse_channel(channel);
    }
    static int refuse_channel(int channel);
    void enter(const char* name, bool end_line) const;
    void leave() const;

    int channel_ = 0;
};

// Keeps MTR_Entry::flagControlBlock registered as a copy of the flags while it
// lives; registering an array that is registered already changes nothing.
class MTR_FlagRegistration {
public:
    MTR_FlagRegistration();
    ~MTR_FlagRegistration();
    MTR_FlagRegistration(const MTR_FlagRegistration&) = delete;
    MTR_FlagRegistration& operator=(const MTR_FlagRegistration&) = delete;
};
