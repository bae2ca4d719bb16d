#include "ui/kit/window_scale.h"

#include "core/window_layout.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro {

namespace {
double g_applied = 1.0;
QString g_settings_file;
const QString kSizeKey = QStringLiteral("window/size");

// The screen's available area before any of our scaling, measured by a short-lived
// application: Qt reads its scale factor once, when the real application starts, so the
// screen has to be known before that.
std::optional<QSize> measureAvailableArea(int argc, char** argv) {
    int probeArgc = argc;
    std::vector<char*> probeArgv(argv, argv + argc);
    probeArgv.push_back(nullptr);
    QGuiApplication probe(probeArgc, probeArgv.data());
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return std::nullopt;
    return screen->availableGeometry().size();
}

// A `--scale` value from the command line: nothing when there is none, an error text when
// it is refused.
std::optional<double> scaleArgument(int argc, char** argv, std::string& error) {
    std::optional<double> factor;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::string_view value;
        if (arg == "--scale") {
            if (i + 1 >= argc) {
                error = "--scale needs a number such as 1.5";
                return std::nullopt;
            }
            value = argv[++i];
        } else if (arg.starts_with("--scale=")) {
            value = arg.substr(8);
        } else {
            continue;
        }
        factor = parseScaleArgument(value, error);
        if (!factor) return std::nullopt;
    }
    return factor;
}
} // namespace

bool applyWindowScale(int argc, char** argv) {
    std::string error;
    std::optional<double> factor = scaleArgument(argc, argv, error);
    if (!error.empty()) {
        std::fprintf(stderr, "%s: %s\n", argc > 0 ? argv[0] : "zentaro", error.c_str());
        return false;
    }
    if (!factor) {
        const int choice = storedSizeChoice();
        if (choice != 100) {
            // A stored step is kept only as far as the screen has room for it now.
            const double wanted = choice == kFitScreen ? kMaxScale : choice / 100.0;
            factor = choice / 100.0;
            if (const auto area = measureAvailableArea(argc, argv))
                factor = std::min(wanted, fitScreenScale(area->width(), area->height(), kLargestWindow.width(),
                                                         kLargestWindow.height()));
            else if (choice == kFitScreen)
                factor = 1.0;
        }
    }
    if (!factor || *factor == 1.0) return true;
    // A factor the user already gave Qt is kept, ours on top of it.
    bool ok = false;
    double base = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    if (!ok || !(base > 0)) base = 1.0;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(base * *factor));
    g_applied = *factor;
    return true;
}

double appliedWindowScale() { return g_applied; }

void useSizeSettingsFile(const QString& path) { g_settings_file = path; }

std::unique_ptr<QSettings> openSizeSettings() {
    if (!g_settings_file.isEmpty()) return std::make_unique<QSettings>(g_settings_file, QSettings::IniFormat);
    // Named in full: this runs before the application (and its names) exist.
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("zentaro"),
                                       QStringLiteral("math-edition"));
}

int storedSizeChoice() {
    const auto settings = openSizeSettings();
    return parseSizeChoice(settings->value(kSizeKey).toString().toStdString()).value_or(100);
}

void storeSizeChoice(int choice) {
    const auto settings = openSizeSettings();
    settings->setValue(kSizeKey, QString::fromStdString(sizeChoiceText(choice)));
    settings->sync();
}

int largestFittingStep(const QWidget* widget) {
    const QScreen* screen = widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    if (!screen) return kSizeSteps.front();
    // The screen as it is at 100 %: our factor makes it look smaller by that much.
    const QSize area = screen->availableGeometry().size() * g_applied;
    return static_cast<int>(
        fitScreenScale(area.width(), area.height(), kLargestWindow.width(), kLargestWindow.height()) * 100 + 0.5);
}

} // namespace zentaro
