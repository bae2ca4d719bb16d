#include "fixture.h"
#include "player_click.h"
#include "shell_fixture.h"
#include "suite_settings.h"
#include "zentaro_profile.h"

#include "classview/class_charts.h"
#include "classview/class_command_line.h"
#include "classview/class_pdf.h"
#include "classview/class_window.h"
#include "shell/score_screen.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QTimer>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenuBar>
#include <QProcess>
#include <QScatterSeries>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QTableView>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace zentaro;
using namespace zentaro::classview;
using zentaro::classview::testing::writeFile;
using zentaro::classview::testing::writeFixture;

namespace {

std::vector<QString> column(QTableView* t, int c) {
    std::vector<QString> out;
    for (int r = 0; r < t->model()->rowCount(); ++r) out.push_back(t->model()->index(r, c).data().toString());
    return out;
}

std::string readAll(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll().toStdString();
}

// What poppler reads from a PDF: its page count and text.
struct PdfText {
    int pages = 0;
    QString text;
};
PdfText readPdf(const QString& path) {
    PdfText r;
    const std::string bytes = readAll(path);
    for (std::size_t at = bytes.find("/Type /Page"); at != std::string::npos; at = bytes.find("/Type /Page", at + 1))
        if (bytes.compare(at, 12, "/Type /Pages") != 0) ++r.pages;
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(20000)) << "pdftotext (poppler-utils, installed by scripts/setup-debian)";
    r.text = QString::fromUtf8(p.readAllStandardOutput());
    return r;
}

class ClassWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeFixture(dir.path());
        window = std::make_unique<ClassWindow>(dir.path().toStdString(), [] { return QDate(2026, 2, 10); });
        window->show();
        table = window->table();
    }
    template <typename T>
    T* child(const char* name) {
        T* c = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    QTemporaryDir dir;
    std::unique_ptr<ClassWindow> window;
    QTableView* table = nullptr;
};

// Every player is listed by name (sorted), Latin-1 names read as letters, with the footnote.
TEST_F(ClassWindowTest, ListsEveryPlayerWithFootnote) {
    EXPECT_EQ(window->windowTitle(), "Class Results");
    EXPECT_EQ(column(table, 0), (std::vector<QString>{"=cmd", "Ann", "Bob", "Cy", QString::fromUtf8("Jörg")}));
    const int best = ClassTableModel::programColumn(Program::zentaro, 3);
    EXPECT_EQ(table->model()->headerData(best, Qt::Horizontal).toString(), "Zentaro\nbest");
    EXPECT_EQ(column(table, best), (std::vector<QString>{"500", "850", "400", "", ""}));
    EXPECT_EQ(column(table, ClassTableModel::programColumn(Program::tovanix, 5)),
              (std::vector<QString>{"", "NOVICE", "MATH GENIUS", "VETERAN", "LEARNER"}));
    EXPECT_EQ(column(table, ClassTableModel::programColumn(Program::zentaro, 2))[1], "3 Numbers, level 2");
    EXPECT_TRUE(window->footnote().endsWith("2 lines could not be read.")) << window->footnote().toStdString();
    EXPECT_TRUE(window->footnote().startsWith("5 players in ")) << window->footnote().toStdString();
}

// A click on a column's header sorts by it; a second click turns the order round.
TEST_F(ClassWindowTest, SortsByAnyColumn) {
    const int best = ClassTableModel::programColumn(Program::zentaro, 3);
    QHeaderView* header = table->horizontalHeader();
    const QPoint at(header->sectionViewportPosition(best) + header->sectionSize(best) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    const auto ascending = column(table, 0);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    const auto descending = column(table, 0);
    EXPECT_EQ(descending[0], "Ann");  // 850
    EXPECT_EQ(descending[1], "=cmd");  // 500
    EXPECT_EQ(descending[2], "Bob");   // 400
    EXPECT_EQ(ascending[4], "Ann");
}

// Typing in the search box keeps the matching names; the program and date choices refilter.
TEST_F(ClassWindowTest, SearchProgramAndDateFilters) {
    auto* search = child<QLineEdit>("name_search");
    QTest::keyClicks(search, "AN");
    EXPECT_EQ(column(table, 0), (std::vector<QString>{"Ann"}));
    search->clear();

    child<QComboBox>("program_filter")->setCurrentIndex(2);  // Tovanix
    EXPECT_TRUE(table->isColumnHidden(ClassTableModel::programColumn(Program::zentaro, 0)));
    EXPECT_FALSE(table->isColumnHidden(ClassTableModel::programColumn(Program::tovanix, 0)));
    EXPECT_EQ(table->model()->rowCount(), 4);

    child<QComboBox>("program_filter")->setCurrentIndex(0);
    child<QComboBox>("date_filter")->setCurrentIndex(2);  // this month: February 2026
    const ClassReport& r = window->report();
    ASSERT_EQ(r.players[0].name, "Ann");
    EXPECT_EQ(r.players[0].of(Program::zentaro).games, 3);
    EXPECT_EQ(r.players[1].of(Program::zentaro).games, 0);  // Bob played in December and January
    EXPECT_TRUE(window->footnote().contains("1 game has no readable date and is left out of the date range."));
    EXPECT_TRUE(window->footnote().contains("2026-02-01 to 2026-02-28"));
}

// A double-click on a player opens their chart: a tab per program played, a line per level.
TEST_F(ClassWindowTest, DoubleClickOpensThePlayersChart) {
    const QModelIndex annName = table->model()->index(1, 0);
    ASSERT_EQ(annName.data().toString(), "Ann");
    const QRect cell = table->visualRect(annName);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    ASSERT_EQ(window->findChildren<PlayerChartWindow*>().size(), 1);  // one window per double-click
    auto* chartWindow = window->findChild<PlayerChartWindow*>();
    EXPECT_EQ(chartWindow->windowTitle(), "Class Results - Ann");
    EXPECT_EQ(chartWindow->chartCount(), 2);
    auto* tabs = chartWindow->findChild<QTabWidget*>("program_tabs");
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), "Zentaro");
    EXPECT_EQ(tabs->tabText(1), "Tovanix");
    auto* zentaroChart = qobject_cast<QChartView*>(tabs->widget(0));
    ASSERT_NE(zentaroChart, nullptr);
    QStringList zentaroLines;
    for (QAbstractSeries* s : zentaroChart->chart()->series())
        if (s->name() != "ten-game average") zentaroLines << s->name();
    EXPECT_EQ(zentaroLines, (QStringList{"3 Numbers, level 1", "3 Numbers, level 2"}));
    delete chartWindow;

    // Enter on the current row does what the double-click does.
    table->setFocus();
    table->setCurrentIndex(table->model()->index(2, 0));
    QTest::keyClick(table, Qt::Key_Return);
    chartWindow = window->findChild<PlayerChartWindow*>();
    ASSERT_NE(chartWindow, nullptr);
    EXPECT_EQ(chartWindow->windowTitle(), "Class Results - Bob");
}

// The exports of the window write the rows shown; an unwritable file says so.
TEST_F(ClassWindowTest, ExportsWhatIsShown) {
    QTest::keyClicks(child<QLineEdit>("name_search"), "bob");
    const QString csv = dir.filePath("bob.csv");
    ASSERT_TRUE(window->exportCsv(csv));
    const std::string text = readAll(csv);
    EXPECT_NE(text.find("\r\n\"Bob\",2025-12-31,2026-02-01,3,"), std::string::npos) << text;
    EXPECT_EQ(text.find("Ann"), std::string::npos);
    QString error;
    EXPECT_FALSE(window->exportCsv(dir.filePath("no/such/folder.csv"), &error));
    EXPECT_EQ(error, "Could not write " + dir.filePath("no/such/folder.csv") + ".");
}

// The fixture's PDF: the summary page and a page per player, with the names, figures and footnote.
TEST(ClassPdfTest, SummaryThenAPagePerPlayer) {
    QTemporaryDir dir;
    writeFixture(dir.path());
    const ClassReport r = buildClassReport(dir.path().toStdString());
    std::vector<std::string> names;
    for (const PlayerRow& p : r.players) names.push_back(p.name);
    const QString pdf = dir.filePath("class.pdf");
    ASSERT_TRUE(writeClassPdf(pdf, r, collectGames(dir.path().toStdString(), names), dir.path(), "all dates"));
    const PdfText t = readPdf(pdf);
    EXPECT_EQ(t.pages, 6);
    for (const char* words : {"Class Results", "5 players, all dates.", "2 lines could not be read.", "MATH GENIUS",
                              "Zentaro: 4 games from 2026-01-30 to 2026-02-03", "=cmd", "Jörg", "Tovanix"})
        EXPECT_TRUE(t.text.contains(QString::fromUtf8(words))) << words;
    // One page each, in the summary's order: Ann's page comes before Bob's.
    EXPECT_LT(t.text.indexOf("\fAnn"), t.text.indexOf("\fBob"));

    QString error;
    EXPECT_FALSE(writeClassPdf(dir.filePath("none/class.pdf"), r, {}, dir.path(), "all dates", &error));
    EXPECT_TRUE(error.startsWith("Could not write " + dir.filePath("none/class.pdf"))) << error.toStdString();
}

struct CommandCase {
    const char* name;
    std::vector<std::string> args;  // after the program name; {dir} is the fixture's folder
    int code;
    const char* error;  // the start of what stderr says
    std::vector<const char*> written;
};

class CommandLine : public ::testing::TestWithParam<CommandCase> {};

// The command-line forms: exports without a window, and clear errors.
TEST_P(CommandLine, ExitCodeMessageAndFiles) {
    const CommandCase& c = GetParam();
    QTemporaryDir dir;
    writeFixture(dir.path());
    std::vector<std::string> args{"zentaro"};
    for (std::string a : c.args) {
        if (const auto at = a.find("{dir}"); at != std::string::npos) a.replace(at, 5, dir.path().toStdString());
        args.push_back(a);
    }
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    ::testing::internal::CaptureStderr();
    const std::optional<int> code = runClassReportCommand(static_cast<int>(argv.size()), argv.data(), "zentaro");
    const std::string err = ::testing::internal::GetCapturedStderr();
    if (c.code < 0) {
        EXPECT_FALSE(code.has_value());
        return;
    }
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(*code, c.code);
    EXPECT_EQ(err.rfind(c.error, 0), 0u) << err;
    for (const char* file : c.written) EXPECT_TRUE(QFile::exists(dir.filePath(file))) << file;
    if (QFile::exists(dir.filePath("c.csv"))) {
        EXPECT_EQ(readAll(dir.filePath("c.csv")).rfind("name,first_date,", 0), 0u);
    }
    if (QFile::exists(dir.filePath("c.pdf"))) {
        EXPECT_EQ(readPdf(dir.filePath("c.pdf")).pages, 6);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, CommandLine,
    ::testing::Values(
        CommandCase{"not_asked", {"--scale", "2"}, -1, "", {}},
        CommandCase{"csv", {"--class-report", "{dir}", "--csv", "{dir}/c.csv"}, 0, "", {"c.csv"}},
        CommandCase{"pdf_and_csv", {"--class-report", "{dir}", "--pdf", "{dir}/c.pdf", "--csv", "{dir}/c.csv"}, 0, "",
                    {"c.pdf", "c.csv"}},
        CommandCase{"missing_folder", {"--class-report", "{dir}/nowhere", "--csv", "{dir}/c.csv"}, 2,
                    "zentaro: --class-report: there is no folder ", {}},
        CommandCase{"unwritable_csv", {"--class-report", "{dir}", "--csv", "{dir}/no/c.csv"}, 1,
                    "zentaro: could not write ", {}},
        CommandCase{"unwritable_pdf", {"--class-report", "{dir}", "--pdf", "{dir}/no/c.pdf"}, 1,
                    "zentaro: Could not write ", {}},
        CommandCase{"pdf_without_file", {"--class-report", "{dir}", "--pdf"}, 2,
                    "zentaro: --pdf needs the name of the file to write", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the score screen's chart --------------------------------------------------------

class ScoreScreenChart : public ::testing::Test {
protected:
    ScoreScreenChart() : f(zentaroProfile()) {
        f.context.setFactory(ScreenId::score, [](ShellContext& c) { return new ScoreScreen(c); });
    }
    ScoreScreen* open(const std::string& log, bool saved) {
        f.writeLog(log);
        f.state.player_name = "Ann";
        f.state.player_first_name = "Ann";
        f.state.game_code = 5;
        f.state.time_trial = false;
        f.state.last_game_score = 1250;
        f.state.last_game_saved = saved;
        auto* s = static_cast<ScoreScreen*>(f.context.open(ScreenId::score));
        s->timer()->stop();
        return s;
    }
    static std::string history() {
        std::string log;
        for (int i = 1; i <= 24; ++i)
            log += "\"Ann\",\"01-01-2026\",5,#FALSE#," + std::to_string(i * 50) + ",15\r\n";
        log += "\"Ann\",\"01-01-2026\",6,#FALSE#,999,15\r\n\"Bob\",\"01-01-2026\",5,#FALSE#,999,15\r\n";
        return log + "\"Ann\",\"01-02-2026\",5,#FALSE#,1250,15\r\n";
    }
    zentaro::testing::ShellFixture f;
};

// The last 20 games of this level and kind, this game marked, the ten-game average beside.
TEST_F(ScoreScreenChart, LastTwentyGamesOfTheLevel) {
    ScoreScreen* s = open(history(), true);
    ASSERT_NE(s->chart(), nullptr);
    const ScoreChart& p = s->chart()->points();
    ASSERT_EQ(p.scores.size(), 20u);
    EXPECT_EQ(p.game_numbers.front(), 6);
    EXPECT_EQ(p.scores.front(), 300);
    EXPECT_EQ(p.scores.back(), 1250);
    EXPECT_DOUBLE_EQ(p.averages.back(), 1025.0);  // 800, 850, ... 1200, 1250
    EXPECT_EQ(p.marked, 19);
    QChart* chart = s->chart()->chart();
    ASSERT_EQ(chart->series().size(), 3);
    auto* games = qobject_cast<QLineSeries*>(chart->series()[1]);
    auto* marked = qobject_cast<QScatterSeries*>(chart->series()[2]);
    ASSERT_TRUE(games && marked);
    EXPECT_EQ(games->name(), "Your games");
    EXPECT_EQ(games->count(), 20);
    EXPECT_EQ(marked->name(), "This game");
    ASSERT_EQ(marked->count(), 1);
    EXPECT_EQ(marked->at(0), QPointF(25, 1250));
    EXPECT_EQ(s->findChild<QLabel*>("score_chart_label")->text(), "YOUR LAST\n20 GAMES");
    EXPECT_EQ(s->findChild<QLabel*>("chart_key_this")->text(), QString::fromUtf8("\u25CF this game"));
}

// A game that could not be stored is not marked on the chart.
TEST_F(ScoreScreenChart, UnsavedGameIsNotMarked) {
    ScoreScreen* s = open("\"Ann\",\"01-01-2026\",5,#FALSE#,900,15\r\n", false);
    EXPECT_EQ(s->chart()->points().marked, -1);
    EXPECT_EQ(s->chart()->points().scores, (std::vector<int>{900}));
    EXPECT_FALSE(s->findChild<QLabel*>("chart_key_this")->isVisibleTo(s));
}

// The chart stands beside the design's panels: every panel keeps its place, none is covered,
// and the window fits a 1024 x 768 screen.
TEST_F(ScoreScreenChart, BesideWhatTheScreenShows) {
    std::string flat;
    for (int i = 0; i < 12; ++i) flat += "\"Ann\",\"01-01-2026\",5,#FALSE#,1000,15\r\n";
    ScoreScreen* s = open(flat, true);
    ASSERT_FALSE(s->promotionShown());
    s->show();
    const QRect chartPanel = s->findChild<QFrame*>("score_chart_panel")->geometry();
    const std::pair<const char*, QRect> kept[] = {{"score_summary_panel", QRect(16, 14, 300, 468)},
                                                  {"this_game_rank_panel", QRect(330, 14, 250, 468)},
                                                  {"last_panel", QRect(594, 14, 250, 468)},
                                                  {"status_bar_panel", QRect(16, 490, 828, 34)}};
    for (const auto& [name, where] : kept) {
        EXPECT_EQ(s->findChild<QFrame*>(name)->geometry(), where) << name;
        EXPECT_FALSE(chartPanel.intersects(where)) << name;
    }
    EXPECT_FALSE(chartPanel.intersects(s->findChild<QWidget*>("PLAY_AGAIN_COMMAND")->geometry()));
    EXPECT_FALSE(chartPanel.intersects(s->findChild<QWidget*>("other_game_note_label")->geometry()));
    EXPECT_LE(s->frameGeometry().width(), 1024);
    EXPECT_LE(s->frameGeometry().height(), 768);
    for (const char* name : {"PLAY_AGAIN_COMMAND", "high_scores_label", "player_score"}) {
        QWidget* w = s->findChild<QWidget*>(name);
        EXPECT_TRUE(zentaro::testing::reachableByClick(w))
            << name << " under " << zentaro::testing::describeWidget(zentaro::testing::widgetAtWindowPos(s, zentaro::testing::centreInWindow(w))).toStdString();
    }
}

// The "Class Results" menu item, where the school lets pupils see it, opens the class window
// on the folder of the program's log.
TEST_F(ScoreScreenChart, ClassResultsMenuItem) {
    const zentaro::testing::PupilsSeeResults allowed;
    ScoreScreen* s = open(history(), true);
    s->show();
    QAction* item = s->findChild<QAction*>("class_results_menu");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "&Class Results");
    EXPECT_TRUE(s->menuBar()->actions().contains(item));
    item->trigger();
    ClassWindow* w = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* c = qobject_cast<ClassWindow*>(top)) w = c;
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->report().players.size(), 2u);
    EXPECT_EQ(w->report().players[0].name, "Ann");
    EXPECT_EQ(w->report().players[0].of(Program::zentaro).games, 26);
    delete w;
}

} // namespace
