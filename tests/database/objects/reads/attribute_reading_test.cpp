// Typed reads of element attributes: stored values straight from the kernel,
// the rest through the typed getters, and the failures of both paths.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "database/changes/element_names.h"
#include "geometry/values/d3_matrix.h"
#include "geometry/values/d3_point_vector.h"
#include "geometry/values/d3_transform.h"
#include "reads_fixture.h"

namespace krv::testing {
namespace {

// Reads attributes of a few stored elements into C++ variables and checks both the value and the
// error left behind. The type of the output variable picks the getAtt overload, which returns
// whether the read worked; getInt, getString and their like return the value itself and fall back
// to a default. The mrb calls take a name code and go to the stored value. Failures are recorded
// in one static message that outlives the call, so tests clear it before a read whose error they
// check. What a failed read does to the output variable depends on the kind of failure and on the
// variable's type.
class AttributeReading : public ReadsDatabase {
protected:
    // The pair the last element operation recorded.
    static std::pair<int, int> error_pair() {
        // The module comes first and the message number second, so {41, 381} is message 381 of
        // module 41.
        const MR_Message& error = DB_ElementActual::returnError();
        return {error.ModuleNumber(), error.MessageNumber()};
    }
    static void clear_error() { DB_ElementActual::returnError().Reset(0, 0); }
};

TEST_F(AttributeReading, EveryStoredValueKindReadsBack) {
    const DB_Element pump = element(e1);
    std::string text;
    EXPECT_TRUE(pump->getAtt(att("DESC"), text));
    EXPECT_EQ(text, "feed pump");
    EXPECT_EQ(pump->getString(att("DESC")), "feed pump");

    int number = 0;
    EXPECT_TRUE(pump->getAtt(att("NUMB"), number));
    EXPECT_EQ(number, 42);
    std::vector<int> numbers;
    EXPECT_TRUE(pump->getAtt(att("NUMS"), numbers));
    EXPECT_EQ(numbers, (std::vector<int>{7, -8, 9}));

    std::vector<double> reals;
    EXPECT_TRUE(pump->getAtt(att("TRAN"), reals));
    const std::vector<float> stored = transform_values();
    // The expected values are widened from the stored floats. Widening a float to double is exact,
    // so the comparison needs no tolerance.
    EXPECT_EQ(reals, std::vector<double>(stored.begin(), stored.end()));

    bool flag = false;
    EXPECT_TRUE(pump->getAtt(att("FLAG"), flag));
    EXPECT_TRUE(flag);
    std::vector<bool> flags;
    EXPECT_TRUE(pump->getAtt(att("FLAGS"), flags));
    EXPECT_EQ(flags, (std::vector<bool>{true, false, true}));

    DB_Element link;
    EXPECT_TRUE(pump->getAtt(att("LINK"), link));
    EXPECT_EQ(link, element(e2));
    std::vector<DB_Element> links;
    EXPECT_TRUE(pump->getAtt(att("LINKS"), links));
    EXPECT_EQ(links, (std::vector<DB_Element>{element(e2), element(e3)}));

    // A word attribute: its names as text, its raw codes as integers, its
    // element types as nouns (a code naming none is NOUN_UNKNOWN).
    EXPECT_EQ(pump->getString(att("PURP")), "SITE");
    EXPECT_EQ(pump->getInt(att("PURP")), name_code("SITE"));
    std::vector<const DB_Noun*> kinds;
    EXPECT_TRUE(pump->getAtt(att("KINDS"), kinds));
    ASSERT_EQ(kinds.size(), 3u);
    EXPECT_EQ(kinds[0]->hashValue(), name_code("SITE"));
    EXPECT_EQ(kinds[1]->hashValue(), name_code("EQUI"));
    // The third code names no element type, and the read still succeeds with a placeholder noun
    // instead of failing as a whole.
    EXPECT_EQ(kinds[2], NOUN_UNKNOWN);
    EXPECT_EQ(pump->getNoun(att("PURP"))->hashValue(), name_code("SITE"));

    D3_Point position;
    EXPECT_TRUE(pump->getAtt(att("POS"), position));
    EXPECT_EQ(position, D3_Point(kPosition[0], kPosition[1], kPosition[2]));
    D3_Point in_owner_frame;
    // This form also takes an element whose frame the position is wanted in. In the frame of s1 it
    // is the same as the stored position.
    EXPECT_TRUE(pump->getAtt(att("POS"), 0, element(s1), in_owner_frame));
    EXPECT_EQ(in_owner_frame, position);
    D3_Vector direction;
    EXPECT_TRUE(pump->getAtt(att("DIR"), direction));
    EXPECT_EQ(direction, D3_Vector(kDirection[0], kDirection[1], kDirection[2]));
}

TEST_F(AttributeReading, RealsArriveAsSinglePrecisionAndTheQualifierIsIgnoredOnStoredValues) {
    const DB_Element pump = element(e1);
    // 0.1 has no exact binary form. The nearest float, widened to double, is 0.100000001490116, so
    // a comparison with the double 0.1 would fail.
    EXPECT_NEAR(pump->getDouble(att("LENG")), 0.100000001490116, 1e-15);
    EXPECT_EQ(pump->getDouble(att("LENG")), static_cast<double>(0.1f));
    // The 5 is the qualifier. For a stored value it changes nothing, neither the result nor the
    // success of the read.
    EXPECT_EQ(pump->getInt(att("NUMB"), 5), 42);
    EXPECT_EQ(pump->getDouble(att("LENG"), 5), pump->getDouble(att("LENG"), 0));
}

TEST_F(AttributeReading, OrientationAnglesReadAsTheMatrixOfTheirTurns) {
    D3_Matrix read;
    ASSERT_TRUE(element(e1)->getAtt(att("ORI"), read));
    // The three turns are 10, 20 and 30 degrees about x, y and z, converted to radians.
    const double x = 10 * M_PI / 180;
    const double y = 20 * M_PI / 180;
    const double z = 30 * M_PI / 180;
    const double rx[3][3] = {{1, 0, 0}, {0, std::cos(x), -std::sin(x)}, {0, std::sin(x), std::cos(x)}};
    const double ry[3][3] = {{std::cos(y), 0, std::sin(y)}, {0, 1, 0}, {-std::sin(y), 0, std::cos(y)}};
    const double rz[3][3] = {{std::cos(z), -std::sin(z), 0}, {std::sin(z), std::cos(z), 0}, {0, 0, 1}};
    // Builds Rz * Ry * Rx in two products. Applied to a column vector, the turn about x comes
    // first and the one about z last; another order would give a different matrix, since the three
    // angles differ.
    double zy[3][3] = {};
    double expected[3][3] = {};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) zy[i][j] += rz[i][k] * ry[k][j];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) expected[i][j] += zy[i][k] * rx[k][j];
    // asVector lists the matrix column by column, so row i of column j is at 3 * j + i: row 0 of
    // column 2 is entry 6. The small tolerance leaves room for stored reals being single
    // precision.
    const std::vector<double> columns = read.asVector();
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(columns[static_cast<std::size_t>(3 * j + i)], expected[i][j], 1e-6) << i << j;
    }
}

TEST_F(AttributeReading, TwelveRealsMakeATransformAndNineDoNot) {
    const DB_Element pump = element(e1);
    D3_Transform transform;
    ASSERT_TRUE(pump->getAtt(att("TRAN"), transform));
    std::vector<double> back;
    transform.asVector(back);
    const std::vector<float> stored = transform_values();
    EXPECT_EQ(back, std::vector<double>(stored.begin(), stored.end()));

    // Keeps the good value, to show that the failing read of nine reals leaves the output as it
    // was.
    const D3_Transform before = transform;
    EXPECT_FALSE(pump->getAtt(att("NINE"), transform));
    EXPECT_EQ(error_pair(), std::make_pair(41, 382));
    // The message carries the attribute's code, the number of values found, 9, and the number a
    // transform needs, 12.
    EXPECT_EQ(DB_ElementActual::returnError().Hash(1).Value(), name_code("NINE"));
    EXPECT_EQ(DB_ElementActual::returnError().Int(1), 9);
    EXPECT_EQ(DB_ElementActual::returnError().Int(2), 12);
    std::vector<double> unchanged;
    transform.asVector(unchanged);
    std::vector<double> original;
    before.asVector(original);
    EXPECT_EQ(unchanged, original);
}

TEST_F(AttributeReading, AnArrayWithTooLittleRoomFailsAndIsNotWritten) {
    const DB_Element pump = element(e1);
    struct Case {
        const char* what;
        std::function<bool(int* room_values, int& count)> read;
    };
    // Both ways of reading an array, by attribute and by name code, have to keep the same rule
    // about room.
    const std::vector<Case> cases = {
        {"getAtt ints", [&](int* values, int& count) { return pump->getAtt(att("NUMS"), values, count); }},
        {"mrbGetAtt ints",
         [&](int* values, int& count) { return pump->mrbGetAtt(name_code("NUMS"), values, count); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::array<int, 4> values{-1, -1, -1, -1};
        // The count goes in as the room available and comes out as the number of values read. NUMS
        // holds three values, so room for two is too little.
        int count = 2;
        clear_error();
        EXPECT_FALSE(c.read(values.data(), count));
        EXPECT_EQ(error_pair(), std::make_pair(41, 381));
        EXPECT_EQ(DB_ElementActual::returnError().Hash(1).Value(), name_code("NUMS"));
        // The first number is what the attribute holds, the second is the room that was offered.
        EXPECT_EQ(DB_ElementActual::returnError().Int(1), 3);
        EXPECT_EQ(DB_ElementActual::returnError().Int(2), 2);
        // Not even the two values that would have fitted are written.
        EXPECT_EQ(values, (std::array<int, 4>{-1, -1, -1, -1}));
        // Exactly enough room: the three values are written and the fourth slot keeps its -1, so
        // nothing goes past the stated count.
        count = 3;
        EXPECT_TRUE(c.read(values.data(), count));
        EXPECT_EQ(count, 3);
        EXPECT_EQ(values, (std::array<int, 4>{7, -8, 9, -1}));
    }
    // A word array as text is the name of its first value, within its text
    // room of size + 1 characters.
    std::string names = "kept";
    EXPECT_TRUE(pump->getAtt(att("KINDS"), names));
    EXPECT_EQ(names, "SITE");

    std::array<double, 13> reals{};
    reals.fill(-1);
    // TRAN holds 12 reals. Room for 11 fails and leaves the array alone; room for 13 succeeds,
    // sets the count to 12 and leaves the last slot at -1.
    int count = 11;
    EXPECT_FALSE(pump->getAtt(att("TRAN"), reals.data(), count));
    EXPECT_EQ(error_pair(), std::make_pair(41, 381));
    EXPECT_EQ(reals[0], -1);
    count = 13;
    EXPECT_TRUE(pump->getAtt(att("TRAN"), reals.data(), count));
    EXPECT_EQ(count, 12);
    EXPECT_EQ(reals[11], 300);
    EXPECT_EQ(reals[12], -1);
}

TEST_F(AttributeReading, AReadOfTheWrongKindOrOfAnAttributeTheTypeLacksFails) {
    const DB_Element pump = element(e1);
    const DB_Element site = element(s1);
    // The starting values differ from the defaults, so the checks after the loop can tell an
    // output that was cleared from one that was left alone.
    int number = 5;
    bool flag = true;
    DB_Element link = site;
    std::string text = "kept";
    double real = 2.5;
    struct Case {
        const char* what;
        std::function<bool()> read;
        // The code the error has to name, so that the caller can see which attribute failed.
        int32_t attribute;
    };
    const std::vector<Case> cases = {
        {"real into int", [&] { return pump->getAtt(att("LENG"), number); }, name_code("LENG")},
        {"integer into bool", [&] { return pump->getAtt(att("NUMB"), flag); }, name_code("NUMB")},
        {"integer into element", [&] { return pump->getAtt(att("NUMB"), link); }, name_code("NUMB")},
        {"integer into text", [&] { return pump->getAtt(att("NUMB"), text); }, name_code("NUMB")},
        {"site has no NUMB", [&] { return site->getAtt(att("NUMB"), real); }, name_code("NUMB")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clear_error();
        EXPECT_FALSE(c.read());
        // A value of the wrong kind and an attribute the type lacks give the same error, so 201
        // alone does not tell them apart.
        EXPECT_EQ(error_pair(), std::make_pair(2, 201));
        EXPECT_EQ(DB_ElementActual::returnError().Hash(1).Value(), c.attribute);
    }
    // After a read of the wrong kind the number, the flag and the element are reset, while the
    // text keeps its old content. The real also keeps its value, its read having failed because
    // the site has no such attribute. An output therefore says nothing reliable once getAtt has
    // returned false.
    EXPECT_EQ(number, 0);
    EXPECT_FALSE(flag);
    EXPECT_TRUE(link.isNull());
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(real, 2.5);
    // The getters that return the value give 0 or the null element on failure, which a stored
    // value could equal as well; the error record is what tells the two apart.
    EXPECT_EQ(pump->getInt(att("LENG")), 0);
    EXPECT_TRUE(pump->getElement(att("NUMB")).isNull());
}

TEST_F(AttributeReading, ComputedAttributesComeThroughTheGetters) {
    const DB_Element second = element(e2);
    EXPECT_EQ(second->getInt(*ATT_SEQU), 2);
    EXPECT_EQ(element(e3)->getInt(*ATT_SEQU), 3);

    // Names: as the element-name routine gives them.
    for (const auto& [attribute, form] : {std::pair{ATT_FLNM, name_code("FLNM")}, std::pair{ATT_NAMTYP, 194006549}}) {
        std::array<int32_t, 256> words{};
        int32_t length = 0;
        int32_t error = 0;
        ELNAME(e1, 0, form, words, length, error);
        // The routine gives one character per integer, so the first length entries make up the
        // text. When it reports an error, the getter is expected to give an empty string.
        const std::string name = error == 0 ? std::string(words.begin(), words.begin() + length) : std::string();
        EXPECT_EQ(element(e1)->getString(*attribute), name);
    }
    EXPECT_EQ(element(e1)->asPrintString(), element(e1)->getString(*ATT_FLNM));

    // A computed attribute that nothing computes yet: 201 naming it, as the
    // routine layer reported it.
    clear_error();
    int colour = 3;
    EXPECT_FALSE(second->getAtt(att("COLOUR"), colour));
    EXPECT_EQ(error_pair(), std::make_pair(2, 201));
    EXPECT_EQ(DB_ElementActual::returnError().Hash(1).Value(), name_code("COLOUR"));
    // Here the variable keeps its 3, unlike the integer read of the wrong kind, which was set to
    // 0.
    EXPECT_EQ(colour, 3);
    // All values of it: the same failure.
    std::vector<int> colours{1};
    EXPECT_FALSE(second->getAtt(att("COLOUR"), colours));
    EXPECT_EQ(colours, std::vector<int>{1});
    // A single value asked of a many-valued attribute: 206.
    const DB_Attribute* single = nullptr;
    // KINDS holds three values, so this request is turned down with its own number and not with
    // 201.
    EXPECT_FALSE(element(e1)->getAtt(att("KINDS"), 0, single));
    EXPECT_EQ(error_pair(), std::make_pair(2, 206));
}

TEST_F(AttributeReading, ElementsThatCannotBeReachedGiveTheDefaults) {
    // Closing first puts even the ordinary reference to e1 out of reach. The wrapper is needed
    // because a fatal failure inside the helper only leaves the helper, and the test would go on
    // with the database still open.
    ASSERT_NO_FATAL_FAILURE(close_database());
    const std::vector<std::pair<const char*, DB_Element>> elements = {
        {"null element", DB_Element()},
        {"dangling reference", DB_Element(DB_Ref(e1[0], 9999))},
        {"closed database", element(e1)},
    };
    for (const auto& [what, unreachable] : elements) {
        SCOPED_TRACE(what);
        clear_error();
        int number = 4;
        EXPECT_FALSE(unreachable->mrbGetAtt(name_code("NUMB"), number));
        // All three ways of being out of reach record the same error, so a caller cannot tell a
        // null element from a closed database by it.
        EXPECT_EQ(error_pair(), std::make_pair(2, 202));
        // From here on the getters return the default of their type: 0, false, 0.0, the null
        // element, empty text or NOUN_UNKNOWN.
        EXPECT_EQ(unreachable->getInt(att("NUMB")), 0);
        EXPECT_FALSE(unreachable->getBool(att("FLAG")));
        EXPECT_EQ(unreachable->getDouble(att("LENG")), 0.0);
        EXPECT_TRUE(unreachable->getElement(att("LINK")).isNull());
        EXPECT_EQ(unreachable->getString(att("DESC")), "");
        EXPECT_EQ(unreachable->getNoun(att("PURP")), NOUN_UNKNOWN);
        EXPECT_EQ(unreachable->asPrintString(), "");
        // False here does not show that the value was set, since an element that cannot be reached
        // also answers false.
        EXPECT_FALSE(unreachable->atdefault(att("NUMB")));
    }
}

TEST_F(AttributeReading, TableAttributes) {
    const DB_Element pump = element(e1);
    std::string name;
    EXPECT_TRUE(pump->mrbGetTableAtt(name_code("NAME"), name));
    EXPECT_EQ(name, "/E1");
    // DESC is no name table: the read fails without an error of its own.
    clear_error();
    name = "kept";
    EXPECT_FALSE(pump->mrbGetTableAtt(name_code("DESC"), name));
    // The failed table read empties the text, in contrast to getAtt, which leaves it as it was.
    EXPECT_EQ(name, "");
    // Nothing is recorded, so the return value is the only sign that this read failed.
    EXPECT_EQ(error_pair(), std::make_pair(0, 0));
}

}  // namespace
}  // namespace krv::testing
