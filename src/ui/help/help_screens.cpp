/*
 * Help windows are built as one column: `HelpWindow` keeps a running height `y_`, and each add
 * call places its block there and moves `y_` past it. `finish` must come last, since it adds the
 * OK button, fixes the window size from `y_` and centres the window. `makeHelpWindow` builds each
 * help screen from headings, paragraphs, text boxes and a picture, using texts looked up in the
 * help translation context. `registerHelpScreens` hands the shell one factory per help screen,
 * plus the no-solution explanation.
 */
#include "help_screens.h"

#include "ui/help/help_texts.h"
#include "ui/help/no_solution_screen.h"
#include "ui/help/why_play_poster.h"
#include "ui/kit/ui_helpers.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QKeyEvent>

#include <algorithm>

namespace zentaro {

QFont helpHeadingFont() { return arialFont(18, true, true); }
QFont helpBodyFont() { return timesFont(12); }
QColor helpHeadingColour() { return QColor(0, 0, 128); }
QColor helpBackground() { return QColor(0, 255, 255); }

// The English text is the lookup key in `help::kTextContext`; with no translation loaded, Qt
// returns the English unchanged.
QString helpText(const char* english) { return QCoreApplication::translate(help::kTextContext, english); }
std::string helpTextUtf8(const char* english) { return helpText(english).toStdString(); }

namespace {
constexpr int kButtonWidth = 120;
constexpr int kButtonHeight = 40;

// The sans-serif hint lets a missing family fall back to a similar face at 9.75 points.
QFont scrollFont(const char* family) {
    QFont f{QString::fromLatin1(family)};
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(9.75);
    return f;
}

QString fromStd(const std::string& s) { return QString::fromStdString(s); }
} // namespace

HelpWindow::HelpWindow(ShellContext& context, const char* objectName, const QString& heading, int width)
    : QWidget(nullptr, Qt::Window), context_(context), width_(width) {
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(tr("Zentaro - Math Edition"));
    setBackground(this, helpBackground());
    QLabel* title = makeLabel(this, "heading_label", heading, QRect(kMargin, 14, columnWidth(), 40),
                              helpHeadingFont(), helpHeadingColour(), Qt::AlignCenter);
    // The heading stands at y 14 and is 40 high, so `bottom()` is 53 and the first block starts at
    // 54.
    y_ = title->geometry().bottom() + 1;
}

QWidget* HelpWindow::addBlock(QWidget* block, int height, int gapAbove) {
    y_ += gapAbove;
    block->setGeometry(kMargin, y_, columnWidth(), height);
    y_ += height;
    return block;
}

QLabel* HelpWindow::addParagraph(const char* objectName, const QString& text, const QFont& font, int gapAbove) {
    // The label is made with an empty rectangle; `addBlock` gives it its place once its wrapped
    // height is known.
    QLabel* l = makeLabel(this, objectName, text, QRect(), font, Qt::black, Qt::AlignLeft | Qt::AlignTop);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    // The label is as high as its wrapped text, plus a line of slack for font differences.
    const int height = l->heightForWidth(columnWidth()) + QFontMetrics(font).height() / 2;
    addBlock(l, height, gapAbove);
    return l;
}

QLabel* HelpWindow::addSubheading(const char* objectName, const QString& text) {
    QLabel* l = makeLabel(this, objectName, text, QRect(), arialFont(13, true, true), helpHeadingColour());
    // A subheading is one line of its font plus 6 pixels, with 14 pixels above it.
    addBlock(l, QFontMetrics(l->font()).height() + 6, 14);
    return l;
}

QPlainTextEdit* HelpWindow::addTextBox(const QString& text, const QFont& font, int visibleLines,
                                       bool fitLongestLine) {
    auto* box = new QPlainTextEdit(this);
    box->setObjectName(QStringLiteral("Text1"));
    box->setFont(font);
    box->setReadOnly(true);
    box->setPlainText(text);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setStyleSheet(QStringLiteral("QPlainTextEdit { background: white; color: black; }"));
    const QFontMetrics fm(font);
    if (fitLongestLine) {
        // Lines broken by hand: the box is made wide enough that none of them wraps again.
        int longest = 0;
        for (const QString& line : text.split(QLatin1Char('\n'))) longest = std::max(longest, fm.horizontalAdvance(line));
        // The needed width is the longest line plus the document margin on both sides, the frame
        // on both sides, the scroll bar and 12 pixels. For example, 600 + 8 + 2 + 17 + 12 = 639.
        // Only the heading is widened to match; a block placed before the box would keep the old
        // width.
        const int needed = longest + 2 * static_cast<int>(box->document()->documentMargin()) + 2 * box->frameWidth() +
                           box->verticalScrollBar()->sizeHint().width() + 12;
        if (needed > columnWidth()) {
            width_ = needed + 2 * kMargin;
            findChild<QLabel*>(QStringLiteral("heading_label"))->setFixedWidth(columnWidth());
        }
    }
    // Twenty-four lines at a line spacing of 15 with a 1-pixel frame give 360 + 2 + 8 = 370
    // pixels.
    addBlock(box, visibleLines * fm.lineSpacing() + 2 * box->frameWidth() + 8, 12);
    return box;
}

QPushButton* HelpWindow::finish(bool clickOnOk) {
    y_ += 16;
    // The button is centred on the window's final width: (640 − 120) / 2 = 260.
    QPushButton* ok = makeButton(this, "ok_button", tr("OK"),
                                 QRect((width_ - kButtonWidth) / 2, y_, kButtonWidth, kButtonHeight),
                                 arialFont(12, true));
    ok_ = ok;
    y_ += kButtonHeight + 18;
    setFixedSize(width_, y_);
    connect(ok, &QPushButton::clicked, this, [this, clickOnOk] {
        // Only the grand overview passes true here, so only its OK button plays the click cue.
        if (clickOnOk) context_.sounds.play(Cue::click);
        close();
    });

    // Without a primary screen the window is not moved.
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect area = s->geometry();
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    }
    return ok;
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    // Esc does what OK does.
    if (event->key() == Qt::Key_Escape && ok_) {
        ok_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

QWidget* makeHelpWindow(ShellContext& context, ScreenId id) {
    using namespace help;
    switch (id) {
    case ScreenId::grand_overview: {
        auto* w = new HelpWindow(context, "grand_overview_form", HelpWindow::tr("Grand Overview"), 640);
        w->addTextBox(fromStd(withEquationsKeptWhole(grandOverviewText(helpTextUtf8))), scrollFont("MS Sans Serif"),
                      24, false);
        w->finish(true);
        return w;
    }
    case ScreenId::puzzle_overview: {
        auto* w = new HelpWindow(context, "overview_form", HelpWindow::tr("Puzzle Game Overview"), 640);
        w->addParagraph("Label1", helpText(kOverviewParagraphs), helpBodyFont());
        w->addParagraph("Label2", helpText(kOverviewModes), helpBodyFont(), 16);
        w->finish(false);
        return w;
    }
    case ScreenId::scoring: {
        auto* w = new HelpWindow(context, "scoring_form", HelpWindow::tr("Scoring"), 640);
        w->addParagraph("Label1", helpText(kScoringText), helpBodyFont());
        w->addSubheading("bonuses_label", HelpWindow::tr("Bonuses"));
        w->addParagraph("Label2", helpText(kBonusesText), helpBodyFont(), 4);
        w->addSubheading("ranks_label", HelpWindow::tr("Ranks"));
        w->addParagraph("Label3", helpText(kRanksText), helpBodyFont(), 4);
        w->finish(false);
        return w;
    }
    case ScreenId::why_play: {
        auto* w = new HelpWindow(context, "why_play_form", HelpWindow::tr("Why Play?"), 760);
        w->addParagraph("Label1", helpText(kWhyPlayIntro), helpBodyFont());
        auto* picture = new QLabel(w);
        picture->setObjectName(QStringLiteral("Picture1"));
        // Low enough that the window fits the screen at every size step.
        const QSize size(w->columnWidth(), 488);
        picture->setPixmap(whyPlayPoster(size));
        // The list the poster is drawn from, kept with the picture for whoever reads it out.
        picture->setAccessibleDescription(fromStd(whyPlayReasonList(helpTextUtf8)));
        w->addBlock(picture, size.height(), 8);
        w->finish(false);
        return w;
    }
    case ScreenId::tips: {
        auto* w =
            new HelpWindow(context, "suggestions_form", HelpWindow::tr("Puzzle Game Tips and Strategies"), 640);
        w->addTextBox(fromStd(tipsText(helpTextUtf8)), scrollFont("Arial"), 24, true);
        w->finish(false);
        return w;
    }
    default:
        // Any id other than the five above yields no window.
        return nullptr;
    }
}

void registerHelpScreens(ShellContext& context) {
    // The five help screens share one builder, each factory capturing its own id. The no-solution
    // screen is registered through `setFactory` instead.
    for (ScreenId id : {ScreenId::grand_overview, ScreenId::puzzle_overview, ScreenId::scoring, ScreenId::why_play,
                        ScreenId::tips})
        context.setHelpFactory(id, [id](ShellContext& c) { return makeHelpWindow(c, id); });
    context.setFactory(ScreenId::no_solution_explanation,
                       [](ShellContext& c) { return new NoSolutionScreen(c); });
}

} // namespace zentaro
