// Writes src/system/text/charset/code_page_tables.cpp: the Unicode tables of the
// single- and double-byte code pages and the Hungarian and Russian maps between
// the internal and the local single-byte code pages.
//
// It reads the mappings from the C library's iconv and then applies the
// deliberate differences of the module's tables (see apply_exceptions). It is
// run by hand when a table has to change, and its output is committed; the
// build never runs it, so the module itself never needs iconv or a locale:
//
//   cmake --build <build> --target generate_code_page_tables
//   <build>/tools/codepages/generate_code_page_tables > src/system/text/charset/code_page_tables.cpp
#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One iconv conversion from a code page to UTF-32LE, asked one character at a time.
class Decoder {
public:
    enum class Outcome { character, incomplete, invalid };
    struct Result {
        Outcome outcome;
        uint32_t value;
    };

    explicit Decoder(const char* code_page) {
        cd_ = iconv_open("UTF-32LE", code_page);
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            std::fprintf(stderr, "iconv cannot convert from %s\n", code_page);
            std::exit(1);
        }
    }
    ~Decoder() { iconv_close(cd_); }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    // The one character the bytes stand for, all of them consumed. Stateful
    // code pages (1255, 1258) hold a base letter back until flushed.
    Result decode(std::string_view bytes) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string in(bytes);
        std::array<char, 64> out{};
        char* in_ptr = in.data();
        std::size_t in_left = in.size();
        char* out_ptr = out.data();
        std::size_t out_left = out.size();
        if (iconv(cd_, &in_ptr, &in_left, &out_ptr, &out_left) == static_cast<std::size_t>(-1)) {
            return {errno == EINVAL ? Outcome::incomplete : Outcome::invalid, 0};
        }
        if (iconv(cd_, nullptr, nullptr, &out_ptr, &out_left) == static_cast<std::size_t>(-1)) {
            return {Outcome::invalid, 0};
        }
        if (in_left != 0 || out.size() - out_left != 4) return {Outcome::invalid, 0};
        uint32_t value = 0;
        for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(out[static_cast<std::size_t>(i)]);
        return {Outcome::character, value};
    }

private:
    iconv_t cd_;
};

using SingleByteTable = std::array<int32_t, 128>;  // codes 128..255, -1 for none

SingleByteTable single_byte_table(const char* code_page) {
    Decoder decoder(code_page);
    SingleByteTable table{};
    for (int code = 128; code < 256; ++code) {
        std::string byte(1, static_cast<char>(code));
        Decoder::Result r = decoder.decode(byte);
        table[static_cast<std::size_t>(code - 128)] =
            r.outcome == Decoder::Outcome::character ? static_cast<int32_t>(r.value) : -1;
    }
    return table;
}

constexpr int32_t kNoCharacter = -99999;

bool private_use(uint32_t value) { return value >= 0xE000 && value <= 0xF8FF; }

struct DoubleByteTable {
    std::string name;
    std::array<int32_t, 256> single{};
    std::vector<std::vector<uint16_t>> rows;  // 0 where the pair stands for no character
    int first_trail = 0;
    int last_trail = 0;
};

// Lead bytes are the bytes iconv finds incomplete on their own. The
// user-defined areas, which iconv maps into the private-use range, are left
// out: the published tables do not define them.
DoubleByteTable double_byte_table(const char* name, const char* code_page, int first_trail,
                                  int last_trail) {
    Decoder decoder(code_page);
    DoubleByteTable table;
    table.name = name;
    table.first_trail = first_trail;
    table.last_trail = last_trail;
    for (int code = 0; code < 256; ++code) {
        std::string byte(1, static_cast<char>(code));
        Decoder::Result r = decoder.decode(byte);
        if (r.outcome == Decoder::Outcome::character && !private_use(r.value)) {
            table.single[static_cast<std::size_t>(code)] = static_cast<int32_t>(r.value);
        } else if (r.outcome == Decoder::Outcome::incomplete) {
            std::vector<uint16_t> row;
            for (int trail = first_trail; trail <= last_trail; ++trail) {
                std::string pair{static_cast<char>(code), static_cast<char>(trail)};
                Decoder::Result p = decoder.decode(pair);
                bool usable = p.outcome == Decoder::Outcome::character && p.value > 0 &&
                              p.value <= 0xFFFF && !private_use(p.value);
                row.push_back(usable ? static_cast<uint16_t>(p.value) : 0);
            }
            table.rows.push_back(std::move(row));
            table.single[static_cast<std::size_t>(code)] = -static_cast<int32_t>(table.rows.size());
        } else {
            table.single[static_cast<std::size_t>(code)] = kNoCharacter;
        }
    }
    return table;
}

struct SingleBytePage {
    int number;
    const char* iconv_name;
};

constexpr std::array<SingleBytePage, 22> kSingleBytePages{{
    {2, "ISO-8859-2"},   {3, "ISO-8859-3"},   {4, "ISO-8859-4"},   {5, "ISO-8859-5"},
    {6, "ISO-8859-6"},   {7, "ISO-8859-7"},   {8, "ISO-8859-8"},   {9, "ISO-8859-9"},
    {10, "ISO-8859-10"}, {13, "ISO-8859-13"}, {14, "ISO-8859-14"}, {15, "ISO-8859-15"},
    {16, "ISO-8859-16"}, {1250, "CP1250"},    {1251, "CP1251"},    {1252, "CP1252"},
    {1253, "CP1253"},    {1254, "CP1254"},    {1255, "CP1255"},    {1256, "CP1256"},
    {1257, "CP1257"},    {1258, "CP1258"},
}};

// The module's tables differ from the C library's on purpose where the module
// has always differed from it:
// - ISO 8859-7 is the 1987 edition: the euro, drachma and ypogegrammeni signs
//   of the 2003 edition (164, 165, 170) are undefined;
// - code page 932 leaves 128, 160 and 253..255 undefined; 936 maps 128 to the euro;
// - code page 950 leaves 0xC6A1..0xC6FE undefined.
void apply_exceptions(std::vector<SingleByteTable>& single, std::array<DoubleByteTable, 4>& dbcs) {
    SingleByteTable& greek = single[5];
    for (int code : {164, 165, 170}) greek[static_cast<std::size_t>(code - 128)] = -1;

    DoubleByteTable& japanese = dbcs[0];
    for (int code : {128, 160, 253, 254, 255}) japanese.single[static_cast<std::size_t>(code)] = kNoCharacter;
    dbcs[1].single[128] = 0x20AC;

    DoubleByteTable& big5 = dbcs[3];
    int32_t lead = big5.single[0xC6];
    if (lead < 0 && lead != kNoCharacter) {
        std::vector<uint16_t>& row = big5.rows[static_cast<std::size_t>(-lead - 1)];
        for (int trail = 0xA1; trail <= 0xFE; ++trail) row[static_cast<std::size_t>(trail - big5.first_trail)] = 0;
    }
}

// The map from one single-byte code page to another through Unicode, for codes
// 128..255. The control codes 128..159 of the internal page go across
// unchanged; any other code whose character the other page lacks, or that is
// no character at all, becomes 164.
std::array<int, 128> cross_map(const SingleByteTable& from, const SingleByteTable& to, bool from_internal) {
    std::array<int, 128> map{};
    for (int code = 128; code < 256; ++code) {
        int32_t value = from[static_cast<std::size_t>(code - 128)];
        int result = 164;
        if (from_internal && code < 160) {
            result = code;
        } else if (value >= 0) {
            for (int other = 128; other < 256; ++other) {
                if (to[static_cast<std::size_t>(other - 128)] == value) {
                    result = other;
                    break;
                }
            }
        }
        map[static_cast<std::size_t>(code - 128)] = result;
    }
    return map;
}

template <class Values>
void print_values(const Values& values, int per_line) {
    int column = 0;
    for (auto value : values) {
        std::printf("%s%d,", column == 0 ? "    " : "", static_cast<int>(value));
        if (++column == per_line) {
            std::printf("\n");
            column = 0;
        }
    }
    if (column != 0) std::printf("\n");
}

void print_byte_map(const char* name, const std::array<int, 128>& map) {
    std::printf("const uint8_t %s[128] = {\n", name);
    print_values(map, 16);
    std::printf("};\n\n");
}

void print_double_byte(const DoubleByteTable& table) {
    std::printf("namespace {\nconst int32_t %s_single[256] = {\n", table.name.c_str());
    print_values(table.single, 16);
    std::printf("};\nconst uint16_t %s_rows[] = {\n", table.name.c_str());
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        std::printf("    // lead row %zu\n", r + 1);
        print_values(table.rows[r], 16);
    }
    std::printf("};\n}  // namespace\n");
    std::printf("const DoubleByteTable %s{%s_single, %s_rows, %zu, %d, %d};\n\n", table.name.c_str(),
                table.name.c_str(), table.name.c_str(), table.rows.size(), table.first_trail,
                table.last_trail);
}

}  // namespace

int main() {
    std::vector<SingleByteTable> single;
    for (const SingleBytePage& page : kSingleBytePages) single.push_back(single_byte_table(page.iconv_name));
    std::array<DoubleByteTable, 4> dbcs{
        double_byte_table("cp932", "CP932", 64, 252),
        double_byte_table("cp936", "CP936", 64, 254),
        double_byte_table("cp949", "CP949", 65, 254),
        double_byte_table("cp950", "CP950", 64, 254),
    };
    apply_exceptions(single, dbcs);

    const SingleByteTable& latin2 = single[0];
    const SingleByteTable& cyrillic = single[3];
    const SingleByteTable& windows1250 = single[13];
    const SingleByteTable& windows1251 = single[14];
    std::array<int, 128> hungarian_to_local = cross_map(latin2, windows1250, true);
    std::array<int, 128> hungarian_to_internal = cross_map(windows1250, latin2, false);
    std::array<int, 128> russian_to_local = cross_map(cyrillic, windows1251, true);
    std::array<int, 128> russian_to_internal = cross_map(windows1251, cyrillic, false);
    // The soft hyphen travels as the em dash of 1251, whose own soft hyphen has no counterpart.
    russian_to_local[173 - 128] = 151;
    russian_to_internal[151 - 128] = 173;
    russian_to_internal[173 - 128] = 164;

    std::printf(
        "// GENERATED by tools/codepages/generate_code_page_tables.cpp from the C library's\n"
        "// iconv, with the module's own differences applied there. Do not edit by hand.\n"
        "// The build does not run the generator: these tables are committed as they stand.\n"
        "#include \"system/text/charset/code_page_tables.h\"\n\n"
        "namespace krv::code_page_tables {\n\n");

    std::printf("const uint16_t single_byte_unicode[kSingleByteTableCount][128] = {\n");
    for (std::size_t t = 0; t < single.size(); ++t) {
        std::printf("  {  // %s\n", kSingleBytePages[t].iconv_name);
        std::array<int, 128> values{};
        for (std::size_t i = 0; i < 128; ++i) values[i] = single[t][i] < 0 ? 0 : single[t][i];
        print_values(values, 16);
        std::printf("  },\n");
    }
    std::printf("};\n\n");

    print_byte_map("hungarian_to_local", hungarian_to_local);
    print_byte_map("hungarian_to_internal", hungarian_to_internal);
    print_byte_map("russian_to_local", russian_to_local);
    print_byte_map("russian_to_internal", russian_to_internal);

    for (const DoubleByteTable& table : dbcs) print_double_byte(table);
    std::printf("}  // namespace krv::code_page_tables\n");
    return 0;
}
