#pragma once
// What the pipe header, the start routines and the bolt-report run need of
// the bolt report: its header line naming the pipe, isometric messages
// written into it, and the file opened, reported and closed.
// Implemented in pending.cpp until the bolt report is built.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

void BLTHLN(std::string_view pipe_name);
// Message (33, number) with the current inserts as a line of the report.
void BLTWRT(int32_t number);
// Opens the bolt file of the option record: mode -4 appends to an existing
// file, -2 creates it, neither with the date line; status 0 when open, else
// the file layer's error number.
void BLTOPN(int32_t mode, int32_t& status);
// The report of the bolt-report run, and the bolt file closed.
void BLTRPT();
void BLTCLS();
// The bolting item-code table's value of the attribute for a catalogue
// element; false when the table gives none.
bool BLTITC(std::span<const int32_t, 2> catalogue, int32_t attribute, std::string& text);

}  // namespace krv
