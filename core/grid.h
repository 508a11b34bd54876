// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fixed table of cells addressed by (column, height), with the storage margin
// of storage_limits.h around the playable area. Nothing here allocates.
#include <array>
#include <cassert>
#include <cstring>

#include "core/storage_limits.h"

namespace potoran {

template <typename T>
class Grid {
 public:
  Grid() { Fill(0); }

  T& at(int col, int h) {
    assert(InStorage(col, h));
    return cells_[Index(col, h)];
  }
  T at(int col, int h) const {
    assert(InStorage(col, h));
    return cells_[Index(col, h)];
  }

  // How far apart the cells of a column at neighbouring heights lie:
  // &at(col, h + 1) is &at(col, h) + kRowStride.
  static constexpr int kRowStride = kStoreCols;

  static constexpr bool InStorage(int col, int h) {
    return col >= kStoreMinCol && col <= kStoreMaxCol && h >= kStoreMinRow && h <= kStoreMaxRow;
  }

  void Fill(T v) { cells_.fill(v); }
  bool operator==(const Grid& o) const { return cells_ == o.cells_; }

  // The cells of the columns first..first + width - 1 in the rows low..high,
  // row after row, width cells to a row: copied out into band, or back from a
  // band whose rows are bandWidth cells apart.
  void CopyBandOut(int first, int width, int low, int high, T* band) const {
    assert(InStorage(first, low) && InStorage(first + width - 1, high));
    for (int h = low; h <= high; ++h, band += width) std::memcpy(band, &cells_[Index(first, h)], width * sizeof(T));
  }
  void CopyBandIn(int first, int width, int low, int high, const T* band, int bandWidth) {
    assert(InStorage(first, low) && InStorage(first + width - 1, high));
    for (int h = low; h <= high; ++h, band += bandWidth)
      std::memcpy(&cells_[Index(first, h)], band, width * sizeof(T));
  }

 private:
  static constexpr int Index(int col, int h) {
    return (h - kStoreMinRow) * kRowStride + (col - kStoreMinCol);
  }
  std::array<T, static_cast<std::size_t>(kStoreRows) * kStoreCols> cells_;
};

}  // namespace potoran
