#pragma once
#include "games/numprops/level_table.h"
#include "games/numprops/problem_draw.h"
#include "games/numprops/riddle_file.h"
#include "ui/boards/numprops/choice_squares.h"
#include "ui/boards/numprops/property_boxes.h"
#include "ui/boards/numprops/riddle_panel.h"
#include "ui/boards/numprops/typed_answer_entry.h"
#include "core/app_state.h"
#include "ui/boards/sidegame/side_game_screen.h"

#include <array>
#include <filesystem>
#include <optional>

class QTextEdit;

namespace zentaro {

// The flask of tovanix: squares rise two steps at a time and pop above its neck line.
FlaskGeometry tovanixFlaskGeometry();

// `number_prop_form`, the one game screen of tovanix, at game_code -1..7 (levels one to
// nine): the number in the cube with its property check boxes, or a riddle with five purple
// squares or a typed answer; ten-problem, time-trial and combat games.
class NumberPropForm final : public SideGameScreen, public SideBoard {
    Q_OBJECT
public:
    explicit NumberPropForm(ShellContext& context);

    static bool hasScreen(int game_code) { return propertiesLevelForGameCode(game_code) != nullptr; }

    int level() const { return level_->level; }
    const std::optional<PropertiesProblem>& problem() const { return problem_; }
    const RiddleLoadResult& riddles() const { return riddles_; }
    const std::vector<int>& drawnSoFar() const { return history_.values(); }

    // Tests point the riddle reader at their own folder when the working directory has no file.
    static void setRiddleFallbackFolder(std::optional<std::filesystem::path> folder);
    // Pause between the steps of the riddle panel's widening (50 ms; tests use 0).
    static void setWideningPauseMs(int ms);

    // Controls named as in the design; index k of an array is property "index".
    QTextEdit* definitions_textbox = nullptr;
    std::array<QTextEdit*, 4> show_explanation_textbox{};
    QLabel* instruction_two_label = nullptr;
    QLabel* why_wrong_label = nullptr;      // under the board: why the last pick was wrong
    std::array<QAction*, 9> level_items{};

    void onSquareClicked(int k);
    void onPropertyClicked(int box);
    // The answer box, OK and ERASE of the typed-answer level.
    TypedAnswerEntry& typedEntry() { return *typed_; }
    // The cube and the five purple squares.
    ChoiceSquares& squares() { return *squares_; }
    // The six property boxes of the number levels.
    PropertyBoxes& boxes() { return *boxes_; }

protected:
    void resetProblem() override;
    void drawProblem() override;
    void startReveal() override;
    void revealTick() override;
    void showAnswerControls() override;
    bool problemLost() const override;
    void setAnswersClickable(bool on) override;
    void onBuzzedIn(CombatPlayer p) override;
    QString buzzInstruction(CombatPlayer p) const override;
    void disableAnswerEntry() override;
    void onStealOpened(bool timed_out) override;
    void showRightAnswer(ShowReason reason) override;
    void hideAnswerControls() override;
    QString screenTitle() const override;
    QList<QWidget*> answerControls() const override;
    QList<QWidget*> readingBefore() const override;
    QList<QWidget*> readingAfter() const override;
    bool pickAnswer(int n) override;
    void addAnswerKeys(InputTable& keys) override;
    QString problemAnnouncement() const override;

private:
    static SideGameSetup setupFor(const AppState& state);
    void buildControls();
    void buildMenus();
    void judgeTypedAnswer(int value);
    bool riddleLevel() const { return level_->problem == PropertiesProblemKind::Riddle; }
    bool fiveChoices() const { return level_->answer_by == PropertiesAnswerMode::FiveChoices; }
    bool typedAnswer() const { return level_->answer_by == PropertiesAnswerMode::TypedNumber; }
    bool propertyHolds(int box) const;
    // Shows why a pick is wrong under the board; returns the words to add to its announcement.
    QString sayWhyWrong(const std::string& line);

    const PropertiesLevel* level_;
    RiddleLoadResult riddles_;
    DrawHistory history_;
    std::optional<PropertiesProblem> problem_;
    bool riddles_missing_ = false;
    RiddlePanel riddle_panel_;  // the cube widening into the riddle
    TypedAnswerEntry* typed_ = nullptr;
    ChoiceSquares* squares_ = nullptr;
    PropertyBoxes* boxes_ = nullptr;
};

} // namespace zentaro
