/*
 * Builds the Options and Settings menus on a window's menu bar and keeps their check marks in step
 * with the shared state and the stored choices. Each item's handler writes one setting, either
 * into context_.state (game kind, sound, hint delay, flask graphics) or into stored settings
 * (size, language, class folder), then calls syncFromState, which rebuilds every check mark from
 * those sources. A change of game kind, and of hint delay where the config asks for it, calls the
 * reopen callback. Size, language and class folder changes wait for the next start, and a message
 * says so.
 */
#include "settings_menus.h"

#include "core/class_folder.h"
#include "ui/screens/shell_context.h"
#include "core/window_layout.h"
#include "ui/kit/window_scale.h"
#include "core/language.h"
#include "ui/kit/translations.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace zentaro {

namespace {
// Every item is made checkable so syncFromState can mark the current choice; items of one group
// share this object name and differ only by the property set on them.
QAction* checkable(QMenu* menu, const QString& caption, const char* name) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    a->setCheckable(true);
    return a;
}
} // namespace

SettingsMenus::SettingsMenus(QMenuBar* bar, ShellContext& context, Config config, std::function<void()> reopen,
                             std::function<void(bool)> flask_changed)
    : QObject(bar), context_(context), reopen_(std::move(reopen)), flask_changed_(std::move(flask_changed)) {
    options_menu = bar->addMenu(tr("&Options"));
    options_menu->setObjectName("options_menu");
    ten_problem_item = checkable(options_menu, tr("Ten Problem Game"), "ten_problem_item");
    time_trial_item = checkable(options_menu, config.time_trial_caption, "time_trial_item");
    connect(ten_problem_item, &QAction::triggered, this, [this] { chooseKind(GameKind::ten_problem); });
    connect(time_trial_item, &QAction::triggered, this, [this] { chooseKind(GameKind::time_trial); });
    if (config.combat_item) {
        combat_item = checkable(options_menu, config.combat_caption, "combat_item");
        // When the allowed check refuses, Qt has already toggled the item's check; syncFromState
        // puts it back to the unchanged kind.
        connect(combat_item, &QAction::triggered, this, [this, allowed = config.combat_allowed] {
            if (allowed && !allowed()) {
                syncFromState();
                return;
            }
            chooseKind(GameKind::combat);
        });
    }

    settings_menu = bar->addMenu(tr("&Settings"));
    settings_menu->setObjectName("settings_menu");
    QMenu* sound = settings_menu->addMenu(tr("&Sound"));
    sound_on_item = checkable(sound, tr("On"), "sound_on_item");
    sound_off_item = checkable(sound, tr("Off"), "sound_off_item");
    // Both items write the one flag, and syncFromState then checks exactly one of them, so
    // clicking the already-checked item, which Qt unchecks, leaves it checked.
    auto setSound = [this](bool on) {
        context_.state.sound_on = on;
        syncFromState();
    };
    connect(sound_on_item, &QAction::triggered, this, [setSound] { setSound(true); });
    connect(sound_off_item, &QAction::triggered, this, [setSound] { setSound(false); });

    // With no hint delay menu, hints is null, the loop stops at once and no item is stored;
    // syncFromState skips null entries.
    QMenu* hints = config.hint_delay_menu ? settings_menu->addMenu(tr("&Hint Delay")) : nullptr;
    for (int i = 0; hints && i < kHintDelayItems; ++i) {
        QAction* a = checkable(hints, QString::fromStdString(hintDelayItemCaption(i)), "hint_delay_item");
        a->setProperty("index", i);
        hint_delay_items[static_cast<std::size_t>(i)] = a;
        // The order matters: the state is updated and the checks refreshed before the signal
        // carries the new delay and before any reopen.
        connect(a, &QAction::triggered, this, [this, i, reopens = config.hint_delay_reopens] {
            chooseHintDelay(context_.state, hintDelayForItem(i));
            syncFromState();
            emit hintDelayChanged(context_.state.hint_delay);
            if (reopens && reopen_) reopen_();
        });
    }

    QMenu* flask = settings_menu->addMenu(tr("&Flask Graphics"));
    flask_on_item = checkable(flask, tr("On"), "flask_on_item");
    flask_off_item = checkable(flask, tr("Off"), "flask_off_item");
    // The flask callback, if given, runs after the checks are refreshed and gets the new value.
    auto setFlask = [this](bool on) {
        context_.state.flask_graphics_on = on;
        syncFromState();
        if (flask_changed_) flask_changed_(on);
    };
    connect(flask_on_item, &QAction::triggered, this, [setFlask] { setFlask(true); });
    connect(flask_off_item, &QAction::triggered, this, [setFlask] { setFlask(false); });
    addSizeMenu();
    addLanguageMenu();
    class_folder_item = settings_menu->addAction(tr("&Class Folder..."));
    class_folder_item->setObjectName("class_folder_item");
    connect(class_folder_item, &QAction::triggered, this, &SettingsMenus::chooseClassFolder);
    syncFromState();
}

void SettingsMenus::addSizeMenu() {
    size_menu = settings_menu->addMenu(tr("Si&ze"));
    size_menu->setObjectName("size_menu");
    // Steps too big for this screen cannot be chosen.
    const int fits = largestFittingStep(settings_menu->parentWidget() ? settings_menu->parentWidget()->window() : nullptr);
    for (std::size_t i = 0; i < size_items.size(); ++i) {
        // The slot at index kSizeSteps.size() becomes the Fit screen item carrying kFitScreen,
        // which is always enabled. Earlier slots carry step percentages, enabled only up to fits:
        // if fits were 125, a 150 step would be greyed out.
        const bool fit = i == kSizeSteps.size();
        const int choice = fit ? kFitScreen : kSizeSteps[i];
        QAction* a = checkable(size_menu, fit ? tr("Fit screen") : tr("%1 %").arg(choice),
                               "size_item");
        a->setProperty("size", choice);
        a->setEnabled(fit || choice <= fits);
        size_items[i] = a;
        connect(a, &QAction::triggered, this, [this, choice] { chooseSize(choice); });
    }
}

void SettingsMenus::chooseSize(int choice) {
    // The old choice is compared before storing, so the restart message appears only for a real
    // change; choosing the current size again stays silent.
    const bool changed = storedSizeChoice() != choice;
    storeSizeChoice(choice);
    syncFromState();
    if (changed)
        context_.dialogs.message(Dialogs::Icon::information, tr("Size"),
                                 tr("The game will have its new size the next time it starts."));
}

void SettingsMenus::addLanguageMenu() {
    language_menu = settings_menu->addMenu(tr("&Language"));
    language_menu->setObjectName("language_menu");
    for (std::size_t i = 0; i < language_items.size(); ++i) {
        // Each language by its own name, so a child finds theirs whatever the screen speaks.
        const std::string choice = i == 0 ? std::string(kSystemLanguage) : std::string(kLanguages[i - 1]);
        const std::string_view own = languageName(choice);
        QAction* a = checkable(language_menu,
                               i == 0 ? tr("Same as the computer")
                                      : QString::fromUtf8(own.data(), static_cast<qsizetype>(own.size())),
                               "language_item");
        a->setProperty("language", QString::fromStdString(choice));
        language_items[i] = a;
        connect(a, &QAction::triggered, this, [this, choice] { chooseLanguage(choice); });
    }
}

void SettingsMenus::chooseLanguage(const std::string& choice) {
    const bool changed = storedLanguageChoice() != choice;
    storeLanguageChoice(choice);
    syncFromState();
    if (changed)
        context_.dialogs.message(Dialogs::Icon::information, tr("Language"),
                                 tr("The game will speak its new language the next time it starts."));
}

void SettingsMenus::chooseClassFolder() {
    const QString title = tr("Class Folder");
    // The folder dialog opens on the current class folder. An empty result is taken as a cancel,
    // and nothing is stored.
    const QString chosen = context_.dialogs.chooseFolder(title, QString::fromStdString(context_.class_folder.string()));
    if (chosen.isEmpty()) return;
    // If storing fails, a warning replaces the success message and nothing else changes.
    if (!storeClassFolderForAccount(chosen.toStdString())) {
        context_.dialogs.message(Dialogs::Icon::exclamation, title,
                                 tr("The class folder could not be stored in your settings."));
        return;
    }
    context_.dialogs.message(Dialogs::Icon::information, title,
                             tr("From the next time the game starts, results are kept in the class folder %1.")
                                 .arg(chosen));
}

void SettingsMenus::chooseKind(GameKind kind) {
    // The checks are refreshed before reopening, so they already show whatever kind chooseGameKind
    // settled on.
    chooseGameKind(context_.state, kind);
    syncFromState();
    if (reopen_) reopen_();
}

// Every mark is derived afresh from state and storage rather than from Qt's own toggling, which is
// why each handler ends here. The items without null checks must all exist before the first call.
void SettingsMenus::syncFromState() {
    const AppState& s = context_.state;
    const GameKind kind = gameKind(s);
    ten_problem_item->setChecked(kind == GameKind::ten_problem);
    time_trial_item->setChecked(kind == GameKind::time_trial);
    if (combat_item) combat_item->setChecked(kind == GameKind::combat);
    sound_on_item->setChecked(s.sound_on);
    sound_off_item->setChecked(!s.sound_on);
    for (int i = 0; i < kHintDelayItems; ++i)
        if (QAction* a = hint_delay_items[static_cast<std::size_t>(i)]) a->setChecked(hintDelayItemChecked(i, s.hint_delay));
    flask_on_item->setChecked(s.flask_graphics_on);
    flask_off_item->setChecked(!s.flask_graphics_on);
    const int size = storedSizeChoice();
    // The size items are matched by their "size" property, so the Fit screen item is checked when
    // the stored choice is kFitScreen.
    for (QAction* a : size_items) a->setChecked(a->property("size").toInt() == size);
    const QString language = QString::fromStdString(storedLanguageChoice());
    for (QAction* a : language_items) a->setChecked(a->property("language").toString() == language);
}

} // namespace zentaro
