// Feeds every file of a fuzz target's corpus to its entry point once, so that the inputs the fuzzer
// was seeded with, and every input that once broke a reader, run in each ordinary test run (and in the
// sanitizer build) without libFuzzer. An input that breaks a check aborts, and the run fails.
//   <target>_replay DIR_OR_FILE...
// A finding is kept, once the fault it showed is mended, in the target's seeds folder
// (fuzz/seeds/<target>/) under a name that says what it caught: the fuzzer then starts from it and
// this replay keeps it mended.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

bool Replay(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", file.c_str());
    return false;
  }
  const std::vector<uint8_t> data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Named before it runs: an abort leaves no other trace of which input it was.
  std::printf("%s (%zu bytes)\n", file.c_str(), data.size());
  std::fflush(stdout);
  LLVMFuzzerTestOneInput(data.data(), data.size());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<fs::path> files;
  for (int i = 1; i < argc; ++i) {
    const fs::path arg = argv[i];
    if (fs::is_directory(arg)) {
      const auto first = files.size();
      for (const auto& entry : fs::directory_iterator(arg)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
      }
      std::sort(files.begin() + static_cast<std::ptrdiff_t>(first), files.end());
    } else {
      files.push_back(arg);
    }
  }
  // An empty or missing corpus would pass without testing anything.
  if (files.empty()) {
    std::fprintf(stderr, "no inputs to replay\n");
    return 1;
  }
  for (const auto& file : files) {
    if (!Replay(file)) return 1;
  }
  std::printf("%zu inputs replayed\n", files.size());
  return 0;
}
