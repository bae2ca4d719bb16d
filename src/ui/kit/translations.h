#pragma once
// The running language's catalogue: loaded from the program's data folder (beside its sounds)
// and installed before the first window, so every tr() text comes out in that language. In the
// pseudo-language each text the catalogues know is lengthened by two fifths and accented, which
// shows both a text no catalogue will ever translate (plain letters: no tr(), or a context
// lupdate read differently) and one cut off (its end bracket lost).
#include <QLocale>
#include <QString>
#include <QTranslator>

#include <filesystem>
#include <memory>
#include <string>

class QCoreApplication;

namespace zentaro {

// "Ţĥé ĝåɱé" from "The game": ASCII letters accented, a tail of filler making each line two
// fifths longer, the whole in [ ]. %1 / %n / %L1 arguments, &-mnemonic letters, rich-text tags
// and entities stay as they are; a text without letters is returned unchanged.
QString pseudoText(const QString& text);

// True when `text` has two plain ASCII letters in a row: what a walk over a pseudo-language
// screen reports as left untranslated (names and numbers put into a text are not letters of
// the text, so tests keep them out of the walk).
bool looksUntranslated(const QString& text);

// `known` answers for every text the catalogues hold (zentaro_pseudo.qm is made from them with
// every text marked, so an unfinished one answers too); the texts it knows come out as
// pseudoText, the others as they are.
class PseudoTranslator final : public QTranslator {
public:
    PseudoTranslator(QTranslator* known, QObject* parent);
    QString translate(const char* context, const char* source_text, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }

private:
    QTranslator* known_;
};

// The catalogue file of `code` in a program's data folder: <data>/translations/zentaro_<code>.qm.
std::filesystem::path catalogueFile(const std::filesystem::path& data_folder, const std::string& code);

// The translator of `code` (a shipped code or "pseudo") read from
// `data_folder`, not yet installed; null, with `problem` saying why, when it cannot be read.
std::unique_ptr<QTranslator> loadLanguage(const std::string& code, const std::filesystem::path& data_folder,
                                          QString* problem = nullptr);

// Qt's own catalogue of `code` from Qt's translations folder; null for English, the
// pseudo-language, or when the system has none.
std::unique_ptr<QTranslator> loadQtLanguage(const std::string& code);

// How the language `code` writes numbers and dates ("12,5" and "14.12.2026" in German); the
// pseudo-language writes them as English does. Numbers are written without thousands
// separators, as the scores beside them are.
QLocale languageLocale(const std::string& code);

// Installs the language `code` (a shipped code or "pseudo") into `app` and makes its locale
// the default one, so numbers and dates follow the texts. English's catalogue holds only the
// plural forms of its "%n" texts.
// The pseudo-language reads the catalogue "pseudo".
// When a catalogue is missing or unreadable the program runs in English and `problem` says why.
// Qt's own texts (the file and print dialogs, a text box's menu) come from Qt's catalogue of the
// language where the system has it (Debian's qt6-translations-l10n), else they stay English.
bool installLanguage(QCoreApplication& app, const std::string& code, const std::filesystem::path& data_folder,
                     QString* problem = nullptr);

// Settings > Language, kept beside the Size choice: a shipped code or "system".
std::string storedLanguageChoice();
void storeLanguageChoice(const std::string& choice);

} // namespace zentaro
