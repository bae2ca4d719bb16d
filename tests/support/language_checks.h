#pragma once
// Screens in another language: the build tree's catalogues installed for a test's lifetime, and
// a walk that finds every text a player or a screen reader meets that stayed English.
#include "test_assets.h"
#include "ui/kit/translations.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

#include <memory>
#include <stdexcept>
#include <string>

namespace zentaro::testing {

// Installs `code`'s catalogue from the build tree (the one every program reads), and its way of
// writing numbers and dates, until it dies. Build the screens after it: they take their texts
// when they are made.
class ScopedLanguage {
public:
    explicit ScopedLanguage(const std::string& code) {
        QString problem;
        translator_ = loadLanguage(code, buildTreeShareFolder() / "zentaro", &problem);
        if (!translator_) throw std::runtime_error(problem.toStdString());
        QCoreApplication::installTranslator(translator_.get());
        QLocale::setDefault(languageLocale(code));
    }
    ~ScopedLanguage() {
        QCoreApplication::removeTranslator(translator_.get());
        QLocale::setDefault(previous_locale_);
    }
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;

private:
    std::unique_ptr<QTranslator> translator_;
    QLocale previous_locale_;
};

// Every text under `root` (labels, buttons, menus and their items, titles, tips, entries' hints,
// text boxes, screen-reader names and descriptions) that still has plain English words, as
// "object name: text". Under the pseudo-language that is a text no catalogue holds. `ignore`
// lists words put into texts from outside (a player's name), taken out before looking.
inline QStringList untranslatedTexts(QWidget* root, const QStringList& ignore = {}) {
    QStringList found;
    auto check = [&](const QObject* o, QString text) {
        for (const QString& i : ignore) text.remove(i);
        if (looksUntranslated(text))
            found << (o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName()) +
                         QStringLiteral(": ") + text;
    };
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (w->isWindow()) check(w, w->windowTitle());
        check(w, w->toolTip());
        check(w, w->accessibleName());
        check(w, w->accessibleDescription());
        if (auto* l = qobject_cast<QLabel*>(w)) check(w, l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) check(w, b->text());
        if (auto* e = qobject_cast<QLineEdit*>(w)) check(w, e->placeholderText());
        if (auto* t = qobject_cast<QTextEdit*>(w)) check(w, t->toPlainText());
        if (auto* g = qobject_cast<QGroupBox*>(w)) check(w, g->title());
        if (auto* m = qobject_cast<QMenu*>(w)) check(w, m->title());
    }
    for (QAction* a : root->findChildren<QAction*>()) {
        check(a, a->text());
        check(a, a->toolTip() == QString(a->text()).remove(u'&') ? QString() : a->toolTip());
    }
    return found;
}

} // namespace zentaro::testing
