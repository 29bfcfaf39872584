/*
 * Answers pseudo attributes by looking up a plug for the attribute and element type, then handing
 * it the read or write. Each value kind has one registry, filled by an installed builder when
 * instance is first called with that builder present. Failures are left in the registry's own
 * error record, which each lookup resets, so it must be read before the next get or put.
 */
#include "database/objects/db_att_plugs.h"

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace {

constexpr int kAttributeModule = 2;
constexpr int kCannotBeRead = 201;
constexpr int kOtherKind = 206;

DB_AttPlugBuiltins& builtins() {
    static DB_AttPlugBuiltins installed{nullptr, nullptr};
    return installed;
}

}  // namespace

template <typename T>
bool DB_BaseAttPlugger<T>::put(const DB_Element& /*element*/, const T& /*value*/, MR_Message& error) {
    error.Reset(kAttributeModule, kOtherKind);
    return false;
}

// The default drops the qualifier and falls back to get, whose own default fails with message 206.
template <typename T>
bool DB_BaseAttPlugger<T>::getQualified(const DB_Element& element, int /*qualifier*/, T& value, MR_Message& error) {
    return get(element, value, error);
}

template <typename T>
bool DB_BaseAttPlugger<T>::get(const DB_Element& /*element*/, T& /*value*/, MR_Message& error) {
    error.Reset(kAttributeModule, kOtherKind);
    return false;
}

template class DB_BaseAttPlugger<std::string>;
template class DB_BaseAttPlugger<std::vector<DB_Element>>;

template <typename T>
void DB_AttPlugs<T>::add(const DB_Attribute* attribute, DB_BaseAttPlugger<T>* plugger) {
    if (attribute == nullptr) return;
    // Filed under the unknown type, which find treats as any type. A second add for the same
    // attribute replaces the first plug, and only the pointer is stored.
    plugs_[{attribute->hashValue(), NOUN_UNKNOWN->hashValue()}] = plugger;
}

template <typename T>
DB_BaseAttPlugger<T>* DB_AttPlugs<T>::find(const DB_Attribute* attribute, const DB_Noun* type) const {
    if (attribute == nullptr) return nullptr;
    // A plug for the element's exact type wins over the any-type one. A null element has no type
    // and goes straight to the latter.
    if (type != nullptr) {
        const auto typed = plugs_.find({attribute->hashValue(), type->hashValue()});
        if (typed != plugs_.end()) return typed->second;
    }
    const auto any = plugs_.find({attribute->hashValue(), NOUN_UNKNOWN->hashValue()});
    return any == plugs_.end() ? nullptr : any->second;
}

template <typename T>
DB_BaseAttPlugger<T>* DB_AttPlugs<T>::answering(const DB_Element& element, const DB_Attribute* attribute) {
    DB_BaseAttPlugger<T>* plugger = find(attribute, element.isNull() ? nullptr : element->type());
    if (plugger == nullptr) {
        error_.Reset(kAttributeModule, kCannotBeRead);
        if (attribute != nullptr) error_.Hash(1, attribute->hashValue());
        if (!element.isNull()) error_.Refno(1, element);
        return nullptr;
    }
    error_.Reset(0, 0);
    return plugger;
}

template <typename T>
bool DB_AttPlugs<T>::get(const DB_Element& element, const DB_Attribute* attribute, int qualifier, T& value) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_AttPlugs::get");
    DB_BaseAttPlugger<T>* plugger = answering(element, attribute);
    return plugger != nullptr && plugger->getQualified(element, qualifier, value, error_);
}

template <typename T>
bool DB_AttPlugs<T>::put(const DB_Element& element, const DB_Attribute* attribute, const T& value) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_AttPlugs::put");
    DB_BaseAttPlugger<T>* plugger = answering(element, attribute);
    return plugger != nullptr && plugger->put(element, value, error_);
}

template class DB_AttPlugs<std::string>;
template class DB_AttPlugs<std::vector<DB_Element>>;

DB_StringAttPlugs& DB_StringAttPlugs::instance() {
    static DB_StringAttPlugs plugs;
    static bool built = false;
    if (!built && builtins().strings != nullptr) {
        // Set before the builder runs, because a builder that calls AddStringPlug comes back
        // through instance and would otherwise start itself again. While no builder is installed
        // the flag stays false, so a later call tries again.
        built = true;
        builtins().strings(plugs);
    }
    return plugs;
}

DB_ElementListAttPlugs& DB_ElementListAttPlugs::instance() {
    static DB_ElementListAttPlugs plugs;
    static bool built = false;
    if (!built && builtins().lists != nullptr) {
        built = true;
        builtins().lists(plugs);
    }
    return plugs;
}

void DB_AttPluggerHelper::AddStringPlug(const DB_Attribute* attribute, DB_BaseAttPlugger<std::string>* plugger) {
    DB_StringAttPlugs::instance().add(attribute, plugger);
}

// Replaces both builders at once. A registry that has already been built keeps its plugs and does
// not run the new builder.
void DB_AttPlugBuiltins::install(const DB_AttPlugBuiltins& installed) { builtins() = installed; }
