// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window.h"

#include <QApplication>
#include <QDialog>
#include <QMenuBar>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

#include "core/turn_driver.h"
#include "players/advice.h"
#include "ui/line_view.h"
#include "ui/pictures.h"
#include "ui/platform/accessibility.h"
#include "ui/platform/event_pump.h"
#include "ui/platform/fonts.h"
#include "ui/platform/menu_keys.h"
#include "ui/platform/messages.h"
#include "ui/platform/text_room.h"
#include "ui/platform/twips.h"
#include "ui/platform/widget_display.h"
#include "ui/view_additions.h"
#include "ui/window_layout.h"

namespace potoran::ui {

namespace {

const QColor kDarkTeal(0, 64, 64);


QString Q(const std::string& s) { return QString::fromStdString(s); }

// The move number as the three labels at the top read together.
QString MoveNumberText(int n) { return MainWindow::tr("第 %1 手目").arg(n); }

template <typename T>
T* Named(T* w, const char* name, const TwipRect& r) {
  w->setObjectName(QString::fromLatin1(name));
  SetTwipGeometry(w, r);
  return w;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), game_(this) {
  setObjectName(QStringLiteral("form1"));
  setWindowTitle(tr("ぽとらん"));
  setWindowIcon(WindowIcon());
  BuildControls();
  BuildMenus();
  // The window itself holds the keyboard focus, for the board's keys.
  setFocusPolicy(Qt::StrongFocus);
  // The designed client area, with the menu bar above it.
  resize(TwipsToPixels(9885), TwipsToPixels(7650) + menuBar()->sizeHint().height());
  move(TwipsToPixels(1125), TwipsToPixels(630));
}

MainWindow::~MainWindow() {
  // Dialogs that are still open (the one of "対戦条件の変更") refer to the
  // game; they go first.
  qDeleteAll(findChildren<QDialog*>(Qt::FindDirectChildrenOnly));
}

void MainWindow::BuildControls() {
  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("client"));
  Colour(client_, QApplication::palette().color(QPalette::ToolTipBase),
         QApplication::palette().color(QPalette::ToolTipText));
  setCentralWidget(client_);

  // The labels at the top write at their top edge: the frame area, from
  // 850 twips down, covers the lower part of the taller ones.
  const QFont big = GothicFont(18);
  auto topLabel = [&](const char* name, const QString& text, const TwipRect& r, QColor fg,
                      Qt::Alignment across = Qt::AlignLeft) {
    auto* l = Named(new QLabel(text, client_), name, r);
    l->setFont(big);
    l->setAlignment(across | Qt::AlignTop);
    Colour(l, kDarkTeal, fg);
    return l;
  };
  // "第", the move number and "手目" read as one. The two words keep their
  // designed places, "手目" at the right end of its label; the number takes
  // the whole space between the two words (from the end of "第" to the start
  // of "手目", the words being one and two full-width characters of 360
  // twips) and is centred there, so that "第 200 手目" fits as well as
  // "第 1 手目".
  QLabel* dai = topLabel("Label2", tr("第"), {1440, 480, 495, 495}, QColor(128, 255, 255));
  QLabel* teme = topLabel("Label1", tr("手目"), {2520, 480, 975, 495}, QColor(128, 255, 255), Qt::AlignRight);
  QLabel* te = te_ = topLabel("TE", QStringLiteral("1"), {1440 + 360, 480, (2520 + 975 - 2 * 360) - (1440 + 360), 495},
                        QColor(128, 255, 255), Qt::AlignHCenter);
  // A screen reader reads the three as one, "第 1 手目", from the number.
  ReadAsPartOf(dai, te);
  ReadAsPartOf(teme, te);
  te->setAccessibleName(MoveNumberText(1));
  sen_ = topLabel("sen", tr("先手番"), {4800, 480, 1215, 375}, QColor(255, 255, 255));
  sen_->hide();
  go_ = topLabel("go", tr("後手番"), {4800, 480, 1215, 495}, QColor(255, 255, 0));
  go_->hide();
  // Words longer than the designed ones (the English "Move" and "Second to
  // move") take the free room of the top row: the word before the number
  // grows to the left and ends where "第" does, at the start of the number's
  // room; the turn labels grow to the right, into the result label's place.
  if (const int needed = TextWidthNeeded(dai); needed > te->x() - dai->x()) {
    const TwipRect r = TwipGeometry(te);
    SetTwipGeometry(dai, {r.left - PixelsToTwips(needed), r.top, PixelsToTwips(needed), TwipGeometry(dai).height});
  }
  GrowToText(sen_, Qt::RightEdge);
  GrowToText(go_, Qt::RightEdge);
  // After the end of a game the turn label's place tells who won.
  result_ = topLabel("Lbl_result", QString(), {4800, 480, 3000, 495}, QColor(128, 255, 255));
  result_->hide();

  board_ = new BoardView(game_, client_);
  connect(board_, &BoardView::pointerClicked, this, &MainWindow::OnPointerClick);

  const QFont reach = GothicFont(12, true);
  auto reachLabel = [&](const char* name, const QString& text, const TwipRect& r, QColor fg, int player) {
    auto* l = Named(new ImageControl(client_), name, r);
    l->setText(text);
    l->setFont(reach);
    Colour(l, QColor(255, 0, 0), fg);
    l->setCursor(Qt::UpArrowCursor);
    l->setFocusPolicy(Qt::TabFocus);
    connect(l, &ImageControl::clicked, this, [this, player] { OnReachClick(player); });
    return l;
  };
  sRea_ = reachLabel("s_rea", tr("先手　リーチ"), kFirstReachPlace, QColor(255, 255, 255), 1);
  gRea_ = reachLabel("g_rea", tr("後手　リーチ"), kSecondReachPlace, QColor(255, 255, 192), 2);

  auto* retry = retry_ = Named(new QPushButton(QStringLiteral("Retry!"), client_), "retry", {2760, 6120, 1335, 495});
  retry->setAutoDefault(true);  // Enter presses it, as Space does
  retry->hide();
  connect(retry, &QPushButton::clicked, this, &MainWindow::OnRetryClick);

  // The pictures that act as buttons: Tab reaches them (a click does not
  // take the focus from the board), Space or Enter presses them.
  auto picture = [&](const char* name, const QPixmap& pm, const TwipRect& r, const QString& spoken) {
    auto* i = Named(new ImageControl(client_), name, r);
    i->setPixmap(pm);
    i->setFocusPolicy(Qt::TabFocus);
    i->setAccessibleName(spoken);
    i->hide();
    return i;
  };
  imgPly_ = picture("img_ply", PlayPicture(), kAutoPlayImagePlace, tr("コンピュータ同士の対局を進める"));
  connect(imgPly_, &ImageControl::clicked, this, &MainWindow::OnPlayClick);
  auto* stop = imgStop_ = picture("img_stop", StopPicture(), kAutoPlayImagePlace, tr("コンピュータ同士の対局を止める"));
  stop->setCursor(Qt::ArrowCursor);
  connect(stop, &ImageControl::clicked, this, &MainWindow::OnStopClick);
  imgFace_ = picture("Img_face", SmallFacePicture(), {240, 5880, 480, 480}, tr("顔の窓を出す"));

  auto* hidebtn = hidebtn_ =
      Named(new QPushButton(tr("こんなゲームつまんねえ"), client_), "hidebtn", {6840, 6480, 2415, 495});
  hidebtn->setAutoDefault(true);
  hidebtn->hide();
  connect(hidebtn, &QPushButton::clicked, this, &MainWindow::OnHideBtnClick);

  lblSbar_ = Named(new QLabel(client_), "Lbl_Sbar", {0, 7440, 7695, 255});
  lineView_ = new LineView(game_, *board_, client_, lblSbar_);

}

void MainWindow::BuildMenus() {
  // A screen reader hears the captions without the spaces that lay them out.
  InstallAccessibility();
  QMenuBar* bar = menuBar();
  auto submenu = [&](const char* name, const QString& caption) {
    QMenu* m = bar->addMenu(caption);
    m->setAccessibleName(SpokenMenuCaption(caption));
    m->setObjectName(QString::fromLatin1(name));
    m->menuAction()->setObjectName(QString::fromLatin1(name));
    return m;
  };
  auto item = [&](QMenu* m, const char* name, const QString& caption, auto slot, QKeySequence keys = {}) {
    QAction* a = m->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(keys);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  auto barItem = [&](const char* name, const QString& caption, auto slot) {
    QAction* a = bar->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, slot);
    return a;
  };

  QMenu* file = submenu("file", tr("ファイル  "));
  item(file, "game", tr("新規"), &MainWindow::NewGameCommand, QKeySequence(Qt::CTRL | Qt::Key_N));
  item(file, "save", tr("名前をつけて保存"), &MainWindow::OnSaveClick, QKeySequence(Qt::CTRL | Qt::Key_S));
  item(file, "open", tr("開く"), &MainWindow::OnOpenClick, QKeySequence(Qt::CTRL | Qt::Key_O));
  item(file, "finish", tr("終了"), &QWidget::close, QKeySequence(Qt::CTRL | Qt::Key_Q));

  QMenu* set = submenu("set", tr("設定  "));
  QAction* checkR = checkR_ = item(set, "check_r", tr("リーチの表示"), &MainWindow::OnCheckReachClick);
  checkR->setCheckable(true);
  checkR->setChecked(true);
  item(set, "change", tr("対戦条件の変更"), &MainWindow::ChangeConditionsCommand);
  item(set, "off", tr("マークを消す"), &MainWindow::OnOffClick);

  barItem("MnuAdvise", tr("アドバイス"), &MainWindow::OnAdviseClick);
  barItem("MnuTsumi", tr("即詰みチェック"), &MainWindow::OnTsumiClick);
  QAction* wait = wait_ = barItem("wait", tr(" 待った  "), &MainWindow::OnWaitClick);
  wait->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  wait->setEnabled(false);
  // Beside 待った: the moves it took back, played again.
  redo_ = barItem("MnuRedo", tr("やり直し"), &MainWindow::OnRedoClick);
  redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  redo_->setEnabled(false);

  QMenu* view = submenu("MnuView", tr("表示"));
  item(view, "MnuSizeChabge", tr("はこサイズ変更"), &MainWindow::OnSizeChangeClick);
  item(view, "MnuRecord", tr("対戦表"), &MainWindow::OnRecordClick);
  QAction* face = mnuFace_ = item(view, "MnuFace", tr("顔"), &MainWindow::OnFaceClick);
  face->setCheckable(true);
  face->setChecked(true);
  QAction* his = mnuHis_ = item(view, "MnuHis", tr("棋譜"), &MainWindow::OnHistoryToggleClick);
  his->setCheckable(true);
  his->setChecked(true);

  // Beside the design: how moves and the end of a game are shown.
  additions_ = new ViewAdditions(view, *board_, this);
  connect(additions_, &ViewAdditions::winningFourToggled, this, &MainWindow::ShowTurn);

  QMenu* help = submenu("help", tr("ヘルプ  "));
  item(help, "rule", tr("ルール"), &MainWindow::OnRuleClick, QKeySequence(Qt::Key_F1));
  item(help, "ver", tr("バージョン情報"), &MainWindow::OnVersionClick);
  item(help, "mnu_getit", tr("最新版のダウンロード"), &MainWindow::OnGetItClick);

  // F10 and the lone Alt reach every one of them from the keyboard.
  OpenMenusFromKeyboard(bar);
}

// ---- Lookups ----

QLabel* MainWindow::label(const char* name) const { return client_->findChild<QLabel*>(QString::fromLatin1(name)); }
QPushButton* MainWindow::button(const char* name) const {
  return client_->findChild<QPushButton*>(QString::fromLatin1(name));
}
ImageControl* MainWindow::image(const char* name) const {
  return client_->findChild<ImageControl*>(QString::fromLatin1(name));
}
QAction* MainWindow::menuItem(const char* name) const {
  for (QAction* a : menuBar()->findChildren<QAction*>())
    if (a->objectName() == QLatin1String(name)) return a;
  for (QAction* a : menuBar()->actions())
    if (a->objectName() == QLatin1String(name)) return a;
  return nullptr;
}
QMenu* MainWindow::menu(const char* name) const { return menuBar()->findChild<QMenu*>(QString::fromLatin1(name)); }

void MainWindow::SetCommandHandler(Command command, std::function<void()> handler) {
  commands_.Set(command, std::move(handler));
}

void MainWindow::SetFaceSink(Hooks* sink) { face_ = sink ? sink : &defaultFace_; }

void MainWindow::SetHistoryPanel(QWidget* frame, Hooks* sink) {
  frameHis_ = frame;
  history_ = sink ? sink : &defaultHistory_;
}

void MainWindow::SetWorkGuard(WorkGuard* guard) { guard_ = guard ? guard : &plainGuard_; }

// ---- Start-up ----

namespace {
// The height of the designed window's title bar, menu bar and frame: with a
// client area 7650 twips high, the layout puts the status line at its designed
// top (7440 = H - 3.5 x 255) exactly when H is 8332.5 twips.
constexpr double kDesignedNonClientHeight = 7440 + 3.5 * 255 - 7650;
}  // namespace

double MainWindow::OuterWidthTwips() const { return PixelsToTwips(frameGeometry().width()); }

double MainWindow::OuterHeightTwips() const {
  // Without a window manager, or before it has framed the window, the frame
  // is only the client area and the menu bar; the board's ground row would
  // then lie under the scroll bar. Less than the designed title bar, menu bar
  // and frame counts as the designed ones.
  const double reported = PixelsToTwips(frameGeometry().height());
  const double client = PixelsToTwips(height() - menuBar()->sizeHint().height());
  return std::max(reported, client + kDesignedNonClientHeight);
}

void MainWindow::StartUpLayoutFirst() {
  const StartUpLayout l = LayOutAtStartUp(OuterWidthTwips(), TwipGeometry(board_->vScroll()).width);
  SetTwipWidth(lblSbar_, l.statusWidth);
  QWidget* pic = board_->frameArea();
  SetTwipWidth(pic, l.frameWidth);
  SetTwipLeft(pic, l.frameLeft);
  SetTwipLeft(board_->vScroll(), l.vScrollLeft);
  SetTwipLeft(board_->hScroll(), l.hScrollLeft);
  SetTwipWidth(board_->hScroll(), l.hScrollWidth);
  board_->StartUpScale();
}

void MainWindow::StartUpLayoutLast() {
  // The window takes no input until the first layout pass enables it.
  setEnabled(false);
  if (frameHis_) frameHis_->hide();
  mnuHis_->setChecked(false);
}

bool MainWindow::StartUp(const std::function<bool()>& openRecord) {
  StartUpLayoutFirst();
  game_.StartUp();
  Run(Command::ReadStatistics);
  // Before the first dialog the seats are two humans: closing that dialog by
  // its close box starts a game of two humans.
  game_.sente = kHuman;
  game_.gote = kHuman;
  // A record named on the command line opens in the shown window, so that
  // what it has to say (why it was refused) comes over the game, not alone.
  bool opened = false;
  if (openRecord) {
    StartUpLayoutLast();
    show();
    opened = openRecord();
  }
  if (!opened) {
    NewGameCommand();
    if (game_.cancel) return false;
  }
  Run(Command::ShowFaceWindow);
  if (!openRecord) StartUpLayoutLast();
  return true;
}

// ---- Layout ----

void MainWindow::LayoutPass() {
  QWidget* pic = board_->frameArea();
  LayoutInput in;
  in.outerWidth = OuterWidthTwips();
  in.outerHeight = OuterHeightTwips();
  in.frameArea = TwipGeometry(pic);
  in.vScroll = TwipGeometry(board_->vScroll());
  in.hScroll = TwipGeometry(board_->hScroll());
  in.statusLine = TwipGeometry(lblSbar_);
  in.firstReachHeight = TwipGeometry(sRea_).height;
  in.secondReachHeight = TwipGeometry(gRea_).height;
  in.historyFrameWidth = frameHis_ ? TwipGeometry(frameHis_).width : 0;
  const LayoutResult out = LayOutMainWindow(in);
  if (!out.apply) return;

  SetTwipGeometry(pic, out.frameArea);
  SetTwipGeometry(board_->vScroll(), out.vScroll);
  SetTwipGeometry(board_->hScroll(), out.hScroll);
  SetTwipGeometry(lblSbar_, out.statusLine);
  SetTwipTop(sRea_, out.firstReachTop);
  SetTwipTop(gRea_, out.secondReachTop);
  SetTwipTop(retry_, out.buttonsTop);
  SetTwipTop(imgPly_, out.buttonsTop);
  SetTwipTop(imgStop_, out.buttonsTop);

  board_->Scroll();
  if (isEnabled()) board_->MovePictureDown(out.frameGrowth);
  setEnabled(true);
  if (frameHis_) SetTwipLeft(frameHis_, out.historyLeft);
}

void MainWindow::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  LayoutPass();
}

void MainWindow::OnHistoryToggleClick() {
  QAction* his = mnuHis_;  // already reversed by the click
  const bool checked = his->isChecked();
  if (!frameHis_) return;
  frameHis_->setVisible(checked);
  QWidget* pic = board_->frameArea();
  const double k = checked ? -1.0 : 1.0;
  SetTwipWidth(pic, TwipGeometry(pic).width + k * 0.48 * TwipGeometry(frameHis_).width);
  SetTwipWidth(board_->hScroll(), TwipGeometry(pic).width);
}

// ---- Closing ----

void MainWindow::closeEvent(QCloseEvent* e) {
  e->accept();
  if (closing_) return;
  closing_ = true;
  // A box still falling lands at once: the picture is whole.
  board_->FinishFall();
  CloseLineView();
  Run(Command::WriteStatistics);
  Run(Command::CloseConditionsDialog);
  Run(Command::CloseFaceWindow);
  // A computer that is thinking stops at its next pause and places nothing; the
  // pass it runs in returns before the program quits.
  game_.busy = false;
  game_.autoPlay = false;
  guard_->QuitWhenIdle();
}

// ---- Commands ----

void MainWindow::ShowPlayImage() { ShowAtOnce(imgPly_, true); }

void MainWindow::ShowReachSetting() { checkR_->setChecked(game_.showReach); }

void MainWindow::MovesToSee(const std::function<void()>& pass) {
  // The boxes a click's pass places are seen falling (the setting allows);
  // a pass may start inside another one's pause.
  CloseLineView();
  ++seenPasses_;
  board_->SetMovesFall(true);
  Guarded(pass);
  if (--seenPasses_ == 0) board_->SetMovesFall(false);
}

void MainWindow::OnPointerClick(int element) {
  MovesToSee([&] { ClickPointer(game_, element); });
}

void MainWindow::OnReachClick(int player) {
  MovesToSee([&] { ClickReachLabel(game_, player); });
}

void MainWindow::OnPlayClick() {
  MovesToSee([&] { ClickPlayImage(game_); });
}

void MainWindow::SetPace(Pace pace) { additions_->SetPace(pace); }

Pace MainWindow::pace() const { return additions_->pace(); }

void MainWindow::SetClock(std::function<qint64()> clock) { additions_->SetClock(std::move(clock)); }

void MainWindow::WaitForPace() {
  // The window answers meanwhile; the stop image, a new game, undo and
  // closing end the wait at once (they clear autoPlay or busy).
  additions_->WaitOutPace([this] { return closing_ || !game_.autoPlay || !game_.busy; });
}

void MainWindow::OnStopClick() { ClickStopImage(game_); }

void MainWindow::OnRetryClick() { game_.RetryCommand(); }

void MainWindow::OnCheckReachClick() {
  ToggleReachDisplay(game_);
  checkR_->setChecked(game_.showReach);
}

void MainWindow::OnOffClick() { board_->HidePointers(); }

void MainWindow::OnSizeChangeClick() {
  CloseLineView();
  board_->ToggleBoxSize();
}

void MainWindow::OnAdviseClick() {
  CloseLineView();
  // The keyboard's focus goes onto the advised column, which is named.
  Guarded([&] { board_->keyboard().Advise(AdviseMove(game_)); });
  board_->UpdateDescription();
}

void MainWindow::OnTsumiClick() {
  Guarded([&] { lineView_->RunCheck(); });
}

void MainWindow::CloseLineView() { lineView_->Close(); }

// ---- Hooks ----

void MainWindow::ShowWinningLine(const WinningCells& cells) {
  if (cells.empty()) return;
  std::vector<BoardOverlay::CellAt> at;
  for (const BoardCell& c : cells) at.push_back({c.col, c.h});
  // The winning box comes first: its owner won.
  board_->ShowWinningLine(at, game_.board.at(cells.begin()->col, cells.begin()->h));
}

void MainWindow::ShowGameOver(int winner) {
  gameOver_ = winner;
  ShowTurn();
}

void MainWindow::ShowTurn() {
  if (gameOver_ < 0 || !additions_->winningFourShown()) {
    // In play, or the end shown as designed: the side to move's label.
    ShowAtOnce(result_, false);
    ShowAtOnce(sen_, turnShown_ == 1);
    ShowAtOnce(go_, turnShown_ == 2);
    return;
  }
  // The side that won, in its boxes' colour, or that nobody did.
  if (gameOver_ == 0) {
    result_->setText(tr("引き分け"));
    Colour(result_, kDarkTeal, QColor(128, 255, 255));
  } else {
    result_->setText(gameOver_ == 1 ? tr("先手の勝ち") : tr("後手の勝ち"));
    Colour(result_, kDarkTeal, BoxColour(gameOver_));
  }
  ShowAtOnce(sen_, false);
  ShowAtOnce(go_, false);
  ShowAtOnce(result_, true);
}

void MainWindow::SetMoveNumber(int n) {
  QLabel* te = te_;
  te->setText(QString::number(n));
  te->setAccessibleName(MoveNumberText(n));
  board_->UpdateDescription();
  if (te->isVisible()) te->repaint();
}

void MainWindow::SetTurnLabel(int player) {
  turnShown_ = player;
  gameOver_ = -1;
  ShowTurn();
  // The side to move changed: the keyboard focus shows only on a human's turn.
  board_->keyboard().UpdateKeyFocus();
}

void MainWindow::SetReachLabel(int player, bool on) { ShowAtOnce(image(player == 1 ? "s_rea" : "g_rea"), on); }

void MainWindow::SetStatusText(const std::string& text) {
  lblSbar_->setText(Q(text));
  if (lblSbar_->isVisible()) lblSbar_->repaint();
}

void MainWindow::SetRetryVisible(bool on) {
  ShowAtOnce(retry_, on);
  face_->SetRetryVisible(on);
}

void MainWindow::SetDecoyVisible(bool on) { ShowAtOnce(hidebtn_, on); }

void MainWindow::SetAutoPlayImages(bool ply, bool stop) {
  ShowAtOnce(imgPly_, ply);
  ShowAtOnce(imgStop_, stop);
}

void MainWindow::SetUndoEnabled(bool on) { wait_->setEnabled(on); }

void MainWindow::SetRedoEnabled(bool on) { redo_->setEnabled(on); }

void MainWindow::SetBusyCursor(bool on) { SetBusyPointer(this, on); }

void MainWindow::ShowMessage(const std::string& text, const std::string& title) {
  // The box that ended the game lands before the message covers the board.
  board_->WaitForLanding();
  const QString t = title.empty() ? windowTitle() : Q(title);
  // The immediate-win check's message waits for the check's line.
  if (lineView_->HoldMessage(Q(text), t)) return;
  ShowMessageBox(this, Q(text), t);
}

void MainWindow::PumpEvents() { ui::PumpEvents(); }

}  // namespace potoran::ui
