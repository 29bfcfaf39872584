// New database files: a master for this object's number, an extract under its
// parent, and the rebuild of a database in a temporary file beside the old one,
// which then either replaces the old file or is thrown away.
#include "database/project/files/db_db.h"

#include <vector>

#include "database/dictionary/database_types.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/session_calls.h"
#include "database/kernel/interface/value_files.h"
#include "database/objects/kernel_error.h"
#include "database/project/files/db_element_fields.h"
#include "runtime/trace/mtr_entry.h"
#include "system/files/file_names.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"
#include "system/files/file_utilities.h"
#include "system/text/name_codes.h"

namespace {

constexpr std::string_view kTemporarySuffix = ".temp";

int32_t type_word(int32_t type) {
    const krv::DatabaseType* found = krv::database_type(type);
    return found == nullptr ? 0 : found->code;
}

// The file layer's form of a name: its length, then one character per word.
std::vector<int32_t> countedName(const std::string& name) {
    std::vector<int32_t> words{static_cast<int32_t>(name.size())};
    words.insert(words.end(), name.begin(), name.end());
    return words;
}

}  // namespace

// The kernel refused to write a new database into the file just made: the
// file goes again.
void DB_DB::refuseNewFile() {
    error_.Reset(43, 56);
    error_.Int(1, take_kernel_error());
    error_.Name(1, printName());
    int32_t status = 0;
    krv::FUDEL(fileToken_, status);
    openMode_ = "CLOSED";
    fileToken_ = 0;
}

bool DB_DB::deleteFileNamed(const std::string& name) {
    int32_t status = 0;
    krv::FIDEL(countedName(name), status);
    return status == 0;
}

bool DB_DB::create() {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::create");
    if (openMode_ != "CLOSED") return false;
    if (!openFileNew()) return false;
    if (keepsSecrets() && !krv::keep_file_to_owner(fileToken_)) {
        setFileError(0);
        int32_t status = 0;
        krv::FUDEL(fileToken_, status);
        openMode_ = "CLOSED";
        fileToken_ = 0;
        return false;
    }
    if (krv::db_create_master_db(number_, fileToken_, extractNumber_, type_word(type_), access_, {}, 0) == 0) {
        refuseNewFile();
        return false;
    }
    closeFile();
    return openWrite();
}

bool DB_DB::createExtract(int32_t session) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::createExtract");
    if (openMode_ != "CLOSED") return false;
    if (!constructParentExtract()) return false;
    DB_DB& parent = *parentExtract_;
    if (!parent.openFileRead()) {
        error_ = parent.error_;
        return false;
    }
    bool created = false;
    if (openFileNew()) {
        if (krv::db_create_extract_db(number_, parent.fileToken_, parent.extractNumber_, session, fileToken_,
                                      extractNumber_, variant_ ? 1 : 0, {}, 0) == 0) {
            refuseNewFile();
        } else {
            closeFile();
            created = true;
        }
    }
    parent.closeFile();
    return created;
}

// ---- Rebuilding -------------------------------------------------------------------------

bool DB_DB::createTemporaryFile(int32_t session) {
    if (!openFileRead()) return false;
    int32_t compaction = 0;
    std::vector<int32_t> buckets;
    int32_t nextBucket = 0;
    std::vector<int32_t> nextReferences;
    const bool read = headerInfo(extractNumber_, krv::kDbNacCountItem, compaction) &&
                      headerInfo(extractNumber_, krv::kDbBucketListItem, buckets) &&
                      headerInfo(extractNumber_, krv::kDbNextBucketItem, nextBucket) &&
                      headerInfo(extractNumber_, krv::kDbNextReferenceItem, nextReferences);
    closeFile();
    if (!read) return false;

    savedFileName_ = fileName_;
    fileName_ += kTemporarySuffix;
    // A temporary file that an ended rebuild left behind goes first.
    deleteFileNamed(fileName_);
    if (!(isExtract_ ? createExtract(session) : create())) {
        fileName_ = savedFileName_;
        savedFileName_.clear();
        return false;
    }
    // The buckets, the compaction number and the child extracts are written
    // into the file alone.
    if (!openFileWrite()) {
        abandonTemporaryFile();
        return false;
    }
    for (std::size_t i = 0; i + 1 < buckets.size(); i += 2) {
        const std::array<int32_t, 2> pair{buckets[i], buckets[i + 1]};
        if (krv::db_add_bucket(number_, extractNumber_, fileToken_, pair) == 0) {
            error_.Reset(43, 400);
            error_.Name(1, printName());
            error_.Int(1, take_kernel_error());
            abandonTemporaryFile();
            return false;
        }
    }
    if (!setCompactNumber(compaction + 1)) {
        abandonTemporaryFile();
        return false;
    }
    std::vector<DB_Element> children;
    const DB_Element element = dbele();
    if (!element.isNull() && !element->mrbGetAtt(krv::name_code("EXTCLS"), children)) children.clear();
    for (const DB_Element& child : children) {
        const int32_t childExtract = krv::dbele_integer(child, krv::name_code("EXTNO"));
        if (krv::db_insert_extract(number_, fileToken_, extractNumber_, childExtract) == 0) {
            error_.Reset(43, 414);
            error_.Name(1, printName());
            error_.Int(1, childExtract);
            krv::db_clear_error();
            abandonTemporaryFile();
            return false;
        }
    }
    if (!openWrite()) {
        abandonTemporaryFile();
        return false;
    }
    if (!setHeaderInfo(krv::kDbNextBucketItem, nextBucket) ||
        !setHeaderInfo(krv::kDbNextReferenceItem, nextReferences)) {
        abandonTemporaryFile();
        return false;
    }
    return true;
}

// A failed rebuild step: the temporary file goes and the proper name comes
// back, keeping the step's message.
void DB_DB::abandonTemporaryFile() {
    const MR_Message reason = error_;
    deleteTemporaryFile();
    error_ = reason;
}

bool DB_DB::deleteTemporaryFile() {
    if (!close()) return false;
    // Without a rebuild under way the file named is the database itself.
    if (savedFileName_.empty()) return true;
    deleteFileNamed(fileName_);
    fileName_ = savedFileName_;
    savedFileName_.clear();
    return true;
}

// The new file's data reach the disc first, then one rename puts it in the
// old file's place and the directory's entry follows it onto the disc: a crash
// at any point leaves the old or the new database under the proper name. On a
// failure before the rename the old file is untouched and this object still
// names the temporary file, so that another replace or deleteTemporaryFile can
// follow.
bool DB_DB::replaceWithTemporaryFile() {
    if (!close()) return false;
    // Without a rebuild under way there is nothing to put in place.
    if (savedFileName_.empty()) return false;
    if (!openFileWrite()) return false;
    if (!krv::FHFLSH(fileToken_) || !krv::FHSWIT(fileToken_, "CLOSED")) {
        setFileError(0);
        closeFile();
        return false;
    }
    const std::string_view proper = std::string_view(savedFileName_).substr(savedFileName_.starts_with('/') ? 1 : 0);
    if (!krv::rename_token_replacing(fileToken_, proper)) {
        setFileError(0);
        // Renamed, but the directory's entry could not be forced onto the
        // disc: the new database is under the proper name all the same.
        if (!krv::FIQXST(countedName(fileName_))) {
            fileName_ = savedFileName_;
            savedFileName_.clear();
        }
        closeFile();
        return false;
    }
    closeFile();
    fileName_ = savedFileName_;
    savedFileName_.clear();
    return true;
}
