// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/results_window.h"

#include <QPainter>
#include <QPushButton>
#include <cmath>

#include "ui/platform/fonts.h"
#include "ui/platform/text_room.h"
#include "ui/platform/twips.h"

namespace potoran::ui {

namespace {

// Both sizes are in twips and shared by the constructor, which places the labels, and paintEvent,
// which rules the lines between them. Several positions and label sizes are plain numbers and do
// not follow a change here.
constexpr double kTitleWidth = 975;  // w
constexpr double kLevelHeight = 375;  // hv

QLabel* Label(QWidget* parent, const QString& name, const QString& text, const TwipRect& r) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  // Text at the top of each label: the labels sharing a row have different
  // heights, and their texts line up only when none is centred.
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The label belongs to its parent, which deletes it; the returned pointer is needed only for
  // further settings such as the font.
  SetTwipGeometry(l, r);
  return l;
}

// Builds object names such as "LblWin0" from a name and an index.
QString Indexed(const char* name, int i) { return QString::fromLatin1(name) + QString::number(i); }

}  // namespace

QString ResultsWindow::RateText(int wins, int losses) {
  // Widened before adding, so that two large int counts cannot overflow.
  const long long games = static_cast<long long>(wins) + losses;
  // Without this, a level never played would divide by zero.
  if (games == 0) return QStringLiteral("0");
  // Rounding down, in whole numbers so that 2 of 3 gives 666 and not 666.66...
  // rounded by chance to 667.
  const long long scaled = static_cast<long long>(std::floor(1000.0L * wins / games));
  // scaled is in tenths of a percent: 2 wins and 1 loss give 666, so 66 and 6, shown as "66.6". An
  // even split gives 500, shown as "50" with no decimal.
  const long long whole = scaled / 10, tenth = std::llabs(scaled % 10);
  QString text = QString::number(whole);
  // Division truncates towards zero, so a scaled of -5 has whole 0 and would lose its sign; this
  // keeps it as "-0.5".
  if (scaled < 0 && whole == 0) text = QStringLiteral("-0");
  if (tenth != 0) text += QLatin1Char('.') + QString::number(tenth);
  return text;
}

ResultsWindow::ResultsWindow(const Results& r, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmRecord"));
  setWindowTitle(tr("勝敗表"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);
  setFixedSize(TwipsToPixels(4995), TwipsToPixels(3525));
  move(TwipsToPixels(1830), TwipsToPixels(1770));

  const double w = kTitleWidth, hv = kLevelHeight;
  static const char* const kTitles[4] = {QT_TR_NOOP("レベル"), QT_TR_NOOP("勝"), QT_TR_NOOP("負"), QT_TR_NOOP("勝率 %")};
  for (int i = 0; i < 4; ++i) {
    QLabel* t = Label(this, Indexed("LblTytle", i), tr(kTitles[i]), {150 + i * w, 150, 975, 375});
    t->setFont(GothicFont(11.25));
  }
  // Words longer than the designed ones (English) grow into the free room:
  // the names of the streaks to the left, towards the figure before them or
  // the window's edge, so that each still ends beside its own figure. The
  // first one's figure starts where its label ends; a grown name keeps the
  // space of a character before it, as the designed one does.
  QLabel* winRecord = Label(this, QStringLiteral("LblWrecord"), tr("連勝記録"), {360, 2640, 855, 255});
  GrowToText(winRecord, Qt::LeftEdge, winRecord->fontMetrics().averageCharWidth());
  Label(this, QStringLiteral("LblW"), QString::number(r.rWin), {1200, 2640, 495, 375});
  GrowToText(Label(this, QStringLiteral("LblLrecord"), tr("連敗記録"), {1800, 2640, 855, 255}), Qt::LeftEdge);
  Label(this, QStringLiteral("LblL"), QString::number(r.rLost), {2760, 2640, 615, 375});
  GrowToText(Label(this, QStringLiteral("Label1"), tr("現在"), {720, 3120, 615, 375}), Qt::LeftEdge);
  // The streak's words may be longer than "連勝" (English counts "losses"):
  // the label then takes the free room on its right, up to the OK button.
  GrowToText(Label(this, QStringLiteral("LblNow"),
                   r.NowWin ? tr(" %n連勝", nullptr, r.NowNum) : tr(" %n連敗", nullptr, r.NowNum),
                   {1680, 3120, 615, 255}),
             Qt::RightEdge);

  // Rows from the top: 強, 中, 弱.
  static const char* const kLevels[3] = {QT_TR_NOOP("強"), QT_TR_NOOP("中"), QT_TR_NOOP("弱")};
  const int wins[3] = {r.winNum3, r.winNum2, r.winNum1};
  const int losses[3] = {r.lostNum3, r.lostNum2, r.lostNum1};
  for (int i = 0; i < 3; ++i) {
    const double t = hv * (1.5 * i + 2);
    // A level's name may take its column up to the rule after it.
    GrowToText(Label(this, Indexed("LblLV", i), tr(kLevels[i]), {150, t, 615, 375}), Qt::RightEdge);
    Label(this, Indexed("LblWin", i), QString::number(wins[i]), {120 + w, t, 855, 375});
    Label(this, Indexed("LblLost", i), QString::number(losses[i]), {120 + 2 * w, t, 855, 375});
    Label(this, Indexed("LblRate", i), RateText(wins[i], losses[i]), {150 + 3 * w, t, 975, 375});
  }

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("OKButton"));
  SetTwipGeometry(ok, {3720, 3000, 1215, 375});
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void ResultsWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The palette's text colour keeps the lines visible under a dark theme as well.
  p.setPen(QPen(palette().color(QPalette::WindowText), 1));
  const double w = kTitleWidth, hv = kLevelHeight;
  auto line = [&](double x1, double y1, double x2, double y2) {
    p.drawLine(TwipsToPixels(x1), TwipsToPixels(y1), TwipsToPixels(x2), TwipsToPixels(y2));
  };
  for (int i = 0; i < 4; ++i) {  // Line1
    // Lines at 562.5, 1125, 1687.5 and 2250 twips: one under the titles and one under each level.
    const double y = hv * (1.5 * i + 1.5);
    line(150, y, 150 + 4 * w, y);
  }
  // The dividers stand at 975, 1950 and 2925 twips and end at 6 * hv = 2250, exactly on the lowest
  // horizontal line.
  for (int i = 0; i < 3; ++i) line(w * (i + 1), 150, w * (i + 1), 6 * hv);  // Line2
}

void ShowResultsWindow(const Results& results, QWidget* parent) {
  ResultsWindow window(results, parent);
  // exec returns only when the dialog is closed, so the window can live on the stack.
  window.exec();
}

}  // namespace potoran::ui
