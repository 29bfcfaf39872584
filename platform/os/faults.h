#pragma once
// Fault injection for tests: the platform layer can be told to fail a chosen
// later read, write, sync or close with a chosen error (ENOSPC for a full
// disk, EDQUOT for a full quota, EIO for an I/O error), or a mapping of
// memory (ENOMEM), so that the layers above are tried on the paths that real
// disks and systems rarely take. A failing close still releases the handle,
// as a real one does.
namespace os {

enum class FaultedCall { read, write, sync, close, map };
inline constexpr int kFaultedCallKinds = 5;

// The nth later call of that kind (1: the very next one) fails with
// error_code and transfers nothing. With sticky, every later call of the kind
// fails too, the way a full disk stays full, until the faults are cleared.
void inject_fault(FaultedCall call, int nth, int error_code, bool sticky = false);
void clear_faults();

// Asked by the platform layer before each call of the kind: true, with errno
// and last_error() set, when this call is to fail.
bool fault_due(FaultedCall call);

// The process ends at once by SIGKILL right after the nth later call of that
// kind (1: the very next one) has done its work, as a crash there would end
// it: for tests that a file stays sound whatever point of its writing a
// crash reaches. nth below 1 disarms it; clear_faults too.
void inject_kill_after(FaultedCall call, int nth);

// Told by the platform layer after each call of the kind has done its work.
void call_done(FaultedCall call);

// The calls of the kind that have done their work since the faults were last
// cleared: how a test learns where the moments of an operation lie.
int completed_calls(FaultedCall call);

}  // namespace os
