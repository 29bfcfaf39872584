#pragma once
// DB_MemberCompare: the differences between one element's member lists in
// two states of its database, handed out one at a time: a member only in the
// first list (removed), only in the second (added), or in both at another
// place (moved). A walk is made once: firstDiff, then nextDiff until isDone.
// The database's switch state is the same before and after every operation.
#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

#include "database/objects/db_element.h"

class DB_MemberCompare {
public:
    static constexpr int kRemoved = 1;
    static constexpr int kAdded = 2;
    static constexpr int kMoved = 3;

    DB_MemberCompare() = default;
    // From the extract base of the element's database to now.
    explicit DB_MemberCompare(const DB_Element& element);
    // From that session of the database's own extract to now.
    DB_MemberCompare(const DB_Element& element, int session);
    DB_MemberCompare(const DB_Element& element, int extract, int session);
    // The second state's numbers first.
    DB_MemberCompare(const DB_Element& element, int toExtract, int toSession, int fromExtract, int fromSession);

    void firstDiff();
    void nextDiff();
    bool isDone() const { return oldAt_ >= old_.size() && newAt_ >= new_.size(); }
    void difference(int& kind, DB_Element& member) const {
        kind = kind_;
        member = difference_;
    }
    // Finds the difference at the present positions.
    void compare();
    // Sets result to the primary elements deleted below the element between
    // the two states, depth first, each before those below it.
    void deletedPrimaryMembers(std::vector<DB_Element>& result);

private:
    void skipCommonRun();
    void advanceOld();
    void reportMoved();
    bool changedBetween(const DB_Element& member) const;

    DB_Element element_;
    int32_t fromSession_ = 0;
    int32_t fromExtract_ = 0;
    int32_t toSession_ = 0;
    int32_t toExtract_ = 0;
    std::vector<DB_Element> old_;
    std::vector<DB_Element> new_;
    std::size_t oldAt_ = 0;
    std::size_t newAt_ = 0;
    std::set<DB_Element> deferred_;
    std::set<DB_Element> reportedMoved_;
    int kind_ = 0;
    DB_Element difference_;
};
