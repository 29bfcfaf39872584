// The index of DB elements read from the system database of a built project:
// extract trees by EXTOWN, elements by database and extract number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/project/session/db_extract_index.h"
#include "database/project/session/db_system.h"
#include "system_project.h"

namespace krv::testing {
namespace {

// MODEL has extracts X1, X2 and WORK; X1 has X11, which has X111; X2 has
// X21. The user SYSTEM works on WORK and X21 (its extract list names them
// again). CYC1 and CYC2 name each other as owner. OTHER (extract number 0)
// and DUP share the key (2, 1).
std::string extract_family() {
    std::string text(kSystemWorlds);
    const auto db = [&](const char* name, int number, int extract, const char* owner) {
        text += std::string("            DB ") + name + "  DBNO " + std::to_string(number) + "  EXTNO " +
                std::to_string(extract) + "  EXTOWN " + owner + "\n";
    };
    db("/*TEAM/X1", 1, 2, "/*TEAM/MODEL");
    db("/*TEAM/X2", 1, 3, "/*TEAM/MODEL");
    db("/*TEAM/X11", 1, 4, "/*TEAM/X1");
    db("/*TEAM/X21", 1, 5, "/*TEAM/X2");
    db("/*TEAM/X111", 1, 6, "/*TEAM/X11");
    db("/*TEAM/OTHER", 2, 0, "null");
    db("/*TEAM/DUP", 2, 1, "null");
    db("/*TEAM/CYC1", 3, 2, "/*TEAM/CYC2");
    db("/*TEAM/CYC2", 3, 3, "/*TEAM/CYC1");
    db("/*TEAM/WORK", 1, 7, "/*TEAM/MODEL");
    text +=
        "WORL /*U\n"
        "    USER /SYSTEM  SECU 2\n"
        "        EXTLI\n"
        "            + /*TEAM/X21\n"
        "            + /*TEAM/WORK\n";
    return text;
}

std::vector<std::string> names(const std::vector<DB_Element>& elements) {
    std::vector<std::string> result;
    for (const DB_Element& element : elements) result.push_back(element->asPrintString());
    return result;
}

class ExtractIndex : public SystemProject {
protected:
    void SetUp() override { build(extract_family()); }

    std::vector<std::string> extracts(const std::string& name) {
        std::vector<DB_Element> list;
        DB_ExtractIndex::instance().extracts(element(name), list);
        return names(list);
    }
    std::vector<std::string> descendants(const std::string& name) {
        std::vector<DB_Element> list;
        DB_ExtractIndex::instance().descendants(element(name), list);
        return names(list);
    }
};

using Names = std::vector<std::string>;

TEST_F(ExtractIndex, ListsDirectExtractsOnceInTheOrderFound) {
    EXPECT_EQ(extracts("/*TEAM/MODEL"), (Names{"/*TEAM/X1", "/*TEAM/X2", "/*TEAM/WORK"}));
    EXPECT_EQ(extracts("/*TEAM/X2"), (Names{"/*TEAM/X21"}));
    EXPECT_EQ(extracts("/*TEAM/X111"), Names{});
}

TEST_F(ExtractIndex, ListsChildrenBeforeEachChildsOwnExtracts) {
    EXPECT_EQ(descendants("/*TEAM/MODEL"),
              (Names{"/*TEAM/X1", "/*TEAM/X2", "/*TEAM/WORK", "/*TEAM/X11", "/*TEAM/X111", "/*TEAM/X21"}));
    EXPECT_EQ(descendants("/*TEAM/OTHER"), Names{});
}

TEST_F(ExtractIndex, AnOwnerChainThatComesBackEndsTheDescent) {
    EXPECT_EQ(descendants("/*TEAM/CYC1"), (Names{"/*TEAM/CYC2"}));
}

TEST_F(ExtractIndex, FindsByNumberWithExtractZeroAsOneAndTheLaterElementWinning) {
    const DB_System& system = *DB_System::instance();
    EXPECT_EQ(system.findDBElement(1, 1), element("/*TEAM/MODEL"));
    EXPECT_EQ(system.findDBElement(1, 0), element("/*TEAM/MODEL"));
    EXPECT_EQ(system.findDBElement(1, 7), element("/*TEAM/WORK"));
    EXPECT_EQ(system.findDBElement(2, 1), element("/*TEAM/DUP"));
    EXPECT_TRUE(system.findDBElement(1, 99).isNull());
    EXPECT_TRUE(system.findDBElement(9000, 1).isNull());
}

TEST_F(ExtractIndex, ClosingTheSystemDatabaseDropsTheIndex) {
    ASSERT_FALSE(DB_System::instance()->findDBElement(1, 2).isNull());
    ASSERT_TRUE(system().close());
    EXPECT_TRUE(DB_System::instance()->findDBElement(1, 2).isNull()) << "rebuilt from no system database";
    ASSERT_TRUE(system().openRead(0));
    EXPECT_TRUE(DB_System::instance()->findDBElement(1, 2).isNull()) << "kept until the next reset";
    DB_ExtractIndex::reset();
    EXPECT_EQ(DB_System::instance()->findDBElement(1, 2), element("/*TEAM/X1"));
}

}  // namespace
}  // namespace krv::testing
