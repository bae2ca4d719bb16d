#include "fixture.h"
#include "language_checks.h"
#include "player_click.h"
#include "screen_checks.h"
#include "shell_fixture.h"
#include "suite_settings.h"
#include "test_assets.h"
#include "zentaro_profile.h"
#include "class_view_wiring.h"

#include "classview/class_charts.h"
#include "classview/class_command_line.h"
#include "core/class_list.h"
#include "classview/class_pdf.h"
#include "classview/class_window.h"
#include "ui/screens/score_screen.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTextBrowser>
#include <QApplication>
#include <QScreen>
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

#include <sstream>

#include <unistd.h>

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

// A class folder with a class list: a pupil who never played, a pupil who signed in under
// another spelling, one whose name has an accent, and a sign-in name not on the list.
void writeClass(const QString& dir) {
    writeFile(dir + "/class-list.txt",
              "Ann Lee\nZo\xC3\xAB Brown | zoe b\nHarry Evans | harry evans\nDee Never\n");
    writeFile(dir + "/math.txt",
              "\"Ann Lee\",\"02-06-2026\",1,#FALSE#,900,15\r\n"
              "\"Ann Lee\",\"02-07-2026\",1,#FALSE#,1000,15\r\n"
              "\"Ann Lee\",\"02-08-2026\",2,#TRUE#,400,15\r\n"
              "\"zoe b\",\"02-05-2026\",5,#FALSE#,1100,15\r\n"
              "\"Harry Evans\",\"02-06-2026\",3,#FALSE#,950,15\r\n"
              "\"harry evans\",\"02-09-2026\",3,#FALSE#,990,15\r\n"
              "\"Stray Kid\",\"02-09-2026\",1,#FALSE#,700,15\r\n");
    writeFile(dir + "/tovax.txt", "\"Zo\xC3\xAB Brown\",\"02-06-2026\",1,#FALSE#,1200\r\n");
}

void appendFile(const QString& path, const std::string& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

const QDate kToday(2026, 2, 10);

bool waitIdle(ClassWindow* w) { return QTest::qWaitFor([w] { return !w->busy(); }, 20000); }

// Clicks a tab where a teacher clicks it: at its place on the window.
void clickTab(QTabBar* tabs, int index) {
    QWidget* window = tabs->window();
    const QPoint at = tabs->mapTo(window, tabs->tabRect(index).center());
    QWidget* hit = zentaro::testing::widgetAtWindowPos(window, at);
    ASSERT_TRUE(hit == tabs || tabs->isAncestorOf(hit)) << zentaro::testing::describeWidget(hit).toStdString();
    QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, hit->mapFrom(window, at));
}

template <typename T>
T* openBox(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            if (auto* t = qobject_cast<T*>(w)) return t;
    return nullptr;
}

class ClassWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeClass(dir.path());
        open(ClassFiles::inFolder(dir.path().toStdString()));
    }
    void TearDown() override {
        window.reset();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(w)) delete w;
    }
    void open(const ClassFiles& files) {
        window = std::make_unique<ClassWindow>(files, [] { return kToday; });
        window->show();
        ASSERT_TRUE(waitIdle(window.get()));
        table = window->table();
    }
    template <typename T>
    T* child(const char* name) {
        T* c = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    int columnOf(Column c, Program p = Program::zentaro) {
        return static_cast<const ClassTableModel*>(
                   static_cast<QSortFilterProxyModel*>(table->model())->sourceModel())
            ->columnOf(c, p);
    }
    const PlayerRow* row(const std::string& name) {
        for (const PlayerRow& r : window->report().players)
            if (r.name == name) return &r;
        return nullptr;
    }
    QTemporaryDir dir;
    std::unique_ptr<ClassWindow> window;
    QTableView* table = nullptr;
};

// Every pupil of the class list has a row, a stray sign-in name its own, aliases merged; the
// summary tab shows each program's games and working level, the footnote counts the pupils.
TEST_F(ClassWindowTest, SummaryListsTheWholeClass) {
    EXPECT_EQ(window->windowTitle(), "Class Results");
    EXPECT_EQ(column(table, 0), (std::vector<QString>{"Ann Lee", "Dee Never", "Harry Evans", "Stray Kid",
                                                      QString::fromUtf8("Zoë Brown")}));
    EXPECT_EQ(column(table, columnOf(Column::games)), (std::vector<QString>{"3", "0", "2", "1", "2"}));
    EXPECT_EQ(column(table, columnOf(Column::program_level, Program::zentaro))[0], "3 Numbers, level 2 (time trial)");
    EXPECT_EQ(column(table, columnOf(Column::flags))[1], "not played");
    EXPECT_TRUE(window->footnote().startsWith("5 pupils in ")) << window->footnote().toStdString();
    const QString tip = table->model()->headerData(columnOf(Column::flags), Qt::Horizontal, Qt::ToolTipRole).toString();
    EXPECT_TRUE(tip.contains("not played for 7 days")) << tip.toStdString();
}

// A program's tab shows that program's figures; the name column stays in view when the table
// is scrolled to its last column.
TEST_F(ClassWindowTest, ProgramTabsKeepTheNameInView) {
    auto* tabs = child<QTabBar>("program_tabs");
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(0), "All programs");
    clickTab(tabs, 2);  // Tovanix
    ASSERT_TRUE(waitIdle(window.get()));
    EXPECT_EQ(table->model()->headerData(columnOf(Column::working_level, Program::tovanix), Qt::Horizontal).toString(),
              "Working at");
    const auto names = column(table, 0);
    const auto zoe = std::find(names.begin(), names.end(), QString::fromUtf8("Zoë Brown")) - names.begin();
    ASSERT_LT(zoe, static_cast<long>(names.size()));
    EXPECT_EQ(column(table, columnOf(Column::working_level, Program::tovanix))[static_cast<std::size_t>(zoe)], "Level 3");
    EXPECT_EQ(column(table, columnOf(Column::games, Program::tovanix))[static_cast<std::size_t>(zoe)], "1");

    window->resize(500, 400);
    QApplication::processEvents();
    table->horizontalScrollBar()->setValue(table->horizontalScrollBar()->maximum());
    QApplication::processEvents();
    ASSERT_GT(table->horizontalScrollBar()->maximum(), 0);
    auto* names_view = child<QTableView>("name_column");
    const QModelIndex first = names_view->model()->index(0, 0);
    const QPoint at = names_view->viewport()->mapTo(window.get(), names_view->visualRect(first).center());
    QWidget* hit = zentaro::testing::widgetAtWindowPos(window.get(), at);
    EXPECT_TRUE(hit == names_view->viewport()) << zentaro::testing::describeWidget(hit).toStdString();
    EXPECT_EQ(first.data().toString(), "Ann Lee");

    // Another tab starts at its first columns, and the name's copy covers exactly the first
    // column: the flags beside it are seen where a click lands.
    clickTab(tabs, 1);  // Zentaro
    ASSERT_TRUE(waitIdle(window.get()));
    QApplication::processEvents();
    EXPECT_EQ(table->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(names_view->width(), table->columnWidth(0));
    const int flags = columnOf(Column::flags, Program::zentaro);
    const QPoint flagCell = table->viewport()->mapTo(
        window.get(), table->visualRect(table->model()->index(0, flags)).topLeft() + QPoint(3, 3));
    hit = zentaro::testing::widgetAtWindowPos(window.get(), flagCell);
    EXPECT_TRUE(hit == table->viewport()) << zentaro::testing::describeWidget(hit).toStdString();
}

// The search ignores case and accents and finds pupils by the other names they signed in as.
TEST_F(ClassWindowTest, SearchIgnoresCaseAndAccents) {
    auto* search = child<QLineEdit>("name_search");
    const std::pair<const char*, std::vector<QString>> cases[] = {
        {"zoe", {QString::fromUtf8("Zoë Brown")}},
        {"ZOE B", {QString::fromUtf8("Zoë Brown")}},
        {"evans", {"Harry Evans"}},
        {"nobody", {}},
    };
    for (const auto& [typed, expected] : cases) {
        search->clear();
        QTest::keyClicks(search, typed);
        EXPECT_EQ(column(table, 0), expected) << typed;
    }
}

// "Needs help" keeps the flagged pupils only; flags sort.
TEST_F(ClassWindowTest, NeedsHelpFilter) {
    auto* needs = child<QCheckBox>("needs_help_filter");
    EXPECT_TRUE(zentaro::testing::clickAt(needs));
    EXPECT_TRUE(needs->isChecked());
    const auto names = column(table, 0);
    EXPECT_EQ(names, (std::vector<QString>{"Dee Never"}));
    EXPECT_TRUE(zentaro::testing::clickAt(needs));
    EXPECT_EQ(column(table, 0).size(), 5u);
    table->sortByColumn(columnOf(Column::flags), Qt::DescendingOrder);
    EXPECT_EQ(column(table, 0).front(), "Dee Never");
}

// A pupil with no game says so instead of opening an empty chart; a pupil with games gets
// a tab per program played and a key for each chart.
TEST_F(ClassWindowTest, ChartOrNoGameMessage) {
    const auto names = column(table, 0);
    ASSERT_EQ(names[1], "Dee Never");
    auto* names_view = child<QTableView>("name_column");
    const QRect dee = names_view->visualRect(names_view->model()->index(1, 0));
    QTest::mouseClick(names_view->viewport(), Qt::LeftButton, Qt::NoModifier, dee.center());
    QTest::mouseDClick(names_view->viewport(), Qt::LeftButton, Qt::NoModifier, dee.center());
    auto* box = openBox<QMessageBox>("no_games_message");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Dee Never has not played any games yet.");
    EXPECT_EQ(window->findChild<PlayerChartWindow*>(), nullptr);
    box->close();

    const QRect zoe = names_view->visualRect(names_view->model()->index(4, 0));
    QTest::mouseClick(names_view->viewport(), Qt::LeftButton, Qt::NoModifier, zoe.center());
    QTest::mouseDClick(names_view->viewport(), Qt::LeftButton, Qt::NoModifier, zoe.center());
    auto* charts = window->findChild<PlayerChartWindow*>();
    ASSERT_NE(charts, nullptr);
    EXPECT_EQ(charts->windowTitle(), QString::fromUtf8("Class Results - Zoë Brown"));
    EXPECT_EQ(charts->chartCount(), 2);  // zentaro as "zoe b", tovanix
    QStringList keys;
    auto* tabs = charts->findChild<QTabWidget*>("program_tabs");
    for (int t = 0; t < tabs->count(); ++t)
        for (const ChartKeyEntry& e : tabs->widget(t)->findChild<ChartKeyWidget*>("chart_key")->key()) keys << e.name;
    EXPECT_EQ(keys, (QStringList{"4 Numbers, level 1", "ten-game average", "Level 3", "ten-game average"}));
}

// The class list is edited in the window: add, rename, merge a stray name, paste, remove;
// each edit is saved at once and the table follows.
TEST_F(ClassWindowTest, EditsTheClassList) {
    ASSERT_TRUE(zentaro::testing::clickAt(child<QPushButton>("class_list_button")));
    auto* dialog = window->findChild<ClassListDialog*>("class_list_dialog");
    ASSERT_NE(dialog, nullptr);
    auto* name = dialog->findChild<QLineEdit*>("pupil_name");
    auto* pupils = dialog->findChild<QListWidget*>("class_list_pupils");
    auto click = [&](const char* button) {
        EXPECT_TRUE(zentaro::testing::clickAt(dialog->findChild<QPushButton*>(button))) << button;
        EXPECT_TRUE(waitIdle(window.get()));
    };
    const QString list = dir.filePath("class-list.txt");

    name->clear();
    QTest::keyClicks(name, "New Pupil");
    click("add_pupil");
    EXPECT_NE(readAll(list).find("\nNew Pupil\n"), std::string::npos) << readAll(list);
    ASSERT_NE(row("New Pupil"), nullptr);

    pupils->setCurrentRow(4);
    name->clear();
    QTest::keyClicks(name, "Newer Pupil");
    click("rename_pupil");
    // The old name stays a sign-in name of the pupil.
    EXPECT_NE(readAll(list).find("\nNewer Pupil | New Pupil\n"), std::string::npos) << readAll(list);

    auto* strays = dialog->findChild<QComboBox*>("stray_names");
    ASSERT_EQ(strays->count(), 1);
    EXPECT_EQ(strays->itemText(0), "Stray Kid");
    pupils->setCurrentRow(0);
    click("merge_name");
    EXPECT_EQ(readAll(list).rfind("Ann Lee | Stray Kid\n", 0), 0u) << readAll(list);
    EXPECT_EQ(row("Ann Lee")->totalGames(), 4);
    EXPECT_EQ(row("Stray Kid"), nullptr);

    dialog->findChild<QPlainTextEdit*>("paste_names")->insertPlainText("Cleo Park\nDev Rao\n\nAnn Lee\n");
    click("add_pasted");
    EXPECT_NE(readAll(list).find("\nCleo Park\nDev Rao\n"), std::string::npos) << readAll(list);

    pupils->setCurrentRow(3);  // Dee Never
    click("remove_pupil");
    EXPECT_EQ(readAll(list).find("Dee Never"), std::string::npos);
    EXPECT_EQ(row("Dee Never"), nullptr);
    EXPECT_EQ(column(table, 0).size(), 6u);
}

// A class list that cannot be written is told, and the list in the window stays as it was.
TEST_F(ClassWindowTest, UnsavedClassListIsTold) {
    ClassFiles files = ClassFiles::inFolder(dir.path().toStdString());
    QDir(dir.path()).mkdir("list-is-a-folder");
    files.class_list = dir.filePath("list-is-a-folder").toStdString();
    window.reset();
    open(files);
    ASSERT_TRUE(zentaro::testing::clickAt(child<QPushButton>("class_list_button")));
    auto* dialog = window->findChild<ClassListDialog*>("class_list_dialog");
    QTest::keyClicks(dialog->findChild<QLineEdit*>("pupil_name"), "New Pupil");
    ASSERT_TRUE(zentaro::testing::clickAt(dialog->findChild<QPushButton*>("add_pupil")));
    auto* box = openBox<QMessageBox>("class_list_error");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().startsWith("The class list could not be saved")) << box->text().toStdString();
    EXPECT_TRUE(window->classList().empty());
}

// A log that grows is read again by itself, also after it was replaced by a rename; the
// Refresh button reads everything again.
TEST_F(ClassWindowTest, RefreshesWhenALogChanges) {
    QSignalSpy shown(window.get(), &ClassWindow::figuresShown);
    appendFile(dir.filePath("math.txt"), "\"Dee Never\",\"02-09-2026\",1,#FALSE#,800,15\r\n");
    ASSERT_TRUE(shown.wait(10000));
    ASSERT_TRUE(waitIdle(window.get()));
    EXPECT_EQ(row("Dee Never")->totalGames(), 1);
    EXPECT_EQ(row("Dee Never")->flags & kNotPlayed, 0u);

    // Replaced whole (as a writer that renames a new file into place does).
    const std::string before = readAll(dir.filePath("math.txt"));
    writeFile(dir.filePath("math.new"), before + "\"Dee Never\",\"02-10-2026\",1,#FALSE#,820,15\r\n");
    ASSERT_TRUE(QFile::remove(dir.filePath("math.txt")));
    ASSERT_TRUE(QFile::rename(dir.filePath("math.new"), dir.filePath("math.txt")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->busy() && row("Dee Never")->totalGames() == 2; }, 10000));
    appendFile(dir.filePath("math.txt"), "\"Dee Never\",\"02-10-2026\",1,#FALSE#,830,15\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->busy() && row("Dee Never")->totalGames() == 3; }, 10000));

    shown.clear();
    ASSERT_TRUE(zentaro::testing::clickAt(child<QPushButton>("refresh_button")));
    ASSERT_TRUE(shown.wait(10000));
}

// The exports write the rows shown; one that would replace a log is refused and told.
TEST_F(ClassWindowTest, ExportsWhatIsShownAndTellsFailures) {
    QTest::keyClicks(child<QLineEdit>("name_search"), "harry");
    const QString csv = dir.filePath("harry.csv");
    ASSERT_TRUE(window->exportCsv(csv));
    const std::string text = readAll(csv);
    EXPECT_NE(text.find("\r\n\"Harry Evans\","), std::string::npos) << text;
    EXPECT_EQ(text.find("Ann Lee"), std::string::npos);

    const std::string log = readAll(dir.filePath("math.txt"));
    for (bool pdf : {false, true}) {
        EXPECT_FALSE(window->exportTo(dir.filePath("math.txt"), pdf));
        auto* box = openBox<QMessageBox>("export_error");
        ASSERT_NE(box, nullptr) << pdf;
        EXPECT_FALSE(box->text().isEmpty());
        delete box;
    }
    EXPECT_EQ(readAll(dir.filePath("math.txt")), log);
    EXPECT_FALSE(window->exportTo(dir.filePath("no/such/folder/c.pdf"), true));
    EXPECT_NE(openBox<QMessageBox>("export_error"), nullptr);
}

// The default export name in the class folder, planted as a link by another account to a
// teacher's file, is not written through.
TEST_F(ClassWindowTest, PlantedLinkIsNotWrittenThrough) {
    if (::geteuid() != 0) GTEST_SKIP() << "making a link of another account needs root";
    const QString notes = dir.filePath("notes.txt");
    writeFile(notes, "private\n");
    const QString planted = dir.filePath("class-results.csv");
    ASSERT_TRUE(QFile::link(notes, planted));
    ASSERT_EQ(::lchown(planted.toLocal8Bit().constData(), 65534, 65534), 0);
    EXPECT_FALSE(window->exportTo(planted, false));
    EXPECT_NE(openBox<QMessageBox>("export_error"), nullptr);
    EXPECT_EQ(readAll(notes), "private\n");
}

// A name of thousands of letters from an old log is shown elided; the tooltip has it whole.
TEST(ClassWindowNames, LongNameIsElidedInTheTable) {
    QTemporaryDir dir;
    const std::string name(5000, 'x');
    writeFile(dir.filePath("math.txt"), "\"" + name + "\",\"02-09-2026\",1,#FALSE#,700,15\r\n");
    ClassWindow window(ClassFiles::inFolder(dir.path().toStdString()), [] { return kToday; });
    window.show();
    ASSERT_TRUE(waitIdle(&window));
    EXPECT_LE(window.table()->columnWidth(0), 240);
    EXPECT_LT(window.table()->horizontalHeader()->sectionViewportPosition(1), 300);
    EXPECT_EQ(window.table()->model()->index(0, 0).data(Qt::ToolTipRole).toString().left(5000),
              QString::fromStdString(name));
}

// The window opens on the tab of the program it was opened from.
TEST(ClassWindowNames, OpensOnTheProgramItCameFrom) {
    QTemporaryDir dir;
    writeClass(dir.path());
    ClassWindow* w = openClassWindow(dir.path().toStdString(), Program::tovanix);
    ASSERT_TRUE(waitIdle(w));
    EXPECT_EQ(w->findChild<QTabBar*>("program_tabs")->currentIndex(), 2);
    EXPECT_EQ(w->table()->model()->headerData(6, Qt::Horizontal).toString(), "Working at");
    delete w;
}

// Opened from a game on a small screen, the whole window, buttons and all, lies on the screen.
TEST(ClassWindowNames, OpensWhollyOnTheScreen) {
    QTemporaryDir dir;
    writeClass(dir.path());
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    ClassWindow* w = openClassWindow(dir.path().toStdString(), Program::tovanix);
    ASSERT_TRUE(waitIdle(w));
    EXPECT_TRUE(room.contains(w->geometry())) << room.width() << "x" << room.height();
    for (auto* button : w->findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(w)) continue;
        EXPECT_TRUE(room.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()))) << button->text().toStdString();
    }
    delete w;
}

// The window's place with its frame: in the middle of the free area, shrunk where it is smaller.
TEST(ClassWindowNames, PlaceOnScreenKeepsTheFrameInside) {
    const struct {
        QSize wanted;
        QRect room;
        QSize size;
    } cases[] = {
        {{1000, 680}, {0, 0, 1280, 1024}, {1000, 680}},
        {{1000, 680}, {0, 0, 1024, 600}, {1000, 552}},  // a projector's short screen
        {{1000, 680}, {0, 0, 800, 600}, {784, 552}},
        {{1000, 680}, {1280, 30, 1024, 738}, {1000, 680}},  // a second screen below a top panel
    };
    for (const auto& c : cases) {
        const QRect place = placeOnScreen(c.wanted, c.room);
        EXPECT_EQ(place.size(), c.size);
        // The frame starts at the place's corner: 8 px borders beside and below, a 40 px title bar.
        const QRect framed(place.topLeft(), place.size() + QSize(16, 48));
        EXPECT_TRUE(c.room.contains(framed)) << c.room.width() << "x" << c.room.height();
        EXPECT_LE(std::abs((framed.left() - c.room.left()) - (c.room.right() - framed.right())), 1);
        EXPECT_LE(std::abs((framed.top() - c.room.top()) - (c.room.bottom() - framed.bottom())), 1);
    }
}

// Every control is named for screen readers and reached by Tab from the tabs on.
TEST_F(ClassWindowTest, ControlsAreNamedAndReachedByTab) {
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    auto* tabs = child<QTabBar>("program_tabs");
    tabs->setFocus();
    QStringList reached;
    QWidget* w = tabs;
    do {
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && window->isAncestorOf(w)) {
            reached << w->objectName();
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
        }
        w = w->nextInFocusChain();
    } while (w && w != tabs && reached.size() < 50);
    for (const char* name : {"date_filter", "name_search", "needs_help_filter", "class_table", "class_list_button",
                             "help_button", "refresh_button", "export_csv_button", "export_pdf_button", "print_button"})
        EXPECT_TRUE(reached.contains(name)) << name;
    // Space presses a focused button: the help page opens.
    auto* help = child<QPushButton>("help_button");
    help->setFocus();
    QTest::keyClick(help, Qt::Key_Space);
    auto* page = window->findChild<QDialog*>("help_page");
    ASSERT_NE(page, nullptr);
    const QString words = page->findChild<QTextBrowser*>("help_text")->toPlainText();
    for (const char* w : {"Working at", "QUIXELAN", "1230", "stuck", "falling", "not played"})
        EXPECT_TRUE(words.contains(w)) << w;
}

// Keys as a keyboard sends them: Tab and Shift+Tab leave the table for the buttons below and
// the filters above it, as many cells as it has; Esc closes the window, from the table too.
TEST_F(ClassWindowTest, TabLeavesTheTableAndEscCloses) {
    QApplication::setActiveWindow(window.get());
    auto press = [this](Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* focus = window->focusWidget();
        QTest::keyClick(focus ? focus : window.get(), key, mods);
    };
    ASSERT_GT(table->model()->rowCount(), 1);
    table->setFocus();
    table->setCurrentIndex(table->model()->index(0, 1));
    press(Qt::Key_Tab);
    EXPECT_EQ(window->focusWidget(), child<QPushButton>("class_list_button"));
    int tabs = 0;
    while (window->focusWidget() != child<QPushButton>("export_pdf_button") && ++tabs < 10) press(Qt::Key_Tab);
    EXPECT_LT(tabs, 10) << "the exports are out of reach";
    table->setFocus();
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(window->focusWidget(), child<QCheckBox>("needs_help_filter"));
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(window->focusWidget(), child<QLineEdit>("name_search"));
    table->setFocus();
    ASSERT_TRUE(window->isVisible());
    press(Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

// The window fits a 1024 x 768 screen with its frame.
TEST_F(ClassWindowTest, FitsASmallScreen) {
    EXPECT_LE(window->frameGeometry().width(), 1024);
    EXPECT_LE(window->frameGeometry().height(), 768 - 40);
    for (const char* name : {"export_csv_button", "export_pdf_button", "print_button", "refresh_button"})
        EXPECT_TRUE(zentaro::testing::reachableByClick(child<QPushButton>(name))) << name;
}

// --- the report for parents ------------------------------------------------------------

struct ParentReport {
    PdfText pdf;
    QStringList pages;
};

ParentReport parentReport(const QString& folder, const Filter& filter, const QString& file) {
    const ClassFiles files = ClassFiles::inFolder(folder.toStdString());
    const ClassGames games = loadClassGames(files);
    const ClassList list = ClassList::read(files.class_list);
    const ClassReport r = buildClassReport(games, list, filter, dayKey(kToday));
    std::vector<const PlayerRow*> rows;
    for (const PlayerRow& p : r.players) rows.push_back(&p);
    const std::vector<PlayerGames> g = collectGames(games, rows, filter);
    const ClassPrintout printout{&r, &g, QFileInfo(folder).fileName(), describeFilter(filter), kToday};
    QFile out(file);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    EXPECT_TRUE(writeClassPdf(out, printout));
    out.close();
    ParentReport result;
    result.pdf = readPdf(file);
    result.pages = result.pdf.text.split(QLatin1Char('\f'));
    if (!result.pages.isEmpty() && result.pages.last().trimmed().isEmpty()) result.pages.removeLast();
    for (QString& p : result.pages) p = p.simplified();
    return result;
}

// A summary page with row lines, then a page per pupil who played, in plain words: games,
// dates, the full level name, average and rank with what it means; page numbers, class
// name and print date on every page; no blank page.
TEST(ClassPdfTest, ParentsReport) {
    QTemporaryDir tmp;
    const QString folder = tmp.filePath("Class 4B");
    QDir().mkpath(folder);
    writeClass(folder);
    const ParentReport r = parentReport(folder, {}, tmp.filePath("class.pdf"));
    EXPECT_EQ(r.pdf.pages, 5);  // the summary, then Ann, Zoë, Harry (the class list's order), Stray Kid
    ASSERT_EQ(r.pages.size(), 5);
    for (int i = 0; i < r.pages.size(); ++i) {
        const QString footer = QStringLiteral("Class Results: Class 4B - printed 2026-02-10 - page %1 of 5").arg(i + 1);
        EXPECT_TRUE(r.pages[i].contains(footer)) << i << r.pages[i].toStdString();
        EXPECT_GT(QString(r.pages[i]).remove(footer).trimmed().size(), 40) << "page " << i + 1 << " is blank";
    }
    EXPECT_TRUE(r.pages[0].contains("5 pupils, all dates.")) << r.pages[0].toStdString();
    EXPECT_TRUE(r.pages[0].contains("No games in these dates, so no page of their own: Dee Never."));
    const QString& ann = r.pages[1];
    EXPECT_TRUE(ann.startsWith("Ann Lee")) << ann.toStdString();
    for (const char* words : {"3 games from 2026-02-06 to 2026-02-08.",
                              "Works at 3 Numbers, level 2 (time trial).",
                              "Average at that level: 400.0 (1 game counted, best 400), rank VETERAN: the 3rd of 8 "
                              "ranks, for an average of 300 or more in a time trial.",
                              "Highest level reached: 3 Numbers, level 2."})
        EXPECT_TRUE(ann.contains(words)) << words << "\n" << ann.toStdString();
    EXPECT_TRUE(r.pages[4].startsWith("Stray Kid")) << r.pages[4].toStdString();
    EXPECT_TRUE(r.pages[4].contains("1 game on 2026-02-09.")) << r.pages[4].toStdString();
    EXPECT_FALSE(r.pdf.text.contains("1 games"));
}

// A "this week" report has pages only for the pupils who played that week.
TEST(ClassPdfTest, ThisWeekHasNoBlankPage) {
    QTemporaryDir tmp;
    writeClass(tmp.path());
    Filter week;
    week.dates = thisWeek(kToday);  // 2026-02-09 to 2026-02-15
    const ParentReport r = parentReport(tmp.path(), week, tmp.filePath("week.pdf"));
    EXPECT_EQ(r.pdf.pages, 3);  // the summary, Harry, Stray Kid
    ASSERT_EQ(r.pages.size(), 3);
    EXPECT_TRUE(r.pages[1].startsWith("Harry Evans"));
    EXPECT_TRUE(r.pages[2].startsWith("Stray Kid"));
    EXPECT_TRUE(r.pages[1].contains("1 game on 2026-02-09."));
}

// A name too long for a line wraps on the pupil's page and in the summary, whole.
TEST(ClassPdfTest, LongNamesWrapWhole) {
    QTemporaryDir tmp;
    const std::string longName = "Maximiliana Alexandrina Konstantinopolitanische Wolkenkratzer-Baumeisterin";
    writeFile(tmp.filePath("math.txt"), "\"" + longName + "\",\"02-09-2026\",12,#TRUE#,500,15\r\n");
    const ParentReport r = parentReport(tmp.path(), {}, tmp.filePath("long.pdf"));
    ASSERT_EQ(r.pages.size(), 2);
    EXPECT_TRUE(r.pages[1].contains(QString::fromStdString(longName))) << r.pages[1].toStdString();
    EXPECT_TRUE(r.pages[1].contains("Works at 5 Numbers, level 4 (time trial)."));
}

// A pupil of many levels in every program: the words leave too little room for three charts
// with long keys, so the charts follow on a page of their own, counted in "page n of m".
TEST(ClassPdfTest, ChartsTooTightGoOnTheirOwnPage) {
    QTemporaryDir tmp;
    std::string math, tovax, fendo;
    for (int code = -5; code <= 12; ++code)
        for (const char* trial : {"#FALSE#", "#TRUE#"})
            math += "\"Many Levels\",\"02-09-2026\"," + std::to_string(code) + "," + trial + ",700,15\r\n";
    for (int code = -1; code <= 7; ++code)
        for (const char* trial : {"#FALSE#", "#TRUE#"})
            tovax += "\"Many Levels\",\"02-09-2026\"," + std::to_string(code) + "," + trial + ",700\r\n";
    for (int code = 1; code <= 12; ++code)
        for (const char* trial : {"#FALSE#", "#TRUE#"})
            fendo += "\"Many Levels\",\"02-09-2026\"," + std::to_string(code) + "," + trial + ",700,15\r\n";
    writeFile(tmp.filePath("math.txt"), math);
    writeFile(tmp.filePath("tovax.txt"), tovax);
    writeFile(tmp.filePath("fendo.txt"), fendo);
    const ParentReport r = parentReport(tmp.path(), {}, tmp.filePath("many.pdf"));
    ASSERT_EQ(r.pages.size(), 3);
    EXPECT_EQ(r.pdf.pages, 3);
    EXPECT_TRUE(r.pages[1].startsWith("Many Levels")) << r.pages[1].toStdString();
    EXPECT_TRUE(r.pages[2].startsWith("Many Levels (continued)")) << r.pages[2].toStdString();
    EXPECT_TRUE(r.pages[2].contains("page 3 of 3")) << r.pages[2].toStdString();
    // The charts keep the numbers of their axes.
    EXPECT_TRUE(r.pages[2].contains("Game")) << r.pages[2].toStdString();
    EXPECT_FALSE(r.pages[2].contains("...")) << r.pages[2].toStdString();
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
    EXPECT_NE(err.find(c.error), std::string::npos) << err;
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
                    "no/c.csv: No such file or directory", {}},
        CommandCase{"unwritable_pdf", {"--class-report", "{dir}", "--pdf", "{dir}/no/c.pdf"}, 1,
                    "no/c.pdf: No such file or directory", {}},
        CommandCase{"pdf_without_file", {"--class-report", "{dir}", "--pdf"}, 2,
                    "zentaro: --pdf needs the name of the file to write", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the score screen's chart --------------------------------------------------------

class ScoreScreenChart : public ::testing::Test {
protected:
    ScoreScreenChart() : f(zentaroProfile()) {
        f.context.setFactory(ScreenId::score, [](ShellContext& c) { return new ScoreScreen(c); });
        // The programs join the chart and Class Results to the score screen.
        wireClassView(f.context);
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
    auto* view = qobject_cast<ScoreChartView*>(s->chart());
    ASSERT_NE(view, nullptr);
    const ScoreChart& p = view->points();
    ASSERT_EQ(p.scores.size(), 20u);
    EXPECT_EQ(p.game_numbers.front(), 6);
    EXPECT_EQ(p.scores.front(), 300);
    EXPECT_EQ(p.scores.back(), 1250);
    EXPECT_DOUBLE_EQ(p.averages.back(), 1025.0);  // 800, 850, ... 1200, 1250
    EXPECT_EQ(p.marked, 19);
    QChart* chart = view->chart();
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
    auto* view = qobject_cast<ScoreChartView*>(s->chart());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->points().marked, -1);
    EXPECT_EQ(view->points().scores, (std::vector<int>{900}));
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
    ASSERT_TRUE(waitIdle(w));
    ASSERT_EQ(w->report().players.size(), 2u);
    EXPECT_EQ(w->report().players[0].name, "Ann");
    EXPECT_EQ(w->report().players[0].of(Program::zentaro).games, 26);
    // It opens on the program the score screen belongs to.
    EXPECT_EQ(w->findChild<QTabBar*>("program_tabs")->currentIndex(), 1);
    delete w;
}

// --- in other languages ----------------------------------------------------------------

// Words that come into the texts from outside the catalogues: the pupils' names, the folder,
// the programs' and the ranks' own names.
QStringList outsideWords(const QString& folder) {
    QStringList words{folder,         "Ann Lee",  QString::fromUtf8("Zo\xC3\xAB Brown"), "Harry Evans", "Dee Never",
                      "Stray Kid",    "zoe b",    "harry evans",                          "Zentaro",     "Tovanix",
                      "Fendorra"};
    for (int i = 0; i < kRankCount; ++i)
        for (bool trial : {false, true}) words << QString::fromStdString(rankNameOf(i, trial));
    return words;
}

// The class window on writeClass's class, made in the language `code`.
struct WindowInLanguage {
    explicit WindowInLanguage(const char* code) : language(code) {
        writeClass(dir.path());
        window = std::make_unique<ClassWindow>(ClassFiles::inFolder(dir.path().toStdString()), [] { return kToday; });
        window->show();
    }
    // Its figures worked out and its class list opened by a click.
    bool ready() {
        return waitIdle(window.get()) && zentaro::testing::clickAt(window->findChild<QPushButton*>("class_list_button"));
    }
    zentaro::testing::ScopedLanguage language;  // made first, gone last
    QTemporaryDir dir;
    std::unique_ptr<ClassWindow> window;
};

// In the pseudo-language every text of the class window, its class list, its help page and a
// pupil's charts comes from the catalogue: the window's own words, the columns' heads and tips,
// the level names and the chart key.
TEST(ClassViewLanguage, NoTextLeftInEnglish) {
    WindowInLanguage in("pseudo");
    ASSERT_TRUE(in.ready());
    ClassWindow& window = *in.window;
    const QTemporaryDir& dir = in.dir;
    auto* help = window.findChild<QPushButton*>("help_button");
    help->setFocus();
    QTest::keyClick(help, Qt::Key_Space);
    window.openPlayerChart(0);  // Ann Lee, with a time-trial level
    const QStringList ignore = outsideWords(dir.path());
    for (const char* name : {"class_list_dialog", "help_page"}) {
        auto* w = window.findChild<QDialog*>(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(zentaro::testing::untranslatedTexts(w, ignore), QStringList()) << name;
    }
    auto* charts = window.findChild<PlayerChartWindow*>();
    ASSERT_NE(charts, nullptr);
    EXPECT_EQ(zentaro::testing::untranslatedTexts(charts, ignore), QStringList());
    EXPECT_EQ(zentaro::testing::untranslatedTexts(&window, ignore), QStringList());
    // The table's heads, tips and cells and the tabs are drawn by their views, not by widgets.
    const QAbstractItemModel* model = window.table()->model();
    QStringList english;
    auto check = [&](QString text) {
        for (const QString& i : ignore) text.remove(i);
        if (looksUntranslated(text)) english << text;
    };
    for (int tab = 0; tab < 4; ++tab) {
        clickTab(window.findChild<QTabBar*>("program_tabs"), tab);
        ASSERT_TRUE(waitIdle(&window));
        check(window.findChild<QTabBar*>("program_tabs")->tabText(tab));
        for (int c = 0; c < model->columnCount(); ++c) {
            check(model->headerData(c, Qt::Horizontal).toString());
            check(model->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString());
            for (int r = 0; r < model->rowCount(); ++r) check(model->index(r, c).data().toString());
        }
    }
    EXPECT_EQ(english, QStringList());
}

class ClassViewFits : public ::testing::TestWithParam<const char*> {};

// In German, Spanish and the pseudo-language, whose words run longer, the class window and its
// class list still fit a 1024 x 768 screen with their frames, and no caption is cut.
TEST_P(ClassViewFits, SmallScreenNothingCut) {
    WindowInLanguage in(GetParam());
    ASSERT_TRUE(in.ready());
    ClassWindow& window = *in.window;
    auto* dialog = window.findChild<QDialog*>("class_list_dialog");
    ASSERT_NE(dialog, nullptr);
    QApplication::processEvents();
    for (QWidget* top : {static_cast<QWidget*>(&window), static_cast<QWidget*>(dialog)}) {
        const std::string what = top->objectName().toStdString();
        EXPECT_LE(top->frameGeometry().width(), 1024) << what;
        EXPECT_LE(top->frameGeometry().height(), 768 - 40) << what;
        QList<QWidget*> boxes = top->findChildren<QWidget*>();
        boxes.prepend(top);
        for (QWidget* box : boxes) {
            if (!box->isVisibleTo(top)) continue;
            EXPECT_EQ(zentaro::testing::cutTexts(box), QStringList()) << what;
            auto* button = qobject_cast<QAbstractButton*>(box);
            if (!button || button->text().isEmpty()) continue;
            // A check box's text starts past its tick square.
            const int room = button->width() - (qobject_cast<QCheckBox*>(button) ? 20 : 8);
            EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(QString(button->text()).remove(QLatin1Char('&'))), room)
                << what << ": " << button->text().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ClassViewFits, ::testing::Values("de", "es", "pseudo"),
                         [](const auto& info) { return std::string(info.param); });

// The report for parents in German: the heading and footer, a level's name with its kind, and
// the rank's sentence with its numbers in their places.
TEST(ClassViewLanguage, GermanReport) {
    const zentaro::testing::ScopedLanguage german("de");
    QTemporaryDir tmp;
    const QString folder = tmp.filePath("Class 4B");
    QDir().mkpath(folder);
    writeClass(folder);
    const ParentReport r = parentReport(folder, {}, tmp.filePath("klasse.pdf"));
    ASSERT_EQ(r.pages.size(), 5);
    EXPECT_TRUE(r.pages[0].startsWith(QStringLiteral("Klassenergebnisse: Class 4B"))) << r.pages[0].toStdString();
    EXPECT_TRUE(r.pages[0].contains(QStringLiteral("5 Kinder, gesamte Zeit."))) << r.pages[0].toStdString();
    EXPECT_TRUE(r.pages[2].contains(QStringLiteral("gedruckt am 10.02.2026 - Seite 3 von 5"))) << r.pages[2].toStdString();
    for (const char* words : {"3 Spiele vom 06.02.2026 bis zum 08.02.2026.",
                              "\xC3\x9C" "bt gerade auf 3 Zahlen, Stufe 2 (Spiel gegen die Uhr).",
                              "Durchschnitt auf dieser Stufe: 400,0 (1 Spiel gez\xC3\xA4hlt, bestes 400), Rang VETERAN: der "
                              "3. von 8 R\xC3\xA4ngen, f\xC3\xBCr einen Durchschnitt von 300 oder mehr im Spiel gegen die Uhr."})
        EXPECT_TRUE(r.pages[1].contains(QString::fromUtf8(words))) << words << "\n" << r.pages[1].toStdString();
}

struct WrittenCase {
    const char* code;
    const char* average;  // Ann Lee's ten-game average, 400
    const char* first;    // her first day, 2026-02-06
    const char* last;     // her last day, 2026-02-08
    const char* today;    // the day printed, 2026-02-10
};

class NumbersAndDates : public ::testing::TestWithParam<WrittenCase> {};

// Averages and dates are written as the running language writes them wherever the teacher
// reads them: the table, the date boxes, the filter's words, a chart point's tip and the
// report for parents. The CSV keeps its documented columns in every language.
TEST_P(NumbersAndDates, WindowChartsAndReport) {
    const WrittenCase& c = GetParam();
    WindowInLanguage in(c.code);
    ClassWindow& window = *in.window;
    ASSERT_TRUE(waitIdle(&window));
    QTableView* table = window.table();
    auto* model = static_cast<const ClassTableModel*>(static_cast<QSortFilterProxyModel*>(table->model())->sourceModel());
    ASSERT_EQ(table->model()->index(0, 0).data().toString(), "Ann Lee");
    EXPECT_EQ(table->model()->index(0, model->columnOf(Column::last_played)).data().toString(), c.last);
    clickTab(window.findChild<QTabBar*>("program_tabs"), 1);  // Zentaro
    ASSERT_TRUE(waitIdle(&window));
    ASSERT_EQ(table->model()->index(0, 0).data().toString(), "Ann Lee");
    EXPECT_EQ(table->model()->index(0, model->columnOf(Column::average, Program::zentaro)).data().toString(), c.average);
    EXPECT_EQ(table->model()->index(0, model->columnOf(Column::first_played, Program::zentaro)).data().toString(), c.first);
    EXPECT_EQ(window.findChild<QDateEdit*>("to_date")->text(), c.today);

    Filter days;
    days.dates = betweenDates(QDate(2026, 2, 6), QDate(2026, 2, 8));
    const QString range = describeFilter(days);
    EXPECT_TRUE(range.contains(c.first) && range.contains(c.last)) << range.toStdString();
    const std::vector<ChartLine> lines = levelLines(Program::zentaro, {{20260206, 1, false, 900}});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(chartPointText(Program::zentaro, lines[0], 0).contains(c.first));

    const QString pdf = in.dir.filePath("report.pdf");
    const ParentReport r = parentReport(in.dir.path(), {}, pdf);
    ASSERT_GE(r.pages.size(), 2);
    const QString& ann = r.pages[1];
    for (const char* written : {c.average, c.first, c.last, c.today})
        EXPECT_TRUE(ann.contains(QString::fromUtf8(written))) << written << "\n" << ann.toStdString();
    EXPECT_TRUE(r.pages[0].contains(c.average)) << r.pages[0].toStdString();  // the summary's average

    std::ostringstream csv;
    ASSERT_TRUE(writeCsv(window.report(), csv));
    EXPECT_NE(csv.str().find("2026-02-06"), std::string::npos);
    EXPECT_NE(csv.str().find("400.0"), std::string::npos) << csv.str();
}

INSTANTIATE_TEST_SUITE_P(Languages, NumbersAndDates,
                         ::testing::Values(WrittenCase{"en", "400.0", "2026-02-06", "2026-02-08", "2026-02-10"},
                                           WrittenCase{"de", "400,0", "06.02.2026", "08.02.2026", "10.02.2026"},
                                           WrittenCase{"es", "400,0", "06/02/2026", "08/02/2026", "10/02/2026"}),
                         [](const auto& info) { return std::string(info.param.code); });

struct ListProblemCase {
    const char* code;
    const char* told;  // before the class list's path
    const char* why;   // after it: a folder stands where the list should be
};

class UnreadableClassList : public ::testing::TestWithParam<ListProblemCase> {};

// A class list that cannot be read is told in the running language, the reason too, in the
// window's note and in the report it exports.
TEST_P(UnreadableClassList, ToldInTheRunningLanguage) {
    const ListProblemCase& c = GetParam();
    const zentaro::testing::ScopedLanguage language(c.code);
    QTemporaryDir dir;
    writeClass(dir.path());
    const QString list = dir.filePath("class-list.txt");
    ASSERT_TRUE(QFile::remove(list) && QDir().mkdir(list));
    ClassWindow window(ClassFiles::inFolder(dir.path().toStdString()), [] { return kToday; });
    window.show();
    ASSERT_TRUE(waitIdle(&window));
    const QString sentence = QString::fromUtf8(c.told) + list + QString::fromUtf8(c.why);
    EXPECT_TRUE(window.footnote().contains(sentence)) << window.footnote().toStdString();
    QString error;
    ASSERT_TRUE(window.exportPdf(dir.filePath("report.pdf"), &error)) << error.toStdString();
    // A ligature ("fi") is read back as one letter.
    const QString pdf = readPdf(dir.filePath("report.pdf")).text.normalized(QString::NormalizationForm_KC).simplified();
    EXPECT_TRUE(pdf.contains(sentence)) << pdf.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Languages, UnreadableClassList,
    ::testing::Values(ListProblemCase{"en", "The class list could not be read: ", " is not a plain file."},
                      ListProblemCase{"de", "Die Klassenliste konnte nicht gelesen werden: ", " ist keine normale Datei."},
                      ListProblemCase{"es", "No se pudo leer la lista de la clase: ", " no es un archivo normal."}),
    [](const auto& info) { return std::string(info.param.code); });

struct ReportLanguageCase {
    const char* name;
    std::vector<std::string> args;  // before the folder and the PDF's name
    const char* locale;             // LANG, the system's locale; empty: none
    const char* heading;
    const char* level;  // Ann Lee's level, as the pupil's page names it
};

class ClassReportLanguage : public ::testing::TestWithParam<ReportLanguageCase> {};

// The program's class report, run before any game window, writes its PDF in the language the
// game would speak: the one asked for on the command line, else the system's.
TEST_P(ClassReportLanguage, PdfHeading) {
    const ReportLanguageCase& c = GetParam();
    QTemporaryDir tmp;
    const QString folder = tmp.filePath("Class 4B");
    QDir().mkpath(folder);
    writeClass(folder);
    const QString program =
        QString::fromStdString((zentaro::testing::buildTreeShareFolder().parent_path() / "zentaro" / "zentaro").string());
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), tmp.path());  // no Settings > Language of this account
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), tmp.filePath("config"));
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) env.remove(QString::fromLatin1(name));
    if (*c.locale) env.insert(QStringLiteral("LANG"), QString::fromLatin1(c.locale));
    QStringList args{QStringLiteral("--class-report")};
    for (const std::string& a : c.args) args << QString::fromStdString(a);
    args << folder << QStringLiteral("--pdf") << tmp.filePath("class.pdf");
    QProcess run;
    run.setProcessEnvironment(env);
    run.start(program, args);
    ASSERT_TRUE(run.waitForFinished(60000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    const QString text = readPdf(tmp.filePath("class.pdf")).text.simplified();
    EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.heading) + QStringLiteral(": Class 4B"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.level))) << c.level << "\n" << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Choices, ClassReportLanguage,
    ::testing::Values(ReportLanguageCase{"lang_de", {"--lang", "de"}, "", "Klassenergebnisse", "3 Zahlen, Stufe 2 (Spiel gegen die Uhr)"},
                      ReportLanguageCase{"lang_es_over_system", {"--lang=es"}, "de_DE.UTF-8", "Resultados de la clase",
                                         "3 n\xC3\xBAmeros, nivel 2 (juego contra reloj)"},
                      ReportLanguageCase{"system_de", {}, "de_AT.UTF-8", "Klassenergebnisse", "3 Zahlen, Stufe 2 (Spiel gegen die Uhr)"},
                      ReportLanguageCase{"english", {}, "", "Class Results", "3 Numbers, level 2 (time trial)"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
