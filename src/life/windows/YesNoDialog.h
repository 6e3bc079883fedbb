#pragma once

#include <memory>
#include <string>

#include "life/records/Types.h"
#include "life/windows/Window.h"
#include "life/windows/YesNoData.h"

namespace life {

/// What the buttons of a yes/no window do: record the answer, close or stay, and call back.
class YesNoDialog : public Window {
public:
    static constexpr const char* OK = "ok";
    static constexpr const char* NO = "no";
    /// The `type` of a dialog that its OK buttons leave open.
    static constexpr int kClosedByCaller = 1;

    /// The button pressed last in any dialog: an Answer. Building a dialog resets it.
    static int okID();
    static void setOkID(int answer);
    /// The skin of the next dialog. It stays in force until it is set again.
    static const std::string& className();
    static void setClassName(std::string skin);

    YesNoDialog(std::shared_ptr<YesNoData> data, Action okFun, int frame = 1, Action noFun = {}, int type = 0);

    virtual void onOK();
    void onOK2();
    void onOK3();
    void onNO();

    /// Gives the dialog the checkbox that switches this reminder off.
    void addRadioButtonV1(int hint);
    /// The checkbox went to this state: 1 unticked, 2 ticked.
    void onRadioButton(int state);
    /// Advert-wait mode: OK asks for a video, and the dialog stays until that has been watched. NO withdraws the
    /// request.
    void waitForAdvert(Action watched, Action declined);
    bool offersAdvert() const { return offersAdvert_; }
    /// True once OK was pressed in advert-wait mode.
    bool isWaiting() const { return waiting_; }

    const std::shared_ptr<YesNoData> myYesNoData;
    const std::string skin;
    const int frame;
    const int type;
    /// The callbacks of the OK buttons and of NO; either may be empty.
    Action okFun;
    Action noFun;
    /// OK is refused while the advert cooldown runs.
    bool isAD = false;

    /// The view shows its checkbox.
    runtime::Signal<> checkboxAdded;
    /// The view hides OK and appends this HTML line to the body.
    runtime::Signal<const std::string&> advertRequested;

protected:
    /// Takes the answer of one of the OK buttons.
    void onOKExit(int answer);

private:
    void addExit();

    int hint_ = 0;
    bool offersAdvert_ = false;
    bool waiting_ = false;
};

}  // namespace life
