#include "runtime/store/LocalStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <utility>

#include "runtime/core/Environment.h"
#include "runtime/core/Numbers.h"
#include "runtime/io/FileDescriptor.h"
#include "runtime/io/Files.h"
#include "runtime/io/UrlEncoding.h"
#include "runtime/store/LocalStores.h"

namespace runtime {
namespace {

bool isThere(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

}  // namespace

LocalStore::LocalStore(LocalStores& owner, std::string name) : owner_(owner), name_(std::move(name)) {
    const auto& folder = Environment::instance().dataFolder;
    if (folder.empty()) return;
    path_ = folder / (percentEncode(name_) + ".save");
    if (isThere(path_)) read();
}

std::shared_ptr<const Storable> LocalStore::get(std::string_view key) const {
    const auto found = contents_.entries.find(key);
    return found == contents_.entries.end() ? nullptr : found->second;
}

void LocalStore::put(std::string_view key, std::shared_ptr<const Storable> value) {
    contents_.entries[std::string(key)] = std::move(value);
}

void LocalStore::read() {
    const auto bytes = readFile(path_);
    auto stored = bytes ? StorableMap::fromCbor(*bytes) : std::nullopt;
    if (!stored) return setAside();
    contents_ = std::move(*stored);
    persistedSize_ = bytes->size();
}

void LocalStore::setAside() {
    std::string aside;
    for (int number = 1; aside.empty() || isThere(aside); ++number) aside = path_ + ".damaged-" + toText(number);

    fileInTheWay_ = owner_.lockedOut_ || ::rename(path_.c_str(), aside.c_str()) != 0;
    owner_.notice.emit(fileInTheWay_ ? "存档无法读取，本次游戏的进度不会被保存。存档位置：\n" + path_
                                     : "存档无法读取，游戏将从头开始。原来的存档已保留在：\n" + aside);
}

bool LocalStore::flush() {
    writer_.clear();
    contents_.encode(writer_);
    if (!path_.empty() && !replaceFile(writer_.bytes())) {
        if (!std::exchange(failing_, true)) {
            owner_.notice.emit("存档失败，请检查磁盘空间和文件夹权限。游戏会在下次存档时重试。存档位置：\n" + path_);
        }
        return false;
    }
    failing_ = false;
    persistedSize_ = writer_.bytes().size();
    return true;
}

bool LocalStore::replaceFile(ByteView bytes) const {
    if (fileInTheWay_ || owner_.lockedOut_) return false;
    const auto passes = [this](WriteStep step) { return !owner_.failsAt || !owner_.failsAt(step); };
    const auto folder = std::filesystem::path(path_).parent_path();
    const std::string temporary = path_ + ".new";

    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    if (!passes(WriteStep::Create)) return false;
    FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    const bool replaced = file && passes(WriteStep::Write) && file.writeAll(bytes) &&  //
                          passes(WriteStep::Sync) && ::fsync(file.number()) == 0 &&    //
                          passes(WriteStep::Close) && file.close() &&                  //
                          passes(WriteStep::Rename) && ::rename(temporary.c_str(), path_.c_str()) == 0;
    if (!replaced) {
        ::unlink(temporary.c_str());
        return false;
    }

    // This makes the rename outlast a power cut. Some file systems cannot do it, and the save is in place either way.
    const FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory && passes(WriteStep::SyncFolder)) ::fsync(directory.number());
    return true;
}

void LocalStore::clear() {
    contents_.entries.clear();
    flush();
}

}  // namespace runtime
