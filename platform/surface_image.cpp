/*
 * Gives screen-sized RGB32 images pixel memory from anonymous mappings that start on a 2 MB
 * boundary and are advised to use huge pages, and copies rectangles between such images in bands
 * of rows. NewSurfaceImage hands the mapping to QImage together with a Mapping record, and QImage
 * calls Unmap with that record once it no longer needs the pixels, so the image owns the mapping.
 * Images under 2 MB, and mappings that fail, use QImage's own memory.
 */
#include "platform/surface_image.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/side_by_side.h"

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

struct Mapping {
  void* start;
  std::size_t length;
};

void Unmap(void* info) {
  auto* mapping = static_cast<Mapping*>(info);
  munmap(mapping->start, mapping->length);
  delete mapping;
}

// An anonymous mapping of length bytes that begins on a huge-page boundary: a larger one is
// made, and what lies before the boundary and after the length is given back.
void* MapAligned(std::size_t length) {
  void* raw =
      mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return nullptr;
  const auto begin = reinterpret_cast<std::uintptr_t>(raw);
  // Rounds up to the next multiple of 2 MB: if begin lies 1 MB past a boundary, the 1 MB before
  // aligned goes back to the kernel, and so does the 1 MB left over after aligned plus length.
  const std::uintptr_t aligned = (begin + kHugePage - 1) & ~(kHugePage - 1);
  if (aligned > begin) munmap(raw, aligned - begin);
  const std::uintptr_t end = begin + length + kHugePage;
  if (end > aligned + length)
    munmap(reinterpret_cast<void*>(aligned + length), end - aligned - length);
  return reinterpret_cast<void*>(aligned);
}

}  // namespace

QImage NewSurfaceImage(int width, int height) {
  if (width <= 0 || height <= 0) return QImage();
  const qsizetype stride = qsizetype{width} * 4;
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  // Rounded up to whole pages: at 1920 by 1080 with 4 KB pages, 7680 bytes a row make 8,294,400
  // bytes, exactly 2025 pages.
  const std::size_t length = (static_cast<std::size_t>(stride) * height + page - 1) / page * page;
  void* start = length >= kHugePage ? MapAligned(length) : nullptr;
  if (!start) return QImage(width, height, QImage::Format_RGB32);
  madvise(start, length, MADV_HUGEPAGE);  // only a request: without it, ordinary pages
  return QImage(static_cast<uchar*>(start), width, height, stride, QImage::Format_RGB32, Unmap,
                new Mapping{start, length});
}

bool CopySurfacePart(QImage& to, const QImage& from, const QRect& area) {
  const auto layout = [](const QImage& image) {
    return image.format() == QImage::Format_RGB32 ||
           image.format() == QImage::Format_ARGB32_Premultiplied;
  };
  if (to.size() != from.size() || from.format() != QImage::Format_RGB32 || !layout(to))
    return false;
  const QRect part = area.intersected(from.rect());
  if (part.isEmpty()) return true;
  uchar* toBits = to.bits();  // detached here, once, not in the bands
  const uchar* fromBits = from.constBits();
  const qsizetype toStride = to.bytesPerLine();
  const qsizetype fromStride = from.bytesPerLine();
  const auto rowBytes = static_cast<std::size_t>(part.width()) * 4;
  constexpr int kRows = 64;  // a band: at 4K, 1 MB
  // Rounded up: 2160 rows make 34 bands, and the last one is cut to 48 rows by last below.
  const int bands = (part.height() + kRows - 1) / kRows;
  RunSideBySide(bands, [&](int band) {
    const int first = part.top() + band * kRows;
    const int last = std::min(first + kRows, part.bottom() + 1);
    for (int y = first; y < last; ++y)
      std::memcpy(toBits + y * toStride + part.left() * 4,
                  fromBits + y * fromStride + part.left() * 4, rowBytes);
  });
  return true;
}
