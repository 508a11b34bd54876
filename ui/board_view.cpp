#include "ui/board_view.h"

#include "ui/pictures.h"

namespace potoran::ui {

BoardView::BoardView(Game& game, QWidget* container) : QObject(container), game_(game) {
  picture1_ = new QWidget(container);
  picture1_->setObjectName(QStringLiteral("Picture1"));
  picture1_->setAutoFillBackground(true);
  QPalette pal = picture1_->palette();
  pal.setColor(QPalette::Window, QColor(255, 255, 255));
  picture1_->setPalette(pal);
  SetTwipGeometry(picture1_, {120, 850, 9375, 4815});

  view_ = new RetainedSurface(kBoardBackground, picture1_);
  view_->setObjectName(QStringLiteral("view"));
  SetTwipGeometry(view_, {-4200, 120, 20880, 8010});
  view_->SetScale(kLargeBoxes.x1, kLargeBoxes.y1, kLargeBoxes.x2, kLargeBoxes.y2);
  view_->Clear();

  auto* designed = new ImageControl(view_);
  designed->setObjectName(QStringLiteral("pointer"));
  designed->setIndex(100);
  designed->setPixmap(PointerPicture());
  SetTwipGeometry(designed, {0, 0, 360, 345});
  designed->hide();
  pointers_ = new ImageControlArray(designed, this);
  connect(pointers_, &ImageControlArray::clicked, this, [this](int element) {
    if (game_.inPlay) emit pointerClicked(element);
  });

  vscr_ = new QScrollBar(Qt::Vertical, container);
  vscr_->setObjectName(QStringLiteral("VScr"));
  vscr_->setRange(0, 26);
  vscr_->setSingleStep(5);
  vscr_->setPageStep(5);
  vscr_->setValue(26);
  vscr_->setTracking(false);  // Change comes when the value is set, not while dragging
  SetTwipGeometry(vscr_, {120, 850, 255, 4815});

  hscr_ = new QScrollBar(Qt::Horizontal, container);
  hscr_->setObjectName(QStringLiteral("HScr"));
  hscr_->setRange(-100, 300);
  hscr_->setSingleStep(5);
  hscr_->setPageStep(30);
  hscr_->setValue(80);
  hscr_->setTracking(false);
  SetTwipGeometry(hscr_, {120, 5640, 9375, 255});

  connect(vscr_, &QScrollBar::valueChanged, this, &BoardView::Scroll);
  connect(hscr_, &QScrollBar::valueChanged, this, &BoardView::Scroll);

  // The picture takes its own presses only while a game is in play.
  connect(view_, &RetainedSurface::pressed, this, [this] {
    if (game_.inPlay) HidePointers();
  });
  connect(view_, &RetainedSurface::released, this, [this] {
    if (game_.inPlay) ShowPointers();
  });
}

void BoardView::StartUpScale() {
  const TwipRect r = TwipGeometry(view_);
  SetTwipWidth(view_, 3 * r.height);
  view_->SetScale(kLargeBoxes.x1, kLargeBoxes.y1, kLargeBoxes.x2, kLargeBoxes.y2);
}

void BoardView::ToggleBoxSize() {
  ClearView();
  const ViewScale s = view_->ScaleWidth() != 2000 ? kSmallBoxes : kLargeBoxes;
  view_->SetScale(s.x1, s.y1, s.x2, s.y2);
  RedrawBoxes();
  ShowPointers();
}

void BoardView::RedrawBoxes() {
  for (int c = game_.leftCol; c <= game_.rightCol; ++c) {
    for (int h = 0; h <= kTopRow && game_.board.at(c, h) != 0; ++h) DrawBox(c, h, game_.board.at(c, h));
  }
  RefreshView();
}

void BoardView::Scroll() {
  SetTwipLeft(view_, -100.0 * hscr_->value());
  SetTwipTop(view_, -100.0 * vscr_->value());
}

void BoardView::MovePictureDown(double delta) { SetTwipTop(view_, TwipGeometry(view_).top + delta); }

void BoardView::DrawBox(int col, int h, int player) {
  const double x = 32.0 * col, y = 32.0 * h;
  if (player == 1) {
    view_->OutlineRect(x + 15, y + 15, x - 15, y - 15, kFirstBoxColour);
    view_->Circle(x, y, 10, kFirstBoxColour);
  } else {
    view_->OutlineRect(x + 15, y + 15, x - 15, y - 15, kSecondBoxColour);
    view_->Line(x + 15, y + 15, x - 15, y - 15, kSecondBoxColour);
    view_->Line(x + 15, y - 15, x - 15, y + 15, kSecondBoxColour);
  }
}

void BoardView::EraseCell(int col, int h) {
  const double x = 32.0 * col, y = 32.0 * h;
  view_->FillRect(x + 15, y + 15, x - 15, y - 15, kBoardBackground);
}

void BoardView::MarkMove(int col, int h) { view_->Circle(32.0 * col, 32.0 * h, 3, kMarkerColour); }

void BoardView::UnmarkMove(int col, int h) { view_->Circle(32.0 * col, 32.0 * h, 3, kBoardBackground); }

void BoardView::ClearView() { view_->Clear(); }

void BoardView::RefreshView() { view_->Refresh(); }

void BoardView::CreatePointer(int col) { pointers_->Create(col + 100); }

void BoardView::DestroyPointer(int col) {
  if (col != 0) pointers_->Destroy(col + 100);
}

void BoardView::SetPointerVisible(int col, bool on) {
  if (ImageControl* p = pointer(col)) p->setVisible(on);
}

void BoardView::ShowPointers() {
  for (int c = game_.leftCol; c <= game_.rightCol; ++c) {
    ImageControl* p = pointer(c);
    if (!p) continue;
    // A column the board would refuse (its stack at the top row, or a widening
    // past the outermost column) gets no pointer.
    if (!game_.IsPlayable(c)) {
      p->hide();
      continue;
    }
    const int h = game_.StackHeight(c);
    view_->PlaceChild(p, 32.0 * c - 14, 32.0 * h + 12);
    p->show();
    p->raise();
  }
}

void BoardView::HidePointers() {
  for (int c = game_.leftCol; c <= game_.rightCol; ++c)
    if (ImageControl* p = pointer(c)) p->hide();
}

}  // namespace potoran::ui
