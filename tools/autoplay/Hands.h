#pragma once

#include <memory>

#include "life/headless/HeadlessGame.h"
#include "life/records/Fwd.h"
#include "life/records/Types.h"

namespace life {
class WeddingDialog;
}

namespace autoplay {

/// What a player decides when the game asks her something that she did not bring up herself.
class Judgement {
public:
    virtual ~Judgement() = default;

    /// A yes/no event, proposals included.
    virtual bool accepts(const life::EventParameter& event) = 0;
    /// Whether she finds the right one of two answers, this time.
    virtual bool guessesRight() = 0;
    virtual bool watchesAdvert() = 0;
    virtual bool renewsLease() = 0;
    /// The share of her savings that the wedding may cost.
    virtual double weddingBudget() = 0;
    /// Whether she goes on with a long date with another man while she is married.
    virtual bool keepsADateWhileMarried() = 0;
};

/// The way to a row: a button of the status screen, then the ids of the rows to tap.
struct Route {
    void (*button)() = nullptr;
    life::IdList rows;
};

/// Plays the game through its windows alone: it opens menus, taps rows that are listed, and presses buttons that show.
class Hands {
public:
    Hands(life::HeadlessGame& game, Judgement& judgement) : game_(game), judgement_(judgement) {}

    /// Taps along the route, answering what comes up on the way. False when a row was not there to be tapped.
    bool follow(const Route& route);
    /// A list greys out a gift that is used up, and a group that is joined.
    static bool takesTaps(life::ParameterSheet& row);
    /// Taps a row of the list on top.
    void tap(const std::shared_ptr<life::ParameterSheet>& row);
    /// Presses this button of the dialog on top, if one has opened, and answers whatever follows.
    void confirm(int answer = life::Answer::Ok);
    /// Follows the route to an activity and confirms it. True when the activity ran.
    bool perform(const Route& route, int answer = life::Answer::Ok);

    /// The list or panel on top, when it is of this kind.
    template <class Kind>
    std::shared_ptr<Kind> top() {
        return game_.layer().top<Kind>();
    }
    /// Opens the panel of a friend or a child; none when the menu does not lead there.
    std::shared_ptr<life::FriendWindow> visitFriend(int menuRow);
    std::shared_ptr<life::ChildWindow> visitChild(const life::FriendParameter& child);

    /// Answers every box and dialog, down to a list, a panel or the status screen.
    void settle();
    /// The same, and closes the lists and panels too.
    void backToStatusScreen();
    void nextMonth();
    bool isLifeOver() const { return lifeOver_; }

    /// Emitted for each dialog before it is answered.
    runtime::Signal<const life::YesNoDialog&> asked;

private:
    void answer(life::YesNoDialog& dialog);
    void answerEvent(life::YesNoDialog& dialog, const life::EventParameter& event);
    void holdWedding(life::WeddingDialog& wedding);

    life::HeadlessGame& game_;
    Judgement& judgement_;
    bool lifeOver_ = false;
};

}  // namespace autoplay
