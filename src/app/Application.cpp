/*
 * Turns a Setting into a running game. The constructor fills the runtime's shared singletons and
 * registers the document classes by name, start() takes the lock on the saves and puts the start
 * module's document on the stage, and quit() flushes the stores. The constructor registers the
 * names before start() loads the module.
 */
#include "app/Application.h"

#include "app/Notice.h"
#include "bridge/desktop/DesktopNativeSide.h"
#include "bridge/start/DURAdavLoaderV1.h"
#include "gem/start/DocumentClass.h"
#include "life/config/SystemConifg.h"
#include "runtime/core/Environment.h"
#include "runtime/core/Memory.h"
#include "runtime/core/Random.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/Stage.h"
#include "runtime/movie/SymbolDomain.h"
#include "runtime/store/LocalStores.h"
#include "runtime/system/SystemServices.h"
#include "screens/debug/DebugBar.h"
#include "screens/start/DocumentClass.h"

namespace app {
namespace {

constexpr const char* kStartModule = "./start.movie";

template <class Document>
void defineDocument(const char* className) {
    runtime::SymbolDomain::instance().defineDocument(className, [] { return std::make_shared<Document>(); });
}

}  // namespace

// kDebugWidth is the whole width of a debug window, game included, so only what exceeds the stage
// counts as margin. It is static because the window needs the figure before an Application exists.
double Application::stageMargin(bool debug) { return debug ? screens::kDebugWidth - runtime::Stage::kWidth : 0; }

Application::Application(const Setting& setting) {
    runtime::returnLargeBlocksWhenFreed();
    // Filled by position: the two folders are both strings, so swapping them would still compile.
    runtime::Environment::instance() = {setting.packageFolder, setting.dataFolder, setting.headless};
    runtime::Scheduler::instance().setWallClock(setting.wallClock);
    runtime::Random::instance().seed(setting.seed);
    runtime::LocalStores::instance().notice.connect(showNotice).detach();
    runtime::SystemServices::instance().notice.connect(showNotice).detach();

    bridge::DesktopNativeSide::install();
    defineDocument<bridge::DURAdavLoaderV1>("DURAdavLoaderV1");
    defineDocument<screens::DocumentClass>("DocumentClass");
    // Two classes are called DocumentClass; the prefix keeps the gem board's from sharing a name
    // with the screens' one.
    defineDocument<gem::DocumentClass>("DURAdav1.DocumentClass");
    runtime::Stage::instance().margin = stageMargin(setting.debug);
    if (setting.debug) life::SystemConifg::addDebug();
}

bool Application::start() {
    // The lock comes before the load, so a second copy is turned away before any game document
    // reaches the stage.
    if (!runtime::LocalStores::instance().lockFolder()) {
        showNotice("游戏已经在运行了。\n请回到先打开的那个窗口。");
        return false;
    }
    const auto document = runtime::SymbolDomain::instance().loadPackaged(kStartModule);
    if (!document) {
        showNotice(std::string("无法读取游戏文件 ") + kStartModule);
        return false;
    }
    runtime::Stage::instance().addChild(document);
    return true;
}

// The desktop run calls this only after a successful start; a refused launch ends without
// flushing.
void Application::quit() { runtime::LocalStores::instance().flushAll(); }

}  // namespace app
