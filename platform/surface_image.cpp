#include "platform/surface_image.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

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
  const std::size_t length = (static_cast<std::size_t>(stride) * height + page - 1) / page * page;
  void* start = length >= kHugePage ? MapAligned(length) : nullptr;
  if (!start) return QImage(width, height, QImage::Format_RGB32);
  madvise(start, length, MADV_HUGEPAGE);  // only a request: without it, ordinary pages
  return QImage(static_cast<uchar*>(start), width, height, stride, QImage::Format_RGB32, Unmap,
                new Mapping{start, length});
}
