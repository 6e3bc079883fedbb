#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "runtime/core/RunScope.h"
#include "runtime/core/Signal.h"

namespace runtime {
class Clip;
}

namespace framework {

class EnterFrameManage;
class WaitTimeOut;

/// Library symbols by name, and one-shot timers.
class Tool {
public:
    using ClipMaker = std::function<std::shared_ptr<runtime::Clip>()>;

    static Tool& instance() { return runtime::runLong<Tool>(); }

    /// What makes instances of a library clip.
    ClipMaker getClass(const std::string& name) const;
    /// A new instance of a library clip. An unknown name is an error on the console, and gives an empty clip.
    std::shared_ptr<runtime::Clip> getDisplayObject(const std::string& name) const { return getClass(name)(); }

    /// Calls the function once after `delay` milliseconds; the answer is the id by which to cancel it.
    int addTimeOutBackFun(std::function<void()> function, double delay);
    void delTimeOutBackFun(int id) { timeOuts_.erase(id); }

    static WaitTimeOut& waitTimeOut();
    static EnterFrameManage& enterFrameControl();

private:
    std::map<int, runtime::Connection> timeOuts_;
    int lastId_ = 0;
};

}  // namespace framework
