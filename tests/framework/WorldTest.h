#pragma once

#include "framework/world/TOQTimeline.h"
#include "framework/world/WorldManage.h"
#include "runtime/core/Environment.h"
#include "runtime/core/Scheduler.h"
#include "runtime/movie/SymbolDomain.h"
#include "tests/support/Driver.h"
#include "tests/support/RunTest.h"

namespace framework {

/// A fixture with a 480 x 800 world on the stage and the "ui" library loaded.
class WorldTest : public support::RunTest {
protected:
    WorldTest() {
        runtime::Environment::instance().packageFolder = ZHIYU_PACKAGE_FOLDER;
        runtime::SymbolDomain::instance().loadPackaged("./assets/movie/ui.movie");
        WorldManage::setWH(480, 800);
        driver.show(document);
    }

    static WorldManage& world() { return WorldManage::instance(); }
    /// Whether nothing wants the next frame.
    static bool isAsleep() { return runtime::Scheduler::instance().idleMilliseconds() != 0; }

    /// Adds a coloured box of two frames.
    static runtime::Clip& addBox(runtime::Sprite& parent, std::string name, runtime::Rect place,
                                 runtime::Rgb color = 0xE5607F) {
        const auto box = std::make_shared<runtime::Clip>(2);
        box->setName(std::move(name));
        box->setPosition({place.x, place.y});
        box->graphics().fillRect({0, 0, place.width, place.height}, color);
        parent.addChild(box);
        return *box;
    }

    /// The colour on the screen at a point.
    runtime::Rgb colorAt(int x, int y) const { return driver.render().at(x, y) & 0xFFFFFF; }

    support::Driver driver;
    std::shared_ptr<TOQTimeline> document = std::make_shared<TOQTimeline>();
};

}  // namespace framework
