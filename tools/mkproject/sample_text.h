#pragma once
// The authored text of a sample project (data/sample/<code>/): the list of its
// databases and, for each database, its element tree. The format is
// documented at the head of data/sample/ABC/databases.txt; the reader checks
// everything that can be checked without the kernel and names the file and
// line of every fault. Implemented in sample_text_reader.cpp.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mkproject {

struct Place {
    std::string file;
    int line = 0;
};

struct SourceError {
    Place place;
    std::string text;
};

// One value of an attribute setting, as written.
struct Scalar {
    enum class Kind { integer, real, text, logical, reference, null };
    Kind kind = Kind::integer;
    int32_t integer = 0;
    double real = 0.0;
    bool logical = false;
    std::string text;  // a text, or the name a reference names
};

struct Value {
    bool array = false;
    bool row = false;           // a table row: items is its first group
    std::vector<Scalar> items;  // exactly one unless array or row
    std::vector<Scalar> second;  // a row's second group
};

// An attribute's value, or with rule set the rule stored on the attribute:
// the words of its record (status, result kind, the compiled expression).
struct Setting {
    std::string attribute;
    Value value;
    bool rule = false;
};

// An element line, or an insert line ("+ /name") that puts an element made
// elsewhere in the file into its owner's members list.
struct ElementLine {
    int line = 0;
    bool insert = false;
    std::string type;  // empty for an insert
    std::string name;  // the stored name ("/..."), empty when none is given
    std::vector<Setting> settings;
    std::vector<ElementLine> members;
};

struct DatabaseContent {
    std::string file;
    std::vector<ElementLine> worlds;
    // The references to names the file does not make, with the first line
    // of each: they must name elements of the databases made before it.
    std::map<std::string, int> outside;
};

// The kinds of database a list line can name besides a DB element.
enum class DatabaseKind { system, comms, misc, plurion, described };

struct DatabaseEntry {
    int line = 0;
    int32_t number = 0;
    DatabaseKind kind = DatabaseKind::described;
    std::string element;  // the DB element's stored name, for a described one
    int32_t type = 0;
    int32_t access = 0;  // 0 update, 1 multiwrite, 2 overwrite
    std::string content_file;
};

struct DatabaseList {
    std::string file;
    std::string project;  // three letters A to Z
    std::vector<DatabaseEntry> databases;
};

// Each reader fills its result and answers true, or answers false with at
// least one error appended (the result is then incomplete).
bool read_database_list(std::string_view text, std::string_view file, DatabaseList& list,
                        std::vector<SourceError>& errors);
bool read_database_content(std::string_view text, std::string_view file, DatabaseContent& content,
                           std::vector<SourceError>& errors);

// "file:line: text".
std::string describe(const SourceError& error);

}  // namespace mkproject

namespace mkproject {

// The locations of the multi-location form of a sample project
// (data/sample/<code>/locations.txt, its format at its head).
struct LocationEntry {
    int line = 0;
    std::string id;           // three letters A to Z
    std::string folder;       // its project folder's name
    std::string description;
};

struct PrimaryEntry {
    int line = 0;
    std::string database;  // a DB element's stored name
    std::string location;
};

struct ExtractEntry {
    int line = 0;
    std::string name;   // the extract's DB element
    int32_t extract = 0;
    std::string owner;  // the master's DB element
    int32_t file_number = 0;
    std::string location;
};

struct LocationList {
    std::string file;
    std::vector<LocationEntry> locations;  // the hub first
    int32_t first_transaction_database = 0;
    std::vector<PrimaryEntry> primaries;
    std::vector<ExtractEntry> extracts;
};

bool read_location_list(std::string_view text, std::string_view file, LocationList& list,
                        std::vector<SourceError>& errors);

}  // namespace mkproject
