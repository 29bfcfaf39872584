#include "database/objects/db_mrb_iterator.h"

#include <algorithm>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace {

bool holds(const std::vector<const DB_Noun*>& types, const DB_Noun* type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

// For each type in order its owner-type closure; repeats are kept, a test
// is a plain search.
std::vector<const DB_Noun*> scan_types_of(const std::vector<const DB_Noun*>& types) {
    std::vector<const DB_Noun*> scan;
    for (const DB_Noun* type : types) {
        if (type != nullptr) type->recurseEleTypes(ATT_OWNER, scan);
    }
    return scan;
}

}  // namespace

DB_MrbIterator::DB_MrbIterator(const DB_Element& root, const std::vector<const DB_Noun*>& types)
    : root_(root), types_(types), scan_types_(scan_types_of(types)) {}

DB_MrbIterator::DB_MrbIterator(const DB_Element& root, const std::vector<const DB_Noun*>& types,
                               const DB_Expression& expression)
    : root_(root), types_(types), scan_types_(scan_types_of(types)), expression_(expression),
      has_expression_(true) {}

void DB_MrbIterator::internalNext() {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_MrbIterator::internalnext");
    if (holds(scan_types_, current_->type())) {
        DB_Element member = current_->mrbFirstMember();
        if (!member.isNull()) {
            owners_.push_back(current_);
            positions_.push_back(1);
            current_ = member;
            return;
        }
    }
    while (!owners_.empty()) {
        current_ = owners_.back();
        const int position = ++positions_.back();
        DB_Element member = current_->mrbFindMember(krv::kDbDirectionFromStart, position);
        if (!member.isNull()) {
            current_ = member;
            return;
        }
        owners_.pop_back();
        positions_.pop_back();
    }
    current_ = DB_Element();
}

bool DB_MrbIterator::matches() const {
    if (!types_.empty() && !holds(types_, current_->type())) return false;
    if (!has_expression_) return true;
    bool value = false;
    return expression_.result(current_, value) && value;
}

void DB_MrbIterator::next(bool advance_first) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_MrbIterator::next");
    if (advance_first) internalNext();
    while (!current_.isNull() && !matches()) internalNext();
}

// A root that names no element is not walked: its reference is no element
// to return.
void DB_MrbIterator::restart() {
    current_ = !root_.isNull() && root_->isValid() ? root_ : DB_Element();
    owners_.clear();
    positions_.clear();
}

void DB_MrbIterator::first() {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_MrbIterator::first");
    restart();
    next(true);
}

void DB_MrbIterator::firstIncludeRoot() {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Iterator::firstIncludeRoot");
    restart();
    next(false);
}

void DB_MrbIterator::reset(const DB_Element& root) {
    root_ = root;
    owners_.clear();
    positions_.clear();
    current_ = DB_Element();
}

bool DB_MrbIterator::operator==(const DB_MrbIterator& other) const {
    return current_ == other.current_ && root_ == other.root_ && owners_ == other.owners_ && types_ == other.types_ &&
           expression_ == other.expression_;
}
