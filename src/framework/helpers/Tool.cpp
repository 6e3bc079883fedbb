/*
 * Makes clips by symbol name and runs one-shot timers, whose connections stay in a map under their
 * ids until they fire or are cancelled.
 */
#include "framework/helpers/Tool.h"

#include "framework/clock/EnterFrameManage.h"
#include "framework/effects/WaitTimeOut.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/Clip.h"
#include "runtime/movie/SymbolDomain.h"

namespace framework {

Tool::ClipMaker Tool::getClass(const std::string& name) const {
    // The maker holds its own copy of the name, so it can outlive the argument; the symbol is
    // looked up at each call.
    return [name] { return runtime::SymbolDomain::instance().makeClip(name); };
}

int Tool::addTimeOutBackFun(std::function<void()> function, double delay) {
    const int id = ++lastId_;
    timeOuts_[id] = runtime::Scheduler::instance().after(delay, [this, id, function = std::move(function)] {
        // The entry goes before the function runs, so the function finds its own id already gone.
        delTimeOutBackFun(id);
        function();
    });
    return id;
}

WaitTimeOut& Tool::waitTimeOut() { return WaitTimeOut::instance(); }

EnterFrameManage& Tool::enterFrameControl() { return EnterFrameManage::instance(); }

}  // namespace framework
