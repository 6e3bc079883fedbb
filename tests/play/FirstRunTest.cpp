/*
 * Drives the app by its named buttons and fields from launch() through the consent dialog, the
 * naming window and the first month, and along the side paths of policy, login and name checks.
 * Each test calls launch() itself. What must be in place earlier goes through setSetting, which
 * fills a hook for the start; what is changed afterwards is written straight into shared
 * singletons and the user data.
 */
#include "bridge/platform/MobileInterface.h"
#include "bridge/platform/PlatformAttribute.h"
#include "framework/settings/BuildSettings.h"
#include "life/records/WrokParameter.h"
#include "runtime/system/SystemServices.h"
#include "runtime/text/TextField.h"
#include "tests/support/PlayTest.h"

namespace {

using namespace life;
using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class FirstRun : public PlayTest {
protected:
    // Nothing is set yet: the hook keeps the pair, and a later call replaces the hook, so a launch
    // gets one setting. The lambda copies the pointers and not the characters, so pass literals or
    // strings that outlive the launch.
    void setSetting(const char* key, const char* value) {
        options.beforeStart = [=] { framework::BuildSettings::set(key, value); };
    }
};

TEST_F(FirstRun, LeadsFromConsentToTheSecondMonth) {
    launch();
    EXPECT_FALSE(canTap("onPlay")) << "the consent dialog covers the home screen";
    tap("onOK");
    step(2);
    EXPECT_EQ(userData().playNum, 1);
    press("onExit");
    EXPECT_THAT(sounds, Contains("bg1.wav"));

    press("onPlay");
    ASSERT_EQ(topWindow(), "BuildRoleUI");
    const auto firstName = textOf("nameTxt");
    press("onNewName");
    const auto name = textOf("nameTxt");
    EXPECT_NE(name, firstName);
    pressText("就叫这个名字");
    dismissUntil();
    withoutLuck();
    EXPECT_EQ(textOf("nameTxt"), name);
    EXPECT_EQ(textOf("txt2"), "18岁,第1个月");
    // The stamina text before any work, which must differ after the job and be the same again in
    // the second month.
    const auto rested = textOf("tlTxt");

    const int job = findOpenActivity(ActivityType::PartTime);
    const auto savings = valueOf(Attr::Money);
    const auto stamina = valueOf(Attr::Stamina);
    openActivity(job);
    EXPECT_EQ(textOf("txtMc1/txt3"), "体力-" + std::to_string(WrokParameter(job).getUseTL()));
    press("onOK");
    dismissUntil();
    EXPECT_GT(valueOf(Attr::Money), savings);
    EXPECT_EQ(valueOf(Attr::Stamina), stamina - WrokParameter(job).getUseTL());
    EXPECT_EQ(textOf("goldTxt"), ParameterSheet::getNumToWString(valueOf(Attr::Money)));
    EXPECT_NE(textOf("tlTxt"), rested);

    press("onNext");
    EXPECT_TRUE(topWindowSays("本月还有剩余体力"));
    press("onOK");
    dismissUntil();
    EXPECT_EQ(textOf("txt2"), "18岁,第2个月");
    EXPECT_EQ(textOf("tlTxt"), rested);
}

TEST_F(FirstRun, RefusingConsentLeadsBackToTheQuestion) {
    launch();
    press("onNO");
    EXPECT_FALSE(canTap("onNO"));
    // This onOK answers the notice that follows the refusal and is no consent, so userPrivacy
    // stays false and the question is back.
    press("onOK");
    EXPECT_FALSE(userData().userPrivacy);
    EXPECT_FALSE(canTap("onPlay"));
    EXPECT_TRUE(canTap("onNO"));
}

TEST_F(FirstRun, ThePackagedPolicyShowsInTheBuildsLanguage) {
    for (const auto& [language, heading] : {std::pair{"CN", "隐私政策"}, std::pair{"EN", "Privacy policy"}}) {
        setSetting("language", language);
        launch();
        press("onLook");
        EXPECT_THAT(textOf("infoTxt"), HasSubstr(heading));
        EXPECT_THAT(runtime::SystemServices::instance().record.openedLinks, IsEmpty());
        press("onExit");
        EXPECT_TRUE(canTap("onOK"));
        quit();
    }
}

TEST_F(FirstRun, APolicyAddressOpensInTheBrowser) {
    setSetting("link.privacy_policy", "https://example.org/policy");
    launch();
    press("onLook");
    EXPECT_THAT(runtime::SystemServices::instance().record.openedLinks, ElementsAre("https://example.org/policy"));
    EXPECT_EQ(find("infoTxt"), nullptr);
}

TEST_F(FirstRun, ARealNameBuildAsksForTheLoginOnce) {
    launch();
    bridge::PlatformAttribute::onTapTap(1);
    userData().playNum = 1;
    press("onOK");
    EXPECT_FALSE(canTap("onPlay"));
    press("onTapLogin");
    EXPECT_EQ(userData().isTaptapLogin, 1);

    press("onUserZC");
    press("onOK");
    EXPECT_TRUE(canTap("onPlay"));
}

TEST_F(FirstRun, ATypedNameIsCheckedAndNeverReadAsMarkup) {
    launch();
    bridge::MobileInterface::instance().store = bridge::MobileInterface::PC;
    consent();
    press("onPlay");
    const auto field = std::dynamic_pointer_cast<runtime::TextField>(find("nameTxt"));
    // One character is too few. The request then stands in the field itself, so the second pass
    // proves that the request is not taken for a name either.
    field->setText("栀");
    for (int attempt = 0; attempt < 2; ++attempt) {
        pressText("就叫这个名字");
        EXPECT_EQ(textOf("nameTxt"), "请输入名字!");
    }

    field->setText("");
    tap("nameTxt");
    // Eleven characters are typed and the first eight stay, all of them as plain characters: three
    // of the tag, one Chinese and four of the entity.
    type("<b>栀&lt;屿物语");
    pressText("就叫这个名字");
    dismissUntil();
    EXPECT_EQ(textOf("nameTxt"), "<b>栀&lt;");
    press("onSet");
    press("onSelectRole");
    EXPECT_TRUE(sees("<b>栀&lt;\r18\r"));
}

}  // namespace
