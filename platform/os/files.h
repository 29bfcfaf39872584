#pragma once
// Files over Linux descriptors: opening and creating, transfers, positions,
// flushing, byte-range locks, directory searches, copies, moves, deletes,
// attributes, times, temporary names, full paths and the current directory.
// Every failing call answers false, -1, invalid_handle or nothing, and leaves
// its reason in last_error() (errors.h). Handles are never inherited by
// programs that this process starts.
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace os {

using Handle = int;
inline constexpr Handle invalid_handle = -1;

enum class Access { read, write, read_write };

enum class Existence {
    create_new,     // creates the file; an existing one fails with EEXIST
    open_existing,  // the file must exist
    open_always,    // opens the file, creating it when it is missing
};

// Opens a file. A path whose directory is missing fails with
// error_path_not_found; a directory with EISDIR.
Handle open_file(std::string_view path, Access access, Existence existence);
bool close_file(Handle handle);

// One read at the current position: the bytes read, 0 at the end, or -1.
std::int64_t read_file(Handle handle, void* bytes, std::size_t count);
// Writes every byte at the current position, retrying short writes: the
// number written, or -1 (what was written before the failure stays written).
std::int64_t write_file(Handle handle, const void* bytes, std::size_t count);
// The same at a byte offset, leaving the current position alone.
std::int64_t read_at(Handle handle, void* bytes, std::size_t count, std::int64_t offset);
std::int64_t write_at(Handle handle, const void* bytes, std::size_t count, std::int64_t offset);
// The same for bytes that lie in several places, moved to or from consecutive
// bytes of the file from the offset, in one call of the system where it
// allows (at most max_pieces pieces). A read fills the pieces in order and
// stops short only at the end of the file; each is one read or write for the
// fault injection.
inline constexpr std::size_t max_pieces = 64;
struct Piece {
    void* bytes;
    std::size_t count;
};
struct ConstPiece {
    const void* bytes;
    std::size_t count;
};
std::int64_t read_pieces_at(Handle handle, std::span<const Piece> pieces, std::int64_t offset);
std::int64_t write_pieces_at(Handle handle, std::span<const ConstPiece> pieces, std::int64_t offset);

enum class Whence { start, current, end };
// The new position, or -1 (a position before the start: error_negative_seek).
std::int64_t seek(Handle handle, std::int64_t offset, Whence whence);
// Forces the file's data onto the disk.
bool flush_file(Handle handle);
// Forces the entries of the directory that holds the file (a rename or a new
// name there) onto the disk; a sync call for the fault injection.
bool flush_directory_of(std::string_view path);
// Makes the file end at the current position.
bool set_end(Handle handle);
// The size in bytes, or -1.
std::int64_t file_size(Handle handle);

// Byte-range locks belong to the open file (one open_file call), not to the
// process: two handles of one process conflict like two processes do, and
// closing one handle leaves the locks of the others alone. Offsets are 64-bit,
// so ranges near 2^31 and beyond are fine. A conflict fails with
// error_lock_violation; with LockWait::wait the call waits instead.
enum class LockKind { shared, exclusive };
enum class LockWait { fail_at_once, wait };
bool lock_range(Handle handle, std::int64_t offset, std::int64_t length, LockKind kind, LockWait wait);
bool unlock_range(Handle handle, std::int64_t offset, std::int64_t length);

struct FileInfo {
    bool directory = false;
    bool read_only = false;  // the owner may not write it
    bool others_may_read = false;  // its group or anyone else may read it
    bool others_may_write = false;  // its group or anyone else may write it
    std::int64_t size = 0;
    std::time_t modified = 0;  // time of the last change of the content
    std::uint32_t owner = 0;
};
std::optional<FileInfo> file_info(std::string_view path);
std::optional<FileInfo> file_info(Handle handle);
bool exists(std::string_view path);
// Whether both names reach one file (its device and number), whatever the
// names say: links and ".." are followed. False when either is not there.
bool same_file(std::string_view first, std::string_view second);

// Attributes and times.
bool set_read_only(std::string_view path, bool read_only);
bool set_modified_time(std::string_view path, std::time_t modified);
// The open file readable and writable by its owner alone, whatever the
// creation mask let through: for files that hold secrets.
bool keep_to_owner(Handle handle);

// Whole-file operations. With replace false an existing target fails with EEXIST.
bool copy_file(std::string_view from, std::string_view to, bool replace);
bool move_file(std::string_view from, std::string_view to, bool replace);
bool delete_file(std::string_view path);
bool create_directory(std::string_view path);
bool remove_directory(std::string_view path);

// The directory for temporary files: TMPDIR when it names one, else /tmp.
std::string temporary_directory();
// Creates a new empty file with a unique name made from the prefix in the
// directory, and answers its name.
std::optional<std::string> create_temporary_file(std::string_view directory, std::string_view prefix);

// The absolute form of a name, taken against the current directory, with "."
// and ".." and repeated separators resolved in the text (the file need not
// exist; links are not followed).
std::optional<std::string> full_path(std::string_view name);
std::optional<std::string> current_directory();
bool set_current_directory(std::string_view path);

// A search over the entries of one directory whose names match a pattern
// with "*" and "?" ("dir/*.txt"; "dir/*" for every entry, "." and ".." among
// them). first() on a missing directory fails with error_path_not_found, with
// no matching entry with ENOENT; next() at the end with error_no_more_files.
struct FoundFile {
    std::string name;
    bool directory = false;
    bool link = false;  // a symbolic link (directory tells what it leads to)
};

class FileFinder {
public:
    FileFinder();
    ~FileFinder();
    FileFinder(const FileFinder&) = delete;
    FileFinder& operator=(const FileFinder&) = delete;

    bool first(std::string_view pattern, FoundFile& found);
    bool next(FoundFile& found);
    void close();
    bool active() const;

private:
    struct Search;
    std::unique_ptr<Search> search_;
};

}  // namespace os
