// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window.h"

#include <QApplication>
#include <QEventLoop>
#include <QMenuBar>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

#include "core/turn_driver.h"
#include "dialogs/new_game_dialog.h"
#include "players/advice.h"
#include "players/choosers.h"
#include "ui/accessibility.h"
#include "ui/pictures.h"

namespace potoran::ui {

namespace {

const QColor kDarkTeal(0, 64, 64);

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The move number as the three labels at the top read together.
QString MoveNumberText(int n) { return MainWindow::tr("第 %1 手目").arg(n); }

// Shows or hides a control and paints the change at once, also from inside a
// running event.
void ShowAtOnce(QWidget* w, bool on) {
  if (w->isHidden() == !on) return;
  w->setVisible(on);
  if (QWidget* p = w->parentWidget(); p && p->isVisible()) p->repaint(w->geometry());
}

void Colour(QWidget* w, QColor background, QColor text) {
  w->setAutoFillBackground(background.isValid());
  QPalette pal = w->palette();
  if (background.isValid()) pal.setColor(QPalette::Window, background);
  pal.setColor(QPalette::WindowText, text);
  w->setPalette(pal);
}

template <typename T>
T* Named(T* w, const char* name, const TwipRect& r) {
  w->setObjectName(QString::fromLatin1(name));
  SetTwipGeometry(w, r);
  return w;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), game_(this) {
  UseComputerPlayers(game_);  // wiring: moves to app/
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
  // The dialog of "対戦条件の変更" refers to the game; it goes first.
  delete conditions_.data();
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
  topLabel("Label2", tr("第"), {1440, 480, 495, 495}, QColor(128, 255, 255));
  topLabel("Label1", tr("手目"), {2520, 480, 975, 495}, QColor(128, 255, 255), Qt::AlignRight);
  QLabel* te = topLabel("TE", QStringLiteral("1"), {1440 + 360, 480, (2520 + 975 - 2 * 360) - (1440 + 360), 495},
                        QColor(128, 255, 255), Qt::AlignHCenter);
  // A screen reader reads the three as one, "第 1 手目", from the number.
  ReadAsPartOf(label("Label2"), te);
  ReadAsPartOf(label("Label1"), te);
  te->setAccessibleName(MoveNumberText(1));
  topLabel("sen", tr("先手番"), {4800, 480, 1215, 375}, QColor(255, 255, 255))->hide();
  topLabel("go", tr("後手番"), {4800, 480, 1215, 495}, QColor(255, 255, 0))->hide();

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
  reachLabel("s_rea", tr("先手　リーチ"), {1320, 6240, 1455, 375}, QColor(255, 255, 255), 1);
  reachLabel("g_rea", tr("後手　リーチ"), {1320, 6720, 1455, 375}, QColor(255, 255, 192), 2);

  auto* retry = Named(new QPushButton(QStringLiteral("Retry!"), client_), "retry", {2760, 6120, 1335, 495});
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
  connect(picture("img_ply", PlayPicture(), {2760, 6240, 360, 330}, tr("コンピュータ同士の対局を進める")),
          &ImageControl::clicked, this, &MainWindow::OnPlayClick);
  auto* stop = picture("img_stop", StopPicture(), {2760, 6240, 360, 330}, tr("コンピュータ同士の対局を止める"));
  stop->setCursor(Qt::ArrowCursor);
  connect(stop, &ImageControl::clicked, this, &MainWindow::OnStopClick);
  picture("Img_face", SmallFacePicture(), {240, 5880, 480, 480}, tr("顔の窓を出す"));

  auto* hidebtn =
      Named(new QPushButton(tr("こんなゲームつまんねえ"), client_), "hidebtn", {6840, 6480, 2415, 495});
  hidebtn->setAutoDefault(true);
  hidebtn->hide();
  connect(hidebtn, &QPushButton::clicked, this, &MainWindow::OnHideBtnClick);

  lblSbar_ = Named(new QLabel(client_), "Lbl_Sbar", {0, 7440, 7695, 255});

  // The move list frame and its controls.
  frameHis_ = Named(new QFrame(client_), "FrameHis", {8160, 720, 1815, 5655});
  Colour(frameHis_, client_->palette().color(QPalette::Window), client_->palette().color(QPalette::WindowText));
  auto histButton = [&](const char* name, const char* text, const TwipRect& r, Command c, const QString& spoken) {
    auto* b = Named(new QPushButton(QString::fromLatin1(text), frameHis_), name, r);
    b->setAccessibleName(spoken);
    b->setAutoDefault(true);
    connect(b, &QPushButton::clicked, this, [this, c] { Run(c); });
  };
  histButton("His1st", "<<", {120, 240, 375, 255}, Command::HistoryFirst, tr("最初の局面へ"));
  histButton("HisBack", "<", {480, 240, 375, 255}, Command::HistoryBack, tr("一手戻す"));
  histButton("HisNext", ">", {840, 240, 375, 255}, Command::HistoryNext, tr("一手進める"));
  histButton("HisEnd", ">>", {1200, 240, 375, 255}, Command::HistoryEnd, tr("最後の局面へ"));
  lstHis_ = Named(new QListWidget(frameHis_), "LstHis", {120, 600, 1455, 4740});
  lstHis_->setAccessibleName(tr("棋譜"));
  lstHis_->setSelectionMode(QAbstractItemView::SingleSelection);
  lstHis_->setSortingEnabled(false);
  // Only the user's choice of a line navigates, never a selection set by the
  // program: a click, Enter, or the arrow keys while the list has the focus
  // (the list changes its current line itself when lines are removed).
  connect(lstHis_, &QListWidget::itemClicked, this, [this] { Run(Command::HistorySelect); });
  connect(lstHis_, &QListWidget::itemActivated, this, [this] { Run(Command::HistorySelect); });
  connect(lstHis_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0 && lstHis_->hasFocus() && frameHis_->isEnabled()) Run(Command::HistorySelect);
  });
}

void MainWindow::BuildMenus() {
  QMenuBar* bar = menuBar();
  auto submenu = [&](const char* name, const QString& caption) {
    QMenu* m = bar->addMenu(caption);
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
  QAction* checkR = item(set, "check_r", tr("リーチの表示"), &MainWindow::OnCheckReachClick);
  checkR->setCheckable(true);
  checkR->setChecked(true);
  item(set, "change", tr("対戦条件の変更"), &MainWindow::ChangeConditionsCommand);
  item(set, "off", tr("マークを消す"), &MainWindow::OnOffClick);

  barItem("MnuAdvise", tr("アドバイス"), &MainWindow::OnAdviseClick);
  barItem("MnuTsumi", tr("即詰みチェック"), &MainWindow::OnTsumiClick);
  QAction* wait = barItem("wait", tr(" 待った  "), &MainWindow::OnWaitClick);
  wait->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  wait->setEnabled(false);

  QMenu* view = submenu("MnuView", tr("表示"));
  item(view, "MnuSizeChabge", tr("はこサイズ変更"), &MainWindow::OnSizeChangeClick);
  item(view, "MnuRecord", tr("対戦表"), &MainWindow::OnRecordClick);
  QAction* face = item(view, "MnuFace", tr("顔"), &MainWindow::OnFaceClick);
  face->setCheckable(true);
  face->setChecked(true);
  QAction* his = item(view, "MnuHis", tr("棋譜"), &MainWindow::OnHistoryToggleClick);
  his->setCheckable(true);
  his->setChecked(true);

  QMenu* help = submenu("help", tr("ヘルプ  "));
  item(help, "rule", tr("ルール"), &MainWindow::OnRuleClick, QKeySequence(Qt::Key_F1));
  item(help, "ver", tr("バージョン情報"), &MainWindow::OnVersionClick);
  item(help, "mnu_getit", tr("最新版のダウンロード"), &MainWindow::OnGetItClick);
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
  handlers_[command] = std::move(handler);
}

void MainWindow::SetFaceSink(Hooks* sink) { face_ = sink ? sink : &defaultFace_; }

void MainWindow::Run(Command command) {
  auto it = handlers_.find(command);
  if (it == handlers_.end() || !it->second) return;
  Guarded(it->second);
}

void MainWindow::Guarded(const std::function<void()>& work) {
  ++guardDepth_;
  work();
  --guardDepth_;
  if (guardDepth_ == 0 && quitPending_) QuitWhenIdle();
}

void MainWindow::QuitWhenIdle() {
  if (guardDepth_ > 0) {
    quitPending_ = true;
    return;
  }
  quitPending_ = false;
  QCoreApplication::quit();
}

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
  const double W = OuterWidthTwips();
  QLabel* sbar = lblSbar_;
  SetTwipWidth(sbar, W);
  QWidget* pic = board_->frameArea();
  SetTwipWidth(pic, std::floor(0.8 * W));
  SetTwipLeft(pic, std::floor(0.1 * W));
  const TwipRect p = TwipGeometry(pic);
  SetTwipLeft(board_->vScroll(), p.left - TwipGeometry(board_->vScroll()).width);
  SetTwipLeft(board_->hScroll(), p.left);
  SetTwipWidth(board_->hScroll(), p.width);
  board_->StartUpScale();
}

void MainWindow::StartUpLayoutLast() {
  // The window takes no input until the first layout pass enables it.
  setEnabled(false);
  frameHis_->hide();
  menuItem("MnuHis")->setChecked(false);
}

bool MainWindow::StartUp(const std::function<bool()>& openRecord) {
  StartUpLayoutFirst();
  game_.StartUp();
  Run(Command::ReadStatistics);
  // Before the first dialog the seats are two humans: closing that dialog by
  // its close box starts a game of two humans.
  game_.sente = kHuman;
  game_.gote = kHuman;
  if (!openRecord || !openRecord()) {
    NewGameCommand();
    if (game_.cancel) return false;
  }
  Run(Command::ShowFaceWindow);
  StartUpLayoutLast();
  return true;
}

// ---- Layout ----

void MainWindow::LayoutPass() {
  const double W = OuterWidthTwips(), H = OuterHeightTwips();
  QWidget* pic = board_->frameArea();
  QWidget* vscr = board_->vScroll();
  QWidget* hscr = board_->hScroll();
  QWidget* sRea = image("s_rea");
  QWidget* gRea = image("g_rea");
  const double gh = TwipGeometry(gRea).height;

  const double oldH = std::round(TwipGeometry(pic).height);
  if (H - 8 * gh < 0) return;
  TwipRect p = TwipGeometry(pic);
  p.width = std::floor(0.8 * W);
  p.left = std::floor(0.1 * W);
  p.height = H - 8 * gh;
  SetTwipGeometry(pic, p);

  TwipRect v = TwipGeometry(vscr);
  v.left = p.left - v.width;
  v.height = p.height;
  SetTwipGeometry(vscr, v);

  TwipRect hs = TwipGeometry(hscr);
  hs.top = p.top + p.height;
  hs.left = p.left;
  hs.width = p.width;
  SetTwipGeometry(hscr, hs);

  TwipRect sb = TwipGeometry(lblSbar_);
  sb.top = H - 3.5 * sb.height;
  sb.width = W;
  SetTwipGeometry(lblSbar_, sb);

  const double sTop = hs.top + gh;
  SetTwipTop(sRea, sTop);
  SetTwipTop(gRea, sTop + 1.2 * TwipGeometry(sRea).height);
  SetTwipTop(button("retry"), sTop);
  SetTwipTop(image("img_ply"), sTop);
  SetTwipTop(image("img_stop"), sTop);

  const double delta = std::round(p.height - oldH);
  board_->Scroll();
  if (isEnabled()) board_->MovePictureDown(delta);
  setEnabled(true);
  SetTwipLeft(frameHis_, W - TwipGeometry(frameHis_).width);
}

void MainWindow::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  LayoutPass();
}

void MainWindow::OnHistoryToggleClick() {
  QAction* his = menuItem("MnuHis");  // already reversed by the click
  const bool checked = his->isChecked();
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
  Run(Command::WriteStatistics);
  if (conditions_) conditions_->close();
  Run(Command::CloseFaceWindow);
  // A computer that is thinking stops at its next pause and places nothing; the
  // pass it runs in returns before the program quits.
  game_.busy = false;
  game_.autoPlay = false;
  QuitWhenIdle();
}

// ---- Commands ----

void MainWindow::NewGameCommand() {
  if (closing_) return;
  if (conditions_) {
    // The dialog of "対戦条件の変更" is open: it becomes the one this command
    // waits for.
    NewGameDialog* dlg = conditions_;
    dlg->hide();
    dlg->setWindowModality(Qt::ApplicationModal);
    dlg->show();
    dlg->raise();
    dlg->activateWindow();
    QEventLoop wait;
    connect(dlg, &QObject::destroyed, &wait, &QEventLoop::quit);
    connect(dlg, &QDialog::finished, &wait, &QEventLoop::quit);
    if (conditions_) wait.exec();
  } else {
    NewGameDialog dlg(game_, [this] { ShowPlayImage(); }, this);
    connect(&dlg, &QDialog::accepted, this, [this] { menuItem("check_r")->setChecked(game_.showReach); });
    dlg.exec();
  }
  if (closing_) return;
  menuItem("check_r")->setChecked(game_.showReach);
  game_.NewGameCommand();
}

void MainWindow::ChangeConditionsCommand() {
  if (conditions_) {
    conditions_->raise();
    conditions_->activateWindow();
    return;
  }
  auto* dlg = new NewGameDialog(game_, [this] { ShowPlayImage(); }, this);
  dlg->setAttribute(Qt::WA_DeleteOnClose, true);
  connect(dlg, &QDialog::finished, dlg, &QObject::deleteLater);
  // A closed dialog is gone for the commands at once, not only once it has
  // been deleted: a new game must not wait for it.
  connect(dlg, &QDialog::finished, this, [this, dlg] {
    if (conditions_ == dlg) conditions_ = nullptr;
  });
  connect(dlg, &QDialog::accepted, this, [this] { menuItem("check_r")->setChecked(game_.showReach); });
  conditions_ = dlg;
  dlg->setWindowModality(Qt::NonModal);
  dlg->show();
}

void MainWindow::ShowPlayImage() { ShowAtOnce(image("img_ply"), true); }

void MainWindow::OnPointerClick(int element) {
  Guarded([&] { ClickPointer(game_, element); });
}

void MainWindow::OnReachClick(int player) {
  Guarded([&] { ClickReachLabel(game_, player); });
}

void MainWindow::OnPlayClick() {
  Guarded([&] { ClickPlayImage(game_); });
}

void MainWindow::OnStopClick() { ClickStopImage(game_); }

void MainWindow::OnRetryClick() { game_.RetryCommand(); }

void MainWindow::OnCheckReachClick() {
  ToggleReachDisplay(game_);
  menuItem("check_r")->setChecked(game_.showReach);
}

void MainWindow::OnOffClick() { board_->HidePointers(); }

void MainWindow::OnSizeChangeClick() { board_->ToggleBoxSize(); }

void MainWindow::OnAdviseClick() {
  Guarded([&] { AdviseMove(game_); });
}

void MainWindow::OnTsumiClick() {
  Guarded([&] { ImmediateWinCheck(game_); });
}

// ---- Hooks ----

void MainWindow::SetMoveNumber(int n) {
  QLabel* te = label("TE");
  te->setText(QString::number(n));
  te->setAccessibleName(MoveNumberText(n));
  board_->UpdateDescription();
  if (te->isVisible()) te->repaint();
}

void MainWindow::SetTurnLabel(int player) {
  ShowAtOnce(label("sen"), player == 1);
  ShowAtOnce(label("go"), player == 2);
  // The side to move changed: the keyboard focus shows only on a human's turn.
  board_->UpdateKeyFocus();
}

void MainWindow::SetReachLabel(int player, bool on) { ShowAtOnce(image(player == 1 ? "s_rea" : "g_rea"), on); }

void MainWindow::SetStatusText(const std::string& text) {
  lblSbar_->setText(Q(text));
  if (lblSbar_->isVisible()) lblSbar_->repaint();
}

void MainWindow::SetRetryVisible(bool on) {
  ShowAtOnce(button("retry"), on);
  face_->SetRetryVisible(on);
}

void MainWindow::SetDecoyVisible(bool on) { ShowAtOnce(button("hidebtn"), on); }

void MainWindow::SetAutoPlayImages(bool ply, bool stop) {
  ShowAtOnce(image("img_ply"), ply);
  ShowAtOnce(image("img_stop"), stop);
}

void MainWindow::SetUndoEnabled(bool on) { menuItem("wait")->setEnabled(on); }

void MainWindow::SetBusyCursor(bool on) { SetBusyPointer(this, on); }

void MainWindow::ShowMessage(const std::string& text, const std::string& title) {
  ShowMessageBox(this, Q(text), title.empty() ? windowTitle() : Q(title));
}

void MainWindow::PumpEvents() { ui::PumpEvents(); }

void MainWindow::SetHistoryEnabled(bool on) {
  frameHis_->setEnabled(on);
  // Review starts with the whole game displayed: nothing lies ahead.
  if (on) button("HisNext")->setEnabled(false);
}

void MainWindow::ShowHistoryFrame() { ShowAtOnce(frameHis_, true); }

void MainWindow::AddHistoryEntry(const std::string& text) { lstHis_->addItem(Q(text)); }

void MainWindow::RemoveHistoryEntry(int index) {
  if (index >= 0 && index < lstHis_->count()) delete lstHis_->takeItem(index);
}

void MainWindow::ClearHistory() { lstHis_->clear(); }

}  // namespace potoran::ui
