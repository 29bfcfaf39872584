// The callbacks by name, kept sorted for the lookups of CXINI.
#include "language/values/object_callbacks.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace krv {
namespace {

using Entry = std::pair<std::string, ObjectCallback*>;

// Keeps two registries that last as long as the program: callbacks sorted by full name for binary
// search, and destructors by owner in order of registration, scanned in turn. Both lists are built
// at first use, so start-up code in other files may register in any order.
std::vector<Entry>& callbacks() {
    static std::vector<Entry> entries;
    return entries;
}

// Gives the first entry not below the name, perhaps a larger one or the end, so callers must check
// both.
std::vector<Entry>::iterator place_of(std::string_view name) {
    std::vector<Entry>& entries = callbacks();
    return std::lower_bound(entries.begin(), entries.end(), name,
                            [](const Entry& entry, std::string_view key) { return entry.first < key; });
}

}  // namespace

void register_object_callback(std::string_view name, ObjectCallback* callback) {
    const auto at = place_of(name);
    if (at != callbacks().end() && at->first == name) {
        at->second = callback;
        return;
    }
    // Inserting at the place found keeps the order the search relies on.
    callbacks().insert(at, Entry{std::string(name), callback});
}

ObjectCallback* object_callback(std::string_view name) {
    const auto at = place_of(name);
    return at != callbacks().end() && at->first == name ? at->second : nullptr;
}

namespace {

std::vector<std::pair<std::string, ObjectDestructor>>& destructors() {
    static std::vector<std::pair<std::string, ObjectDestructor>> entries;
    return entries;
}

}  // namespace

void register_object_destructor(std::string_view owner, ObjectDestructor destructor) {
    for (auto& [name, entry] : destructors()) {
        if (name == owner) {
            entry = destructor;
            return;
        }
    }
    destructors().emplace_back(std::string(owner), destructor);
}

ObjectDestructor object_destructor(std::string_view owner) {
    for (const auto& [name, entry] : destructors()) {
        if (name == owner) return entry;
    }
    return nullptr;
}

std::string object_method_name(std::string_view owner, std::string_view method, std::string_view arguments) {
    std::string name;
    name.reserve(owner.size() + method.size() + arguments.size() + 3);
    name.append(owner).append(".").append(method).append("(");
    // Blanks go from the arguments only: "A", "F" and "REAL, REAL" give "A.F(REAL,REAL)". Lookups
    // compare exactly, so a blank left in would miss.
    for (const char c : arguments) {
        if (c != ' ') name += c;
    }
    return name + ")";
}

std::string object_destructor_name(std::string_view owner) { return std::string(owner) + " destructor"; }

}  // namespace krv
