#pragma once
// The commands of user text files and composed text: the actions the
// dispatcher calls with the step of their graphs, and TXFIL's setting.
// Implemented in text_file_commands.cpp and compose_command.cpp.
#include <cstdint>
#include <string>
#include <vector>

namespace krv {

// The message module of variables that text files and compositions refuse.
inline constexpr int32_t kVariableModule = 41;

void TXFIL(int32_t& step);
void CMPOSE(int32_t& step);

// TXFIL's text-file setting, kept from one command to the next until a step
// sets it. Names are in the local code page.
struct TextFileRecord {
    std::string name;
    int32_t mode = 1;  // 1 read, 2 new, 3 write over, 4 append
    bool locked = false;
    int32_t page_length = 0;
    std::vector<int32_t> header;  // the variable identification naming the page header
    int32_t slot = 0;
    int32_t disposal = 0;  // close: 0 keep, 1 delete; copy: 1 keep the source, 2 delete it
    bool count_lines = false;
    std::string target;
    int32_t target_mode = 3;  // 3 created or written over, 2 new only
};
TextFileRecord& text_file_state();

}  // namespace krv
