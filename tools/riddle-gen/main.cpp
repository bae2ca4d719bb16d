// Writes the riddle file of tovanix: riddle_gen [output file], or to standard output; with an
// output file, the conditions file (numbp2.conditions) and the file of each other language
// (numbp2_de.dat, numbp2_es.dat) go beside it;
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
    // Each language's file: the same riddles in its words, checked in its words.
    std::vector<std::pair<std::string, std::vector<Riddle>>> files{{"en", riddles}};
    for (const RiddleWords* words : {&germanWords(), &spanishWords()}) files.emplace_back(std::string(words->code()), inLanguage(riddles, *words));
    for (const auto& [language, inWords] : files) {
        const std::vector<std::string> problems = checkRiddles(inWords, *riddleWordsFor(language));
        if (!problems.empty()) {
            for (const std::string& p : problems) std::cerr << language << ": " << p << '\n';
            std::cerr << problems.size() << " problems in " << language << "; nothing written\n";
            return 1;
        }
    }
    if (argc > 1 && std::string(argv[1]) == "--stats") {
        std::cout << describeRiddles(riddles);
        return 0;
    }
    if (argc > 1) {
        const std::filesystem::path folder = std::filesystem::path(argv[1]).parent_path();
        std::vector<std::pair<std::filesystem::path, std::string>> out{
            {folder / zentaro::kRiddleConditionsFileName, formatConditionsFile(riddles)}};
        for (const auto& [language, inWords] : files) out.emplace_back(folder / zentaro::riddleFileName(language), formatRiddleFile(inWords));
        for (const auto& [path, text] : out) {
            // Whole or not at all: an interrupted run leaves the committed file as it was.
            QSaveFile file(QString::fromStdString(path.string()));
            const bool written = file.open(QIODevice::WriteOnly) &&
                                 file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size()) &&
                                 file.commit();
            if (!written) {
                std::cerr << "cannot write " << path.string() << ": " << file.errorString().toStdString() << '\n';
                return 1;
            }
        }
    } else {
        std::cout << formatRiddleFile(riddles);
    }
    std::cerr << riddles.size() << " riddles\n";
    return 0;
}
