#pragma once
// The module's plugs told of events that are not model changes: undo and
// redo steps, the work on databases, entering and leaving the MDB and the
// project, an abandoned command. Nothing happens when the running module
// plugged no routine for the event; a module plugs a routine taking no
// arguments (GetWorkRoutine for SCGET).
// Implemented in work_notifications.cpp.
#include <cstdint>

namespace krv {

using WorkNoticeRoutine = void();
using GetWorkRoutine = void(int32_t dbno);

inline constexpr int32_t kStepBackPlug = 28;
inline constexpr int32_t kStepForwardPlug = 35;
inline constexpr int32_t kGetWorkPlug = 36;
inline constexpr int32_t kAbandonedActionPlug = 42;
inline constexpr int32_t kSaveWorkPlug = 47;
inline constexpr int32_t kQuitWorkPlug = 56;
inline constexpr int32_t kMdbEnteredPlug = 58;
inline constexpr int32_t kMdbLeftPlug = 59;
inline constexpr int32_t kProjectEnteredPlug = 73;

// After an undo step back, after a redo step forward.
void SCBACK();
void SCFORW();
// Get work brought new data into a database (0: into all of them).
void SCGET(int32_t dbno);
// The current command was abandoned.
void SCLABA();
// Work was saved (a commit).
void SCOMMT();
// Work was quit.
void SCQUIT();
// An MDB was entered; the MDB is being left.
void SMDBIN();
void SMDBEX();
// The project was entered.
void SCPROJ();

}  // namespace krv
