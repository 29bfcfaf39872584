// The walks over nested values: emptying, the set test, comparison and deep
// copies. Each keeps its own work list in place of recursion, so a value
// nested 100,000 levels deep is as safe as a flat one. Each visits the
// children in the order the natural recursion would.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/engine_data.h"
#include "language/macro/macro_variables.h"
#include "language/macro/variable/base_object.h"
#include "language/macro/variable/object_definition.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/variable_store.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

// Two REALs are equal within this absolute tolerance.
constexpr double kRealTolerance = 1e-6;

using ChildWalk = std::variant<IntToPtrHashIterator, StringToPtrHashIterator>;

// A work list whose first frames live in place: a walk over a shallow value
// takes nothing from the heap. The frames in place are made as they are
// pushed: a walk that pushes one frame does not clear room for eight.
template <typename Frame>
class WorkList {
public:
    static constexpr std::size_t kInPlace = 8;

    WorkList() = default;
    WorkList(const WorkList&) = delete;
    WorkList& operator=(const WorkList&) = delete;
    ~WorkList() {
        for (std::size_t i = std::min(size_, kInPlace); i > 0; --i) std::destroy_at(near(i - 1));
    }

    bool empty() const { return size_ == 0; }
    Frame& back() { return size_ <= kInPlace ? *near(size_ - 1) : far_.back(); }
    void push_back(Frame frame) {
        if (size_ < kInPlace) {
            std::construct_at(slot(size_), std::move(frame));
        } else {
            far_.push_back(std::move(frame));
        }
        ++size_;
    }
    void pop_back() {
        if (size_ > kInPlace) {
            far_.pop_back();
        } else {
            std::destroy_at(near(size_ - 1));
        }
        --size_;
    }
    template <typename Test>
    bool any_of(Test test) const {
        const std::size_t in_place = std::min(size_, kInPlace);
        for (std::size_t i = 0; i < in_place; ++i) {
            if (test(*near(i))) return true;
        }
        return std::any_of(far_.begin(), far_.end(), test);
    }

private:
    Frame* slot(std::size_t at) { return reinterpret_cast<Frame*>(room_ + at * sizeof(Frame)); }
    Frame* near(std::size_t at) { return std::launder(slot(at)); }
    const Frame* near(std::size_t at) const {
        return std::launder(reinterpret_cast<const Frame*>(room_ + at * sizeof(Frame)));
    }

    alignas(Frame) std::byte room_[kInPlace * sizeof(Frame)];
    std::vector<Frame> far_;
    std::size_t size_ = 0;
};

// The next child of a container, with its index or its member name.
ZEKVariable* next_child(ChildWalk& walk, int32_t& index, std::string& name) {
    ZEKVariable* child = nullptr;
    if (auto* elements = std::get_if<IntToPtrHashIterator>(&walk)) {
        return elements->next(index, child) ? child : nullptr;
    }
    std::string_view key;
    if (!std::get<StringToPtrHashIterator>(walk).next(key, child)) return nullptr;
    name = key;
    return child;
}

// The same for a walk that needs neither.
ZEKVariable* next_child(ChildWalk& walk) {
    ZEKVariable* child = nullptr;
    if (auto* elements = std::get_if<IntToPtrHashIterator>(&walk)) {
        int32_t index = 0;
        return elements->next(index, child) ? child : nullptr;
    }
    std::string_view key;
    return std::get<StringToPtrHashIterator>(walk).next(key, child) ? child : nullptr;
}

}  // namespace

struct VariableWalks {
    static bool is_container(const ZEKVariable& variable) {
        return variable.type_ == zek_type::array ||
               (variable.type_ >= zek_type::first_object && variable.value_.object.members != nullptr);
    }

    static ChildWalk children_of(const ZEKVariable& variable) {
        if (variable.type_ == zek_type::array) return IntToPtrHashIterator(variable.value_.array.table);
        return StringToPtrHashIterator(*variable.value_.object.members);
    }

    static bool is_kind2(const ZEKVariable& variable) {
        return variable.type_ >= zek_type::first_object && variable.value_.object.definition != nullptr &&
               variable.value_.object.definition->kind == kZekObjectLayerKind;
    }

    static bool kind2_has_value(const ZEKVariable& variable) {
        return variable.value_.object.instance != nullptr && variable.value_.object.instance->isSet();
    }

    // ---- Emptying ---------------------------------------------------------------------------

    struct EmptyingFrame {
        ZEKVariable* variable = nullptr;
        ChildWalk children;
    };

    // Scalars are emptied and released at once; a container is pushed.
    static void begin_emptying(ZEKVariable* variable, WorkList<EmptyingFrame>& work) {
        if (variable->type_ < 0) zek_variable_precondition(2);
        if (is_container(*variable)) {
            work.push_back({variable, children_of(*variable)});
            return;
        }
        variable->empty_scalar_value();
        variable->detach_from_owner();
        variable->release_to_pool();
    }

    static void finish_emptying(ZEKVariable* variable) {
        if (variable->type_ == zek_type::array) {
            variable->value_.array.table.clear();
            variable->value_.array.iteration = 0;
        } else {
            MemberTable* members = variable->value_.object.members;
            members->clear();
            zek_engine_data().member_tables.give(members);
            variable->value_.object.members = nullptr;
        }
        variable->detach_from_owner();
        variable->release_to_pool();
    }

    static void reset(ZEKVariable* variable) {
        if (variable->type_ < 0) zek_variable_precondition(2);
        if (!is_container(*variable)) {
            variable->empty_scalar_value();
            if (variable->owner_ != nullptr) variable->detach_from_owner();
            variable->release_to_pool();
            return;
        }
        const bool childless = variable->type_ == zek_type::array ? variable->value_.array.table.count() == 0
                                                                  : variable->value_.object.members->count() == 0;
        if (childless) {
            finish_emptying(variable);
            return;
        }
        WorkList<EmptyingFrame> work;
        begin_emptying(variable, work);
        ZekEngineData& engine = zek_engine_data();
        TokenPtrHash& globals = engine.global_tokens;
        // The elements of a large array lie in the global table in the order
        // of their tokens, not of the array's table: taken out one by one in
        // the walk's order, each would read the table at another place.
        std::vector<LargeIndex::Sorted> run;
        const bool by_runs = engine.token_runs && globals.takesRuns();
        while (!work.empty()) {
            ZEKVariable* child = next_child(work.back().children);
            if (child == nullptr) {
                ZEKVariable* done = work.back().variable;
                work.pop_back();
                if (!run.empty()) globals.eraseRun(run);
                finish_emptying(done);
                continue;
            }
            // Deleted as the store deletes a variable: destructor, out of the
            // global token table, then emptied. A plain value has no
            // destructor and its emptying reads no table, so nothing can see
            // it in the table once emptied until the run leaves it.
            child->owner_ = nullptr;
            if (by_runs && is_plain(*child)) {
                run.push_back({child->token_, child});
                begin_emptying(child, work);
                continue;
            }
            if (!run.empty()) globals.eraseRun(run);
            child->destruct();
            globals.remove(child->token_);
            begin_emptying(child, work);
        }
    }

    static bool is_plain(const ZEKVariable& variable) {
        return variable.token_ > 0 && variable.type_ >= zek_type::untyped && variable.type_ <= zek_type::boolean;
    }

    // ---- The set test -------------------------------------------------------------------------

    static bool variable_set(const ZEKVariable& start) {
        const ZEKVariable* first = start.resolve();
        if (!is_container(*first)) {
            if (is_kind2(*first)) return kind2_has_value(*first);
            return first->type_ >= zek_type::real && first->type_ <= zek_type::boolean && first->set_;
        }
        std::vector<const ZEKVariable*> work = {&start};
        // Containers reached through references: a reference back to a
        // container above it would otherwise be followed for ever.
        std::unordered_set<const ZEKVariable*> referenced;
        while (!work.empty()) {
            const ZEKVariable* variable = work.back();
            work.pop_back();
            const ZEKVariable* value = variable->resolve();
            if (value != variable && is_container(*value) && !referenced.insert(value).second) continue;
            switch (value->type_) {
                case zek_type::real:
                case zek_type::string:
                case zek_type::boolean:
                    if (value->set_) return true;
                    continue;
                case zek_type::untyped:
                case zek_type::reference:
                    continue;
                default:
                    break;
            }
            if (is_kind2(*value)) {
                if (kind2_has_value(*value)) return true;
                continue;
            }
            if (!is_container(*value)) continue;
            ChildWalk children = children_of(*value);
            while (const ZEKVariable* child = next_child(children)) work.push_back(child);
        }
        return false;
    }

    // ---- Comparison ------------------------------------------------------------------------------

    // The set test of a pair matters only where it is not implied by the
    // children: an array or an object of a program-defined type is set exactly
    // when one of its children is, and equal children have equal set states.
    static bool equal_head(const ZEKVariable& a, const ZEKVariable& b) {
        if (a.type_ == zek_type::reference || a.type_ != b.type_) return false;
        switch (a.type_) {
            case zek_type::untyped: return true;
            case zek_type::real:
                return a.set_ == b.set_ && ZEKVariable::equalReals(a.value_.real, b.value_.real);
            case zek_type::string:
                return a.set_ == b.set_ && a.same_text(b);
            case zek_type::boolean: return a.set_ == b.set_ && a.value_.boolean == b.value_.boolean;
            case zek_type::array: return a.value_.array.table.count() == b.value_.array.table.count();
            default: break;
        }
        if (a.value_.object.definition != b.value_.object.definition) return false;
        if (is_kind2(a) && kind2_has_value(a) != kind2_has_value(b)) return false;
        return true;
    }

    static bool is_equal(const ZEKVariable& first, const ZEKVariable& second) {
        const ZEKVariable* left = first.resolve();
        const ZEKVariable* right = second.resolve();
        if (!is_container(*left) || !is_container(*right)) return equal_head(*left, *right);
        std::vector<std::pair<const ZEKVariable*, const ZEKVariable*>> work = {{&first, &second}};
        std::unordered_set<const ZEKVariable*> referenced;
        while (!work.empty()) {
            auto [a, b] = work.back();
            work.pop_back();
            const ZEKVariable* left = a->resolve();
            const ZEKVariable* right = b->resolve();
            if ((left != a || right != b) && is_container(*left) && !referenced.insert(left).second) continue;
            if (!equal_head(*left, *right)) return false;
            if (!is_container(*left) || !is_container(*right)) continue;
            ChildWalk children = children_of(*left);
            int32_t index = 0;
            std::string name;
            while (const ZEKVariable* child = next_child(children, index, name)) {
                const ZEKVariable* other = left->type_ == zek_type::array ? right->value_.array.table.find(index)
                                                                          : right->value_.object.members->find(name);
                if (other == nullptr) return false;
                work.emplace_back(child, other);
            }
        }
        return true;
    }

    // ---- Deep copies -------------------------------------------------------------------------------

    struct CopyFrame {
        ZEKVariable* destination = nullptr;
        const ZEKVariable* source = nullptr;
        ChildWalk children;
        int32_t index = 0;  // where the destination goes in the container below
        std::string name;
    };

    // Copies what the destination takes at once; answers true when it is a
    // container whose children are to follow (a frame was pushed).
    static bool copy_head(ZEKVariable& destination, ZEKVariable& source, ZEKVariableStore& store,
                          WorkList<CopyFrame>& work, int32_t index, const std::string& name, bool objects) {
        if (source.type_ >= zek_type::first_object && !objects) {
            zek_error_stream("ZEK VariableStore Error: cloneBuiltInTypeAndValue called on Object");
            return false;
        }
        destination.set_ = source.set_;
        switch (source.type_) {
            case zek_type::untyped: return false;
            case zek_type::real:
                destination.type_ = zek_type::real;
                destination.value_.real = source.value_.real;
                return false;
            case zek_type::string:
                destination.type_ = zek_type::string;
                destination.value_.text = ZEKVariable::TextValue{};
                destination.wide_text_ = false;
                // A copy's buffer is of the class of its length, an empty one's too.
                destination.reserve_text(std::max(source.value_.text.length, 1), source.wide_text_);
                destination.copy_text(source);
                return false;
            case zek_type::boolean:
                destination.type_ = zek_type::boolean;
                destination.value_.boolean = source.value_.boolean;
                return false;
            case zek_type::reference:
                zek_error_stream("ZEK VariableStore Error: cloneBuiltInTypeAndValue called on Reference");
                destination.setType(zek_type::reference);
                return false;
            case zek_type::array:
                destination.setType(zek_type::array);
                work.push_back({&destination, &source, children_of(source), index, name});
                return true;
            default: break;
        }
        ZEKObjectDefinition* definition = source.value_.object.definition;
        destination.setType(source.type_);
        destination.value_.object.definition = definition;
        if (definition != nullptr && definition->assignConstructor(source) != nullptr) {
            definition->createInstance(destination, store);
            destination.assignConstruct(source);
            return false;
        }
        work.push_back({&destination, &source, children_of(source), index, name});
        return true;
    }

    static void attach(ZEKVariable& container, ZEKVariable* copy, int32_t index, const std::string& name) {
        if (container.type_ == zek_type::array) {
            container.insertAt(index, copy);
            return;
        }
        if (copy->owner_ != nullptr) {
            zek_fatal_error("VARIABLE INSERTION ERROR: variable was already a member of a compound variable.", 72,
                            "variable");
        }
        container.addMember(name, copy);
    }

    // A reference to a container that is being copied already (one above it):
    // copying it would never end.
    static bool copies_itself(const ZEKVariable& child, const ZEKVariable& value, const WorkList<CopyFrame>& work) {
        if (&child == &value) return false;
        return work.any_of([&value](const CopyFrame& frame) { return frame.source == &value; });
    }

    // The clone's own count, for the values whose copy makes one variable for
    // each of theirs: the walk refuses what copy_head would treat otherwise.
    static bool scalar_code(int32_t type) {
        return type == zek_type::untyped || type == zek_type::real || type == zek_type::string ||
               type == zek_type::boolean;
    }

    // The members createInstance makes for an instance of the definition,
    // when each is a scalar; -1 otherwise.
    static int32_t scalar_members(const ZEKObjectDefinition& definition) {
        StringToPtrHashIterator walk(definition);
        std::string_view name;
        std::string* type_name = nullptr;
        int32_t count = 0;
        while (walk.next(name, type_name)) {
            if (type_name == nullptr) return -1;
            const std::string_view type = *type_name;
            if (type != "REAL" && type != "STRING" && type != "BOOLEAN") return -1;
            ++count;
        }
        return count;
    }

    static int32_t plain_copy_count(const ZEKVariable& root, std::string_view assigned_by_members) {
        constexpr int32_t kMost = 64;
        WorkList<const ZEKVariable*> work;
        work.push_back(&root);
        int32_t count = 0;
        while (!work.empty()) {
            const ZEKVariable* variable = work.back();
            work.pop_back();
            if (++count > kMost) return -1;
            const int32_t type = variable->type_;
            if (scalar_code(type)) continue;
            if (type < zek_type::first_object) return -1;
            const ZEKObjectDefinition* definition = variable->value_.object.definition;
            if (definition == nullptr || definition->kind == kZekObjectLayerKind || variable->value_.object.members == nullptr) {
                return -1;
            }
            if (definition->assignConstructor(*variable) != nullptr) {
                if (definition->name() != assigned_by_members) return -1;
                const int32_t members = scalar_members(*definition);
                if (members < 0) return -1;
                count += members;
                continue;
            }
            StringToPtrHashIterator members(*variable->value_.object.members);
            std::string_view name;
            ZEKVariable* member = nullptr;
            while (members.next(name, member)) {
                if (member == nullptr || member->type_ == zek_type::reference) return -1;
                work.push_back(member);
            }
        }
        return count;
    }

    static void clone(ZEKVariable& destination, ZEKVariable& source, ZEKVariableStore& store, bool objects) {
        WorkList<CopyFrame> work;
        copy_head(destination, source, store, work, 0, {}, objects);
        int32_t index = 0;
        std::string name;
        while (!work.empty()) {
            ZEKVariable* child = next_child(work.back().children, index, name);
            if (child == nullptr) {
                CopyFrame done = std::move(work.back());
                work.pop_back();
                if (done.destination->type_ == zek_type::array) done.destination->value_.array.iteration = -1;
                if (!work.empty()) attach(*work.back().destination, done.destination, done.index, done.name);
                continue;
            }
            ZEKVariable* copy = store.CreateVariable("", "", true);
            if (copy == nullptr) continue;
            ZEKVariable* value = child->resolve();
            if (copies_itself(*child, *value, work)) {
                zek_error_stream("ZEK VariableStore Error: cloneTypeAndValue called on a value that holds itself");
            } else if (copy_head(*copy, *value, store, work, index, name, true)) {
                continue;
            }
            attach(*work.back().destination, copy, index, name);
        }
    }
};

void ZEKVariable::reset_holding() { VariableWalks::reset(this); }

bool ZEKVariable::VariableSet() const { return VariableWalks::variable_set(*this); }

bool ZEKVariable::equalReals(double a, double b) { return std::fabs(a - b) <= kRealTolerance; }

bool ZEKVariable::isEqual(const ZEKVariable& other) const { return VariableWalks::is_equal(*this, other); }

void ZEKVariable::cloneTypeAndValue(ZEKVariable& source, ZEKVariableStore& store) {
    const RoutineTrace<kMacroEngineFlag> trace("ZEKVariable::cloneTypeAndValue");
    ZEKVariable* destination = resolve();
    if (destination->type_ != zek_type::untyped) zek_variable_precondition(31);
    VariableWalks::clone(*destination, *source.resolve(), store, true);
}

int32_t ZEKVariable::plainCopyCount(std::string_view assigned_by_members) const {
    return VariableWalks::plain_copy_count(*this, assigned_by_members);
}

int32_t zek_plain_instance_count(std::string_view type) {
    const ZEKObjectDefinition* definition = zek_engine_data().definitions.find(type);
    if (definition == nullptr || definition->kind == kZekObjectLayerKind || definition->obsolete ||
        definition->constructor != nullptr || definition->destructor != nullptr) {
        return -1;
    }
    const int32_t members = VariableWalks::scalar_members(*definition);
    return members < 0 ? -1 : members + 1;
}

void ZEKVariable::cloneBuiltInTypeAndValue(ZEKVariable& source, ZEKVariableStore& store) {
    const RoutineTrace<kMacroEngineFlag> trace("ZEKVariable::cloneBuiltInTypeAndValue");
    VariableWalks::clone(*this, source, store, false);
}

void ZEKVariable::empty_scalar_value() {
    switch (type_) {
        case zek_type::string: give_back_text(); break;
        case zek_type::reference:
            // A reference that is no longer valid holds nothing to give back:
            // its target may be another variable by now.
            if (isValidReference()) setDeletable(true);
            value_.reference = {nullptr, 0, 0};
            break;
        default: value_.text = TextValue{}; break;
    }
}

void ZEKVariable::detach_from_owner() {
    ZEKVariable* owner = owner_;
    if (owner == nullptr) return;
    if (owner->resolvedType() == zek_type::array) {
        owner->remove(this);
    } else {
        std::string name;
        if (owner->type_ >= zek_type::first_object && owner->value_.object.members != nullptr &&
            owner->value_.object.members->keyOfValue(this, name)) {
            owner->value_.object.members->removeKey(name);
        } else {
            zek_error_stream("ZEK Member variable: " + std::to_string(token_) + " not removed from object: " +
                             std::to_string(owner->token_));
        }
    }
    owner_ = nullptr;
}

}  // namespace krv
