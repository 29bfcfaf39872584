#pragma once
// Lays checked messages out as the records of the binary message file.
#include <array>
#include <cstdint>
#include <vector>

#include "message_source.h"
#include "runtime/messages/message_file_layout.h"

namespace msgc {

using Record = std::array<int32_t, krv::message_file::kRecordWords>;

// Records 1, 2, 3, ... of the file; the messages must be free of errors.
std::vector<Record> lay_out(const std::vector<SourceMessage>& messages);

}  // namespace msgc
