/*
 * Keeps the two-way links between items in step with the life of the instance: the constructor
 * enters it in the owner's and the member's lists, and the destructor takes it out of both, so
 * both items must still exist then. A 3D instance also counts as one user of its transform object,
 * from construction or setTransform until releaseTransform.
 */
#include "geometry/modeller/gm_instance.h"

#include <ostream>
#include <sstream>

#include "geometry/modeller/gm_item.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_output_streams.h"
#include "geometry/modeller/gm_transform.h"

GM_Instance::GM_Instance(GM_Item& owner, GM_Item& member) : owner_(&owner), member_(&member) {
    owner.addMemberInstance(*this);
    member.addOwnerInstance(*this);
}

GM_Instance::~GM_Instance() {
    owner_->removeMemberInstance(*this);
    member_->removeOwnerInstance(*this);
}

// The owner's list holds this instance, not the member, so only the two members' lists change.
void GM_Instance::setMember(GM_Item& member) {
    member_->removeOwnerInstance(*this);
    member_ = &member;
    member.addOwnerInstance(*this);
}

void GM_Instance::printOn(std::ostream& os) const {
    os << "GM_Instance[owner=" << owner_->id() << " member=" << member_->id() << "]";
}

void GM_Instance::print() const {
    std::ostream& os = gm_standard_output();
    printOn(os);
    os.flush();
}

GM_3DInstance::GM_3DInstance(GM_Item& owner, GM_Item& member, GM_Transform* transform)
    : GM_Instance(owner, member), transform_(transform) {
    if (transform_ != nullptr) transform_->addReference();
}

GM_3DInstance::~GM_3DInstance() { GM_3DInstance::releaseTransform(); }

const D3_Transform* GM_3DInstance::transform() const {
    return transform_ != nullptr ? &transform_->transform() : nullptr;
}

void GM_3DInstance::releaseTransform() {
    if (transform_ == nullptr) return;
    GM_Transform* released = transform_;
    // The pointer is cleared first, so a second call, such as the destructor's after an explicit
    // release, returns at once and gives up no second reference.
    transform_ = nullptr;
    released->releaseReference();
    if (released->references() == 0) gm_destroy(released);
}

// 0 means a link that could carry a transform but has none, unlike the base class's -1.
int32_t GM_3DInstance::transformId() const { return transform_ != nullptr ? transform_->id() : 0; }

GM_Instance* GM_3DInstance::copyFor(GM_Item& owner, GM_Item& member) const {
    // The constructor below takes the new instance's reference on the copy.
    GM_Transform* copied = transform_ != nullptr ? gm_make<GM_Transform>(*transform_) : nullptr;
    return gm_make<GM_3DInstance>(owner, member, copied);
}

void GM_3DInstance::setTransform(GM_Transform* transform) {
    // Without this test, setting the same transform again could destroy it on release, when this
    // is its last user, and then store the dead pointer.
    if (transform == transform_) return;
    releaseTransform();
    transform_ = transform;
    if (transform_ != nullptr) transform_->addReference();
}

void GM_3DInstance::printOn(std::ostream& os) const {
    os << "GM_3DInstance[\n";
    GM_Instance::printOn(os);
    if (transform_ != nullptr) {
        os << " transformed by object " << transform_->id();
    } else {
        os << " no transform";
    }
    os << "\n]";
}

GM_Instance* GM_ProfileInst::copyFor(GM_Item& owner, GM_Item& member) const {
    return gm_make<GM_ProfileInst>(owner, member);
}

void GM_ProfileInst::printOn(std::ostream& os) const {
    os << "GM_ProfileInst[\n";
    GM_Instance::printOn(os);
    os << "]";
}
