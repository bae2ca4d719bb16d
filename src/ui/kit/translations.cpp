/*
 * Loads and installs the running language's translators and locale, and builds the
 * pseudo-language's texts. installLanguage reads the program's catalogue through loadLanguage,
 * sets the default QLocale to match whether or not the load succeeded, then adds Qt's own
 * catalogue when the system has one. For the pseudo-language, the loaded catalogue is wrapped in a
 * PseudoTranslator, which only asks whether a text is known and returns pseudoText of it. The
 * language choice is kept in the same settings as the window size.
 */
#include "ui/kit/translations.h"

#include "core/language.h"
#include "ui/kit/window_scale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>

#include <algorithm>

namespace zentaro {

namespace {
constexpr char kLanguageKey[] = "window/language";  // beside "window/size"

// Maps an ASCII letter, by its position in the alphabet, to the entry at that index of the
// matching table; any other character comes back unchanged.
QChar accented(QChar c) {
    static const QString lower = QStringLiteral("åƀçđéƒĝĥîĵķļɱñöþǫŕšţûṽŵẋýž");
    static const QString upper = QStringLiteral("ÅƁÇÐÉƑĜĤÎĴĶĻṀÑÖÞǪŔŠŢÛṼŴẊÝŽ");
    const char16_t u = c.unicode();
    if (u >= 'a' && u <= 'z') return lower.at(u - 'a');
    if (u >= 'A' && u <= 'Z') return upper.at(u - 'A');
    return c;
}

// One line: its letters accented, the markup kept, the filler counted from its letters.
QString pseudoLine(const QString& line) {
    QString out;
    int letters = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == u'<') {  // a rich-text tag
            const qsizetype end = line.indexOf(u'>', i);
            // A '<' with no '>' after it is not taken as a tag; it falls through as an ordinary
            // character.
            if (end > i) {
                out += line.mid(i, end - i + 1);
                i = end;
                continue;
            }
        }
        if (c == u'&' && i + 1 < line.size()) {
            const qsizetype semi = line.indexOf(u';', i);
            // The sequence is kept as an entity only when a letter follows '&', the ';' comes
            // within 8 characters, and only letters or digits lie between; anything else is
            // treated as a mnemonic.
            if (semi > i + 1 && semi - i <= 8 && line.at(i + 1).isLetter()) {
                bool entity = true;  // &amp; &nbsp; ...
                for (qsizetype k = i + 1; k < semi; ++k) entity = entity && line.at(k).isLetterOrNumber();
                if (entity) {
                    out += line.mid(i, semi - i + 1);
                    i = semi;
                    continue;
                }
            }
            out += c;  // a mnemonic's letter or "&&" stays, so Alt+letter is the same key
            out += line.at(++i);
            // The mnemonic's character is counted even though it stays unaccented, so the filler
            // covers it too.
            ++letters;
            continue;
        }
        // %n, %1, %12 and %L1 are copied whole; a '%' followed by anything else goes on as an
        // ordinary character.
        if (c == u'%' && i + 1 < line.size()) {
            qsizetype k = i + 1;
            if (line.at(k) == u'L' && k + 1 < line.size() && line.at(k + 1).isDigit()) ++k;
            if (line.at(k) == u'n') {
                out += line.mid(i, k - i + 1);
                i = k;
                continue;
            }
            if (line.at(k).isDigit()) {
                while (k + 1 < line.size() && line.at(k + 1).isDigit()) ++k;
                out += line.mid(i, k - i + 1);
                i = k;
                continue;
            }
        }
        if (c.isLetter()) ++letters;
        out += accented(c);
    }
    static const QString filler = QStringLiteral(" ļöŕéɱ îþšûɱ đöļöŕ šîţ åɱéţ çöñšéçţéţûŕ");
    // This is two fifths of the letters, rounded up: "The game" has 7 letters, so (14 + 4) / 5 = 3
    // filler characters; the filler repeats from its start when a line needs more than it holds.
    const int extra = (letters * 2 + 4) / 5;
    QString tail;
    for (int k = 0; k < extra; ++k) tail += filler.at(k % filler.size());
    return out + tail;
}
} // namespace

QString pseudoText(const QString& text) {
    bool any_letter = false;
    for (QChar c : text) any_letter = any_letter || c.isLetter();
    // A text with no letters, such as a bare number, stays exactly as it is, without brackets.
    if (!any_letter) return text;
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        if (!line.trimmed().isEmpty()) line = pseudoLine(line);
    }
    return u'[' + lines.join(u'\n') + u']';
}

bool looksUntranslated(const QString& text) {
    // Rich-text tags and entities are markup, not words.
    static const QRegularExpression markup(QStringLiteral("<[^>]*>|&[A-Za-z0-9#]+;"));
    QString words = text;
    // Markup becomes a space rather than nothing, so letters on the two sides of a tag never join
    // into one run.
    words.replace(markup, QStringLiteral(" "));
    int run = 0;
    for (QChar c : words) {
        const char16_t u = c.unicode();
        const bool ascii_letter = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
        run = ascii_letter ? run + 1 : 0;
        if (run >= 2) return true;
    }
    return false;
}

PseudoTranslator::PseudoTranslator(QTranslator* known, QObject* parent) : QTranslator(parent), known_(known) {
    // Parenting `known` to this translator makes the wrapper delete the wrapped catalogue along
    // with itself.
    known_->setParent(this);
}

QString PseudoTranslator::translate(const char* context, const char* source_text, const char* disambiguation,
                                    int n) const {
    if (!source_text || !*source_text) return {};
    // An empty answer makes Qt show the source text as it is, so texts the catalogues lack stay in
    // plain letters.
    if (known_->translate(context, source_text, disambiguation, n).isEmpty()) return {};
    return pseudoText(QString::fromUtf8(source_text));
}

std::filesystem::path catalogueFile(const std::filesystem::path& data_folder, const std::string& code) {
    return data_folder / "translations" / ("zentaro_" + code + ".qm");
}

std::unique_ptr<QTranslator> loadLanguage(const std::string& code, const std::filesystem::path& data_folder,
                                          QString* problem) {
    auto translator = std::make_unique<QTranslator>();
    const std::filesystem::path file = catalogueFile(data_folder, code);
    if (!translator->load(QString::fromStdString(file.string()))) {
        if (problem) {
            const std::string_view name = code == kPseudoLanguage ? kPseudoLanguage : languageName(code);
            *problem = QStringLiteral("the %1 texts (%2) could not be read; the game speaks English")
                           .arg(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
                                QString::fromStdString(file.string()));
        }
        return nullptr;
    }
    // The pseudo catalogue is loaded like any other and then wrapped; the wrapper takes ownership
    // of it.
    if (code == kPseudoLanguage) return std::make_unique<PseudoTranslator>(translator.release(), nullptr);
    return translator;
}

std::unique_ptr<QTranslator> loadQtLanguage(const std::string& code) {
    if (code == kEnglish || code == kPseudoLanguage) return nullptr;
    auto translator = std::make_unique<QTranslator>();
    // A system folder of Qt's, not one other accounts write.
    if (!translator->load(QStringLiteral("qtbase_") + QString::fromStdString(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return nullptr;
    }
    return translator;
}

QLocale languageLocale(const std::string& code) {
    const bool shipped = std::find(kLanguages.begin(), kLanguages.end(), code) != kLanguages.end();
    QLocale locale(QString::fromStdString(shipped ? code : std::string(kEnglish)));
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

bool installLanguage(QCoreApplication& app, const std::string& code, const std::filesystem::path& data_folder,
                     QString* problem) {
    std::unique_ptr<QTranslator> translator = loadLanguage(code, data_folder, problem);
    // Without its catalogue the program speaks English, and writes its numbers so too.
    QLocale::setDefault(languageLocale(translator ? code : std::string(kEnglish)));
    if (!translator) return false;
    translator->setParent(&app);
    app.installTranslator(translator.release());
    // Qt's catalogue is optional: without it the function still reports success.
    if (std::unique_ptr<QTranslator> qt = loadQtLanguage(code)) {
        qt->setParent(&app);
        app.installTranslator(qt.release());
    }
    return true;
}

std::string storedLanguageChoice() {
    const auto settings = openSizeSettings();
    // Reading and writing both pass the value through parseStoredLanguage, so the same rule
    // applies in each direction.
    return parseStoredLanguage(settings->value(QString::fromLatin1(kLanguageKey)).toString().toStdString());
}

void storeLanguageChoice(const std::string& choice) {
    const auto settings = openSizeSettings();
    settings->setValue(QString::fromLatin1(kLanguageKey), QString::fromStdString(parseStoredLanguage(choice)));
    settings->sync();
}

} // namespace zentaro
