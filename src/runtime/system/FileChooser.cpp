/*
 * Runs zenity as a child process with its standard output on a pipe, and asks now and then whether
 * it has exited. A nonzero process_ marks a child that is still to be reaped, which the destructor
 * kills and waits for.
 */
#include "runtime/system/FileChooser.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

namespace runtime {

std::shared_ptr<FileChooser> FileChooser::show(std::vector<std::string> options) {
    options.insert(options.begin(), {"zenity", "--file-selection"});
    std::vector<char*> arguments;
    arguments.reserve(options.size() + 1);
    // These pointers lead into the strings of `options`, which must not change until the spawn.
    for (std::string& option : options) arguments.push_back(option.data());
    arguments.push_back(nullptr);

    std::array<int, 2> ends{};
    // The copy that dup2 puts on standard output loses the close-on-exec flag, so it is the only
    // end the child keeps.
    if (::pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) return nullptr;
    FileDescriptor output(ends[0]);
    const FileDescriptor input(ends[1]);

    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, input.number(), STDOUT_FILENO);
    pid_t process = 0;
    const int failure = ::posix_spawnp(&process, arguments.front(), &actions, nullptr, arguments.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    return failure ? nullptr : std::make_shared<FileChooser>(process, std::move(output));
}

FileChooser::~FileChooser() {
    if (process_ == 0) return;
    ::kill(process_, SIGKILL);
    ::waitpid(process_, nullptr, 0);
}

std::optional<std::string> FileChooser::poll() {
    int status = 0;
    if (::waitpid(process_, &status, WNOHANG) == 0) return std::nullopt;
    process_ = 0;
    Bytes answer;
    // A status other than 0 leaves the answer empty, like a cancel.
    if (status == 0) output_.readAll(answer);
    std::string path(asText(answer));
    if (path.ends_with('\n')) path.pop_back();
    return path;
}

}  // namespace runtime
