// The walks of the value tables of the self-test database and of the
// reference translation table, printed line by line to the request stream.
// The translation table is the process's one and is left empty.
#include <string>
#include <vector>

#include "database/objects/db_dtable.h"
#include "database/objects/selftest/self_tests.h"
#include "database/project/files/db_db.h"
#include "database/project/files/db_value_table_iterators.h"
#include "runtime/output/query_buffer.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kNameAttribute = name_code("NAME");
constexpr int32_t kCatalogueReference = name_code("CATR");
constexpr int32_t kSpatialMap = name_code("SPAMAP");
// Caps the first integer walk at 30 entries; the second is bounded by its key instead.
constexpr int kIntegerWalkLimit = 30;
constexpr int32_t kIntegerWalkStart = -9999999;
constexpr int32_t kIntegerKeyed = 100010100;

// One buffer per test: a line sent and the buffer emptied.
class Lines {
public:
    Lines() : buffer_(false) {}
    Lines& operator<<(const std::string& text) {
        buffer_.Append(text);
        return *this;
    }
    Lines& operator<<(int value) {
        buffer_.Append(value);
        return *this;
    }
    Lines& operator<<(const DB_Element& element) {
        buffer_.Append(element->asPrintString());
        return *this;
    }
    void end_line() { buffer_.Append(); }
    // The flush must come before the reset, which would otherwise drop the lines unsent.
    void send() {
        buffer_.Flush(true);
        buffer_.Reset();
    }
    // Adds to whatever the buffer holds, so a heading stands on its own line only if the lines
    // before it were sent.
    void line(const std::string& text) {
        *this << text;
        end_line();
        send();
    }

private:
    QU_Buffer buffer_;
};

// Prints the two numbers of the reference, for example "old ref = 0,3". It ends the line but does
// not send it, so that print_pair can send both of its lines together.
void print_reference(Lines& out, const std::string& label, const DB_Element& element) {
    out << label << element->ref()[0] << "," << element->ref()[1];
    out.end_line();
}

void print_name_entry(Lines& out, const DB_NameTableIterator& walk) {
    const DB_Element element = walk.element();
    out << walk.key() << " = " << element->ref()[0] << "," << element->ref()[1];
    out.end_line();
    out.send();
}

void test_name_table(const DB_DB* database) {
    Lines out;
    out.line("Test DB_NameTable");
    out.line("DB_NameTable iteration");
    // The start key is a single space, which sorts in ASCII before the "/" that names such as
    // /VESS2 begin with.
    for (DB_NameTableIterator walk(database, kNameAttribute, " "); !walk.isDone(); walk.next()) {
        print_name_entry(out, walk);
    }
    out.line("DB_NameTable find()");
    // The iterator is const and is not advanced, so at most one entry is printed.
    if (const DB_NameTableIterator found(database, kNameAttribute, "/VESS2"); !found.isDone()) {
        print_name_entry(out, found);
    }
    out.line("DB_NameTable find() something that doesn't exist");
    // Here the heading with no entry under it is the expected result.
    if (const DB_NameTableIterator found(database, kNameAttribute, "/VESS4"); !found.isDone()) {
        print_name_entry(out, found);
    }
}

void print_ref_entry(Lines& out, const DB_RefTableIterator& walk) {
    out << "spre = " << walk.key();
    out.end_line();
    out << "ele = " << walk.element();
    out.end_line();
    out.send();
}

// Walks the table twice: first from an unset element, then from the last key the first walk met.
// If the first walk finds nothing, last stays unset and the second walk starts as the first did.
void test_ref_table(const DB_DB* database) {
    Lines out;
    out.line("Test DB_RefTableIterator");
    DB_Element last;
    for (DB_RefTableIterator walk(database, kCatalogueReference, DB_Element()); !walk.isDone(); walk.next()) {
        print_ref_entry(out, walk);
        last = walk.key();
    }
    out.line("DB_RefTableIterator with key");
    for (DB_RefTableIterator walk(database, kCatalogueReference, last); !walk.isDone(); walk.next()) {
        print_ref_entry(out, walk);
    }
}

// Shows only the first word of the key, or 0 for an empty key. Every map word is followed by a
// comma, the last one too: words 4 and 7 print as "map = 4,7,".
void print_int_entry(Lines& out, const DB_IntTableIterator& walk) {
    out << "key = " << (walk.key().empty() ? 0 : walk.key().front()) << ", ele = " << walk.element()
        << ", subscrpt = " << walk.subscript();
    out.end_line();
    out << "map = ";
    for (const int32_t word : walk.data()) out << word << ",";
    out.end_line();
    out.send();
}

void test_int_table(const DB_DB* database) {
    Lines out;
    out.line("Test DB_IntTableIterator");
    int printed = 0;
    // The count rises with each step, so the walk ends after 30 entries or at the end of the
    // table, whichever comes first.
    for (DB_IntTableIterator walk(database, kSpatialMap, {kIntegerWalkStart});
         !walk.isDone() && printed < kIntegerWalkLimit; walk.next(), ++printed) {
        print_int_entry(out, walk);
    }
    out.line("DB_IntTableIterator with key");
    // Prints the entries under this one key and stops at the first different key. The test for an
    // empty key must come before front(), which is undefined on an empty container.
    for (DB_IntTableIterator walk(database, kSpatialMap, {kIntegerKeyed});
         !walk.isDone() && !walk.key().empty() && walk.key().front() == kIntegerKeyed; walk.next()) {
        print_int_entry(out, walk);
    }
}

void print_pair(Lines& out, const DB_Element& old_element, const DB_Element& new_element) {
    print_reference(out, "old ref = ", old_element);
    print_reference(out, "new ref = ", new_element);
    out.send();
}

// Fills the translation table, then reads it by iteration, find() and operator[], and clears it.
// As the table is shared, entries it already held are printed by the first walk and lost at
// initialise(), so do not run this while a translation is in use.
void test_translation_table() {
    Lines out;
    out.line("Test DB_DTable");
    out.line("DB_DTable iteration");
    DB_DTable& table = DB_DTable::instance();
    for (int32_t i = 0; i < 10; ++i) {
        // Maps reference 0,i to 1,i+10: for i = 3 the pair is 0,3 and 1,13, which is the one the
        // look-ups below ask for.
        table.insert(DB_Element(DB_Ref(0, i)), DB_Element(DB_Ref(1, i + 10)));
    }
    for (auto pair = table.begin(); pair != table.end(); ++pair) print_pair(out, pair->first, pair->second);
    out.line("DB_DTable find()");
    const DB_Element third(DB_Ref(0, 3));
    if (const auto found = table.find(third); found != table.end()) print_pair(out, found->first, found->second);
    out.line("DB_DTable operator[]");
    print_pair(out, third, table[third]);
    out.line("DB_DTable initialise()");
    table.initialise();
    // The same walk again after initialise(): an emptied table prints nothing under the heading.
    for (auto pair = table.begin(); pair != table.end(); ++pair) print_pair(out, pair->first, pair->second);
}

}  // namespace

// The first three tests read the one database found here; the last needs none and works on the
// process's own table. The order of the calls is the order of the printed sections.
void runDBTableTests() {
    const DB_DB* database = DB_DB::findDB(kSelfTestDatabase);
    test_name_table(database);
    test_ref_table(database);
    test_int_table(database);
    test_translation_table();
}

}  // namespace krv
