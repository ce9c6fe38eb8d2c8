// Stands in for a created saver in the setup tests: a real program with real shared
// libraries that notes how it was started in $HOME/fake-saver-ran (one argument a line).
#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    const char* home = std::getenv("HOME");
    if (!home) return 1;
    std::ofstream out(std::string(home) + "/fake-saver-ran", std::ios::app);
    for (int i = 1; i < argc; ++i) out << argv[i] << "\n";
    return 0;
}
