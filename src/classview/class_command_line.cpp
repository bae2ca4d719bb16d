#include "class_command_line.h"

#include "classview/class_pdf.h"
#include "classview/class_report.h"
#include "classview/class_window.h"

#include <QApplication>
#include <QDir>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <iostream>
#include <string>
#include <vector>

namespace zentaro::classview {

namespace {

struct Request {
    std::string folder;
    std::string pdf;
    std::string csv;
};

int fail(std::string_view program, const std::string& message, int code) {
    std::cerr << program << ": " << message << '\n';
    return code;
}

} // namespace

std::optional<int> runClassReportCommand(int argc, char** argv, std::string_view program) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::size_t at = 0;
    while (at < args.size() && args[at] != "--class-report") ++at;
    if (at == args.size()) return std::nullopt;

    Request req;
    for (std::size_t i = at + 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--pdf" || a == "--csv") {
            if (i + 1 >= args.size() || args[i + 1].empty())
                return fail(program, a + " needs the name of the file to write", 2);
            (a == "--pdf" ? req.pdf : req.csv) = args[++i];
        } else if (i == at + 1 && a.rfind("--", 0) != 0) {
            req.folder = a;
        }
        // Other options belong to the program or to Qt.
    }
    if (req.folder.empty()) req.folder = QDir::currentPath().toStdString();
    std::error_code ec;
    if (!std::filesystem::is_directory(req.folder, ec))
        return fail(program, "--class-report: there is no folder " + req.folder, 2);
    std::filesystem::path folder = std::filesystem::weakly_canonical(std::filesystem::absolute(req.folder, ec), ec);
    if (folder.empty()) folder = req.folder;

    if (req.pdf.empty() && req.csv.empty()) {
        QApplication app(argc, argv);
        openClassWindow(folder);
        return QApplication::exec();
    }

    const ClassReport report = buildClassReport(folder);
    if (!req.csv.empty()) {
        std::ofstream out(req.csv, std::ios::binary | std::ios::trunc);
        if (!out) return fail(program, "could not write " + req.csv + ": " + std::strerror(errno), 1);
        if (!writeCsv(report, out)) return fail(program, "could not write " + req.csv, 1);
    }
    if (!req.pdf.empty()) {
        // No window is shown: draw the charts without a display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // The charts are widgets drawn into the PDF: they need an application (a caller may have one).
        std::unique_ptr<QApplication> app;
        if (!QCoreApplication::instance()) app = std::make_unique<QApplication>(argc, argv);
        std::vector<std::string> names;
        for (const PlayerRow& p : report.players) names.push_back(p.name);
        QString error;
        if (!writeClassPdf(QString::fromStdString(req.pdf), report, collectGames(folder, names),
                           QString::fromStdString(folder.string()), describeFilter(Filter{}), &error))
            return fail(program, error.toStdString(), 1);
    }
    return 0;
}

} // namespace zentaro::classview
