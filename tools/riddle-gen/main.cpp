// Writes the riddle file of tovanix: riddle_gen [output file], or to standard output; with an
// output file, the conditions file (numbp2.conditions) goes beside it;
// riddle_gen --stats prints how the riddles spread instead.
// Every riddle is checked against every candidate number before anything is written.
#include "generator.h"
#include "games/numprops/riddle_file.h"

#include <QSaveFile>
#include <QString>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    using namespace zentaro::riddlegen;
    const std::vector<Riddle> riddles = generateRiddles();
    const std::vector<std::string> problems = checkRiddles(riddles);
    if (!problems.empty()) {
        for (const std::string& p : problems) std::cerr << p << '\n';
        std::cerr << problems.size() << " problems; nothing written\n";
        return 1;
    }
    if (argc > 1 && std::string(argv[1]) == "--stats") {
        std::cout << describeRiddles(riddles);
        return 0;
    }
    const std::string file = formatRiddleFile(riddles);
    if (argc > 1) {
        const std::filesystem::path riddleFile = argv[1];
        const std::filesystem::path conditionsFile = riddleFile.parent_path() / zentaro::kRiddleConditionsFileName;
        for (const auto& [path, text] : {std::pair{riddleFile, file}, std::pair{conditionsFile, formatConditionsFile(riddles)}}) {
            // Whole or not at all: an interrupted run leaves the committed file as it was.
            QSaveFile out(QString::fromStdString(path.string()));
            const bool written = out.open(QIODevice::WriteOnly) &&
                                 out.write(text.data(), static_cast<qint64>(text.size())) ==
                                     static_cast<qint64>(text.size()) &&
                                 out.commit();
            if (!written) {
                std::cerr << "cannot write " << path.string() << ": " << out.errorString().toStdString() << '\n';
                return 1;
            }
        }
    } else {
        std::cout << file;
    }
    std::cerr << riddles.size() << " riddles\n";
    return 0;
}
