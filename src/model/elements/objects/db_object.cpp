#include "model/elements/objects/db_object.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "database/kernel/control/change_counter.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "model/elements/objects/db_current_element.h"
#include "model/elements/objects/reference_words.h"
#include "runtime/console/console.h"

namespace {

// Every live object of a non-null reference under it, in the order they
// were made: the last of an element's is the one find answers. A caller's
// second object of an element thus hides the first until it goes, and the
// first stays the cache's to free.
using ObjectCache = std::multimap<DB_Ref, DB_Object*>;

// The cache record: the map exists only while an object of a non-null
// reference lives; clearing marks the deletion of every object at once,
// whose lists need no mending.
struct ObjectCacheRecord {
    std::unique_ptr<ObjectCache> objects;
    bool clearing = false;
    // The factory's type of the element being built.
    DB_Ref expected_element;
    int32_t expected_type = 0;
    // Moves whenever an object goes or another takes its element's entry,
    // and on every drop of the memos; a memo kept at another count is stale.
    uint64_t object_changes = 1;
};

ObjectCacheRecord& object_cache() {
    static ObjectCacheRecord record;
    return record;
}

}  // namespace

DB_Object::DB_Object(const DB_Ref& element) : element_(element) {
    if (element_.isNull()) return;
    ObjectCacheRecord& cache = object_cache();
    if (!cache.objects) cache.objects = std::make_unique<ObjectCache>();
    if (cache.objects->count(element_) != 0) ++cache.object_changes;
    // A multimap puts the new object after the element's others.
    cache.objects->emplace(element_, this);
    if (cache.expected_element == element_) {
        type_ = cache.expected_type;
        cache.expected_element = DB_Ref();
        return;
    }
    DB_CurrentElement current;
    if (current.gotoElement(element_)) type_ = current.currentType();
}

void DB_Object::expectType(const DB_Ref& element, int32_t type) {
    ObjectCacheRecord& cache = object_cache();
    cache.expected_element = element;
    cache.expected_type = type;
}

DB_Object::~DB_Object() {
    ObjectCacheRecord& cache = object_cache();
    ++cache.object_changes;
    if (!cache.clearing) {
        if (previous_ == nullptr && !element_.isNull()) {
            // A head: its owner's list must start at the next one.
            DB_Object* owner = ownerObject();
            if (owner != nullptr && owner->first_ == this) {
                owner->first_ = next_;
            } else if (owner == nullptr && cache.objects) {
                // The element may be gone from the database: any cached head
                // pointer to this object is moved on.
                for (auto& [reference, object] : *cache.objects) {
                    if (object->first_ == this) object->first_ = next_;
                }
            }
        }
        if (previous_ != nullptr) previous_->next_ = next_;
        if (next_ != nullptr) next_->previous_ = previous_;
    }
    if (!element_.isNull() && cache.objects) {
        // Only this object's entry goes: another object of the element, newer
        // or older, keeps its own.
        const auto [first, last] = cache.objects->equal_range(element_);
        const auto at = std::find_if(first, last, [this](const auto& entry) { return entry.second == this; });
        if (at != last) cache.objects->erase(at);
        if (cache.objects->empty()) cache.objects.reset();
    }
}

DB_Object* DB_Object::find(const DB_Ref& element, bool lookup_only) {
    const ObjectCacheRecord& cache = object_cache();
    // The last of the element's objects lies just before the first entry
    // above it: one descent of the tree, where a range takes two.
    if (cache.objects) {
        const auto above = cache.objects->upper_bound(element);
        if (above != cache.objects->begin() && !(std::prev(above)->first < element)) return std::prev(above)->second;
    }
    return lookup_only ? nullptr : create(element);
}

void DB_Object::clearCache() {
    ObjectCacheRecord& cache = object_cache();
    if (cache.clearing) return;
    cache.clearing = true;
    while (cache.objects) delete cache.objects->begin()->second;
    cache.clearing = false;
}

std::size_t DB_Object::cachedObjectCount() {
    const ObjectCacheRecord& cache = object_cache();
    return cache.objects ? cache.objects->size() : 0;
}

DB_ObjectMemo* DB_Object::memo() {
    if (!memo_ || krv::db_memos_hidden_by_trace()) return nullptr;
    if (memo_changes_ != krv::db_change_total() || memo_objects_ != object_cache().object_changes) {
        memo_.reset();
        return nullptr;
    }
    return memo_.get();
}

void DB_Object::keepMemo(std::unique_ptr<DB_ObjectMemo> memo) {
    memo_ = std::move(memo);
    memo_changes_ = krv::db_change_total();
    memo_objects_ = object_cache().object_changes;
}

void DB_Object::dropMemos() { ++object_cache().object_changes; }

DB_Ref DB_Object::ownerRef() const {
    DB_Ref owner;
    DB_CurrentElement current;
    if (current.gotoElement(element_)) current.currentReference(&owner, DB_CurrentElement::kOwnerAttribute);
    return owner;
}

DB_Object* DB_Object::ownerObject() const {
    const DB_Ref owner = ownerRef();
    return owner.isNull() ? nullptr : find(owner, true);
}

void DB_Object::unlinkFromOwner() {
    DB_Object* owner = ownerObject();
    if (owner != nullptr && owner->isMember(this)) owner->takeOut(this);
}

void DB_Object::leaveAnyList(DB_Object* member) {
    if (member->previous_ == nullptr) {
        const ObjectCacheRecord& cache = object_cache();
        if (cache.objects) {
            for (auto& [reference, holder] : *cache.objects) {
                if (holder->first_ == member) holder->first_ = member->next_;
            }
        }
    }
    leaveRun(member);
}

bool DB_Object::holdsInTree(const DB_Object* root, const DB_Object* target) {
    // Bounded: lists a caller tangled must not keep the search going.
    std::size_t budget = cachedObjectCount() + 2;
    std::vector<const DB_Object*> open{root};
    while (!open.empty()) {
        const DB_Object* at = open.back();
        open.pop_back();
        if (at == target) return true;
        for (const DB_Object* m = at->first_; m != nullptr; m = m->next_) {
            if (budget-- == 0) return true;
            open.push_back(m);
        }
    }
    return false;
}

void DB_Object::loadMembers() {
    // One saved stack for the whole load: the caller's stack comes back as it
    // was, whatever the members' objects read on the way.
    const int32_t stack = saveElementStack();
    if (krv::db_go_to_element(reference_words(element_)) == 0 ||
        krv::db_move_down(krv::kDbDirectionFromStart, 1) == 0) {
        takeKernelError();
        return restoreElementStack(stack);
    }
    // The old list's objects are let go first, so that none of them still
    // points into the new list.
    for (DB_Object* old = first_; old != nullptr;) {
        DB_Object* next = old->next_;
        old->next_ = nullptr;
        old->previous_ = nullptr;
        old = next;
    }
    first_ = nullptr;
    DB_Object* last = nullptr;
    // Each member is built where the walk made it current; a member whose
    // object read further elements leaves the walk to find its place again.
    for (int32_t number = 1;; ++number) {
        std::array<int32_t, 2> words{};
        krv::DGETF(DB_CurrentElement::kOwnReference, words);
        takeKernelError();
        const DB_Ref reference(words[0], words[1]);
        DB_Object* member = find(reference, true);
        const bool cached = member != nullptr;
        if (!cached) member = buildCurrent(reference);
        const bool in_place = krv::db_return() != 0;
        takeKernelError();
        if (!in_place && (krv::db_go_to_element(reference_words(element_)) == 0 ||
                          krv::db_move_down(krv::kDbDirectionFromStart, number) == 0 || krv::db_return() == 0)) {
            takeKernelError();
            break;
        }
        // A member holding this object in its own tree would close a loop.
        if (member != nullptr && !(cached && holdsInTree(member, this))) {
            // An object still linked elsewhere (lists built before the
            // database changed) leaves that list first; one just built is in
            // none.
            if (cached) leaveAnyList(member);
            if (last == nullptr) {
                first_ = member;
            } else {
                last->next_ = member;
            }
            member->previous_ = last;
            member->next_ = nullptr;
            last = member;
        }
        if (krv::db_move_down(krv::kDbDirectionForward, 1) == 0) break;
    }
    takeKernelError();
    restoreElementStack(stack);
}

void DB_Object::unloadMembers() {
    while (first_ != nullptr) {
        DB_Object* member = first_;
        takeOut(member);
        member->unloadMembers();
        delete member;
    }
}

void DB_Object::print(int level) const {
    std::ostringstream line;
    line << std::string(2 * static_cast<std::size_t>(level < 0 ? 0 : level), ' ') << "Object of type "
         << nameCodeText(type_) << " Reference =";
    write_db_ref(line, element_);
    krv::console_output_line(line.str());
    for (const DB_Object* member = first_; member != nullptr; member = member->next_) member->print(level + 1);
}

bool DB_Object::passToSCDEL() {
    DB_CurrentElement current;
    if (!current.gotoElement(element_)) return false;
    current.notifyDeletion(type_);
    return true;
}

bool DB_Ref::fromObject(const DB_Object* object) {
    std::array<int32_t, 2> current{};
    krv::DGETF(DB_CurrentElement::kOwnReference, current);
    if (takeKernelError() != 0) current = {};
    *this = DB_Ref(current[0], current[1]);
    if (object == nullptr || object->getRef().isNull()) return false;
    const DB_Ref element = object->getRef();
    krv::DGOTO(reference_words(element));
    return takeKernelError() == 0;
}

std::vector<DB_Ref> memberRefs(const DB_Ref& element) {
    std::vector<DB_Ref> members;
    DB_CurrentElement current;
    if (!current.gotoElement(element)) return members;
    DB_Ref member;
    for (bool more = current.firstMember(&member); more; more = current.nextMember(&member)) {
        members.push_back(member);
    }
    return members;
}
