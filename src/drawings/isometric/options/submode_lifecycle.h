#pragma once
// The isometric sub-module coming up and going down: its work areas, the
// macro work-file token it takes from the modelling module, its plugs when
// it runs as a module of its own, leaving the sub-mode, the representation
// level command, drawing production after a generation run, and the query
// of the drawing module's return file.
// Implemented in submode_lifecycle.cpp, drawing_production.cpp and
// return_file_query.cpp.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

// The seven work areas and the symbol area, each with the isometric area
// error handler, and the words that index them cleared.
void ISSARE();
// The tagged areas deleted, the message file closed and an open transfer
// work file deleted; a second exit finds nothing left to do.
void ISSEXI();
void IDBINI(int32_t token);
// The ten database-event plugs of the stand-alone sub-module.
void ISMPGI();
// Forms plug 8: the host follows the current element in graphics mode.
void UDATIS();
// Step 27: the representation level of the geometry, the p-lines made again.
void TQVRRP(int32_t& step);
// Runs the drawing module on the transfer file, then the cut list, then
// reads the return file.
void TALVGO();
// The return-file records, steps 1 to 12.
void QTALVR(int32_t& step);

// The drawing module's arguments: the command split as a command line is,
// then the transfer file's name and "MUVO". Empty when the command or the
// name holds a control character.
std::vector<std::string> drawing_module_arguments(std::string_view command, std::string_view transfer_file);

}  // namespace krv
