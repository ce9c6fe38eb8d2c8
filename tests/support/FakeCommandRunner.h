#pragma once
// A CommandRunner that runs nothing: it records every call (program and arguments, and
// whether it was run, started or only looked up) and answers from a table, so that tests
// can see exactly which commands a piece of code would run.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/CommandRunner.h"

namespace vexil::test {

class FakeCommandRunner : public CommandRunner {
  public:
    struct Call {
        std::string how;                 // "run" or "start"
        std::vector<std::string> words;  // program, then the arguments
        bool operator==(const Call&) const = default;
    };

    // Programs that are "installed"; everything else is missing.
    std::set<std::string> installed;
    // Exit codes and output by the whole command line (words joined by '|'); default 0, "".
    std::map<std::string, int> exitCodes;
    std::map<std::string, std::string> outputs;
    std::vector<Call> calls;

    static std::string Key(const std::string& program, const std::vector<std::string>& args) {
        std::string key = program;
        for (const auto& arg : args) key += "|" + arg;
        return key;
    }

    int run(const std::string& program, const std::vector<std::string>& args,
            std::chrono::milliseconds, std::string* output) override {
        calls.push_back({"run", Words(program, args)});
        if (!installed.count(program)) return -1;
        const std::string key = Key(program, args);
        if (output) {
            auto found = outputs.find(key);
            if (found != outputs.end()) *output = found->second;
        }
        auto code = exitCodes.find(key);
        return code == exitCodes.end() ? 0 : code->second;
    }
    bool start(const std::string& program, const std::vector<std::string>& args) override {
        calls.push_back({"start", Words(program, args)});
        return installed.count(program) > 0;
    }
    bool available(const std::string& program) override { return installed.count(program) > 0; }

    // The calls as "run a b c" lines, for compact comparisons.
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (const auto& call : calls) {
            std::string line = call.how;
            for (const auto& word : call.words) line += " " + word;
            out.push_back(line);
        }
        return out;
    }

  private:
    static std::vector<std::string> Words(const std::string& program,
                                          const std::vector<std::string>& args) {
        std::vector<std::string> words{program};
        words.insert(words.end(), args.begin(), args.end());
        return words;
    }
};

}  // namespace vexil::test
