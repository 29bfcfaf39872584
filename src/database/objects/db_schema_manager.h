#pragma once
// The schema files of the thirteen database types: each row of the manager's
// table opens its file from the installation folder (MUVOEXE), hands it to
// the kernel as the type's template and checks the version it declares.
// Implemented in db_schema_manager.cpp.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/messages/mr_message.h"

// One database type and the state of its schema file.
class DB_DBSchema {
public:
    DB_DBSchema(int32_t type_code, int32_t type_number, int32_t version, std::string short_name,
                std::string long_name);

    // True when the schema is open (already, or now); a failure leaves its
    // reason in message and the file closed.
    bool openSchema(MR_Message& message);
    // True when the schema is closed (already, or now) without a failure.
    bool closeSchema(MR_Message& message);

    int32_t typeCode() const { return type_code_; }
    int32_t typeNumber() const { return type_number_; }
    int32_t version() const { return version_; }
    const std::string& shortName() const { return short_name_; }
    const std::string& longName() const { return long_name_; }
    // The file layer's token of the open file; 0 while it is closed.
    int32_t fileToken() const { return file_token_; }

private:
    int32_t type_code_ = 0;
    int32_t type_number_ = 0;
    int32_t version_ = 0;
    std::string short_name_;
    std::string long_name_;
    int32_t file_token_ = 0;
};

class DB_DBSchemaMngr {
public:
    static DB_DBSchemaMngr& instance();

    // True when every schema but the last row's is open; every row is tried.
    bool openAllSchemas();
    // True when every schema closed cleanly.
    bool closeAllSchemas();
    // The last open-all or close-all: an empty message with one embedded
    // message per failed row, in table order.
    const MR_Message& returnError() const { return last_error_; }

    const std::vector<DB_DBSchema>& schemas() const { return schemas_; }

    DB_DBSchemaMngr(const DB_DBSchemaMngr&) = delete;
    DB_DBSchemaMngr& operator=(const DB_DBSchemaMngr&) = delete;

private:
    DB_DBSchemaMngr();

    MR_Message last_error_;
    std::vector<DB_DBSchema> schemas_;
};
