#pragma once
// The memory-area manager KESTRO: the routine layer's heap of numbered areas
// holding numbered elements (a type word, 32-bit words, byte strings and, in a
// tree area, the links of an ordered tree). An element is named by its handle,
// area + 128 x slot. Failures never come back as a status: each goes to the
// area's plugged error handler, after which the routine answers a neutral
// result (0, 0.0, false, an empty view).
// Implemented in kestro_areas.cpp, kestro_elements.cpp, kestro_errors.cpp,
// kestro_strings.cpp, kestro_trees.cpp, kestro_words.cpp.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace krv {

// An error handler: the failing routine's number, the error number and the
// manager's message ("HCRTEL Area:'tag' Error:20 TME Too many ...").
// A handler may return (the routine then answers its neutral result), end the
// process, or throw to get back to its own caller.
using KestroHandler = void (*)(int32_t routine, int32_t error, std::string_view message);

// Error numbers passed to handlers: the code's place in the code table.
namespace kestro_error {
enum : int32_t {
    MEM = 1, AOP, ARE, FHE, ELM, CSM, BOD, NWD, EOD, NIR, ELB, ELO, EBO, NS, NCR, NNM, NCH, REL,
    TMA, TME, ANT, NSA, ENA, NDF, IRL, BTI, TAD, TAA, BAI, BAS, BAT, AAD, TNF, ANF, AWT, BOV, EOV,
    TNC, SVL,
    UNKNOWN = 40,  // shown for a code outside the table, with the text "???"
};
}

// Routine numbers passed to handlers.
namespace kestro_routine {
enum : int32_t {
    HDLTAR = 1, HCRTAR = 2, HCRTEL = 6, HMODNM = 7, HQLNIR = 8, HQTYPE = 10, HSCNAR = 13,
    HTYPEL = 14, HGETIA = 15, HGETI1 = 16, HADDIA = 17, HPUTIA = 18, HGETRA = 19, HGETR1 = 20,
    HADDRA = 21, HPUTRA = 22, HLENIR = 23, HEXTIR = 24, HCPYIR = 25, HDLTEL = 26, HRMVEL = 27,
    HQTREE = 28, HINSEL = 29, HPUTI1 = 30, HPUTR1 = 31, HDMPAR = 32, HRTVAR = 33, HPLGER = 34,
    HQIXIR = 35, HQRXIR = 36, HPUTS1 = 37, HGETS1 = 38, HADDS1 = 39, HEXTSA = 40, HQNCS1 = 41,
    HQLNSA = 42, HLENSA = 43, HCHIS1 = 44, HTAGAR = 45, HQATAG = 46, HADDI1 = 47, HADDR1 = 48,
    HCHPS1 = 52, HCHPI1 = 53, HCPYTR = 54, HCPYEL = 55, HQCXS1 = 59, HPUTIV = 61, HGETIV = 62,
    HQSIZV = 67,
    UNKNOWN = 86,  // reported as "??????"
};
}

// Limits of the manager.
inline constexpr int32_t kKestroMaxAreas = 127;
inline constexpr int32_t kKestroMaxWords = 16'777'215;
inline constexpr int32_t kKestroMaxSlots = 16'777'216;
inline constexpr int32_t kKestroMaxStringLength = 65'535;
inline constexpr std::size_t kKestroTagLength = 16;

// The default handler the manager's start-up passes to HINIT: writes
// "KESTRO default error handler entered" and the message on standard output
// and ends the program through the file layer's abort.
[[noreturn]] void kestro_default_handler(int32_t routine, int32_t error, std::string_view message);

// ---- Start-up and areas ---------------------------------------------------

// Sets the null area with the given default handler and frees every area
// number; areas that existed before are forgotten.
void HINIT(KestroHandler default_handler);

// Creates an area in the lowest free number 1..127; aopts is exactly " " (a
// plain area) or "TREE" (a tree area). area = 0 on failure (AOP, TMA, MEM).
void HCRTAR(std::string_view aopts, int32_t& area);

// Sets the tag: the first 16 characters of the text, blank-padded (ARE).
void HTAGAR(int32_t area, std::string_view tag);

// Copies up to 16 characters of the tag into the text and blank-pads the rest (ARE).
void HQATAG(int32_t area, std::span<char> tag);

// Frees every element of the area and the area; its number becomes free (ARE).
void HDLTAR(int32_t area);

// Plugs the area's own handler; area -1 replaces the default handler used by
// every area without its own (ARE).
void HPLGER(int32_t area, KestroHandler handler);

// Exchanges the elements of two areas (slots, tree links, tree flags); each
// keeps its number, tag and handler. A restore reads a dump into a fresh area
// and moves it under the number its handles name only once it is read whole
// (ARE).
void kestro_swap_contents(int32_t first, int32_t second);

// Scans the area in slot order: elmnt 0 finds the first live element, else the
// first after elmnt. False (elmnt unchanged) when there is none (ARE, ENA, ELM).
bool HSCNAR(int32_t area, int32_t& elmnt);

// Usage figures of one area; all 0 for an area out of range or free, no report.
struct KestroUsage {
    int64_t bytes_used = 0;
    int64_t bytes_user_growth = 0;
    int64_t bytes_admin = 0;
    int64_t bytes_admin_growth = 0;
    int32_t largest_word_count = 0;
    int32_t largest_string_count = 0;
    int32_t longest_string = 0;
    int32_t live_elements = 0;
    int32_t dead_elements = 0;
};
void HUSAGE(int32_t area, KestroUsage& usage);

// Replaces the area part of the first nnam handles by area, keeping their slot
// parts; a handle 0 (no element) stays 0 (ARE, NNM).
void HMODNM(int32_t area, std::span<int32_t> handles, int32_t nnam);

// The manager's version text "6B3", blank-padded.
void HVERSN(std::span<char> text);

// ---- Elements -------------------------------------------------------------

// Creates an element with nwds words and ns empty strings (negative counts
// count as 0); elmnt = its handle, 0 on failure (ARE, IRL, MEM, TME).
void HCRTEL(int32_t area, int32_t nwds, int32_t ns, int32_t& elmnt);

// Deletes the element; in a tree area it is unlinked first and its whole
// subtree deleted, members before owners (ELM).
void HDLTEL(int32_t elmnt);

// Copies words, strings and type word into a new element of area (no tree
// links); copy = 0 on failure (ELM, ARE, MEM, TME).
void HCPYEL(int32_t elmnt, int32_t area, int32_t& copy);

// True when the handle names a live element; never reports.
bool HQEXST(int32_t elmnt);

int32_t HQTYPE(int32_t elmnt);              // the type word (ELM)
void HTYPEL(int32_t elmnt, int32_t type);   // sets the type word (ELM)

// ---- Words ----------------------------------------------------------------
// A word position iword 1..n names word iword; 0 or below counts from the end
// (0 just after the last word, -1 the last word). A caller's array must hold
// at least nwds values; a shorter one is refused like a bad count (NWD).

int32_t HQLNIR(int32_t elmnt);               // the word count (ELM)
void HLENIR(int32_t elmnt, int32_t nir);    // sets the word count (ELM, NIR, IRL, MEM)

int32_t HGETI1(int32_t elmnt, int32_t iword);  // one word as integer (ELM, BOD, EOD)
float HGETRF(int32_t elmnt, int32_t iword);    // one word as real; reports as HGETR1
void HGETIA(int32_t elmnt, int32_t iword, std::span<int32_t> values, int32_t nwds);
void HGETRA(int32_t elmnt, int32_t iword, std::span<float> values, int32_t nwds);

// Stores words from iword on (iword may be just after the last word),
// extending the element as far as the last stored word.
void HPUTI1(int32_t elmnt, int32_t iword, int32_t value);
void HPUTR1(int32_t elmnt, int32_t iword, float value);
void HPUTIA(int32_t elmnt, int32_t iword, std::span<const int32_t> values, int32_t nwds);
void HPUTRA(int32_t elmnt, int32_t iword, std::span<const float> values, int32_t nwds);

// Inserts words before iword (just after the last word appends).
void HADDI1(int32_t elmnt, int32_t iword, int32_t value);
void HADDR1(int32_t elmnt, int32_t iword, float value);
void HADDIA(int32_t elmnt, int32_t iword, std::span<const int32_t> values, int32_t nwds);
void HADDRA(int32_t elmnt, int32_t iword, std::span<const float> values, int32_t nwds);

// Appends the bytes of a text after the last word, one word (0 to 255) per
// byte: HADDIA of the widened text, without the caller widening it first.
// Errors are reported as HADDIA's.
void kestro_append_bytes(int32_t elmnt, std::string_view bytes);

// count > 0 opens a gap of zero words before iword; count < 0 removes -count
// words from iword on; 0 only checks the position.
void HEXTIR(int32_t elmnt, int32_t iword, int32_t count);

// Copies nwds words of elmntb from iwordb on into elmnt from iword on; the
// elements may be the same and the ranges may overlap.
void HCPYIR(int32_t elmnt, int32_t iword, int32_t elmntb, int32_t iwordb, int32_t nwds);

// Binary search of words in ascending signed order: true with pos = a position
// of an equal word, else false with pos = the insertion position (ELM).
bool HCHPI1(int32_t elmnt, int32_t value, int32_t& pos);

// In-place access to the element's words, valid until its words next grow or
// it is deleted. Empty when the element has no words, and on error (ELM).
std::span<int32_t> HQIXIR(int32_t elmnt);

// The element's words seen as single-precision reals (the same bits).
class KestroRealWords {
public:
    class Reference {
    public:
        explicit Reference(int32_t& word) : word_(word) {}
        operator float() const;                     // NOLINT: reads like a float lvalue
        Reference& operator=(float value);
        Reference& operator=(const Reference& other) { return *this = static_cast<float>(other); }

    private:
        int32_t& word_;
    };

    KestroRealWords() = default;
    explicit KestroRealWords(std::span<int32_t> words) : words_(words) {}
    std::size_t size() const { return words_.size(); }
    bool empty() const { return words_.empty(); }
    Reference operator[](std::size_t i) const { return Reference(words_[i]); }
    std::span<int32_t> words() const { return words_; }

private:
    std::span<int32_t> words_;
};
KestroRealWords HQRXIR(int32_t elmnt);

// One look-up of a live element for a reader of several of its parts: its
// type word, its words in place and its strings, each as the single routines
// give them, valid until the element's words or strings next change size or it
// is deleted. A handle naming no live element gives a view that is not live,
// with no report: the reader decides what to report.
struct KESTRO_Element;
class KestroElementView {
public:
    KestroElementView() = default;
    KestroElementView(const KESTRO_Element& element, int32_t type, std::span<const int32_t> words)
        : element_(&element), type_(type), words_(words) {}
    bool live() const { return element_ != nullptr; }
    int32_t type() const { return type_; }
    std::span<const int32_t> words() const { return words_; }
    // String istr (1..count, no counting from the end) as stored; nothing when
    // the element has no such string.
    std::optional<std::string_view> string(int32_t istr) const;
    int32_t string_count() const;
    // HCHIS1's search of the strings: a live view has no reports to make.
    bool find_string_ignoring_case(std::string_view text, int32_t& pos) const;

private:
    const KESTRO_Element* element_ = nullptr;
    int32_t type_ = 0;
    std::span<const int32_t> words_;
};
KestroElementView kestro_view(int32_t elmnt);

// The same look-up for a writer of several parts: the words in place, to
// read and set (their number stays), and strings written as HPUTS1 writes
// them, with its checks and reports. Valid as a view is; not live, it does nothing.
struct KESTRO_Area;
struct KESTRO_Links;
class KestroElementEdit {
public:
    KestroElementEdit() = default;
    KestroElementEdit(KESTRO_Area& area, int32_t area_number, int32_t slot, KESTRO_Element& element,
                      KESTRO_Links* links, int32_t type, std::span<int32_t> words)
        : area_(&area), element_(&element), links_(links), area_number_(area_number), slot_(slot), type_(type),
          words_(words) {}
    bool live() const { return element_ != nullptr; }
    int32_t type() const { return type_; }
    std::span<int32_t> words() const { return words_; }
    void put_string(int32_t istr, std::string_view text, int32_t nchars) const;

private:
    KESTRO_Area* area_ = nullptr;
    KESTRO_Element* element_ = nullptr;
    KESTRO_Links* links_ = nullptr;
    int32_t area_number_ = 0;
    int32_t slot_ = 0;
    int32_t type_ = 0;
    std::span<int32_t> words_;
};
KestroElementEdit kestro_edit(int32_t elmnt);

// ---- Strings and vectors --------------------------------------------------
// String positions istr follow the word-position rule over the string array.

int32_t HQLNSA(int32_t elmnt);               // the string count (ELM)
void HLENSA(int32_t elmnt, int32_t ns);     // sets the string count (ELM, NS, MEM)
int32_t HQNCS1(int32_t elmnt, int32_t istr);  // one string's length (ELM, BOD, EOD)

// Copies min(length, text length) characters into text; nchars = that number.
// The rest of the text is left as it was.
void HGETS1(int32_t elmnt, int32_t istr, std::span<char> text, int32_t& nchars);

// Replaces string istr (0 or count + 1 appends) by the first nchars characters
// of the text, blank-padded to nchars (ELM, NCH, BOD, EOD, SVL, MEM).
void HPUTS1(int32_t elmnt, int32_t istr, std::string_view text, int32_t nchars);

// Inserts a new string before istr (0 or count + 1 appends), filled as HPUTS1.
void HADDS1(int32_t elmnt, int32_t istr, std::string_view text, int32_t nchars);

// count > 0 inserts empty strings before istr; count < 0 removes -count strings.
void HEXTSA(int32_t elmnt, int32_t istr, int32_t count);

// Binary search of a sorted string array (shorter strings first, then bytes
// as signed values) for the first nchars characters of text (blank-padded):
// HCHIS1 ignoring case, HCHPS1 not.
bool HCHIS1(int32_t elmnt, std::string_view text, int32_t nchars, int32_t& pos);
bool HCHPS1(int32_t elmnt, std::string_view text, int32_t nchars, int32_t& pos);

// In-place access to a string's characters; ncret = its length. An empty
// string is refused (NCR); empty view and ncret 0 on error.
std::span<char> HQCXS1(int32_t elmnt, int32_t istr, int32_t& ncret);

// A string used as a vector of 32-bit words.
int32_t HQSIZV(int32_t elmnt, int32_t istr);  // whole words in the string
void HGETIV(int32_t elmnt, int32_t istr, int32_t iwordv, std::span<int32_t> values, int32_t nwds);
void HPUTIV(int32_t elmnt, int32_t istr, int32_t iwordv, std::span<const int32_t> values,
            int32_t nwds);

// ---- Trees ----------------------------------------------------------------
// Relation codes: 1 first / 2 last member of the owner, 3 previous / 4 next
// sibling, 5 first / 6 last member, 7 owner.

bool HQTREE(int32_t elmnt, int32_t rel, int32_t& related);
void HINSEL(int32_t elmnt, int32_t elmntb, int32_t rel);
void HRMVEL(int32_t elmnt);

// One step of a pre-order walk over the subtree of top; current <= 0 starts it.
// step 6 or 3: a new element; 7: back up at an element already visited.
bool HSCNTR(int32_t top, int32_t& current, int32_t& step);

// Copies the subtree of elmnt into area with the same shape and member order.
void HCPYTR(int32_t elmnt, int32_t area, int32_t& copy);

}  // namespace krv
