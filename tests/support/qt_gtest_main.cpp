#include "ui/kit/accessibility.h"
#include "ui/kit/focus_ring.h"
#include "ui/kit/key_map.h"
#include "ui/kit/translations.h"
#include "test_assets.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>

// Screen tests need one QApplication for the whole run.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    // Settings a test chooses (Settings > Size) go to a folder of the run, not the user's own.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    // As in the programs: our accessibility factory and the focus ring on every window.
    zentaro::installAccessibility();
    zentaro::FocusRing::install(app);
    zentaro::installEnterOnButtons(app);
    // English as the programs speak it (its catalogue gives the plural forms of "%n" texts),
    // or the language a run asks for through ZENTARO_TEST_LANGUAGE ("de", "es", "pseudo"), for
    // the whole run: CTest runs some screen tests again in other languages that way.
    const QString language = qEnvironmentVariable("ZENTARO_TEST_LANGUAGE", QStringLiteral("en"));
    QString problem;
    if (!zentaro::installLanguage(app, language.toStdString(), zentaro::testing::buildTreeShareFolder() / "zentaro",
                                  &problem)) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return 3;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
