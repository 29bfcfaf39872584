// devtabc <source> <output.cpp>: compiles the built-in device attribute
// tables into the C++ table the canvas driver copies when its tables are set
// up. Exit code 1 on any error, leaving the output as it was.
#include <iostream>
#include <string>

#include "device_tables_source.h"
#include "output_file.h"
#include "source_reading.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: devtabc <source> <output.cpp>\n";
        return 1;
    }
    const auto source = krv_tools::read_checked_source(argv[1], krv_tools::read_device_tables);
    if (!source) return 1;
    if (!krv_tools::replace_file(argv[2], krv_tools::device_tables_cpp(*source))) {
        std::cerr << argv[2] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
