// SPDX-License-Identifier: GPL-3.0-or-later
#include "face/face_window.h"

#include <algorithm>

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

#include "core/game.h"
#include "face/below_dialogs.h"
#include "face/login_name.h"
#include "ui/platform/accessibility.h"
#include "ui/pictures.h"
#include "ui/platform/fonts.h"
#include "ui/platform/twips.h"

namespace potoran::ui {

namespace {

FaceWindow::NameSource& Names() {
  static FaceWindow::NameSource source;
  return source;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, const TwipRect& r, Qt::Alignment align) {
  auto* l = new QLabel(QString::fromUtf8(text), parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setAttribute(Qt::WA_TranslucentBackground, true);
  l->setAutoFillBackground(false);
  l->setAlignment(align);
  SetTwipGeometry(l, r);
  return l;
}

// The balloon's words: three lines must fit the designed 735 twips, which
// the font's own line spacing (a pixel or two more than its size) would
// overflow. Lines are set one font size apart instead.
class BalloonWords : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    const int step = std::min(metrics.lineSpacing(), font().pixelSize() > 0 ? font().pixelSize() : metrics.height());
    int baseline = metrics.ascent();
    for (const QString& line : text().split(QLatin1Char('\n'))) {
      painter.drawText(0, baseline, line);
      baseline += step;
    }
  }
};

QRect TwipRectPx(double left, double top, double width, double height) {
  return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

}  // namespace

void FaceWindow::SetNameSource(NameSource source) { Names() = std::move(source); }

FaceWindow::FaceWindow(Game& game, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      game_(game) {
  setObjectName(QStringLiteral("Frm_face"));
  setWindowTitle(tr("ぽとらん"));
  setWindowIcon(QIcon(SmallFacePicture()));
  setAttribute(Qt::WA_ShowWithoutActivating, true);
  setAttribute(Qt::WA_DeleteOnClose, true);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(224, 224, 224));
  pal.setColor(QPalette::WindowText, Qt::black);
  setPalette(pal);

  const QFont small = GothicFont(9.75);
  brow_ = MakeLabel(this, "Lbl_eye2", "＼  ／", {120, 240, 1095, 255}, Qt::AlignHCenter | Qt::AlignTop);
  brow_->setFont(small);
  eye_ = MakeLabel(this, "Lbl_eye", "'    '", {120, 480, 1095, 255}, Qt::AlignHCenter | Qt::AlignTop);
  eye_->setFont(small);
  mouth_ = MakeLabel(this, "Lbl_Kchi", "└─┘", {120, 960, 1095, 255}, Qt::AlignHCenter | Qt::AlignTop);
  // A screen reader reads the words; the face's strokes say nothing aloud.
  for (QLabel* stroke : {brow_, eye_, mouth_}) ReadAsPartOf(stroke, this);
  words3_ = new BalloonWords(this);
  words3_->setObjectName(QStringLiteral("Label3"));
  words3_->setAttribute(Qt::WA_TranslucentBackground, true);
  words3_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SetTwipGeometry(words3_, {1680, 240, 2655, 735});
  words3_->setFont(GothicFont(12));
  btnRt_ = new QPushButton(QStringLiteral("Retry!"), this);
  btnRt_->setObjectName(QStringLiteral("Btn_rt"));
  SetTwipGeometry(btnRt_, {3480, 600, 735, 255});
  btnRt_->setFocusPolicy(Qt::TabFocus);
  btnRt_->setAutoDefault(true);  // Enter presses it, as Space does
  btnRt_->hide();
  connect(btnRt_, &QPushButton::clicked, this, &FaceWindow::retryClicked);

  // The designed client area and place on the screen.
  setFixedSize(TwipsToPixels(4785), TwipsToPixels(1380));
  move(TwipsToPixels(6525), TwipsToPixels(7275));
  new BelowDialogs(this);
}

QLabel* FaceWindow::label(const char* name) const { return findChild<QLabel*>(QString::fromLatin1(name)); }

// Each of these notes whether the window now looks different, so that a
// repeated expression (the long-thinking face comes many thousands of times in
// one move) paints nothing.
void FaceWindow::Brow(bool shown, const char* text) {
  if (text) SetLabelText(brow_, QString::fromUtf8(text));
  if (brow_->isVisibleTo(this) != shown) {
    brow_->setVisible(shown);
    changed_ = true;
  }
}
void FaceWindow::Eyes(const char* text) { SetLabelText(eye_, QString::fromUtf8(text)); }
void FaceWindow::Mouth(const char* text) { SetLabelText(mouth_, QString::fromUtf8(text)); }
void FaceWindow::Words(const QString& text) {
  words_ = text;
  QString shown = text;
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  if (words3_->text() != shown) setAccessibleDescription(shown);
  SetLabelText(words3_, shown);
}
void FaceWindow::SetLabelText(QLabel* label, const QString& text) {
  if (label->text() == text) return;
  label->setText(text);
  changed_ = true;
}

// Every request shows on screen at once, also from inside a search; one that
// changed nothing costs nothing.
void FaceWindow::ShowNow() {
  if (changed_ && isVisible()) repaint();
  changed_ = false;
}

void FaceWindow::FaceCtrl(int id) {
  lastFaceId_ = id;
  // The long-thinking face comes many thousands of times in one move. An
  // expression that draws nothing at random and depends on nothing but its
  // id, asked for again while the face shows it as it left it, changes
  // nothing at all.
  const bool fixed = id == kFaceComputerWon || id == kFaceHesitation || id == kFaceSurprise ||
                     id == kFaceConfidence || id == kFaceLongThinking || id == kFaceNeutral;
  if (fixed && id == settledFace_) return;
  switch (id) {
    case kFaceComputerWon:
      Brow(true, "＼  ／");
      Eyes("^  ^");
      Mouth("ー");
      Words(tr("イェーイ"));
      break;
    case kFaceComputerLost: {
      int variant = static_cast<int>(3.0f * game_.random().Next());
      if (variant > 2) variant = 2;
      static const char* const kEyes[3] = {"×  ×", ">  <", "'  '"};
      static const char* const kMouths[3] = {"～", "～", "＾"};
      static const char* const kWords[3] = {QT_TR_NOOP("ぎゃふん！"), QT_TR_NOOP("キュウ！"), QT_TR_NOOP("まいった")};
      if (variant == 2) Brow(true, "／  ＼");
      else Brow(false);
      Eyes(kEyes[variant]);
      Mouth(kMouths[variant]);
      Words(tr(kWords[variant]));
      break;
    }
    case kFaceHesitation:
      Brow(false);
      Eyes("-  -");
      Mouth("⌒");
      Words(tr("うーん"));
      break;
    case kFaceSurprise:
      Brow(true, "～　～");
      Mouth(" ⌒");
      Words(tr("ムムム...\rそうきたか"));
      break;
    case kFaceConfidence:
      Brow(true, "＼  ／");
      Eyes("'  '");
      Mouth("ー");
      Words(tr("フフフ"));
      break;
    case kFaceGreeting: {
      Brow(false);
      Eyes("'  '");
      Mouth("└─┘");
      const NameSource& source = Names();
      const std::optional<std::string> login = source ? source() : LoginName();
      auto seatName = [&](int kind) {
        if (kind == kHuman && login) return QString::fromStdString(*login);
        return QString::fromStdString(LevelName(kind));
      };
      Words(tr("オ願イシマス\r 　先手 … %1\r 　後手 … %2\r").arg(seatName(game_.sente), seatName(game_.gote)));
      break;
    }
    case kFaceComputerReach: {
      Brow(true, "＼  ／");
      Eyes("･  ･");
      Mouth("ー");
      QString words = tr("リーチ！");
      if (game_.random().Next() > 0.93f) words = tr("王手！");
      if (game_.random().Next() > 0.96f) words = tr("チェック！");
      Words(words);
      break;
    }
    case kFaceLongThinking:
      Brow(false);
      Eyes("-  -");
      Mouth("");
      Words(tr("長考中..."));
      break;
    case kFaceNeutral:
      Brow(false);
      Eyes("'  '");
      Mouth("ー");
      Words(QString());
      break;
    default:
      return;
  }
  settledFace_ = id;
  ShowNow();
}

void FaceWindow::SetCaption(const QString& text) { setWindowTitle(text); }

void FaceWindow::SetWords(const QString& text) {
  settledFace_ = kNoFace;  // the words are no longer the expression's
  Words(text);
  ShowNow();
}

void FaceWindow::SetProgressWidth(int twips) {
  if (progressTwips_ != twips) {
    progressTwips_ = twips;
    changed_ = true;
  }
  ShowNow();
}

void FaceWindow::SetRetryVisible(bool on) {
  if (btnRt_->isVisibleTo(this) != on) {
    btnRt_->setVisible(on);
    changed_ = true;
  }
  ShowNow();
}

void FaceWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(Qt::black, 1));
  // Shape1, the face disc.
  p.setBrush(QColor(255, 255, 192));
  p.drawEllipse(TwipRectPx(120, 120, 1095, 1095));
  // Shape2, the balloon.
  p.setBrush(QColor(255, 255, 128));
  const QRect balloon = TwipRectPx(1560, 120, 2895, 855);
  p.drawRoundedRect(balloon, balloon.height() / 4.0, balloon.height() / 4.0);
  p.setRenderHint(QPainter::Antialiasing, false);
  // RectNow, the bar, then RectFl, its frame.
  if (progressTwips_ > 0) p.fillRect(TwipRectPx(1800, 1080, progressTwips_, 200), QColor(0, 0, 192));
  p.setBrush(Qt::NoBrush);
  const QRect frame = TwipRectPx(1800, 1080, kFrameTwips, 195);
  p.drawRect(frame.adjusted(0, 0, -1, -1));
}

void FaceWindow::mouseDoubleClickEvent(QMouseEvent* e) {
  // Only the window itself counts, not its labels or the button.
  if (childAt(e->position().toPoint()) != nullptr) {
    e->ignore();
    return;
  }
  emit doubleClicked();
}

void FaceWindow::closeEvent(QCloseEvent* e) {
  emit closed();
  QWidget::closeEvent(e);
}

}  // namespace potoran::ui
