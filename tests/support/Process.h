#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace support {

/// Looks at the condition, with short sleeps between, until it holds. Throws, naming `what`, when minutes have passed.
void await(const std::string& what, const std::function<bool()>& condition);

/// A line of the form "Name: 12 kB" in a process's status, such as VmRSS or VmHWM, in megabytes.
double megabytesOf(pid_t process, const std::string& name);

/// Another program, which is ended with this object.
class Process {
public:
    /// The command is looked up in the PATH; no shell reads it.
    explicit Process(const std::vector<std::string>& command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// Runs the command to its end; throws unless it succeeds.
    static void run(const std::vector<std::string>& command);

    pid_t id() const { return id_; }
    bool running();
    /// Waits for its end. The answer is its exit status, or 128 and the number of the signal that ended it.
    int finish();

private:
    std::string name_;
    pid_t id_ = 0;
    std::optional<int> status_;
};

}  // namespace support
