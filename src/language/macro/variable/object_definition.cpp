/*
 * Keeps the member table of an object type, builds the members of its instances and chooses the
 * method overload that fits a set of argument types. addMember files a pointer to a type name that
 * the definition owns, and createInstance later walks those entries to make, construct and attach
 * one variable per member. insertOverload keeps a list in the order that findOverload relies on,
 * because the first match wins. assignConstructor uses the same search for a pair of target and
 * source types.
 */
#include "language/macro/variable/object_definition.h"

#include <algorithm>
#include <array>

#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/engine_data.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/variable_store.h"

namespace krv {
namespace {

// Fewer argument types first; then the codes left to right, as signed numbers.
bool comes_before(const ZEKMethod& a, const ZEKMethod& b) {
    const std::span<const int32_t> x = a.argument_types.codes(), y = b.argument_types.codes();
    if (x.size() != y.size()) return x.size() < y.size();
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end());
}

bool codes_match(std::span<const int32_t> declared, std::span<const int32_t> given) {
    if (declared.size() != given.size()) return false;
    for (std::size_t i = 0; i < given.size(); ++i) {
        if (declared[i] != given[i] && declared[i] != zek_type::any && given[i] != zek_type::any) return false;
    }
    return true;
}

}  // namespace

ZEKObjectDefinition::ZEKObjectDefinition(std::string_view name, int32_t code) : name_(name), code_(code) {}

ZEKObjectDefinition::~ZEKObjectDefinition() = default;

bool ZEKObjectDefinition::addMember(std::string_view member, std::string_view type_name) {
    // Tested before the type name is stored, so a refused member leaves no unused string behind.
    if (find(member) != nullptr) return false;
    type_names_.push_back(std::make_unique<std::string>(type_name));
    // The table keeps the address of the string itself, which stays put when the vector grows
    // because each string has its own allocation.
    add(member, type_names_.back().get());
    return true;
}

int32_t ZEKObjectDefinition::typeAsCharacters(std::span<char> field) const {
    std::fill(field.begin(), field.end(), ' ');
    const std::size_t n = std::min(name_.size(), field.size());
    std::copy_n(name_.begin(), n, field.begin());
    return static_cast<int32_t>(n);
}

void ZEKObjectDefinition::destroy() {
    // The table goes first, as its entries point to the strings released next.
    clear();
    type_names_.clear();
}

// With (3), (7) and (3, 5) filed, a new (4) goes before (7): the search stops at the first filed
// method that does not sort before the new one.
void ZEKObjectDefinition::insertOverload(OverloadList& list, ZEKMethod* method) {
    const auto at = std::find_if(list.begin(), list.end(),
                                 [method](const ZEKMethod* filed) { return !comes_before(*filed, *method); });
    list.insert(at, method);
}

ZEKMethod* ZEKObjectDefinition::findOverload(const OverloadList& list, std::span<const int32_t> codes) {
    ZEKMethod* found = nullptr;
    if (list.recall(codes, found)) return found;
    for (ZEKMethod* method : list) {
        if (codes_match(method->argument_types.codes(), codes)) {
            found = method;
            break;
        }
    }
    // A search that found nothing is remembered too, as null.
    list.remember(codes, found);
    return found;
}

void ZEKObjectDefinition::createInstance(ZEKVariable& instance, ZEKVariableStore& store) {
    StringToPtrHashIterator walk(*this);
    std::string_view member_name;
    std::string* type_name = nullptr;
    while (walk.next(member_name, type_name)) {
        const std::string name(member_name);
        ZEKVariable* member = store.CreateVariable("", *type_name, true);
        // A member of no known type was reported when it was made: the
        // instance goes on without it.
        if (member == nullptr) continue;
        member->setlValue(true);
        member->construct();
        member->setlValue(false);
        // Construction has already run by now, and a variable can have only one owner, so a member
        // that gained one meanwhile must not be attached here as well.
        if (member->owner() != nullptr) {
            zek_fatal_error("VARIABLE INSERTION ERROR: variable was already a member of a compound variable.", 71,
                            "variable");
        }
        instance.addMember(name, member);
    }
}

ZEKMethod* ZEKObjectDefinition::assignConstructor(const ZEKVariable& source) const {
    // The fallback depends on whether the type has a list, not on whether that list has a match: a
    // type with its own ASSIGN overloads does not go on to those of ANY.
    const OverloadList* list = assignments != nullptr ? assignments : zek_engine_data().any_assignments;
    if (list == nullptr) return nullptr;
    const std::array<int32_t, 2> codes = {code_, source.resolvedType()};
    return findOverload(*list, codes);
}

}  // namespace krv
