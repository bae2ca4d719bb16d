#pragma once
// A class folder as a school has one: a class list and the three programs' logs, with the
// pupils a teacher looks for. "Today" is Friday 2026-03-20.
//   Nora Never   on the list, never played
//   Harry Evans  signed in as "Harry Evans", "harry evans" and the listed other name "H Evans"
//   Zoë Quinn    signed in as "zoe quinn" and as "Zoë Quinn" written in Latin-1
//   Wendy Warm   addition, subtraction, intermediate and advanced warm-ups, then one addition
//                warm-up again (revision)
//   Finn Fox     fendorra: level 2, then Function 1, 2 and 3 practice
//   Stu Still    twelve games at zentaro level 5 averaging NOVICE
//   Fay Fall     tovanix level 3: five games at 1100, then five at 700
//   Olly Old     last played 2026-03-01
//   Vic Visitor  in math.txt only, not on the list
#include "fixture.h"

#include <QString>

#include <string>
#include <vector>

namespace zentaro::classview::testing {

inline constexpr int kFixtureToday = 20260320;

inline std::string logLine(const std::string& name, const std::string& date, int code, bool trial, int score,
                           bool hint_field = true) {
    return "\"" + name + "\",\"" + date + "\"," + std::to_string(code) + "," + (trial ? "#TRUE#" : "#FALSE#") + "," +
           std::to_string(score) + (hint_field ? ",15" : "") + "\r\n";
}

inline void writeClassFixture(const QString& dir) {
    writeFile(dir + "/class-list.txt",
              "Nora Never\n"
              "Harry Evans | H Evans\n"
              "Zo\xC3\xAB Quinn\n"
              "Wendy Warm\n"
              "Finn Fox\n"
              "Stu Still\n"
              "Fay Fall\n"
              "Olly Old\n");
    std::string math;
    math += logLine("Harry Evans", "03-16-2026", 1, false, 900);
    math += logLine("harry evans", "03-17-2026", 1, false, 950);
    math += logLine("H Evans", "03-18-2026", 2, false, 1000);
    math += logLine("zoe quinn", "03-18-2026", 3, false, 1000);
    math += logLine("Zo\xEB Quinn", "03-19-2026", 3, false, 1100);
    for (int code : {-2, -2, -3, -1, 0, 0}) math += logLine("Wendy Warm", "03-17-2026", code, false, 950);
    math += logLine("Wendy Warm", "03-18-2026", -2, false, 1200);
    for (int i = 0; i < 12; ++i) math += logLine("Stu Still", "03-19-2026", 5, false, 600 + (i % 3) * 50);
    math += logLine("Olly Old", "03-01-2026", 4, false, 1000);
    math += logLine("Vic Visitor", "03-19-2026", 9, true, 500);
    writeFile(dir + "/math.txt", math);

    std::string tovax;
    for (int i = 0; i < 5; ++i) tovax += logLine("Fay Fall", "03-19-2026", 1, false, 1100, false);
    for (int i = 0; i < 5; ++i) tovax += logLine("Fay Fall", "03-20-2026", 1, false, 700, false);
    writeFile(dir + "/tovax.txt", tovax);

    std::string fendo;
    fendo += logLine("Finn Fox", "03-16-2026", 2, false, 800);
    for (int code : {-1, -1, -2, -3, -3}) fendo += logLine("Finn Fox", "03-18-2026", code, false, 900);
    writeFile(dir + "/fendo.txt", fendo);
}

// The cells of a CSV line (RFC 4180 quoting, no line breaks inside cells).
inline std::vector<std::string> csvCells(const std::string& line) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                cells.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cells.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            cells.emplace_back();
        } else if (c != '\r' && c != '\n') {
            cells.back() += c;
        }
    }
    return cells;
}

} // namespace zentaro::classview::testing
