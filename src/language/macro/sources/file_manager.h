#pragma once
// The macro library's file manager, as far as the scopes need it: the list of
// open source buffers, input-stream buffers made by name, and the opening of
// a library file as a source. A single engine-wide object.
// Implemented in pending.cpp (the library search and its index files are not
// built: no file is found).
#include <memory>
#include <string_view>
#include <vector>

#include "language/macro/sources/source_buffer.h"

namespace krv {

class ZEKFileManager {
public:
    // Attaches the iterator to the buffer of that name, or to a new buffer
    // over the file (found on the library path when search is set); false
    // when there is no such file.
    bool openSource(std::string_view name, SourceIterator& iterator, bool search);
    // A new input-stream buffer of that name at the end of the list, attached.
    void newInputBuffer(std::string_view name, SourceIterator& iterator);
    // Takes the buffer out of the list and deletes it; a buffer the list does
    // not hold is left to its owner.
    void deleteBuffer(SourceBuffer* buffer);
    int32_t bufferCount() const { return static_cast<int32_t>(buffers_.size()); }

private:
    std::vector<std::unique_ptr<SourceBuffer>> buffers_;
};

ZEKFileManager& zek_file_manager();

}  // namespace krv
