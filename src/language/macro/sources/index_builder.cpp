// Rebuilding the library's index files. The tree is listed into one work
// file, filtered into a second, and the second is renamed over the old index
// in one step: a process reading the library meanwhile finds the old index or
// the new one, never none, and so never starts a rebuild of its own. A work
// file that exists already means another process is rebuilding, unless no
// build has written it for minutes; a reader that then finds no index at all
// builds one of its own to read.
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "language/macro/sources/library_index.h"
#include "platform/os/clock.h"
#include "platform/os/files.h"
#include "support/narrow.h"
#include "system/files/directory_listing.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"
#include "system/files/search_paths.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

constexpr std::string_view kWorkWords = "NEW,WRITE";
constexpr std::string_view kWorkType = "ST,NOBLANKPAD,VARIABLE 1024";
constexpr std::size_t kLongestDirectoryName = 1'024;

constexpr std::array<std::string_view, 5> kLibraryKinds = {".zekfnc", ".zekfrm", ".zekobj", ".zekmac", ".zekdat"};

// The status for a work file the file layer refused to make.
int32_t refused_status() {
    const std::string_view status = file_status();
    if (status == "DNF") return index_build::missing;
    if (status == "FAE") return index_build::being_rebuilt;
    return index_build::no_access;
}

// Whether the index keeps a line of the raw listing; the extensions compare
// as written.
bool listed_in_index(std::string_view line) {
    if (line.empty()) return false;
    if (line.back() == '/') return true;
    if (line.size() > 3 && line.ends_with(".png")) return true;
    if (line.size() <= 6) return false;
    for (const std::string_view kind : kLibraryKinds) {
        if (line.ends_with(kind)) return true;
    }
    return false;
}

// Copies the kept lines of the raw listing into the new index; false on a
// read error (a cut line is kept as the file layer cut it).
bool filter_listing(int32_t raw, int32_t index) {
    std::array<char, kLongestIndexLine> text{};
    for (;;) {
        int32_t length = 0;
        if (!FHRLIN(raw, text, length)) {
            if (file_status() == "EOF") return true;
            if (file_status() != "RSE") return false;
        }
        const std::string_view line(text.data(), static_cast<std::size_t>(length));
        if (listed_in_index(line) && !FHWLIN(index, line)) return false;
    }
}

void close_deleting(int32_t& token) {
    if (token != 0) FHLOSE(token, "DELETE");
}

// A build writes its work files line by line as it goes, and renames and
// deletes them at once at its end: work files that nothing has written for
// this long were left by a build that did not end (its session was killed
// while it renamed the new index, say), and would otherwise stop every later
// build as if one were under way.
constexpr int64_t kAbandonedAfterSeconds = 120;

bool left_by_a_build_that_ended(const std::string& base, const std::string& ending) {
    const int64_t now = os::wall_clock().seconds;
    for (const char* work : {"/zek.tndex", "/zek.xndex"}) {
        const std::optional<os::FileInfo> info = os::file_info(base + work + ending);
        if (info && now - static_cast<int64_t>(info->modified) < kAbandonedAfterSeconds) return false;
    }
    return true;
}

// Steps 2 to 6 for one directory, the work files' names and the index's
// ending with the suffix; its status.
int32_t rebuild_directory(std::string_view directory, std::string_view suffix = {}) {
    const std::string base(directory);
    const std::string ending(suffix);
    int32_t raw = 0;
    if (!FHFIND(base + "/zek.tndex" + ending, kWorkWords, kWorkType, raw)) {
        if (refused_status() != index_build::being_rebuilt || !left_by_a_build_that_ended(base, ending)) {
            return refused_status();
        }
        FHDELT(base + "/zek.xndex" + ending);
        FHDELT(base + "/zek.tndex" + ending);
        if (!FHFIND(base + "/zek.tndex" + ending, kWorkWords, kWorkType, raw)) return refused_status();
    }
    int32_t index = 0;
    if (!FHFIND(base + "/zek.xndex" + ending, kWorkWords, kWorkType, index)) {
        const int32_t status = refused_status();
        // The second work file without the first is another build between
        // its two steps.
        if (!FHLOSE(raw, "DELETE")) return status;
        return status == index_build::being_rebuilt ? status : index_build::no_access;
    }
    int32_t scan_status = index_build::done;
    zek_scan_directory(raw, base, scan_status);
    if (scan_status == index_build::not_written) {
        close_deleting(raw);
        close_deleting(index);
        return index_build::not_written;
    }
    // The first work file goes last, so that while either is there another
    // process sees a build under way and no moment without index or work file.
    const bool replaced = FHSWIT(raw, "READ") && filter_listing(raw, index) && FHSWIT(index, "CLOSED") &&
                          rename_token_replacing(index, base + "/zek.index" + ending) && FHLOSE(index, "KEEP") &&
                          FHLOSE(raw, "DELETE");
    if (!replaced) {
        close_deleting(raw);
        close_deleting(index);
        return index_build::not_written;
    }
    return scan_status;
}

}  // namespace

int32_t zek_build_private_index(std::string_view directory, std::string_view suffix) {
    return rebuild_directory(directory, suffix);
}

bool zek_library_directory(std::string_view search_path, int32_t n, std::string& directory, bool& list) {
    std::array<char, kExpansionBufferLength> buffer{};
    int32_t start = 0;
    int32_t end = 0;
    list = FHITER(true, search_path, buffer, start, end);
    for (int32_t i = 0; i <= n; ++i) {
        if (list) {
            if (!FHNPTH(buffer, start)) return false;
        } else if (i > 0) {
            return false;
        }
    }
    directory.assign(buffer.data() + start - 1, static_cast<std::size_t>(end - start + 1));
    if (!directory.empty() && directory.back() == ' ') directory.pop_back();
    return !trim_right(directory).empty();
}

bool zek_scan_directory(int32_t token, std::string_view directory, int32_t& status) {
    if (directory.size() >= kLongestDirectoryName) {
        status = index_build::name_too_long;
        return false;
    }
    return zek_scan_tree(token, directory, "/", status);
}

bool zek_scan_tree(int32_t token, std::string_view directory, std::string_view relative_path, int32_t& status) {
    std::vector<DirectoryEntry> entries;
    const std::string here = std::string(directory) + std::string(relative_path);
    const int32_t listed = list_directory_entries(here, entries);
    if (listed == entries_status::not_started) {
        status = index_build::not_scanned;
        return false;
    }
    bool any = false;
    bool path_written = false;
    for (const DirectoryEntry& entry : entries) {
        if (entry.directory) {
            // A link back up the tree would be walked without end.
            if (entry.link) continue;
            const std::string below = std::string(relative_path) + entry.name + "/";
            if (zek_scan_tree(token, directory, below, status)) {
                any = true;
                path_written = false;
            }
            if (status == index_build::not_written) return any;
            continue;
        }
        if (!path_written && !FHWLIN(token, relative_path)) {
            status = index_build::not_written;
            return any;
        }
        path_written = true;
        if (!FHWLIN(token, entry.name)) {
            status = index_build::not_written;
            return any;
        }
        any = true;
    }
    if (listed == entries_status::broken_off) status = index_build::scan_failed;
    return any;
}

void ZEKIXB(int32_t mode, std::string_view search_path, std::span<char> directory, int32_t& directory_length,
            int32_t& status) {
    status = index_build::done;
    bool list = false;
    std::string in_hand;
    for (int32_t n = 0; zek_library_directory(search_path, n, in_hand, list); ++n) {
        put_padded(directory, in_hand);
        directory_length = narrow<int32_t>(std::min(in_hand.size(), directory.size()));
        const int32_t result = rebuild_directory(in_hand);
        if (result == index_build::not_written || result == index_build::no_access ||
            result == index_build::being_read || result == index_build::being_rebuilt ||
            result == index_build::missing) {
            status = result;
            return;
        }
        if (result != index_build::done) status = result;
        if (mode != 1 || !list) return;
    }
}

}  // namespace krv
