// The class-based object types through krvhost on a fresh sample project:
// the test pieces, which exercise the mechanism every such type shares
// (constructors, ASSIGN onto a variable without an object, members computed
// from, methods told apart by their argument types), and DATEFORMAT.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host_run.h"

namespace krv::testing {
namespace {

using ClassObjectsOnTheSample = ErrorsOnTheSample;

TEST_F(ClassObjectsOnTheSample, TestPiecesTruncateGrowTheirListAndAnswerByName) {
    expect_answers({
        {"!t = OBJECT TESTPIECE()", ""},
        {"Q VAR !t.GETX()", "<REAL> 0\n"},
        {"!t.SETX(2.7)", ""},
        {"Q VAR !t.GETX()", "<REAL> 2\n"},
        {"Q VAR !t.ATTRIBUTE('X')", "<REAL> 2\n"},
        {"!n = !t.ATTRIBUTE('x')", "(2,766)   The call gave no value"},
        {"!t.ADDARRAYELEMENT(3, 7.5)", ""},
        {"Q VAR !t.GETLISTSIZE()", "<REAL> 3\n"},
        {"!l = !t.GETLIST()", ""},
        {"Q VAR !l[1]", "<REAL> 0\n"},
        {"Q VAR !l[2]", "<REAL> 0\n"},
        {"Q VAR !l[3]", "<REAL> 7.5\n"},
        {"!t.ADDARRAYELEMENT(0, 9)", ""},
        {"!t.APPENDARRAYELEMENT(4)", ""},
        {"!t.APPENDARRAYELEMENT(5)", ""},
        {"!t.ADDARRAYELEMENT(1, 1)", ""},
        {"Q VAR !t.GETLISTSIZE()", "<REAL> 5\n"},
        {"Q VAR !t.GETARRAYELEMENT(1)", "<REAL> 1\n"},
        {"Q VAR !t.GETARRAYELEMENT(5)", "<REAL> 5\n"},
        {"!e = !t.GETARRAYELEMENT(6)", "(2,766)   The call gave no value"},
    });
}

TEST_F(ClassObjectsOnTheSample, AssignCopiesIntoAVariableWithoutAnObjectFirst) {
    expect_answers({
        {"!a = OBJECT TESTPIECE()", ""},
        {"!a.SETX(4)", ""},
        {"!a.APPENDARRAYELEMENT(1)", ""},
        {"!b = !a", ""},
        {"Q VAR !b.GETX()", "<REAL> 4\n"},
        {"Q VAR !b.GETLISTSIZE()", "<REAL> 0\n"},
        {"!c = OBJECT TESTPIECE()", ""},
        {"!c.APPENDARRAYELEMENT(8)", ""},
        {"!c.APPENDARRAYELEMENT(9)", ""},
        {"!c = !a", ""},
        {"Q VAR !c.GETX()", "<REAL> 4\n"},
        {"Q VAR !c.GETLISTSIZE()", "<REAL> 2\n"},
        // A new object assigned to it goes through ASSIGN too.
        {"!c = OBJECT TESTPIECE()", ""},
        {"Q VAR !c.GETX()", "<REAL> 0\n"},
        {"Q VAR !c.GETLISTSIZE()", "<REAL> 2\n"},
    });
}

TEST_F(ClassObjectsOnTheSample, NewTestPieceComputesFromItsMembers) {
    expect_answers({
        {"!p = OBJECT NEWTESTPIECE()", ""},
        {"Q VAR !p.GETAREA()", "<REAL> 0\n"},
        {"!p.LENGTH = 2.9", ""},
        {"!p.WIDTH = 3.9", ""},
        {"Q VAR !p.GETAREA()", "<REAL> 6\n"},
        {"!p.TP.SETX(3)", ""},
        {"Q VAR !p.TP.GETX()", "<REAL> 3\n"},
        {"!m = !p.ATTRIBUTES()", ""},
        {"Q VAR !m.SIZE()", "<REAL> 3\n"},
        {"!q = !p", ""},
        {"Q VAR !q.GETAREA()", "<REAL> 0\n"},
    });
}

// One DATEFORMAT: the constructor's argument ("" for none), its settings,
// and what STRING gives for the date text.
struct DateFormatCase {
    std::string format;
    std::vector<std::string> settings;
    std::string date;
    std::string text;
};

TEST_F(ClassObjectsOnTheSample, DateFormatsWriteTheirFieldsInOrder) {
    const std::vector<DateFormatCase> cases = {
        {"", {}, "10:23 15 Mar 2004", "10:23 15 03 2004"},
        {"", {}, "9:05 3 Mar 2004", "09:05 03 03 2004"},
        {"D/M/Y", {"MONTH('BRIEF')", "YEAR(2)"}, "9:05 3 Mar 2004", "03/Mar/04"},
        {"D M", {"MONTH('FULL')"}, "9:05 3 Sep 2004", "03 September"},
        {"M", {"MONTH('FULL')"}, "9:05 3 May 2004", "May      "},
        // Only the two words in capitals choose names.
        {"M", {"MONTH('brief')"}, "9:05 3 May 2004", "05"},
        {"Y", {"YEAR(2.9)"}, "9:05 3 May 2004", "04"},
        {"Y", {"YEAR(2.9)", "YEAR(3)"}, "9:05 3 May 2004", "2004"},
        // Adjacent fields take one blank, whatever the format holds; other
        // characters stand as they are, lower-case letters among them.
        {"DMY", {}, "9:05 3 May 2004", "03 05 2004"},
        {"D   -   M", {}, "9:05 3 May 2004", "03-05"},
        {"t h d m y", {}, "9:05 3 May 2004", "thdmy"},
        {"H", {}, "23:59 1 Jan 1999", "23"},
        // A month word outside the twelve writes its number in every form; a
        // year below 100 keeps two digits.
        {"D M Y", {"MONTH('BRIEF')", "YEAR(2)"}, "9:05 3 Foo 5", "03 00 05"},
        {"", {}, "garbage", "00:00 00 00 0"},
        {"", {}, "", "00:00 00 00 0"},
    };
    Exchange exchange;
    for (const DateFormatCase& c : cases) {
        exchange.push_back({c.format.empty() ? "!f = OBJECT DATEFORMAT()" : "!f = OBJECT DATEFORMAT('" + c.format + "')",
                            ""});
        for (const std::string& setting : c.settings) exchange.push_back({"!f." + setting, ""});
        exchange.push_back({"Q VAR !f.STRING('" + c.date + "')", "<STRING> '" + c.text + "'\n"});
    }
    expect_answers(exchange);
}

TEST_F(ClassObjectsOnTheSample, DateFormatsReadDatetimesAndCopyTheirSettings) {
    expect_answers({
        {"!t = OBJECT DATETIME(2004, 3, 3, 9, 5, 0)", ""},
        {"!f = OBJECT DATEFORMAT('Y-M-D T')", ""},
        {"!f.MONTH('BRIEF')", ""},
        {"Q VAR !f.STRING(!t)", "<STRING> '2004-Mar-03 09:05'\n"},
        {"Q VAR !f.VALID()", "<BOOLEAN> TRUE\n"},
        {"!g = !f", ""},
        {"Q VAR !g.STRING('1:02 4 Jun 2010')", "<STRING> '2010-Jun-04 01:02'\n"},
        {"!e = OBJECT DATEFORMAT('')", ""},
        {"Q VAR !e.VALID()", "<BOOLEAN> TRUE\n"},
        {"Q VAR !e.STRING('1:02 4 Jun 2010')", "<STRING> ''\n"},
    });
}

TEST_F(ClassObjectsOnTheSample, ExpressionsNameAttributesOrCompileAndEvaluateForAnElement) {
    Exchange exchange{{"!t = 'XLEN + 1'", ""}};
    for (const std::size_t blanks : {100, 100, 40}) {
        exchange.push_back({"!t = !t & '" + std::string(blanks, ' ') + "'", ""});
    }
    exchange.insert(exchange.end(), {
        // A text as long as a STRING holds compiles whole.
        {"!k = OBJECT EXPRESSION(!t)", ""},
        {"Q VAR !k.EVALUATE(OBJECT DBREF('/BOXA'))", "<REAL> 401\n"},
        {"!b = OBJECT DBREF('/BOXA')", ""},
        {"!e = OBJECT EXPRESSION()", ""},
        {"Q VAR !e.VALID()", "<BOOLEAN> FALSE\n"},
        {"Q VAR !e.STRING()", "<STRING> ''\n"},
        {"!v = !e.EVALUATE(!b)", "(2,766)   The call gave no value"},
        // Both spellings name the attribute; the text stays as it was given.
        {"!a = OBJECT EXPRESSION('attr xlen')", ""},
        {"Q VAR !a.STRING()", "<STRING> 'attr xlen'\n"},
        {"Q VAR !a.EVALUATE(!b)", "<REAL> 400\n"},
        {"!n = OBJECT EXPRESSION('ATTRIBUTE NAME')", ""},
        {"Q VAR !n.VALID()", "<BOOLEAN> TRUE\n"},
        {"Q VAR !n.EVALUATE(!b)", "<STRING> '/BOXA'\n"},
        // Compiled expressions of each kind.
        {"!x = OBJECT EXPRESSION('XLEN * 2')", ""},
        {"Q VAR !x.EVALUATE(!b)", "<REAL> 800\n"},
        {"!l = OBJECT EXPRESSION('XLEN GT 300')", ""},
        {"Q VAR !l.EVALUATE(!b)", "<BOOLEAN> TRUE\n"},
        {"!o = OBJECT EXPRESSION('OWNER')", ""},
        {"!ov = !o.EVALUATE(!b)", ""},
        {"Q VAR !ov.NAME", "<STRING> '/PUMPA'\n"},
        {"!p = OBJECT EXPRESSION('POS')", ""},
        {"!pv = !p.EVALUATE(!b)", ""},
        {"Q VAR !pv.UP", "<REAL> 250\n"},
        {"Q VAR !pv.ORIGIN.NAME", "<STRING> '/BOXA'\n"},
        // A text that does not compile leaves the expression empty.
        {"!k = OBJECT EXPRESSION('XLEN +')", "(2,849)   The expression is not valid or names no element"},
        {"Q VAR !k.VALID()", "<BOOLEAN> FALSE\n"},
        {"Q VAR !k.STRING()", "<STRING> ''\n"},
        {"!k = OBJECT EXPRESSION('(XLEN')", "(2,849)   The expression is not valid or names no element"},
        {"!k = OBJECT EXPRESSION('')", "(2,849)   The expression is not valid or names no element"},
        // A DBREF naming no element gives no result.
        {"!z = OBJECT DBREF()", ""},
        {"!v = !x.EVALUATE(!z)", "(2,766)   The call gave no value"},
        {"!r = OBJECT EXPRESSION()", ""},
        {"!r.ATTRIBUTEEXPRESSION('xlen')", ""},
        {"Q VAR !r.STRING()", "<STRING> 'ATTRIBUTE XLEN'\n"},
        {"!r.ATTRIBUTEEXPRESSION('xlen - 1')", ""},
        {"Q VAR !r.STRING()", "<STRING> 'XLEN - 1'\n"},
        {"Q VAR !r.EVALUATE(!b)", "<REAL> 399\n"},
        // A copy holds its own evaluator: the source replaced, it still works.
        {"!c = !r", ""},
        {"!r.ATTRIBUTEEXPRESSION('XLEN +')", "(2,849)   The expression is not valid or names no element"},
        {"Q VAR !r.VALID()", "<BOOLEAN> FALSE\n"},
        {"Q VAR !c.EVALUATE(!b)", "<REAL> 399\n"},
    });
    expect_answers(exchange);
}

// An orientation expression gives the orientation the element's attribute
// gives, with the element as its origin.
TEST_F(ClassObjectsOnTheSample, AnOrientationExpressionEvaluatesAsTheElementsOrientation) {
    // /ISO-N1 is turned by 90 about Y.
    const std::string kOrientation =
        "<ORIENTATION> Y is N WRT /ISO-N1 and Z is E WRT /ISO-N1 - Unset\n   ALPHA <REAL> 0\n"
        "   ORIGIN <DBREF> =8193/199\n   GAMMA <REAL> 0\n   BETA <REAL> 90\n";
    expect_answers({
        {"!b = OBJECT DBREF('/ISO-N1')", ""},
        {"!o = OBJECT EXPRESSION('ORI')", ""},
        {"!ov = !o.EVALUATE(!b)", ""},
        {"Q VAR !ov", kOrientation},
        {"!a = OBJECT EXPRESSION('ATTRIBUTE ORI')", ""},
        {"!av = !a.EVALUATE(!b)", ""},
        {"Q VAR !av", kOrientation},
        {"Q VAR !ov.ORIGIN.NAME", "<STRING> '/ISO-N1'\n"},
    });
}

TEST_F(ClassObjectsOnTheSample, CollectionsGatherBelowTheirScopeByTypeAndFilterAndHandOutPortions) {
    expect_answers({
        {"!c = OBJECT COLLECTION()", ""},
        {"Q VAR !c.VALID()", "<BOOLEAN> FALSE\n"},
        {"Q VAR !c.SIZE()", "<REAL> 0\n"},
        {"Q VAR !c.INDEX()", "<REAL> 0\n"},
        {"Q VAR !c.SCANSCOPE()", "<BOOLEAN> TRUE\n"},
        {"Q VAR !c.SCOPE()", "<ARRAY> - Unset and Empty\n"},
        {"!f = !c.FILTER()", ""},
        // The filter is an EXPRESSION holding no object.
        {"!v = !f.VALID()", "(2,766)   The call gave no value"},
        // Nothing to gather from.
        {"!c.INITIALISE()", "(2,556)   ALL must be given with a WITH expression, a volume or FOR"},
        {"!c.SCOPE(OBJECT DBREF('/ZONEC'))", ""},
        {"!c.ADDTYPE('box')", ""},
        {"!c.ADDTYPE('NOSUCHTYPE')", ""},
        {"Q VAR !c.TYPES()", "<ARRAY>\n   [1]  <STRING> 'BOX'\n"},
        {"!c.FILTER(OBJECT EXPRESSION('XLEN EQ 1000'))", ""},
        {"!all = !c.RESULTS()", ""},
        {"Q VAR !all.SIZE()", "<REAL> 6\n"},
        {"Q VAR !c.INDEX()", "<REAL> 6\n"},
        {"!c.INITIALISE()", ""},
        {"!p = !c.NEXT(3)", ""},
        {"Q VAR !p.SIZE()", "<REAL> 3\n"},
        {"Q VAR !p[1].NAME", "<STRING> '/BC1'\n"},
        {"Q VAR !c.INDEX()", "<REAL> 3\n"},
        {"!p = !c.NEXT(3)", ""},
        {"Q VAR !p.SIZE()", "<REAL> 3\n"},
        {"Q VAR !c.INDEX()", "<REAL> 6\n"},
        {"!p = !c.NEXT(3)", ""},
        {"Q VAR !p.SIZE()", "<REAL> 0\n"},
        {"Q VAR !c.INDEX()", "<REAL> 6\n"},
        {"!p = !c.NEXT(0)", ""},
        {"Q VAR !p.SIZE()", "<REAL> 0\n"},
        // An element below another of the scope is gathered once.
        {"!d = OBJECT COLLECTION()", ""},
        {"!d.SCOPE(OBJECT DBREF('/ZONEG'))", ""},
        {"!d.ADDSCOPE(OBJECT DBREF('/VESSEL'))", ""},
        {"!d.TYPES(OBJECT ARRAY())", ""},
        {"!d.ADDTYPE('BOX')", ""},
        {"!r = !d.RESULTS()", ""},
        {"Q VAR !r.SIZE()", "<REAL> 2\n"},
        {"Q VAR !r[2].NAME", "<STRING> '/SADDLE2'\n"},
        // No scope: the default database's world becomes it.
        {"!w = OBJECT COLLECTION()", ""},
        {"!w.ADDTYPE('ZONE')", ""},
        {"!z = !w.RESULTS()", ""},
        {"!s = !w.SCOPE()", ""},
        {"Q VAR !s[1].NAME", "<STRING> '/*'\n"},
        // A bad array entry is reported, the good ones kept.
        {"!a[1] = OBJECT DBREF('/ZONEA')", ""},
        {"!a[3] = 'x'", ""},
        {"!w.SCOPE(!a)", "(2,843)   An entry of the array is missing or is not a DBREF"},
        {"!s = !w.SCOPE()", ""},
        {"Q VAR !s.SIZE()", "<REAL> 1\n"},
        {"!w.ADDSCOPE(OBJECT DBREF())", "(2,849)   The expression is not valid or names no element"},
        {"!e = !d", ""},
        {"Q VAR !e.SIZE()", "<REAL> 2\n"},
        {"!e.SCOPE(!c)", ""},
        {"!r = !e.RESULTS()", ""},
        {"Q VAR !r.SIZE()", "<REAL> 6\n"},
    });
}

TEST_F(ClassObjectsOnTheSample, ColumnsKeepAKeyAnExpressionCopyAndTheirSortSettings) {
    expect_answers({
        {"!c = OBJECT COLUMN()", ""},
        {"Q VAR !c.VALID()", "<BOOLEAN> FALSE\n"},
        {"Q VAR !c.KEY()", "<STRING> ''\n"},
        {"Q VAR !c.ISSORTED()", "<BOOLEAN> FALSE\n"},
        {"!e = !c.EXPRESSION()", ""},
        {"!v = !e.VALID()", "(2,766)   The call gave no value"},
        // A key alone is not enough.
        {"!c.KEY('X')", ""},
        {"Q VAR !c.VALID()", "<BOOLEAN> FALSE\n"},
        {"!x = OBJECT EXPRESSION('ATTRIB XLEN')", ""},
        {"!c.EXPRESSION(!x)", ""},
        {"Q VAR !c.VALID()", "<BOOLEAN> TRUE\n"},
        // The column holds its own copy: the macro's expression may change.
        {"!x.ATTRIBUTEEXPRESSION('NAME')", ""},
        {"!e = !c.EXPRESSION()", ""},
        {"Q VAR !e.STRING()", "<STRING> 'ATTRIB XLEN'\n"},
        {"!e.ATTRIBUTEEXPRESSION('DESC')", ""},
        {"!f = !c.EXPRESSION()", ""},
        {"Q VAR !f.STRING()", "<STRING> 'ATTRIB XLEN'\n"},
        // SORT and NOSORT keep the direction; ASCENDING and DESCENDING sort.
        {"Q VAR !c.SORTTYPE()", "<STRING> 'OFF'\n"},
        {"!c.DESCENDING()", ""},
        {"Q VAR !c.SORTTYPE()", "<STRING> 'DESCENDING'\n"},
        {"!c.NOSORT()", ""},
        {"Q VAR !c.SORTTYPE()", "<STRING> 'OFF'\n"},
        {"!c.SORT()", ""},
        {"Q VAR !c.SORTTYPE()", "<STRING> 'DESCENDING'\n"},
        {"Q VAR !c.ISSORTED()", "<BOOLEAN> TRUE\n"},
        {"!c.ASCENDING()", ""},
        {"Q VAR !c.SORTTYPE()", "<STRING> 'ASCENDING'\n"},
        // The full constructor; an unset BOOLEAN counts as false.
        {"!u = OBJECT BOOLEAN()", ""},
        {"!d = OBJECT COLUMN(OBJECT EXPRESSION('XLEN + 2'), TRUE, !u, 'DOUBLE')", ""},
        {"Q VAR !d.KEY()", "<STRING> 'DOUBLE'\n"},
        {"Q VAR !d.SORTTYPE()", "<STRING> 'DESCENDING'\n"},
        {"Q VAR !d.VALID()", "<BOOLEAN> TRUE\n"},
        {"!g = !d", ""},
        {"Q VAR !g.KEY()", "<STRING> 'DOUBLE'\n"},
        {"!h = !g.EXPRESSION()", ""},
        {"Q VAR !h.STRING()", "<STRING> 'XLEN + 2'\n"},
        // An expression without an evaluator leaves no cache.
        {"!g.EXPRESSION(OBJECT EXPRESSION())", ""},
        {"Q VAR !g.VALID()", "<BOOLEAN> FALSE\n"},
    });
}

TEST_F(ClassObjectsOnTheSample, ColumnFormatsCheckWidthsAgainstIndentsAndReferToTheMacrosFormat) {
    expect_answers({
        {"!c = OBJECT COLUMNFORMAT()", ""},
        {"Q VAR !c.VALID()", "<BOOLEAN> TRUE\n"},
        {"Q VAR !c.GETWIDEST()", "<BOOLEAN> TRUE\n"},
        {"Q VAR !c.WIDTH()", "<REAL> Unset\n"},
        {"Q VAR !c.LEFTINDENT()", "<REAL> 2\n"},
        {"Q VAR !c.RIGHTINDENT()", "<REAL> 0\n"},
        {"Q VAR !c.JUSTIFICATION()", "<STRING> 'LEFT'\n"},
        {"!c.WIDTH(1)", "(2,844)   The width is narrower than the indents"},
        {"Q VAR !c.GETWIDEST()", "<BOOLEAN> TRUE\n"},
        {"!c.WIDTH(2.9)", ""},
        {"Q VAR !c.WIDTH()", "<REAL> 2\n"},
        {"Q VAR !c.VALID()", "<BOOLEAN> FALSE\n"},
        {"!c.WIDTH(8)", ""},
        {"!c.INDENT(5, 5)", "(2,844)   The width is narrower than the indents"},
        {"!c.WIDEST()", ""},
        {"!c.INDENT(5, 5)", "(2,844)   The width is narrower than the indents"},
        {"Q VAR !c.LEFTINDENT()", "<REAL> 2\n"},
        {"!c.INDENT(3, 1)", ""},
        {"Q VAR !c.RIGHTINDENT()", "<REAL> 1\n"},
        // The FORMAT is the macro's own variable, not a copy.
        {"!f = OBJECT FORMAT()", ""},
        {"!f.UNITS = 'INCH'", ""},
        {"!c.FORMAT(!f)", ""},
        {"!f.DP = 4", ""},
        {"!g = !c.FORMAT()", ""},
        {"Q VAR !g.DP", "<REAL> 4\n"},
        {"!c.FORMAT('none')", ""},
        {"!g = !c.FORMAT()", ""},
        {"Q VAR !g.UNITS", "<STRING> Unset\n"},
        // The date format is a copy, and ASSIGN carries every setting.
        {"!d = OBJECT DATEFORMAT('Y')", ""},
        {"!c.DATEFORMAT(!d)", ""},
        {"!d.YEAR(2)", ""},
        {"!c.DATE()", ""},
        {"!e = !c", ""},
        {"Q VAR !e.RIGHTINDENT()", "<REAL> 1\n"},
        {"!y = !e.DATEFORMAT()", ""},
        {"Q VAR !y.STRING('10:23 15 Mar 2004')", "<STRING> '2004'\n"},
        {"!n = OBJECT COLUMNFORMAT()", ""},
        {"!z = !n.DATEFORMAT()", ""},
        {"!v = !z.VALID()", "(2,766)   The call gave no value"},
    });
}

// A table over four boxes of the sample, given as DBREFs in no order, with
// an XLEN column that sorts and a NAME column that does not.
TEST_F(ClassObjectsOnTheSample, TablesSortTheirKeyArrayAndAnswerRowsColumnsAndCells) {
    expect_answers({
        {"!t = OBJECT TABLE()", ""},
        {"Q VAR !t.VALID()", "<BOOLEAN> FALSE\n"},
        {"!k[1] = OBJECT DBREF('/BOXA')", ""},
        {"!k[2] = OBJECT DBREF('/SADDLE1')", ""},
        {"!k[3] = OBJECT DBREF('/PLT1')", ""},
        {"!k[4] = OBJECT DBREF('/ROB1')", ""},
        {"!t.PRIMARYKEY(!k)", ""},
        {"Q VAR !t.VALID()", "<BOOLEAN> FALSE\n"},
        {"!x = OBJECT COLUMN(OBJECT EXPRESSION('ATTRIB XLEN'), TRUE, TRUE, 'X')", ""},
        {"!n = OBJECT COLUMN(OBJECT EXPRESSION('ATTRIB NAME'), FALSE, TRUE, 'N')", ""},
        {"!cols[1] = !x", ""},
        {"!cols[2] = !n", ""},
        {"!t = OBJECT TABLE(!k, !cols)", ""},
        {"Q VAR !t.VALID()", "<BOOLEAN> TRUE\n"},
        {"!a = !t.COLUMN('N')", ""},
        {"Q VAR !a[1]", "<STRING> '/BOXA'\n"},
        {"!t.EVALUATE()", ""},
        {"!p = !t.PRIMARYKEY()", ""},
        {"Q VAR !p.SIZE()", "<REAL> 4\n"},
        {"Q VAR !p[1].NAME", "<STRING> '/SADDLE1'\n"},
        {"Q VAR !p[2].NAME", "<STRING> '/ROB1'\n"},
        {"Q VAR !p[3].NAME", "<STRING> '/BOXA'\n"},
        {"Q VAR !p[4].NAME", "<STRING> '/PLT1'\n"},
        {"!a = !t.COLUMN(2)", ""},
        {"Q VAR !a[4]", "<STRING> '/PLT1'\n"},
        {"!r = !t.ROW(2)", ""},
        {"Q VAR !r.SIZE()", "<REAL> 2\n"},
        {"Q VAR !r[1]", "<REAL> 200\n"},
        {"Q VAR !t.CELL(1, 4)", "<REAL> 5000\n"},
        // Positions outside the table.
        {"!c = !t.CELL(1, 5)", "(2,847)   The row or column is outside the table"},
        {"!c = !t.CELL(0, 1)", "(2,847)   The row or column is outside the table"},
        {"!c = !t.CELL(1, 0)", "(2,847)   The row or column is outside the table"},
        {"!c = !t.CELL(3, 1)", "(2,847)   The row or column is outside the table"},
        {"!r = !t.ROW(5)", ""},
        {"Q VAR !r.SIZE()", "<REAL> 0\n"},
        {"!a = !t.COLUMN(3)", ""},
        {"Q VAR !a.SIZE()", "<REAL> 0\n"},
        {"!a = !t.COLUMN('n')", ""},
        {"Q VAR !a.SIZE()", "<REAL> 0\n"},
        // An element that is no key still has cells; the null element none.
        {"Q VAR !t.CELL('N', OBJECT DBREF('/CUBE'))", "<STRING> '/CUBE'\n"},
        {"!r = !t.ROW(OBJECT DBREF('/CUBE'))", ""},
        {"Q VAR !r.SIZE()", "<REAL> 2\n"},
        {"!r = !t.ROW(OBJECT DBREF())", ""},
        {"Q VAR !r.SIZE()", "<REAL> 0\n"},
        {"!c = !t.CELL('N', OBJECT DBREF())", "(2,766)   The call gave no value"},
        {"!c = !t.CELL('Y', OBJECT DBREF('/CUBE'))", "(2,766)   The call gave no value"},
        // Replacing columns: 0 and -1 change nothing, past the last is refused.
        {"!t.COLUMN(0, !n)", ""},
        {"!t.COLUMN(-1, !n)", ""},
        {"!t.COLUMN(3, !n)", "(2,848)   The table has fewer columns than that"},
        {"!t.COLUMN(1, !n)", ""},
        {"Q VAR !t.CELL(1, 1)", "<STRING> '/SADDLE1'\n"},
        {"!g = !t.COLUMNS()", ""},
        {"Q VAR !g.SIZE()", "<REAL> 2\n"},
        {"Q VAR !g[1].KEY()", "<STRING> 'N'\n"},
        // The walk of an array stops at its number of entries.
        {"!cs[1] = !x", ""},
        {"!cs[3] = !n", ""},
        {"!t.COLUMNS(!cs)", ""},
        {"!g = !t.COLUMNS()", ""},
        {"Q VAR !g.SIZE()", "<REAL> 1\n"},
        {"!t.ADDCOLUMN(!n)", ""},
        {"!u = !t", ""},
        {"Q VAR !u.CELL(2, 3)", "<STRING> '/BOXA'\n"},
    });
}

// Collection keys: the first sorting column decides, the next breaks its
// ties; PRIMARYKEY gathers afresh in the collection's own order.
TEST_F(ClassObjectsOnTheSample, TablesSortCollectionKeysByEverySortingColumnInTurn) {
    expect_answers({
        {"!c = OBJECT COLLECTION()", ""},
        {"!c.SCOPE(OBJECT DBREF('/ZONEC'))", ""},
        {"!c.ADDTYPE('BOX')", ""},
        {"!cols[1] = OBJECT COLUMN(OBJECT EXPRESSION('ATTRIB XLEN'), TRUE, FALSE, 'X')", ""},
        {"!cols[2] = OBJECT COLUMN(OBJECT EXPRESSION('ATTRIB NAME'), TRUE, FALSE, 'N')", ""},
        {"!t = OBJECT TABLE(!c, !cols)", ""},
        {"Q VAR !t.VALID()", "<BOOLEAN> TRUE\n"},
        {"!t.EVALUATE()", ""},
        {"!a = !t.COLUMN('N')", ""},
        {"Q VAR !a.SIZE()", "<REAL> 8\n"},
        {"Q VAR !a[1]", "<STRING> '/CUBE'\n"},
        {"Q VAR !a[2]", "<STRING> '/PLT1'\n"},
        {"Q VAR !a[3]", "<STRING> '/BC6'\n"},
        {"Q VAR !a[8]", "<STRING> '/BC1'\n"},
        {"Q VAR !t.CELL(2, 4)", "<STRING> '/BC5'\n"},
        {"!p = !t.PRIMARYKEY()", ""},
        {"Q VAR !p[1].NAME", "<STRING> '/BC1'\n"},
        // Without sorting columns the keys keep the collection's order.
        {"!n[1] = OBJECT COLUMN(OBJECT EXPRESSION('ATTRIB NAME'), FALSE, TRUE, 'N')", ""},
        {"!t.COLUMNS(!n)", ""},
        {"!t.EVALUATE()", ""},
        {"Q VAR !t.CELL(1, 1)", "<STRING> '/BC1'\n"},
        {"Q VAR !t.CELL(1, 4)", "<STRING> '/PLT1'\n"},
    });
}

// Reports over a key list of four boxes in the order given: a NAME column
// as wide as its widest value, and one of width 5 that wraps each name.
constexpr const char* kFourBoxes[] = {
    "!k[1] = OBJECT DBREF('/SADDLE1')", "!k[2] = OBJECT DBREF('/ROB1')", "!k[3] = OBJECT DBREF('/BOXA')",
    "!k[4] = OBJECT DBREF('/PLT1')",
    "!cols[1] = OBJECT COLUMN(OBJECT EXPRESSION('ATTRIB NAME'), FALSE, TRUE, 'N')",
    "!t = OBJECT TABLE(!k, !cols)", "!f = OBJECT COLUMNFORMAT()", "!r = OBJECT REPORT(!t)",
    "!r.ADDCOLUMN('N', !f, 'Name')", "!d = OBJECT ARRAY()", "!e = OBJECT ARRAY()"};

Exchange on_four_boxes(Exchange exchange) {
    Exchange all;
    for (const char* line : kFourBoxes) all.push_back({line, ""});
    all.insert(all.end(), exchange.begin(), exchange.end());
    return all;
}

TEST_F(ClassObjectsOnTheSample, ReportsLayTheirEntriesOutAndHandThemOutAllAtOnceOrByEntries) {
    expect_answers(on_four_boxes({
        {"Q VAR !r.VALID()", "<BOOLEAN> TRUE\n"},
        {"Q VAR !r.RESULTS(!d, !e)", "<BOOLEAN> TRUE\n"},
        {"Q VAR !d.SIZE()", "<REAL> 4\n"},
        {"Q VAR !e.SIZE()", "<REAL> 4\n"},
        {"Q VAR !d[1]", "<STRING> '  /SADDLE1'\n"},
        {"Q VAR !d[2]", "<STRING> '  /ROB1   '\n"},
        {"Q VAR !e[2] EQ !k[2].STRING()", "<BOOLEAN> TRUE\n"},
        {"Q VAR !r.NEXTENTRIESINDEX()", "<REAL> 5\n"},
        {"Q VAR !r.NEXTLINESINDEX()", "<REAL> 5\n"},
        {"Q VAR !r.NEXTENTRIES(1, !d)", "<BOOLEAN> FALSE\n"},
        {"Q VAR !d.SIZE()", "<REAL> 0\n"},
        // Pages of entries, and positioning by entry.
        {"!r.INITIALISE()", ""},
        {"Q VAR !r.NEXTENTRIES(3, !d, !e)", "<BOOLEAN> TRUE\n"},
        {"Q VAR !d.SIZE()", "<REAL> 3\n"},
        {"Q VAR !r.NEXTENTRIES(3, !d)", "<BOOLEAN> TRUE\n"},
        {"Q VAR !d[1]", "<STRING> '  /PLT1   '\n"},
        {"Q VAR !r.NEXTENTRIES(3, !d)", "<BOOLEAN> FALSE\n"},
        {"!r.INITIALISE()", ""},
        {"!r.NEXTENTRIESINDEX(3)", ""},
        {"Q VAR !r.NEXTENTRIES(1, !d)", "<BOOLEAN> TRUE\n"},
        {"Q VAR !d[1]", "<STRING> '  /BOXA   '\n"},
        // Matching, case-sensitive unless told otherwise.
        {"Q VAR !r.RESULTSMATCH('rob', !d, !e)", "<BOOLEAN> FALSE\n"},
        {"Q VAR !e.SIZE()", "<REAL> 0\n"},
        {"!r.CASEMATCH(FALSE)", ""},
        {"Q VAR !r.RESULTSMATCH('rob', !d, !e)", "<BOOLEAN> TRUE\n"},
        {"Q VAR !d.SIZE()", "<REAL> 1\n"},
        {"Q VAR !d[1]", "<STRING> '  /ROB1   '\n"},
        {"!r.CASEMATCH(TRUE)", ""},
        {"!r.INITIALISE()", ""},
        {"Q VAR !r.NEXTENTRIESMATCH(1, 'B', !d)", "<BOOLEAN> TRUE\n"},
        {"Q VAR !d[1]", "<STRING> '  /ROB1   '\n"},
        {"Q VAR !r.NEXTENTRIESMATCH(1, 'B', !d)", "<BOOLEAN> TRUE\n"},
        {"Q VAR !d[1]", "<STRING> '  /BOXA   '\n"},
        {"Q VAR !r.NEXTENTRIESINDEX('any')", "<REAL> 3\n"},
        {"Q VAR !r.NEXTENTRIESMATCH(1, 'B', !d)", "<BOOLEAN> TRUE\n"},
        {"Q VAR !d.SIZE()", "<REAL> 0\n"},
        {"Q VAR !r.NEXTENTRIESMATCH(1, 'B', !d)", "<BOOLEAN> FALSE\n"},
        {"!r.NEXTENTRIESINDEX(2, 'B')", ""},
        {"Q VAR !r.NEXTENTRIESMATCH(1, 'B', !d)", "<BOOLEAN> TRUE\n"},
        {"Q VAR !d[1]", "<STRING> '  /BOXA   '\n"},
        {"Q VAR !r.NEXTLINESMATCH(1, 'B', !d)", "<BOOLEAN> FALSE\n"},
        // Headings and formats by key; numbering goes on after CLEARCOLUMNS.
        {"Q VAR !r.COLUMNHEADING('N')", "<STRING> 'Name'\n"},
        {"Q VAR !r.COLUMNHEADING('n')", "<STRING> Unset\n"},
        {"!r.CLEARCOLUMNS()", ""},
        {"!f.WIDTH(12)", ""},
        {"!r.ADDCOLUMN('N', !f, 'Again')", ""},
        {"!g = !r.COLUMNFORMAT('N')", ""},
        {"Q VAR !g.WIDTH()", "<REAL> 12\n"},
        {"Q VAR !r.KEYS()", "<ARRAY>\n   [1]  <STRING> 'N'\n"},
        // A copy outlives its source.
        {"!s = !r", ""},
        {"!r.DELETE()", ""},
        {"Q VAR !s.RESULTS(!d)", "<BOOLEAN> TRUE\n"},
        {"Q VAR !d[4]", "<STRING> '  /PLT1     '\n"},
    }));
}

TEST_F(ClassObjectsOnTheSample, ReportsWrapLongValuesAndPageByLines) {
    expect_answers(on_four_boxes({
        {"!t.PRIMARYKEY(OBJECT ARRAY())", ""},
        {"!r.TABLE(!t)", ""},
        {"Q VAR !r.RESULTS(!d, !e)", "<BOOLEAN> FALSE\n"},
        {"!k.REMOVEFIRST()", ""},
        {"!t.PRIMARYKEY(!k)", ""},
        {"!w = OBJECT COLUMNFORMAT()", ""},
        {"!w.WIDTH(5)", ""},
        {"!q = OBJECT REPORT(!t)", ""},
        {"!q.ADDCOLUMN('N', !w, 'Wrapped')", ""},
        // A column of no table column adds blank fields to every line.
        {"!q.ADDCOLUMN('NONE', !f, '')", ""},
        {"!q.INITIALISE()", ""},
        {"Q VAR !q.NEXTLINES(3, !d, !e)", "<BOOLEAN> TRUE\n"},
        {"Q VAR !d", "<ARRAY>\n   [1]  <STRING> '  /RO  '\n   [2]  <STRING> '  B1   '\n"
                     "   [3]  <STRING> '  /BO  '\n"},
        {"Q VAR !e[1] EQ !e[2]", "<BOOLEAN> TRUE\n"},
        {"Q VAR !e[2] EQ !e[3]", "<BOOLEAN> FALSE\n"},
        {"Q VAR !q.NEXTLINES(3, !d)", "<BOOLEAN> TRUE\n"},
        {"Q VAR !d", "<ARRAY>\n   [1]  <STRING> '  XA   '\n   [2]  <STRING> '  /PL  '\n"
                     "   [3]  <STRING> '  T1   '\n"},
        {"Q VAR !q.NEXTLINES(3, !d)", "<BOOLEAN> FALSE\n"},
        {"Q VAR !q.NEXTLINESINDEX()", "<REAL> 7\n"},
        // Each entry is two lines high, one reference text per line.
        {"Q VAR !q.RESULTS(!d, !e)", "<BOOLEAN> TRUE\n"},
        {"Q VAR !e.SIZE()", "<REAL> 6\n"},
        {"Q VAR !q.NEXTENTRIESINDEX()", "<REAL> 4\n"},
        // A key of no element gives an entry of blank fields.
        {"!k[4] = OBJECT DBREF()", ""},
        {"!t.PRIMARYKEY(!k)", ""},
        {"!q.TABLE(!t)", ""},
        {"Q VAR !q.RESULTS(!d, !e)", "<BOOLEAN> TRUE\n"},
        {"Q VAR !d[7]", "<STRING> '       '\n"},
        {"Q VAR !e[7]", "<STRING> ''\n"},
    }));
}

}  // namespace
}  // namespace krv::testing
