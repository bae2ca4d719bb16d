#include "class_command_line.h"

#include "classview/class_export.h"
#include "core/class_list.h"
#include "classview/class_pdf.h"
#include "classview/class_report.h"
#include "classview/class_window.h"
#include "core/class_folder.h"
#include "core/player_folder.h"
#include "ui/kit/translations.h"

#include <QApplication>
#include <QMessageBox>
#include <QDir>

#include <csignal>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace zentaro::classview {

namespace {

namespace fs = std::filesystem;

struct CommandLineTexts {
    Q_DECLARE_TR_FUNCTIONS(ClassCommandLine)
};

// Qt's own options that take a value: their value is not the folder.
bool isQtOptionWithValue(std::string_view a) {
    for (std::string_view o : {"-platform", "-platformpluginpath", "-platformtheme", "-plugin", "-qmljsdebugger",
                               "-style", "-stylesheet", "-session", "-display", "-geometry", "-qwindowgeometry",
                               "-title", "-qwindowtitle", "-qwindowicon", "-windowicon", "-font", "-fn", "-name"})
        if (a == o) return true;
    return false;
}

std::optional<int> isoDay(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const QDate d = QDate::fromString(QString::fromStdString(text), Qt::ISODate);
    if (!d.isValid()) return std::nullopt;
    return dayKey(d);
}

// The report's application, speaking the chosen language: made here, before any game's, as
// the game makes its own.
std::unique_ptr<QApplication> reportApplication(int& argc, char** argv, std::string_view program,
                                                const std::string& language) {
    auto app = std::make_unique<QApplication>(argc, argv);
    const fs::path installed = installedDataFolder(QCoreApplication::applicationDirPath().toStdString(), program);
    QString problem;
    if (!installLanguage(*app, language, installed, &problem)) std::cerr << program << ": " << problem.toStdString() << '\n';
    return app;
}

} // namespace

ClassReportRequest parseClassReportCommand(int argc, char** argv) {
    ClassReportRequest req;
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + std::max(argc, 1));
    std::vector<std::string> folders;
    bool any_program = false;
    std::array<bool, kProgramCount> programs{false, false, false};
    auto bad = [&](const std::string& message) {
        if (req.error.empty()) req.error = message;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string a = args[i];
        std::optional<std::string> inline_value;
        if (a.rfind("--", 0) == 0) {
            if (const std::size_t eq = a.find('='); eq != std::string::npos) {
                inline_value = a.substr(eq + 1);
                a.resize(eq);
            }
        }
        auto value = [&]() -> std::optional<std::string> {
            if (inline_value) return inline_value;
            if (i + 1 < args.size()) return args[++i];
            return std::nullopt;
        };
        if (a == "--class-report") {
            req.asked = true;
        } else if (a == "--csv" || a == "--pdf") {
            const std::optional<std::string> v = value();
            if (!v || v->empty()) bad(a + " needs the name of the file to write");
            else (a == "--csv" ? req.csv : req.pdf) = *v;
        } else if (a == "--from" || a == "--to") {
            const std::optional<std::string> v = value();
            const std::optional<int> day = v ? isoDay(*v) : std::nullopt;
            if (!day) bad(a + " needs a date written YYYY-MM-DD, such as 2026-03-15" + (v ? ", not \"" + *v + "\"" : std::string()));
            else (a == "--from" ? req.filter.dates.from : req.filter.dates.to) = *day;
        } else if (a == "--program") {
            const std::optional<std::string> v = value();
            bool known = false;
            for (Program p : kPrograms)
                if (v && *v == programLog(p).key) {
                    programs[static_cast<std::size_t>(p)] = true;
                    known = true;
                }
            if (!known) bad("--program needs zentaro, tovanix or fendorra" + (v ? ", not \"" + *v + "\"" : std::string()));
            any_program = true;
        } else if (a == kClassFolderArgument || a == "--scale" || a == "--lang") {
            // The program's own options: their values are not the folder.
            if (!inline_value) ++i;
        } else if (a == "--from-desktop-menu") {
            // The program's own option: the menu entries pass it.
            req.from_menu = true;
        } else if (a.rfind("--", 0) == 0) {
            bad("unknown option " + a);
        } else if (a.rfind("-", 0) == 0) {
            if (isQtOptionWithValue(a)) ++i;
        } else {
            folders.push_back(args[i]);
        }
    }
    if (any_program) req.filter.programs = programs;
    if (req.filter.dates.from != 0 && req.filter.dates.to != 0 && req.filter.dates.from > req.filter.dates.to)
        bad("--from " + isoDate(req.filter.dates.from) + " is after --to " + isoDate(req.filter.dates.to));
    if (folders.size() > 1) bad("give one class folder, not " + std::to_string(folders.size()));
    else if (folders.size() == 1) req.folder = folders.front();
    return req;
}

std::optional<int> runClassReportCommand(int argc, char** argv, std::string_view program, const std::string& language) {
    ClassReportRequest req = parseClassReportCommand(argc, argv);
    if (!req.asked) return std::nullopt;
    // A file-size limit must end in a failed write that is told, not in a killed program.
    std::signal(SIGXFSZ, SIG_IGN);
    auto fail = [&](const std::string& message, int code) {
        std::cerr << program << ": " << message << '\n';
        return code;
    };
    if (!req.error.empty()) return fail(req.error, 2);
    // Without a folder: the class folder in effect, else the working folder.
    if (req.folder.empty()) req.folder = classFolderSetting(argc, argv).string();
    const bool window = req.pdf.empty() && req.csv.empty();
    if (req.folder.empty() && req.from_menu && window) {
        // The teacher's menu entry on a machine with no class folder: the desktop's working
        // folder means nothing, the account's own logs are where its games went.
        const auto app = reportApplication(argc, argv, program, language);
        openClassWindow(ClassFiles::ofAccount());
        return QApplication::exec();
    }
    if (req.folder.empty()) req.folder = QDir::currentPath().toStdString();
    if (req.from_menu && window) {
        // Nobody reads stderr from a menu entry: a folder that cannot be shown is said in a box.
        std::error_code dir_ec;
        if (!fs::is_directory(req.folder, dir_ec)) {
            const auto app = reportApplication(argc, argv, program, language);
            QMessageBox::warning(nullptr, CommandLineTexts::tr("Class Results"),
                                 CommandLineTexts::tr("The class folder %1 cannot be reached. Is the school's file server "
                                             "connected?")
                                     .arg(QString::fromStdString(req.folder)));
            return 2;
        }
    }

    std::error_code ec;
    if (!fs::is_directory(req.folder, ec)) return fail("--class-report: there is no folder " + req.folder, 2);
    fs::path folder = fs::weakly_canonical(fs::absolute(req.folder, ec), ec);
    if (folder.empty()) folder = req.folder;

    const ClassFiles files = ClassFiles::inFolder(folder);
    bool any_log = false;
    for (Program p : kPrograms) {
        const fs::path& log = files.logs[static_cast<std::size_t>(p)];
        if (req.filter.programs[static_cast<std::size_t>(p)] &&
            fs::symlink_status(log, ec).type() != fs::file_type::not_found && !ec)
            any_log = true;
    }
    // A new class's folder from the teacher's menu entry: the window shows the class list.
    if (!any_log && !(window && req.from_menu)) {
        std::string names;
        for (Program p : kPrograms)
            if (req.filter.programs[static_cast<std::size_t>(p)])
                names += std::string(names.empty() ? "" : ", ") + programLog(p).log_file;
        return fail("--class-report: " + folder.string() + " holds no results log (" + names + ")", 2);
    }

    if (window) {
        const auto app = reportApplication(argc, argv, program, language);
        openClassWindow(folder);
        return QApplication::exec();
    }

    // Refused targets are told before anything is read: a big class takes a while.
    for (const std::string& target : {req.csv, req.pdf}) {
        if (target.empty()) continue;
        const QString refusal = exportRefusal(QString::fromStdString(target), files);
        if (!refusal.isEmpty()) return fail(refusal.toStdString(), 1);
    }

    // The charts are widgets drawn into the PDF: they need an application (a caller may have one),
    // made before the figures so that the levels are named in its language. No window is shown:
    // the charts are drawn without a display.
    std::unique_ptr<QApplication> app;
    if (!req.pdf.empty() && !QCoreApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app = reportApplication(argc, argv, program, language);
    }
    const ClassGames games = loadClassGames(files);
    if (games.out_of_memory)
        return fail("the class is too big to read on this computer: its memory ran out. Nothing was written.", 1);
    std::string list_problem;
    const ClassList list = ClassList::read(files.class_list, &list_problem);
    ClassReport report = buildClassReport(games, list, req.filter, dayKey(QDate::currentDate()));
    report.class_list_problem = list_problem;
    if (report.out_of_memory)
        return fail("the class is too big to read on this computer: its memory ran out. Nothing was written.", 1);
    // What was left out is told: a CSV alone does not show the footnote.
    for (const std::string& log : report.unreadable_logs)
        std::cerr << program << ": warning: " << log << " could not be read to its end; its games are left out\n";
    for (const std::string& log : report.linked_logs)
        std::cerr << program << ": warning: " << log << " is a link another account made; it was not read, its games are left out\n";
    if (!list_problem.empty()) std::cerr << program << ": warning: " << list_problem << '\n';

    if (!req.csv.empty()) {
        std::ostringstream csv;
        writeCsv(report, csv);
        const std::string text = std::move(csv).str();
        QString error;
        if (!writeExportWith(
                QString::fromStdString(req.csv), files,
                [&](QIODevice& out) { return out.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size()); },
                &error)) {
            // After "zentaro: " the message reads on as one sentence.
            std::string message = error.toStdString();
            if (message.rfind("Could not ", 0) == 0) message[0] = 'c';
            return fail(message, 1);
        }
    }
    if (!req.pdf.empty()) {
        std::vector<const PlayerRow*> rows;
        for (const PlayerRow& p : report.players) rows.push_back(&p);
        QString error;
        if (!writeClassPdf(QString::fromStdString(req.pdf), report, collectGames(games, rows, req.filter),
                           QString::fromStdString(folder.string()), describeFilter(req.filter), &error))
            return fail(error.toStdString(), 1);
    }
    return 0;
}

} // namespace zentaro::classview
