#pragma once
// Database objects of the real kinds whose protected steps the tests call
// directly, and whose parent extract chain they build by hand: an object
// made from a file name stands for any database, numbered and opened as the
// test says.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "database/project/files/db_db.h"

namespace krv::testing {

template <class Kind>
class Probe : public Kind {
public:
    using Kind::Kind;
    using DB_DB::addClaimError;
    using DB_DB::addErrors;
    using DB_DB::addExClaimError;
    using DB_DB::addUserName;
    using DB_DB::appendParentErrors;
    using DB_DB::checkDBOpen;
    using DB_DB::checkExtract;
    using DB_DB::checkExtractWrite;
    using DB_DB::checkFileOpen;
    using DB_DB::checkMultiWrite;
    using DB_DB::checkWrite;
    using DB_DB::clearErrors;
    using DB_DB::openFileNew;
    using DB_DB::setFileError;
    using DB_DB::setFileName;
    using DB_DB::setSessionError;

    MR_Message& error() { return this->error_; }

    // The database as the test wants it, under its number in the lookup.
    void describe(int32_t number, int32_t access, int32_t extract, std::string_view file) {
        this->number_ = number;
        this->access_ = access;
        this->concurrency_ = access == 0 ? 2 : 3;
        this->extractNumber_ = extract;
        this->isExtract_ = extract != 1;
        this->setFileName(std::string(file));
    }
    // The concurrency as a DB element's CRCY gives it (2: SHARED, as the
    // design databases have it; 3: FREE).
    void setConcurrency(int32_t concurrency) { this->concurrency_ = concurrency; }
    // Takes the parent extract into this object's chain; this object owns it.
    void adoptParent(std::unique_ptr<Probe<DB_DBFile>> parent) {
        parent->setChild(this);
        this->parentExtract_ = parent.release();
    }
    void setChild(DB_DB* child) { this->childExtract_ = child; }
    Probe<DB_DBFile>* parent() { return static_cast<Probe<DB_DBFile>*>(this->parentExtract_); }
};

using FileProbe = Probe<DB_DBFile>;
using MiscProbe = Probe<DB_DBMisc>;

}  // namespace krv::testing
