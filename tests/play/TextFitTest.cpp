#include "life/records/EventParameter.h"
#include "life/records/MessageParameter.h"
#include "life/records/WrokParameter.h"
#include "life/state/SystemData.h"
#include "life/windows/Skins.h"
#include "life/windows/WindowLayer.h"
#include "runtime/text/TextField.h"
#include "screens/scenes/WindowsLayer.h"
#include "tests/support/PlayTest.h"

namespace {

using namespace life;
using namespace support;

/// Opens the workbook's texts in the windows that show them. None may need scrolling or lack a glyph.
class TextFit : public PlayTest {
protected:
    void SetUp() override { beginLifeAt(30, 5, 1234567890); }

    void checkAndClose(const char* sheet, int row) {
        for (const auto& field : fields()) {
            if (!screens::ViewBody::windowsLayer().body().contains(*field)) continue;
            EXPECT_FALSE(field->isCutOff()) << sheet << " " << row << ", " << topWindow() << ": " << field->text();
            EXPECT_EQ(field->missingGlyphs(), "") << sheet << " " << row;
        }
        windows().closeAllWindows();
        step();
    }
};

TEST_F(TextFit, EveryEvent) {
    systemData().myFriendParameter = gameData().roleList.back();
    for (int row = 1; row < EventParameter().getRows(); ++row) {
        const auto event = EventParameter::getData(row);
        if (event->getType() == 0) continue;
        event->myFriendParameter = systemData().myFriendParameter;
        const auto model = systemData().addYesNoData();
        model->myEventParameter = event;
        model->onEventInfo();
        switch (event->getType5()) {
            case EventForm::YesNo: YesNoDialog::setClassName(Skin::YesNo); break;
            case EventForm::AdvertOffer: YesNoDialog::setClassName(Skin::AdvertOffer); break;
            case EventForm::Choice:
                YesNoDialog::setClassName(event->getType() == EventType::Child ? Skin::ThreeChoices : Skin::TwoAnswers);
                break;
            default: YesNoDialog::setClassName(Skin::YesNo); model->txt2 = event->getYesNoInfo();
        }
        windows().addYesNoDataWin(model, {});
        checkAndClose("event", row);
    }
}

TEST_F(TextFit, EveryMessage) {
    for (int row = 1; row < MessageParameter().getRows(); ++row) {
        const auto message = MessageParameter::getData(row);
        if (message->isSheet(MessageCol::Options)) {
            systemData().myMessageParameter = message;
            const auto model = systemData().addYesNoData();
            model->onMessageInfo();
            windows().addYesNoWin3(model, {});
            checkAndClose("message", row);
            continue;
        }
        for (const auto& variant : message->getVariants(MessageCol::Text)) {
            const BoxText text{message->getName2(), variant + "\r 心情+10 健康+10 存款+100000"};
            if (message->getUIID() == 0)
                windows().addClickInfoWin1(text);
            else
                windows().addClickInfoWin4(text, message->getUIID());
            checkAndClose("message", row);
        }
    }
}

TEST_F(TextFit, EveryConfirmation) {
    for (int row = 1; row < WrokParameter().getRows(); ++row) {
        const auto activity = WrokParameter::getData(row);
        if (activity->getType() == 0) continue;
        systemData().myWrokParameter = activity;
        const auto model = YesNoData::plain(activity->getBuyName(), activity->getMessageInfo());
        model->tl = activity->getUseTL();
        model->init();
        windows().addYesNoDataWin(model, {});
        checkAndClose("activity", row);
    }
}

}  // namespace
