#include "life/managers/AEventManage.h"
#include "life/managers/EffectManage.h"
#include "life/managers/RoleManage.h"
#include "life/records/EventParameter.h"
#include "life/records/MenuParameter.h"
#include "life/records/MessageParameter.h"
#include "life/records/Rows.h"
#include "life/records/WrokParameter.h"
#include "life/state/GameData.h"
#include "life/state/Shared.h"
#include "life/windows/Skins.h"
#include "life/windows/WindowLayer.h"
#include "runtime/core/Environment.h"
#include "runtime/core/Scheduler.h"
#include "runtime/text/TextField.h"
#include "screens/icons/EffectIcon.h"
#include "screens/scenes/GameLayer.h"
#include "screens/scenes/UILayer.h"
#include "screens/scenes/WindowsLayer.h"
#include "tests/support/PlayTest.h"

namespace {

using namespace life;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

class Windows : public PlayTest {
protected:
    void SetUp() override { beginLifeAt(30, 5, 100000); }

    static std::vector<double> toastPlaces() {
        std::vector<double> places;
        for (const auto& toast : screens::GameLayer::instance().myUILayer->childList()) places.push_back(toast->y());
        return places;
    }
};

TEST_F(Windows, TheNewestDialogTakesTheTapsAndEachAnswersOnce) {
    std::string answers;
    windows().addYesNoWinString("下面", "", [&] { answers += "lower "; });
    windows().addClickInfo("上面", [&] { answers += "upper "; });
    settle();
    EXPECT_FALSE(canTap("onOK"));

    tapAt({10, 10});
    tapAt({10, 10});
    settle();
    const auto button = find("onOK")->globalBounds();
    for (int taps = 0; taps < 2; ++taps) tapAt({button.x + 40, button.y + 20});
    settle();
    EXPECT_EQ(answers, "upper lower ");
    EXPECT_EQ(topWindow(), "");
    EXPECT_GT(runtime::Scheduler::instance().idleMilliseconds().value_or(1), 0) << "the game sleeps again";
}

TEST_F(Windows, ToastsStackLetTapsThroughAndStartAfreshInTheNextScene) {
    for (const char* text : {"一", "", "二", "三"}) windows().addInfo(text);
    EXPECT_THAT(toastPlaces(), ElementsAre(-160, -220, -280));
    EXPECT_TRUE(canTap("onFriend"));
    advance(2100);
    EXPECT_THAT(toastPlaces(), IsEmpty());

    windows().addInfo("四");
    tap("onHome");
    tap("onPlay");
    windows().addInfo("五");
    EXPECT_THAT(toastPlaces(), ElementsAre(-160));
}

TEST_F(Windows, ATickedReminderStaysAway) {
    press("onNext");
    press("a1");
    press("onNO");
    EXPECT_EQ(gameData().month, 5);
    press("onNext");
    EXPECT_EQ(gameData().month, 6);
}

TEST_F(Windows, AListScrollsToItsLastRowWithoutTappingAny) {
    openMenu(MenuId::Work);
    const auto lastJob = WrokParameter(MenuParameter(MenuId::Work).getArrayID().back()).getName1();
    EXPECT_FALSE(sees(lastJob));
    for (int strokes = 0; strokes < 5; ++strokes) {
        drag({240, 620}, {240, 280});
        settle();
    }
    EXPECT_EQ(topWindow(), "Win1UI");
    EXPECT_TRUE(canTapText(lastJob));
    EXPECT_NEAR(find("infoTxt")->parent()->globalBounds().bottom(), 650, 1);
}

// Of two lists of her belongings, the lower would still offer what was sold in the upper.
TEST_F(Windows, ADoubleTapOpensOneList) {
    const auto& open = screens::ViewBody::windowsLayer().childList();
    const auto button = find("onWrok")->globalBounds();
    for (int taps = 0; taps < 2; ++taps) tapAt({button.x + 20, button.y + 20});
    settle();
    EXPECT_EQ(open.size(), 1u);

    tap("btn/onExit");
    advance(300);
    EXPECT_TRUE(canTap("onWrok")) << "a list that leaves holds no taps back";
}

TEST_F(Windows, ADialogOverAnotherPutsItOutOfFocusUntilItGoes) {
    windows().addYesNoWinString("下面", "");
    windows().addClickInfo("上面");
    settle();
    const auto stack = screens::GameLayer::instance().myWindowsLayer->childList();
    ASSERT_EQ(stack.size(), 2U);
    EXPECT_FALSE(stack[0]->filters().empty());
    EXPECT_TRUE(stack[1]->filters().empty());
    EXPECT_TRUE(sees("下面")) << "the lower one is still there";

    tapText("上面");
    settle();
    EXPECT_TRUE(stack[0]->filters().empty());
    EXPECT_TRUE(canTap("onOK"));
}

TEST_F(Windows, AnAdvertNoticeDimsTheScreenWithAShadeThatTakesNoTaps) {
    life::Scenes::instance().showNotice(std::make_shared<TapBox>("请稍候", Skin::Box));
    settle();
    std::shared_ptr<runtime::TextField> notice;
    for (const auto& field : fields()) {
        if (field->text() == "请稍候") notice = field;
    }
    ASSERT_NE(notice, nullptr);
    const runtime::Sprite* box = nullptr;
    for (const runtime::DisplayObject* each = notice->parent(); each && !box; each = each->parent()) {
        const auto* sprite = dynamic_cast<const runtime::Sprite*>(each);
        if (sprite && sprite->child<runtime::DisplayObject>("btn")) box = sprite;
    }
    ASSERT_NE(box, nullptr);
    const auto& shade = *box->children().front();
    EXPECT_GE(shade.globalBounds().width, 480);
    EXPECT_GE(shade.globalBounds().height, 800);
    EXPECT_GT(shade.alpha(), 0);
    EXPECT_FALSE(shade.mouseEnabled());
}

TEST_F(Windows, AnAdvertOfferSaysWhichAnswerSheGaveAndShowsPrizesOnlyForGains) {
    const auto firstOf = [](auto&& fits) {
        EventParameter row(1);
        while (row.exists() && !fits(row)) ++row.id;
        return EventParameter::getData(row.id);
    };
    const auto choice = firstOf([](const EventParameter& row) {
        return row.getType5() == EventForm::Choice && row.getType23() == EventAdvert::DoubleGains &&
               !row.isTypeArray({EventType::Child, EventType::Proposal}) && !row.isSheet(EventCol::Unlocks);
    });
    ASSERT_TRUE(choice->exists());
    AEventManage::instance().runEvent(choice);
    settle();
    // The right answer is the one that leads to the offer; it stands at either place.
    press(choice->isSelectOK(Answer::Ok) ? "btn/onOK" : "btn/onNO");
    EXPECT_EQ(topWindow(), Skin::AdvertOffer);
    EXPECT_EQ(textOf("choiceTxt"), "你选了：" + choice->getVariant(EventCol::Options, 0));
    EXPECT_EQ(find("mendMc"), nullptr) << "an offer of gains shows its prizes";
    EXPECT_THAT(textFaults(), IsEmpty());
    windows().closeAllWindows();
    settle();

    const auto rescue = firstOf([](const EventParameter& row) {
        return row.getType5() == EventForm::AdvertOffer && row.getType23() == EventAdvert::RescueMarriage;
    });
    ASSERT_TRUE(rescue->exists());
    rescue->myFriendParameter = roleManage().addRole(kMan);
    roleManage().addAdAward(rescue);
    settle();
    EXPECT_EQ(topWindow(), Skin::AdvertOffer);
    EXPECT_EQ(find("choiceTxt"), nullptr);
    EXPECT_NE(find("mendMc"), nullptr) << "a marriage to be saved is no prize";
}

TEST_F(Windows, AnEmptyDiaryShowsItsRuledPage) {
    ++gameData().months;
    broadcastStateChange();
    EXPECT_NE(find("emptyMc"), nullptr);
    auto entry = std::make_shared<MessageParameter>(1);
    entry->txtTitle = "写下的第一行";
    gameData().addRiJi(entry);
    EXPECT_TRUE(sees("写下的第一行"));
    EXPECT_EQ(find("emptyMc"), nullptr);
}

TEST_F(Windows, ANoticeThatGoingHomeStoppedInItsExitCanStillBeClosed) {
    life::Scenes::instance().showNotice(std::make_shared<TapBox>("请稍候", Skin::Box));
    tapText("请稍候");
    screens::GameLayer::instance().onBackHome();
    settle();
    const auto text = find("txt2")->globalBounds();
    tapAt({text.x + 20, text.y + 20});
    settle();
    EXPECT_FALSE(sees("请稍候"));
}

TEST_F(Windows, OnlyTheRightListsHaveTheirExtraButtons) {
    for (const std::string button : {"onGold", "onFriend", "onWrok", "onGame", "onMore", "onStore"}) {
        press(button);
        EXPECT_EQ(canTap("onHelp1"), button == "onFriend") << button;
        EXPECT_EQ(canTap("vipMc"), button == "onStore") << button;
        EXPECT_THAT(textFaults({"txt1"}), IsEmpty()) << button;
        dismissUntil();
    }
}

TEST_F(Windows, AMenuRowsFigureFollowsItsNameAsTheRecordWritesIt) {
    press("onGold");
    EXPECT_TRUE(sees(MenuParameter(MenuId::Rental).getName1() + "0")) << describe();
}

TEST_F(Windows, AGiftThatIsUsedUpIsLocked) {
    const int gifts = findActivity(ActivityType::SubMenu, [](const WrokParameter& row) {
        return row.getMenuList().front()->isType(ActivityType::Gift);
    });
    const auto gift = WrokParameter(gifts).getMenuList().front()->getName1();
    openActivity(gifts);
    for (int given = 0; given < 2; ++given) {
        pressRow(gift);
        press("btn/onOK");
        dismissUntil("Win1UI");
    }
    EXPECT_THROW(pressRow(gift), DriverError);
}

TEST_F(Windows, ACharityRowCountsDownAndThenRefuses) {
    int role = 1;
    while (!FriendParameter::getData(role)->isBoyFriend()) ++role;
    const auto giver = roleManage().addRole(role);
    giver->addGiftAward();
    gameData().gameModel = GameMode::HighSociety;
    settle();
    dismissUntil();

    openMenu(MenuId::Gifts);
    EXPECT_THAT(textOf("infoTxt"), testing::EndsWith("x1"));
    pressRow(giver->getName1());
    press("onOK");
    EXPECT_THAT(textOf("infoTxt"), testing::EndsWith("x0"));
    tapText(giver->getName1() + ":");
    EXPECT_TRUE(sees("没有了。"));
}

TEST_F(Windows, CelebrationIconsFallBehindTheBoxAndShowOnlyBelowTheTopBar) {
    const auto box = windows().addClickInfo("生日快乐");
    const auto& view = dynamic_cast<const screens::ViewBody&>(*screens::ViewBody::windowsLayer().childList().back());
    EffectManage::instance().addEffectListID(1, *box);
    const auto& layers = view.body().children();
    const auto layerOf = [&](const runtime::DisplayObject* object) {
        return std::find_if(layers.begin(), layers.end(), [&](const auto& layer) { return layer.get() == object; }) -
               layers.begin();
    };
    int seen = 0;
    for (int step = 0; step < 40; ++step) {
        advance(200);
        for (const auto& child : view.childList()) {
            const auto* icon = dynamic_cast<const screens::EffectIcon*>(child.get());
            if (!icon) continue;
            EXPECT_LT(layerOf(&icon->body()), layerOf(view.findTxt("txt2"))) << "the words of the box stay in front";
            if (icon->body().alpha() < 1) continue;
            ++seen;
            EXPECT_GT(icon->y(), 96) << "a whole icon is never over the back button, the title or the money";
            EXPECT_GE(icon->x(), 0);
            EXPECT_LE(icon->x(), 480);
        }
    }
    EXPECT_GT(seen, 0);
}

TEST_F(Windows, CelebrationIconsFallOffTheScreen) {
    const auto box = windows().addClickInfo("生日快乐");
    const auto& view = dynamic_cast<const screens::ViewBody&>(*screens::ViewBody::windowsLayer().childList().back());
    const auto bare = view.childList().size();
    EffectManage::instance().addEffectListID(1, *box);
    EXPECT_EQ(view.childList().size(), bare + 10);
    waitUntil([&] { return view.childList().size() == bare; }, 60000);
}

TEST_F(Windows, AMiniGameThatCannotBeLoadedGivesTheLifeBack) {
    expectErrors();
    runtime::Environment::instance().packageFolder /= "missing";
    for (std::size_t launches = 1; launches <= 2; ++launches) {
        windows().addGameView();
        broadcastStateChange();
        EXPECT_EQ(find("onNext"), nullptr);
        settle();
        EXPECT_EQ(errors.size(), launches) << "each launch tries again";
        pressText("小游戏没能打开");
        EXPECT_TRUE(canTap("onNext"));
    }
}

TEST_F(Windows, SoDoesOneThatLacksAFileOfItsOwnAndItOpensOnceTheFileIsBack) {
    namespace fs = std::filesystem;
    expectErrors();
    fs::path& package = runtime::Environment::instance().packageFolder;
    const fs::path copy = fs::path(dataFolder()) / "package";
    fs::create_directories(copy / "assets");
    fs::copy(package / "GV1.movie", copy);
    fs::copy(package / "assets/game1", copy / "assets/game1", fs::copy_options::recursive);
    package = copy;

    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(copy / "assets")) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        SCOPED_TRACE(file);
        fs::rename(file, copy / "aside");
        windows().addGameView();
        advance(1000);
        pressText("小游戏没能打开");
        EXPECT_TRUE(canTap("onNext"));
        fs::rename(copy / "aside", file);
    }
    windows().addGameView();
    advance(1000);
    EXPECT_TRUE(sees("得分"));
    EXPECT_EQ(errors.size(), files.size());
}

}  // namespace
