#pragma once

#include <memory>
#include <string>

#include "life/records/Fwd.h"

namespace life {

/// The texts and button labels of one yes/no dialog. A preset that chooses a skin writes the shared skin setting, so
/// it is applied just before its dialog opens.
struct YesNoData {
    /// A model with nothing but a title and a body.
    static std::shared_ptr<YesNoData> plain(std::string title, std::string body);

    /// Confirmation of the current activity.
    void init();
    /// Sale of the current activity, an owned item.
    void addSell();
    /// Purchase at full price or with a loan.
    void addBuy();
    /// Advert offer: double the gains.
    void addYes2();
    /// Advert offer: cut the loss.
    void addYes3();
    /// Advert offer: win back the marriage.
    void addYes4();
    /// A long date while married.
    void addYes5();
    /// A plain question.
    void addYes12();
    /// A reminder that can be switched off.
    void addYes6(std::string text);
    /// Advert offer: recover a failed investment.
    void addYes7();
    /// The question of the current message.
    void onMessageInfo();
    /// The texts of `myEventParameter`.
    void onEventInfo();

    std::string txt1;  ///< title; hidden when empty
    std::string txt2;  ///< body
    std::string txt3;  ///< the line of the stamina panel
    std::string txt4;  ///< the answers
    int tl = 0;        ///< stamina cost; the panel shows when it is above 0
    /// Replies that the activity engine shows after OK and after NO.
    std::string okTxt1;
    std::string noTxt1;
    /// An empty label keeps the clip's own; the second OK shows only when it has one.
    std::string okButtonName;
    std::string okButtonName2;
    std::string noButtonName;
    int iconID = 0;
    std::shared_ptr<EventParameter> myEventParameter;
    std::shared_ptr<WrokParameter> myWrokParameter;
};

}  // namespace life
