#pragma once
// Directory listings for the QUERY commands: the names of a directory's
// entries, sorted by name, written one per line to a private list file that
// is read back one entry per call and deleted at the end.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

// One entry of a directory as the system lists it.
struct DirectoryEntry {
    std::string name;
    bool directory = false;  // also a link that leads to a directory
    bool link = false;
};
// Status of list_directory_entries.
namespace entries_status {
enum : int32_t {
    listed = 0,
    not_started = 1,  // the directory cannot be listed
    broken_off = 3,   // the listing ended with an error; entries holds what came before
};
}
// Every entry of the directory except "." and "..", in the order the system
// lists them. Each call has a listing of its own, so walks may nest.
int32_t list_directory_entries(std::string_view directory, std::vector<DirectoryEntry>& entries);

// The open listing (a shared record).
struct DirectoryListRecord {
    int32_t token = 0;        // the list file's token; 0 (or -1 after a reset) when none is open
    int32_t name_length = 0;  // the list file's name length; 0 when no name is set
    std::string name;         // the list file's name while name_length is set
};
DirectoryListRecord& directory_list();

// Status of MEMLST.
namespace listing_status {
enum : int32_t {
    done = 0,            // entry or count returned
    refused = 1,         // a search path was given, or the listing could not be made
    not_opened = 2,      // the list file cannot be opened
    read_failed = 3,     // a read of the list file failed
    cleanup_failed = 4,  // deleting the list file when giving up failed
    delete_failed = 5,   // deleting the list file at its end failed
    no_more = 6,         // no more entries
};
}

// mode = 10 x kind + operation. Operation 1 counts the entries (into
// length_or_count), 2 starts a listing and returns its first entry, 3 returns
// the next one; kind 1 lists directories only, 2 files only, 0 both. The
// entry goes blank-padded into entry, its length into length_or_count.
void MEMLST(int32_t mode, std::string_view directory, std::span<char> entry, int32_t& length_or_count,
            int32_t& status);

}  // namespace krv
