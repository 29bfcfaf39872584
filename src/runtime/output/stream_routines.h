#pragma once
// Thin routine-layer entries to the streams: a stream's name comes as a
// blank-padded text, destinations as codes. Each answers false when the stream
// is not registered; a line written to such a name is reported as an error.
#include <cstdint>
#include <string_view>

namespace krv {

bool rio_create_stream(std::string_view name);
bool rio_delete_stream(std::string_view name);
bool rio_stream_exists(std::string_view name);
bool rio_add_destination(std::string_view name, int32_t code, int32_t encoding);
bool rio_remove_destination(std::string_view name, int32_t code);
bool rio_write_line(std::string_view name, std::string_view line);
bool rio_flush_stream(std::string_view name);
// The file's destination code (its token), 0 when the open failed.
int32_t rio_open_file(std::string_view file_name, std::string_view access, std::string_view record_format,
                      int32_t encoding);
// Closes a file destination ("KEEP" or "DELETE"); code becomes 0.
bool rio_close_file(int32_t& code, std::string_view disposition);

}  // namespace krv
