/*
 * Serves each request from `record` in a headless run, and otherwise from SDL or a file dialog.
 * Both kinds of dialog go through choose(), which starts a FileChooser and polls it with
 * pollUntil(), so the result arrives in a callback while the game runs on.
 */
#include "runtime/system/SystemServices.h"

#include <SDL.h>

#include <algorithm>

#include "runtime/core/Console.h"
#include "runtime/core/Environment.h"
#include "runtime/core/Scheduler.h"
#include "runtime/io/Files.h"
#include "runtime/system/FileChooser.h"
#include "runtime/system/Polling.h"

namespace runtime {
namespace {

bool headless() { return Environment::instance().headless; }

/// The desktop's opener would take anything else for a local file or for one of its own options.
bool hasScheme(const std::string& address) {
    // find() gives the largest value when nothing is found, so "mailto:a" passes with 6 before no
    // slash at all, "dir/a:b" fails with 5 against 3, and "readme" fails because both are equal.
    return !address.empty() && SDL_isalpha(address.front()) && address.find(':') < address.find('/');
}

}  // namespace

void SystemServices::setClipboardText(const std::string& text) {
    if (headless()) {
        record.clipboard = text;
    } else {
        SDL_SetClipboardText(text.c_str());
    }
}

std::string SystemServices::clipboardText() const {
    if (headless()) return record.clipboard;
    // SDL allocates this text, and the caller has to release it with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

void SystemServices::openLink(const std::string& address) {
    if (!hasScheme(address)) return;
    if (headless()) {
        record.openedLinks.push_back(address);
    } else if (SDL_OpenURL(address.c_str()) != 0) {
        Console::trace("cannot open " + address + ": " + SDL_GetError());
    }
}

Connection SystemServices::openFileDialog(const FileFilter& filter, std::function<void(Bytes)> loaded) {
    if (headless()) {
        record.offeredFilters.push_back(filter);
        // Taking the contents out makes them serve one dialog; the next is cancelled unless they
        // are set again.
        auto bytes = std::exchange(record.fileToOpen, std::nullopt);
        if (!bytes) return {};
        return Scheduler::instance().after(
            0, [loaded = std::move(loaded), contents = std::move(*bytes)] { loaded(contents); });
    }
    std::string patterns = filter.patterns;
    // Zenity separates patterns by spaces: "*.a;*.b" becomes "*.a *.b".
    std::replace(patterns.begin(), patterns.end(), ';', ' ');
    return choose({"--file-filter=" + filter.description + " | " + patterns},
                  [loaded = std::move(loaded)](const std::string& path) {
                      if (auto bytes = readFile(path)) loaded(std::move(*bytes));
                  });
}

void SystemServices::saveFileDialog(const std::string& proposedName, Bytes bytes) {
    // The name may hold what the player typed, which must not choose the folder.
    std::string name = proposedName;
    std::replace(name.begin(), name.end(), '/', '_');
    if (headless()) return record.savedFiles.push_back({name, std::move(bytes)});

    const auto write = [this, contents = std::move(bytes)](const std::string& path) {
        if (!writeFile(path, contents)) notice.emit("文件保存失败：\n" + path);
    };
    // Nobody holds this connection, and dropping it would end the polling before the player has
    // chosen.
    choose({"--save", "--confirm-overwrite", "--filename=" + name}, write).detach();
}

Connection SystemServices::choose(std::vector<std::string> options, std::function<void(const std::string&)> chosen) {
    constexpr double kPollMilliseconds = 100;
    const auto chooser = FileChooser::show(std::move(options));
    if (!chooser) {
        notice.emit("无法打开文件对话框：请先安装 zenity。");
        return {};
    }
    // The lambda owns the chooser, so the dialog lives no longer than the polling does.
    return pollUntil(kPollMilliseconds, [chooser, chosen = std::move(chosen)] {
        const auto path = chooser->poll();
        if (path && !path->empty()) chosen(*path);
        // Any closed dialog ends the polling, also a cancelled one, whose empty path has skipped
        // the callback.
        return path.has_value();
    });
}

}  // namespace runtime
