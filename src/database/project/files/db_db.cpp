// The object's registration, construction from a DB element, its parent
// extract chain and its destruction.
#include "database/project/files/db_db.h"

#include <memory>

#include "database/project/files/db_element_fields.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"

// Keeps at most one registered object per database number and lets a new object stand in for the
// old one until it is deleted. construct reuses, refuses or displaces the registered object, and
// the destructor undoes the displacement. Parent extracts hang from their child through owned
// pointers and are not registered by the code that builds them.
std::map<int32_t, DB_DB*> DB_DB::DBLookup_;
std::map<int32_t, DB_DB*> DB_DB::tokenLookup_;
DB_DB* DB_DB::writeableOverwriteDB_ = nullptr;

namespace {

// Removes the entry only while it is the object's own: another object may
// have been registered under the key since.
void unregister(std::map<int32_t, DB_DB*>& lookup, int32_t key, const DB_DB* database) {
    const auto found = lookup.find(key);
    if (found != lookup.end() && found->second == database) lookup.erase(found);
}

}  // namespace

DB_DB::~DB_DB() {
    // Must come before the search below, so that findDB returns a replacer and not this object.
    if (inDBLookup_) unregister(DBLookup_, number_, this);
    if (inTokenLookup_) unregister(tokenLookup_, fileToken_, this);
    if (writeableOverwriteDB_ == this) writeableOverwriteDB_ = nullptr;
    // An object that displaced this one must not give back a deleted object
    // when it goes in turn.
    for (DB_DB* replacer = findDB(number_); replacer != nullptr; replacer = replacer->replacedDB_) {
        // If B displaced A and C displaced B, deleting B links C straight to A. B's own link is
        // cleared, so A is not registered while C still holds the number.
        if (replacer->replacedDB_ == this) {
            replacer->replacedDB_ = replacedDB_;
            replacedDB_ = nullptr;
            break;
        }
    }
    delete parentExtract_;
    // Clears the child's pointer when the parent goes first, so the child does not delete it
    // again.
    if (childExtract_ != nullptr && childExtract_->parentExtract_ == this) childExtract_->parentExtract_ = nullptr;
    if (replacedDB_ != nullptr) {
        replacedDB_->addToDBLookup();
        replacedDB_->closeRestore();
    }
}

void DB_DB::addToDBLookup() {
    DBLookup_[number_] = this;
    inDBLookup_ = true;
}

void DB_DB::addToTokenLookup() {
    tokenLookup_[fileToken_] = this;
    inTokenLookup_ = true;
}

void DB_DB::removeFromDBLookup() {
    if (inDBLookup_) unregister(DBLookup_, number_, this);
    inDBLookup_ = false;
}

DB_DB* DB_DB::construct(const DB_Element& dbele, MR_Message& error) {
    if (!krv::is_db_element(dbele)) {
        krv::set_not_a_db_element(error, dbele);
        return nullptr;
    }
    int32_t number = 0;
    dbele->mrbGetAtt(krv::name_code("DBNO"), number);
    DB_DB* registered = findDB(number, error);
    if (registered != nullptr) {
        if (registered->dbele() == dbele) return registered;
        // A database open for writing is never displaced; the caller gets 43/409 instead.
        if (registered->isWrite()) {
            error.Reset(43, 409);
            error.Name(1, registered->printName());
            return nullptr;
        }
        if (!registered->close()) {
            error.Reset(43, 394);
            error.Name(1, registered->printName());
            return nullptr;
        }
        registered->removeFromDBLookup();
    }
    DB_DB* created = constructNoLookup(dbele, error);
    if (created == nullptr) return nullptr;
    created->addToDBLookup();
    // Null when nothing was registered; otherwise the destructor brings that object back.
    created->replacedDB_ = registered;
    return created;
}

DB_DB* DB_DB::constructNoLookup(const DB_Element& dbele, MR_Message& error) {
    auto created = std::make_unique<DB_DBGen>();
    if (!created->setFromDbele(dbele)) {
        // The message is copied out before the failed object is destroyed on return.
        error = created->error_;
        return nullptr;
    }
    return created.release();
}

bool DB_DB::constructParentExtract() {
    if (parentExtract_ != nullptr) return true;
    DB_Element owner;
    const DB_Element element = dbele();
    // An element without an owner is a master, which ends the chain successfully.
    if (element.isNull() || !element->mrbGetAtt(krv::name_code("EXTOWN"), owner) || owner.isNull()) return true;
    // A chain that comes back to one of its own databases would never reach
    // a master.
    for (const DB_DB* below = this; below != nullptr; below = below->childExtract_) {
        if (below->dbele() == owner) {
            krv::set_not_a_db_element(error_, owner);
            return false;
        }
    }
    auto parent = std::make_unique<DB_DBGen>();
    if (!parent->setFromDbele(owner)) {
        error_ = parent->error_;
        return false;
    }
    // Both links are set before the recursion, because the loop above walks childExtract_ to see
    // every database below. With A owned by B and B by A, the call on B finds A there and refuses.
    parentExtract_ = parent.release();
    parentExtract_->childExtract_ = this;
    if (!parentExtract_->constructParentExtract()) {
        // Each level passes the reason down to its child, so the caller reads it from the object
        // it started with. The part already built stays owned and goes with that object.
        error_ = parentExtract_->error_;
        return false;
    }
    return true;
}
