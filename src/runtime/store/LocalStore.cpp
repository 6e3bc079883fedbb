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

/// Where a link that cannot be followed leads, for the player: its target read beside it.
std::string whereItLeads(const std::filesystem::path& link) {
    std::error_code error;
    const auto target = std::filesystem::read_symlink(link, error);
    return error ? link.string() : (link.parent_path() / target).lexically_normal().string();
}

}  // namespace

std::string LocalStore::fileOf(const std::string& name) {
    const auto& folder = Environment::instance().dataFolder;
    return folder.empty() ? std::string() : (folder / (percentEncode(name) + ".save")).string();
}

LocalStore::LocalStore(LocalStores& owner, std::string name) : owner_(owner), name_(std::move(name)) {
    const std::filesystem::path named = fileOf(name_);
    if (named.empty()) return;
    path_ = named;

    // A store kept elsewhere through a link is read, replaced and kept aside where the link leads. A link that leads
    // nowhere may be a folder that is not there yet (a drive not mounted), so it is left for a later run.
    std::error_code error;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(named, error))) {
        const auto followed = std::filesystem::canonical(named, error);
        if (error) {
            fileInTheWay_ = true;
            owner_.notice.emit("存档链接指向的位置无法访问，本次游戏的进度不会被保存。链接指向：\n" +
                               whereItLeads(named));
            return;
        }
        path_ = followed;
    }
    const auto status = std::filesystem::status(path_, error);
    if (!std::filesystem::exists(status)) return;
    // Only a file that the game made is ever moved or written over; a folder, a device or a socket is left as it is.
    if (!std::filesystem::is_regular_file(status)) {
        fileInTheWay_ = true;
        owner_.notice.emit("存档位置上的不是存档文件，游戏不会改动它，本次游戏的进度不会被保存。存档位置：\n" + path_);
        return;
    }
    read();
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
    auto read = owner_.takePrefetched(path_);
    if (!read) read = LocalStores::readStoreFile(path_);
    if (!read->contents) return setAside();
    contents_ = std::move(*read->contents);
    persistedSize_ = read->bytes.size();
    asRead_ = std::move(read->bytes);
    if (read->mended) keepAside();
}

std::string LocalStore::asideName() const {
    std::string aside;
    for (int number = 1; aside.empty() || isThere(aside); ++number) aside = path_ + ".damaged-" + toText(number);
    return aside;
}

void LocalStore::keepAside() {
    if (std::exchange(keptAside_, true) || asRead_.empty() || owner_.lockedOut_) return;
    const std::string aside = asideName();
    fileInTheWay_ = !replaceFile(aside, asRead_);
    owner_.notice.emit(fileInTheWay_ ? "存档有部分损坏，且无法另存一份，本次游戏的进度不会被保存。存档位置：\n" + path_
                                     : "存档有部分损坏，能读取的部分已照常载入。原来的存档已保留在：\n" + aside);
}

void LocalStore::setAside() {
    const std::string aside = asideName();
    fileInTheWay_ = owner_.lockedOut_ || !passes(WriteStep::Rename) || ::rename(path_.c_str(), aside.c_str()) != 0;
    owner_.notice.emit(fileInTheWay_ ? "存档无法读取，本次游戏的进度不会被保存。存档位置：\n" + path_
                                     : "存档无法读取，游戏将从头开始。原来的存档已保留在：\n" + aside);
}

bool LocalStore::flush() {
    writer_.clear();
    // A store is mostly written at about the size it had.
    writer_.reserve(persistedSize_);
    contents_.encode(writer_);
    // Where the player has been told that nothing is saved in this run, no other notice comes.
    if (!path_.empty() && fileInTheWay_) return false;
    std::error_code unknown;
    // A store flushed as it was read, as one is on opening, is already in its file, unless that has gone since.
    if (!asRead_.empty() && !owner_.lockedOut_ && std::ranges::equal(writer_.bytes(), asRead_) &&
        std::filesystem::exists(path_, unknown)) {
        failing_ = false;
        return true;
    }
    if (!path_.empty() && (owner_.lockedOut_ || !replaceFile(path_, writer_.bytes()))) {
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

bool LocalStore::replaceFile(const std::string& path, ByteView bytes) const {
    const auto folder = std::filesystem::path(path).parent_path();
    const std::string temporary = path + ".new";

    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    if (!passes(WriteStep::Create)) return false;
    // One that a kill left behind is written over, but never through a link.
    FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!file) return false;
    const bool replaced = passes(WriteStep::Write) && file.writeAll(bytes) &&        //
                          passes(WriteStep::Sync) && ::fsync(file.number()) == 0 &&  //
                          passes(WriteStep::Close) && file.close() &&                //
                          passes(WriteStep::Rename) && ::rename(temporary.c_str(), path.c_str()) == 0;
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
