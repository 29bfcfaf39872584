#pragma once
// The files through which the driver and a daemon hand requests and replies
// to each other in a location's folder: <folder>/plurion/in/<id>.req and
// <id>.rep, each written whole to a temporary name and renamed into place, so
// that a reader never sees half a record, and the daemon's heartbeat.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace plurion {

std::filesystem::path inbox(const std::filesystem::path& folder);
std::filesystem::path heartbeat_file(const std::filesystem::path& folder);
std::filesystem::path request_file(const std::filesystem::path& folder, std::string_view id);
std::filesystem::path reply_file(const std::filesystem::path& folder, std::string_view id);

// Writes the bytes under a temporary name beside the path (owner-only, never
// through a link) and renames it into place; false with the reason.
bool put_file(const std::filesystem::path& path, std::string_view bytes, std::string& error);

enum class Taken { missing, read, refused };
// The whole file, at most limit bytes; a longer one, a link or one that
// cannot be read is refused with the reason.
Taken take_file(const std::filesystem::path& path, std::size_t limit, std::string& bytes, std::string& error);

// The request files waiting in a folder's inbox, in name order.
std::vector<std::filesystem::path> waiting_requests(const std::filesystem::path& folder);

}  // namespace plurion
