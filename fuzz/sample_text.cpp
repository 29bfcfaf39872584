// The reader of a sample project's authored text: the list of databases, a
// database's element tree and the list of locations, each from the same
// bytes.
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "sample_text.h"

using krv::fuzzing::require;

namespace {

// Holds a reader's answer to its error list in both directions: a true answer with errors listed
// fails, and so does a false answer with none. Each error must also carry the file name given to
// the reader and a line counted from one.
void check_errors(bool read, const std::vector<mkproject::SourceError>& errors, std::string_view file) {
    require(read == errors.empty(), "a refusal comes with its reasons, acceptance with none");
    for (const mkproject::SourceError& error : errors) {
        require(error.place.file == file && error.place.line > 0 && !error.text.empty(), "every fault names its line");
    }
}

// Walks the tree depth first. The names must already hold the whole file, because a reference or
// an insert may stand before the line that makes its element. Only the outermost call passes top
// as true, so an insert is refused among the worlds but allowed at any depth below.
void check_tree(const std::vector<mkproject::ElementLine>& lines, const std::set<std::string>& names,
                const std::map<std::string, int>& outside, bool top) {
    for (const mkproject::ElementLine& line : lines) {
        require(line.line > 0, "every element keeps its line");
        // An insert repeats a name that another line makes, so it carries no members of its own,
        // and the checks on type and settings below are skipped for it.
        if (line.insert) {
            require(!top && names.count(line.name) == 1 && line.members.empty(), "an insert names a made element");
            continue;
        }
        require(!line.type.empty() && line.type.size() <= 6, "an element type of one to six letters");
        // A name is a path, or a quoted name that is no path (the index
        // element of a dictionary database): either way at most 120.
        require(line.name.size() <= 120, "a stored name");
        for (const mkproject::Setting& setting : line.settings) {
            const mkproject::Value& value = setting.value;
            // An array or a table row may have any number of items, even none; a value that is
            // neither must have exactly one.
            require(value.array || value.row || value.items.size() == 1, "a single value is one item");
            require(value.row || value.second.empty(), "only a table row has a second group");
            for (const auto* group : {&value.items, &value.second}) {
                for (const mkproject::Scalar& item : *group) {
                    // Items of other kinds pass at the first test; a reference needs its text
                    // among the file's names or as a key of the outside map.
                    require(item.kind != mkproject::Scalar::Kind::reference || names.count(item.text) == 1 ||
                                outside.count(item.text) == 1,
                            "a reference names an element of the file or is listed for the databases before");
                    require(!value.row || item.kind == mkproject::Scalar::Kind::integer ||
                                item.kind == mkproject::Scalar::Kind::reference,
                            "a table row holds whole numbers and references");
                }
            }
        }
        check_tree(line.members, names, outside, false);
    }
}

// Inserts are left out, since they repeat a name and would fail as duplicates; unnamed elements
// are left out too, so any number of them may occur.
void collect_names(const std::vector<mkproject::ElementLine>& lines, std::set<std::string>& names) {
    for (const mkproject::ElementLine& line : lines) {
        if (!line.insert && !line.name.empty()) require(names.insert(line.name).second, "names are unique");
        collect_names(line.members, names);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    mkproject::DatabaseList list;
    std::vector<mkproject::SourceError> errors;
    const bool list_read = mkproject::read_database_list(text, "databases.txt", list, errors);
    check_errors(list_read, errors, "databases.txt");
    if (list_read) {
        require(list.project.size() == 3, "a project code of three letters");
        for (const mkproject::DatabaseEntry& entry : list.databases) {
            require(entry.number >= 1 && entry.number <= 8191 && entry.type >= 1 && entry.type <= 13 &&
                        entry.access >= 0 && entry.access <= 2 && !entry.content_file.empty(),
                    "every database line is in range");
        }
    }

    mkproject::DatabaseContent content;
    // The list is shared by the three reads: errors left from a refused one would make
    // check_errors fail the next accepted one.
    errors.clear();
    const bool content_read = mkproject::read_database_content(text, "content.txt", content, errors);
    check_errors(content_read, errors, "content.txt");
    if (content_read) {
        std::set<std::string> names;
        // Must come before check_tree, which looks names up in the finished set.
        collect_names(content.worlds, names);
        check_tree(content.worlds, names, content.outside, true);
    }

    mkproject::LocationList locations;
    errors.clear();
    const bool locations_read = mkproject::read_location_list(text, "locations.txt", locations, errors);
    check_errors(locations_read, errors, "locations.txt");
    if (locations_read) {
        require(locations.locations.size() >= 2 && locations.locations.size() <= 9, "two to nine locations");
        std::set<std::string> ids;
        for (const mkproject::LocationEntry& location : locations.locations) {
            // The insertion both catches a repeated identifier and fills the set that the extracts
            // are checked against below.
            require(location.id.size() == 3 && ids.insert(location.id).second, "unique three-letter identifiers");
            // A slash anywhere or the exact name ".." fails: "a/b" is refused, "a..b" passes.
            require(!location.folder.empty() && location.folder.find('/') == std::string::npos &&
                        location.folder != "..",
                    "a folder name is no path");
        }
        for (const mkproject::ExtractEntry& extract : locations.extracts) {
            require(extract.extract >= 2 && ids.count(extract.location) == 1, "an extract of a listed location");
        }
    }
    return 0;
}
