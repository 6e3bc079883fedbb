/*
 * Starts another program by fork and exec and follows it by polling. The exit status is collected
 * once, in running, and kept in status_; finish, run and the destructor rely on that.
 */
#include "tests/support/Process.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <fstream>
#include <stdexcept>

namespace support {
namespace {

constexpr int kPatienceSeconds = 240;
constexpr int kSleepMicroseconds = 1000;
// The status by which shells, too, report a command that was not found.
constexpr int kNotFound = 127;
constexpr int kBySignal = 128;

}  // namespace

void await(const std::string& what, const std::function<bool()>& condition) {
    const std::time_t deadline = std::time(nullptr) + kPatienceSeconds;
    while (!condition()) {
        // Checked only after the condition has failed, so a condition that already holds never
        // times out.
        if (std::time(nullptr) > deadline) throw std::runtime_error("waited in vain for " + what);
        ::usleep(kSleepMicroseconds);
    }
}

double megabytesOf(pid_t process, const std::string& name) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        // For "VmRSS:   2048 kB" the number parser skips the blanks and stops before the unit:
        // 2048 / 1024 gives 2.
        if (line.starts_with(name + ":")) return std::stod(line.substr(name.size() + 1)) / 1024;
    }
    throw std::runtime_error("the process's status has no " + name);
}

Process::Process(const std::vector<std::string>& command) : name_(command.front()) {
    // Built before the fork, so the child need not allocate. The pointers borrow the words of the
    // command, and exec wants a null at the end.
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    id_ = ::fork();
    if (id_ < 0) throw std::runtime_error("cannot start " + name_);
    if (id_ > 0) return;
    // Nor does it outlive a test that crashes.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    ::execvp(arguments.front(), arguments.data());
    ::_exit(kNotFound);
}

Process::~Process() {
    // A process already collected gets no signal, as its id may belong to another by now.
    if (!running()) return;
    ::kill(id_, SIGTERM);
    ::waitpid(id_, nullptr, 0);
}

void Process::run(const std::vector<std::string>& command) {
    const int status = Process(command).finish();
    if (status != 0) throw std::runtime_error(command.front() + " ended with status " + std::to_string(status));
}

bool Process::running() {
    int status = 0;
    // A child can be waited for only once, hence the look at status_ first. Ended by SIGTERM,
    // which is 15, it gives 128 + 15 = 143.
    if (!status_ && ::waitpid(id_, &status, WNOHANG) == id_) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : kBySignal + WTERMSIG(status);
    }
    return !status_;
}

int Process::finish() {
    await("the end of " + name_, [this] { return !running(); });
    return *status_;
}

}  // namespace support
