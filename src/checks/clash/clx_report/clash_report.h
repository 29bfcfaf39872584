#pragma once
// The clash report on the channel "REPORT", its templates and the clash
// save file.
// Implemented in clash_report.cpp (the report), report_templates.cpp (the
// template file and a file that cannot be opened) and pending.cpp (the
// clash file).
#include <array>
#include <cstdint>
#include <span>

namespace krv {

// Reports the clashes of the count triples of the items element in the mode
// (0 to 3); totals receives the report's 21 counters.
void CLRPT(int32_t items, int32_t count, int32_t mode, std::span<int32_t, 21> totals);

// Reads the named template file (one character per word); template 0, an
// error raised, when it cannot be used.
void CRRDMT(std::span<const int32_t> name, int32_t& report_template);
// Reports that the named file cannot be opened.
void FLOERM(std::span<const int32_t> name);

// Opens the named clash file in mode 1 (read), 2 (new), 3 (replace) or 4
// (write); error 1 when the file layer refuses it.
void CLOPEN(int32_t mode, std::span<const int32_t> name, int32_t& file, int32_t& error);
// Writes the approvals, the clashes and the settings.
void CSAVEA(int32_t file);
void CSAVEC(int32_t file);
void CSAVES(int32_t file);
// Restores the sections of an open clash file; status 0 when all were read.
void CREST(int32_t file, int32_t& status);

}  // namespace krv
