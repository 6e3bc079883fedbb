#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "language/Source.h"

namespace assets {

/// Does the slow work, each piece once: results are kept in a cache under the digest of their recipe, so that every
/// build folder on the machine shares them.
class Oven {
public:
    /// Makes the file `result`. Its folder is the job's own, and is removed afterwards. Jobs run on several threads.
    using Job = std::function<void(const std::filesystem::path& result)>;

    explicit Oven(std::filesystem::path cache) : cache_(std::move(cache)) {}

    /// Where the result will be once bake() has run. The recipe must hold everything that the result depends on.
    std::filesystem::path order(const std::string& recipe, const std::string& extension, const Origin& origin, Job job);

    /// Runs the orders that the cache could not serve, and says how many they were. A failure is a Mistake at the
    /// order's origin.
    std::size_t bake();

private:
    struct Order {
        std::filesystem::path result;
        Origin origin;
        Job job;
    };

    static void fulfil(const Order& order);

    std::filesystem::path cache_;
    std::set<std::filesystem::path> known_;
    std::vector<Order> orders_;
};

/// Runs a program, without a shell, and gives what it printed. Throws std::runtime_error when it fails.
std::string runProgram(const std::vector<std::string>& command);

}  // namespace assets
