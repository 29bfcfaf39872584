#pragma once
// The interface through which a host program starts, drives and ends the krv
// library: the class DLL_Init for hosts that link against its classes, and
// the plain entries (C linkage) for hosts that bind by name.
//
// A host calls Initialise (or InitialiseViaCommsFile, or korvalStart) first,
// then opens the project with openMUVOProject, setMUVOUser and setMUVOMdb,
// then StartEventLoop, then Terminate, which ends the process.
#include <string>

class MR_Message;

class DLL_Init {
public:
    // First start of the module. False when the start failed; GetError then
    // gives the reason.
    static bool Initialise(bool graphics, bool batch, bool noConsole, const std::string& consoleLog);
    // Start after a module switch, under the module's code and name.
    static bool InitialiseViaCommsFile(bool graphics, int module, const std::string& moduleName);
    // The main loop: command lines from the terminal or from the standard
    // input; returns when the input has ended.
    static void StartEventLoop();
    // Ends the project and the process (status 0 at an orderly end).
    static void Terminate();
    // True in graphics mode, false in terminal mode.
    static bool GraphicsMode();
    // Stores a copy of the text as argument index (0 to 99; 0 is the program
    // name) and sets the number of arguments (at most 100). Call before the
    // start.
    static void SetArg(const char* text, int index, int count);
    // The module's version that the banner shows after its "Mk" (the
    // comparison module shows its own). Call before the start.
    static void SetVersion(const std::string& version);
    // The error of the last start that failed; an empty message if none did.
    static void GetError(MR_Message& message);
    // Both do nothing on this platform: there is no toolkit library to
    // start, and the project's fonts are loaded when the project opens.
    static void InitialiseVirlo();
    static void InitialiseFonts();
};

// The room that lastCommandOutput needs in its buffer.
#define KRV_LAST_COMMAND_OUTPUT_SIZE 4096

extern "C" {

// Terminal start of the module (the argument vector becomes "krv.dll",
// "TTY"): 0 when it started.
int korvalStart(void);

// "PROJECT " followed by the project code, "USER " followed by the user's
// details, and the MDB selection command as given (followed by "EXIT"), each
// run as one command line: 0 on success. A text that does not fit 255
// characters with its prefix, or that holds "$" or a control character, is
// refused (non-zero) and nothing is run; every failure is reported on the
// standard error.
int openMUVOProject(const char* project);
int setMUVOUser(const char* details);
int setMUVOMdb(const char* command);

// Runs the command; with a non-empty output path the standard output and
// error go to that file (created or emptied) while it runs. The command's
// result, 0 on success.
int executeCommandWithOutput(const char* command, const char* outputPath);

// Copies the last bytes written to the standard output (at most
// KRV_LAST_COMMAND_OUTPUT_SIZE, followed by a NUL when there is room) into the
// buffer, which must hold KRV_LAST_COMMAND_OUTPUT_SIZE bytes; length gets the
// length of that text up to its first NUL.
void lastCommandOutput(char* buffer, int unused, int* length);

// Ends the process at once with the text as its fatal message.
void KrvAbnormalExit(const char* text);
// The end after a failure that the entries have shown already: the text goes
// to the log only, and the process ends as KrvAbnormalExit ends it.
void KrvFailedExit(const char* text);

// Routine tracing on trace flags 1 to 50; another flag number does nothing.
void TraceEntry(const char* routine, int flag);
void TraceExit(int flag);
void TraceOutputString(const char* text, bool unused);
void setTraceFlag(int flag);
void clearTraceFlag(int flag);
bool checkTraceFlag(int flag);

// One line to the log file named by MUVOLOG.
void writeToMUVOLogFile(const char* text);

// Does nothing on this platform: the standard streams are the console.
void createConsole(void);

// The clash list is shown for reading / for writing.
void setReadMode(void);
void setWriteMode(void);

}  // extern "C"
