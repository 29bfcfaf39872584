#pragma once
// Small file steps that the run's hand-over and production from a saved file
// share: names as counted texts, the message file opened again for
// appending, the return file's records and the transfer work file deleted,
// and the pre- and post-processor commands run.
// Implemented in production_handover.cpp.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "drawings/isometric/options/iso_options.h"

namespace krv {

inline constexpr int32_t kUserTransferFileType = 15;
inline constexpr int32_t kFileModeNewWrite = 2;
inline constexpr int32_t kFileModeRead = 1;
inline constexpr int32_t kFileModeClosed = 0;
inline constexpr int32_t kCopyErrorBase = 480;

std::vector<int32_t> counted_text(std::string_view text);
void reopen_message_file();
void delete_return_records();
void delete_transfer_work_file();
void run_processor_commands(const std::array<IsoName, kIsoProcessorCommands + 1>& commands);

}  // namespace krv
