#pragma once
// The system database's index of DB elements: the direct extracts of each
// database element (those whose EXTOWN names it) and the database element of
// each (database number, extract number). It is read once, on first use, from
// the team world and then the user world, and kept until reset: a change to
// the system database is seen only after the next reset, which the database
// objects make whenever the system or multi-location database is closed,
// suspended, restored or gets work.
// Implemented in db_extract_index.cpp.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "database/objects/db_element.h"
#include "database/objects/db_ref.h"

class DB_ExtractIndex {
public:
    // The index, built on first use.
    static DB_ExtractIndex& instance();
    // Drops the index, so that its next use builds it again from the system
    // database as it then reads.
    static void reset();

    // Appends the direct extracts of the database element, in the order found.
    void extracts(const DB_Element& element, std::vector<DB_Element>& list) const;
    // Appends every extract below the database element: its direct extracts,
    // then for each of them in turn all of that one's extracts, depth first.
    void descendants(const DB_Element& element, std::vector<DB_Element>& list) const;
    // The database element of that database and extract number (0 counts as
    // 1); the null element when none.
    DB_Element findDBElement(int32_t number, int32_t extract) const;

    // Only instance builds one.
    class Building {
        friend class DB_ExtractIndex;
        Building() = default;
    };
    explicit DB_ExtractIndex(Building);
    DB_ExtractIndex(const DB_ExtractIndex&) = delete;
    DB_ExtractIndex& operator=(const DB_ExtractIndex&) = delete;

private:

    // Records every DB element found below the world.
    void addWorld(const DB_Element& world);
    void add(const DB_Element& database);

    static std::unique_ptr<DB_ExtractIndex>& held();

    std::map<DB_Ref, std::vector<DB_Element>> extracts_;
    std::map<std::pair<int32_t, int32_t>, DB_Element> byNumber_;
};
