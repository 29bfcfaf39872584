// The file-name form of a project's databases.
#include "system/text/database_file_names.h"

#include <string>

#include "system/text/text_utilities.h"

namespace krv {
namespace {

std::string padded_number(int32_t value, int digits) {
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    return text;
}

std::string database_part(int32_t database) {
    switch (database) {
    case 8191: return "sys";
    case 8190: return "com";
    case 8189: return "mis";
    case 8188: return "plz";
    default: return padded_number(database, database < 1000 ? 3 : 4);
    }
}

}  // namespace

void DBFNAM(std::span<int32_t> name, int32_t& count, int32_t area, int32_t database, std::string_view project) {
    std::string code(project.substr(0, 3));
    code.resize(3, ' ');
    std::string lower = code;
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    std::string text = "/%" + code + padded_number(area, 3) + "%/" + lower + database_part(database);
    count = TXTINT(text, name);
}

}  // namespace krv
