/*
 * Converts names between the word a user types, the stored form with its leading marks, and the
 * printed form. Everything here works on text alone, without looking anything up, so a converted
 * name need not exist.
 */
#include "database/project/sysdblib/name_forms.h"

namespace krv {

namespace {

std::string_view without_prefix(std::string_view stored, std::string_view prefix) {
    if (stored.size() > prefix.size() && stored.starts_with(prefix)) stored.remove_prefix(prefix.size());
    return stored;
}

}  // namespace

std::string stored_name(NamedElement kind, std::string_view typed) {
    if (typed.starts_with('/')) return std::string(typed);
    switch (kind) {
    case NamedElement::user:
        return "/" + std::string(typed);
    case NamedElement::team:
        return "/*" + std::string(typed);
    case NamedElement::database:
        if (typed.starts_with('*')) return "/" + std::string(typed);
        return "/*" + std::string(typed);
    case NamedElement::module:
        if (typed.ends_with('*')) return "/" + std::string(typed);
        return "/" + std::string(typed) + "*";
    case NamedElement::mdb:
    case NamedElement::stamp:
        break;
    }
    // MDB and stamp names arrive here unchanged, without an added slash.
    return std::string(typed);
}

std::string stored_database_name(std::string_view team, std::string_view name) {
    std::string stored = "/*" + std::string(team);
    if (!name.starts_with('/')) stored += '/';
    stored += name;
    return stored;
}

// The result is a view into the caller's text and must not outlive it.
std::string_view printed_name(NamedElement kind, std::string_view stored) {
    switch (kind) {
    case NamedElement::user:
    case NamedElement::module:
        return without_prefix(stored, "/");
    case NamedElement::team:
    case NamedElement::database:
        return without_prefix(stored, "/*");
    case NamedElement::mdb:
    case NamedElement::stamp:
        break;
    }
    return stored;
}

std::string_view database_print_name(std::string_view stored) { return without_prefix(stored, "/"); }

}  // namespace krv
