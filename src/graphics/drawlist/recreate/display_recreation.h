#pragma once
// The display-recreation macro: the module's graphical state written as the
// commands that set it, for a later session to run back. Every line is built
// in a query buffer of its own and copied to the file at the end; the file
// replaces one of the same name only once it is written whole.
// Implemented in recreate_file.cpp, recreate_settings.cpp,
// recreate_aids.cpp and recreate_comparison.cpp.
#include <cstdint>
#include <string>
#include <string_view>

namespace krv {

// The RECREATE DISPLAY action: step 2 writes the macro to the file named by
// the command's name token; other steps do nothing (the old file goes only
// when the new one takes its place).
void DERCMD(int32_t& step);
// Writes the whole macro to the file of that name (one character per byte,
// the leading "/" included).
void DERCDI(std::string_view name);
// Opens the file's temporary twin and starts the query buffer; false, with
// (61, 129), when the name is no usable file name or the file cannot be made.
bool DERCBG(std::string_view name, int32_t& file);
// Copies the buffer line by line to the file, ends it with "$." and puts it
// in the named file's place; false, with (61, 129), when any of it fails, and
// the named file is as it was.
bool DERCND(int32_t& file);

// The section writers, each appending its lines to the current query buffer.
void DERCST();
void DERCAD();
void RECDSC();
void RECAUT();
void RECCHO();
void RECTAG();
void RECCLP();
void RECAID();
void RECAXE();
// The comparison settings, only when the comparison facility is enabled.
void RECDMG();

// A view gadget's form and view names as the EDIT command takes them
// ("!!form.view").
std::string view_gadget_name(int32_t view);

}  // namespace krv
