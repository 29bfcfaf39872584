/*
 * Opens and closes the schema file of each database type and registers it with the kernel as that
 * type's template. A schema passes through three steps: the file is opened, the kernel accepts its
 * token, and the version found must equal the one in the type table. The manager runs this over
 * all rows and gathers the failures in last_error_, which each open-all or close-all starts
 * afresh. A non-zero file token is what marks a schema as open, so repeated calls do no work
 * twice.
 */
#include "database/objects/db_schema_manager.h"

#include <array>
#include <string_view>
#include <utility>

#include "database/dictionary/database_types.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/value_files.h"
#include "database/objects/kernel_error.h"
#include "runtime/trace/mtr_entry.h"
#include "system/files/file_tokens.h"

namespace {

// Module 43's messages of the schema files.
constexpr int kKernelRefusedTemplate = 420;
constexpr int kFileNotOpened = 421;
constexpr int kFileNotClosed = 422;
constexpr int kKernelKeptTemplate = 423;
constexpr int kWrongVersion = 424;

// The one row whose schema a project can do without.
constexpr std::size_t kOptionalRow = 12;

// The file layer's text for its last failure, without trailing blanks.
std::string file_status_text() {
    std::array<char, 119> text{};
    krv::FLSTXC(text);
    std::string_view view(text.data(), text.size());
    // The last non-blank position is an index, hence the 1 added for the length: "BUSY" followed
    // by blanks gives 3, so four characters are kept. A text of blanks alone gives an empty
    // string.
    const auto end = view.find_last_not_of(' ');
    return std::string(end == std::string_view::npos ? std::string_view() : view.substr(0, end + 1));
}

}  // namespace

DB_DBSchema::DB_DBSchema(int32_t type_code, int32_t type_number, int32_t version, std::string short_name,
                         std::string long_name)
    : type_code_(type_code),
      type_number_(type_number),
      version_(version),
      short_name_(std::move(short_name)),
      long_name_(std::move(long_name)) {}

bool DB_DBSchema::openSchema(MR_Message& message) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DBSchema::openSchema");
    // An open schema is accepted without reading its version again.
    if (file_token_ != 0) return true;
    const std::string path = "%MUVOEXE%/" + short_name_ + ".dat";
    if (!krv::FHFIND(path, "OLD,READ", "DB,BL 512", file_token_)) {
        // Zeroed so that a failed open cannot be taken for an open schema by the next call.
        file_token_ = 0;
        message.Reset(kDatabaseMessageModule, kFileNotOpened);
        message.Name(1, short_name_);
        message.Name(2, file_status_text());
        return false;
    }
    if (!krv::db_open_template_db(type_code_, file_token_)) {
        message.Reset(kDatabaseMessageModule, kKernelRefusedTemplate);
        message.Int(1, take_kernel_error());
        message.Name(1, long_name_);
        // The kernel did not take the template, so only the file is released here, not through
        // closeSchema(), which would also ask the kernel to close it.
        krv::FHLOSE(file_token_, "KEEP");
        return false;
    }
    // The version is checked whatever the trace flags say: a schema of
    // another version would let the kernel misread every database of the
    // type. A version that cannot be read counts as a wrong one.
    int32_t found = 0;
    if (!krv::db_get_template_header_info(file_token_, krv::kDbSubversionItem, found)) {
        krv::db_clear_error();
        // An unreadable version is thus reported as 0 in the message.
        found = 0;
    }
    if (found != version_) {
        message.Reset(kDatabaseMessageModule, kWrongVersion);
        message.Int(1, found);
        message.Int(2, version_);
        message.Name(1, long_name_);
        // By now the kernel holds the template as well as the file, so both have to be given up.
        closeSchema(message);
        return false;
    }
    return true;
}

bool DB_DBSchema::closeSchema(MR_Message& message) {
    if (file_token_ == 0) return true;
    bool closed = true;
    // The kernel lets go of the template before the file under it is closed, the reverse of
    // opening. A refusal does not stop the file from being closed, but the result is still false.
    if (!krv::db_close_template_db(type_code_)) {
        message.Reset(kDatabaseMessageModule, kKernelKeptTemplate);
        message.Int(1, take_kernel_error());
        message.Name(1, long_name_);
        closed = false;
    }
    if (!krv::FHLOSE(file_token_, "KEEP")) {
        message.Reset(kDatabaseMessageModule, kFileNotClosed);
        message.Name(1, short_name_);
        message.Name(2, file_status_text());
        closed = false;
    }
    return closed;
}

DB_DBSchemaMngr::DB_DBSchemaMngr() {
    schemas_.reserve(krv::database_type_table.size());
    // Rows keep the order of the type table; openAllSchemas() relies on it, as it knows the
    // optional schema by its index.
    for (const krv::DatabaseType& type : krv::database_type_table) {
        schemas_.emplace_back(type.code, type.number, type.version, std::string(type.file), std::string(type.title));
    }
}

DB_DBSchemaMngr& DB_DBSchemaMngr::instance() {
    static DB_DBSchemaMngr manager;
    return manager;
}

bool DB_DBSchemaMngr::openAllSchemas() {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DBSchemaMngr::openAllSchemas");
    last_error_.Reset(true);
    bool all = true;
    for (std::size_t row = 0; row < schemas_.size(); ++row) {
        MR_Message scratch;
        // openSchema() stands first in the test so that the optional row is tried too. If row 12
        // fails, its message is dropped and the result can still be true; a failure in row 3 is
        // embedded and makes it false.
        if (schemas_[row].openSchema(scratch) || row == kOptionalRow) continue;
        last_error_.EmbedMessage(scratch);
        all = false;
    }
    return all;
}

bool DB_DBSchemaMngr::closeAllSchemas() {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DBSchemaMngr::closeAllSchemas");
    last_error_.Reset(true);
    bool all = true;
    for (DB_DBSchema& schema : schemas_) {
        MR_Message scratch;
        // A schema that was never opened counts as closed, so a missing optional one does not
        // spoil the result.
        if (schema.closeSchema(scratch)) continue;
        last_error_.EmbedMessage(scratch);
        all = false;
    }
    return all;
}
