/*
 * Does the work of a scoped trace entry once its flag is found set. Entry and exit are passed on
 * to the tracer, and the value overloads test the flag again before handing their data to the
 * value writers. Flags are read from this layer's own array but set through the master call, so
 * the array must be registered to see changes. The remaining static methods forward to the
 * tracer's switches and reports.
 */
#include "runtime/trace/mtr_entry.h"

#include <cstring>
#include <span>
#include <vector>

#include "runtime/trace/tracer.h"
#include "runtime/trace/value_tracers.h"

// Zeroed before any constructor runs, so entries made during static initialisation read their flag
// as 0.
int MTR_Entry::flagControlBlock[krv::kTraceFlagCount] = {};

namespace {
// The library's own registration of the object layer's copy, made at load.
const MTR_FlagRegistration flag_control_block_registration;

template <typename T>
std::span<const T> counted(const T* values, int count) {
    // Stops a negative count from becoming a huge size in the cast. The writers are still called,
    // with an empty span.
    if (values == nullptr || count <= 0) return {};
    return {values, static_cast<std::size_t>(count)};
}
}  // namespace

MTR_FlagRegistration::MTR_FlagRegistration() { MTR_RegisterCB(MTR_Entry::flagControlBlock, 1); }
MTR_FlagRegistration::~MTR_FlagRegistration() { MTR_RegisterCB(MTR_Entry::flagControlBlock, 0); }

// The 0 answered here becomes the entry's channel, for which active() is false, so neither entry
// nor exit is reported.
int MTR_Entry::refuse_channel(int channel) {
    krv::report_bad_trace_flag("MTR_Entry", channel);
    return 0;
}

void MTR_Entry::enter(const char* name, bool end_line) const {
    // The sign carries end_line: channel 12 goes out as 12 to end the line and as -12 to leave it
    // open. An active entry has a channel of at least 1, so the two cases stay distinct.
    krv::MTRENT(name != nullptr ? name : "", end_line ? channel_ : -channel_);
}

void MTR_Entry::leave() const { krv::MTREXT(channel_); }

void MTR_Entry::Trace(int value) {
    if (active()) krv::trace_values::integer(value);
}
void MTR_Entry::Trace(const int* values, int count) {
    if (active()) krv::trace_values::integer_rows(counted(values, count));
}
void MTR_Entry::Trace(const unsigned* values, int count) {
    if (active()) krv::trace_values::unsigned_rows(counted(values, count));
}
void MTR_Entry::Trace(float value) {
    if (active()) krv::trace_values::real(value);
}
void MTR_Entry::Trace(const float* values, int count) {
    if (active()) krv::trace_values::real_rows(counted(values, count));
}
void MTR_Entry::Trace(double value) {
    if (active()) krv::trace_values::real(value);
}
void MTR_Entry::Trace(const double* values, int count) {
    if (active()) krv::trace_values::real_rows(counted(values, count));
}
void MTR_Entry::Trace(char value) {
    if (active()) krv::trace_values::text(std::string_view(&value, 1));
}
void MTR_Entry::Trace(const char* text) {
    if (active()) krv::trace_values::text(text != nullptr ? text : "");
}
void MTR_Entry::Trace(const char* text, int length) {
    if (!active()) return;
    const std::span<const char> characters = counted(text, length);
    krv::trace_values::text(std::string_view(characters.data(), characters.size()));
}
void MTR_Entry::Trace(const std::string& text) {
    if (active()) krv::trace_values::text(text);
}
// The argument order selects the meaning: count first writes the words as characters, while values
// first writes them as integers.
void MTR_Entry::Trace(int count, const int* words) {
    if (active()) krv::trace_values::word_characters(counted(words, count));
}
void MTR_Entry::Trace(MUVO_Hash code) {
    if (active()) krv::trace_values::name_code(code.Value());
}
void MTR_Entry::Trace(const MUVO_Hash* codes, int count) {
    // Tested before the codes are copied, so an inactive entry builds no vector.
    if (!active()) return;
    std::vector<int32_t> values;
    for (const MUVO_Hash& code : counted(codes, count)) values.push_back(code.Value());
    krv::trace_values::name_code_rows(values);
}
void MTR_Entry::Trace() {
    if (active()) krv::trace_values::end_line();
}
void MTR_Entry::TraceRef(const int* reference) {
    // A null reference writes nothing, unlike null text, which is passed on as empty text.
    if (active() && reference != nullptr) krv::trace_values::reference(reference[0], reference[1]);
}
void MTR_Entry::TabTo(int column) {
    if (active()) krv::trace_values::tab_to(column);
}

// The local array is not written here; it follows the master table through its registration.
int MTR_Entry::SetTraceFlag(int flag, int value) { return krv::MTRSFL(flag, value); }

int MTR_Entry::GetTraceFlag(int flag) { return GetTrace(flag); }

int MTR_Entry::GetTrace(int flag) {
    if (!krv::is_trace_flag_number(flag)) {
        krv::report_bad_trace_flag("MTR_Entry::GetTrace", flag);
        return 0;
    }
    // Flags count from 1, so flag 1 is element 0; the check above keeps 0 from indexing before the
    // array.
    return flagControlBlock[flag - 1];
}

bool MTR_Entry::TestFlag(int flag) { return GetTrace(flag) != 0; }

bool MTR_Entry::TestFlagBit(int flag, int bit) {
    const auto value = static_cast<uint32_t>(GetTrace(flag));
    // The mask keeps the shift within 0..31, so bit 33 tests bit 1 and bit -1 tests bit 31. With a
    // flag value of 6, bits 1 and 2 answer true and bit 0 false.
    return value != 0 && ((value >> (bit & 31)) & 1U) != 0;
}

bool MTR_Entry::TraceEnable(bool on) { return krv::MTRSEN(on); }
bool MTR_Entry::TraceEnable() { return krv::MTRQEN(); }
bool MTR_Entry::TraceCPU(bool on) { return krv::MTRSCP(on); }
bool MTR_Entry::TraceCPU() { return krv::MTRQCP(); }
bool MTR_Entry::TracebackOutput(bool on) { return krv::MTRSTB(on); }
bool MTR_Entry::TracebackOutput() { return krv::MTRQTB(); }
bool MTR_Entry::TraceOutput(bool on) { return krv::MTRSOU(on); }
bool MTR_Entry::TraceOutput() { return krv::MTRQOU(); }
bool MTR_Entry::TraceSave(bool on) { return krv::MTRSSV(on); }
bool MTR_Entry::TraceSave() { return krv::MTRQSV(); }

std::string MTR_Entry::GetCPU() { return krv::trace_cpu_report(); }
std::string MTR_Entry::GetTB() { return krv::trace_traceback(); }
std::string MTR_Entry::GetSavedTrace() { return krv::trace_saved_lines(); }
