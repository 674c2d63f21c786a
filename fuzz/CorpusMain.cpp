// Runs the fuzz entry point once over every file of the directories (or files) given, so that a
// short run of the corpus needs no fuzzing engine.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size);

namespace {

void RunFile(const std::filesystem::path& File) {
    std::ifstream stream(File, std::ios::binary);
    const std::vector<char> chars{std::istreambuf_iterator<char>(stream),
                                  std::istreambuf_iterator<char>()};
    std::vector<std::uint8_t> bytes(chars.begin(), chars.end());
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
}

} // namespace

int main(int ArgumentCount, char** Arguments) {
    std::size_t inputs = 0;
    for (int i = 1; i < ArgumentCount; ++i) {
        const std::filesystem::path argument(Arguments[i]);
        if (std::filesystem::is_directory(argument)) {
            for (const auto& entry : std::filesystem::directory_iterator(argument)) {
                RunFile(entry.path());
                ++inputs;
            }
        } else {
            RunFile(argument);
            ++inputs;
        }
    }
    std::cout << "ran " << inputs << " inputs\n";
    return inputs > 0 ? 0 : 1;
}
