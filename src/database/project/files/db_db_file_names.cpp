// Database file names in the project area, and objects made from a file name.
#include <cstdio>
#include <memory>

#include "database/dictionary/database_types.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/session_calls.h"
#include "database/project/files/db_db.h"
#include "database/project/files/db_element_fields.h"
#include "system/files/file_tokens.h"
#include "system/text/name_codes.h"

namespace {

// Pads with zeros to at least the given width and never cuts a longer value: with 3 digits, 7
// gives "007" and 1234 gives "1234".
void append_padded(int32_t value, int digits, std::string& name) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", digits, static_cast<int>(value));
    name += text;
}

// Whether the file of a name in the file layer's syntax exists; the test
// opens and closes it.
bool file_exists(const std::string& name) {
    // The lookup drops the first character, so a name needs at least two; a length outside 2 to 50
    // counts as no file.
    if (name.size() < 2 || name.size() > 50) return false;
    int32_t token = 0;
    if (!krv::FHFIND(std::string_view(name).substr(1), "OLD,CLOSED", "DB,BL 512", token)) return false;
    krv::FHLOSE(token, "KEEP");
    return true;
}

}  // namespace

// Appends without clearing, so callers pass an empty string. Project ABC with area 0 gives
// "/%ABC000%/abc", to which the caller adds the last part.
void DB_DB::makeFileName(int32_t area, std::string& name) const {
    const std::string code = project();
    name += "/%";
    name += code;
    append_padded(area, 3, name);
    name += "%/";
    // Only letters change case: a digit in the code stays a digit.
    for (const char c : code) name += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

void DB_DBGen::appendDBFileName(int32_t fino, std::string& name) { append_padded(fino, 3, name); }

void DB_DBGen::appendExtractFileName(int32_t number, int32_t extract, std::string& name) {
    append_padded(number, 4, name);
    name += '_';
    append_padded(extract, 4, name);
}

// Reads number_, extractNumber_ and dbele_, so setFromDbele calls it last. For project ABC, area
// 0, database 12 and extract 1, file number 0 gives "/%ABC000%/abc0012_0001" and file number 7
// gives "/%ABC000%/abc007".
void DB_DBGen::resetFileName() {
    std::string name;
    makeFileName(area(), name);
    const int32_t file = fino();
    if (file == 0) {
        appendExtractFileName(number_, extractNumber_, name);
    } else {
        appendDBFileName(file, name);
        // Only a foreign database is looked up on disk. If neither form exists, the one with the
        // file number stays.
        if (foreign() && !file_exists(name)) {
            std::string extractForm;
            makeFileName(area(), extractForm);
            appendExtractFileName(number_, extractNumber_, extractForm);
            if (file_exists(extractForm)) name = extractForm;
        }
    }
    fileName_ = name;
}

bool DB_DBGen::constructFileName(const DB_Element& dbele, std::vector<int32_t>& words) const {
    using krv::name_code;
    std::string name;
    makeFileName(krv::dbele_integer(dbele, name_code("AREA")), name);
    const int32_t file = krv::dbele_integer(dbele, name_code("FINO"));
    if (file != 0) {
        appendDBFileName(file, name);
    } else {
        // An unset extract number counts as 1, as in setFromDbele, so the name ends in "_0001".
        const int32_t extract = krv::dbele_integer(dbele, name_code("EXTNO"));
        appendExtractFileName(krv::dbele_integer(dbele, name_code("DBNO")), extract == 0 ? 1 : extract, name);
    }
    // The result is the length followed by one character code per word: "/%A" would give 3, 47,
    // 37, 65. A name over the limit returns false with words empty.
    words.clear();
    if (name.size() > kMaxFileNameLength) return false;
    words.push_back(static_cast<int32_t>(name.size()));
    for (const char c : name) words.push_back(static_cast<unsigned char>(c));
    return true;
}

void DB_DBAdmin::resetFileName(std::string_view suffix) {
    std::string name;
    makeFileName(0, name);
    name += suffix;
    fileName_ = name;
}

// Opens the file just long enough to read its description, then registers the object under the
// number found there. On failure it returns null with the reason in error, and the unique_ptr
// frees the new object.
DB_DB* DB_DB::constructFromFileName(const std::string& name, MR_Message& error) {
    auto created = std::make_unique<DB_DBFile>();
    created->fileName_ = name;
    created->concurrency_ = 3;
    if (!created->openFileRead()) {
        error = created->error_;
        return nullptr;
    }
    int32_t number = 0;
    int32_t extract = 0;
    int32_t typeWord = 0;
    int32_t fileSize = 0;
    int32_t lastWriter = 0;
    int32_t access = 0;
    const bool read = krv::db_get_file_info(created->fileToken_, number, extract, typeWord, fileSize, lastWriter, access) != 0;
    if (!read || number < 1 || number > 8191) {
        error.Reset(43, 45);
        // The kernel's code must be taken before db_clear_error below; 0 here means the file was
        // read but its number is out of range.
        error.Int(1, read ? 0 : krv::db_last_error());
        error.Name(1, name);
        krv::db_clear_error();
        created->closeFile();
        return nullptr;
    }
    created->number_ = number;
    created->extractNumber_ = extract;
    created->access_ = access;
    const krv::DatabaseType* type = krv::database_type_of_code(typeWord);
    created->type_ = type == nullptr ? -1 : type->number;
    created->closeFile();
    if (access == 0) created->concurrency_ = 2;

    // The lookup holds one object per number. The same file name returns the registered object and
    // drops the new one; another name has to be closed and removed before the new object can take
    // its place.
    DB_DB* registered = findDB(number);
    if (registered != nullptr) {
        if (registered->fileName_ == name) return registered;
        registered->saveWork("Default comment");
        if (!registered->close()) {
            error.Reset(43, 394);
            error.Name(1, registered->printName());
            return nullptr;
        }
        registered->removeFromDBLookup();
    }
    created->addToDBLookup();
    // The displaced object is not deleted but stays reachable through replacedDB_, which is null
    // if the number was free.
    created->replacedDB_ = registered;
    return created.release();
}
