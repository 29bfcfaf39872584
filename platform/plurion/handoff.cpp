/*
 * Builds the paths of a folder's exchange files and moves whole files in and out with POSIX calls.
 * put_file fills a private temporary and publishes it by rename, take_file reads back one plain
 * file under a size limit, and waiting_requests lists the names ending in .req. put_file and
 * take_file report failures through their result and an error text.
 */
#include "platform/plurion/handoff.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace plurion {
namespace fs = std::filesystem;

fs::path inbox(const fs::path& folder) { return folder / "plurion" / "in"; }
fs::path heartbeat_file(const fs::path& folder) { return folder / "plurion" / "heartbeat"; }
// The id enters the name unchanged, so it must already satisfy is_identifier; a '/' in it would
// lead out of the inbox.
fs::path request_file(const fs::path& folder, std::string_view id) { return inbox(folder) / (std::string(id) + ".req"); }
fs::path reply_file(const fs::path& folder, std::string_view id) { return inbox(folder) / (std::string(id) + ".rep"); }

bool put_file(const fs::path& path, std::string_view bytes, std::string& error) {
    static std::atomic<unsigned> counter{0};
    // Process id and counter keep writers apart. For A1.req the name is like A1.req.part812-0,
    // whose extension is .part812-0, so waiting_requests passes over it.
    const fs::path temporary =
        path.string() + ".part" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        error = temporary.string() + ": " + std::strerror(errno);
        return false;
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t step = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (step < 0 && errno == EINTR) continue;
        if (step <= 0) break;
        written += static_cast<std::size_t>(step);
    }
    // Closed before the rename, since close can still report a failed write.
    const bool closed = ::close(descriptor) == 0;
    if (written != bytes.size() || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = path.string() + ": " + std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

Taken take_file(const fs::path& path, std::size_t limit, std::string& bytes, std::string& error) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) {
        // Missing sets no error text, so a caller can tell a file not there yet from one refused.
        if (errno == ENOENT) return Taken::missing;
        error = path.string() + ": " + std::strerror(errno);
        return Taken::refused;
    }
    struct stat status {};
    // The open descriptor is examined, not the path, so the file checked is the one read.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        error = path.string() + ": not a plain file";
        return Taken::refused;
    }
    bytes.clear();
    char buffer[4096];
    while (true) {
        const ssize_t step = ::read(descriptor, buffer, sizeof buffer);
        if (step < 0 && errno == EINTR) continue;
        if (step < 0) {
            error = path.string() + ": " + std::strerror(errno);
            ::close(descriptor);
            return Taken::refused;
        }
        if (step == 0) break;
        // Tested before appending: with a limit of 5000, reads of 4096 and 904 bytes pass, 4096
        // and 905 do not.
        if (bytes.size() + static_cast<std::size_t>(step) > limit) {
            error = path.string() + ": longer than " + std::to_string(limit) + " bytes";
            ::close(descriptor);
            return Taken::refused;
        }
        bytes.append(buffer, static_cast<std::size_t>(step));
    }
    ::close(descriptor);
    return Taken::read;
}

std::vector<fs::path> waiting_requests(const fs::path& folder) {
    std::vector<fs::path> requests;
    std::error_code failure;
    // A missing inbox sets failure and gives an empty list; an error midway keeps the paths found
    // so far.
    for (fs::directory_iterator entry(inbox(folder), failure), end; !failure && entry != end; entry.increment(failure)) {
        if (entry->path().extension() == ".req") requests.push_back(entry->path());
    }
    std::sort(requests.begin(), requests.end());
    return requests;
}

}  // namespace plurion
