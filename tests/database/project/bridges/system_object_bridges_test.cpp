// The routine layer's road to the system object: the Wardel module's
// reference, and the extract trees written into memory-area lists.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "database/project/bridges/system_bridges.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"
#include "system_project.h"

namespace krv::testing {
namespace {

constexpr int32_t kDatabaseType = name_code("DB");
constexpr int32_t kNotADatabase = 201;

// MODEL has extracts A and B; A has A1 and A2; A1 has A11; B has B1.
std::string extract_tree() {
    // Nesting goes by indentation, so the DB lines must follow the shared text directly to hang
    // under the element it ends in. The modules start a new world after them.
    std::string text(kSystemWorlds);
    // The extracts share database number 1 and differ by EXTNO, 2 to 7. EXTOWN ties each to its
    // owner, and the calls below put an owner before its own extracts.
    const auto db = [&](const char* name, int extract, const char* owner) {
        text += std::string("            DB ") + name + "  DBNO 1  EXTNO " + std::to_string(extract) + "  EXTOWN " +
                owner + "\n";
    };
    db("/*TEAM/A", 2, "/*TEAM/MODEL");
    db("/*TEAM/B", 3, "/*TEAM/MODEL");
    db("/*TEAM/A1", 4, "/*TEAM/A");
    db("/*TEAM/A2", 5, "/*TEAM/A");
    db("/*TEAM/A11", 6, "/*TEAM/A1");
    db("/*TEAM/B1", 7, "/*TEAM/B");
    text +=
        "WORL /*S\n"
        "    RFWL /MODULES\n"
        "        RUNF /KORVAL*  SMNO 78\n"
        "        RUNF /WARDEL*  SMNO 0\n"
        "WORL /*U\n";
    return text;
}

// Turns an error of a memory area into a test failure with its message, without stopping the test.
void failing_handler(int32_t /*routine*/, int32_t /*error*/, std::string_view message) {
    ADD_FAILURE() << "memory area: " << message;
}

class SystemObjectBridges : public SystemProject {
protected:
    // The handler is set as soon as the area exists, so that errors from creating the list onwards
    // are reported.
    void SetUp() override {
        HCRTAR(" ", area_);
        ASSERT_NE(area_, 0);
        HPLGER(area_, failing_handler);
        HCRTEL(area_, 6, 0, list_);  // words that a list must overwrite
        build(extract_tree());
    }
    void TearDown() override {
        // The area number is still 0 when its creation failed, and then there is nothing to
        // delete.
        if (area_ != 0) HDLTAR(area_);
        SystemProject::TearDown();
    }

    static std::array<int32_t, 2> words(const DB_Element& element) {
        return {element->asPointer()[0], element->asPointer()[1]};
    }

    // The names of the list's entries, each checked to be a DB entry.
    std::vector<std::string> listed(int32_t count) const {
        std::vector<std::string> names;
        // Each entry takes three words, two for the reference and one for the type, so the second
        // entry is in words 4, 5 and 6. An exact length also shows that no earlier contents are
        // left behind the entries.
        EXPECT_EQ(HQLNIR(list_), 3 * count);
        for (int32_t entry = 1; entry <= count; ++entry) {
            const DB_Element element(DB_Ref(HGETI1(list_, 3 * entry - 2), HGETI1(list_, 3 * entry - 1)));
            EXPECT_EQ(HGETI1(list_, 3 * entry), kDatabaseType);
            names.push_back(element->asPrintString());
        }
        return names;
    }

    int32_t area_ = 0;
    int32_t list_ = 0;
};

using Names = std::vector<std::string>;

TEST_F(SystemObjectBridges, DirectExtractsAndAllDescendantsChildrenFirst) {
    int32_t count = -1;
    int32_t flag = -1;
    EXTCHL(words(element("/*TEAM/MODEL")), list_, count, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(listed(count), (Names{"/*TEAM/A", "/*TEAM/B"}));

    EXTDSC(words(element("/*TEAM/MODEL")), list_, count, flag);
    EXPECT_EQ(flag, 0);
    // The direct extracts of an element come first, then the descendants of each in turn. A11
    // therefore stands before B1, although it lies one level deeper.
    EXPECT_EQ(listed(count), (Names{"/*TEAM/A", "/*TEAM/B", "/*TEAM/A1", "/*TEAM/A2", "/*TEAM/A11", "/*TEAM/B1"}));

    EXTCHL(words(element("/*TEAM/A11")), list_, count, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(count, 0);
    // Having no extracts is a success. The list is emptied, though it still held 18 words from the
    // six entries before.
    EXPECT_EQ(HQLNIR(list_), 0);
}

TEST_F(SystemObjectBridges, AnythingButADatabaseElementIsRefused) {
    struct Case {
        const char* what;
        std::array<int32_t, 2> reference;
    };
    // The stale reference carries the system database's number with an element that does not exist
    // there, so a plausible first word is not enough.
    const Case cases[] = {
        {"a team", words(element("/*TEAM"))}, {"the null reference", {0, 0}}, {"a stale one", {8191, 999999}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts at -1, so the 0 shows that a refusal writes the count as well.
        int32_t count = -1;
        int32_t flag = -1;
        EXTCHL(c.reference, list_, count, flag);
        EXPECT_EQ(flag, kNotADatabase);
        EXPECT_EQ(count, 0);
        EXTDSC(c.reference, list_, count, flag);
        EXPECT_EQ(flag, kNotADatabase);
        EXPECT_EQ(count, 0);
    }
}

TEST_F(SystemObjectBridges, ANonExistentListIsNotWrittenTo) {
    int32_t count = -1;
    int32_t flag = -1;
    // Keeps the list's number, so that EXTCHL is given the deleted list whatever HDLTEL does to
    // its own argument.
    int32_t gone = list_;
    HDLTEL(list_);
    EXTCHL(words(element("/*TEAM/MODEL")), gone, count, flag);
    EXPECT_NE(flag, 0);
    EXPECT_EQ(count, 0);
}

TEST_F(SystemObjectBridges, TheSessionsModuleElementsComeAsReferences) {
    // Starts as neither null nor a real element. After SYSWRD it holds the reference of /WARDEL*,
    // so the zeros from SYSMOD must have been written.
    std::array<int32_t, 2> reference{1, 1};
    SYSWRD(reference);
    EXPECT_EQ(reference, words(element("/WARDEL*")));
    SYSMOD(reference);
    EXPECT_EQ(reference, (std::array<int32_t, 2>{0, 0})) << "no slot";
    SYSUSR(reference);
    EXPECT_EQ(reference, (std::array<int32_t, 2>{0, 0})) << "no slot";
}

}  // namespace
}  // namespace krv::testing
