#pragma once
// The kernel's translation table of element references through element
// handles: a pair maps an old element (the key) to a new one (the value), as
// copying fills it. The table, its order and its walk position are the
// kernel's (translation_calls.h); there is one walk at a time, so a second
// walk begun before the first has ended restarts the position for both.
// find, operator[] and insert do not move it.
// Implemented in db_dtable.cpp.
#include "database/objects/db_element.h"

class DB_DTable {
public:
    class iterator {
    public:
        iterator() = default;
        iterator(const iterator&) = default;
        iterator& operator=(const iterator&) = default;
        ~iterator() = default;

        // The iterator itself, whose first and second are the pair.
        const iterator& operator*() const { return *this; }
        const iterator* operator->() const { return this; }
        // The next pair in the kernel's order; past the last the iterator is
        // not valid.
        iterator& operator++();
        friend bool operator==(const iterator& a, const iterator& b);
        friend bool operator!=(const iterator& a, const iterator& b) { return !(a == b); }

        DB_Element first;
        DB_Element second;

    private:
        friend class DB_DTable;
        // The pair the kernel answers for the key (0/0: from the start).
        void step_from(const DB_Ref& key);
        bool valid_ = false;
    };

    static DB_DTable& instance();

    // Empties the kernel's table.
    void initialise();
    void insert(const DB_Element& old_element, const DB_Element& new_element);
    // The element the table holds for old_element; the null element when none.
    DB_Element operator[](const DB_Element& old_element) const;
    iterator find(const DB_Element& old_element) const;
    iterator begin() const;
    iterator end() const { return iterator(); }

private:
    DB_DTable() = default;
};
