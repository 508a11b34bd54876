// SPDX-License-Identifier: GPL-3.0-or-later
// Writing, checking and replaying record files.
#include "record/record_file.h"

#include "core/item_text.h"
#include "core/safe_file.h"
#include "core/translation.h"
#include "core/turn_driver.h"

#include <charconv>
#include <limits>
#include <memory>

namespace potoran {

namespace {

constexpr std::size_t kLargestRecordFile = 1 << 20;  // far beyond any 200-move record

struct Item {
  std::string_view text;
  int line = 0;
};

// The number an item holds as written: without the spaces around it and
// without its double quotes.
std::string_view NumberText(std::string_view s) {
  s = TrimItem(s);
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = TrimItem(s.substr(1, s.size() - 2));
  return s;
}

// The whole number an item holds: decimal digits with an optional minus sign,
// optionally in double quotes, with spaces around it allowed. A number beyond
// the range of the type comes out as its nearest end, which every check of
// the reader refuses.
std::optional<long long> ItemNumber(std::string_view item) {
  const std::string_view s = NumberText(item);
  if (s.empty()) return std::nullopt;
  long long value = 0;
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ptr != s.data() + s.size()) return std::nullopt;
  if (ec == std::errc::result_out_of_range)
    return s.front() == '-' ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
  if (ec != std::errc()) return std::nullopt;
  return value;
}

// A piece of the file as a message quotes it: short, and on one line.
std::string Shown(std::string_view s) { return ShownText(s, kShownItemChars); }

std::string NotANumber(const Item& item, const std::string& what) {
  return FillIn(Translate("RecordFile", "%1行目の%2「%3」が数ではありません"),
                {std::to_string(item.line), what, Shown(TrimItem(item.text))});
}

// Why col (written as text) cannot be played now, or empty when it can.
std::string MoveProblem(const Game& scratch, int n, long long col, std::string_view text) {
  const std::string move = std::to_string(n), column = Shown(text);
  if (!scratch.inPlay) return FillIn(Translate("RecordFile", "第%1手は勝負がついた後の手です"), {move});
  if (col < scratch.leftCol || col > scratch.rightCol)
    return FillIn(Translate("RecordFile", "第%1手の列 %2 は打てる範囲（%3～%4）の外です"),
                  {move, column, std::to_string(scratch.leftCol), std::to_string(scratch.rightCol)});
  if (scratch.StackHeight(static_cast<int>(col)) > kTopRow)
    return FillIn(Translate("RecordFile", "第%1手の列 %2 はもう積めません"), {move, column});
  if (!scratch.IsPlayable(static_cast<int>(col)))
    return FillIn(Translate("RecordFile", "第%1手の列 %2 では盤が端まで広がってしまいます"), {move, column});
  return {};
}

// The file's name as the messages show it (they put it in quotes).
std::string FileName(const std::string& path) { return ShownFileName(path); }

}  // namespace

std::string FormatRecord(const Game& game) {
  // A finished game with the whole of it on the board is written whole: the
  // move that ended it stays at its number, so the record holds it and names
  // the move after it, as if that one were to be made.
  const bool whole = !game.inPlay && game.FinalMove() != 0 && game.moveNo == game.FinalMove();
  const int moves = whole ? game.FinalMove() : game.moveNo - 1;
  std::string out = std::to_string(game.sente) + "," + std::to_string(game.gote) + ",\"" +
                    std::to_string(moves + 1) + "\"\r\n";
  for (int i = 1; i <= moves && i <= kMaxMoves; ++i) out += std::to_string(game.moveCols[i]) + "\r\n";
  return out;
}

namespace {

// The column items of a record, after its three head items, read as far as a
// replay asks for them: a refused file is read only up to its first bad item,
// and only once however many gap modes its moves are tried in.
class MoveItems {
 public:
  explicit MoveItems(ItemReader& reader) : reader_(reader) {}

  // The column of move n (from 1), read now if it has not been; nothing when
  // the file ends before it or holds something else, problem then saying so.
  std::optional<long long> Column(int n, std::string* problem) {
    while (static_cast<int>(items_.size()) < n && !ended_) {
      const std::optional<std::string_view> text = reader_.Next();
      if (!text) ended_ = true;
      else items_.push_back({*text, reader_.line()});
    }
    if (static_cast<int>(items_.size()) < n) {
      *problem =
          FillIn(Translate("RecordFile", "ファイルが途中で終わっています（第%1手がありません）"), {std::to_string(n)});
      return std::nullopt;
    }
    const Item& item = items_[static_cast<std::size_t>(n) - 1];
    const auto col = ItemNumber(item.text);
    if (!col) *problem = NotANumber(item, FillIn(Translate("RecordFile", "第%1手の列"), {std::to_string(n)}));
    return col;
  }

  std::string_view Text(int n) const { return NumberText(items_[static_cast<std::size_t>(n) - 1].text); }

 private:
  ItemReader& reader_;
  std::vector<Item> items_;
  bool ended_ = false;
};

// The outcome of replaying a record's moves in one gap mode.
struct MovesCheck {
  std::vector<int> columns;  // all of them when problem is empty
  std::string problem;
  bool unplayable = false;  // the items were numbers, but a move did not fit the mode
};

MovesCheck CheckMoves(MoveItems& items, int moves, bool splitable) {
  MovesCheck check;
  auto scratch = std::make_unique<Game>();
  scratch->splitable = splitable;
  scratch->StartGame({.openingBox = false, .exchangeSeats = false});
  for (int n = 1; n <= moves; ++n) {
    const std::optional<long long> col = items.Column(n, &check.problem);
    if (!col) return check;
    check.problem = MoveProblem(*scratch, n, *col, items.Text(n));
    if (!check.problem.empty()) {
      check.unplayable = true;
      return check;
    }
    scratch->PlayMove(static_cast<int>(*col));
    check.columns.push_back(static_cast<int>(*col));
  }
  return check;
}

}  // namespace

RecordCheck ParseRecord(std::string_view text, bool splitable, GapChoice gap) {
  RecordCheck check;
  ItemReader reader(WithoutByteOrderMark(text));
  static const char* const kHeadNames[3] = {TranslatableText("RecordFile", "先手の種類"),
                                            TranslatableText("RecordFile", "後手の種類"),
                                            TranslatableText("RecordFile", "手数")};
  Item heads[3];
  long long head[3] = {};
  for (int k = 0; k < 3; ++k) {
    const std::optional<std::string_view> item = reader.Next();
    if (!item) {
      check.problem = k == 0 ? Translate("RecordFile", "ファイルが空です")
                             : FillIn(Translate("RecordFile", "1行目で終わっています（%1がありません）"),
                                      {Translate("RecordFile", kHeadNames[k])});
      return check;
    }
    heads[k] = {*item, reader.line()};
    const auto v = ItemNumber(heads[k].text);
    if (!v) {
      check.problem = NotANumber(heads[k], Translate("RecordFile", kHeadNames[k]));
      return check;
    }
    head[k] = *v;
  }
  for (int k = 0; k < 2; ++k)
    if (head[k] < kHuman || head[k] > kStrong) {
      check.problem = FillIn(Translate("RecordFile", "%1 %2 は 0～3 のどれでもありません"),
                             {Translate("RecordFile", kHeadNames[k]), Shown(NumberText(heads[k].text))});
      return check;
    }
  // A game saved while its review showed no move says 0: no moves either.
  if (head[2] < 0) {
    check.problem = FillIn(Translate("RecordFile", "手数 %1 が負の数です"), {Shown(NumberText(heads[2].text))});
    return check;
  }
  if (head[2] - 1 > kMaxMoves) {
    check.problem = FillIn(Translate("RecordFile", "手数 %1 は多すぎます（記録できるのは%2手までです）"),
                           {Shown(NumberText(heads[2].text)), std::to_string(kMaxMoves)});
    return check;
  }

  const int moves = head[2] > 0 ? static_cast<int>(head[2]) - 1 : 0;
  MoveItems items(reader);
  MovesCheck moved = CheckMoves(items, moves, splitable);
  // The file does not say in which mode it was played: moves that do not fit
  // this mode may be a game of the other one. A bad item is bad in both.
  if (!moved.problem.empty() && moved.unplayable && gap == GapChoice::kEither) {
    MovesCheck other = CheckMoves(items, moves, !splitable);
    if (other.problem.empty()) {
      splitable = !splitable;
      moved = std::move(other);
    }
  }
  if (!moved.problem.empty()) {
    check.problem = std::move(moved.problem);
    return check;
  }
  Record record;
  record.splitable = splitable;
  record.sente = static_cast<int>(head[0]);
  record.gote = static_cast<int>(head[1]);
  record.columns = std::move(moved.columns);
  check.record = std::move(record);
  return check;
}

void ReplayRecord(Game& game, const Record& record) {
  // The seats are the record's before the reset, so the status line, the
  // auto-play images and the greeting all name them.
  game.sente = static_cast<std::int16_t>(record.sente);
  game.gote = static_cast<std::int16_t>(record.gote);
  game.splitable = record.splitable;
  game.StartGame({.openingBox = false, .exchangeSeats = false});
  for (int col : record.columns) game.PlayMove(col, MoveSource::kReplay);
  if (game.inPlay) {
    game.hooks().SetUndoEnabled(true);
    game.hooks().ShowPointers();
    // The labels name the opened position at once, and a click on one plays
    // a winning column of it.
    UpdateReachLabels(game);
  }
}

bool SaveRecordFile(const std::string& path, const Game& game, std::string* message) {
  std::string problem;
  if (ReplaceFile(path, FormatRecord(game), &problem)) return true;
  if (message) *message = FillIn(Translate("RecordFile", "「%1」に保存できません（%2）。"), {FileName(path), problem});
  return false;
}

std::optional<Record> LoadRecordFile(const std::string& path, bool splitable, std::string* message,
                                     GapChoice gap) {
  const FileText read = ReadRegularFile(path, kLargestRecordFile);
  if (read.fault != FileFault::kNone) {
    if (message) {
      if (read.fault == FileFault::kTooLarge)
        *message = FillIn(Translate("RecordFile", "「%1」はぽとらんの棋譜ではありません（%2）。"),
                          {FileName(path), FileFaultText(read)});
      else
        *message = FillIn(Translate("RecordFile", "「%1」を開けません（%2）。"), {FileName(path), FileFaultText(read)});
    }
    return std::nullopt;
  }
  RecordCheck check = ParseRecord(read.text, splitable, gap);
  if (!check.record) {
    if (message)
      *message = FillIn(Translate("RecordFile", "「%1」はぽとらんの棋譜ではありません（%2）。"), {FileName(path), check.problem});
    return std::nullopt;
  }
  return std::move(check.record);
}

bool OpenRecordFile(const std::string& path, Game& game, std::string* message) {
  const std::optional<Record> record = LoadRecordFile(path, game.splitable, message, GapChoice::kEither);
  if (!record) return false;
  ReplayRecord(game, *record);
  return true;
}

}  // namespace potoran
