#pragma once
// The module switch: the communications file one module writes for the next
// (WRCOMF) and the next reads at its start (RDCOMF), the switch proper
// (MUVO), the start of the next module's program (FIRES), and the reopening
// of the project, fonts and MDB after it (MVOPEN, MODMAC).
// Implemented in krvmain/comms_file.cpp and krvmain/module_switch.cpp.
#include <cstdint>
#include <string>
#include <string_view>

namespace krv {

// How this process was started by a switch: the communications file the
// previous module left, and the descriptor on which the previous module
// waits to hear that the file is being read (-1: none). An empty name: a
// start with nothing to reopen.
struct SwitchStart {
    std::string comms_file;
    int signal_descriptor = -1;
};
SwitchStart& switch_start();

// The line the started module sends on the signal descriptor.
inline constexpr std::string_view kSwitchStarted = "started\n";

// Writes the communications file for a switch to target (records 1 to 17,
// the area dump, the engine's section), created exclusive and readable by
// its owner alone; its name is kept for FIRES. A failure ends the process
// with the texts of the file's writer.
void WRCOMF(int32_t target);
// The name WRCOMF wrote last (empty before).
const std::string& written_comms_file();

// Reads the communications file of the switch start and deletes it. status
// 0 read, 1 when there is none (a start with nothing to reopen), 2 when the
// file was refused: its messages are out, it is deleted, and the module
// starts fresh.
void RDCOMF(int32_t& status);
// True once RDCOMF has read a communications file in this process.
bool comms_file_read();

// The switch to the module of target (a code of the module table); flag is
// the switch flag kept on the session's slot. Returns only when the switch
// could not start the next module, with the reason shown.
void MUVO(int32_t target, int32_t flag);
// Starts the program of the next module on the written communications
// file; it does not return once the next module reads the file. done is 1
// when it returns after a failed start, the reason shown.
void FIRES(std::string_view executable, int32_t target, int32_t& done);

// Reopens the project, the fonts and the MDB of the session after a switch
// read a communications file; nothing without one.
void MVOPEN();
// Runs the start macro of the session's module, when it has one.
void MODMAC();

// The program that runs the module of that code on this machine; empty when
// none does. The host registers its own program for the module it runs.
void register_module_program(int32_t code, std::string_view program);
std::string module_program(int32_t code);
// The same for the module this library runs.
void register_own_program(std::string_view program);

}  // namespace krv
