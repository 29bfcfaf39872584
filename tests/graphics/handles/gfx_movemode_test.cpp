/*
 * Checks the move modes and the list that stores them. A mode is identified by its id: equality,
 * the list's refusal of duplicates and its look-ups go by it, whatever the name or class. Class
 * questions are answered by the object's real class instead, and clones must keep that class and
 * own whatever axes they hold. The tests share the singleton modes but only read them, so they can
 * run in any order.
 */
#include "graphics/handles/gfx_movemode.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "graphics/handles/gfx_movemode_list.h"

namespace krv {
namespace {

// One expected singleton. The accessor is kept as a function pointer, so the mode is fetched
// inside the loop, and type serves twice: as the expected type name and as the source of the three
// class answers.
struct SingletonCase {
    const GFX_Movemode& (*get)();
    int32_t id;
    const char* name;
    const char* type;
};

TEST(GfxMovemode, SingletonsHaveTheirIdsNamesAndClasses) {
    // A sample that takes in the first id, 1, and the last, 23, with both ends of the planar ids,
    // 12 and 14. The four modes with an empty type belong to none of the three classes.
    const SingletonCase cases[] = {
        {&GFX_Movemode::NoMove, 1, "NoMove", ""},
        {&GFX_Movemode::LockMove, 2, "LockMove", ""},
        {&GFX_Movemode::PtToPt, 3, "PtToPt", ""},
        {&GFX_Movemode::AxisAlign, 4, "AxisAlign", ""},
        {&GFX_Movemode::XAxis, 6, "XAxis", "Linear"},
        {&GFX_Movemode::ZAxisNeg, 11, "ZAxisNeg", "Linear"},
        {&GFX_Movemode::PlanarXY, 12, "PlanarXY", "Planar"},
        {&GFX_Movemode::PlanarZX, 14, "PlanarZX", "Planar"},
        {&GFX_Movemode::AboutX, 15, "AboutX", "Rotation"},
        {&GFX_Movemode::ZAboutY, 21, "ZAboutY", "Rotation"},
        {&GFX_Movemode::YAboutZ, 23, "YAboutZ", "Rotation"},
    };
    for (const SingletonCase& c : cases) {
        const GFX_Movemode& mode = c.get();
        EXPECT_EQ(mode.id(), c.id) << c.name;
        EXPECT_EQ(mode.name(), c.name);
        EXPECT_EQ(mode.typeName(), c.type) << c.name;
        // At most one of these three may be true: "Planar" expects only isPlanar(), and an empty
        // type expects none of them.
        EXPECT_EQ(mode.isLinear(), std::string(c.type) == "Linear") << c.name;
        EXPECT_EQ(mode.isPlanar(), std::string(c.type) == "Planar") << c.name;
        EXPECT_EQ(mode.isRotation(), std::string(c.type) == "Rotation") << c.name;
    }
    // The axis alignment turns the selection too, without being a rotation.
    EXPECT_TRUE(GFX_Movemode::AxisAlign().isRotationLike());
    EXPECT_TRUE(GFX_Movemode::XAboutZ().isRotationLike());
    EXPECT_FALSE(GFX_Movemode::PtToPt().isRotationLike());
    // A mode named later takes an id after the singletons'.
    EXPECT_GT(GFX_Movemode("Later").id(), 23);
}

TEST(GfxMovemode, RotationsTurnTheirAxesAndOwnTheirCopies) {
    // A cast to a reference throws if the mode is not a rotation, so the test stops here and not
    // at a later line.
    const auto& about = dynamic_cast<const GFX_Movemode_Rotation&>(GFX_Movemode::ZAboutX());
    EXPECT_EQ(about.rotationAxis(), GFX_Movemode::XAxis());
    EXPECT_EQ(about.turnedAxis(), GFX_Movemode::ZAxis());
    // Equal by id yet at another address: the rotation holds its own copy of the axis, not the
    // singleton.
    EXPECT_NE(&about.rotationAxis(), &GFX_Movemode::XAxis());
    {
        // The inner scope destroys the copy before the checks below. Were its axes shared with the
        // original, those checks would read deleted modes.
        const std::unique_ptr<GFX_Movemode> copy = about.clone();
        const auto& rotation = dynamic_cast<const GFX_Movemode_Rotation&>(*copy);
        EXPECT_NE(&rotation.rotationAxis(), &about.rotationAxis());
        // The axis in the copy is still linear, so it was cloned with its class and not cut down
        // to the base.
        EXPECT_TRUE(rotation.turnedAxis().isLinear());
    }
    // The copy's deletion took only its own axes: the singletons still stand.
    EXPECT_EQ(about.rotationAxis().name(), "XAxis");
    EXPECT_EQ(GFX_Movemode::XAxis().name(), "XAxis");
}

// Whatever constructor made a mode, and its clone, it answers its class as a
// cast to each kind finds it.
TEST(GfxMovemode, EveryConstructorAndCloneAnswersItsClassAsACast) {
    // The ids given here belong to singletons of another class: 6 is XAxis on a plain mode, 12 is
    // PlanarXY on a linear one, 15 is AboutX on a planar one and 4 is AxisAlign on a rotation. An
    // answer worked out from the id instead of the class would fail.
    std::vector<std::unique_ptr<GFX_Movemode>> modes;
    modes.push_back(std::make_unique<GFX_Movemode>("Plain"));
    modes.push_back(std::make_unique<GFX_Movemode>("PlainWithId", 6));
    modes.push_back(std::make_unique<GFX_Movemode_Linear>("Linear"));
    modes.push_back(std::make_unique<GFX_Movemode_Linear>("LinearWithId", 12));
    modes.push_back(std::make_unique<GFX_Movemode_Planar>("Planar"));
    modes.push_back(std::make_unique<GFX_Movemode_Planar>("PlanarWithId", 15));
    modes.push_back(std::make_unique<GFX_Movemode_Rotation>("Rotation", GFX_Movemode::XAxis(), GFX_Movemode::YAxis()));
    modes.push_back(
        std::make_unique<GFX_Movemode_Rotation>("RotationWithId", 4, GFX_Movemode::ZAxis(), GFX_Movemode::XAxis()));
    // The count is taken before the clones are added. With modes.size() as the bound the loop
    // would never catch up with its own additions; this way 8 modes become 16.
    const std::size_t made = modes.size();
    for (std::size_t i = 0; i < made; ++i) modes.push_back(modes[i]->clone());
    for (const auto& mode : modes) {
        const GFX_Movemode* m = mode.get();
        EXPECT_EQ(m->isLinear(), dynamic_cast<const GFX_Movemode_Linear*>(m) != nullptr) << m->name();
        EXPECT_EQ(m->isPlanar(), dynamic_cast<const GFX_Movemode_Planar*>(m) != nullptr) << m->name();
        EXPECT_EQ(m->isRotation(), dynamic_cast<const GFX_Movemode_Rotation*>(m) != nullptr) << m->name();
        // Turning the selection goes by class or by the one id of AxisAlign. The rotation made
        // with id 4 meets both conditions.
        EXPECT_EQ(m->isRotationLike(), m->isRotation() || m->id() == GFX_Movemode::AxisAlign().id()) << m->name();
    }
}

TEST(GfxMovemode, EqualityGoesByIdAcrossClasses) {
    // Shares only its id with XAxis; its name and class differ, so the comparisons below can
    // succeed on the id alone.
    const GFX_Movemode plain("AnyName", 6);
    EXPECT_TRUE(plain == GFX_Movemode::XAxis());
    EXPECT_TRUE(GFX_Movemode::XAxis() == plain);
    EXPECT_FALSE(plain != GFX_Movemode::XAxis());
    EXPECT_TRUE(plain != GFX_Movemode::YAxis());
    const auto copy = GFX_Movemode::PlanarYZ().clone();
    EXPECT_TRUE(*copy == GFX_Movemode::PlanarYZ());
    EXPECT_TRUE(copy->isPlanar());
}

TEST(GfxMovemode, PrintsTypeIdAndName) {
    std::ostringstream plain;
    // The text is type, " - ", id, " : " and name. NoMove has an empty type, which is why the
    // expected text begins with a space.
    GFX_Movemode::NoMove().print(plain);
    EXPECT_EQ(plain.str(), " - 1 : NoMove");
    std::ostringstream linear;
    GFX_Movemode::XAxis().print(linear);
    EXPECT_EQ(linear.str(), "Linear - 6 : XAxis");
}

TEST(GfxMovemodeList, AddRefusesAnIdThatIsThere) {
    GFX_MovemodeList list;
    EXPECT_TRUE(list.add(GFX_Movemode::XAxis()));
    EXPECT_FALSE(list.add(GFX_Movemode::XAxis()));
    // Refused although its name and class differ from the stored mode's, since id 6 is already
    // taken. The size stays at 1 after both refusals.
    EXPECT_FALSE(list.add(GFX_Movemode("Copy", 6)));
    EXPECT_EQ(list.size(), 1);
    // The list keeps a copy of its own, of the mode's class.
    const GFX_Movemode* stored = list.find(6);
    ASSERT_NE(stored, nullptr);
    EXPECT_NE(stored, &GFX_Movemode::XAxis());
    EXPECT_TRUE(stored->isLinear());
    EXPECT_EQ(list.find(7), nullptr);
    // Absence is -1 because 0 is the index of the first entry.
    EXPECT_EQ(list.indexOf(7), -1);
    EXPECT_FALSE(list.remove(GFX_Movemode::YAxis()));
}

TEST(GfxMovemodeList, RemovalLeavesIndexesAndLookUpsGoById) {
    GFX_MovemodeList list;
    // The order of adding fixes the indexes: NoMove 0, LockMove 1, ZAxis 2, XAxis 3 and AboutX 4.
    // XAxis sits inside the row, so its removal leaves a gap at 3 instead of just shortening the
    // end.
    const GFX_Movemode* modes[] = {&GFX_Movemode::NoMove(), &GFX_Movemode::LockMove(), &GFX_Movemode::ZAxis(),
                                   &GFX_Movemode::XAxis(), &GFX_Movemode::AboutX()};
    for (const GFX_Movemode* mode : modes) ASSERT_TRUE(list.add(*mode));
    ASSERT_EQ(list.indexOf(GFX_Movemode::XAxis()), 3);
    EXPECT_TRUE(list.remove(GFX_Movemode::XAxis()));
    EXPECT_EQ(list.indexOf(GFX_Movemode::NoMove()), 0);
    EXPECT_EQ(list.indexOf(GFX_Movemode::LockMove()), 1);
    EXPECT_EQ(list.indexOf(GFX_Movemode::ZAxis()), 2);
    // AboutX keeps 4 though only four entries are left. A caller must not take an index for a
    // position below size().
    EXPECT_EQ(list.indexOf(GFX_Movemode::AboutX()), 4);
    EXPECT_FALSE(list.contains(6));

    // The next entry takes the size as its index, which AboutX holds too;
    // each look-up still answers its own mode.
    EXPECT_TRUE(list.add(GFX_Movemode::PlanarXY()));
    EXPECT_EQ(list.indexOf(GFX_Movemode::PlanarXY()), 4);
    EXPECT_EQ(list.find(12)->name(), "PlanarXY");
    EXPECT_EQ(list.find(15)->name(), "AboutX");

    std::ostringstream out;
    list.print(out);
    // The list prints in rising order of id, not of adding: PlanarXY came last but stands before
    // AboutX. The number before ":-" is the id, not the index.
    EXPECT_EQ(out.str(),
              "GFX_MovemodeList:\nnumber of modes - 5\n"
              "1 :-  - 1 : NoMove\n2 :-  - 2 : LockMove\n8 :- Linear - 8 : ZAxis\n"
              "12 :- Planar - 12 : PlanarXY\n15 :- Rotation - 15 : AboutX\n");
    list.clear();
    EXPECT_EQ(list.size(), 0);
    EXPECT_TRUE(list.add(GFX_Movemode::XAxis()));
    // After clear() the size is 0 again, so the next index starts there too.
    EXPECT_EQ(list.indexOf(6), 0);
}

}  // namespace
}  // namespace krv
