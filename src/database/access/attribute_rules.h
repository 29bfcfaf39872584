#pragma once
// Attribute rules: a compiled expression kept with one attribute of one
// element under the attribute's code negated, static (run when asked) or
// dynamic (run again whenever a value it reads changes through the checked
// puts). Every element a dynamic rule reads, a master, lists the rules that
// depend on it in three lists of equal length: the dependants' references,
// the master's attribute read and the dependant's attribute ruled.
//
// Routines answer a message number of module 2 (0 for success) and work on
// the kernel's current element unless they are given one; those that move it
// bring the caller's stack back. Element arguments are two reference words.
// Implemented in xrules/.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace krv {

// ---- Records and dependency lists ---------------------------------------------------

// Stores the rule of the current element's attribute (of that kind): a plain
// rule (key < 1) or sub-rule key of a keyed one, from the code stream of
// that result type; with delete_flag the sub-rule is removed instead. A
// status word of -1 keeps the stored rule's status (a new rule is static).
void SARSET(int32_t attribute, int32_t kind, int32_t key, std::span<const int32_t> code, int32_t result_type,
            bool delete_flag, int32_t status_word, int32_t& status);
// The keyed record with sub-rule key replaced, added or (delete) removed,
// written into record (500 words) with its length.
void SARSSB(int32_t attribute, int32_t key, std::span<const int32_t> code, bool delete_flag,
            std::span<int32_t> record, int32_t& length, int32_t& status);
// Stores a record for the element (current); keep takes the stored status.
// A dynamic record is registered, executed and propagated.
void SARST2(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, std::span<int32_t> record,
            int32_t length, bool keep, int32_t& status);
// Deletes the rule, or only sub-rule key of a keyed rule.
void SARDEL(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t kind, int32_t key,
            int32_t& status);
// Makes the rule static (0) or dynamic (1), or (2) keeps its status and
// registers and executes it again when dynamic.
void SARSDY(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t new_status,
            int32_t& status);
// Takes every dynamic rule of the current element out of its masters' lists;
// false when that failed.
void SARRML(std::span<const int32_t, 2> element, int32_t type, bool& ok);
// Registers (SARSDL) or unregisters (SARRDL) the record's rule with its masters.
void SARSDL(int32_t attribute, std::span<const int32_t, 2> element, int32_t type, std::span<const int32_t> record,
            int32_t length, int32_t& status);
void SARRDL(int32_t attribute, std::span<const int32_t, 2> element, int32_t type, std::span<const int32_t> record,
            int32_t length, int32_t& status);
// Whether the element has a rule for the attribute, and whether it is dynamic.
void SARSDR(std::span<const int32_t, 2> element, int32_t attribute, bool& exists, bool& dynamic, int32_t& status);
// The sub-rules of a keyed record (its first length words): their number,
// the position (from 1) of each one's key word, each key, and the
// sub-rules' numbers (from 1) in ascending key order. A damaged record ends
// the walk at the last whole sub-rule.
void QPTSRD(std::span<const int32_t> record, int32_t length, int32_t& count, std::span<int32_t> starts,
            std::span<int32_t> keys, std::span<int32_t> order);
// Reads (at most capacity entries) and writes the element's dependency lists.
void SARRDS(int32_t capacity, std::span<const int32_t, 2> element, int32_t& count, std::span<int32_t> dependants,
            std::span<int32_t> masters, std::span<int32_t> rules, int32_t& status);
void SARWTS(std::span<const int32_t, 2> element, int32_t count, std::span<const int32_t> dependants,
            std::span<const int32_t> masters, std::span<const int32_t> rules, int32_t& status);

// ---- Running rules -----------------------------------------------------------------

// The value of a rule in the attribute's kind; what the kind does not use
// stays zero.
struct RuleValue {
    int32_t integer = 0;
    int32_t logical = 0;
    std::vector<float> reals;           // the attribute's values (sub-rules fill some)
    std::array<float, 3> position{};    // positions, directions, orientations
    int32_t position_count = 0;
    std::vector<int32_t> text;          // word 0 the length, then one character a word
    std::array<int32_t, 2> reference{};
    std::vector<int32_t> keys;          // of the sub-rules evaluated
    int32_t dimension = 0;
    bool dynamic = false;
};

// Evaluates the rule of the current element's attribute of that kind.
void SARGRL(int32_t attribute, int32_t kind, RuleValue& value, int32_t& status);
// Evaluates the sub-rules of a keyed integer or real rule over the values held.
void SARXSB(int32_t attribute, int32_t size, std::span<const int32_t, 2> element, int32_t type,
            std::span<const int32_t> record, int32_t length, RuleValue& value, int32_t& status);
// Executes the rule of the element's attribute (the element current).
void SAREXE(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t& status);
// Re-executes, in dependency order, the dynamic rules that depend on the
// element's attribute (the element current); 42 when not all could be.
void SARDEP(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t& status);

// One entry of the propagation's work list.
struct RuleWork {
    std::array<int32_t, 2> source{};
    int32_t source_attribute = 0;
    std::array<int32_t, 2> dependant{};
    int32_t dependant_attribute = 0;
};
// Executes the work list in dependency order from the origin's change.
void SARUPD(std::span<const int32_t, 2> element, int32_t attribute, std::span<const RuleWork> work,
            int32_t& status);

// Executes every rule of the element, each followed by its propagation.
void SARREX(std::span<const int32_t, 2> element);
// Executes every rule of the element and of every element below it; the
// active members of a sequence element first.
void SARXAL(std::span<const int32_t, 2> element);
// Executes the rules of the sequence element's members up to the first that
// is not active: the members listed (two words each) and how many ran.
void SARXSQ(std::span<const int32_t, 2> element, std::vector<int32_t>& members, int32_t& executed);
// Whether the reference is one of the first executed members.
bool SARDON(std::span<const int32_t, 2> reference, std::span<const int32_t> members, int32_t executed);

// The order (numbers from 1) in which the count rules, four words each
// (element, type, attribute), run: each after the static rules it reads.
void SARSRT(std::span<const int32_t> rules, int32_t count, std::vector<int32_t>& order, int32_t& status);
// The static rules (element two words, attribute) that the static rule of
// the element's attribute waits for, directly or through dynamic rules.
void SARSRD(std::span<const int32_t, 2> element, int32_t attribute, std::vector<int32_t>& list, int32_t& count);

// ---- Checks --------------------------------------------------------------------------

// Evaluates the element's own rule for the attribute and compares it with
// the value held, reporting a difference when report is set.
void SARVER(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, bool report, bool& consistent,
            int32_t& status);
// The masters (elements two words each, attributes) of the current
// element's rule of the attribute, evaluated by the attribute's kind.
void SARDPS(int32_t attribute, int32_t& count, std::span<int32_t> elements, std::span<int32_t> attributes,
            bool& exists, bool& dynamic, int32_t& status);
// Whether every master of every dynamic rule of the element lists it
// (SARCKM), and whether every entry of the element's own lists belongs to a
// dynamic rule that reads it (SARCKS); repair mends the lists, execute runs
// the rules checked. The number of inconsistencies in errors.
void SARCKM(std::span<const int32_t, 2> element, bool print, bool repair, bool collect, bool execute,
            int32_t& errors, int32_t list, int32_t& status);
void SARCKS(std::span<const int32_t, 2> element, bool print, bool repair, bool collect, int32_t& errors,
            int32_t list, int32_t& status);
// The consistency check of the element's rules (with hierarchy, of every
// element below it too): the number of inconsistencies found, their message
// texts appended to the list element when collecting.
void SARCHK(std::span<const int32_t, 2> element, bool hierarchy, bool print, bool repair, bool collect, bool execute,
            int32_t& errors, int32_t list, int32_t& status);

}  // namespace krv
