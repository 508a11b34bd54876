// SPDX-License-Identifier: GPL-3.0-or-later
// Fixed matches between the computer players, held by a hash of everything
// they produce: the game lines, every request to the windows (faces, captions,
// the progress bar, pauses, drawing), the random draws, the search counters
// and the memo's contents at the end. The hashes were taken from the engine
// before any of its speed work; a faster engine must play every game exactly
// as that one did.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/game.h"
#include "core/memo_table.h"
#include "players/computer_game.h"

namespace potoran {
namespace {

// FNV-1a, 64 bits, over text items.
struct Fnv {
  std::uint64_t h = 14695981039346656037ull;
  void Byte(unsigned char b) {
    h ^= b;
    h *= 1099511628211ull;
  }
  void Add(const std::string& text) {
    for (unsigned char ch : text) Byte(ch);
    Byte(0xff);
  }
  void Add(long long v) { Add(std::to_string(v)); }
};

// Hashes every hook call with its arguments, in order.
class HashingHooks : public Hooks {
 public:
  Fnv fnv;
  void Call(const char* name, long long a = 0, long long b = 0, long long c = 0) {
    fnv.Add(name);
    fnv.Add(a);
    fnv.Add(b);
    fnv.Add(c);
  }
  void DrawBox(int col, int h, int p) override { Call("DrawBox", col, h, p); }
  void EraseCell(int col, int h) override { Call("EraseCell", col, h); }
  void MarkMove(int col, int h) override { Call("MarkMove", col, h); }
  void UnmarkMove(int col, int h) override { Call("UnmarkMove", col, h); }
  void ClearView() override { Call("ClearView"); }
  void RefreshView() override { Call("RefreshView"); }
  void CreatePointer(int col) override { Call("CreatePointer", col); }
  void DestroyPointer(int col) override { Call("DestroyPointer", col); }
  void SetPointerVisible(int col, bool on) override { Call("SetPointerVisible", col, on); }
  void ShowPointers() override { Call("ShowPointers"); }
  void HidePointers() override { Call("HidePointers"); }
  void SetMoveNumber(int n) override { Call("SetMoveNumber", n); }
  void SetTurnLabel(int p) override { Call("SetTurnLabel", p); }
  void SetReachLabel(int p, bool on) override { Call("SetReachLabel", p, on); }
  void SetStatusText(const std::string& t) override { Text("SetStatusText", t); }
  void SetRetryVisible(bool on) override { Call("SetRetryVisible", on); }
  void SetDecoyVisible(bool on) override { Call("SetDecoyVisible", on); }
  void SetAutoPlayImages(bool ply, bool stop) override { Call("SetAutoPlayImages", ply, stop); }
  void SetUndoEnabled(bool on) override { Call("SetUndoEnabled", on); }
  void SetBusyCursor(bool on) override { Call("SetBusyCursor", on); }
  void ShowMessage(const std::string& text, const std::string& title) override {
    Text("ShowMessage", text);
    fnv.Add(title);
  }
  void PumpEvents() override { Call("PumpEvents"); }
  void SetHistoryEnabled(bool on) override { Call("SetHistoryEnabled", on); }
  void ShowHistoryFrame() override { Call("ShowHistoryFrame"); }
  void AddHistoryEntry(int n, int col) override { Text("AddHistoryEntry", Game::MoveListEntry(n, col)); }
  void RemoveHistoryEntry(int i) override { Call("RemoveHistoryEntry", i); }
  void ClearHistory() override { Call("ClearHistory"); }
  void FaceCtrl(int id) override {
    Hooks::FaceCtrl(id);
    Call("FaceCtrl", id);
  }
  void SetFaceCaption(const std::string& t) override { Text("SetFaceCaption", t); }
  void SetFaceWords(const std::string& t) override { Text("SetFaceWords", t); }
  void SetProgressWidth(int w) override {
    width_ = w;
    Call("SetProgressWidth", w);
  }
  int GetProgressWidth() override { return width_; }
  int FullProgressWidth() override { return 100; }

 private:
  void Text(const char* name, const std::string& t) {
    fnv.Add(name);
    fnv.Add(t);
  }
  int width_ = 0;
};

// The twister, counting its draws.
class CountingRandom : public RandomSource {
 public:
  explicit CountingRandom(std::uint32_t seed) : twister_(seed) {}
  float Next() override {
    ++draws;
    return twister_.Next();
  }
  long long draws = 0;

 private:
  TwisterRandom twister_;
};

struct FixedMatch {
  int first, second;
  bool gap;
  std::uint32_t seed;
  int games;
  const char* hash;
};

// Strong against strong in both modes, medium against strong, weak against
// medium; each a short match with one memo across its games, as the engine
// tool plays them.
constexpr FixedMatch kMatches[] = {
    {kStrong, kStrong, true, 1, 5, "0c82641d009d0eca"},
    {kStrong, kStrong, true, 7, 3, "fbb5a6862ac8bfd4"},
    {kStrong, kStrong, false, 2, 5, "64d5336dee013f3a"},
    {kStrong, kStrong, false, 8, 3, "67b7daaf8e5794b8"},
    {kMedium, kStrong, true, 3, 3, "bcdb7558838c5325"},
    {kMedium, kStrong, false, 4, 2, "5d8227b7285cf08f"},
    {kWeak, kMedium, true, 5, 3, "a160d3f755c29d5d"},
    {kWeak, kMedium, false, 6, 3, "0447dcb54c05cbe9"},
};

std::string PlayAndHash(const FixedMatch& match) {
  HashingHooks hooks;
  CountingRandom random(match.seed);
  Game game(&hooks, &random);
  game.StartUp();
  game.splitable = match.gap;
  Fnv& fnv = hooks.fnv;
  for (int n = 0; n < match.games; ++n) {
    const int moves = PlayComputerGame(game, match.first, match.second);
    fnv.Add("game");
    fnv.Add(game.Winner());
    for (int m = 1; m <= moves; ++m) fnv.Add(game.moveCols[m]);
    fnv.Add(random.draws);
    fnv.Add(static_cast<long long>(game.stats.forcedWinCalls));
    fnv.Add(static_cast<long long>(game.stats.makesFourCalls));
  }
  const MemoTable& memo = *game.memo;
  for (int s = 0; s < kMemoSlots; ++s) {
    fnv.Add(memo.memoKeys[s]);
    fnv.Add(memo.memoResults[s]);
    for (int j = 0; j < kMemoOffsets; ++j)
      for (int y = 0; y < kMemoHeights; ++y) fnv.Byte(memo.StoredCell(s, j, y));
  }
  for (int b = 0; b < 12; ++b) fnv.Add(memo.memoCursor[b]);
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(fnv.h));
  return text;
}

TEST(FixedMatches, EveryGamePlaysAsItAlwaysHas) {
  for (const FixedMatch& match : kMatches) {
    SCOPED_TRACE(std::string(levelNames[match.first]) + " vs " + levelNames[match.second] + ", gap " +
                 (match.gap ? "on" : "off") + ", seed " + std::to_string(match.seed));
    EXPECT_EQ(PlayAndHash(match), match.hash);
  }
}

}  // namespace
}  // namespace potoran
