/*
 * Takes a file from request to displayed content. load() passes the arrived bytes to loadBytes(),
 * which reports progress, replaces the shown content and announces completion. A failed request or
 * a file that yields no content ends in fail(). A listener may call cleanup() in the middle of
 * this, so loadBytes() checks for it between its steps.
 */
#include "framework/loading/Loader.h"

#include "runtime/core/Console.h"
#include "runtime/io/Loading.h"
#include "runtime/movie/SymbolDomain.h"

namespace framework {

Loader::Loader(std::function<void()> onComplete, std::function<void()> onError)
    : loadComplete(std::move(onComplete)), loadError(std::move(onError)) {}

void Loader::load(const std::string& address) {
    request_ = runtime::startLoad({address}, [this, address](runtime::LoadResult result) {
        if (result.ok()) return loadBytes(address, std::move(result.bytes));
        runtime::Console::trace("ioErrorHandler: " + result.error);
        runtime::Console::error("发现错误:ioErrorHandler: " + address);
        fail();
    });
}

void Loader::loadBytes(const std::string& address, runtime::FileBytes bytes) {
    const auto keepAlive = weak_from_this().lock();  // A listener may drop the last reference.
    const auto size = static_cast<double>(bytes.size());
    // Expires when cleanup() renews the lifetime or the loader is destroyed; after either, the
    // remaining steps must not run.
    const auto wanted = untilCleanup_.watch();
    progressed.emit(size, size);
    if (wanted.expired()) return;

    removeChildren();
    content_ = runtime::SymbolDomain::instance().load(address, std::move(bytes));
    if (!content_) return fail();
    addChild(content_);
    if (!wanted.expired()) completed.emit();
    if (wanted.expired()) return;
    if (const auto callback = loadComplete) callback();
}

void Loader::fail() {
    if (const auto callback = loadError) callback();
}

void Loader::cleanup() {
    request_.disconnect();
    // Disconnecting ends a request that is still open; renewing ends a loadBytes() that is already
    // running further up the call stack.
    untilCleanup_.renew();
    removeChildren();
    content_.reset();
}

}  // namespace framework
