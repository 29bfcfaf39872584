#pragma once
// The filters of a stream's chain: new lines and tabs, line wrapping and page
// headings. Each passes its output lines to the next member of the chain.
#include <cstdint>
#include <string>

#include "runtime/output/stream_classes.h"

// Splits text at new lines and expands tabs; in front of every chain.
class RIO_NLFilter : public RIO_FilterStream {
public:
    explicit RIO_NLFilter(RIO_Stream* next = nullptr, int32_t tab_width = 4)
        : RIO_FilterStream(next), tab_width_(tab_width) {}
    void writeLine(std::string line) override;
    int32_t tabWidth() const { return tab_width_; }

private:
    int32_t tab_width_;
};

// Cuts long lines into pieces of the width, at a blank when word break is on,
// each broken piece ended by the continuation character when one is set.
class RIO_FilterWrap : public RIO_FilterStream {
public:
    RIO_FilterWrap(RIO_Stream* next, int32_t width, bool word_break, char continuation)
        : RIO_FilterStream(next), width_(width), word_break_(word_break), continuation_(continuation) {}
    void writeLine(std::string line) override;

    int32_t width() const { return width_; }
    void setWidth(int32_t width) { width_ = width; }
    bool wordBreak() const { return word_break_; }
    void setWordBreak(bool on) { word_break_ = on; }
    char continuation() const { return continuation_; }  // 0 for none
    void setContinuation(char character) { continuation_ = character; }

private:
    void writeMultibyte(const std::string& line);

    int32_t width_;
    bool word_break_;
    char continuation_;
};

// Page headings: every line passed on starts with a carriage-control
// character, "1" for a new page and a blank for a normal line.
class RIO_PageWrap : public RIO_FilterStream {
public:
    RIO_PageWrap(RIO_Stream* next, int32_t page_length, int32_t page_width, std::string heading,
                 bool page_numbers)
        : RIO_FilterStream(next),
          page_length_(page_length),
          page_width_(page_width),
          heading_(std::move(heading)),
          page_numbers_(page_numbers) {}
    void writeLine(std::string line) override;
    // Ends the current page when a line is on it, then flushes the next member.
    void flush() override;

    int32_t pageLength() const { return page_length_; }
    void setPageLength(int32_t length) { page_length_ = length; }
    int32_t pageWidth() const { return page_width_; }
    void setPageWidth(int32_t width) { page_width_ = width; }
    const std::string& heading() const { return heading_; }
    // Stores a new heading and answers the old one.
    std::string setHeading(std::string heading);
    bool pageNumbers() const { return page_numbers_; }
    int32_t pageNumber() const { return page_number_; }
    int32_t linesOnPage() const { return lines_on_page_; }

private:
    int32_t page_length_;
    int32_t page_width_;
    std::string heading_;
    bool page_numbers_;
    int32_t page_number_ = 1;
    int32_t lines_on_page_ = 0;
};
