// The registry of plain client wrappers and the counted handles on them. The
// registry is never destroyed: wrappers still held when the process ends
// stay, as handles in other records may still be let go after it.
#include "database/objects/db_client_element.h"

#include <map>
#include <memory>

#include "support/lasting_record.h"

namespace {

using Wrappers = std::map<DB_Element, std::unique_ptr<DB_ClientElement>>;

Wrappers& registered() {
    static krv::LastingRecord<Wrappers> record;
    return record.get();
}

}  // namespace

DB_ClientElement* DB_ClientRegistry::findOrCreate(const DB_Element& element) {
    auto& wrappers = registered();
    const auto found = wrappers.find(element);
    if (found != wrappers.end()) return found->second.get();
    return wrappers.emplace(element, std::make_unique<DB_ClientElement>(element)).first->second.get();
}

void DB_ClientRegistry::discard(DB_ClientElement* wrapper) {
    // The registry owns its wrappers: the entry takes the wrapper with it,
    // so the key is a copy rather than the wrapper's own element.
    const DB_Element key = wrapper->element_;
    registered().erase(key);
}

std::size_t DB_ClientRegistry::size() { return registered().size(); }

DB_ClientElePtr::DB_ClientElePtr(const DB_Element& element) : wrapper_(DB_ClientRegistry::findOrCreate(element)) {
    ++wrapper_->useCount_;
}

DB_ClientElePtr::DB_ClientElePtr(const DB_Ref& reference) : DB_ClientElePtr(DB_Element(reference)) {}

DB_ClientElePtr::DB_ClientElePtr() : wrapper_(DB_ClientRegistry::findOrCreate(DB_Element())) {
    wrapper_->useCount_ += 2;
}

DB_ClientElePtr& DB_ClientElePtr::operator=(const DB_ClientElePtr& other) {
    DB_ClientElement* taken = other.wrapper_;
    ++taken->useCount_;
    release();
    wrapper_ = taken;
    return *this;
}

DB_ClientElePtr& DB_ClientElePtr::operator=(const DB_Element& element) {
    const DB_ClientElePtr handle(element);
    return *this = handle;
}

