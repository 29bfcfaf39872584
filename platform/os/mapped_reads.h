#pragma once
// Positioned reads of a file that is read often, served by copying from a
// shared read-only mapping of it instead of a call of the system each: the
// bytes are those of the same page cache that pread reads, so this process's
// and other processes' writes are seen as soon as pread would see them.
//
// A mapping only serves bytes the file is known to hold (those below the end
// of its last read or write through the handle), and none in the file's last
// page of memory. A file that another process cut shorter since faults on the
// bytes it lost, and on the first byte of the page of memory after them,
// which every copy reads too; the fault is caught, the mapping serves nothing
// more until reads show the bytes again, and the read goes to the system,
// which answers what it would have answered without the mapping.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/os/files.h"

namespace os {

// Copies count bytes from offset when the mapping can; false leaves the read
// to the system.
bool read_from_mapping(Handle handle, void* bytes, std::size_t count, std::int64_t offset);
bool read_pieces_from_mapping(Handle handle, std::span<const Piece> pieces, std::int64_t offset);
// What a read or write through the system showed: the file holds the bytes up
// to offset + count.
void note_file_holds(Handle handle, std::int64_t offset, std::int64_t count);
// The file was cut at the handle's position.
void forget_mapping(Handle handle);
// The handle is being closed: its mapping is kept, a few at a time, for the
// next handle of the same file to serve its reads from at once.
void park_mapping(Handle handle);

}  // namespace os
