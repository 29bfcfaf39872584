/*
 * Creates move modes, hands out their ids and keeps one process-wide set of 23 ready-made modes
 * that the static accessors return by reference. A mode made from a name alone first forces that
 * set into being and then takes the next id, while a clone carries its source's id over and so
 * compares equal to it. Each derived constructor marks its kind once the base is built, and the
 * kind queries read that mark. Rotations own clones of their two axes, so they do not depend on
 * the modes they were made from.
 */
#include "graphics/handles/gfx_movemode.h"

#include <new>

#include "graphics/managers/gfx_trace.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {

namespace {

// The counter is local to the function, so it is ready even when a static in another source file
// makes a mode during start-up. An id is not given back when its mode is destroyed.
int32_t take_next_id() {
    static int32_t next = 1;
    return next++;
}

}  // namespace

// Built in the order that gives the ids 1 to 23; the rotations hold copies of
// the axes, so those come first.
struct GFX_MovemodeSingletons {
    using Tag = GFX_Movemode::SingletonTag;
    // Members are initialised in declaration order, so moving or inserting a line renumbers
    // everything below it: no_move gets 1, x_axis 6, planar_xy 12, about_x 15 and y_about_z 23.
    GFX_Movemode no_move{"NoMove", Tag{}};
    GFX_Movemode lock_move{"LockMove", Tag{}};
    GFX_Movemode pt_to_pt{"PtToPt", Tag{}};
    GFX_Movemode axis_align{"AxisAlign", Tag{}};
    GFX_Movemode direct_with_feature{"DirectWithFeature", Tag{}};
    GFX_Movemode_Linear x_axis{"XAxis", Tag{}};
    GFX_Movemode_Linear y_axis{"YAxis", Tag{}};
    GFX_Movemode_Linear z_axis{"ZAxis", Tag{}};
    GFX_Movemode_Linear x_axis_neg{"XAxisNeg", Tag{}};
    GFX_Movemode_Linear y_axis_neg{"YAxisNeg", Tag{}};
    GFX_Movemode_Linear z_axis_neg{"ZAxisNeg", Tag{}};
    GFX_Movemode_Planar planar_xy{"PlanarXY", Tag{}};
    GFX_Movemode_Planar planar_yz{"PlanarYZ", Tag{}};
    GFX_Movemode_Planar planar_zx{"PlanarZX", Tag{}};
    // The first axis is the one turned about, the second the one being turned; here they are the
    // same. Cloning them draws nothing from the counter, so about_x is 15 and about_y is still 16.
    GFX_Movemode_Rotation about_x{"AboutX", Tag{}, x_axis, x_axis};
    GFX_Movemode_Rotation about_y{"AboutY", Tag{}, y_axis, y_axis};
    GFX_Movemode_Rotation about_z{"AboutZ", Tag{}, z_axis, z_axis};
    // The name puts the turned axis first but the arguments put it last: YAboutX turns y_axis
    // about x_axis.
    GFX_Movemode_Rotation y_about_x{"YAboutX", Tag{}, x_axis, y_axis};
    GFX_Movemode_Rotation z_about_x{"ZAboutX", Tag{}, x_axis, z_axis};
    GFX_Movemode_Rotation x_about_y{"XAboutY", Tag{}, y_axis, x_axis};
    GFX_Movemode_Rotation z_about_y{"ZAboutY", Tag{}, y_axis, z_axis};
    GFX_Movemode_Rotation x_about_z{"XAboutZ", Tag{}, z_axis, x_axis};
    GFX_Movemode_Rotation y_about_z{"YAboutZ", Tag{}, z_axis, y_axis};

    // Never destroyed: frames and commands held by other statics may still
    // compare against them while the process ends.
    static const GFX_MovemodeSingletons& get() {
        // Raw bytes have no destructor to run at exit, which is what keeps the set alive; the
        // alignment is needed for placing the object in them.
        alignas(GFX_MovemodeSingletons) static unsigned char storage[sizeof(GFX_MovemodeSingletons)];
        // The language runs this initialiser once, even when several threads arrive first
        // together. It must not be entered again while it runs, so nothing built inside the set
        // may call get().
        static const GFX_MovemodeSingletons* const made = ::new (storage) GFX_MovemodeSingletons;
        return *made;
    }
};

// The zero is only a placeholder until the body sets the id. Were the id taken before get(), the
// first named mode would get 1 and shift the whole set; in this order it gets 24.
GFX_Movemode::GFX_Movemode(std::string_view name) : name_(name), id_(0) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_Movemode::GFX_Movemode");
    GFX_MovemodeSingletons::get();  // the singletons keep the first ids
    id_ = take_next_id();
}

// Does not call get(), because it runs while get() is still building the set.
GFX_Movemode::GFX_Movemode(std::string_view name, SingletonTag) : name_(name), id_(take_next_id()) {}

// Neither checks the id nor advances the counter, so the new mode equals any other that has this
// id. The kind stays Plain unless a derived constructor changes it.
GFX_Movemode::GFX_Movemode(std::string_view name, int32_t id) : name_(name), id_(id) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_Movemode::GFX_Movemode");
}

GFX_Movemode::~GFX_Movemode() { const MTR_Entry trace(kGfxTraceChannel, "GFX_Movemode::~GFX_Movemode"); }

// Each derived class has to override this: the base version would return a plain mode with the
// same id but without the kind and type name.
std::unique_ptr<GFX_Movemode> GFX_Movemode::clone() const {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_Movemode::clone");
    return std::make_unique<GFX_Movemode>(name_, id_);
}

// The kind follows the class and not the id: GFX_Movemode("XAxis", 6) equals XAxis() yet is not
// linear.
bool GFX_Movemode::isLinear() const { return kind_ == Kind::Linear; }
bool GFX_Movemode::isPlanar() const { return kind_ == Kind::Planar; }
bool GFX_Movemode::isRotation() const { return kind_ == Kind::Rotation; }
// AxisAlign is of the Plain kind, so it needs its own test; as that goes by id, clones of it pass
// too.
bool GFX_Movemode::isRotationLike() const { return isRotation() || *this == AxisAlign(); }

// A plain mode has an empty type name, so NoMove prints as " - 1 : NoMove" and XAxis as "Linear -
// 6 : XAxis".
void GFX_Movemode::print(std::ostream& out) const { out << typeName() << " - " << id_ << " : " << name(); }

// Whichever accessor is called first builds the whole set, so PtToPt() has id 3 even when nothing
// asked for NoMove() before.
const GFX_Movemode& GFX_Movemode::NoMove() { return GFX_MovemodeSingletons::get().no_move; }
const GFX_Movemode& GFX_Movemode::LockMove() { return GFX_MovemodeSingletons::get().lock_move; }
const GFX_Movemode& GFX_Movemode::PtToPt() { return GFX_MovemodeSingletons::get().pt_to_pt; }
const GFX_Movemode& GFX_Movemode::AxisAlign() { return GFX_MovemodeSingletons::get().axis_align; }
const GFX_Movemode& GFX_Movemode::DirectWithFeature() { return GFX_MovemodeSingletons::get().direct_with_feature; }
const GFX_Movemode& GFX_Movemode::XAxis() { return GFX_MovemodeSingletons::get().x_axis; }
const GFX_Movemode& GFX_Movemode::YAxis() { return GFX_MovemodeSingletons::get().y_axis; }
const GFX_Movemode& GFX_Movemode::ZAxis() { return GFX_MovemodeSingletons::get().z_axis; }
const GFX_Movemode& GFX_Movemode::XAxisNeg() { return GFX_MovemodeSingletons::get().x_axis_neg; }
const GFX_Movemode& GFX_Movemode::YAxisNeg() { return GFX_MovemodeSingletons::get().y_axis_neg; }
const GFX_Movemode& GFX_Movemode::ZAxisNeg() { return GFX_MovemodeSingletons::get().z_axis_neg; }
const GFX_Movemode& GFX_Movemode::PlanarXY() { return GFX_MovemodeSingletons::get().planar_xy; }
const GFX_Movemode& GFX_Movemode::PlanarYZ() { return GFX_MovemodeSingletons::get().planar_yz; }
const GFX_Movemode& GFX_Movemode::PlanarZX() { return GFX_MovemodeSingletons::get().planar_zx; }
const GFX_Movemode& GFX_Movemode::AboutX() { return GFX_MovemodeSingletons::get().about_x; }
const GFX_Movemode& GFX_Movemode::AboutY() { return GFX_MovemodeSingletons::get().about_y; }
const GFX_Movemode& GFX_Movemode::AboutZ() { return GFX_MovemodeSingletons::get().about_z; }
const GFX_Movemode& GFX_Movemode::YAboutX() { return GFX_MovemodeSingletons::get().y_about_x; }
const GFX_Movemode& GFX_Movemode::ZAboutX() { return GFX_MovemodeSingletons::get().z_about_x; }
const GFX_Movemode& GFX_Movemode::XAboutY() { return GFX_MovemodeSingletons::get().x_about_y; }
const GFX_Movemode& GFX_Movemode::ZAboutY() { return GFX_MovemodeSingletons::get().z_about_y; }
const GFX_Movemode& GFX_Movemode::XAboutZ() { return GFX_MovemodeSingletons::get().x_about_z; }
const GFX_Movemode& GFX_Movemode::YAboutZ() { return GFX_MovemodeSingletons::get().y_about_z; }

// ---- Linear and planar ----

GFX_Movemode_Linear::GFX_Movemode_Linear(std::string_view name) : GFX_Movemode(name) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_Movemode_Linear::GFX_Movemode_Linear");
    // Set in the body because a derived class cannot initialise a base member in its initialiser
    // list.
    kind_ = Kind::Linear;
}
GFX_Movemode_Linear::GFX_Movemode_Linear(std::string_view name, int32_t id) : GFX_Movemode(name, id) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_Movemode_Linear::GFX_Movemode_Linear");
    kind_ = Kind::Linear;
}
// Passes the tag on, so that the base takes an id without going through get().
GFX_Movemode_Linear::GFX_Movemode_Linear(std::string_view name, SingletonTag tag) : GFX_Movemode(name, tag) {
    kind_ = Kind::Linear;
}
GFX_Movemode_Linear::~GFX_Movemode_Linear() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_Movemode_Linear::~GFX_Movemode_Linear");
}
// Goes through the constructor that takes an id; the one taking only a name would give the copy a
// new id, and it would no longer equal this mode.
std::unique_ptr<GFX_Movemode> GFX_Movemode_Linear::clone() const {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_Movemode_Linear::clone");
    return std::make_unique<GFX_Movemode_Linear>(name(), id());
}

GFX_Movemode_Planar::GFX_Movemode_Planar(std::string_view name) : GFX_Movemode(name) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_Movemode_Planar::GFX_Movemode_Planar");
    kind_ = Kind::Planar;
}
GFX_Movemode_Planar::GFX_Movemode_Planar(std::string_view name, int32_t id) : GFX_Movemode(name, id) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_Movemode_Planar::GFX_Movemode_Planar");
    kind_ = Kind::Planar;
}
GFX_Movemode_Planar::GFX_Movemode_Planar(std::string_view name, SingletonTag tag) : GFX_Movemode(name, tag) {
    kind_ = Kind::Planar;
}
GFX_Movemode_Planar::~GFX_Movemode_Planar() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_Movemode_Planar::~GFX_Movemode_Planar");
}
std::unique_ptr<GFX_Movemode> GFX_Movemode_Planar::clone() const {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_Movemode_Planar::clone");
    return std::make_unique<GFX_Movemode_Planar>(name(), id());
}

// ---- Rotation ----

GFX_Movemode_Rotation::GFX_Movemode_Rotation(std::string_view name, const GFX_Movemode& rotation_axis,
                                             const GFX_Movemode& turned_axis)
    : GFX_Movemode(name), rotation_axis_(rotation_axis.clone()), turned_axis_(turned_axis.clone()) {
    // The axes passed in need to live only for this call, since the initialisers have cloned them.
    const MTR_Entry trace(kGfxTraceChannel, "GFX_Movemode_Rotation::GFX_Movemode_Rotation");
    kind_ = Kind::Rotation;
}
GFX_Movemode_Rotation::GFX_Movemode_Rotation(std::string_view name, int32_t id, const GFX_Movemode& rotation_axis,
                                             const GFX_Movemode& turned_axis)
    : GFX_Movemode(name, id), rotation_axis_(rotation_axis.clone()), turned_axis_(turned_axis.clone()) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_Movemode_Rotation::GFX_Movemode_Rotation");
    kind_ = Kind::Rotation;
}
// Both axes must already be constructed, which is why the set declares its linear modes above its
// rotations.
GFX_Movemode_Rotation::GFX_Movemode_Rotation(std::string_view name, SingletonTag tag,
                                             const GFX_Movemode& rotation_axis, const GFX_Movemode& turned_axis)
    : GFX_Movemode(name, tag), rotation_axis_(rotation_axis.clone()), turned_axis_(turned_axis.clone()) {
    kind_ = Kind::Rotation;
}
GFX_Movemode_Rotation::~GFX_Movemode_Rotation() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_Movemode_Rotation::~GFX_Movemode_Rotation");
}
// The constructor clones both axes again, so the copy shares nothing with this mode: a clone of
// YAboutX has id 18 and its own axes with ids 6 and 7.
std::unique_ptr<GFX_Movemode> GFX_Movemode_Rotation::clone() const {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_Movemode_Rotation::clone");
    return std::make_unique<GFX_Movemode_Rotation>(name(), id(), *rotation_axis_, *turned_axis_);
}

}  // namespace krv
