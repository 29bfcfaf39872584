// The macro database's macros and messages: deleting a macro, the macros
// listed at login and the messages read at login.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "admin_project.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/sysdblib/database_modes.h"
#include "database/project/sysdblib/macro_database.h"
#include "database/project/sysdblib/session_values.h"
#include "database/project/sysdblib/slot_layout.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// Two teams, the catalogue and a second model database of /*TEAM, and two
// users of /*TEAM: a free one and one of security 0.
constexpr const char* kSystemContent = R"(
WORL /*

WORL /*T
    TEAM /*TEAM  PREFIX "/*TEAM"
        TMDBLS
            DB /*TEAM/MODEL  DBNO 1  FINO 1  AREA 0  EXTNO 1  ISTYP 1  CRCY 2  CLAI 1  DBACC 0  EXTOWN null
            DB /*TEAM/CATA  DBNO 2  FINO 2  AREA 0  EXTNO 1  ISTYP 2  CRCY 2  CLAI 1  DBACC 0  EXTOWN null
            DB /*TEAM/PIPES  DBNO 3  FINO 3  AREA 0  EXTNO 1  ISTYP 1  CRCY 2  CLAI 1  DBACC 0  EXTOWN null
    TEAM /*OTHER  PREFIX "/*OTHER"

WORL /*U
    USER /SYSTEM  SECU 2
        USTMLS
            USTEAM  TEAMRF /*TEAM
    USER /GUEST  SECU 0
        USTMLS
            USTEAM  TEAMRF /*TEAM
)";

constexpr std::array<int32_t, 2> kNull{};

class MacroDatabase : public AdminProject {
protected:
    void SetUp() override {
        AdminProject::SetUp();
        open_project({{"abcsys.txt", kSystemContent}});
        if (HasFatalFailure()) return;
        team = named(kSystemDatabase, "/*TEAM");
        other = named(kSystemDatabase, "/*OTHER");
        model = named(kSystemDatabase, "/*TEAM/MODEL");
        pipes = named(kSystemDatabase, "/*TEAM/PIPES");
        log_in("/SYSTEM");
    }

    void log_in(const std::string& user) { session_values().user = words_of(named(kSystemDatabase, user)); }

    // Writes the elements that make_content puts into "/*X", and closes the
    // macro database again.
    template <typename Make>
    void fill_macro_world(Make make_content) {
        ASSERT_TRUE(DBMODE(kMacroDatabase, "WRITE", "test"));
        make_content();
        ASSERT_TRUE(DBMODE(kMacroDatabase, "CLOSED", "test"));
        screen.lines.clear();
    }

    static DB_Element make_member(int32_t type) {
        const DB_Element world = named(kMacroDatabase, "/*X");
        EXPECT_TRUE(db_go_to_element(words_of(world)));
        EXPECT_TRUE(db_create_element(kDbDirectionFromEnd, type)) << db_last_error();
        std::array<int32_t, 2> words{};
        EXPECT_TRUE(db_get_reference(name_code("REF"), words));
        return DB_Element(DB_Ref(words[0], words[1]));
    }

    static void put(std::string_view attribute, const DB_Element& element) {
        EXPECT_TRUE(db_put_reference(pack_name(attribute), element.isNull() ? kNull : words_of(element)))
            << attribute << " " << db_last_error();
    }

    static void make_macro(int32_t number, const DB_Element& to, const DB_Element& first, const DB_Element& second) {
        make_member(name_code("IDMAC"));
        EXPECT_TRUE(db_put_integer(name_code("MACNUM"), number));
        put("MACTEM", to);
        put("MACFDB", first);
        put("MACSDB", second);
    }

    // The allocation table holds one flag a number: bit k - 1 of word w for
    // number 32 (w - 1) + k.
    static void numbers_in_use(const std::vector<int32_t>& numbers) {
        std::vector<int32_t> table(63, 0);
        for (const int32_t n : numbers) table[static_cast<std::size_t>((n - 1) / 32)] |= int32_t{1} << ((n - 1) % 32);
        EXPECT_TRUE(db_go_to_element(words_of(named(kMacroDatabase, "/*X"))));
        EXPECT_TRUE(db_put_int_array(name_code("MACUSD"), table, static_cast<int32_t>(table.size())));
    }

    std::vector<int32_t> numbers_in_use() {
        EXPECT_TRUE(DBMODE(kMacroDatabase, "READ", "test"));
        std::vector<int32_t> table;
        EXPECT_TRUE(named(kMacroDatabase, "/*X")->mrbGetAtt(name_code("MACUSD"), table));
        std::vector<int32_t> numbers;
        for (std::size_t w = 0; w < table.size(); ++w)
            for (int32_t bit = 0; bit < 32; ++bit)
                if ((static_cast<uint32_t>(table[w]) >> bit & 1U) != 0) numbers.push_back(static_cast<int32_t>(w) * 32 + bit + 1);
        return numbers;
    }

    std::string macro_file(int32_t number) const {
        return dir.file("ABC/abcmac/abc0" + std::to_string(number) + ".mac");
    }

    static DB_Element reference(const DB_Element& element, std::string_view attribute) {
        DB_Element value;
        EXPECT_TRUE(element->mrbGetAtt(pack_name(attribute), value));
        return value;
    }

    DB_Element team, other, model, pipes;
};

TEST_F(MacroDatabase, DeletingAMacroReportsEachOutcomeAndClosesTheDatabase) {
    fill_macro_world([&] {
        make_macro(12, team, model, DB_Element());
        make_macro(13, other, model, DB_Element());
        make_macro(45, team, model, pipes);
        numbers_in_use({12, 13, 45});
    });
    for (const int32_t number : {12, 13}) std::ofstream(macro_file(number)) << "macro text\n";

    struct Case {
        int32_t macro;
        int32_t status;
    };
    for (const Case& c : {Case{99, kNoSuchMacro}, Case{13, kMacroNotForUsersTeams}, Case{45, kMacroNotDeleted},
                          Case{12, kMacroDeleted}}) {
        SCOPED_TRACE(c.macro);
        EXPECT_EQ(DELMAC(c.macro), c.status);
        EXPECT_EQ(mode_of(kMacroDatabase), "CLOSED");
        EXPECT_EQ(current_database(), kSystemDatabase);
    }
    EXPECT_FALSE(std::filesystem::exists(macro_file(12)));
    EXPECT_TRUE(std::filesystem::exists(macro_file(13)));
    EXPECT_EQ(numbers_in_use(), (std::vector<int32_t>{13, 45}));
    std::vector<DB_Element> macros;
    const DB_Element world = named(kMacroDatabase, "/*X");
    for (DB_Element m = world->mrbFirstMember(); !m.isNull(); m = m->mrbNext()) macros.push_back(m);
    ASSERT_EQ(macros.size(), 3u);
    for (const char* attribute : {"MACTEM", "MACFDB", "MACSDB"}) {
        EXPECT_TRUE(reference(macros[0], attribute).isNull()) << attribute;
    }
    EXPECT_EQ(reference(macros[1], "MACTEM"), other) << "another team's macro is kept";
}

TEST_F(MacroDatabase, TheMacrosOfTheUsersTeamsAreListedAtLogin) {
    fill_macro_world([&] {
        make_macro(12, team, model, DB_Element());
        make_macro(13, other, model, DB_Element());
        make_macro(15, team, DB_Element(), pipes);
        make_macro(16, team, model, pipes);
        make_macro(17, team, model, model);
    });
    RDMAC();
    const auto row = [](std::string file, const std::string& second, const std::string& first) {
        file.resize(33, ' ');
        file += second;
        file.resize(file.size() + 17 - file.size() % 17, ' ');
        return file + first;
    };
    const std::vector<std::string> expected = {
        "",
        "Inter-database macros are waiting for your teams:",
        "",
        row("Macro", "From", "To"),
        "",
        row("/%ABCMAC%/abc012.mac", "   -", "*TEAM/MODEL"),
        row("/%ABCMAC%/abc016.mac", "*TEAM/PIPES", "*TEAM/MODEL"),
        row("/%ABCMAC%/abc017.mac", "   -", "*TEAM/MODEL"),
        "",
        "Run each macro in the database it names",
        ""};
    EXPECT_EQ(screen.lines, expected);
    EXPECT_EQ(mode_of(kMacroDatabase), "CLOSED");

    screen.lines.clear();
    log_in("/GUEST");
    RDMAC();
    EXPECT_TRUE(screen.lines.empty()) << "a user of security 0 is told nothing";
}

TEST_F(MacroDatabase, MessagesForTheSlotAndItsUserArePrintedOnceAndMarkedRead) {
    const DB_Element user = named(kSystemDatabase, "/SYSTEM");
    DB_Element slot;
    ASSERT_TRUE(DBMODE(kCommsDatabase, "WRITE", "test"));
    ASSERT_TRUE(db_go_to_element(words_of(named(kCommsDatabase, "/*C"))));
    ASSERT_TRUE(db_create_element(kDbDirectionFromEnd, name_code("COMM"))) << db_last_error();
    std::array<int32_t, 2> words{};
    ASSERT_TRUE(db_get_reference(name_code("REF"), words));
    slot = DB_Element(DB_Ref(words[0], words[1]));
    put("USRF", user);
    ASSERT_TRUE(DBMODE(kCommsDatabase, "READ", "test"));

    const DB_Element elsewhere = named(kSystemDatabase, "/*");
    DB_Element both, to_user, theirs;
    fill_macro_world([&] {
        int32_t characters = 0;
        to_user = make_member(name_code("IUMESS"));
        EXPECT_TRUE(db_put_string(name_code("MSGTXT"), "For the user", characters));
        put("MSGUSR", user);
        both = make_member(name_code("IUMESS"));
        EXPECT_TRUE(db_put_string(name_code("MSGTXT"), "Meeting at ten", characters));
        put("MSGSLT", slot);
        put("MSGUSR", user);
        theirs = make_member(name_code("IUMESS"));
        EXPECT_TRUE(db_put_string(name_code("MSGTXT"), "Not for you", characters));
        put("MSGSLT", elsewhere);
        put("MSGUSR", elsewhere);
    });
    RDMAIL();
    EXPECT_TRUE(screen.lines.empty()) << "no slot, no messages";
    EXPECT_EQ(mode_of(kMacroDatabase), "CLOSED");

    session_values().comms = words_of(slot);
    RDMAIL();
    EXPECT_EQ(screen.lines, (std::vector<std::string>{"", "************", "* Messages *", "************", "",
                                                      "Meeting at ten", "For the user"}));
    EXPECT_EQ(mode_of(kMacroDatabase), "CLOSED");
    ASSERT_TRUE(DBMODE(kMacroDatabase, "READ", "test"));
    for (const DB_Element& read : {both, to_user}) {
        EXPECT_TRUE(reference(read, "MSGSLT").isNull());
        EXPECT_TRUE(reference(read, "MSGUSR").isNull());
    }
    EXPECT_EQ(reference(theirs, "MSGSLT"), elsewhere);

    screen.lines.clear();
    RDMAIL();
    EXPECT_TRUE(screen.lines.empty()) << "read once";
}

}  // namespace
}  // namespace krv::testing
