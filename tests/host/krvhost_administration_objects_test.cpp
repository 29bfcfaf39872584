// The administration objects through krvhost on a fresh sample project:
// databases and MDBs, teams and users with their lists, found by name,
// reference text or DBREF in the system database, and a database's sessions
// after it has been saved again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host_run.h"

namespace krv::testing {
namespace {

using AdministrationOnTheSample = ErrorsOnTheSample;

// The sample with a second user, /GUEST of security 0 in the team, and the
// user SYSTEM's security as given.
class AdministrationWithAGuest : public ::testing::Test {
protected:
    // The text given stands in the definition as the digit after SECU, so "2" leaves SYSTEM as the
    // sample has it, while "0" and "1" lower it below the level at which a password may be asked
    // for.
    static SampleProject with_guest(const std::string& system_security) {
        return SampleProject(SampleProject::password(),
                             {{"    USER /SYSTEM  SECU 2", "    USER /SYSTEM  SECU " + system_security},
                              {"\nWORL /*M", "\n    USER /GUEST  SECU 0\n        USTMLS\n"
                                             "            USTEAM  TEAMRF /*TEAM\n\nWORL /*M"}});
    }
    // The exchange is taken by value because the loop completes its refused answers before the
    // comparison; the caller writes just the message of a refused line, without its place and
    // without a line end.
    static void expect(const SampleProject& project, Exchange exchange) {
        // A fatal assertion leaves this function and not the test that called it, so a caller that
        // goes through several projects still tries the next one.
        ASSERT_TRUE(project.built()) << project.build_errors();
        for (std::size_t i = 0; i < exchange.size(); ++i) {
            auto& [line, answer] = exchange[i];
            // An opening bracket in the first column marks a refused line. An answer beginning so
            // must be given without its place here, since the place is added to it whatever it
            // ends with.
            if (answer.starts_with("(")) {
                answer += "\n In line " + std::to_string(i + 4) + " of Command/Form Input\n" + line + "\n";
            }
        }
        const HostRun run = run_on_design(project, typed_lines(exchange));
        // A refused line is no failure of the program: the status stays 0 even where the exchange
        // expects a message. The check is not fatal, so the answers are still compared when the
        // status is wrong.
        EXPECT_EQ(run.status, 0) << run.err;
        expect_answers(run, exchange);
    }
};

// The asterisk before the team and a blank at the end make no difference to the database found,
// nor do small letters in an attribute's name. A blank name gives an unset DB rather than an
// error, and the sessions of an unset DB are an empty list, although reading an attribute of one
// is refused.
TEST_F(AdministrationOnTheSample, ADatabaseIsFoundByNameWithOrWithoutItsAsteriskAndReadByAttribute) {
    // The lines share their variables, so their order counts: !d is made first and nearly all
    // later lines read it. If that line fails, expect the ones after it to fail as well, and look
    // at the first difference.
    expect_answers({
        {"!d = OBJECT DB('*TEAM/MODEL')", ""},
        {"!e = OBJECT DB('TEAM/MODEL ')", ""},
        {"Q VAR (!d EQ !e)", "<BOOLEAN> TRUE\n"},
        {"Q VAR !d.ATTRIBUTE('NUMBER')", "<STRING> '1'\n"},
        {"Q VAR !d.ATTRIBUTES().SIZE()", "<REAL> 11\n"},
        {"Q VAR !d.ATTRIBUTE('foreign')", "<STRING> 'LOCAL'\n"},
        {"Q VAR !d.ATTRIBUTE('FOREIGN')", "<STRING> 'LOCAL'\n"},
        {"Q VAR !d.ATTRIBUTE('TYPE')", "<STRING> 'KORV'\n"},
        {"Q VAR !d.ATTRIBUTE('ACCESS')", "<STRING> 'Update'\n"},
        {"Q VAR !d.ATTRIBUTE('DESCRIPTION')", "<STRING> 'Model of ABC'\n"},
        {"Q VAR !d.ATTRIBUTE('NOSUCH')", " (2,766)   The call gave no value\n"},
        {"!t = !d.ATTRIBUTE('TEAM')", ""},
        {"Q VAR !t.NAME", "<STRING> 'TEAM'\n"},
        {"Q VAR !d.LASTSESSION().NUMBER", "<REAL> 2\n"},
        {"Q VAR !d.SESSIONS().SIZE()", "<REAL> 2\n"},
        {"!l = !d.MDBLIST()", ""},
        {"Q VAR !l.SIZE()", "<REAL> 1\n"},
        {"Q VAR !l[1].NAME", "<STRING> '/DESIGN'\n"},
        {"Q VAR (!d.SIZE() GT 0)", "<BOOLEAN> TRUE\n"},
        // The object's own members read as members, through ATTRIBUTE too.
        {"Q VAR !d.PROJECT", "<STRING> 'ABC'\n"},
        {"Q VAR (!d.ATTRIBUTE('ref2') EQ !d.REF2)", "<BOOLEAN> TRUE\n"},
        // Conversions from a text and a DBREF give the same database.
        {"!s = 'TEAM/MODEL'", ""},
        {"Q VAR (!s.DB() EQ !d)", "<BOOLEAN> TRUE\n"},
        {"!r = !d.ATTRIBUTE('REFNO')", ""},
        {"Q VAR (!r.DB() EQ !d)", "<BOOLEAN> TRUE\n"},
        {"!x = OBJECT DB()", ""},
        {"!x = OBJECT DB('   ')", ""},
        {"Q VAR !x.STRING()", "<STRING> 'Unset'\n"},
        {"Q VAR !x.SESSIONS().SIZE()", "<REAL> 0\n"},
    });
}

// The message tells how far the look-up came. A text opening with "=" is taken as a reference and
// is unreachable (2,202); without the sign it is taken as a name, so 12/34 is not found (2,109);
// TEAM is found but is no database (2,563). A name assigned to a member is not checked until a
// method needs it, which is why NOTEAM is accepted by !t.NAME and refused by DBLIST, there with
// its asterisk.
TEST_F(AdministrationOnTheSample, NamesAndReferencesThatNameNoDatabaseAreRefused) {
    // A name of 200 characters has to come back whole in the message, not cut to some shorter
    // length.
    const std::string long_name(200, 'N');
    expect_answers({
        {"!x = OBJECT DB('TEAM')", "(2,563)   The element is not of a type that can be used here, a port, port set or "
                                   "connected element cannot be found or reached, or a routing criteria list is damaged"},
        {"!x = OBJECT DB('=12/34')", "(2,202)   The element cannot be reached"},
        {"!x = OBJECT DB('=1234')", "(2,202)   The element cannot be reached"},
        {"!x = OBJECT DB('12/34')", "(2,109)   12/34 cannot be found"},
        {"!x = OBJECT DB('/34')", "(2,109)   /34 cannot be found"},
        {"!x = OBJECT DB('" + long_name + "')", "(2,109)   " + long_name + " cannot be found"},
        {"!x = OBJECT MDB('*TEAM')", "(2,563)   The element is not of a type that can be used here, a port, port "
                                     "set or connected element cannot be found or reached, or a routing criteria list "
                                     "is damaged"},
        {"!x = OBJECT TEAM('NOTEAM')", "(2,109)   NOTEAM cannot be found"},
        {"!t = OBJECT TEAM()", ""},
        {"!t.NAME = 'NOTEAM'", ""},
        {"!l = !t.DBLIST()", "(2,109)   *NOTEAM cannot be found"},
        {"!d = OBJECT DB('TEAM/MODEL')", ""},
        {"!n = OBJECT DB()", ""},
        {"!a = !n.ATTRIBUTE('NAME')", "(2,754)   Operand 1 of ATTRIBUTE has no value"},
        {"!u = STRING()", ""},
        {"!a = !d.ATTRIBUTE(!u)", "(2,754)   Operand 2 of ATTRIBUTE has no value"},
        {"!q = !d.SESSIONRANGE(-1, 3)", "(46,77)   A session range starts at 0 or above and counts at least one session"},
        {"!q = !d.SESSIONRANGE(1, 0)", "(46,77)   A session range starts at 0 or above and counts at least one session"},
    });
}

// MODE runs parallel to CURRENT: five databases, five entries, in places 1 to 5. The MDB is found
// without the slash that its own NAME carries.
TEST_F(AdministrationOnTheSample, AnMdbListsItsCurrentDatabasesAndTheUsersAccess) {
    expect_answers({
        {"!m = OBJECT MDB('DESIGN')", ""},
        {"!c = !m.CURRENT()", ""},
        {"Q VAR !c.SIZE()", "<REAL> 5\n"},
        {"Q VAR !c[1].NAME", "<STRING> '/*TEAM/MODEL'\n"},
        {"Q VAR !c[5].NAME", "<STRING> '/*TEAM/SCHEM'\n"},
        {"Q VAR !m.DEFERRED().SIZE()", "<REAL> 0\n"},
        {"!o = !m.MODE()", ""},
        {"Q VAR !o[1]", "<STRING> 'RW'\n"},
        {"Q VAR !o.SIZE()", "<REAL> 5\n"},
    });
}

// The lists are followed round in a circle: the team gives the user SYSTEM, and that user's first
// team must equal the team the test began with. An asterisk is accepted before a team's name but
// not before a user's, so *SYSTEM is not found.
TEST_F(AdministrationOnTheSample, ATeamListsItsDatabasesInOrderAndItsUsers) {
    expect_answers({
        {"!t = OBJECT TEAM('*TEAM')", ""},
        {"!u = OBJECT TEAM('TEAM')", ""},
        // Equal without any EQ method.
        {"Q VAR (!t EQ !u)", "<BOOLEAN> TRUE\n"},
        {"!l = !t.DBLIST()", ""},
        {"Q VAR !l.SIZE()", "<REAL> 5\n"},
        {"Q VAR !l[1].NAME", "<STRING> '/*TEAM/MODEL'\n"},
        {"Q VAR !l[2].NAME", "<STRING> '/*TEAM/CATA'\n"},
        {"Q VAR !l[3].NAME", "<STRING> '/*TEAM/ISO'\n"},
        {"!s = !t.USERLIST()", ""},
        {"Q VAR !s.SIZE()", "<REAL> 1\n"},
        {"Q VAR !s[1].NAME", "<STRING> 'SYSTEM'\n"},
        {"Q VAR !s[1].ACCESS", "<STRING> 'FreeGeneral'\n"},
        {"!v = OBJECT USER('SYSTEM')", ""},
        {"!m = !v.TEAMLIST()", ""},
        {"Q VAR (!m[1] EQ !t)", "<BOOLEAN> TRUE\n"},
        {"Q VAR !v.WORKINGLIST().SIZE()", "<REAL> 0\n"},
        {"!x = OBJECT USER('*SYSTEM')", "(2,109)   *SYSTEM cannot be found"},
    });
}

// In a project without locations, looking up a location is refused like any unknown name. The one
// active session counted is the one that asks.
TEST_F(AdministrationOnTheSample, TheProjectListsItsDatabasesAndHasNoLocations) {
    expect_answers({
        {"!p = CURRENTPROJECT", ""},
        {"Q VAR !p.CODE()", "<STRING> 'ABC'\n"},
        {"!l = !p.DBLIST()", ""},
        {"Q VAR !l.SIZE()", "<REAL> 5\n"},
        {"Q VAR !l[1].ATTRIBUTE('DESCRIPTION')", "<STRING> 'Model of ABC'\n"},
        {"Q VAR !p.ACTIVE()", "<REAL> 1\n"},
        {"Q VAR !p.ISPLURION()", "<BOOLEAN> FALSE\n"},
        {"!x = OBJECT LOCATION('HUB')", "(2,109)   HUB cannot be found"},
        {"!c = !p.CURRENTSESSION()", ""},
        {"Q VAR !c.ISCURRENT", "<BOOLEAN> TRUE\n"},
    });
}

// The project's own texts and character set are those of its status world.
TEST_F(AdministrationOnTheSample, TheProjectsNameDescriptionMessageAndNumberAreItsStatusWorlds) {
    // CODE gives 'ABC' while NAME gives the longer title, so the two must not be exchanged for one
    // another. An absent character set reads as the text '0' and not as an unset value.
    expect_answers({
        {"!p = CURRENTPROJECT", ""},
        {"Q VAR !p.NAME()", "<STRING> 'ABC sample plant'\n"},
        {"Q VAR !p.DESCRIPTION()", "<STRING> 'The sample project of krv: a small process plant'\n"},
        {"Q VAR !p.MESSAGE()", "<STRING> 'Save your work before you leave'\n"},
        {"Q VAR !p.NUMBER()", "<STRING> 'ABC-0001'\n"},
        // The sample sets no character set.
        {"Q VAR !p.MBCHARSET()", "<STRING> '0'\n"},
    });
}

// A missing description is an unset string, unlike a missing character set, which has a value of
// its own.
TEST_F(AdministrationWithAGuest, AProjectWithoutADescriptionLeavesItUnsetAndGivesItsCharacterSet) {
    // One edit serves both cases: the description's line gives way to a line that sets the
    // character set. The guest is not needed, so the project is built here without with_guest.
    const SampleProject project(SampleProject::password(),
                                {{"  PRJD \"The sample project of krv: a small process plant\"", "  CHAR 885901"}});
    // The name is asked again to show that dropping the description leaves the text beside it as
    // it was.
    expect(project, {
        {"!p = CURRENTPROJECT", ""},
        {"Q VAR !p.DESCRIPTION()", "<STRING> Unset\n"},
        {"Q VAR !p.NAME()", "<STRING> 'ABC sample plant'\n"},
        {"Q VAR !p.MBCHARSET()", "<STRING> '885901'\n"},
    });
}

// The sample starts with two sessions and each save adds one, so six saves make 2 + 6 = 8, the
// number on which the queries below rest. A change to the sample's own sessions or to the count of
// saves moves nearly every number in them.
TEST_F(AdministrationOnTheSample, SessionsAreFoundByNumberAndRangeAfterSixSaves) {
    // The element has to be current before the loop, since DESC sets the description of the
    // current element.
    Exchange exchange{{"/E1", "/E1\n"}};
    // The description differs at every pass, so that each SAVEWORK has a real change before it.
    for (int i = 1; i <= 6; ++i) {
        exchange.push_back({"DESC 'saved " + std::to_string(i) + "'", ""});
        exchange.push_back({"SAVEWORK", ""});
    }
    // SESSIONS lists the newest first, so !a[1] is 8 and !a[8] is 1. SESSIONRANGE takes a start
    // and a count whose sign gives the direction: (5, 3) is 5, 6, 7 and (5, -3) is 5, 4, 3, while
    // (7, 5) ends after 7 and 8, and a start of 0 begins at 1. SESSION drops decimals, 4.7 giving
    // 4, and answers with number 0 where there is none. A date gives the latest session up to it:
    // 8 for now, 0 for 2001.
    const Exchange queries{
        {"!d = OBJECT DB('TEAM/MODEL')", ""},
        {"Q VAR !d.LASTSESSION().NUMBER", "<REAL> 8\n"},
        {"!a = !d.SESSIONS()", ""},
        {"Q VAR !a.SIZE()", "<REAL> 8\n"},
        {"Q VAR !a[1].NUMBER", "<REAL> 8\n"},
        {"Q VAR !a[8].NUMBER", "<REAL> 1\n"},
        {"!r = !d.SESSIONRANGE(5, 3)", ""},
        {"Q VAR !r.SIZE()", "<REAL> 3\n"},
        {"Q VAR !r[1].NUMBER", "<REAL> 5\n"},
        {"Q VAR !r[3].NUMBER", "<REAL> 7\n"},
        {"!r = !d.SESSIONRANGE(5, -3)", ""},
        {"Q VAR !r.SIZE()", "<REAL> 3\n"},
        {"Q VAR !r[1].NUMBER", "<REAL> 5\n"},
        {"Q VAR !r[3].NUMBER", "<REAL> 3\n"},
        // The range stops at the latest session.
        {"!r = !d.SESSIONRANGE(7, 5)", ""},
        {"Q VAR !r.SIZE()", "<REAL> 2\n"},
        {"!r = !d.SESSIONRANGE(0, 1)", ""},
        {"Q VAR !r[1].NUMBER", "<REAL> 1\n"},
        {"Q VAR !d.SESSION(9).NUMBER", "<REAL> 0\n"},
        {"Q VAR !d.SESSION(8).NUMBER", "<REAL> 8\n"},
        {"Q VAR !d.SESSION(4.7).NUMBER", "<REAL> 4\n"},
        {"Q VAR !d.SESSION(-2).NUMBER", "<REAL> 0\n"},
        {"!w = OBJECT DATETIME()", ""},
        {"Q VAR !d.SESSION(!w).NUMBER", "<REAL> 8\n"},
        {"!w = OBJECT DATETIME(2001, 1, 1)", ""},
        {"Q VAR !d.SESSION(!w).NUMBER", "<REAL> 0\n"},
        // Reading the sessions leaves the database open for writing.
        {"DESC 'saved 7'", ""},
        {"SAVEWORK", ""},
        {"Q VAR !d.LASTSESSION().NUMBER", "<REAL> 9\n"},
        // A DB without its project is refused after its argument is checked.
        {"!p = OBJECT DB()", ""},
        {"!p.REF1 = !d.REF1", ""},
        {"!p.REF2 = !d.REF2", ""},
        {"!u = STRING()", ""},
        {"!a = !p.ATTRIBUTE(!u)", "(2,754)   Operand 2 of ATTRIBUTE has no value"},
        {"!a = !p.ATTRIBUTE('NUMBER')", "(2,754)   Operand 1 of ATTRIBUTE has no value"},
    };
    // The queries join the saves in one exchange, so they run while the database that was just
    // saved is still open. !d is made before the seventh save and yet gives 9 after it: the number
    // is read at each call, not kept in the object.
    exchange.insert(exchange.end(), queries.begin(), queries.end());
    expect_answers(exchange);
}

// MODIFIED is asked before and after the change of /E1's description, so those lines must keep
// their order. !o is filled by hand, which avoids the look-up that refuses 'NOSUCH' in the
// constructor; it then stands first for a session that is not the current one, and after ISREMOTE
// is set for one elsewhere. Setting that member changes the answer of CURRENT from an empty list
// to a refusal, and that of MODULE from a refusal to an unset text.
TEST_F(AdministrationOnTheSample, TheCurrentSessionIsFoundByItsIdentifierAndDescribesItsSlot) {
    // MODE and STATUS are indexed differently: MODE by the place of a database in CURRENT, STATUS
    // by the number of a database type.
    expect_answers({
        {"!c = CURRENTSESSION", ""},
        {"!s = OBJECT SESSION(!c.UNIQUEID)", ""},
        {"Q VAR (!s EQ !c)", "<BOOLEAN> TRUE\n"},
        {"Q VAR !s.ISCURRENT", "<BOOLEAN> TRUE\n"},
        {"!l = !s.CURRENT()", ""},
        {"Q VAR !l.SIZE()", "<REAL> 5\n"},
        {"Q VAR !l[2].NAME", "<STRING> '/*TEAM/CATA'\n"},
        {"Q VAR !s.DEFERRED().SIZE()", "<REAL> 0\n"},
        {"Q VAR !s.MODE()[1]", "<STRING> 'RW'\n"},
        // The module reads the model (type 1) but only reads catalogues (2).
        {"!t = !s.STATUS()", ""},
        {"Q VAR !t[1]", "<STRING> 'RW'\n"},
        {"Q VAR !t[2]", "<STRING> 'R'\n"},
        {"Q VAR !s.MODULE()", "<STRING> 'KORVAL'\n"},
        {"Q VAR !s.USER().NAME", "<STRING> 'SYSTEM'\n"},
        {"Q VAR !s.MDB().NAME", "<STRING> '/DESIGN'\n"},
        {"Q VAR !s.MODIFIED()", "<BOOLEAN> FALSE\n"},
        {"/E1", "/E1\n"},
        {"DESC 'changed'", ""},
        {"Q VAR !s.MODIFIED()", "<BOOLEAN> TRUE\n"},
        {"Q VAR !s.FINALDESIGNER()", "<BOOLEAN> FALSE\n"},
        {"!x = !s.LOCATION()", "(1,411)   This is not a multi-location project"},
        {"!u = '  '", ""},
        {"!e = !u.SESSION()", ""},
        {"Q VAR !e.STRING()", "<STRING> 'Unset'\n"},
        {"!x = OBJECT SESSION('NOSUCH')", "(1,31)    No session of the project has that identifier"},
        {"!o = OBJECT SESSION()", ""},
        {"!o.UNIQUEID = 'NOSUCH'", ""},
        {"!o.ISCURRENT = FALSE", ""},
        {"!x = !o.MODIFIED()", "(2,821)   MODIFIED is known only of the current session"},
        {"!x = !o.MODULE()", "(2,754)   Operand 1 of MODULE has no value"},
        {"Q VAR !o.CURRENT().SIZE()", "<REAL> 0\n"},
        // A session at another location is asked of the driver, which is
        // not there: nothing is known of it, and no error is left behind.
        {"!o.ISREMOTE = TRUE", ""},
        {"!o.LOCATIONNAME = 'HUB'", ""},
        {"!x = !o.CURRENT()", "(2,824)   CURRENT is known only of a session at this location"},
        {"!x = !o.STATUS()", "(2,824)   STATUS is known only of a session at this location"},
        {"Q VAR !o.MODULE()", "<STRING> Unset\n"},
    });
}

// GETMESSAGE gives the text with its mark, '#N cannot be found', and MESSAGESTRING puts the
// inserts in. Numbers and texts fill their own marks in turn, so 1.5, 'DP', 10 gives DP in front
// and 1.5 and 10 as the limits. The empty DBREF is passed over, which lets /E1 fill the mark it
// would have taken. A message number is rounded here, whereas a session number has its decimals
// dropped.
TEST_F(AdministrationOnTheSample, TheMessageFileListsFormatsAndShowsMessages) {
    // The last two lines belong together: the global is asked for again to show that the refused
    // DELETE left it there.
    expect_answers({
        {"!m = !!MESSAGEFILE.MODULES()", ""},
        {"Q VAR !m[1]", "<REAL> 1\n"},
        {"Q VAR !m[2]", "<REAL> 2\n"},
        {"Q VAR !!MESSAGEFILE.MESSAGES(46)[1]", "<REAL> 2\n"},
        // The message system says that it knows no such module.
        {"Q VAR !!MESSAGEFILE.MESSAGES(239).SIZE()",
         "Module not defined in file\nMessage number : (239:0)\n<REAL> 0\n"},
        {"Q VAR !!MESSAGEFILE.GETMESSAGE(2, 109)", "<STRING> '#N cannot be found'\n"},
        // 108.6 rounds to 109; each kind of insert counts on its own.
        {"Q VAR !!MESSAGEFILE.MESSAGESTRING(2, 108.6, 'X')", "<STRING> 'X cannot be found'\n"},
        {"Q VAR !!MESSAGEFILE.MESSAGESTRING(61, 571, 1.5, 'DP', 10)",
         "<STRING> 'DP: the value must lie between 1.5 and 10'\n"},
        // A DBREF without its words takes no insert.
        {"!e = /E1", ""},
        {"!b = OBJECT DBREF()", ""},
        {"Q VAR !!MESSAGEFILE.MESSAGESTRING(2, 18, !b, !e)", "<STRING> 'EQUI /E1 is locked'\n"},
        // Without a global ALERT the alerts are lines of the request channel.
        {"!f = !!MESSAGEFILE", ""},
        {"!f.WARNING(2, 109, 'W')", "Warning: W cannot be found\n"},
        {"!f.MESSAGE(2, 109, 'A')", "Alert: A cannot be found\n"},
        {"!f.SOFTMESSAGE(2, 109, 'S')", "S cannot be found\n"},
        {"!f.ERROR(2, 109, 'E')", "(2,109)   E cannot be found"},
        // An error without its alert is reported without its place.
        {"!f.ERRORNOALERT(2, 109, 'N')", "(2,109)   N cannot be found\n"},
        // A prompt at the terminal is a line of its own.
        {"!f.PROMPT(2, 109, 'P')", "\nP cannot be found\n"},
        {"!f.ERROR(2)", "(2,779)   No method fits the call <MESSAGEFILE>.ERROR(<REAL>)"},
        {"!d = !!MESSAGEFILE.DELETE()", "(41,311)  The variable cannot be deleted"},
        {"Q VAR !!MESSAGEFILE", "<MESSAGEFILE> Unset\n"},
    });
}

// The right to ask depends on the user who asks, not on the one asked about: SYSTEM at security 2
// gets an answer for GUEST and for itself, and the answer is an unset text both times.
TEST_F(AdministrationWithAGuest, AFreeUserGetsNoPasswordAndOthersMayNotAsk) {
    // The guest is second in the team's list, after SYSTEM, and its security of 0 reads as
    // 'Restricted'.
    expect(with_guest("2"), {
        {"!g = OBJECT USER('GUEST')", ""},
        {"Q VAR !g.ACCESS", "<STRING> 'Restricted'\n"},
        {"Q VAR !g.PASSWORD()", "<STRING> Unset\n"},
        {"!s = OBJECT USER('SYSTEM')", ""},
        {"Q VAR !s.PASSWORD()", "<STRING> Unset\n"},
        {"!t = OBJECT TEAM('TEAM')", ""},
        {"!u = !t.USERLIST()", ""},
        {"Q VAR !u.SIZE()", "<REAL> 2\n"},
        {"Q VAR !u[2].NAME", "<STRING> 'GUEST'\n"},
        {"Q VAR !g.TEAMLIST().SIZE()", "<REAL> 1\n"},
    });
    // Both levels below 2 are tried, so that a limit set one too low would show at "1".
    for (const std::string security : {"0", "1"}) {
        // The level is named in a failure's report, as both passes run the same lines.
        SCOPED_TRACE(security);
        // Each level needs a project built anew, since the security is part of the definition.
        // Finding the guest is still allowed, so the first line is quiet and the refusal is that
        // of the second.
        expect(with_guest(security), {
            {"!g = OBJECT USER('GUEST')", ""},
            {"!p = !g.PASSWORD()", "(2,12)    Only a free user may ask for SECU"},
        });
    }
}

}  // namespace
}  // namespace krv::testing
