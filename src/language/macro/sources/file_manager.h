#pragma once
// The macro library's file manager: the open source buffers of the scopes,
// the search directories of ZEKLIB, the directories their index files list
// and the table from file name to directory, through which a library file is
// found by its name without searching the disk. A single engine-wide object.
// Implemented in file_manager.cpp, library_loading.cpp and method_lookup.cpp.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "language/macro/sources/source_buffer.h"
#include "system/files/file_tokens.h"

namespace krv {

class ZEKLocalVariableStore;
class ZEKMethod;

class ZEKFileManager {
public:
    static constexpr std::size_t kLongestFileName = 71;
    // What the file layer takes: a library as deep as its folder lies.
    static constexpr std::size_t kLongestPathName = krv::kLongestFileName;

    // A directory an index lists: its search directory and its path below it
    // ("/" for the search directory itself, else "/a/b/").
    struct DirectoryRecord {
        std::string search_directory;
        std::string relative_path;
    };

    ZEKFileManager() = default;
    ~ZEKFileManager();
    ZEKFileManager(const ZEKFileManager&) = delete;
    ZEKFileManager& operator=(const ZEKFileManager&) = delete;

    // Attaches the iterator to the buffer of that name, or to a new buffer
    // over the file (found on the library path when search is set, else the
    // name is the path); false when there is no such file.
    bool openSource(std::string_view name, SourceIterator& iterator, bool search);
    // A new input-stream buffer of that name at the end of the list, attached.
    void newInputBuffer(std::string_view name, SourceIterator& iterator);
    // Takes the buffer out of the list and deletes it; a buffer the list does
    // not hold is left to its owner.
    void deleteBuffer(SourceBuffer* buffer);
    int32_t bufferCount() const { return static_cast<int32_t>(buffers_.size()); }

    // ---- The library ------------------------------------------------------------------------
    // The path of a file the table holds (the name as given: callers give
    // lower case).
    bool findFile(std::string_view name, std::string& path) const;
    // False for a name already held (the first stays); the index files
    // themselves are not entered, with the old-format warning.
    bool addFile(std::string_view name, const DirectoryRecord& directory);
    // Reads the indexes of every directory of ZEKLIB into the tables,
    // building an index that is missing.
    void loadIndex();
    void reloadIndex();
    // Rebuilds the index of every search directory (or of the first) and
    // reloads.
    void rehashAll();
    void rehashFirst();
    // The tables as text, for the library listing.
    std::string list() const;
    int32_t fileCount() const { return static_cast<int32_t>(files_.size()); }
    int32_t directoryCount() const { return static_cast<int32_t>(directories_.size()); }

    // ---- Method definitions in object files -------------------------------------------------
    // Opens the source and stands its iterator on the first DEFINE METHOD
    // line, to be read next.
    bool openAtDefineMethod(std::string_view name, SourceIterator& iterator, bool search);
    // Opens the source and stands its iterator on the definition of the
    // method with the overload's argument types, trying the line the overload
    // recorded first and recording the line where it was found.
    bool openMethod(std::string_view name, std::string_view method, ZEKMethod& overload, SourceIterator& iterator,
                    bool search, const ZEKLocalVariableStore& store);

private:
    void rehash(int32_t mode);
    void empty_tables();

    std::vector<std::unique_ptr<SourceBuffer>> buffers_;
    std::vector<std::string> search_directories_;
    std::vector<std::unique_ptr<DirectoryRecord>> directories_;
    std::map<std::string, const DirectoryRecord*, std::less<>> files_;
};

ZEKFileManager& zek_file_manager();

// Whether the line is the definition of the method (an upper-case name) with
// the overload's argument types; a line ending in "$" goes on with the next
// line of the iterator, which the line then holds.
bool matchesMethodDefinition(SourceIterator& iterator, CommandText& line, std::string_view method,
                             const ZEKMethod& overload, const ZEKLocalVariableStore& store);

}  // namespace krv
