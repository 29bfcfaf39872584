#pragma once
// The elements at the other end of connections changed in an extract since
// its base session, given as their primary owners: what must go with the
// changed elements when the extract's work is flushed or released. The
// three kinds keep all of them, those that need a claim to change, or those
// that need none.
// Implemented in db_changed_connections.cpp.
#include <set>
#include <vector>

#include "database/objects/db_element.h"

class DB_ChangedConnections {
public:
    enum class Kind { all, noclaim, claim };

    void setElement(const DB_Element& element) { elements_.assign(1, element); }
    void setElements(const std::vector<DB_Element>& elements) { elements_ = elements; }

    // Appends what the examined elements lead to, in the order found, once
    // each, never an examined element.
    void extractChangedConnections(std::vector<DB_Element>& out);
    // Follows what is found until nothing new is; appends in element order,
    // the examined elements only with keepExamined.
    void extractChangedConnectionsRecursive(std::vector<DB_Element>& out, bool keepExamined);
    // For an element of an extract, the search against the extract's base
    // session; nothing for any other database.
    void changed(const DB_Element& element, std::vector<DB_Element>& out);
    void internalChanged(const DB_Element& element, int baseExtract, int baseSession, std::vector<DB_Element>& out);
    void changedConnectionsRecursive(const DB_Element& element, std::set<DB_Element>& seen);

    // The recursive search of the kind over the elements.
    static void extractChangedConnectionsRecursive(const std::vector<DB_Element>& elements, Kind kind,
                                                   bool keepExamined, std::vector<DB_Element>& connected);

protected:
    DB_ChangedConnections() = default;
    ~DB_ChangedConnections() = default;
    DB_ChangedConnections(const DB_ChangedConnections&) = default;
    DB_ChangedConnections& operator=(const DB_ChangedConnections&) = default;

    // Removes what the kind does not keep.
    virtual void filter(std::vector<DB_Element>& elements) = 0;

private:
    void attributeConnections(const DB_Element& element, int baseExtract, int baseSession,
                              std::vector<DB_Element>& out);
    // The attribute and rule-master connections of one element of a walk.
    void elementConnections(const DB_Element& element, int baseExtract, int baseSession,
                            std::vector<DB_Element>& out);

    std::vector<DB_Element> elements_;
};

// Keeps the elements whose EXPMOD is true or cannot be read.
class DB_ChangedConnectionsAll final : public DB_ChangedConnections {
protected:
    void filter(std::vector<DB_Element>& elements) override;
};

// Keeps the valid elements whose EXPMOC is not true and EXPMOD not false.
class DB_ChangedConnectionsNoclaim final : public DB_ChangedConnections {
protected:
    void filter(std::vector<DB_Element>& elements) override;
};

// Keeps the elements whose EXPMOC is true or cannot be read.
class DB_ChangedConnectionsClaim final : public DB_ChangedConnections {
protected:
    void filter(std::vector<DB_Element>& elements) override;
};
