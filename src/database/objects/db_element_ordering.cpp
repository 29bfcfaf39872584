// Where an element stands in the hierarchy, and copies between elements.
// The model-change routines do the work and keep the rights, plugs and change
// records; each operation here only positions the kernel's current element
// as they expect (an owner current, its list position on a member) and turns
// their status into the element's error. The kernel's current element is
// given back in every case.
#include <algorithm>
#include <array>
#include <string>

#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/element_changes.h"
#include "database/changes/element_copies.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/db_element.h"
#include "database/objects/kernel_error.h"
#include "runtime/messages/mr_message.h"
#include "runtime/trace/mtr_entry.h"

namespace {
namespace ordering {

constexpr int kOrderingChannel = krv::kDatabaseAccessFlag;
constexpr int kOrderingRoutineModule = 2;
constexpr int kOrderingKernelModule = 6;
constexpr int kOrderingLimitModule = 41;
constexpr int kNoPseudoBefore = 377;
constexpr int kNoPseudoAfter = 378;
constexpr int kOrderingPseudoKind = 4;
constexpr int32_t kBefore = krv::kDbDirectionBackward;
constexpr int32_t kAfter = krv::kDbDirectionForward;
constexpr int32_t kListStart = krv::kDbDirectionFromStart;
constexpr int32_t kListEnd = krv::kDbDirectionFromEnd;
// A rename text: "/" and at most this many characters, one a word.
constexpr std::size_t kRenameCharacters = 120;

bool pseudo(const DB_Element& element) { return element->type()->defined() == kOrderingPseudoKind; }

struct RenameText {
    std::array<int32_t, kRenameCharacters + 1> words{};
    int32_t length = 0;
};

RenameText rename_text(const std::string& text) {
    RenameText out;
    out.words[0] = '/';
    const std::size_t n = std::min(text.size(), kRenameCharacters);
    for (std::size_t i = 0; i < n; ++i) out.words[i + 1] = static_cast<unsigned char>(text[i]);
    out.length = static_cast<int32_t>(n + 1);
    return out;
}

}  // namespace ordering
}  // namespace

// The steps the operations share, with the element's error record at hand.
struct DB_ElementOrdering {
    using Words = std::span<const int32_t, 2>;

    static Words words(const DB_ElementActual& element) { return Words(element.asPointer(), 2); }

    // A routine's status: true for 0, else (2, n) with its message.
    static bool done(const DB_ElementActual& element, int32_t status) {
        if (status == 0) return true;
        element.setErrorFromRoutineLayer(ordering::kOrderingRoutineModule, status);
        return false;
    }

    // With a member of a list current: its owner current, the list position
    // on the member; then the move at that position.
    template <typename Move>
    static bool atPosition(const DB_ElementActual& element, Move move) {
        int32_t status = 0;
        krv::CRETUR(status);
        if (status == 0) move(status);
        return done(element, status);
    }

    // Moves the element next to p within their owner's list. A pseudo
    // element (an implied tube) has no place in the stored list: the move
    // goes next to its pseudo neighbour on that side instead, and only once,
    // since that neighbour's own neighbour is p again.
    static bool reorder(DB_ElementActual& element, const DB_Element& p, bool before, bool throughNeighbour) {
        if (ordering::pseudo(p)) {
            const DB_Element neighbour = before ? p->prev() : p->next();
            if (!throughNeighbour || neighbour.isNull() || !ordering::pseudo(neighbour)) {
                element.setError(ordering::kOrderingLimitModule, before ? ordering::kNoPseudoBefore : ordering::kNoPseudoAfter);
                DB_ElementActual::returnError().Refno(2, p->asPointer(), p->type() == NOUN_TUBI);
                return false;
            }
            return reorder(element, neighbour, !before, false);
        }
        const DB_StackGuard guard;
        if (!p->elGoto()) return false;
        return atPosition(element, [&](int32_t& status) {
            krv::REORDE(words(element), element.hashValue(), before ? ordering::kBefore : ordering::kAfter, status);
        });
    }

    // Moves the element to one end of its owner's list.
    static bool reorderToEnd(DB_ElementActual& element, bool first) {
        const DB_StackGuard guard;
        const DB_Element owner = element.owner();
        const DB_Element end = first ? owner->mrbFirstMember() : owner->mrbLastMember();
        if (end.isNull() || !end->elGoto()) return false;
        return atPosition(element, [&](int32_t& status) {
            krv::REORDE(words(element), element.hashValue(), first ? ordering::kBefore : ordering::kAfter, status);
        });
    }

    static bool include(DB_ElementActual& element, const DB_Element& p, bool before) {
        const DB_StackGuard guard;
        if (!p->elGoto()) return false;
        return atPosition(element, [&](int32_t& status) {
            krv::INCLUD(words(element), element.hashValue(), before ? ordering::kBefore : ordering::kAfter, status);
        });
    }

    // Into an owner without members the owner itself is current.
    static bool includeAtEnd(DB_ElementActual& element, const DB_Element& owner, bool first) {
        const DB_StackGuard guard;
        const DB_Element end = first ? owner->mrbFirstMember() : owner->mrbLastMember();
        const int32_t side = first ? ordering::kBefore : ordering::kAfter;
        if (end.isOK() && end->elGoto()) {
            return atPosition(element, [&](int32_t& status) {
                krv::INCLUD(words(element), element.hashValue(), side, status);
            });
        }
        if (!owner->elGoto()) return false;
        int32_t status = 0;
        krv::INCLUD(words(element), element.hashValue(), side, status);
        return done(element, status);
    }

    static bool insertNextTo(DB_ElementActual& element, const DB_Element& p, const DB_Element& list, bool before) {
        const DB_StackGuard guard;
        if (!list->elGoto()) return false;
        if (krv::db_find_reference(ordering::kListStart, ATT_REF->hashValue(), words(*p.operator->())) == 0) {
            element.setError(ordering::kOrderingKernelModule, take_kernel_error());
            return false;
        }
        return atPosition(element, [&](int32_t& status) {
            krv::INSER2(words(element), element.hashValue(), before ? ordering::kBefore : ordering::kAfter, status);
        });
    }

    static bool insertAtEnd(DB_ElementActual& element, const DB_Element& list, bool first) {
        const DB_StackGuard guard;
        if (!list->elGoto()) return false;
        int32_t status = 0;
        krv::INSER2(words(element), element.hashValue(), first ? ordering::kListStart : ordering::kListEnd, status);
        return done(element, status);
    }
};

bool DB_ElementActual::above(const DB_Element& other) const {
    const MTR_Entry trace(ordering::kOrderingChannel, "DB_ElementActual::above()");
    return krv::ISANCE(DB_ElementOrdering::words(*this), DB_ElementOrdering::words(*other.operator->()));
}

bool DB_ElementActual::reorderBefore(const DB_Element& p) {
    const MTR_Entry trace(ordering::kOrderingChannel, "DB_ElementActual::reorderBefore()");
    return checkNotPseudo() && DB_ElementOrdering::reorder(*this, p, true, true);
}

bool DB_ElementActual::reorderAfter(const DB_Element& p) {
    const MTR_Entry trace(ordering::kOrderingChannel, "DB_ElementActual::reorderAfter()");
    return checkNotPseudo() && DB_ElementOrdering::reorder(*this, p, false, true);
}

bool DB_ElementActual::reorderBeforeFirst() {
    const MTR_Entry trace(ordering::kOrderingChannel, "DB_ElementActual::reorderBeforeFirst()");
    return checkNotPseudo() && DB_ElementOrdering::reorderToEnd(*this, true);
}

bool DB_ElementActual::reorderAfterLast() {
    const MTR_Entry trace(ordering::kOrderingChannel, "DB_ElementActual::reorderAfterLast()");
    return checkNotPseudo() && DB_ElementOrdering::reorderToEnd(*this, false);
}

bool DB_ElementActual::includeBefore(const DB_Element& p) {
    const MTR_Entry trace(ordering::kOrderingChannel, "DB_ElementActual::includeBefore()");
    return checkNotPseudo() && DB_ElementOrdering::include(*this, p, true);
}

bool DB_ElementActual::includeAfter(const DB_Element& p) {
    const MTR_Entry trace(ordering::kOrderingChannel, "DB_ElementActual::includeAfter()");
    return checkNotPseudo() && DB_ElementOrdering::include(*this, p, false);
}

bool DB_ElementActual::includeBeforeFirst(const DB_Element& owner) {
    const MTR_Entry trace(ordering::kOrderingChannel, "DB_ElementActual::includeBeforeFirst()");
    return checkNotPseudo() && DB_ElementOrdering::includeAtEnd(*this, owner, true);
}

bool DB_ElementActual::includeAfterLast(const DB_Element& owner) {
    const MTR_Entry trace(ordering::kOrderingChannel, "DB_ElementActual::includeAfterLast()");
    return checkNotPseudo() && DB_ElementOrdering::includeAtEnd(*this, owner, false);
}

bool DB_ElementActual::insertIntoSecondaryListBefore(const DB_Element& p, const DB_Element& list) {
    const MTR_Entry trace(ordering::kOrderingChannel, "DB_ElementActual::insertIntoSecondaryListBefore()");
    return checkNotPseudo() && DB_ElementOrdering::insertNextTo(*this, p, list, true);
}

bool DB_ElementActual::insertIntoSecondaryListAfter(const DB_Element& p, const DB_Element& list) {
    const MTR_Entry trace(ordering::kOrderingChannel, "DB_ElementActual::insertIntoSecondaryListAfter()");
    return checkNotPseudo() && DB_ElementOrdering::insertNextTo(*this, p, list, false);
}

bool DB_ElementActual::insertIntoSecondaryListBeforeFirst(const DB_Element& list) {
    const MTR_Entry trace(ordering::kOrderingChannel, "DB_ElementActual::insertIntoSecondaryListBeforeFirst()");
    return checkNotPseudo() && DB_ElementOrdering::insertAtEnd(*this, list, true);
}

bool DB_ElementActual::insertIntoSecondaryListAfterLast(const DB_Element& list) {
    const MTR_Entry trace(ordering::kOrderingChannel, "DB_ElementActual::insertIntoSecondaryListAfterLast()");
    return checkNotPseudo() && DB_ElementOrdering::insertAtEnd(*this, list, false);
}

bool DB_ElementActual::removeFromSecondaryList(const DB_Element& list) {
    const MTR_Entry trace(ordering::kOrderingChannel, "DB_ElementActual::removeFromSecondaryList()");
    if (!checkNotPseudo()) return false;
    const DB_StackGuard guard;
    if (!list->elGoto()) return false;
    int32_t status = 0;
    krv::REMOV2(DB_ElementOrdering::words(*this), status);
    return DB_ElementOrdering::done(*this, status);
}

bool DB_ElementActual::copyFrom(const DB_Element& source, bool skipKind1, bool withRules) {
    const MTR_Entry trace(ordering::kOrderingChannel, "DB_ElementActual::copyFrom()");
    if (!checkNotPseudo()) return false;
    int32_t status = 0;
    krv::COPELE(DB_ElementOrdering::words(*source.operator->()), hashValue(), DB_ElementOrdering::words(*this),
                hashValue(), skipKind1 ? 1 : 0, withRules ? 1 : 0, status);
    return DB_ElementOrdering::done(*this, status);
}

bool DB_ElementActual::copyAllFrom(const DB_Element& source, bool withRules, bool renameTop, bool runRules,
                                   const std::string& fromText, const std::string& toText) {
    const MTR_Entry trace(ordering::kOrderingChannel, "DB_ElementActual::copyAllFrom()");
    if (!checkNotPseudo()) return false;
    const ordering::RenameText from = ordering::rename_text(fromText);
    const ordering::RenameText to = ordering::rename_text(toText);
    int32_t status = 0;
    krv::COPALL(DB_ElementOrdering::words(*source.operator->()), hashValue(), DB_ElementOrdering::words(*this),
                hashValue(), withRules ? 1 : 0, renameTop ? 1 : 0, runRules ? 1 : 0, from.words, from.length,
                to.words, to.length, status);
    return DB_ElementOrdering::done(*this, status);
}

bool DB_ElementActual::copyAllFrom(const DB_Element& source, const std::string& fromText, const std::string& toText) {
    return copyAllFrom(source, true, !fromText.empty(), false, fromText, toText);
}

bool DB_ElementActual::copyAllIncludingRulesFrom(const DB_Element& source, bool withRules, bool runRules,
                                                 const std::string& fromText, const std::string& toText) {
    return copyAllFrom(source, withRules, !fromText.empty(), runRules, fromText, toText);
}
