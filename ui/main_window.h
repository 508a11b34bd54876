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
#include "dialogs/new_game_dialog.h"
#include "ui/board_view.h"
#include "ui/platform/file_dialogs.h"
#include "ui/platform/image_control.h"

namespace potoran::ui {



class MainWindow : public QMainWindow, public Hooks {
  Q_OBJECT
 public:
  // The commands whose work lives elsewhere (record, statistics, face window,
  // help). Each menu item or button has its slot below, which runs the handler
  // registered for its command, if any.
  enum class Command {
    Save,          // "名前をつけて保存"
    Open,          // "開く"
    Undo,          // " 待った  "
    FaceToggle,    // "顔" (the check mark is left to the handler)
    Results,       // "対戦表"
    Rule,          // "ルール"
    Version,       // "バージョン情報"
    Download,      // "最新版のダウンロード"
    Decoy,         // "こんなゲームつまんねえ"
    HistoryFirst,  // "<<"
    HistoryBack,   // "<"
    HistoryNext,   // ">"
    HistoryEnd,    // ">>"
    HistorySelect, // the user selected a line of the move list
    ReadStatistics,   // start-up, before the first game
    ShowFaceWindow,   // start-up, after the first game started
    WriteStatistics,  // after every game that changes the results, and the closing sequence's first step
    CloseFaceWindow,  // closing sequence, last step
  };
  void SetCommandHandler(Command command, std::function<void()> handler);

  // The face hooks go to this sink (the face window); null gives back the
  // do-nothing default that only remembers the expression id. SetRetryVisible
  // reaches it too, for the face window's own Retry! button.
  void SetFaceSink(Hooks* sink);

  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  Game& game() { return game_; }
  BoardView& board() { return *board_; }
  FileDialogs& fileDialogs() { return files_; }

  // The start-up sequence up to the first showing. Returns false when the
  // first new-game dialog was cancelled: the program then ends at once,
  // writing nothing. openRecord, when given, opens a record as the first game
  // in place of the dialog; when it returns false (the record did not open and
  // has said why) the dialog follows as usual.
  bool StartUp(const std::function<bool()>& openRecord = {});

  // The new-game command ("新規"): the dialog modally, then a new game unless
  // cancelled. While the dialog of "対戦条件の変更" is open it is brought
  // forward and waited for instead of opening a second one.
  void NewGameCommand();
  // "対戦条件の変更": the dialog without waiting.
  void ChangeConditionsCommand();
  NewGameDialog* openConditionsDialog() const { return conditions_; }
  // Shows the auto-play start image (the dialog's accept with two computers).
  void ShowPlayImage();

  // Named controls and menu items, for the other windows and the tests.
  QLabel* label(const char* name) const;
  QPushButton* button(const char* name) const;
  ImageControl* image(const char* name) const;
  QAction* menuItem(const char* name) const;
  QMenu* menu(const char* name) const;
  QFrame* historyFrame() const { return frameHis_; }
  QListWidget* historyList() const { return lstHis_; }
  QLabel* statusLine() const { return lblSbar_; }

  // Window outer size in twips, as the layout sees it. The height is never
  // less than the client area with the designed title bar, menu bar and frame.
  double OuterWidthTwips() const;
  double OuterHeightTwips() const;
  // The layout pass (also run by every resize).
  void LayoutPass();

  // Whether the closing sequence has run.
  bool closing() const { return closing_; }

  // ---- Hooks ----
  void DrawBox(int col, int h, int player) override { board_->DrawBox(col, h, player); }
  void EraseCell(int col, int h) override { board_->EraseCell(col, h); }
  void MarkMove(int col, int h) override { board_->MarkMove(col, h); }
  void UnmarkMove(int col, int h) override { board_->UnmarkMove(col, h); }
  void ClearView() override { board_->ClearView(); }
  void RefreshView() override { board_->RefreshView(); }
  void CreatePointer(int col) override { board_->CreatePointer(col); }
  void DestroyPointer(int col) override { board_->DestroyPointer(col); }
  void SetPointerVisible(int col, bool on) override { board_->SetPointerVisible(col, on); }
  void ShowPointers() override { board_->ShowPointers(); }
  void HidePointers() override { board_->HidePointers(); }

  void SetMoveNumber(int n) override;
  void SetTurnLabel(int player) override;
  void SetReachLabel(int player, bool on) override;
  void SetStatusText(const std::string& text) override;
  void SetRetryVisible(bool on) override;
  void SetDecoyVisible(bool on) override;
  void SetAutoPlayImages(bool ply, bool stop) override;
  void SetUndoEnabled(bool on) override;
  void SetBusyCursor(bool on) override;
  void ShowMessage(const std::string& text, const std::string& title = {}) override;
  void ResultsChanged() override { Run(Command::WriteStatistics); }
  void PumpEvents() override;
  void SetHistoryEnabled(bool on) override;
  void ShowHistoryFrame() override;
  void AddHistoryEntry(const std::string& text) override;
  void RemoveHistoryEntry(int index) override;
  void ClearHistory() override;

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
  void Run(Command command);
  // Runs work that may let events run (the turn driver, advice); the program
  // quits only after the outermost such work has returned.
  void Guarded(const std::function<void()>& work);
  void QuitWhenIdle();

  Game game_;
  Hooks defaultFace_;
  Hooks* face_ = &defaultFace_;
  QWidget* client_ = nullptr;
  BoardView* board_ = nullptr;
  QFrame* frameHis_ = nullptr;
  QListWidget* lstHis_ = nullptr;
  QLabel* lblSbar_ = nullptr;
  QPointer<NewGameDialog> conditions_;
  FileDialogs files_;
  std::map<Command, std::function<void()>> handlers_;
  int guardDepth_ = 0;
  bool closing_ = false;
  bool quitPending_ = false;
};

}  // namespace potoran::ui
