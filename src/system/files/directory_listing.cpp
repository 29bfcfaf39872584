// Directory listings. The directory is read here, by name, and never handed
// to a shell: a listing is a list file of names, one per line, sorted by name,
// which the file layer reads back line by line.
#include "system/files/directory_listing.h"

#include <algorithm>
#include <cerrno>
#include <array>
#include <optional>
#include <vector>

#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "runtime/trace/trace_flags.h"
#include "runtime/console/console.h"
#include "support/narrow.h"
#include "system/files/file_names.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"
#include "system/files/search_paths.h"
#include "system/process/system_queries.h"
#include "system/text/ascii_case.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

namespace status_of = listing_status;

enum Operation : int32_t { count_entries = 1, first_entry = 2, next_entry = 3 };
enum Kind : int32_t { everything = 0, directories_only = 1, files_only = 2 };

constexpr std::size_t kUniqueLength = 20;

bool name_before(const std::string& a, const std::string& b) {
    const auto fold = [](char c) { return static_cast<unsigned char>(ascii_lower(c)); };
    const bool shorter_or_equal_folded = std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return fold(x) < fold(y); });
    if (shorter_or_equal_folded) return true;
    const bool equal_folded =
        std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return fold(x) == fold(y); });
    return equal_folded && a < b;
}

// The names of the entries of the kind asked for; nothing when the directory
// cannot be read.
std::optional<std::vector<std::string>> entry_names(const std::string& directory, int32_t kind) {
    os::FileFinder finder;
    os::FoundFile found;
    std::vector<std::string> names;
    if (!finder.first(directory + "/*", found)) return std::nullopt;
    do {
        if (found.name == "." || found.name == "..") continue;
        if ((kind == directories_only && !found.directory) || (kind == files_only && found.directory)) continue;
        names.push_back(found.name);
    } while (finder.next(found));
    if (os::last_error() != os::error_no_more_files) return std::nullopt;
    std::sort(names.begin(), names.end(), name_before);
    return names;
}

// A new private list file in the temporary directory, made under a name no
// other process can have prepared.
std::optional<std::string> new_list_file() {
    std::array<char, kUniqueLength> unique{};
    SYUNQT(unique);
    std::string text(trim_right(view_of(unique)));
    std::replace(text.begin(), text.end(), ' ', '_');
    return os::create_temporary_file(os::temporary_directory(), "muvo_dirlist" + text + "_");
}

bool write_names(const std::string& file, const std::vector<std::string>& names) {
    std::string lines;
    for (const std::string& name : names) lines.append(name).append("\n");
    os::Handle handle = os::open_file(file, os::Access::write, os::Existence::open_existing);
    if (handle == os::invalid_handle) return false;
    const bool written = os::write_file(handle, lines.data(), lines.size()) == static_cast<int64_t>(lines.size());
    return os::close_file(handle) && written;
}

void report_failure() {
    if (trace_flag<kFilelibFlag>() >= 2) CONOUT("MEMLST Error : " + std::string(file_status()));
}

// Makes the listing's list file and opens it; the status of a failure.
int32_t start_listing(std::string_view directory, int32_t kind) {
    DirectoryListRecord& list = directory_list();
    std::string local;
    if (!local_name_of(directory, kLocalNameBuffer, local)) return status_of::refused;
    std::array<char, kExpansionBufferLength> buffer{};
    int32_t start = 0;
    int32_t end = 0;
    if (FHITER(true, local, buffer, start, end)) return status_of::refused;
    const auto from = static_cast<std::size_t>(start - 1);
    std::string folder(trim_right(std::string_view(buffer.data() + from, static_cast<std::size_t>(end) - from)));
    if (folder.empty()) folder = ".";

    const auto names = entry_names(folder, kind);
    if (!names) {
        FHSYSE();
        report_failure();
        return status_of::refused;
    }
    const auto file = new_list_file();
    if (!file) {
        FHSYSE();
        report_failure();
        return status_of::refused;
    }
    list.name = *file;
    list.name_length = narrow<int32_t>(file->size());
    if (!write_names(*file, *names)) {
        FHSYSE();
        report_failure();
        return status_of::refused;
    }
    int32_t token = 0;
    if (!FHFIND(*file, "OLD, READ", "ST, NOBLANKPAD", token)) return status_of::not_opened;
    list.token = token;
    return status_of::done;
}

// Reads the list file on: the next entry, or for a count every line to the
// end. The status of the outcome; at the end the list file is deleted.
int32_t read_listing(int32_t operation, std::span<char> entry, int32_t& length_or_count) {
    DirectoryListRecord& list = directory_list();
    int32_t count = 0;
    for (;;) {
        int32_t length = 0;
        if (FHRLIN(list.token, entry, length)) {
            if (operation != count_entries) {
                length_or_count = length;
                return status_of::done;
            }
            ++count;
            continue;
        }
        if (file_status().substr(0, 3) != "EOF") return status_of::read_failed;
        if (!FHLOSE(list.token, "DELETE")) return status_of::delete_failed;
        list.token = 0;
        list.name_length = 0;
        list.name.clear();
        if (operation != count_entries) return status_of::no_more;
        length_or_count = count;
        return status_of::done;
    }
}

// Whatever the listing leaves behind goes, unless an entry was just returned.
int32_t clean_up(int32_t status) {
    DirectoryListRecord& list = directory_list();
    if (list.token > 0) {
        if (!FHLOSE(list.token, "DELETE")) status = status_of::cleanup_failed;
        list.token = 0;
    } else if (list.name_length > 0) {
        FHDELT(list.name);
    }
    list.name_length = 0;
    list.name.clear();
    return status;
}

}  // namespace

DirectoryListRecord& directory_list() {
    static DirectoryListRecord record;
    return record;
}

void MEMLST(int32_t mode, std::string_view directory, std::span<char> entry, int32_t& length_or_count,
            int32_t& status) {
    const int32_t kind = mode / 10;
    const int32_t operation = mode % 10;
    if (operation < count_entries || operation > next_entry || kind < everything || kind > files_only) {
        status = status_of::refused;
        return;
    }
    DirectoryListRecord& list = directory_list();
    status = status_of::done;
    if (operation != next_entry) {
        // A listing given up half-way still holds the old list file open.
        clean_up(status_of::done);
        list.token = -1;
        status = start_listing(directory, kind);
    }
    if (status == status_of::done) {
        status = read_listing(operation, entry, length_or_count);
        if (status == status_of::done && operation != count_entries) return;
    }
    status = clean_up(status);
}

int32_t list_directory_entries(std::string_view directory, std::vector<DirectoryEntry>& entries) {
    entries.clear();
    os::FileFinder finder;
    os::FoundFile found;
    std::string pattern(directory);
    if (!pattern.empty() && pattern.back() != '/') pattern += '/';
    pattern += '*';
    bool have = finder.first(pattern, found);
    // The finder says ENOENT for a directory it opened that has no entry.
    if (!have) return os::last_error() == ENOENT ? entries_status::listed : entries_status::not_started;
    while (have) {
        if (found.name != "." && found.name != "..") entries.push_back({found.name, found.directory, found.link});
        have = finder.next(found);
    }
    return os::last_error() == os::error_no_more_files ? entries_status::listed : entries_status::broken_off;
}

}  // namespace krv
