// Q PROJECT EDITION and Q PROJECT CHARSET from the language settings the
// module start-up leaves: the one character-set word is the edition in a
// multibyte edition and the single-byte code page otherwise.
#include <gtest/gtest.h>

#include <string>

#include "language/macro/scopes/macro_run.h"
#include "module/font_setup.h"
#include "system/text/charset/char_modes.h"
#include "system/text/charset/character_set.h"

namespace krv::testing {
namespace {

class ProjectEditionQueries : public MacroRunTest {
protected:
    void TearDown() override {
        USMBYT(0);
        USCSET(0);
        project_fonts().fonts.back() = ProjectFont{};
        MacroRunTest::TearDown();
    }

    std::string answer(const std::string& query) {
        requests.lines.clear();
        EXPECT_EQ(run_macro({query}), "") << query;
        std::string text;
        for (const std::string& line : requests.lines) text += line + "\n";
        return text;
    }
};

TEST_F(ProjectEditionQueries, TheCharacterSetWordIsTheEditionOnlyInAMultibyteEdition) {
    const struct {
        int32_t mode;
        int32_t set;
        std::string edition;
        std::string charset;
    } cases[] = {
        {0, 0, "Edition Unset  File kanji Number 6\n", "Character set Unset \n"},
        {0, 885'902, "Edition Unset  File kanji Number 6\n", "Character set Latin 2\n"},
        {0, 885'905, "Edition Unset  File kanji Number 6\n", "Character set Latin Cyrillic\n"},
        {2, 87, "Edition Japanese File kanji Number 6\n", "Character set Unset \n"},
        {2, 149, "Edition Korean File kanji Number 6\n", "Character set Unset \n"},
        // A code no edition has is shown as it stands.
        {2, 12, "Edition 12 File kanji Number 6\n", "Character set Unset \n"},
    };
    project_fonts().fonts.back().files = {"kanji", ""};
    for (const auto& c : cases) {
        USMBYT(c.mode);
        USCSET(c.set);
        EXPECT_EQ(answer("Q PROJECT EDITION"), c.edition) << c.mode << " " << c.set;
        EXPECT_EQ(answer("Q PROJECT CHARSET"), c.charset) << c.mode << " " << c.set;
    }
}

TEST_F(ProjectEditionQueries, TheEditionShowsTheLastFontsFiles) {
    USMBYT(2);
    USCSET(58);
    project_fonts().fonts.back().files = {"kanji", "kanjix"};
    EXPECT_EQ(answer("Q PROJECT EDITION"), "Edition Chinese File kanji and kanjix Number 6\n");
    project_fonts().fonts.back().files = {"kanji", ""};
    EXPECT_EQ(answer("Q PROJECT EDITION"), "Edition Chinese File kanji Number 6\n");
}

}  // namespace
}  // namespace krv::testing
