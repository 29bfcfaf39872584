// What each kind of database object answers, and how an ordinary database
// takes its description from its DB element.
#include <array>

#include "database/changes/dbscroutines/work_notifications.h"
#include "system/text/name_codes.h"
#include "database/project/session/db_extract_index.h"
#include "database/project/files/db_db.h"
#include "database/project/files/db_element_fields.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"
#include "system/files/project_id.h"

namespace {

std::string current_project_code() {
    std::array<int32_t, 3> letters{};
    krv::UQPROJ(letters);
    std::string code;
    for (const int32_t letter : letters) code += static_cast<char>(letter & 0xFF);
    return code;
}

// The stored access mode: 1 multiwrite, 2 overwrite; a controlled database
// (3) is updated as one of mode 0, and so is any other code.
int32_t access_code(int32_t stored, bool& controlled) {
    constexpr int32_t kControlled = 3;
    if (stored == 1 || stored == 2) return stored;
    if (stored == kControlled) controlled = true;
    return 0;
}

constexpr int32_t kDamagedDescription = 468;

// The attributes of a DB element that numbers, file names and open codes
// are made from, each with the range it can hold (0 standing for an
// attribute left unset where the object has a default for it). The access
// and claim codes are left out: any other code has a meaning of its own.
struct DescriptionRange {
    std::string_view attribute;
    int32_t code;
    int32_t lowest;
    int32_t highest;
};
#define KRV_RANGE(name, lowest, highest) DescriptionRange{name, krv::name_code(name), lowest, highest}
// The concurrency is the hundreds of a file open code.
constexpr DescriptionRange kDescriptionRanges[] = {
    KRV_RANGE("DBNO", 1, 8191),  KRV_RANGE("CRCY", 0, 9),   KRV_RANGE("ISTYP", 0, 13),
    KRV_RANGE("EXTNO", 0, 8191), KRV_RANGE("AREA", 0, 999), KRV_RANGE("FINO", 0, 9999),
};
#undef KRV_RANGE

// A value out of its range is a damaged system database, named as such
// before any of it reaches a file name or an open code.
bool description_in_range(const DB_Element& dbele, MR_Message& error) {
    for (const DescriptionRange& range : kDescriptionRanges) {
        const int32_t value = krv::dbele_integer(dbele, range.code);
        if (value >= range.lowest && value <= range.highest) continue;
        error.Reset(43, kDamagedDescription);
        error.Name(1, std::string(range.attribute));
        error.Name(2, krv::dbele_name(dbele));
        error.Int(1, value);
        return false;
    }
    return true;
}

}  // namespace

// ---- DB_DBGen ------------------------------------------------------------------

bool DB_DBGen::setFromDbele(const DB_Element& dbele) {
    if (!krv::is_db_element(dbele)) {
        krv::set_not_a_db_element(error_, dbele);
        return false;
    }
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DBGen::setFromDbele");
    if (!description_in_range(dbele, error_)) return false;
    // The name that the database is shown and opened by must be its own.
    if (const std::string name = krv::dbele_name(dbele); !krv::dbele_name_leads_back(dbele, name)) {
        krv::set_name_leads_elsewhere(error_, dbele);
        return false;
    }
    using krv::name_code;
    dbele_ = dbele;
    number_ = krv::dbele_integer(dbele, name_code("DBNO"));
    concurrency_ = krv::dbele_integer(dbele, name_code("CRCY"));
    claimMode_ = krv::dbele_integer(dbele, name_code("CLAI"));
    type_ = krv::dbele_integer(dbele, name_code("ISTYP"));
    extractNumber_ = krv::dbele_integer(dbele, name_code("EXTNO"));
    if (extractNumber_ == 0) extractNumber_ = 1;
    const DB_Element extractOwner = krv::dbele_reference(dbele, name_code("EXTOWN"));
    isExtract_ = !extractOwner.isNull() && extractOwner->isValid();
    const DB_Element owner = dbele->owner();
    isWorking_ = krv::is_element_of_type(owner, name_code("EXTLI"));
    controled_ = krv::dbele_logical(dbele, name_code("LCTROL"), false);
    variant_ = krv::dbele_logical(dbele, name_code("LVAR"), false);
    plurionPrimary_ = krv::dbele_logical(dbele, name_code("ISPRIM"), true);
    access_ = access_code(krv::dbele_integer(dbele, name_code("DBACC")), controled_);
    resetFileName();
    return true;
}

std::string DB_DBGen::name() const {
    if (isWorking_ && parentExtract_ != nullptr) return parentExtract_->name();
    return krv::dbele_name(dbele_);
}

std::string DB_DBGen::printName() const {
    const std::string full = name();
    return full.empty() ? full : full.substr(1);
}

int32_t DB_DBGen::fino() const { return krv::dbele_integer(dbele_, krv::name_code("FINO")); }

bool DB_DBGen::foreign() const {
    std::string code;
    return krv::dbele_foreign_project(dbele_, code);
}

int32_t DB_DBGen::area() const { return krv::dbele_integer(dbele_, krv::name_code("AREA")); }

std::string DB_DBGen::project() const {
    std::string code;
    if (krv::dbele_foreign_project(dbele_, code)) return code;
    return current_project_code();
}

// ---- The administration databases ------------------------------------------------

DB_DBAdmin::DB_DBAdmin(int32_t number, int32_t type, int32_t access) {
    number_ = number;
    type_ = type;
    access_ = access;
}

std::string DB_DBAdmin::project() const { return current_project_code(); }

DB_DBSystem::DB_DBSystem(std::string_view location) : DB_DBAdmin(8191, 10, 1) {
    std::string suffix = "sys";
    if (!location.empty()) {
        suffix += '_';
        for (const char c : location) suffix += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
    }
    resetFileName(suffix);
    addToDBLookup();
}

void DB_DBSystem::specialCaseGetwork() {
    viewSession_ = currentSession();
    krv::SCGET(number_);
    DB_ExtractIndex::reset();
}

DB_DBPlurion::DB_DBPlurion() : DB_DBAdmin(8188, 11, 1) {
    resetFileName("plz");
    addToDBLookup();
}

DB_DBComms::DB_DBComms() : DB_DBAdmin(8190, 3, 2) {
    resetFileName("com");
    addToDBLookup();
}

DB_DBMisc::DB_DBMisc() : DB_DBAdmin(8189, 5, 2) {
    extractNumber_ = 1;
    resetFileName("mis");
    addToDBLookup();
}

// ---- DB_DBFile ---------------------------------------------------------------------

std::string DB_DBFile::name() const {
    switch (number_) {
        case 8188: return "Plurion DB";
        case 8191: return "System DB";
        case 8189: return "Miscellaneous DB";
        case 8190: return "Communication DB";
        default: return "Unknown";
    }
}
