// The file manager's buffers and tables: sources opened by name (shared by
// every scope reading the same name), and the library's file table.
#include "language/macro/sources/file_manager.h"

#include <algorithm>

#include "language/macro/diagnostics/engine_diagnostics.h"
#include "runtime/trace/trace_flags.h"
#include "support/lasting_record.h"
#include "system/files/file_tokens.h"
#include "system/files/file_utilities.h"

namespace krv {

ZEKFileManager& zek_file_manager() {
    static LastingRecord<ZEKFileManager> record;
    return record.get();
}

ZEKFileManager::~ZEKFileManager() = default;

bool ZEKFileManager::openSource(std::string_view name, SourceIterator& iterator, bool search) {
    // Buffers are matched by the name as given, not by path, so one already held is attached
    // whatever search says.
    const auto held = std::find_if(buffers_.begin(), buffers_.end(),
                                   [name](const std::unique_ptr<SourceBuffer>& b) { return b->name() == name; });
    if (held != buffers_.end()) {
        iterator.attach(**held);
        return true;
    }
    std::string path;
    if (search) {
        if (!findFile(name, path)) return false;
    } else {
        path = name;
    }
    // The whole name goes to the file layer, which refuses one it cannot
    // open as it stands rather than open a shortened one.
    int32_t token = 0;
    // A failed open returns before a buffer is made, leaving the list and the iterator untouched.
    if (!FHFNDC(path, "READ", "ST, READONLY, NOBLANKPAD", token)) return false;
    // File buffers go in front and input buffers at the back, so the search above meets a file's
    // buffer before an input buffer of the same name. The list holds pointers, so shifting its
    // entries does not move the buffers themselves.
    buffers_.insert(buffers_.begin(), std::make_unique<SourceBuffer>(token, std::string(name)));
    iterator.attach(*buffers_.front());
    return true;
}

void ZEKFileManager::newInputBuffer(std::string_view name, SourceIterator& iterator) {
    // No check is made for a name already held; with duplicates, openSource attaches the first in
    // the list.
    buffers_.push_back(std::make_unique<SourceBuffer>(std::string(name)));
    iterator.attach(*buffers_.back());
}

void ZEKFileManager::deleteBuffer(SourceBuffer* buffer) {
    // The match is by address, since names may repeat. Erasing the entry destroys the buffer, so
    // the caller's pointer is dead afterwards.
    const auto held = std::find_if(buffers_.begin(), buffers_.end(),
                                   [buffer](const std::unique_ptr<SourceBuffer>& b) { return b.get() == buffer; });
    if (held != buffers_.end()) buffers_.erase(held);
}

bool ZEKFileManager::findFile(std::string_view name, std::string& path) const {
    const auto found = files_.find(name);
    if (found == files_.end()) return false;
    // No separator is added, because relative_path brings its own slashes: "/lib", "/a/b/" and "x"
    // give "/lib/a/b/x".
    path = found->second->search_directory + found->second->relative_path + std::string(name);
    if ((trace_flag<kMacroEngineFlag>() & 16) != 0) {
        zek_error_stream(" file " + std::string(name) + " found in pathname " + path);
    }
    return true;
}

bool ZEKFileManager::addFile(std::string_view name, const DirectoryRecord& directory) {
    // An index file answers true although nothing is entered, so false means only that the name
    // was a duplicate.
    if (name == "zek.index" || name == "zek.tndex") {
        zek_error_stream("*** ZEKLIB WARNING: old format ZEK index - please rebuild index in directory:\n " +
                         directory.search_directory + directory.relative_path + "\r");
        return true;
    }
    // The table keeps the address of the directory record, not a copy, so the record must outlive
    // the entry and stay where it is.
    return files_.emplace(std::string(name), &directory).second;
}

std::string ZEKFileManager::list() const {
    std::string text = "***ZEK FILE MANAGER***\n";
    text += "\n\nNumber of search paths : " + std::to_string(search_directories_.size());
    for (const std::string& directory : search_directories_) text += "\n   " + directory;
    text += "\n\nNumber of directories : " + std::to_string(directories_.size());
    for (const auto& directory : directories_) text += "\n   " + directory->relative_path;
    text += "\n\nNumber of files : " + std::to_string(files_.size());
    // The map is ordered, so files are listed by name, while the search paths and directories
    // above keep the order of their vectors.
    for (const auto& file : files_) text += "\n   " + file.first;
    return text;
}

void ZEKFileManager::empty_tables() {
    search_directories_.clear();
    files_.clear();
}

// The tables are emptied first because addFile keeps an entry it already holds, and a stale
// directory would otherwise win over the one just read.
void ZEKFileManager::reloadIndex() {
    empty_tables();
    loadIndex();
}

// The mode sets the reach of the rebuild: 1 for every search directory, 0 for the first alone.
void ZEKFileManager::rehashAll() { rehash(1); }

void ZEKFileManager::rehashFirst() { rehash(0); }

}  // namespace krv
