#include "runtime/store/LocalStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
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

/// The file that a link names, so that a store kept elsewhere is read, replaced and kept aside there. A link that
/// names nothing is left as it is.
std::string followed(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) return path;
    const auto named = std::filesystem::canonical(path, error);
    return error ? path : named.string();
}

/// Writes a file that must not exist yet, and syncs it.
bool writeNewFile(const std::string& path, ByteView bytes) {
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!file) return false;
    if (file.writeAll(bytes) && ::fsync(file.number()) == 0 && file.close()) return true;
    ::unlink(path.c_str());
    return false;
}

}  // namespace

LocalStore::LocalStore(LocalStores& owner, std::string name) : owner_(owner), name_(std::move(name)) {
    const auto& folder = Environment::instance().dataFolder;
    if (folder.empty()) return;
    path_ = followed(folder / (percentEncode(name_) + ".save"));
    if (isThere(path_)) read();
}

std::shared_ptr<const Storable> LocalStore::get(std::string_view key) const {
    const auto found = contents_.entries.find(key);
    return found == contents_.entries.end() ? nullptr : found->second;
}

void LocalStore::put(std::string_view key, std::shared_ptr<const Storable> value) {
    contents_.entries[std::string(key)] = std::move(value);
}

std::vector<std::string> LocalStore::keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : contents_.entries) keys.push_back(key);
    return keys;
}

void LocalStore::erase(std::string_view key) {
    if (const auto found = contents_.entries.find(key); found != contents_.entries.end())
        contents_.entries.erase(found);
}

void LocalStore::read() {
    auto bytes = readFile(path_);
    bool mended = false;
    auto stored = bytes ? StorableMap::fromCbor(*bytes, &mended) : std::nullopt;
    if (!stored) return setAside();
    contents_ = std::move(*stored);
    persistedSize_ = bytes->size();
    asRead_ = std::move(*bytes);
    if (mended) keepAside();
}

std::string LocalStore::asideName() const {
    std::string aside;
    for (int number = 1; aside.empty() || isThere(aside); ++number) aside = path_ + ".damaged-" + toText(number);
    return aside;
}

void LocalStore::keepAside() {
    if (std::exchange(keptAside_, true) || asRead_.empty() || owner_.lockedOut_) return;
    const std::string aside = asideName();
    fileInTheWay_ = !(passes(WriteStep::Create) && passes(WriteStep::Write) && writeNewFile(aside, asRead_));
    owner_.notice.emit(fileInTheWay_ ? "存档有部分损坏，且无法另存一份，本次游戏的进度不会被保存。存档位置：\n" + path_
                                     : "存档有部分损坏，能读取的部分已照常载入。原来的存档已保留在：\n" + aside);
}

void LocalStore::setAside() {
    const std::string aside = asideName();
    fileInTheWay_ = owner_.lockedOut_ || ::rename(path_.c_str(), aside.c_str()) != 0;
    owner_.notice.emit(fileInTheWay_ ? "存档无法读取，本次游戏的进度不会被保存。存档位置：\n" + path_
                                     : "存档无法读取，游戏将从头开始。原来的存档已保留在：\n" + aside);
}

bool LocalStore::flush() {
    writer_.clear();
    contents_.encode(writer_);
    // A store flushed as it was read, as one is on opening, is already in its file.
    if (!asRead_.empty() && !fileInTheWay_ && !owner_.lockedOut_ && std::ranges::equal(writer_.bytes(), asRead_)) {
        failing_ = false;
        return true;
    }
    if (!path_.empty() && !replaceFile(writer_.bytes())) {
        if (!std::exchange(failing_, true)) {
            owner_.notice.emit("存档失败，请检查磁盘空间和文件夹权限。游戏会在下次存档时重试。存档位置：\n" + path_);
        }
        return false;
    }
    failing_ = false;
    persistedSize_ = writer_.bytes().size();
    asRead_ = {};
    return true;
}

bool LocalStore::passes(WriteStep step) const { return !owner_.failsAt || !owner_.failsAt(step); }

bool LocalStore::replaceFile(ByteView bytes) const {
    if (fileInTheWay_ || owner_.lockedOut_) return false;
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
