#pragma once
// The project data of the MDB benchmark, for the sample builder: databases 1
// to the given count in one team, the system database listing them and a
// module with a write mode. The suite builds it too, so that a change of the
// dictionary or of the data files' form that breaks it is seen there.
#include <cstdint>
#include <fstream>
#include <string>

inline void write_mdb_bench_data(const std::string& data, int32_t databases) {
    std::string list = "project ABC\n8191 system 10 multiwrite sys.txt\n8190 comms 3 overwrite com.txt\n";
    std::string team;
    for (int32_t n = 1; n <= databases; ++n) {
        const std::string name = "/*TEAM/D" + std::to_string(n);
        const std::string content = "db" + std::to_string(n) + ".txt";
        list += std::to_string(n) + " " + name + " 1 update " + content + "\n";
        std::ofstream(data + "/" + content) << "WORL /*\n    SITE\n";
        team += "            DB " + name + "  DBNO " + std::to_string(n) + "  FINO " + std::to_string(n) +
                "  AREA 0  EXTNO 1  ISTYP 1  CRCY 2  CLAI 1  DBACC 0  EXTOWN null\n";
    }
    std::ofstream(data + "/databases.txt") << list;
    std::ofstream(data + "/com.txt") << "WORL /*\nWORL /*C\n    COMM\n";
    std::ofstream(data + "/sys.txt") << "WORL /*\nWORL /*T\n    TEAM /*TEAM  PREFIX \"/*TEAM\"\n        TMDBLS\n"
                                      << team
                                      << "WORL /*S\n    RFWL\n        RUNF /KORVAL*  SMNO 78\n"
                                         "            CMMO  TYNU 1  MODE \"Default\"\n"
                                         "            CMMO  TYNU 1  MODE \"Write\"\n";
}
