/*
 * Collects jobs, runs those whose results are not in the cache on several threads, and starts the
 * outside programs that they use. order() only names the result and queues the job; the file can
 * be relied on after bake() has returned without throwing. Each job works in a scratch folder
 * beside its result, and the finished file is renamed into place.
 */
#include "baking/Oven.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <thread>
#include <utility>

#include "runtime/movie/PackFormat.h"

namespace assets {

namespace fs = std::filesystem;

fs::path Oven::order(const std::string& recipe, const std::string& extension, const Origin& origin, Job job) {
    const runtime::ByteView bytes = runtime::asBytes(recipe);
    const std::uint64_t first = runtime::pack::digest(bytes);
    char name[33];
    // The second digest is seeded with the first, giving 32 hex digits; the 33rd character ends
    // the string.
    std::snprintf(name, sizeof name, "%016" PRIx64 "%016" PRIx64, first, runtime::pack::digest(bytes, first));
    fs::path result = cache_ / (name + extension);
    // A recipe ordered twice is queued once, and one found in the cache not at all.
    if (known_.insert(result).second && !fs::exists(result)) orders_.push_back({result, origin, std::move(job)});
    return result;
}

std::size_t Oven::bake() {
    const std::vector<Order> orders = std::exchange(orders_, {});
    std::vector<std::exception_ptr> failures(orders.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The atomic counter hands each index to one worker, which writes only that slot of
        // `failures`, so no lock is needed.
        for (std::size_t i = next++; i < orders.size(); i = next++) {
            try {
                fulfil(orders[i]);
            } catch (...) {
                failures[i] = std::current_exception();
            }
        }
    };
    {
        // The threads are joined at the end of this block, before the failures are read.
        std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
        for (std::jthread& worker : workers) worker = std::jthread(work);
    }
    // The failure of the earliest order is thrown, whichever happened first in time.
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
    return orders.size();
}

void Oven::fulfil(const Order& order) {
    // Another build may have made it since it was ordered, or be making it now: the result appears in one step.
    if (fs::exists(order.result)) return;
    struct Scratch {
        fs::path folder;
        ~Scratch() {
            std::error_code ignored;
            // The process number in the folder's name keeps builds that share the cache apart. The
            // error code keeps the destructor from throwing.
            fs::remove_all(folder, ignored);
        }
    } const scratch{order.result.string() + "." + std::to_string(getpid())};
    try {
        fs::create_directories(scratch.folder);
        const fs::path draft = scratch.folder / order.result.filename();
        order.job(draft);
        fs::rename(draft, order.result);
    } catch (const Mistake&) {
        throw;
    } catch (const std::exception& failure) {
        throw Mistake(order.origin, failure.what());
    }
}

std::string runProgram(const std::vector<std::string>& command) {
    std::vector<char*> words;
    words.reserve(command.size() + 1);
    for (const std::string& word : command) words.push_back(const_cast<char*>(word.c_str()));
    words.push_back(nullptr);

    int ends[2];
    // Close-on-exec keeps the pipe out of programs that other threads start meanwhile; they would
    // hold it open and delay the end of the output. The duplicates made for the child do not
    // inherit the flag.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error(std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, words[0], &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held the writing end, the reading below would never come to an end.
    close(ends[1]);

    std::string output;
    char buffer[4096];
    // Reads everything before waiting, because a child that fills the pipe stops until someone
    // reads.
    for (ssize_t count = 0; (count = read(ends[0], buffer, sizeof buffer)) > 0;) output.append(buffer, buffer + count);
    close(ends[0]);

    if (error != 0) throw std::runtime_error("cannot start " + command[0] + ": " + std::strerror(error));
    int status = 0;
    if (waitpid(child, &status, 0) != child || status != 0) throw std::runtime_error(command[0] + " failed: " + output);
    return output;
}

}  // namespace assets
