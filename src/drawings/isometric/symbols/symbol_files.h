#pragma once
// The isometric symbol definitions: their start-up and clearing, the symbol
// files (symbol libraries and definitions files) and the actions that define,
// delete and draw user symbols.
// Implemented in symbol_definitions.cpp, symbol_file_reader.cpp,
// symbol_file_action.cpp and symbol_editing.cpp.
#include <cstdint>

namespace krv {

// Module start-up: the definition area and the header words.
void SYMISO();
// Clears every definition, the point store and any loaded library.
void SYMINI();
// Graph actions: the symbol file, defining a key, deleting a key, drawing a
// user symbol.
void SYMBF(int32_t& step);
void SKEYDF(int32_t& step);
void SKYDEL(int32_t& step);
void SYMBL(int32_t& step);
// Reads the named symbol file. status 0 or -344 (created) on success, else
// the message number; file_status the file layer's status.
void SYILIB(int32_t& status, int32_t& file_status);
// Builds the definition rows from the loaded library.
void SYINEW();
// Appends the primitive's points of pass kind (1-5) to the point store.
void SYIPTS(int32_t primitive, int32_t kind, int32_t x0, int32_t y0, int32_t& store_index);
// Writing the definitions back: does nothing, the file is only read.
void SYOLIB();

}  // namespace krv
