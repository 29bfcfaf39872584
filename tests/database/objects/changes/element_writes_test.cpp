// Attribute writes on the design database: every value form reaches the
// kernel, guarded and raw; orientations read back as written; values beyond
// the limits, implied tubes and unreachable elements are refused with nothing
// written, and the kernel's current element stays where it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/db_element.h"
#include "geometry/values/d3_matrix.h"
#include "kernel_values.h"
#include "runtime/messages/mr_message.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// Adds to the design tree a known kernel position and checks for it, so that a write which moves
// the kernel's current element is noticed. The position has to be checked before any kernel_ read
// of a value, because those reads go to the element they are asked about and do not come back.
class ElementWrites : public DesignDatabase {
protected:
    // The routine layer's current element: /Z1 with its list position on
    // its second member.
    void place_kernel() {
        // Going down to the second member and returning leaves /Z1 current while its list position
        // stays at 2, which is the position expect_kernel_placed looks for.
        ASSERT_TRUE(db_go_to_element(words("/Z1")));
        ASSERT_TRUE(db_move_down(kDbDirectionFromStart, 2));
        ASSERT_TRUE(db_return());
    }
    void expect_kernel_placed(const std::string& what) {
        EXPECT_EQ(kernel_current(), words("/Z1")) << what;
        EXPECT_EQ(kernel_position(), (std::array<int32_t, 2>{0, 2})) << what;
    }
    // Runs one table of cases through either putAtt and putString (raw false) or mrbPutAtt (raw
    // true), so both routes must store the same values.
    void write_every_form(bool raw);
    static const MR_Message& error() { return DB_ElementActual::returnError(); }
    static void expect_error(int module, int number, const std::string& what) {
        EXPECT_EQ(error().ModuleNumber(), module) << what;
        EXPECT_EQ(error().MessageNumber(), number) << what;
    }
};

// The call's parentheses keep the commas of the braced list from splitting the arguments of an
// EXPECT macro, which a bare vector with braces would not do.
std::vector<float> floats(std::initializer_list<float> values) { return values; }

// Each value form written, guarded or raw, into a fresh database.
void ElementWrites::write_every_form(bool raw) {
    // The write is given the handle and the route; stored reads the value back through the
    // kernel's own calls, so a fault shared by put and get in the object layer cannot hide.
    struct Case {
        std::string what;
        std::string element;
        std::function<bool(DB_Element&, bool raw)> write;
        std::function<bool()> stored;
    };
    // The lambdas below capture this by reference, so it has to outlive the table.
    const ElementWords e2 = words("/E2");
    const std::vector<Case> cases{
        {"int", "/E1", [](DB_Element& e, bool raw) { return raw ? e->mrbPutAtt(*ATT_OBST, 42) : e->putAtt(*ATT_OBST, 42); },
         [&] { return kernel_integers(words("/E1"), name_code("OBST")) == std::vector<int32_t>{42}; }},
        {"vector<int>", "/E1",
         [](DB_Element& e, bool raw) {
             const std::vector<int> levels{3, 7};
             return raw ? e->mrbPutAtt(*ATT_LEVE, levels) : e->putAtt(*ATT_LEVE, levels);
         },
         [&] { return kernel_integers(words("/E1"), name_code("LEVE")) == std::vector<int32_t>{3, 7}; }},
        {"double, single precision kept", "/E1X",
         [](DB_Element& e, bool raw) { return raw ? e->mrbPutAtt(*ATT_XLEN, 0.1) : e->putAtt(*ATT_XLEN, 0.1); },
         [&] { return kernel_reals(words("/E1X"), name_code("XLEN")) == floats({0.1F}); }},
        {"bool", "/B2",
         [](DB_Element& e, bool raw) { return raw ? e->mrbPutAtt(*ATT_LHEA, true) : e->putAtt(*ATT_LHEA, true); },
         [&] { return kernel_logical(words("/B2"), name_code("LHEA")) == 1; }},
        {"text", "/E1",
         [](DB_Element& e, bool raw) {
             const std::string text = "a vessel";
             return raw ? e->mrbPutAtt(*ATT_DESC, text) : e->putString(*ATT_DESC, text);
         },
         [&] { return kernel_text(words("/E1"), name_code("DESC")) == "a vessel"; }},
        {"name", "/E2",
         [](DB_Element& e, bool raw) {
             // This renames /E2 in the database, yet the later cases still find it as "/E2": the
             // fixture looks names up in the map it filled while building the tree.
             const std::string name = "/VESSEL";
             return raw ? e->mrbPutAtt(*ATT_NAME, name) : e->putAtt(*ATT_NAME, name);
         },
         [&] { return kernel_text(words("/E2"), name_code("NAME")) == "/VESSEL"; }},
        {"element", "/B1",
         [&](DB_Element& e, bool raw) {
             const DB_Element target = element("/E2");
             return raw ? e->mrbPutAtt(*ATT_HREF, target) : e->putAtt(*ATT_HREF, target);
         },
         [&] { return kernel_reference(words("/B1"), name_code("HREF")) == e2; }},
        {"reference with a pseudo type: its two words", "/B1",
         [&](DB_Element& e, bool raw) {
             // The reference carries a third part, the type TUBI, while the kernel's value has two
             // words. What is read back therefore equals the plain reference of /E2.
             const DB_Ref tube(e2[0], e2[1], NOUN_TUBI);
             return raw ? e->mrbPutAtt(*ATT_TREF, tube) : e->putAtt(*ATT_TREF, tube);
         },
         [&] { return kernel_reference(words("/B1"), name_code("TREF")) == e2; }},
    };
    for (const Case& c : cases) {
        // Placed anew for each case, since the stored check of the case before has moved the
        // kernel to the element it read.
        place_kernel();
        DB_Element target = element(c.element);
        EXPECT_TRUE(c.write(target, raw)) << c.what << " " << error().Format();
        // Comes before the stored check, which itself changes the current element.
        expect_kernel_placed(c.what);
        EXPECT_TRUE(c.stored()) << c.what;
    }
}

TEST_F(ElementWrites, EveryValueFormReachesTheKernelGuarded) { write_every_form(false); }
TEST_F(ElementWrites, EveryValueFormReachesTheKernelRaw) { write_every_form(true); }

TEST_F(ElementWrites, PointsAndOrientationsReadBackAsWritten) {
    DB_Element e1 = element("/E1");
    // A point and a vector both go to the same three reals. The coordinates are exact in single
    // precision, so the stored floats can be compared for equality.
    ASSERT_TRUE(e1->putAtt(*ATT_POS, D3_Point(1.5, -2.0, 3000.0)));
    EXPECT_EQ(kernel_reals(words("/E1"), name_code("POS")), floats({1.5F, -2.0F, 3000.0F}));
    ASSERT_TRUE(e1->putAtt(*ATT_POS, D3_Vector(0.0, 0.0, -1.0)));
    EXPECT_EQ(kernel_reals(words("/E1"), name_code("POS")), floats({0.0F, 0.0F, -1.0F}));

    // Rows (0, -1, 0), (1, 0, 0), (0, 0, 1): X along north, Y along west.
    D3_Matrix written(0.0);
    written.element(0, 1) = -1.0;
    written.element(1, 0) = 1.0;
    written.element(2, 2) = 1.0;
    ASSERT_TRUE(e1->putAtt(*ATT_ORI, written));
    EXPECT_EQ(kernel_reals(words("/E1"), name_code("ORI")).size(), 3U) << "stored as three angles";
    D3_Matrix read;
    // Read through a new handle rather than the one that wrote.
    ASSERT_TRUE(element("/E1")->getAtt(*ATT_ORI, read)) << error().Format();
    for (int i = 0; i < 3; ++i) {
        // Nine matrix elements are stored as three single precision angles and rebuilt on reading,
        // so they agree within a tolerance and not exactly.
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(read(i, j), written(i, j), 1e-6) << "row " << i << " column " << j;
    }
}

TEST_F(ElementWrites, ValuesBeyondTheLimitsAreRefusedAndNothingIsWritten) {
    // Known values go in first, so that the checks at the end can tell an untouched attribute from
    // one partly overwritten.
    ASSERT_TRUE(element("/E1")->putAtt(*ATT_DESC, std::string("kept")));
    ASSERT_TRUE(element("/E1")->putAtt(*ATT_POS, D3_Point(1.0, 2.0, 3.0)));
    // One reference more than the limit of 1,000. They may all name the same element, as the count
    // alone decides.
    const std::vector<DB_Ref> references(1001, ref("/E2"));
    // given and limit are the two numbers the error message must carry for the case.
    struct Case {
        std::string what;
        const DB_Attribute* attribute;
        std::function<bool(DB_Element&)> write;
        int given;
        int limit;
    };
    // Each case exceeds its limit by exactly one. The name counts its slash: "/" and 1,000 letters
    // make 1,001 characters against 1,000.
    const std::vector<Case> cases{
        {"201 reals", ATT_POS, [](DB_Element& e) { return e->putAtt(*ATT_POS, std::vector<double>(201, 9.0)); }, 201, 200},
        {"201 reals as an array", ATT_POS,
         [](DB_Element& e) {
             const std::vector<double> values(201, 9.0);
             return e->putAtt(*ATT_POS, values.data(), 201);
         },
         201, 200},
        {"539 logicals", ATT_LEVE, [](DB_Element& e) { return e->putAtt(*ATT_LEVE, std::vector<bool>(539, true)); }, 539, 538},
        {"1,001 references", ATT_HREF, [&](DB_Element& e) { return e->putAtt(*ATT_HREF, references); }, 1001, 1000},
        {"1,000 characters of text", ATT_DESC,
         [](DB_Element& e) { return e->putAtt(*ATT_DESC, std::string(1000, 'x')); }, 1000, 999},
        {"a name of 1,001 characters", ATT_NAME,
         [](DB_Element& e) { return e->putAtt(*ATT_NAME, "/" + std::string(1000, 'N')); }, 1001, 1000},
        {"539 logicals, raw", ATT_LEVE, [](DB_Element& e) { return e->mrbPutAtt(*ATT_LEVE, std::vector<bool>(539, true)); },
         539, 538},
        {"1,001 references, raw", ATT_HREF, [&](DB_Element& e) { return e->mrbPutAtt(*ATT_HREF, references); }, 1001, 1000},
    };
    for (const Case& c : cases) {
        DB_Element e1 = element("/E1");
        EXPECT_FALSE(c.write(e1)) << c.what;
        expect_error(41, 380, c.what);
        // The message names the attribute by its hash, then the number given and the limit: 201
        // reals on POS give the hash of POS, 201 and 200.
        EXPECT_EQ(static_cast<int32_t>(error().Hash(1)), c.attribute->hashValue()) << c.what;
        EXPECT_EQ(error().Int(1), c.given) << c.what;
        EXPECT_EQ(error().Int(2), c.limit) << c.what;
    }
    // A failed read would answer "(unread)", so this also shows that the element can still be
    // read.
    EXPECT_EQ(kernel_text(words("/E1"), name_code("DESC")), "kept");
    EXPECT_EQ(kernel_text(words("/E1"), name_code("NAME")), "/E1");
    EXPECT_EQ(kernel_reals(words("/E1"), name_code("POS")), floats({1.0F, 2.0F, 3.0F}));
}

TEST_F(ElementWrites, RefusalsCarryTheirReasons) {
    const ElementWords b1 = words("/B1");
    // An implied tube is addressed by the reference of the element it follows plus the type TUBI.
    // It shares its two words with /B1, so a write that ignored the type would land on the branch.
    DB_Element tube{DB_Ref(b1[0], b1[1], NOUN_TUBI)};
    DB_Element null;
    DB_Element e1 = element("/E1");
    struct Case {
        std::string what;
        std::function<bool()> write;
        int module;
        int number;
    };
    // The 600 characters stay below the general limit of 999, so that case gets past the count
    // check and meets the attribute's own length, with error 2, 9 instead of 41, 380. An attribute
    // the type lacks is refused on both routes but with different numbers: 2, 6 guarded and 6, 18
    // raw.
    const std::vector<Case> cases{
        {"value on an implied tube", [&] { return tube->putAtt(*ATT_DESC, std::string("x")); }, 41, 379},
        {"default on an implied tube", [&] { return tube->putAttDefault(*ATT_DESC); }, 41, 379},
        {"the null element", [&] { return null->putAtt(*ATT_OBST, 1); }, 2, 202},
        {"the null element, raw", [&] { return null->mrbPutAtt(*ATT_OBST, 1); }, 2, 202},
        {"a text longer than the attribute", [&] { return e1->putAtt(*ATT_DESC, std::string(600, 'y')); }, 2, 9},
        {"an attribute the type lacks", [&] { return e1->putAtt(*ATT_XLEN, 2.0); }, 2, 6},
        {"an attribute the type lacks, raw", [&] { return e1->mrbPutAtt(*ATT_XLEN, 2.0); }, 6, 18},
        {"no default yet", [&] { return e1->putAttDefault(*ATT_OBST); }, 2, 152},
    };
    for (const Case& c : cases) {
        // A refusal must leave the kernel where it was too, so the position is set before and
        // checked after.
        place_kernel();
        EXPECT_FALSE(c.write()) << c.what;
        expect_error(c.module, c.number, c.what);
        expect_kernel_placed(c.what);
    }
    EXPECT_EQ(kernel_text(words("/E1"), name_code("DESC")), "");
    EXPECT_EQ(kernel_text(b1, name_code("DESC")), "") << "nothing written on the tube reached its branch";

    // Has to come last, since the kernel reads above need the open database. The handle e1
    // outlives it and is then refused with 2, 202, the same error as the null element.
    close_design();
    EXPECT_FALSE(e1->putAtt(*ATT_OBST, 5));
    expect_error(2, 202, "closed database");
    EXPECT_FALSE(e1->mrbPutAtt(*ATT_OBST, 5));
    expect_error(2, 202, "closed database, raw");
}

}  // namespace
}  // namespace krv::testing
