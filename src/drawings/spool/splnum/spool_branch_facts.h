#pragma once
// What spool numbering reads of a branch and its members before it numbers
// them: types, shop flags, p-points, the ends that break a spool, tube
// lengths and the shop answers of their tubes. Reads leave the current
// element where they found it.
// Implemented in spool_branch_facts.cpp.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace krv::spool_facts {

using Reference = std::array<int32_t, 2>;

inline bool is_null(const Reference& r) { return r[0] == 0 && r[1] == 0; }

struct MemberFacts {
    Reference element{};
    int32_t type = 0;
    bool attachment = false;
    bool shop = false;
    int32_t arrive = 1;
    int32_t leave = 2;
    bool breaks_arrive = false;
    bool breaks_leave = false;
    // The connection word at its arrive or leave p-point begins with "W".
    bool weld_end = false;
    // The p-point whose connection could not be read, else 0.
    int32_t unreadable_ppoint = 0;
    float leave_length = 0.0F;
    bool leave_shop = false;
    std::string marker;  // SPSP
};

struct BranchFacts {
    Reference element{};
    Reference owner{};
    bool readable = false;
    float head_length = 0.0F;  // the whole tube for a branch without members
    bool head_shop = false;
    Reference head_connection{};
    Reference tail_connection{};
    Reference list_reference{};
    std::vector<MemberFacts> members;
};

// The members of an element in list order.
std::vector<Reference> member_references(const Reference& element);
// The current element's own reference, null when it cannot be read.
Reference current_reference();
// While a scope lives, the facts of each branch are read once: a numbering
// run changes no fact it reads (markers are read only in the function that
// writes none).
class BranchFactsScope {
public:
    BranchFactsScope();
    ~BranchFactsScope();
    BranchFactsScope(const BranchFactsScope&) = delete;
    BranchFactsScope& operator=(const BranchFactsScope&) = delete;

private:
    std::map<Reference, BranchFacts> facts_;
    std::map<Reference, BranchFacts>* outer_ = nullptr;
    friend BranchFacts branch_facts(const Reference& branch);
};

// The leave-tube length of member index of the branch, corrected for
// attachments off the tube path (only read when it or the next member is one).
float corrected_leave_length(const BranchFacts& branch, std::size_t index);

// Lengths below the module's offset tolerance count as none.
float tolerant_length(float length);
// The facts of the branch; readable false when it cannot be reached.
BranchFacts branch_facts(const Reference& branch);
// The type of an element, 0 when it cannot be reached.
int32_t element_type(const Reference& element);
// The owner of an element, null when it cannot be reached.
Reference owner_of(const Reference& element);
// Whether the tube specification answers the shop question with a shop answer.
bool tube_is_shop(const Reference& specification);

}  // namespace krv::spool_facts
