#pragma once
// The suite's settings file as a test sets it: the test run's own configuration folder
// (XDG_CONFIG_HOME is a temporary folder in every screen test), never the user's.
#include <QSettings>
#include <QString>

namespace zentaro::testing {

// While it lives, the school lets pupils see the Class Results (class/pupils-see-results).
class PupilsSeeResults {
public:
    PupilsSeeResults() { settings().setValue(kKey, QStringLiteral("true")); }
    ~PupilsSeeResults() { settings().remove(kKey); }
    PupilsSeeResults(const PupilsSeeResults&) = delete;
    PupilsSeeResults& operator=(const PupilsSeeResults&) = delete;

private:
    static inline const QString kKey = QStringLiteral("class/pupils-see-results");
    static QSettings& settings() {
        static QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("zentaro"),
                           QStringLiteral("math-edition"));
        return s;
    }
};

} // namespace zentaro::testing
