#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/helpers/Tool.h"
#include "framework/views/IBase.h"
#include "runtime/core/Bytes.h"
#include "runtime/display/Sprite.h"

namespace framework {

/// Hears how many bytes of one file have arrived, and how many it has.
using ProgressHandler = std::function<void(double loaded, double total)>;

/// A display object that loads a module, library or image and shows it. A pack's symbols join the one shared domain.
/// The file arrives between frames; a failure is a console error that names it, and is not tried again.
class Loader : public runtime::Sprite, public IBase {
public:
    /// A module's document, an image's bitmap or a library's empty clip; null until it has loaded.
    const std::shared_ptr<runtime::DisplayObject>& content() const { return content_; }
    /// What makes instances of a library clip. Every loader loads into the one domain.
    static Tool::ClipMaker getClass(const std::string& name) { return Tool::instance().getClass(name); }
    /// Stops loading and drops the content; nobody hears any more of that load, also when a listener calls this.
    virtual void cleanup();

    /// Emitted just before `loadComplete` is called.
    runtime::Signal<> completed;
    runtime::Signal<double, double> progressed;

    std::function<void()> loadComplete;
    std::function<void()> loadError;

protected:
    Loader(std::function<void()> onComplete, std::function<void()> onError);

    void load(const std::string& address);
    /// Takes in a file that has arrived.
    void loadBytes(const std::string& address, runtime::FileBytes bytes);

private:
    void fail();

    std::shared_ptr<runtime::DisplayObject> content_;
    runtime::Connection request_;
    runtime::Lifetime untilCleanup_;
};

}  // namespace framework
