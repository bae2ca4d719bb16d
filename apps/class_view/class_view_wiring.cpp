#include "class_view_wiring.h"

#include "classview/class_charts.h"
#include "classview/class_command_line.h"
#include "classview/class_window.h"
#include "ui/screens/shell_context.h"

#include <QColor>

#include <filesystem>
#include <system_error>

namespace zentaro {
namespace {

// The class's folder, or without one this account's own logs; on the program played.
void openClassResults(ShellContext& context) {
    std::optional<classview::Program> program;
    const std::string log_name = std::filesystem::path(context.log().path()).filename().string();
    for (classview::Program p : classview::kPrograms)
        if (log_name == classview::programLog(p).log_file) program = p;
    if (!context.class_folder.empty()) {
        classview::openClassWindow(context.class_folder, program);
        return;
    }
    std::error_code ec;
    const std::filesystem::path log = std::filesystem::absolute(context.log().path(), ec);
    // Started from the menu, each program keeps its log in its own data folder; started from
    // a terminal, in the working folder, where the other programs' logs are too.
    const classview::ClassFiles account = classview::ClassFiles::ofAccount();
    if (program && account.logs[static_cast<std::size_t>(*program)] == log) classview::openClassWindow(account, program);
    else classview::openClassWindow(log.parent_path(), program);
}

} // namespace

void wireClassView(ShellContext& context) {
    context.class_view.score_chart = [](const classview::ScoreChart& points, QWidget* parent) -> QWidget* {
        auto* view = new classview::ScoreChartView(points, parent);
        view->chart()->setBackgroundBrush(QColor(255, 250, 220));
        return view;
    };
    context.class_view.open_class_results = openClassResults;
}

std::optional<int> runClassReport(int argc, char** argv, std::string_view program, const std::string& language) {
    return classview::runClassReportCommand(argc, argv, program, language);
}

ProgramWiring classViewWiring(std::string_view program, std::function<void(ShellContext&)> register_screens) {
    ProgramWiring wiring;
    wiring.register_screens = [register_screens = std::move(register_screens)](ShellContext& context) {
        register_screens(context);
        wireClassView(context);
    };
    wiring.run_instead = [program](int argc, char** argv, const std::string& language) {
        return runClassReport(argc, argv, program, language);
    };
    return wiring;
}

} // namespace zentaro
