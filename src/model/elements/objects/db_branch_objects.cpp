/*
 * Resolves what the head and tail of a branch are connected to, and reads and writes the branch's
 * end attributes. The constructor turns each non-null connection reference into an object: a
 * connection object owned by the branch when the reference is another branch, else whatever find
 * gives. setEnd then decides whether the object is accepted and counts the connection on piping
 * components. That count later tells unloadMembers which components must outlive the list.
 * Attribute access goes through a short-lived DB_CurrentElement, which moves to the branch and
 * back.
 */
#include "model/elements/objects/db_branch_objects.h"

#include <array>

#include "model/elements/objects/db_current_element.h"
#include "system/text/name_codes.h"

namespace {

constexpr int32_t kBranchType = krv::name_code("BRAN");
constexpr int32_t kHeadPosition = krv::name_code("HPOS");
constexpr int32_t kTailPosition = krv::name_code("TPOS");
constexpr int32_t kHeadDirection = krv::name_code("HDIR");
constexpr int32_t kTailDirection = krv::name_code("TDIR");
constexpr int32_t kHeadBore = krv::name_code("HBOR");
constexpr int32_t kTailBore = krv::name_code("TBOR");
constexpr int32_t kHeadConnection = krv::name_code("HCON");
constexpr int32_t kTailConnection = krv::name_code("TCON");

// A branch that cannot be reached and an unset attribute both give a null reference, so callers
// cannot tell them apart.
DB_Ref connection_of(const DB_Ref& branch, int32_t attribute) {
    DB_Ref connection;
    DB_CurrentElement current;
    if (current.gotoElement(branch)) current.getRefAttribute(&connection, attribute);
    return connection;
}

}  // namespace

bool isBranchElement(const DB_Ref& element) {
    DB_CurrentElement current;
    return current.gotoElement(element) && current.currentType() == kBranchType;
}

bool nozzleConnectsTo(const DB_Object* nozzle, const DB_Ref& branch) {
    if (nozzle == nullptr) return false;
    DB_Ref connection;
    DB_CurrentElement current;
    if (current.gotoElement(nozzle->getRef())) {
        current.getRefAttribute(&connection, DB_Component::kConnectionReference);
    }
    // Without the null test, an unset connection would match a null branch.
    return !connection.isNull() && connection == branch;
}

DB_Ref headConnectionRef(const DB_Ref& branch) { return connection_of(branch, DB_Branch::kHeadReference); }
DB_Ref tailConnectionRef(const DB_Ref& branch) { return connection_of(branch, DB_Branch::kTailReference); }

DB_Branch::DB_Branch(const DB_Ref& element) : DB_Component(element) {
    const DB_Ref head = headConnectionRef();
    const DB_Ref tail = tailConnectionRef();
    if (!head.isNull()) {
        if (isBranchElement(head)) {
            // The unique_ptr owns the connection and head_ merely points at it, so the two have to
            // live and die together.
            head_connection_ = std::make_unique<DB_BranchBranchConnection>(getRef(), head);
            setHeadObject(head_connection_.get());
        } else {
            setHeadObject(endObject(head));
        }
    }
    if (!tail.isNull()) {
        if (isBranchElement(tail)) {
            tail_connection_ = std::make_unique<DB_BranchBranchConnection>(getRef(), tail);
            setTailObject(tail_connection_.get());
        } else {
            setTailObject(endObject(tail));
        }
    }
    // Comes last, so both ends are settled before the components are loaded.
    loadMembers();
}

// The owned connections go with the branch; cached end objects stay.
DB_Branch::~DB_Branch() = default;

// The lookup may move the current element, so the stack is saved and restored around it. A null
// result is passed on, and setEnd ignores it.
DB_Object* DB_Branch::endObject(const DB_Ref& connection) {
    const int32_t stack = saveElementStack();
    DB_Object* object = find(connection);
    restoreElementStack(stack);
    return object;
}

// Writes head_ or tail_ through the reference, and the first accepted object stays: a later call
// changes neither the end nor the count. If head and tail resolve to the same piping component,
// its count goes up by two.
void DB_Branch::setEnd(DB_Object*& end, DB_Object* object) {
    if (end != nullptr || object == nullptr) return;
    const auto* component = dynamic_cast<const DB_Component*>(object);
    // A nozzle that names another branch, or none, leaves the end null.
    if (component != nullptr && component->isNozzle() && !nozzleConnectsTo(object, getRef())) return;
    end = object;
    if (auto* piping = dynamic_cast<DB_PipingComponent*>(object); piping != nullptr) piping->addConnection();
}

void DB_Branch::setHeadObject(DB_Object* object) { setEnd(head_, object); }
void DB_Branch::setTailObject(DB_Object* object) { setEnd(tail_, object); }

void DB_Branch::unloadMembers() {
    for (DB_Object* member = firstMember(); member != nullptr;) {
        // Read before the member is removed and perhaps deleted, when its link can no longer be
        // followed.
        DB_Object* next = member->nextMember();
        const auto* piping = dynamic_cast<const DB_PipingComponent*>(member);
        // A counted component may still be the raw head_ or tail_ pointer of a branch, so deleting
        // it here would leave that pointer dangling. With a count of 0, or when it is no piping
        // component, the member is deleted.
        if (piping != nullptr && piping->connectionCount() > 0) {
            removeMember(member);
        } else {
            removeMember(member);
            delete member;
        }
        member = next;
    }
}

D3_Point DB_Branch::pointOf(int32_t attribute) const {
    D3_Point point;
    DB_CurrentElement current;
    // Both failures give the zero point: an unreachable branch leaves the default, a failed read
    // resets it.
    if (current.gotoElement(getRef()) && !current.getPosition(attribute, point)) point = D3_Point();
    return point;
}

// The 0.0 for an unreachable branch looks the same as a stored zero.
double DB_Branch::valueOf(int32_t attribute) const {
    DB_CurrentElement current;
    return current.gotoElement(getRef()) ? current.getRealAttribute(attribute) : 0.0;
}

int32_t DB_Branch::settingOf(int32_t attribute) const {
    DB_CurrentElement current;
    return current.gotoElement(getRef()) ? current.getWordAttribute(attribute) : 0;
}

// False covers both a branch that cannot be reached and a refused write.
bool DB_Branch::setSetting(int32_t attribute, int32_t setting) {
    DB_CurrentElement current;
    return current.gotoElement(getRef()) && current.putIntAttribute(attribute, setting);
}

D3_Point DB_Branch::headPoint1() const { return pointOf(kHeadPosition); }
D3_Point DB_Branch::tailPoint1() const { return pointOf(kTailPosition); }
// The second points are the direction attributes, read as three values in the same way as the
// positions.
D3_Point DB_Branch::headPoint2() const { return pointOf(kHeadDirection); }
D3_Point DB_Branch::tailPoint2() const { return pointOf(kTailDirection); }
double DB_Branch::headValue() const { return valueOf(kHeadBore); }
double DB_Branch::tailValue() const { return valueOf(kTailBore); }
int32_t DB_Branch::headSetting() const { return settingOf(kHeadConnection); }
int32_t DB_Branch::tailSetting() const { return settingOf(kTailConnection); }
bool DB_Branch::setHeadSetting(int32_t setting) { return setSetting(kHeadConnection, setting); }
bool DB_Branch::setTailSetting(int32_t setting) { return setSetting(kTailConnection, setting); }
