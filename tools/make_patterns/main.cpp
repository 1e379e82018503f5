// Compiles the starter set: every pattern source named on the command line becomes one pattern
// file, named after the pattern with its kind's extension, in the output folder.
//
//   make_patterns <output folder> <source>...
//
// The source format is described in pattern_source.h.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <stdexcept>

#include "core/exercise_kind.h"
#include "core/kinds.h"
#include "core/pattern_record.h"
#include "tools/make_patterns/pattern_source.h"

namespace {

void WritePattern(const std::filesystem::path& file, const TPatternRecord& record) {
  const PatternBytes bytes = EncodePattern(record);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: make_patterns <output folder> <source>...\n";
    return 2;
  }
  const std::filesystem::path folder(argv[1]);
  std::set<std::filesystem::path> written;
  try {
    std::filesystem::create_directories(folder);
    for (int i = 2; i < argc; ++i) {
      try {
        std::ifstream in(argv[i]);
        if (!in) throw std::runtime_error("cannot open the source");
        const PatternSource source = ParsePatternSource(in);
        const auto kind = static_cast<TExerciseKind>(source.record.Kind);
        const std::filesystem::path file = folder / (source.name + PatternExtension(kind));
        if (!written.insert(file).second) throw std::runtime_error("a second pattern of that name");
        WritePattern(file, source.record);
      } catch (const std::exception& fault) {
        throw std::runtime_error(std::string(argv[i]) + ": " + fault.what());
      }
    }
  } catch (const std::exception& fault) {
    std::cerr << "make_patterns: " << fault.what() << '\n';
    return 1;
  }
  return 0;
}
