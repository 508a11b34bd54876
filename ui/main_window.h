// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window "ぽとらん": move number, turn and reach labels, the board view
// with its scroll bars, the move list frame, status line, Retry!, the auto-play
// images, the decoy button and the menus. It implements the presentation hooks
// and owns the one Game of the program.
#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <array>
#include <functional>
#include <map>

#include "core/game.h"
#include "core/hooks.h"
#include "ui/board_view.h"
#include "ui/commands.h"
#include "ui/game_pace.h"
#include "ui/platform/file_dialogs.h"
#include "ui/platform/image_control.h"

namespace potoran::ui {

class LineView;
class ViewAdditions;

class MainWindow : public QMainWindow, public Hooks {
  Q_OBJECT
 public:
  // The commands whose work lives in other windows: the application wires a
  // handler to each (every one: a checked build stops at a command without
  // one) and supplies the guard that wraps work which lets events run.
  using Command = ui::Command;
  void SetCommandHandler(Command command, std::function<void()> handler);
  bool HasCommandHandler(Command command) const { return commands_.Has(command); }

  // The face hooks go to this sink (the face window); null gives back the
  // do-nothing default that only remembers the expression id. SetRetryVisible
  // reaches it too, for the face window's own Retry! button.
  void SetFaceSink(Hooks* sink);
  // The move list frame (FrameHis) and the sink of its hooks, both made by
  // the application inside client(); the layout keeps the frame at the
  // window's right edge. Null for either gives back the do-nothing default.
  void SetHistoryPanel(QWidget* frame, Hooks* sink);
  // The guard for work that may let events run (null: the plain one).
  void SetWorkGuard(WorkGuard* guard);

  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  Game& game() { return game_; }
  BoardView& board() { return *board_; }
  QWidget* client() const { return client_; }
  FileDialogs& fileDialogs() { return files_; }

  // The start-up sequence up to the first showing. Returns false when the
  // first new-game dialog was cancelled: the program then ends at once,
  // writing nothing. openRecord, when given, opens a record as the first game
  // in place of the dialog; when it returns false (the record did not open and
  // has said why) the dialog follows as usual.
  bool StartUp(const std::function<bool()>& openRecord = {});

  // The new-game command ("新規") and "対戦条件の変更", as their menu items
  // run them.
  void NewGameCommand() { Run(Command::NewGame); }
  void ChangeConditionsCommand() { Run(Command::ChangeConditions); }
  // Shows the auto-play start image (the dialog's accept with two computers).
  void ShowPlayImage();
  // Ticks "リーチの表示" as the game's setting says.
  void ShowReachSetting();

  // The controls the application wires to other windows.
  ImageControl* smallFace() const { return imgFace_; }  // Img_face
  QPushButton* decoyButton() const { return hidebtn_; }  // hidebtn
  QAction* faceMenuItem() const { return mnuFace_; }     // MnuFace

  // Controls and menu items by their designed names, for the tests.
  QLabel* label(const char* name) const;
  QPushButton* button(const char* name) const;
  ImageControl* image(const char* name) const;
  QAction* menuItem(const char* name) const;
  QMenu* menu(const char* name) const;
  QWidget* historyFrame() const { return frameHis_; }
  QLabel* statusLine() const { return lblSbar_; }

  // Window outer size in twips, as the layout sees it. The height is never
  // less than the client area with the designed title bar, menu bar and frame.
  double OuterWidthTwips() const;
  double OuterHeightTwips() const;
  // The layout pass (also run by every resize).
  void LayoutPass();

  // ---- Beside the design: the settings of the 表示 menu ----
  // The pace of a game of two computers (対局の速さ).
  void SetPace(Pace pace);
  Pace pace() const;
  // The steady clock (milliseconds) that times the pace; tests give their own.
  void SetClock(std::function<qint64()> clock);
  // The turn label's place after a game's end, while the winning four is
  // shown (勝ちの並びを示す): who won, or that nobody did (winner 0); the
  // next SetTurnLabel gives the designed labels back.
  void ShowGameOver(int winner);
  QLabel* resultLabel() const { return result_; }
  // The forced win of the immediate-win check, move by move.
  LineView& lineView() const { return *lineView_; }

  // Whether the closing sequence has run.
  bool closing() const { return closing_; }

  // ---- Hooks ----
  void DrawBox(int col, int h, int player) override {
    CloseLineView();
    board_->DrawBox(col, h, player);
  }
  void EraseCell(int col, int h) override {
    CloseLineView();
    board_->EraseCell(col, h);
  }
  void MarkMove(int col, int h) override { board_->MarkMove(col, h); }
  void UnmarkMove(int col, int h) override { board_->UnmarkMove(col, h); }
  void ClearView() override {
    CloseLineView();
    board_->ClearView();
  }
  void RefreshView() override { board_->RefreshView(); }
  void CreatePointer(int col) override { board_->CreatePointer(col); }
  void DestroyPointer(int col) override { board_->DestroyPointer(col); }
  void SetPointerVisible(int col, bool on) override { board_->SetPointerVisible(col, on); }
  void ShowPointers() override { board_->ShowPointers(); }
  void HidePointers() override { board_->HidePointers(); }
  void ShowWinningLine(const WinningCells& cells) override;
  void ClearWinningLine() override { board_->ClearWinningLine(); }

  void SetMoveNumber(int n) override;
  void SetTurnLabel(int player) override;
  void SetReachLabel(int player, bool on) override;
  void SetStatusText(const std::string& text) override;
  void SetRetryVisible(bool on) override;
  void SetDecoyVisible(bool on) override;
  void SetAutoPlayImages(bool ply, bool stop) override;
  void SetUndoEnabled(bool on) override;
  void SetRedoEnabled(bool on) override;
  void SetBusyCursor(bool on) override;
  void ShowMessage(const std::string& text, const std::string& title = {}) override;
  void ResultsChanged() override { Run(Command::WriteStatistics); }
  void SetGameOver(int winner) override { ShowGameOver(winner); }
  void AwaitLanding() override { board_->WaitForLanding(); }
  void PauseBetweenComputerMoves() override { WaitForPace(); }
  void PumpEvents() override;
  void SetHistoryEnabled(bool on) override { history_->SetHistoryEnabled(on); }
  void ShowHistoryFrame() override { history_->ShowHistoryFrame(); }
  void AddHistoryEntry(int n, int col) override { history_->AddHistoryEntry(n, col); }
  void RemoveHistoryEntry(int index) override { history_->RemoveHistoryEntry(index); }
  void ClearHistory() override { history_->ClearHistory(); }

  void FaceCtrl(int id) override { face_->FaceCtrl(id); }
  int LastFaceId() override { return face_->LastFaceId(); }
  void SetFaceCaption(const std::string& text) override { face_->SetFaceCaption(text); }
  void SetFaceWords(const std::string& text) override { face_->SetFaceWords(text); }
  void SetProgressWidth(int w) override { face_->SetProgressWidth(w); }
  int GetProgressWidth() override { return face_->GetProgressWidth(); }
  int FullProgressWidth() override { return face_->FullProgressWidth(); }

 public slots:
  void OnPointerClick(int element);
  void OnReachClick(int player);
  void OnPlayClick();
  void OnStopClick();
  void OnRetryClick();
  void OnCheckReachClick();
  void OnOffClick();
  void OnSizeChangeClick();
  void OnHistoryToggleClick();
  void OnAdviseClick();
  void OnTsumiClick();
  void OnSaveClick() { Run(Command::Save); }
  void OnOpenClick() { Run(Command::Open); }
  void OnWaitClick() { Run(Command::Undo); }
  void OnRedoClick() { Run(Command::Redo); }
  void OnFaceClick() { Run(Command::FaceToggle); }
  void OnRecordClick() { Run(Command::Results); }
  void OnRuleClick() { Run(Command::Rule); }
  void OnVersionClick() { Run(Command::Version); }
  void OnGetItClick() { Run(Command::Download); }
  void OnHideBtnClick() { Run(Command::Decoy); }

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void BuildControls();
  void BuildMenus();
  void StartUpLayoutFirst();
  void StartUpLayoutLast();
  void Run(Command command) { commands_.Run(command, *guard_); }
  // Runs work that may let events run (the turn driver, advice) inside the
  // guard.
  void Guarded(const std::function<void()>& work) { guard_->Run(work); }
  // A click's pass, whose boxes are seen falling.
  void MovesToSee(const std::function<void()>& pass);
  // Between two computers' moves: waits out the pace, letting events run.
  void WaitForPace();
  // The turn labels, or the result in their place, as the game and the
  // setting say.
  void ShowTurn();
  // Before the position changes or a computer thinks.
  void CloseLineView();

  Game game_;
  Hooks defaultFace_;
  Hooks* face_ = &defaultFace_;
  Hooks defaultHistory_;
  Hooks* history_ = &defaultHistory_;
  WorkGuard plainGuard_;
  WorkGuard* guard_ = &plainGuard_;
  CommandRegistry commands_;
  QWidget* client_ = nullptr;
  BoardView* board_ = nullptr;
  QPointer<QWidget> frameHis_;
  QLabel* lblSbar_ = nullptr;
  QLabel* te_ = nullptr;     // the move number
  QLabel* sen_ = nullptr;    // "先手番"
  QLabel* go_ = nullptr;     // "後手番"
  ImageControl* sRea_ = nullptr;  // "先手　リーチ"
  ImageControl* gRea_ = nullptr;  // "後手　リーチ"
  QPushButton* retry_ = nullptr;
  ImageControl* imgPly_ = nullptr;
  ImageControl* imgStop_ = nullptr;
  ImageControl* imgFace_ = nullptr;
  QPushButton* hidebtn_ = nullptr;
  QAction* checkR_ = nullptr;   // "リーチの表示"
  QAction* wait_ = nullptr;     // " 待った  "
  QAction* redo_ = nullptr;     // "やり直し"
  QAction* mnuFace_ = nullptr;  // "顔"
  QAction* mnuHis_ = nullptr;   // "棋譜"
  QLabel* result_ = nullptr;    // who won, after the end
  ViewAdditions* additions_ = nullptr;  // the 表示 menu's settings beside the design
  LineView* lineView_ = nullptr;
  int seenPasses_ = 0;
  int turnShown_ = 0;   // the side the designed turn label names
  int gameOver_ = -1;   // the winner once the game is over (0 nobody), else -1
  FileDialogs files_;
  bool closing_ = false;
};

}  // namespace potoran::ui
