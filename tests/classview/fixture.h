#pragma once
// A small class written by hand: two programs' logs (fendo.txt is missing), a damaged line in
// each, a date that is not a date, a name written in Latin-1 and one that looks like a formula.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>

namespace zentaro::classview::testing {

inline void writeFile(const QString& path, const std::string& bytes) {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

inline void writeFixture(const QString& dir) {
    writeFile(dir + "/math.txt",
              "\"Ann\",\"01-30-2026\",1,#FALSE#,900,15\r\n"
              "\"Bob\",\"01-31-2026\",5,#FALSE#,1000,15\r\n"
              "\"Ann\",\"02-01-2026\",1,#FALSE#,1100,15\r\n"
              "this line is damaged\r\n"
              "\"Ann\",\"02-02-2026\",2,#FALSE#,700,15\r\n"
              "\"Ann\",\"02-03-2026\",2,#FALSE#,850,15\r\n"
              "\"Bob\",\"12-31-2025\",5,#TRUE#,400,15\r\n"
              "\"=cmd\",\"02-03-2026\",-3,#FALSE#,500,15\r\n");
    writeFile(dir + "/tovax.txt",
              "\"Bob\",\"02-01-2026\",3,#FALSE#,1200\r\n"
              "\"Ann\",\"13-45-2026\",-1,#FALSE#,300\r\n"
              "\"Cy\",\"02-02-2026\",0,#FALSE#,950\r\n"
              "\"Bob\",\"02-02-2026\",x,#FALSE#,1000\r\n"
              "\"J\xF6rg\",\"02-05-2026\",1,#TRUE#,160\r\n");
}

} // namespace zentaro::classview::testing
