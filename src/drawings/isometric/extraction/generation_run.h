#pragma once
// The generation run: the details of the DETAIL lists walked down to the
// pipes and branches to draw, each pipe extracted (and retried split when a
// handler asks), the transfer file written and handed to production; the
// user transfer file, production from a saved one and the cut-list hand-over
// file; the sub-mode's file names and area error handler.
// Implemented in generation_run.cpp, production_handover.cpp,
// saved_transfer_files.cpp and run_setup.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

inline constexpr std::string_view kCutListHandOver = "/%MUVOWK%/ippwk";

void TQVRUN();
void DODETA();
void TSCAN(int32_t& abort);
void ISPIPE(int32_t& abort);
void PCHECK();
void PROCEX();

// Production from a saved transfer file (a counted text: the count, then one
// character a word).
void PROCTF(std::span<const int32_t> name);
void PUTYSO(std::span<const int32_t> name);
// The run's records into the user transfer file; status 0 on success.
void GETYSO(int32_t& status);
// The cut-list format block after the records of an open user transfer file.
void IPPGET(int32_t token, int32_t& status);
// The hand-over file of the cut list: with mode 0 from the options, with
// mode -1 from the three texts. status 1 on failure.
void CUTWKF(int32_t mode, const std::array<std::string, 3>& texts, int32_t& status);
// Removes that hand-over file: a drawing run that did not end well leaves it
// unread by the cut list.
void delete_cut_list_handover();

void FNTNAM();
void FNMINI();
void MACINI();
[[noreturn]] void KESTROE(int32_t routine, int32_t error, std::string_view message);

}  // namespace krv
