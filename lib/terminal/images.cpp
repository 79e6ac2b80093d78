/*
 * Copies regions between the shadow screen, the terminal and image records, and edits images in
 * memory. Capture and drawing share Extent, which cuts a region to the cells that exist on both
 * sides and translates screen positions into Data, where the region's top left corner is column 1,
 * row 1. Drawing updates the shadow screen and the terminal together, while the line copies and
 * the Image functions touch memory only. The image's own cursor carries on from one ImageWriteStr
 * to the next.
 */
#include <algorithm>

#include "terminal/output.h"

namespace tavrix::terminal {
namespace {

// The columns or the rows of a region that both the screen and the image's Data have.
struct Extent {
  // The third limit keeps InData within `size`. With `from` 0, `to` 90 and `size` 80, First is 1
  // and Last is 79, since screen column 80 would be Data column 81. When Last is below First the
  // loops do not run.
  Extent(int from, int to, int size)
      : Origin(from), First(std::max(from, 1)), Last(std::min({to, size, from + size - 1})) {}

  // Where a position on the screen lies in Data.
  int InData(int position) const { return position - Origin + 1; }

  int Origin;
  int First;
  int Last;
};

Extent ColumnsOf(const TConsoleImageRec& image) { return {image.X1, image.X2, ScreenColumns}; }
Extent RowsOf(const TConsoleImageRec& image) { return {image.Y1, image.Y2, ShadowRows}; }

}  // namespace

void TOutputLinux::GetScreenImage(std::uint8_t x1, std::uint8_t y1, std::uint8_t x2,
                                  std::uint8_t y2, TConsoleImageRec& image) const {
  // The region has to be stored first, because the extents below are taken from the image.
  image = {.CursorX = FCursorX,
           .CursorY = FCursorY,
           .CursorA = FTextAttr,
           .X1 = x1,
           .X2 = x2,
           .Y1 = y1,
           .Y2 = y2};
  const Extent columns = ColumnsOf(image);
  const Extent rows = RowsOf(image);
  for (int y = rows.First; y <= rows.Last; ++y) {
    for (int x = columns.First; x <= columns.Last; ++x) {
      SetCell(image.Data, columns.InData(x), rows.InData(y), CellAt(Buffer, x, y));
    }
  }
}

void TOutputLinux::PutScreenImage(const TConsoleImageRec& image) {
  const Extent columns = ColumnsOf(image);
  const Extent rows = RowsOf(image);
  for (int y = rows.First; y <= rows.Last; ++y) {
    // Each row needs its own move, as the region may end before column 80. An X1 of 0 is clamped
    // to 1, which is also where the columns start.
    CursorXY(image.X1, static_cast<std::uint8_t>(y));
    for (int x = columns.First; x <= columns.Last; ++x) {
      const TCharInfo cell = CellAt(image.Data, columns.InData(x), rows.InData(y));
      SetCell(Buffer, x, y, cell);
      // This buffers nothing while the attribute stays the same, so a run of equal cells costs one
      // byte each.
      SetTextAttr(cell.Attributes);
      BufAddChar(cell.UnicodeChar);
    }
  }
  // The attribute goes before the cursor, so that the flush in CursorXY sends its sequence too.
  SetTextAttr(image.CursorA);
  CursorXY(image.CursorX, image.CursorY);
}

void TOutputLinux::PutScreenLine(const TConsoleImageRec& image, std::uint16_t pos) {
  // Both sides use the same row number; the image's Y1 plays no part.
  if (HasRow(pos)) {
    RowAt(Buffer, pos) = RowAt(image.Data, pos);
  }
}

void TOutputLinux::ImageClear(TConsoleImageRec& image) const {
  image = {.CursorX = 1,
           .CursorY = 1,
           .CursorA = NormalAttr,
           .X1 = 1,
           .X2 = ScreenColumns,
           .Y1 = 1,
           .Y2 = ScreenRows};
  image.Data.fill(BlankRow(FTextAttr));
}

void TOutputLinux::ImageWriteXYChr(TConsoleImageRec& image, std::int32_t x, std::int32_t y,
                                   std::uint8_t attr, char ch) {
  ImageWriteXYStr(image, x, y, attr, {&ch, 1});
}

void TOutputLinux::ImageWriteXYStr(TConsoleImageRec& image, std::int32_t x, std::int32_t y,
                                   std::uint8_t attr, std::string_view str) {
  if (str.empty()) {
    return;
  }
  // Wider than `x`, so that counting on from the largest 32-bit column cannot overflow.
  std::int64_t column = x;
  for (const char ch : str) {
    SetCell(image.Data, column++, y, {attr, ch});
  }
  // The cursor may end off the image: three characters from column 78 leave it at 81.
  ImageCursorXY(image, static_cast<std::int32_t>(column), y);
  ImageTextAttr(image, attr);
}

void TOutputLinux::ImageWriteChr(TConsoleImageRec& image, std::uint8_t attr, char ch) {
  ImageWriteStr(image, attr, {&ch, 1});
}

void TOutputLinux::ImageWriteStr(TConsoleImageRec& image, std::uint8_t attr, std::string_view str) {
  ImageWriteXYStr(image, image.CursorX, image.CursorY, attr, str);
}

void TOutputLinux::ImageCursorXY(TConsoleImageRec& image, std::int32_t x, std::int32_t y) {
  image.CursorX = static_cast<std::uint8_t>(x);
  image.CursorY = static_cast<std::uint8_t>(y);
}

void TOutputLinux::ImageTextAttr(TConsoleImageRec& image, std::uint8_t attr) {
  image.CursorA = attr;
}

void TOutputLinux::CopyImage(const TConsoleImageRec& src, TConsoleImageRec& dest) { dest = src; }

void TOutputLinux::ImageCopyLine(const TConsoleLineRec& line, TConsoleImageRec& image,
                                 std::uint16_t pos) {
  if (HasRow(pos)) {
    RowAt(image.Data, pos) = line;
  }
}

}  // namespace tavrix::terminal
