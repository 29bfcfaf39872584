// The value of a p-point operand: a bolting value of the joint at the
// p-point, one of the p-point's attributes, or the text that describes it.
#include <algorithm>
#include <array>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/dictionary/attlib.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "language/expressions/element_operands.h"
#include "language/expressions/evaluation_stacks.h"
#include "language/expressions/operand_list.h"
#include "language/expressions/operand_types.h"
#include "language/values/ppoint_operands.h"
#include "language/values/ppointlib/ppoint_words.h"
#include "model/catalogue/bore_settings.h"
#include "model/catalogue/bore_tables.h"
#include "model/catalogue/catalogue_queries.h"
#include "model/catalogue/unit_settings.h"
#include "query/query_frame.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_append.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace ppoint_values {
namespace {

using Reference = std::array<int32_t, 2>;

using ppoint_words::kDesignForm;
using ppoint_words::kDesignPpoint;
using ppoint_words::kPpoint;
constexpr int32_t kHanger = name_code("HANG");
constexpr int32_t kFullNameFlag = 1;
constexpr int32_t kNameForm = 3;
// Room, in words, for one bolting text in push_bolting. The description is not bound by it, since
// its size comes from the query buffer.
constexpr std::size_t kDescriptionRoom = 1000;

// Bolting values of the joint between the p-point and the qualifier's.
constexpr int32_t kBoltSpecification = name_code("BSPRE");
constexpr std::array<int32_t, 6> kBoltTexts{name_code("BZTXT"), name_code("BYTXT"), name_code("BXTXT"),
                                            name_code("BTTXT"), name_code("BRTXT"), name_code("BSTXT")};
constexpr int32_t kBoltDiameter = name_code("BBDIA");
constexpr int32_t kBoltLength = name_code("BBLEN");
constexpr int32_t kBoltCount = name_code("BNOFF");

constexpr int32_t kFeetAndInches = name_code("FINC");
constexpr int32_t kInches = name_code("INCH");
constexpr int32_t kBoreMillimetres = name_code("MM");

// The attributes the description reads, plain and for a design p-point.
struct Described {
    int32_t plain;
    int32_t design;
};
constexpr Described kDescribedBore{name_code("PPBO"), name_code("DPBO")};
constexpr Described kDescribedDirection{name_code("PDIR"), name_code("DPDI")};
constexpr Described kDescribedPosition{name_code("PPOS"), name_code("DPPS")};
constexpr Described kDescribedConnection{name_code("PPCO"), name_code("DPCO")};

// One decoded operand, passed whole to whichever routine pushes the result. EXPPOI sets the form
// and the frame itself and PPEVST fills the rest, so the defaults are what remains of any field a
// failed decode leaves alone.
struct Ppoint {
    int32_t form = 0;
    int32_t number = 0;
    // Read by the bolting calls only; the attribute and description routes ignore it.
    int32_t qualifier = 0;
    Reference element{};
    int32_t type = 0;
    int32_t attribute = kPpoint;
    Reference frame{};
    // Used for attributes only; describe passes the frame without it.
    int32_t frame_type = 0;
};

// Feet and inches is a way of writing inches, so the size tables are asked in inches; every other
// unit passes unchanged.
int32_t unit_of(int32_t unit) { return unit == kFeetAndInches ? kInches : unit; }

bool is_text_of_bolting(int32_t attribute) {
    return std::find(kBoltTexts.begin(), kBoltTexts.end(), attribute) != kBoltTexts.end();
}

// A word accepted here must also have its own branch in push_bolting, whose last branch takes
// whatever is not the diameter to be the length.
bool is_bolting(int32_t attribute) {
    return attribute == kBoltSpecification || is_text_of_bolting(attribute) || attribute == kBoltDiameter ||
           attribute == kBoltLength || attribute == kBoltCount;
}

// A bolting value of the joint; with a status already set (the p-point not
// decoded) its kind's neutral value. A value bolting cannot give names what
// was asked of which element.
void push_bolting(const Ppoint& p, int32_t status) {
    // Kept before the calls below because they write their own outcome into status.
    const bool decoded = status == 0;
    // Called while the arguments of the push are worked out, so the message parameters are already
    // set when the push routine receives the failed status.
    const auto named = [&p](int32_t failed) {
        if (failed != 0) {
            MRSHSH(1, p.attribute);
            MRSREF(1, p.element);
        }
        return failed;
    };
    if (p.attribute == kBoltSpecification) {
        Reference reference{};
        if (decoded) BGTSP(p.element, p.type, p.number, p.qualifier, reference, status);
        // An operand that was not decoded gets here with the reference still zero, so a null
        // reference is pushed along with the status.
        return EXPUFE(reference, 0, named(status));
    }
    if (is_text_of_bolting(p.attribute)) {
        std::vector<int32_t> text(kDescriptionRoom);
        int32_t length = 0;
        if (decoded) BGTTXT(p.element, p.type, p.attribute, p.number, p.qualifier, text, length, status);
        // The length is held to the room there is: 1200 would become 1000 and -1 would become 0.
        // After a failure it is 0, whatever the call left in it.
        length = status == 0 ? std::clamp<int32_t>(length, 0, static_cast<int32_t>(text.size())) : 0;
        return EXPUTE(text, length, named(status));
    }
    if (p.attribute == kBoltCount) {
        int32_t count = 0;
        if (decoded) BGTNOF(p.element, p.type, p.number, p.qualifier, count, status);
        return EXPURE(static_cast<float>(count), unit_code::kPlain, named(status));
    }
    const bool diameter = p.attribute == kBoltDiameter;
    float value = 0.0F;
    if (decoded && diameter) BGTDI(p.element, p.type, p.number, p.qualifier, value, status);
    if (decoded && !diameter) BGTLEN(p.element, p.type, p.number, p.qualifier, value, status);
    // A diameter is shown in the current bore unit and a length in the current distance unit. The
    // unit is needed after a failure too, because the neutral 0 is pushed with it.
    const int32_t unit = unit_of(diameter ? QBORUN() : QDISUN());
    if (status == 0) {
        // Starts as the value read, so a size that the table call leaves untouched goes out as it
        // was read.
        float converted = value;
        bool found = false;
        NBRBOL(diameter ? kBoltDiameterTable : kBoltLengthTable, unit, value, converted, found);
        value = converted;
    }
    EXPURE(value, unit, named(status));
}

// The last index that reads an attribute's value whole: a position read
// from 1 to 1 would be its first coordinate.
int32_t whole_value_last(int32_t kind) {
    const bool three = kind == attribute_kind::kPosition || kind == attribute_kind::kDirection ||
                       kind == attribute_kind::kOrientation;
    return three ? 3 : 1;
}

// An attribute of the p-point, the p-point number its qualifier.
void push_ppoint_attribute(const Ppoint& p, int32_t status, int32_t& list) {
    int32_t kind = 0;
    int32_t kind_status = 0;
    ATAINT(p.attribute, name_code("TYPE"), kind, kind_status);
    // The dictionary's kind may carry a sign; only its size takes part in the range test and the
    // read.
    kind = std::abs(kind);
    if (kind_status != 0 || kind < attribute_kind::kInteger || kind > attribute_kind::kOrientation) {
        kind = attribute_kind::kText;
        // The first failure wins: a decoding status is kept, then the dictionary's own status, and
        // 153 stands for a kind that was read but lies outside the range.
        if (status == 0) status = kind_status != 0 ? kind_status : 153;
    }
    EXATTE(p.element, p.type, p.attribute, kind, 1, whole_value_last(kind), p.number, p.frame, p.frame_type, status);
    // Reached on failure as well, so the caller's list gets the attribute whatever the status is.
    EXAADD(p.attribute, p.element, p.type, list);
}

// The bore as the user reads it: its nominal size when bores are shown so.
float shown_bore(const Ppoint& p, float bore) {
    if (!QNOMBR()) return bore;
    const int32_t unit = QBORUN();
    if (IHCOMP(p.type) > 0 || p.type == kHanger) {
        float rod = bore;
        bool found = false;
        NBRBOL(kBoltRodTable, unit_of(unit), bore, rod, found);
        if (found) return rod;
    }
    float nominal = bore;
    if (unit == kBoreMillimetres) {
        CNOMBO(bore, nominal, kBoreMillimetres);
        return nominal;
    }
    // Any unit but millimetres is looked up in inches and the answer turned back into millimetres,
    // so a nominal 2 inches returns 50.8.
    CNOMBO(bore, nominal, kInches);
    return nominal * unit_code::kMillimetresPerInch;
}

// Cuts the query buffer back to where the description began, on every
// path out.
class DescriptionArea {
public:
    // Remembers how long the buffer already is, so output that was there before the description is
    // neither read back nor cut off.
    DescriptionArea() { QULENG(start_); }
    ~DescriptionArea() { QUREST(start_); }
    DescriptionArea(const DescriptionArea&) = delete;
    DescriptionArea& operator=(const DescriptionArea&) = delete;

    // Takes only what was added since construction: a start of 40 and a length of 95 give 55
    // words. The clamp on the words taken means the resize can shorten the text but never lengthen
    // it.
    std::vector<int32_t> text() const {
        int32_t length = 0;
        QULENG(length);
        const int32_t count = std::max(0, length - start_);
        std::vector<int32_t> words(static_cast<std::size_t>(count));
        int32_t taken = 0;
        QUXSTP(count, words, taken);
        words.resize(static_cast<std::size_t>(std::clamp(taken, 0, count)));
        return words;
    }

private:
    int32_t start_ = 0;
};

// Writes the parts through the query output routines, reads them back as one text and pushes that.
// A part that cannot be read is left out and does not fail the whole.
void describe(const Ppoint& p) {
    // Must stand before the first output call, since its start marks where the text begins.
    const DescriptionArea area;
    const int32_t mode = query_mode();
    const bool labelled = mode == 1 || mode == 3;
    // Modes 1 and 3 give labels and new lines; other modes give new lines only when QUXRAW says
    // so, and blanks otherwise.
    const bool lines = labelled || QUXRAW();
    const auto end_part = [lines] { lines ? QADNL() : QADAS1(' '); };
    const bool design = p.form == kDesignForm;
    QADCHN(design ? "DPpoint " : "Ppoint ");
    QADI1(p.number);
    QADAS1(' ');
    if (labelled) QADCHN("of ");
    QADRFL(p.element, kNameForm, 0, kFullNameFlag);
    const auto label = [labelled](std::string_view text) {
        if (!labelled) return;
        QADCHN(text);
        QADAS1(' ');
    };
    const auto pick = [design](const Described& d) { return design ? d.design : d.plain; };
    std::array<float, 1> bore{};
    int32_t count = 0;
    int32_t status = 0;
    GATREA(p.element, p.type, pick(kDescribedBore), 1, 1, p.number, p.frame, 0, bore, count, status);
    // A read that succeeds with no values counts as no bore, so bore[0] is not shown as a false
    // zero.
    const bool bore_read = status == 0 && count > 0;
    end_part();
    if (bore_read) {
        label("Bore");
        QADBOR(shown_bore(p, bore[0]));
        end_part();
    }
    // Shared by the direction and the position; each is written out before the next read
    // overwrites it.
    std::array<float, 3> vector{};
    GATDIR(p.element, p.type, pick(kDescribedDirection), p.number, p.frame, 0, vector, status);
    if (status == 0) {
        label("Direction");
        QADDIR(vector, 0);
        end_part();
    }
    GATPOS(p.element, p.type, pick(kDescribedPosition), p.number, p.frame, 0, vector, status);
    if (status == 0) {
        label("Position");
        QADPOS(vector);
        end_part();
    }
    int32_t connection = 0;
    GATWRQ(p.element, p.type, pick(kDescribedConnection), p.number, connection, status);
    if (status == 0) {
        label("Connect");
        QADHS1(connection);
    } else {
        QURMLF();
    }
    // Copied out while the area is still alive, because its destructor cuts these words from the
    // buffer.
    std::vector<int32_t> text = area.text();
    // A part left without its new line leaves a blank at the end.
    while (!text.empty() && text.back() == ' ') text.pop_back();
    EXPUTE(text, static_cast<int32_t>(text.size()), 0);
}

}  // namespace
}  // namespace ppoint_values

// Decodes the operand, then takes one of three routes: bolting value, attribute or description. A
// failed decode still goes through the route of its attribute, so a result carrying the status is
// pushed. Only the attribute route touches the list.
void EXPPOI(std::span<const int32_t> operand, int32_t context, std::span<const int32_t, 2> frame, int32_t frame_type,
            int32_t& list) {
    using namespace ppoint_values;
    const RoutineTrace<kDatabaseAccessFlag, 2> trace("ppointlib/EXPPOI");
    Ppoint p;
    // An operand too short to hold a form counts as form 0, which describe treats as a plain
    // p-point.
    p.form = operand.size() > 1 ? operand[1] : 0;
    p.frame = {frame[0], frame[1]};
    p.frame_type = frame_type;
    int32_t status = 0;
    PPEVST(operand, (context & 1) != 0, p.number, p.qualifier, p.element, p.type, p.attribute, status);
    // The bolting values are values of the joint, never attributes of the
    // element: without a second p-point the joint's other side is left to
    // bolting to find.
    if (is_bolting(p.attribute)) return push_bolting(p, status);
    // Either default word asks for the p-point itself. Which of the two it is does not matter
    // here, as describe chooses its design wording and attributes by the form.
    if (p.attribute != kPpoint && p.attribute != kDesignPpoint) return push_ppoint_attribute(p, status, list);
    if (status != 0) return EXPUTE({}, 0, status);
    describe(p);
}

}  // namespace krv
