#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace Testing {

/// Another program, run by the shell, whose output the test reads. Destroying this waits for it to end.
class Peer {
public:
    explicit Peer(const std::string& command) : m_output(popen(command.c_str(), "r"), pclose) {}

    /// Without its line feed; empty once the program has ended.
    std::string ReadLine() {
        std::string line;
        for (int c = 0; (c = std::fgetc(m_output.get())) != EOF && c != '\n';)
            line += static_cast<char>(c);
        return line;
    }

    std::string ReadToEnd() {
        std::string text;
        for (int c = 0; (c = std::fgetc(m_output.get())) != EOF;)
            text += static_cast<char>(c);
        return text;
    }

private:
    std::unique_ptr<FILE, int (*)(FILE*)> m_output;
};

}  // namespace Testing
