#pragma once
// The cut-list format file: the report's settings and its columns.
#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace krv {

struct IPP_Column {
    std::string name;
    std::string heading1;
    std::string heading2;
    int32_t width = 0;
    int32_t gap = 0;

    IPP_Column() = default;
    // From the ten fields of a "Column" line.
    explicit IPP_Column(const std::vector<std::string>& fields);
};

struct IPP_Format {
    bool keepDataFile = true;
    bool formattedReport = false;
    bool macroData = false;
    // Left out of a format file, these are off.
    bool carriageControl = false;
    bool paging = false;
    int32_t pageLength = 0;
    std::string pageLabel;
    bool date = false;
    std::string dateLabel;
    std::string title;
    bool projectNumber = false;
    bool pipelineList = false;
    std::string pipelineListHeading;
    std::string metricLengthUnits;
    std::string metricSizeUnits;
    std::string imperialLengthUnits;
    std::string imperialSizeUnits;
    std::string subtotalLabel;
    std::vector<IPP_Column> columns;

    // Sets code to 7 and stops at the first line of a known key with too few fields.
    void read(std::istream& in, int32_t& code);
};

std::ostream& operator<<(std::ostream& out, const IPP_Column& column);
std::ostream& operator<<(std::ostream& out, const IPP_Format& format);

}  // namespace krv
