#pragma once
// The index files of the macro library: each search directory holds
// "zek.index", the library files below it in the order of a walk of its
// tree, each directory's path before its files. ZEKIXB rebuilds indexes
// through the work files "zek.tndex" (every file) and "zek.xndex" (the
// library's kinds only), which replaces the old index in one step; ZEKIXR
// reads the indexes of a search path one entry per call. Every file
// operation goes through the file layer.
// Implemented in index_builder.cpp and index_reader.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

// The search path of the library, expanded by the file layer.
inline constexpr std::string_view kLibraryPath = "%ZEKLIB%";
inline constexpr std::size_t kLongestIndexLine = 1'024;

// Statuses of ZEKIXB.
namespace index_build {
enum : int32_t {
    done = 0,
    not_scanned = 1,     // a directory could not be listed
    not_written = 2,     // the index could not be (re)made
    scan_failed = 3,     // a listing broke off
    name_too_long = 4,   // a directory name of 1,024 characters or more
    no_access = 5,       // the work files cannot be made
    missing = 7,         // the search directory does not exist
    being_read = 8,      // never now: the index is replaced in one step
    being_rebuilt = 9,   // a work file exists: another process is rebuilding
};
}

// Result codes of ZEKIXR.
namespace index_read {
enum : int32_t {
    file = 0,
    directory = 1,
    search_directory = 2,
    read_error = 3,
    finished = 6,
};
}

// Rebuilds the index of every directory of the path (mode 1) or of the first
// (mode 0); directory receives (blank-padded) the directory last in hand.
void ZEKIXB(int32_t mode, std::string_view search_path, std::span<char> directory, int32_t& directory_length,
            int32_t& status);
// Builds the index of the directory under the private name "zek.index" and
// the suffix, through work files of that suffix, for a reader that finds no
// index while another process builds it; the status as ZEKIXB's.
int32_t zek_build_private_index(std::string_view directory, std::string_view suffix);
// The next entry of the indexes of the path into text; state 0 starts a
// pass. A missing index is built first.
int32_t ZEKIXR(int32_t& state, std::string_view search_path, std::span<char> text, int32_t& length);

// Writes the raw listing of the directory's tree to the open index file;
// whether any file was written.
bool zek_scan_directory(int32_t token, std::string_view directory, int32_t& status);
bool zek_scan_tree(int32_t token, std::string_view directory, std::string_view relative_path, int32_t& status);

// The directory of the path numbered n (0 first), one trailing blank
// removed; false when there is none. list tells whether the path is a list.
bool zek_library_directory(std::string_view search_path, int32_t n, std::string& directory, bool& list);

}  // namespace krv
