/*
 * Tests the pseudo-language helpers, the translator that wraps the catalogues, failed language
 * installs, Qt's own catalogues and the stored language choice. Two tests install or try to
 * install translators on the one QCoreApplication instance; the pseudo test removes its own before
 * it ends, so later plain lookups can still expect English. The settings test points the settings
 * at a temporary file first and resets that path at its end.
 */
#include "ui/kit/translations.h"
#include "ui/kit/window_scale.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zentaro;

TEST(PseudoText, AccentsLengthensAndKeepsWhatCodeReads) {
    struct Case {
        QString source;
        QStringList kept;  // parts that must come through unchanged
    };
    const QList<Case> cases = {
        {QStringLiteral("The game"), {}},
        {QStringLiteral("Score %1 of %2"), {QStringLiteral("%1"), QStringLiteral("%2")}},
        {QStringLiteral("%n problem(s) left"), {QStringLiteral("%n")}},
        {QStringLiteral("%L12 points"), {QStringLiteral("%L12")}},
        {QStringLiteral("&Options"), {QStringLiteral("&O")}},
        {QStringLiteral("Tom && Jerry"), {QStringLiteral("&&")}},
        {QStringLiteral("<b>Hint</b> one &amp; two"), {QStringLiteral("<b>"), QStringLiteral("</b>"), QStringLiteral("&amp;")}},
        {QStringLiteral("First line\nSecond line"), {QStringLiteral("\n")}},
    };
    for (const Case& c : cases) {
        const QString out = pseudoText(c.source);
        SCOPED_TRACE(c.source.toStdString() + " -> " + out.toStdString());
        EXPECT_TRUE(out.startsWith(u'[') && out.endsWith(u']'));
        EXPECT_FALSE(looksUntranslated(out));
        static const QRegularExpression markup(QStringLiteral("<[^>]*>|&[a-z]+;"));
        // Markup and entities are removed on both sides, so only visible text must grow by 30%.
        // With integer division, "<b>Hint</b> one &amp; two" leaves "Hint one  two", 13
        // characters, so the output must keep at least 169/10 = 16.
        EXPECT_GE(QString(out).remove(markup).size(), QString(c.source).remove(markup).size() * 13 / 10);
        for (const QString& k : c.kept) EXPECT_TRUE(out.contains(k)) << k.toStdString();
    }
    // Each line grows, not only the last one, as a translated paragraph would.
    const QStringList lines = pseudoText(QStringLiteral("Short one\nShort two")).split(u'\n');
    ASSERT_EQ(lines.size(), 2);
    // "[Short one" has 10 characters, so the first line must be longer than 12.
    EXPECT_GT(lines[0].size(), QStringLiteral("[Short one").size() + 2);
    // Numbers and signs alone are not words to translate.
    EXPECT_EQ(pseudoText(QStringLiteral("42")), QStringLiteral("42"));
    EXPECT_EQ(pseudoText(QStringLiteral(" + ")), QStringLiteral(" + "));
    // An empty input gets no brackets either.
    EXPECT_EQ(pseudoText(QString()), QString());
}

TEST(PseudoText, UntranslatedMeansTwoPlainLettersInARow) {
    EXPECT_TRUE(looksUntranslated(QStringLiteral("Start")));
    // The accented part does not hide the plain "ok" at the end.
    EXPECT_TRUE(looksUntranslated(QStringLiteral("[Ţĥé ĝåɱé] ok")));
    EXPECT_FALSE(looksUntranslated(QStringLiteral("7 x 3 = 21")));
    // The "&" before a letter does not count as a plain letter.
    EXPECT_FALSE(looksUntranslated(QStringLiteral("&Öþţîöñš")));
}

namespace {
// Stands for the catalogues: knows two texts of the context "Board".
class KnownTexts final : public QTranslator {
public:
    // Looks texts up by a "context|source" key. The two known pairs come back as their source with
    // "#" in front, which keeps their placeholders. Any other pair gets an empty string.
    QString translate(const char* context, const char* source, const char*, int) const override {
        const QString key = QString::fromUtf8(context) + u'|' + QString::fromUtf8(source);
        return key == QStringLiteral("Board|Score %1") || key == QStringLiteral("Board|%n problems left")
                   ? QStringLiteral("#") + QString::fromUtf8(source)
                   : QString();
    }
    bool isEmpty() const override { return false; }
};
} // namespace

TEST(PseudoTranslator, TranslatesWhatTheCataloguesKnowAndKeepsArguments) {
    QCoreApplication& app = *QCoreApplication::instance();
    PseudoTranslator pseudo(new KnownTexts, nullptr);
    app.installTranslator(&pseudo);
    // arg() runs after translation, so "113" only shows if "%1" came through the pseudo text
    // unchanged.
    const QString score = QCoreApplication::translate("Board", "Score %1").arg(113);
    EXPECT_TRUE(score.contains(QStringLiteral("113")));
    EXPECT_FALSE(looksUntranslated(score)) << score.toStdString();
    // The count 3 must replace "%n" in the pseudo text.
    const QString left = QCoreApplication::translate("Board", "%n problems left", nullptr, 3);
    EXPECT_TRUE(left.contains(u'3'));
    EXPECT_FALSE(left.contains(QStringLiteral("%n")));
    // A text no catalogue holds (no tr(), or read under another context) stays English, which
    // is what a walk over a pseudo-language screen looks for.
    EXPECT_EQ(QCoreApplication::translate("Screen", "Score %1"), QStringLiteral("Score %1"));
    // Removed here so the English expected in the later tests holds.
    app.removeTranslator(&pseudo);
}

TEST(Translations, MissingCatalogueRunsInEnglishAndSaysWhy) {
    QCoreApplication& app = *QCoreApplication::instance();
    QTemporaryDir dir;
    for (const auto& [code, name] : {std::pair{"en", "English"}, {"de", "Deutsch"}, {"pseudo", "pseudo"}}) {
        QString problem;
        // The temporary folder is empty, so every code fails, "en" and "pseudo" as well.
        EXPECT_FALSE(installLanguage(app, code, dir.path().toStdString(), &problem));
        EXPECT_TRUE(problem.contains(QStringLiteral("zentaro_%1.qm").arg(QLatin1String(code)))) << problem.toStdString();
        EXPECT_TRUE(problem.contains(QLatin1String(name))) << problem.toStdString();
    }
    // A failed install must leave no translator behind.
    EXPECT_EQ(QCoreApplication::translate("Board", "Score %1"), QStringLiteral("Score %1"));
}

// Qt's own dialogs speak the child's language too, where the system has Qt's catalogue of it.
TEST(Translations, QtOwnTextsFollowTheLanguage) {
    EXPECT_EQ(loadQtLanguage("en"), nullptr);
    EXPECT_EQ(loadQtLanguage("pseudo"), nullptr);
    EXPECT_EQ(loadQtLanguage("xx"), nullptr);
    for (const auto& [code, cancel] : {std::pair{"de", "Abbrechen"}, {"es", "Cancelar"}}) {
        std::unique_ptr<QTranslator> qt = loadQtLanguage(code);
        // Skipping returns from the whole test, so a missing German catalogue also leaves Spanish
        // unchecked.
        if (!qt) GTEST_SKIP() << "Qt's own catalogues are not installed (qt6-translations-l10n)";
        EXPECT_EQ(qt->translate("QPlatformTheme", "Cancel"), QString::fromUtf8(cancel));
    }
}

TEST(Translations, LanguageChoiceIsKeptBesideTheSize) {
    QTemporaryDir dir;
    useSizeSettingsFile(dir.filePath(QStringLiteral("settings.ini")));
    // A new settings file has no choice in it yet, so it reads back as "system".
    EXPECT_EQ(storedLanguageChoice(), "system");
    storeLanguageChoice("es");
    EXPECT_EQ(storedLanguageChoice(), "es");
    storeSizeChoice(150);
    // Storing the size in the same file must not drop the language.
    EXPECT_EQ(storedLanguageChoice(), "es");
    EXPECT_EQ(storedSizeChoice(), 150);
    storeLanguageChoice("klingon");
    // A code that is not a known language reads back as "system".
    EXPECT_EQ(storedLanguageChoice(), "system");
    useSizeSettingsFile(QString());
}
