#pragma once
// The process-wide list of navigation rules, created on first use with the
// implied-tube rule and kept until the process ends. A step asks every rule
// in the order registered; when none handles it, the registry's own default
// for the step (top-level elements stepped across the databases of one type
// in the MDB) answers.
#include <memory>
#include <vector>

#include "database/objects/db_navigation.h"

class DB_NavigationRegistry {
public:
    static DB_NavigationRegistry& instance();

    // Keeps a clone of the rule.
    void add(const DB_Navigation& rule);

    bool owner(const DB_Element& from, DB_Element& result) const;
    bool next(const DB_Element& from, DB_Element& result) const;
    bool prev(const DB_Element& from, DB_Element& result) const;
    bool firstMember(const DB_Element& from, DB_Element& result) const;
    bool lastMember(const DB_Element& from, DB_Element& result) const;

private:
    DB_NavigationRegistry() = default;

    static bool mdbOwner(const DB_Element& from, DB_Element& result);
    static bool mdbNext(const DB_Element& from, DB_Element& result);
    static bool mdbPrev(const DB_Element& from, DB_Element& result);
    static bool mdbFirstMember(const DB_Element& from, DB_Element& result);
    static bool mdbLastMember(const DB_Element& from, DB_Element& result);

    std::vector<std::unique_ptr<DB_Navigation>> rules_;
};
