// Loading the library's indexes into the file manager's tables, and the
// rebuilds the REHASH commands ask for. What goes wrong is written to the
// standard error stream in the library's own words; an entry in error is
// passed over.
#include <array>
#include <vector>

#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/sources/file_manager.h"
#include "language/macro/sources/library_index.h"
#include "runtime/trace/trace_flags.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"
#include "system/text/environment_text.h"

namespace krv {
namespace {

constexpr std::string_view kNotDefined = "ERROR: *** ZEKLIB search path has not been defined ***";

// Just the return code counts here; the text read is thrown away, since the file layer expands
// %ZEKLIB% itself when the index files are walked.
bool library_path_set() {
    std::array<char, 8> value{};
    return SYGENV("ZEKLIB", value) == 1;
}

std::string lower_case(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return lower;
}

// Appends the listing to "DEBUGFILE.LOG", made when missing.
void append_debug_listing(const std::string& listing) {
    int32_t token = 0;
    // When the log cannot be opened, the listing is dropped without a message.
    if (!FHFIND("DEBUGFILE.LOG", "UNKNOWN, APPEND", "ST", token)) return;
    std::size_t from = 0;
    // The bound is inclusive so that the piece after the last newline is written too. For "a\nb"
    // the pieces start at 0 and 2, and from ends at 4, past the size of 3. A listing that ends in
    // a newline gives one more, empty line.
    while (from <= listing.size()) {
        const std::size_t to = std::min(listing.find('\n', from), listing.size());
        FHWLIN(token, std::string_view(listing).substr(from, to - from));
        from = to + 1;
    }
    FHLOSE(token, "KEEP");
}

struct RebuildError {
    std::string_view message;
    std::string_view ending;
};

// The rebuild's report for a status; empty for one that is not reported.
RebuildError rebuild_error(int32_t status) {
    switch (status) {
        case index_build::not_scanned: return {"\n*** ZEKLIB ERROR: Directory could not be scanned: \r", "\n"};
        case index_build::not_written: return {"\n*** ZEKLIB ERROR: Cannot (re)create zek.index in: \r", "\n"};
        case index_build::scan_failed: return {"\n*** ZEKLIB ERROR: Error when scanning directory: \r", "\n"};
        case index_build::name_too_long: return {"\n*** ZEKLIB ERROR: Directory name too long: \r", "\n"};
        case index_build::no_access:
            return {"\n*** ZEKLIB ERROR: No access rights to (re)create files in: \r", "\n"};
        case index_build::being_read:
            return {"\n*** ZEKLIB ERROR: Try Again - another user was reading zek.index file in: \r", "\r\r"};
        case index_build::being_rebuilt:
            return {"\n*** ZEKLIB ERROR: Try Again - Another user was updating zek.index file in: \r", "\r\r"};
        // done and missing both end up here, so a search directory that does not exist goes
        // unreported; a status added to index_build stays silent as well until it has a case.
        default: return {};
    }
}

}  // namespace

// Walks the search path through ZEKIXR, whose answers come in order: a search directory, then the
// lines of its index, a directory line ahead of its files. search_directory and current carry the
// place reached from one answer to the next.
void ZEKFileManager::loadIndex() {
    if (!library_path_set()) {
        zek_error_stream("\r" + std::string(kNotDefined) + "\r");
        return;
    }
    // The records are held by pointer, so current stays valid while directories_ grows.
    directories_.push_back(std::make_unique<DirectoryRecord>(DirectoryRecord{"./", "/"}));
    std::string search_directory = "./";
    const DirectoryRecord* current = directories_.back().get();
    std::vector<std::string> duplicates;
    std::array<char, kLongestIndexLine> text{};
    std::string last_entry;
    int32_t state = 0;
    for (;;) {
        int32_t length = 0;
        const int32_t code = ZEKIXR(state, kLibraryPath, text, length);
        if (code == index_read::finished) break;
        if (code == index_read::read_error) {
            zek_error_stream("\n*** ZEKLIB ERROR: Cannot find zek.index in: " + last_entry + "\r");
            continue;
        }
        last_entry.assign(text.data(), static_cast<std::size_t>(length));
        if (code == index_read::search_directory) {
            search_directories_.push_back(last_entry);
            search_directory = last_entry;
            // Paths in the next index are relative to the new search directory; with the old
            // record left in place, files ahead of the first directory line would be filed under
            // the previous one.
            current = nullptr;
            continue;
        }
        if (code == index_read::directory) {
            directories_.push_back(std::make_unique<DirectoryRecord>(DirectoryRecord{search_directory, last_entry}));
            current = directories_.back().get();
            continue;
        }
        const std::string name = lower_case(last_entry);
        if (current == nullptr) {
            // A file before any directory line of its index lies in the
            // search directory itself.
            directories_.push_back(std::make_unique<DirectoryRecord>(DirectoryRecord{search_directory, "/"}));
            current = directories_.back().get();
        }
        // Both limits are inclusive: a name of exactly kLongestFileName characters passes. The
        // path length is the sum of three parts, so /lib, /sub/ and a.zekmac give 4 + 5 + 8 = 17.
        // A name refused here does not reach addFile.
        if (name.size() > kLongestFileName) {
            zek_error_stream("\n*** ZEKLIB ERROR - Filename too long (max " + std::to_string(kLongestFileName) +
                             " chars) : \n" + name + "\nFile ignored\r");
        } else if (current->search_directory.size() + current->relative_path.size() + name.size() >
                   kLongestPathName) {
            zek_error_stream("\n*** ZEKLIB ERROR - Pathname too long for file :\n " + name + "\nFile ignored\r");
        } else if (!addFile(name, *current)) {
            duplicates.push_back(name);
        }
    }
    if (!duplicates.empty()) {
        std::string warning = "\n*** ZEKLIB WARNING - Duplicate files in searchpath ignored:\r";
        for (const std::string& name : duplicates) warning += name + "\r";
        zek_error_stream(warning);
    }
    if ((trace_flag<kMacroEngineFlag>() & 16) != 0) append_debug_listing(list());
}

// Empties the tables before the path is checked, so an unset path leaves them empty.
void ZEKFileManager::rehash(int32_t mode) {
    empty_tables();
    if (!library_path_set()) {
        zek_error_stream("\r\n" + std::string(kNotDefined) + "\r");
        return;
    }
    std::array<char, kLongestIndexLine> directory{};
    // Stays 0 when the path yields no directory, as ZEKIXB sets it only once it has one in hand.
    int32_t length = 0;
    int32_t status = 0;
    ZEKIXB(mode, kLibraryPath, directory, length, status);
    const RebuildError error = rebuild_error(status);
    if (!error.message.empty()) {
        zek_error_stream("\r" + std::string(error.message) +
                         std::string(directory.data(), static_cast<std::size_t>(length)) + std::string(error.ending));
    }
    // Reached after a reported failure too, because the tables were emptied at the start.
    reloadIndex();
}

}  // namespace krv
