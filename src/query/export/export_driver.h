#pragma once
// The interface between the model export and its driver: a shared library,
// loaded while the module runs, that owns the output format. The library's
// entry expdriFunctionality receives the callback object and answers its
// driver object, which stays the library's own until the library is closed.
//
// Texts handed across are plain; reals are single precision, as the model's.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// What the driver may read back of the export's settings.
class ExportCallback {
public:
    // The reference of the system database's communications element.
    virtual std::array<int32_t, 2> communications_element() = 0;
    // The two integers of a header record: "PRIM", "END:", "HEAD", "CNTB" or
    // "CNTE" ("CNTB" and "CNTE" share one pair); false for another keyword.
    virtual bool header_record(std::string_view keyword, int32_t& first, int32_t& second) = 0;
    // The ten-character keyword "PRIMITIVE ".
    virtual std::string_view primitive_keyword() = 0;
    // 1 EUC, 2 UTF8.
    virtual int32_t encoding() = 0;
    // Copies at most words.size() of the 50 trace-flag words; answers how many.
    virtual int32_t trace_flags(std::span<int32_t> words) = 0;
    // Packs a text of one character per word four to a 32-bit word (RVPACK).
    virtual int32_t pack_text(std::span<const int32_t> text, std::span<int32_t> words) = 0;
    // A debug listing of a primitive record on the terminal (PRMTXT).
    virtual void print_primitive(int32_t value, std::span<const float, 12> transform, std::span<const float, 3> first,
                                 std::span<const float, 3> second) = 0;

protected:
    ~ExportCallback() = default;
};

// One primitive of the draw code, as the driver receives it.
struct ExportPrimitive {
    std::span<const int32_t, 2> reference;
    std::string_view text;
    int32_t type = 0;
    int32_t kind = 0;
    std::span<const int32_t> aux;
    std::span<const float> data;
    std::span<const float, 12> transform;
    int32_t colour = 0;
    std::string_view colour_text;
};

// The driver's operations, in the order of its table. open, header and
// declare_element answer true on success, finish true on failure; after any
// failure the export asks last_error.
class ExportDriver {
public:
    virtual bool declare_element(std::string_view name, int32_t type, std::string_view group_name) = 0;
    virtual bool open(std::string_view file, int32_t mode, bool replace, float tolerance, int32_t trace_flag,
                      int32_t& out_word, bool first_flag, bool second_flag) = 0;
    virtual bool header(std::string_view header_text, std::string_view date, std::string_view user,
                        std::string_view banner, std::string_view project, std::span<const int32_t, 2> model) = 0;
    virtual bool begin_group(std::span<const int32_t, 2> reference, int32_t type, std::string_view name,
                             std::span<const float, 3> position, int32_t colour) = 0;
    virtual bool end_group() = 0;
    virtual bool finish() = 0;
    // Out: the failure's status; answers whether it may be passed over.
    virtual bool last_error(int32_t& status) = 0;
    // 0 on success, else a result that last_error judges.
    virtual int32_t primitive(const ExportPrimitive& primitive, int32_t& error_word) = 0;
    // A count of the draw code through one of its slots (9 primitives, 10
    // pending); true on success.
    virtual bool representation(int32_t slot, int32_t count) = 0;

protected:
    ~ExportDriver() = default;
};

}  // namespace krv

// The driver library's one entry.
extern "C" {
using ExportDriverEntry = krv::ExportDriver* (*)(krv::ExportCallback* callback);
}
